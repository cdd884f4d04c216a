#include "board/PatchworkSetupHelper.h"

#include "core/util/DebugHelper.h"
#include "core/util/MathHelper.h"
#include "engine/localization/Format.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

// No grid below this has the room to spare that the clusters need.
constexpr int SmallBoardShapeCount = 10;
// The widened search gives up past this many usable triangles.
constexpr int LargestSearchedTileCount = 200;
constexpr int SearchWidening = 5;

std::vector<TrianglePatchworkSize> MakeSizes() {
    const int rows[][2] = {{2, 4}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 10}, {8, 11}};
    const int rowCounts[] = {2, 4, 5, 6, 8, 7, 4};
    std::vector<TrianglePatchworkSize> sizes;
    for (size_t b = 0; b < std::size(rows); ++b)
        for (int l = 0; l < rowCounts[b]; ++l) sizes.emplace_back(rows[b][0], rows[b][1] + l);
    return sizes;
}

std::vector<TrianglePatchworkSize> SizesWithTilesIn(int min, int max) {
    std::vector<TrianglePatchworkSize> found;
    for (const TrianglePatchworkSize& size : PatchworkSetupHelper::UseableTrianglePatchworkSizes())
        if (size.NbTile() >= min && size.NbTile() <= max) found.push_back(size);
    std::stable_sort(found.begin(), found.end(), [](const TrianglePatchworkSize& a, const TrianglePatchworkSize& b) {
        return a.Ratio() < b.Ratio();
    });
    return found;
}

} // namespace

const std::vector<TrianglePatchworkSize>& PatchworkSetupHelper::UseableTrianglePatchworkSizes() {
    static const std::vector<TrianglePatchworkSize> sizes = MakeSizes();
    return sizes;
}

TrianglePatchworkSize PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(int nbDesiredShapes, float screenRatio) {
    if (nbDesiredShapes < SmallBoardShapeCount) return {2, 5};
    // A shape takes one to six triangles, so the grid holds about a third to
    // two thirds more triangles than shapes, with a little room on top.
    const float n = static_cast<float>(nbDesiredShapes);
    const int min = static_cast<int>(std::floor(n / 3.0f + n));
    int max = static_cast<int>(std::ceil(2.0f * n / 3.0f + n + 11.0f));
    std::vector<TrianglePatchworkSize> candidates = SizesWithTilesIn(min, max);
    DebugHelper::Log(engine::Format("CURRENT RATIO : {0}", screenRatio));
    for (const TrianglePatchworkSize& size : candidates)
        DebugHelper::Log(engine::Format("AVAILABLE PatchworkSize {0}x{1}, ratio {2}", size.NbBaseTriangle, size.NbLine,
                                        size.Ratio()));
    while (candidates.empty() && max < LargestSearchedTileCount) {
        max += SearchWidening;
        candidates = SizesWithTilesIn(min, max);
    }
    if (candidates.empty()) {
        DebugHelper::LogError(
            engine::Format("(PatchworkSetupHelper) no triangle grid holds {0} shapes", nbDesiredShapes));
        return UseableTrianglePatchworkSizes().back();
    }
    TrianglePatchworkSize chosen = candidates.front();
    for (const TrianglePatchworkSize& size : candidates)
        if (size.Ratio() <= screenRatio) chosen = size;
    return chosen;
}

void PatchworkSetupHelper::GetPreferedPhyllotaxieSetup(int nbDesiredShapes, float screenRatio, bool& copyToFill,
                                                       float& percentNbShapeReductionOnCopy) {
    // The taller the screen, the fewer shapes one round spiral can spread over
    // its height before copies are needed.
    if (MathHelper::Map(screenRatio, 0.45f, 0.8f, 50.0f, 120.0f) > static_cast<float>(nbDesiredShapes)) {
        copyToFill = false;
        percentNbShapeReductionOnCopy = 1.0f;
        return;
    }
    copyToFill = true;
    percentNbShapeReductionOnCopy = MathHelper::Map(screenRatio, 0.45f, 0.8f, 0.5f, 0.9f);
}

engine::Vec2 PatchworkSetupHelper::GetPreferedPatchworkSize(float width, float screenRatio) {
    return {width, width / screenRatio};
}

} // namespace odlet
