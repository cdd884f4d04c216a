#include "board/PolygonTriangulator.h"

#include <cmath>
#include <cstddef>

namespace odlet {

namespace {

struct Point {
    double x, y;
};

double Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool SamePlace(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// How a polygon turns at b: +1 left, -1 right, 0 straight on (or back). The
// points come as floats, so a corner that is straight in the hundredths the
// board works in may turn by a few float roundings; such a corner, turning
// by less than about a millionth of a radian, counts as straight rather than
// giving a sliver of a triangle with no area.
int Turn(Point a, Point b, Point c) {
    const double cross = Cross(a, b, c);
    const double abx = b.x - a.x, aby = b.y - a.y, bcx = c.x - b.x, bcy = c.y - b.y;
    const double scale = abx * abx + aby * aby + bcx * bcx + bcy * bcy;
    if (std::abs(cross) <= 1e-6 * scale) return 0;
    return cross > 0 ? 1 : -1;
}

// p inside or on the boundary of the counter-clockwise triangle abc.
bool InTriangle(Point p, Point a, Point b, Point c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// The polygon being clipped: the indexes still in play, in counter-clockwise order.
class EarClipper {
public:
    EarClipper(const std::vector<engine::Vec2>& points) {
        _points.reserve(points.size());
        for (const engine::Vec2& p : points) _points.push_back({p.x, p.y});
        for (size_t i = 0; i < points.size(); ++i) _ring.push_back(static_cast<int>(i));
    }

    std::vector<int> Run() {
        DropDuplicates();
        if (_ring.size() < 3 || SignedArea() == 0) return {};
        if (SignedArea() < 0) std::vector<int>(_ring.rbegin(), _ring.rend()).swap(_ring);
        while (_ring.size() >= 3) {
            DropFlatVertices();
            if (_ring.size() < 3) break;
            Emit(FindEar());
        }
        return std::move(_triangles);
    }

private:
    Point At(size_t ringIndex) const { return _points[static_cast<size_t>(_ring[ringIndex])]; }
    size_t Prev(size_t i) const { return (i + _ring.size() - 1) % _ring.size(); }
    size_t Next(size_t i) const { return (i + 1) % _ring.size(); }

    double SignedArea() const {
        double twice = 0;
        for (size_t i = 0; i < _ring.size(); ++i) {
            Point a = At(i), b = At(Next(i));
            twice += a.x * b.y - b.x * a.y;
        }
        return twice / 2;
    }

    // A point repeated next to itself adds nothing but would make zero-length edges.
    void DropDuplicates() {
        std::vector<int> kept;
        for (size_t i = 0; i < _ring.size(); ++i)
            if (!SamePlace(At(i), At(Next(i)))) kept.push_back(_ring[i]);
        _ring.swap(kept);
    }

    // Vertices on a straight run, and spikes that turn back on themselves,
    // bound no area: removing them keeps the covered area and lets every
    // remaining vertex be strictly convex or strictly reflex.
    void DropFlatVertices() {
        bool removed = true;
        while (removed && _ring.size() >= 3) {
            removed = false;
            for (size_t i = 0; i < _ring.size() && _ring.size() >= 3; ++i) {
                if (Turn(At(Prev(i)), At(i), At(Next(i))) != 0) continue;
                _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(i));
                DropDuplicates();
                removed = true;
                break;
            }
        }
    }

    bool IsEar(size_t i) const {
        Point a = At(Prev(i)), b = At(i), c = At(Next(i));
        if (Turn(a, b, c) <= 0) return false;
        for (size_t j = 0; j < _ring.size(); ++j) {
            if (j == i || j == Prev(i) || j == Next(i)) continue;
            Point p = At(j);
            // A vertex touching a corner of the ear (a pinched polygon) does not block it.
            if (SamePlace(p, a) || SamePlace(p, b) || SamePlace(p, c)) continue;
            if (InTriangle(p, a, b, c)) return false;
        }
        return true;
    }

    // A simple polygon always has an ear; rounding on a nearly degenerate
    // input may hide them all, and then any convex vertex is cut so that the
    // clipping still ends.
    // The search starts where the last ear was cut, so that a fan of ears
    // is found in one pass rather than by rescanning from the start.
    size_t FindEar() const {
        for (size_t k = 0; k < _ring.size(); ++k)
            if (size_t i = (_cursor + k) % _ring.size(); IsEar(i)) return i;
        for (size_t i = 0; i < _ring.size(); ++i)
            if (Turn(At(Prev(i)), At(i), At(Next(i))) > 0) return i;
        return 0;
    }

    void Emit(size_t i) {
        if (Turn(At(Prev(i)), At(i), At(Next(i))) > 0) {
            _triangles.push_back(_ring[Prev(i)]);
            _triangles.push_back(_ring[i]);
            _triangles.push_back(_ring[Next(i)]);
        }
        _ring.erase(_ring.begin() + static_cast<std::ptrdiff_t>(i));
        _cursor = i;
        DropDuplicates();
    }

    std::vector<Point> _points;
    std::vector<int> _ring;
    std::vector<int> _triangles;
    size_t _cursor = 0;
};

} // namespace

std::vector<int> PolygonTriangulator::Triangulate(const std::vector<engine::Vec2>& points) {
    return EarClipper(points).Run();
}

} // namespace odlet
