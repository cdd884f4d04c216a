/*
 * Chooses a triangle grid for the wanted number of shapes and passes the polygons drawn on it to
 * the base class. Setup fixes the shape count first, because grid size and growth odds both derive
 * from it, then builds the grid. Each later generation draws new shapes on that same grid.
 */
#include "board/TrianglePatchworkController.h"

#include "board/BoardSettings.h"
#include "board/PatchworkSetupHelper.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/localization/Format.h"

namespace odlet {

TrianglePatchworkController::TrianglePatchworkController(engine::Random& random) : BasePatchworkController(random) {}

engine::Vec2 TrianglePatchworkController::Setup(bool isMultitheme, bool isStarterFriendly) {
    _desiredShapeNumber = SetupPoolAndShapeCount(isMultitheme, isStarterFriendly);
    const TrianglePatchworkSize size =
        PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(_desiredShapeNumber, _screenRatio);
    _nbBaseTriangles = size.NbBaseTriangle;
    _lineCount = size.NbLine;
    _combinationOdd =
        TriangleGeometry::CombinationOdd(BoardSettings().TrianglePatchworkCombinationOdd, size, _desiredShapeNumber);
    DebugHelper::Log(
        engine::Format("PatchworkSize {0}x{1}, odds to combine {2}", _nbBaseTriangles, _lineCount, _combinationOdd));
    BuildPatchworkVerticesAndTriangles();
    SetPatchworkSize({static_cast<float>(_nbBaseTriangles * XShift), static_cast<float>(_lineCount * YShift)});
    return PatchworkSize();
}

void TrianglePatchworkController::BuildPatchworkVerticesAndTriangles() {
    const SettingsSO& settings = BoardSettings();
    TriangleParameters parameters;
    parameters.XShift = XShift;
    parameters.YShift = YShift;
    parameters.OffsetInwardx100 = settings.TriangleOffsetInwardx100;
    parameters.OffsetOutwardx100 = settings.TriangleOffsetOutwardx100;
    parameters.SelectionOffsetOutwardx100 = settings.TriangleSelectionOffsetOutwardx100;
    _grid.BuildPatchworkVerticesAndTriangles(GridSize(), parameters);
    // Records only the counts: a change to the steps or offsets alone reaches the grid at the next
    // Setup.
    lastBuild = {_nbBaseTriangles, _lineCount, _desiredShapeNumber};
}

void TrianglePatchworkController::GenerateNewPatchwork() {
    // Setup leaves these equal, so the rebuild runs when no Setup came before, lastBuild still
    // holding its -1 values.
    if (lastBuild != std::array<int, 3>{_nbBaseTriangles, _lineCount, _desiredShapeNumber})
        BuildPatchworkVerticesAndTriangles();
    BuildShapes(_grid.DrawSomeRandomShapes(_desiredShapeNumber, _combinationOdd, Random()));
}

} // namespace odlet
