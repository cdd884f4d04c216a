// Polygon work of the board generators on Clipper's integer paths, in
// hundredths of a board unit: conversions to and from board points, unions
// and miter offsets with the settings' whole-hundredth distances.
#pragma once

#include "engine/base/Vector.h"

#include <polyclipping/clipper.hpp>

#include <vector>

namespace odlet {

class PolygonHelper {
public:
    // Hundredths per board unit.
    static constexpr double Precision = 100.0;

    // Board points to a path, each coordinate times 100 and truncated.
    static ClipperLib::Path NewPolygonPathFromPoints(const std::vector<engine::Vec2>& points);
    // A path back to board points (X / 100, Y / 100).
    static std::vector<engine::Vec2> Vector2ArrayFromPolygonPath(const ClipperLib::Path& path);

    // Union of closed polygons, all added as clip polygons, even-odd fill.
    static ClipperLib::Paths Union(const ClipperLib::Paths& paths);
    // Offset of closed polygons by a signed distance in hundredths, miter
    // joins with the given miter limit (a multiple of the distance) and an
    // arc tolerance of a quarter hundredth.
    static ClipperLib::Paths Offset(const ClipperLib::Paths& paths, int deltax100, double miterLimit);
    // The first path of a result, in Clipper's own order; empty for none.
    static ClipperLib::Path FirstPath(const ClipperLib::Paths& paths);
};

} // namespace odlet
