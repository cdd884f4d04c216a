// Small geometry helpers of the board frame.
#include "board/BoardGeometry.h"

#include <algorithm>

namespace odlet {

// Takes the middle of the extremes, not the mean of the points: (0, 0), (4, 0), (4, 2) gives (2,
// 1).
engine::Vec2 BoundingBoxCenter(const BoardPolygon& polygon) {
    if (polygon.empty()) return {};
    engine::Vec2 low = polygon.front(), high = polygon.front();
    for (const engine::Vec2& point : polygon) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return (low + high) * 0.5f;
}

} // namespace odlet
