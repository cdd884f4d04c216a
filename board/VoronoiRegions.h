// The Voronoi regions of seed points inside a rectangle: one convex region
// per seed, the part of the rectangle nearer to that seed than to any other.
#pragma once

#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

class VoronoiRegions {
public:
    // One region per seed, in the seeds' order, counter-clockwise, within
    // (0, 0)-(width, height). A seed outside the rectangle may have an empty
    // region; a repeated seed gets the region of its first occurrence.
    static std::vector<std::vector<engine::Vec2>> Build(const std::vector<engine::Vec2>& seeds, float width,
                                                        float height);
};

} // namespace odlet
