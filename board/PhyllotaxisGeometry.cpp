#include "board/PhyllotaxisGeometry.h"

#include "board/PatchworkSetupHelper.h"
#include "board/PolygonHelper.h"
#include "board/VoronoiRegions.h"
#include "core/util/DebugHelper.h"
#include "engine/localization/Format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace odlet {

namespace {

// Divergence angles, in degrees, that line the seeds up into straight arms or
// few-armed stars instead of an even scatter.
constexpr int ExcludedAngles[] = {30,  36,  40,  45,  60,  71,  72,  73,  80,  89,  90,  91,  119, 120, 121, 135, 143,
                                  144, 145, 160, 177, 178, 179, 180, 181, 182, 183, 200, 215, 216, 217, 225, 238, 239,
                                  240, 241, 242, 252, 269, 270, 271, 280, 287, 288, 289, 300, 315, 320, 324, 360};

// Small boards keep their angle away from 0 and 360 degrees by more, so that
// their few seeds do not bunch on one side.
constexpr int AngleBoundNumerator = 200;
constexpr int SmallestAngleBound = 12;

struct SpiralExtent {
    float MaxAbsX = 0, MaxAbsY = 0;
};

SpiralExtent ExtentOf(const std::vector<engine::Vec2>& points) {
    SpiralExtent extent;
    for (const engine::Vec2& p : points) {
        extent.MaxAbsX = std::max(extent.MaxAbsX, std::abs(p.x));
        extent.MaxAbsY = std::max(extent.MaxAbsY, std::abs(p.y));
    }
    return extent;
}

// The board around a spiral: as wide as the spiral with its side margin, as
// tall as the screen's proportions make it. On a screen wider than tall that
// height would cut off the spiral's top and bottom seeds, whose cells would
// then be empty; the board is then as tall as the spiral with the same
// margin instead. Its cells stay as even as the spiral's, and the camera
// fits the board by its height.
engine::Vec2 BoardAroundSpiral(const SpiralExtent& extent, float screenRatio, float widthSpacing) {
    const float width = 2.0f * (extent.MaxAbsX + extent.MaxAbsX * widthSpacing);
    engine::Vec2 size = PatchworkSetupHelper::GetPreferedPatchworkSize(width, screenRatio);
    size.y = std::max(size.y, 2.0f * (extent.MaxAbsY + extent.MaxAbsY * widthSpacing));
    return size;
}

PhyllotaxisLayout SingleSpiral(int n, float screenRatio, float angle, float bias, const PhyllotaxisParameters& p) {
    PhyllotaxisLayout layout;
    const float scale = PhyllotaxisGeometry::SpiralScale(n, p.Scale);
    layout.Points = PhyllotaxisGeometry::CreatePhylloPoints(scale, angle, bias, n);
    layout.Size = BoardAroundSpiral(ExtentOf(layout.Points), screenRatio, p.BoardWidthSpacing);
    DebugHelper::Log(
        engine::Format("PatchworkSize {0} x {1}. DesiredShapeNumber {2}. PhylloPoints {3}. Angle {4}. BiasAngle {5}",
                       layout.Size.x, layout.Size.y, n, static_cast<int>(layout.Points.size()), angle, bias));
    for (engine::Vec2& point : layout.Points) point += layout.Size * 0.5f;
    return layout;
}

// One pass of the copied layout: a spiral of k seeds with copies above and
// below it, never taking the room the spiral's remaining seeds need.
PhyllotaxisLayout CopiedSpiralPass(int n, int k, float screenRatio, float angle, float bias,
                                   const PhyllotaxisParameters& p) {
    PhyllotaxisLayout layout;
    layout.CopyToFill = true;
    const std::vector<engine::Vec2> spiral =
        PhyllotaxisGeometry::CreatePhylloPoints(PhyllotaxisGeometry::SpiralScale(n, p.Scale), angle, bias, k);
    const SpiralExtent extent = ExtentOf(spiral);
    layout.Size = BoardAroundSpiral(extent, screenRatio, p.BoardWidthSpacing);
    const float width = layout.Size.x, height = layout.Size.y;
    const float copyDistance = extent.MaxAbsY * (p.PercentYSpacingOnCopy + 2.0f);
    const float margin = height * 0.5f * p.BoardHeightSpacing;
    std::vector<engine::Vec2>& points = layout.Points;
    bool copying = true;
    for (int i = 0; i < k; ++i) {
        const engine::Vec2 point = spiral[static_cast<size_t>(i)] + engine::Vec2(width / 2, height / 2);
        points.push_back(point);
        if (!copying) continue;
        auto roomLeft = [&] { return n >= static_cast<int>(points.size()) + k - i; };
        if (roomLeft() && point.y + copyDistance < height - margin)
            points.emplace_back(point.x, point.y + copyDistance);
        if (!roomLeft()) {
            copying = false;
            continue;
        }
        if (point.y - copyDistance > margin) points.emplace_back(point.x, point.y - copyDistance);
    }
    return layout;
}

PhyllotaxisLayout CopiedSpiral(int n, float reduction, float screenRatio, float angle, float bias,
                               const PhyllotaxisParameters& p) {
    // Each pass that falls short of n seeds starts again with a bigger spiral.
    int k = static_cast<int>(reduction * static_cast<float>(n));
    PhyllotaxisLayout layout = CopiedSpiralPass(n, k, screenRatio, angle, bias, p);
    while (static_cast<int>(layout.Points.size()) < n) {
        k = k + (n - static_cast<int>(layout.Points.size())) / 2 + 1;
        layout = CopiedSpiralPass(n, k, screenRatio, angle, bias, p);
    }
    DebugHelper::Log(engine::Format("PatchworkSize {0} x {1}. DesiredShapeNumber {2}. ReducedPhylloPoints {3}. "
                                    "CopyPhylloPoints {4}. Angle {5}. BiasAngle {6}",
                                    layout.Size.x, layout.Size.y, n, k, static_cast<int>(layout.Points.size()), angle,
                                    bias));
    return layout;
}

// Where three seeds are nearly on one circle a cell has an edge of about a
// hundredth. Truncated, its corners may land on one point, and shrunk, it may
// fold into a speck of a loop; a mesh needs a simple outline, so corners
// within a hundredth and a half of each other are merged.
ClipperLib::Path WithoutSpecks(ClipperLib::Path path) {
    ClipperLib::CleanPolygon(path);
    return path;
}

// A cell's path in hundredths.
ClipperLib::Path NewPolygonPathFromRegion(const std::vector<engine::Vec2>& cell) {
    return WithoutSpecks(PolygonHelper::NewPolygonPathFromPoints(cell));
}

ClipperLib::Path ShrunkCell(const ClipperLib::Path& path, const PhyllotaxisParameters& p) {
    return WithoutSpecks(
        PolygonHelper::FirstPath(PolygonHelper::Offset({path}, -p.OffsetInwardx100, p.OffsetInwardx100)));
}

BoardBackgroundGeometry BoardBackground(engine::Vec2 size, const PhyllotaxisParameters& p) {
    const ClipperLib::Path board = PolygonHelper::NewPolygonPathFromPoints({{0, 0}, {size.x, 0}, size, {0, size.y}});
    const ClipperLib::Paths grown = PolygonHelper::Offset({board}, p.OffsetOutwardx100, p.OffsetOutwardx100);
    return {PolygonHelper::Vector2ArrayFromPolygonPath(PolygonHelper::FirstPath(grown)), false};
}

} // namespace

float PhyllotaxisGeometry::ChooseDivergenceAngle(int nbShapes, engine::Random& random) {
    const int bound = std::max(AngleBoundNumerator / std::max(nbShapes, 1), SmallestAngleBound);
    // A board of one shape (a pool of one pattern) leaves no angle within the
    // small-board bound; its single seed needs no angle, any will do.
    std::vector<int> candidates;
    for (int low : {bound, SmallestAngleBound}) {
        for (int angle = low; angle <= 359 - low; ++angle)
            if (std::find(std::begin(ExcludedAngles), std::end(ExcludedAngles), angle) == std::end(ExcludedAngles))
                candidates.push_back(angle);
        if (!candidates.empty()) break;
    }
    return static_cast<float>(candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))]);
}

float PhyllotaxisGeometry::SpiralScale(int nbShapes, float sceneScale) {
    if (nbShapes < 10) return 2.1f;
    if (nbShapes < 20) return 1.8f;
    if (nbShapes < 30) return 1.3f;
    if (nbShapes < 40) return 1.2f;
    if (nbShapes < 50) return 1.1f;
    if (nbShapes < 60) return 1.0f;
    return sceneScale;
}

std::vector<engine::Vec2> PhyllotaxisGeometry::CreatePhylloPoints(float scale, float chosenAngle, float biasStartAngle,
                                                                  int polygonNumber) {
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<size_t>(std::max(polygonNumber, 0)));
    const double angleInRadians = chosenAngle * std::numbers::pi / 180.0;
    for (int i = 0; i < polygonNumber; ++i) {
        const double distance = scale * std::sqrt(static_cast<double>(i));
        const double turn = biasStartAngle + i * angleInRadians;
        points.emplace_back(static_cast<float>(distance * std::cos(turn)),
                            static_cast<float>(distance * std::sin(turn)));
    }
    return points;
}

PhyllotaxisLayout PhyllotaxisGeometry::PlaceSeeds(int nbShapes, float screenRatio, float chosenAngle,
                                                  float biasStartAngle, const PhyllotaxisParameters& parameters) {
    bool copyToFill = false;
    float reduction = 1.0f;
    PatchworkSetupHelper::GetPreferedPhyllotaxieSetup(nbShapes, screenRatio, copyToFill, reduction);
    if (!copyToFill) return SingleSpiral(nbShapes, screenRatio, chosenAngle, biasStartAngle, parameters);
    PhyllotaxisLayout layout = CopiedSpiral(nbShapes, reduction, screenRatio, chosenAngle, biasStartAngle, parameters);
    layout.PercentNbShapeReductionOnCopy = reduction;
    return layout;
}

BoardGeometry PhyllotaxisGeometry::Generate(const PhyllotaxisLayout& layout, int nbShapes,
                                            const PhyllotaxisParameters& parameters, engine::Random& random) {
    BoardGeometry geometry;
    geometry.Size = layout.Size;
    const std::vector<std::vector<engine::Vec2>> cells =
        VoronoiRegions::Build(layout.Points, layout.Size.x, layout.Size.y);
    geometry.Background.push_back(BoardBackground(layout.Size, parameters));

    // Cells are taken in a random order, which gives the shape ids.
    std::vector<size_t> left(cells.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    while (!left.empty()) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
        const std::vector<engine::Vec2>& cell = cells[left[pick]];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        const ClipperLib::Path path = NewPolygonPathFromRegion(cell);
        const ClipperLib::Path shrunk = ShrunkCell(path, parameters);
        if (shrunk.empty()) {
            DebugHelper::LogError("(PhyllotaxisGeometry) a cell vanished when shrunk; its shape is left out");
            continue;
        }
        const bool isShape = !layout.CopyToFill || static_cast<int>(geometry.Shapes.size()) < nbShapes;
        if (isShape)
            geometry.Shapes.push_back(
                {PolygonHelper::Vector2ArrayFromPolygonPath(shrunk), PolygonHelper::Vector2ArrayFromPolygonPath(path)});
        else
            geometry.Background.push_back({PolygonHelper::Vector2ArrayFromPolygonPath(shrunk), true});
    }
    return geometry;
}

} // namespace odlet
