// Measures the board geometry tests share: areas, point-in-polygon, distances,
// simplicity and triangulation coverage, on board points or Clipper paths.
#pragma once

#include "board/PolygonTriangulator.h"
#include "engine/base/Vector.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace board_test {

using Points = std::vector<engine::Vec2>;

// " (x, y) (x, y) ...", for failure messages.
inline std::string Describe(const Points& points) {
    std::string text;
    for (const engine::Vec2& p : points) text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return text;
}

// Board points back to exact hundredths (the generators' points are hundredths).
inline ClipperLib::Path ToPath(const Points& points) {
    ClipperLib::Path path;
    for (const engine::Vec2& p : points) path.emplace_back(std::llround(p.x * 100.0), std::llround(p.y * 100.0));
    return path;
}

inline double SignedArea(const Points& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2& a = points[i];
        const engine::Vec2& b = points[(i + 1) % points.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return twice / 2;
}

// In board units squared.
inline double PathsArea(const ClipperLib::Paths& paths) {
    double area = 0;
    for (const ClipperLib::Path& path : paths) area += ClipperLib::Area(path);
    return area / 10000.0;
}

inline double IntersectionArea(const ClipperLib::Path& a, const ClipperLib::Path& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return std::abs(PathsArea(result));
}

inline double UnionArea(const ClipperLib::Paths& paths) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return PathsArea(result);
}

inline double DistancePointSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double lengthSq = abx * abx + aby * aby;
    double t = lengthSq > 0 ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSq : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = a.x + t * abx - p.x, dy = a.y + t * aby - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Between two disjoint polygons: the nearest approach is at a vertex of one.
inline double Distance(const Points& a, const Points& b) {
    double best = std::numeric_limits<double>::max();
    auto scan = [&best](const Points& from, const Points& to) {
        for (const engine::Vec2& p : from)
            for (size_t i = 0; i < to.size(); ++i)
                best = std::min(best, DistancePointSegment(p, to[i], to[(i + 1) % to.size()]));
    };
    scan(a, b);
    scan(b, a);
    return best;
}

// Two segments cross each other's inside. Points are floats standing for
// hundredths, so a point that lies on a segment in hundredths may sit a float
// rounding off it: sides within a millionth of the segments' lengths count as on it.
inline bool ProperlyCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    auto cross = [](engine::Vec2 o, engine::Vec2 p, engine::Vec2 q) {
        return static_cast<double>(p.x - o.x) * (q.y - o.y) - static_cast<double>(p.y - o.y) * (q.x - o.x);
    };
    const double eps = 1e-6 * static_cast<double>((b - a).Length()) * static_cast<double>((d - c).Length());
    const double d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// No two edges cross, no point repeats, and the polygon encloses some area.
inline bool IsSimple(const Points& points) {
    const size_t n = points.size();
    if (n < 3 || std::abs(SignedArea(points)) <= 0) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (points[i] == points[j]) return false;
            if (ProperlyCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return false;
        }
    return true;
}

// Strictly inside, by the even-odd ray rule.
inline bool Contains(const Points& polygon, engine::Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const engine::Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// A point well inside a polygon: the centroid of its largest ear-clipped triangle.
inline engine::Vec2 InteriorPoint(const Points& polygon) {
    const std::vector<int> triangles = odlet::PolygonTriangulator::Triangulate(polygon);
    engine::Vec2 best;
    double bestArea = -1;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Points tri{polygon[triangles[t]], polygon[triangles[t + 1]], polygon[triangles[t + 2]]};
        const double area = SignedArea(tri);
        if (area > bestArea) {
            bestArea = area;
            best = (tri[0] + tri[1] + tri[2]) / 3.0f;
        }
    }
    return best;
}

// The triangles of a mesh made from a polygon, as board points.
inline std::vector<Points> MeshTriangles(const Points& polygon) {
    const std::vector<int> indexes = odlet::PolygonTriangulator::Triangulate(polygon);
    std::vector<Points> triangles;
    for (size_t t = 0; t + 2 < indexes.size(); t += 3)
        triangles.push_back({polygon[indexes[t]], polygon[indexes[t + 1]], polygon[indexes[t + 2]]});
    return triangles;
}

// Whether a triangle lies on one side of an edge line of another (touching
// allowed, within float roundings as for ProperlyCross).
inline bool Separated(const Points& a, const Points& b) {
    auto cross = [](engine::Vec2 o, engine::Vec2 p, engine::Vec2 q) {
        return static_cast<double>(p.x - o.x) * (q.y - o.y) - static_cast<double>(p.y - o.y) * (q.x - o.x);
    };
    for (const Points* edges : {&a, &b}) {
        const Points& other = edges == &a ? b : a;
        for (size_t i = 0; i < 3; ++i) {
            const engine::Vec2 p = (*edges)[i], q = (*edges)[(i + 1) % 3];
            bool allOutside = true;
            for (const engine::Vec2& v : other)
                allOutside =
                    allOutside && cross(p, q, v) <= 1e-6 * static_cast<double>((q - p).Length() * (v - p).Length());
            if (allOutside) return true;
        }
    }
    return false;
}

// The triangles cover the polygon exactly: as much area together, each one
// inside the polygon, no two overlapping. Empty when they do, else what fails.
// (Clipper's booleans are no judge here: they round the crossings of the thin
// slivers ear clipping makes onto the integer grid.)
inline std::string CoverageFault(const Points& polygon) {
    const std::vector<Points> triangles = MeshTriangles(polygon);
    double sum = 0;
    for (const Points& tri : triangles) {
        sum += SignedArea(tri);
        const engine::Vec2 centroid = (tri[0] + tri[1] + tri[2]) / 3.0f;
        if (!Contains(polygon, centroid)) return "a triangle lies outside the polygon";
        for (size_t e = 0; e < 3; ++e)
            for (size_t i = 0; i < polygon.size(); ++i)
                if (ProperlyCross(tri[e], tri[(e + 1) % 3], polygon[i], polygon[(i + 1) % polygon.size()]))
                    return "a triangle edge crosses the outline";
    }
    if (std::abs(sum - std::abs(SignedArea(polygon))) > 1e-6) return "the triangles' area differs from the polygon's";
    for (size_t i = 0; i < triangles.size(); ++i)
        for (size_t j = i + 1; j < triangles.size(); ++j)
            if (!Separated(triangles[i], triangles[j])) return "two triangles overlap";
    return "";
}

// A ray cast on a mesh hits it where one of its triangles holds the point.
inline bool MeshHit(const Points& polygon, engine::Vec2 p) {
    for (const Points& tri : MeshTriangles(polygon))
        if (Contains(tri, p)) return true;
    return false;
}

} // namespace board_test
