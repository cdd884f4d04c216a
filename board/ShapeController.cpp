// A shape's states, collider and transitions; the visual half goes to its view.
#include "board/ShapeController.h"

#include "board/BoardSettings.h"
#include "board/ThemedPattern.h"
#include "core/config/SettingsSO.h"
#include "engine/routine/Waits.h"

namespace odlet {

// Suspended routines hold their own share of this flag, so it outlives the shape and tells them on
// waking that the shape is gone.
ShapeController::~ShapeController() { *_alive = false; }

// --- set-up ------------------------------------------------------------------------

void ShapeController::Setup(int id, odlet::ThemedPattern* themedPattern, bool isOdlet, BoardPolygon shapePolygon,
                            BoardPolygon outlinePolygon) {
    ThemedPattern = themedPattern;
    _id = id;
    // A state observer called from here already sees the new id and pattern, but still the
    // previous polygons and centre, which are assigned below.
    ChangeState(isOdlet ? UniquenessEnum::TrueOdlet : UniquenessEnum::Doublon);
    _shapePolygon = std::move(shapePolygon);
    _outlinePolygon = std::move(outlinePolygon);
    _center = engine::Vec3(BoundingBoxCenter(_shapePolygon), 0);
    SetColliderOn(true);
}

// Sets this side of the pair only; the twin needs its own call to point back.
void ShapeController::SetupDoublon(ShapeController* shapeController) { Doublon = shapeController; }

void ShapeController::ChangeTheme(const ThemeSO* theme) {
    if (ThemedPattern) ThemedPattern->ChangeTheme(theme);
    // A turned shape keeps its turned face; it shows the new tint when it
    // comes back into play.
    if (_view && ShowsItsPattern()) _view->SetFace(ShapeFaceEnum::Pattern);
}

// Decides whether a theme change must redraw the face. The two overlay states count because their
// flips set an overlay and leave the face alone. A new state falls to the default, and its shape
// is not redrawn on a theme change until it is listed here.
bool ShapeController::ShowsItsPattern() const {
    switch (_uniqueness) {
    case UniquenessEnum::TrueOdlet:
    case UniquenessEnum::FalseOdlet:
    case UniquenessEnum::TemporaryFalseOdlet:
    case UniquenessEnum::Doublon:
    case UniquenessEnum::FlippedToGenerateFalseOdlet:          // the pattern stays under its overlay
    case UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet: // likewise
        return true;
    default: return false;
    }
}

// --- state only ----------------------------------------------------------------------

void ShapeController::SetAsTrueOdlet() { ChangeState(UniquenessEnum::TrueOdlet); }
// Like its neighbours, this changes the state alone: collider, face and overlay stay as they were,
// so a shape that was out of play does not become clickable again through it.
void ShapeController::SetAsFalseOdlet() { ChangeState(UniquenessEnum::FalseOdlet); }
void ShapeController::SetAsTemporaryFalseOdlet() { ChangeState(UniquenessEnum::TemporaryFalseOdlet); }
void ShapeController::SetBackAsDoublon() { ChangeState(UniquenessEnum::Doublon); }

// The one place where the state is written, so that the observer misses no change. The new value
// is stored before the call, so an observer that queries the shape reads the new state. Setting
// the same state again is not reported.
void ShapeController::ChangeState(UniquenessEnum uniqueness) {
    UniquenessEnum from = _uniqueness;
    _uniqueness = uniqueness;
    if (_stateObserver && from != uniqueness) _stateObserver->OnShapeStateChanged(*this, from, uniqueness);
}

// Derives the collider from the state instead of taking it as an argument, so the two agree after
// a restore. The view's face and overlay are not touched here.
void ShapeController::RestoreState(UniquenessEnum uniqueness) {
    ChangeState(uniqueness);
    SetColliderOn(IsInPlay(uniqueness));
}

// Common first step of the flips that take a shape out of play. The observer runs while the
// collider is still on; the caller then picks the face or overlay.
void ShapeController::EnterOutOfPlay(UniquenessEnum uniqueness) {
    ChangeState(uniqueness);
    SetColliderOn(false);
}

// The flag is kept even without a view, so the shape's logic does not depend on one being
// attached.
void ShapeController::SetColliderOn(bool on) {
    _isColliderOn = on;
    if (_view) _view->SetColliderOn(on);
}

// --- selection and flashes -------------------------------------------------------------

void ShapeController::SetSelected(bool selected) {
    if (_view) _view->SetSelected(selected);
}

// A negative duration asks for the one in the settings, while 0 is passed on as given. The result
// is null when there is no view, so a caller must check it before use.
engine::TweenPtr ShapeController::PositiveFlash(float duration, float start, float end) {
    if (duration < 0) duration = BoardSettings().ShapePositiveFlashDuration;
    return _view ? _view->PositiveFlash(duration, start, end) : nullptr;
}

// Same duration and null rules as PositiveFlash, with its own default from the settings.
engine::TweenPtr ShapeController::NegativeFlash(float duration, float start, float end) {
    if (duration < 0) duration = BoardSettings().ShapeNegativeFlashDuration;
    return _view ? _view->NegativeFlash(duration, start, end) : nullptr;
}

void ShapeController::StartOdletShowEffect() {
    if (_view) _view->StartOdletShowEffect();
}

void ShapeController::StopOdletShowEffect() {
    if (_view) _view->StopOdletShowEffect();
}

// --- flip routines -------------------------------------------------------------------

engine::Routine ShapeController::DoFlipDoublon() {
    // Copied into the routine before the first wait: after it, the shape may be destroyed and its
    // members must not be read.
    std::shared_ptr<bool> alive = _alive;
    // Out of play from the start of the turn, so the collider is already off while the animation
    // runs.
    EnterOutOfPlay(UniquenessEnum::Flipped);
    if (_view) _view->StartFlip(false);
    co_await engine::WaitSeconds(FlipHalfDuration);
    // Tests the local copy; going through the member would read a destroyed object.
    if (!*alive) co_return;
    // The face changes only now, after the first half of the turn. The view is tested again
    // because the wait lies between the two uses.
    if (_view) _view->EndFlip(ShapeFaceEnum::Flipped);
}

engine::Routine ShapeController::DoUnFlipDoublon() {
    std::shared_ptr<bool> alive = _alive;
    // The reverse of DoFlipDoublon: the shape is in play again as soon as the turn begins, before
    // its pattern face is back.
    ChangeState(UniquenessEnum::Doublon);
    SetColliderOn(true);
    if (_view) _view->StartFlip(true);
    co_await engine::WaitSeconds(FlipHalfDuration);
    if (!*alive) co_return;
    if (_view) _view->EndFlip(ShapeFaceEnum::Pattern);
}

engine::Routine ShapeController::FlipToGenerateTemporaryFalseOdlet() {
    std::shared_ptr<bool> alive = _alive;
    if (_view) _view->PlayEffect(ShapeEffectEnum::TemporaryFlipAppear);
    // Unlike the other flips, the state changes after the wait. The shape stays in play while the
    // appear effect runs, which is why its pair is checked again below.
    co_await engine::WaitSeconds(TemporaryFlipAppearDelay);
    if (!*alive) co_return;
    // The pair may have been repaired, cleared by a new Odlet or the rush, or
    // turned during the delay; the half turn of a shape that is no longer the
    // twin of the temporary decoy would break its pair (or take the board's
    // true Odlet out of play).
    if (!IsDoublon() || !Doublon || !Doublon->IsTemporaryFalseOdlet()) co_return;
    EnterOutOfPlay(UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet);
    // The pattern stays under the animated overlay.
    if (_view) _view->SetOverlay(ShapeOverlayEnum::TemporaryFalseOdlet);
}

// Same course as DoFlipDoublon, with a state and face of its own for a found Odlet.
engine::Routine ShapeController::FlipTrueOdletFound() {
    std::shared_ptr<bool> alive = _alive;
    EnterOutOfPlay(UniquenessEnum::FlippedTrueOdletFound);
    if (_view) _view->StartFlip(false);
    co_await engine::WaitSeconds(FlipHalfDuration);
    if (!*alive) co_return;
    if (_view) _view->EndFlip(ShapeFaceEnum::FlippedTrueOdletFound);
}

engine::Routine ShapeController::DoFoundOdletAnimation() {
    std::shared_ptr<bool> alive = _alive;
    if (_view) _view->PlayEffect(ShapeEffectEnum::OdletFound);
    co_await engine::WaitSeconds(FoundOdletAnimationDelay);
    if (!*alive) co_return;
    // Fetched after the wait, so no reference to the settings is held while the routine is
    // suspended.
    const SettingsSO& settings = BoardSettings();
    GrowOutline("Found Odlet", settings.OdletFoundAnimationDuration, 1, settings.OdletFoundAnimationEndScale,
                settings.OdletShowOutlineStartColor, settings.OdletShowOutlineEndColor,
                settings.OdletShowOutlineColorEasing);
    // The growth runs on by itself; a caller waiting on this goes on next frame.
    co_await engine::NextFrame();
}

// --- immediate flips -----------------------------------------------------------------

void ShapeController::FlipToGenerateTrueOdlet() {
    // This and the following flips finish within the call. With no wait in between, they need no
    // alive flag.
    EnterOutOfPlay(UniquenessEnum::FlippedToGenerateTrueOdlet);
    if (_view) _view->SetFace(ShapeFaceEnum::FlippedToGenerateTrueOdlet);
}

void ShapeController::FlipToGenerateFalseOdlet() {
    EnterOutOfPlay(UniquenessEnum::FlippedToGenerateFalseOdlet);
    // An overlay rather than a face, so the pattern remains beneath it and ShowsItsPattern answers
    // true for this state.
    if (_view) _view->SetOverlay(ShapeOverlayEnum::FalseOdlet);
    const SettingsSO& settings = BoardSettings();
    GrowOutline("Flip To Generate False Odlet", settings.FalseOdletAnimationDuration, 1,
                settings.FalseOdletAnimationEndScale, settings.FalseOdletAnimationOutlineStartColor,
                settings.FalseOdletAnimationOutlineEndColor, settings.FalseOdletAnimationOutlineColorEasing);
}

// Undoes FlipToGenerateTemporaryFalseOdlet. That flip never replaced the face, so removing the
// overlay is enough to show the pattern again. The outline's start scale comes from the settings
// here, where the other growths start at 1.
void ShapeController::FlipTemporaryFalseGeneratorBackToDoublon() {
    ChangeState(UniquenessEnum::Doublon);
    SetColliderOn(true);
    const SettingsSO& settings = BoardSettings();
    GrowOutline("Temporary Back To Doublon", settings.TemporaryBackToDoublonAnimationDuration,
                settings.TemporaryBackToDoublonAnimationStartScale, settings.TemporaryBackToDoublonAnimationEndScale,
                settings.TemporaryBackToDoublonAnimationOutlineStartColor,
                settings.TemporaryBackToDoublonAnimationOutlineEndColor,
                settings.TemporaryBackToDoublonAnimationOutlineColorEasing);
    if (_view) _view->SetOverlay(ShapeOverlayEnum::None);
}

void ShapeController::FlipTrueOdletSkipped() {
    EnterOutOfPlay(UniquenessEnum::FlippedTrueOdletSkipped);
    // State and collider are already settled, and what remains concerns the view alone.
    if (!_view) return;
    _view->SetFace(ShapeFaceEnum::FlippedTrueOdletSkipped);
    _view->PlayEffect(ShapeEffectEnum::SkipOdlet);
}

void ShapeController::FlipTrueOdletSpoiled() {
    EnterOutOfPlay(UniquenessEnum::FlippedTrueOdletSpoiled);
    if (_view) _view->SetFace(ShapeFaceEnum::FlippedTrueOdletSpoiled);
    const SettingsSO& settings = BoardSettings();
    // The easing is fixed here, while the other outline growths read theirs from the settings.
    GrowOutline("True Odlet Spoiled", settings.TrueOdletSpoiledAnimationDuration, 1,
                settings.TrueOdletSpoiledAnimationEndScale, settings.TrueOdletSpoiledAnimationOutlineStartColor,
                settings.TrueOdletSpoiledAnimationOutlineEndColor, "out-circ");
}

void ShapeController::FlipFalseOdletSpoiled() {
    EnterOutOfPlay(UniquenessEnum::FlippedFalseOdletSpoiled);
    if (_view) _view->SetFace(ShapeFaceEnum::FlippedFalseOdletSpoiled);
    const SettingsSO& settings = BoardSettings();
    // Uses the same settings as FlipToGenerateFalseOdlet, so tuning the duration, end scale,
    // colours or easing changes both animations.
    GrowOutline("False Odlet", settings.FalseOdletAnimationDuration, 1, settings.FalseOdletAnimationEndScale,
                settings.FalseOdletAnimationOutlineStartColor, settings.FalseOdletAnimationOutlineEndColor,
                settings.FalseOdletAnimationOutlineColorEasing);
}

// Does nothing without a view. It hands back no tween, so callers cannot wait for the growth to
// end.
void ShapeController::GrowOutline(const std::string& sceneObjectPrefix, float duration, float startScale,
                                  float endScale, engine::Color startColor, engine::Color endColor,
                                  const std::string& ease) {
    if (_view) _view->GrowOutline(sceneObjectPrefix, duration, startScale, endScale, startColor, endColor, ease);
}

} // namespace odlet
