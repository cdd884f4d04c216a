/*
 * Builds a board in two steps that share stored state. Setup picks the shape count, draws a
 * divergence angle and a bias, has the seeds placed, and keeps the points, copy flag and board
 * size. GenerateNewPatchwork packs those stored values back into a layout and has it cut into
 * shapes, so Setup must run first.
 */
#include "board/PhylloPatchworkController.h"

#include "board/BoardSettings.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"

#include <numbers>

namespace odlet {

PhylloPatchworkController::PhylloPatchworkController(engine::Random& random) : BasePatchworkController(random) {}

// PlaceSeeds reads the scale and spacings, Generate only the two offsets.
PhyllotaxisParameters PhylloPatchworkController::Parameters() const {
    const SettingsSO& settings = BoardSettings();
    PhyllotaxisParameters parameters;
    parameters.Scale = Scale;
    parameters.PercentYSpacingOnCopy = PercentYSpacingOnCopy;
    parameters.BoardHeightSpacing = BoardHeightSpacing;
    parameters.BoardWidthSpacing = BoardWidthSpacing;
    parameters.OffsetInwardx100 = settings.PhyllotaxieOffsetInwardx100;
    parameters.OffsetOutwardx100 = settings.PhyllotaxieOffsetOutwardx100;
    return parameters;
}

engine::Vec2 PhylloPatchworkController::Setup(bool isMultitheme, bool isStarterFriendly) {
    _desiredShapeNumber = SetupPoolAndShapeCount(isMultitheme, isStarterFriendly);
    // Cleared before the early return, so an empty board does not keep the seeds of the previous
    // one.
    _phylloPoints.clear();
    if (_desiredShapeNumber <= 0) {
        DebugHelper::LogError("(PhylloPatchworkController) No shape to place: the board stays empty");
        SetPatchworkSize({});
        return PatchworkSize();
    }
    // Angle in whole degrees, bias in radians. Swapping the two draws would change the board a
    // given random sequence produces.
    const float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(_desiredShapeNumber, Random());
    const float bias = Random().Range(0.0f, std::numbers::pi_v<float>);
    PhyllotaxisLayout layout =
        PhyllotaxisGeometry::PlaceSeeds(_desiredShapeNumber, _screenRatio, angle, bias, Parameters());
    // Generate needs this flag later: with it set, cells beyond the shape count become holes.
    CopyToFill = layout.CopyToFill;
    PercentNbShapeReductionOnCopy = layout.PercentNbShapeReductionOnCopy;
    _phylloPoints = std::move(layout.Points);
    SetPatchworkSize(layout.Size);
    return PatchworkSize();
}

void PhylloPatchworkController::GenerateNewPatchwork() {
    PhyllotaxisLayout layout;
    layout.Size = PatchworkSize();
    layout.Points = _phylloPoints;
    layout.CopyToFill = CopyToFill;
    BuildShapes(PhyllotaxisGeometry::Generate(layout, _desiredShapeNumber, Parameters(), Random()));
}

} // namespace odlet
