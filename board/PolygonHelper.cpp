/*
 * Converts polygons between float board points and Clipper's integer hundredths, and wraps
 * Clipper's union and offset. A typical path is points to path, Offset, FirstPath, then back to
 * points. No state is kept between calls, as each operation builds its own Clipper object.
 */
#include "board/PolygonHelper.h"

namespace odlet {

namespace {

// Clipper uses this for rounded joins; the miter joins below do not depend on it.
constexpr double ArcTolerance = 0.25;

} // namespace

// The cast drops the fraction towards zero: 1.239 becomes 123 and -1.239 becomes -123.
ClipperLib::Path PolygonHelper::NewPolygonPathFromPoints(const std::vector<engine::Vec2>& points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const engine::Vec2& point : points)
        path.emplace_back(static_cast<ClipperLib::cInt>(point.x * Precision),
                          static_cast<ClipperLib::cInt>(point.y * Precision));
    return path;
}

std::vector<engine::Vec2> PolygonHelper::Vector2ArrayFromPolygonPath(const ClipperLib::Path& path) {
    std::vector<engine::Vec2> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& point : path)
        points.emplace_back(static_cast<float>(point.X / Precision), static_cast<float>(point.Y / Precision));
    return points;
}

ClipperLib::Paths PolygonHelper::Union(const ClipperLib::Paths& paths) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return solution;
}

ClipperLib::Paths PolygonHelper::Offset(const ClipperLib::Paths& paths, int deltax100, double miterLimit) {
    ClipperLib::ClipperOffset offset(miterLimit, ArcTolerance);
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, deltax100);
    return solution;
}

ClipperLib::Path PolygonHelper::FirstPath(const ClipperLib::Paths& paths) {
    return paths.empty() ? ClipperLib::Path{} : paths.front();
}

} // namespace odlet
