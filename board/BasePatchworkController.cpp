// The board's queries, hint placement and tutorial dot.
#include "board/BasePatchworkController.h"

#include "core/util/DebugHelper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace odlet {

// Answers what is left on the board by scanning the shape list by state and following each shape's
// Doublon pointer to its twin, and sends hints and the tutorial dot to the view. Counts are worked
// out from the states at each call, so no stored total has to be kept in step. The view may be
// null: the queries do not use it, and the display calls then show nothing.
BasePatchworkController::BasePatchworkController(engine::Random& random) : _random(random) {}

BasePatchworkController::~BasePatchworkController() = default;

int BasePatchworkController::CountShapes(UniquenessEnum uniqueness) const {
    return static_cast<int>(
        std::count_if(_shapesControllers.begin(), _shapesControllers.end(),
                      [uniqueness](const ShapeController* s) { return s->Uniqueness() == uniqueness; }));
}

// --- state changes ----------------------------------------------------------------------

void BasePatchworkController::UnifyTheme() {
    if (_shapesControllers.empty() || !_shapesControllers.front()->ThemedPattern) return;
    // The first shape sets the theme for the whole board. It is read before the loop, which
    // changes that shape as well.
    const ThemeSO* theme = _shapesControllers.front()->ThemedPattern->Theme;
    for (ShapeController* shape : _shapesControllers) shape->ChangeTheme(theme);
}

void BasePatchworkController::ClearAnyTemporaryFalseOdlet() {
    for (ShapeController* shape : _shapesControllers) {
        if (!shape->IsTemporaryFalseOdlet()) continue;
        shape->SetBackAsDoublon();
        // Both halves have to go back together: a pair with a single half in the Doublon state
        // would count as 1 / 2 = 0 in GetNumberOfDoublonOrTemporaryFalseLeft.
        if (shape->Doublon) shape->Doublon->FlipTemporaryFalseGeneratorBackToDoublon();
    }
}

// --- shapes by state ----------------------------------------------------------------------

ShapeController* BasePatchworkController::GetAnyFlippedToGenerateTemporaryFalseOdlet() {
    // The result is the twin of the shape found, not the shape itself, and is null if it has no
    // twin.
    for (ShapeController* shape : _shapesControllers)
        if (shape->IsTemporaryFalseOdlet()) return shape->Doublon;
    return nullptr;
}

ShapeController* BasePatchworkController::GetNextAvailableDoublonShape() {
    for (ShapeController* shape : _shapesControllers)
        if (shape->IsDoublon()) return shape;
    return nullptr;
}

ShapeController* BasePatchworkController::GetRandomNextAvailableDoublonShape() {
    std::vector<ShapeController*> doublons;
    for (ShapeController* shape : _shapesControllers)
        if (shape->IsDoublon()) doublons.push_back(shape);
    // Tested before the draw, since an empty list has no valid index.
    if (doublons.empty()) return nullptr;
    return doublons[_random.Range(0, static_cast<int>(doublons.size()))];
}

ShapeController* BasePatchworkController::GetOdletShape() {
    for (ShapeController* shape : _shapesControllers)
        if (shape->IsTrueOdlet()) return shape;
    return nullptr;
}

std::vector<ShapeController*> BasePatchworkController::GetFlippedDoublonShapes() {
    std::vector<ShapeController*> taken;
    auto isTaken = [&taken](const ShapeController* s) {
        return std::find(taken.begin(), taken.end(), s) != taken.end();
    };
    for (ShapeController* shape : _shapesControllers) {
        ShapeController* twin = shape->Doublon;
        if (!twin || shape->Uniqueness() != UniquenessEnum::Flipped || twin->Uniqueness() != UniquenessEnum::Flipped)
            continue;
        // Each pair is listed once, by the half that comes first on the board: with A, its twin, B
        // and its twin all Flipped, the result is A, B.
        if (!isTaken(shape) && !isTaken(twin)) taken.push_back(shape);
    }
    return taken;
}

std::vector<ShapeController*> BasePatchworkController::GetXRandomDoublonShapes(int nbX) {
    std::vector<ShapeController*> doublons;
    for (ShapeController* shape : _shapesControllers)
        if (shape->IsDoublon()) doublons.push_back(shape);
    std::vector<ShapeController*> chosen;
    for (int i = 0; i < nbX && !doublons.empty(); ++i) {
        ShapeController* shape = doublons[_random.Range(0, static_cast<int>(doublons.size()))];
        // The twin leaves with the drawn shape, so no pair is chosen twice. With 3 pairs and nbX =
        // 5 the list shrinks from 6 to 4, 2 and 0, and 3 shapes come back.
        std::erase_if(doublons, [shape](const ShapeController* s) { return s == shape || s == shape->Doublon; });
        chosen.push_back(shape);
    }
    return chosen;
}

// --- counts ----------------------------------------------------------------------------

int BasePatchworkController::GetNumberOfDoublonOrTemporaryFalseLeft() {
    // Doublon shapes count by halves, while a temporary false pair has one half in that state: 6
    // Doublon shapes and 1 TemporaryFalseOdlet make 3 + 1 = 4.
    return CountShapes(UniquenessEnum::Doublon) / 2 + CountShapes(UniquenessEnum::TemporaryFalseOdlet);
}

int BasePatchworkController::GetNumberOfIncorrectFlippedDoublon() {
    int spoiledHalves = 0;
    for (const ShapeController* shape : _shapesControllers) {
        if (shape->Uniqueness() != UniquenessEnum::FlippedFalseOdletSpoiled) continue;
        bool twinSpoiled = shape->Doublon && shape->Doublon->Uniqueness() == UniquenessEnum::FlippedFalseOdletSpoiled;
        // A pair spoiled on both sides adds 1 per half, and a spoiled shape whose twin is not adds
        // 2, so each comes to one after the division. Two full pairs and one single shape give (4
        // + 2) / 2 = 3.
        spoiledHalves += twinSpoiled ? 1 : 2;
    }
    return CountShapes(UniquenessEnum::FlippedToGenerateFalseOdlet) + spoiledHalves / 2;
}

bool BasePatchworkController::HasNoMoreShapeLeft() {
    return GetNumberOfDoublonOrTemporaryFalseLeft() == 0 && CountShapes(UniquenessEnum::TrueOdlet) == 0 &&
           CountShapes(UniquenessEnum::FalseOdlet) == 0;
}

// --- hints -------------------------------------------------------------------------------

engine::Vec3 BasePatchworkController::CalculateHintCenter(engine::Vec3 givenOdletCenter, float randomMaxRadius,
                                                          float randomMinRadius) {
    // Drawn once: the search below varies only the angle and keeps this distance.
    float radius = _random.Range(randomMinRadius, randomMaxRadius);
    std::vector<int> angles(359);
    for (int degree = 0; degree < 359; ++degree) angles[degree] = degree;
    // Each rejected angle is removed, so the search ends after at most 359 tries and never tests
    // one twice.
    while (!angles.empty()) {
        int index = _random.Range(0, static_cast<int>(angles.size()));
        float angle = static_cast<float>(angles[index]) * std::numbers::pi_v<float> / 180.0f;
        float x = givenOdletCenter.x + radius * std::cos(angle);
        float y = givenOdletCenter.y + radius * std::sin(angle);
        // The point must lie strictly inside the board. On a 10 by 10 board with the centre at (1,
        // 5) and radius 2, 180 degrees gives x = -1 and is rejected, while 0 degrees gives (3, 5).
        if (x > 0 && x < _patchworkSize.x && y > 0 && y < _patchworkSize.y) return {x, y, givenOdletCenter.z};
        angles.erase(angles.begin() + index);
    }
    DebugHelper::LogWarning("OK CA MARCHE PAS DU TOUT !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    // No angle fits, for instance when the radius exceeds the board, so the hint is centred on the
    // Odlet itself.
    return {givenOdletCenter.x, givenOdletCenter.y, givenOdletCenter.z};
}

void BasePatchworkController::DisplayAnyHint(float hintRadiusInUnit, const std::function<void(engine::Vec3)>& show) {
    ShapeController* odlet = GetOdletShape();
    if (!odlet) {
        DebugHelper::LogError("(BasePatchworkController) No Odlet on the board to show a hint for");
        return;
    }
    // The hint's own radius is the largest offset and 1 the smallest. The point is drawn even
    // without a view, so the random sequence does not depend on having one.
    engine::Vec3 point = CalculateHintCenter(odlet->GetCenterCoord(), hintRadiusInUnit, 1);
    // show runs only when there is a view, which is why the callers' lambdas use _view without a
    // test.
    if (_view) show({point.x, point.y, 0});
}

void BasePatchworkController::DisplayHint(float hintRadiusInUnit) {
    DisplayAnyHint(hintRadiusInUnit, [&](engine::Vec3 point) { _view->DisplayHintAt(point, hintRadiusInUnit); });
}

void BasePatchworkController::DisplayStarterHint(float hintRadiusInUnit, bool isLast) {
    DisplayAnyHint(hintRadiusInUnit,
                   [&](engine::Vec3 point) { _view->DisplayStarterHintAt(point, hintRadiusInUnit, isLast); });
}

void BasePatchworkController::RemoveHint() {
    if (_view) _view->RemoveHint(RemoveHintDuration);
}

void BasePatchworkController::RemoveStarterHint() {
    if (_view) _view->RemoveStarterHint(RemoveHintDuration);
}

// --- tutorial dot ---------------------------------------------------------------------------

void BasePatchworkController::TutorialDotAppearAndMoveTo(ShapeController* shapeController) {
    // Checked ahead of the view, so a missing shape is logged on a board without a view too.
    if (!shapeController) {
        DebugHelper::LogError("(BasePatchworkController) No shape to move the tutorial dot to");
        return;
    }
    if (_view) _view->TutorialDotAppearAndMoveTo(TutorialDotStartPoint, shapeController->GetCenterCoord());
}

void BasePatchworkController::TutorialDotMoveAndTouchAt(ShapeController* shapeController) {
    if (!shapeController) {
        DebugHelper::LogError("(BasePatchworkController) No shape to move the tutorial dot to");
        return;
    }
    if (_view) _view->TutorialDotMoveAndTouchAt(shapeController->GetCenterCoord());
}

void BasePatchworkController::TutorialDotDisappear() {
    if (_view) _view->TutorialDotDisappear();
}

void BasePatchworkController::TutorialDotTouch() {
    if (_view) _view->TutorialDotTouch();
}

} // namespace odlet
