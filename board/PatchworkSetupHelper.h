// The board sizes that suit a shape count and the screen's proportions, for
// both generators. The screen ratio (width / height in pixels) is passed in:
// the board library has no window to ask.
#pragma once

#include "board/TrianglePatchworkSize.h"
#include "engine/base/Vector.h"

#include <vector>

namespace odlet {

class PatchworkSetupHelper {
public:
    // The grid sizes the triangle board may take, in their preference order.
    static const std::vector<TrianglePatchworkSize>& UseableTrianglePatchworkSizes();

    // The grid for n shapes: among the sizes with enough (but not far too
    // many) triangles, the widest one no wider than the screen.
    static TrianglePatchworkSize GetPreferredTrianglePatchworkSize(int nbDesiredShapes, float screenRatio);

    // Whether a phyllotaxis board of n shapes copies its spiral up and down
    // to fill a tall screen, and the share of n the first spiral then holds.
    static void GetPreferedPhyllotaxieSetup(int nbDesiredShapes, float screenRatio, bool& copyToFill,
                                            float& percentNbShapeReductionOnCopy);

    // A board of the given width with the screen's proportions.
    static engine::Vec2 GetPreferedPatchworkSize(float width, float screenRatio);
};

} // namespace odlet
