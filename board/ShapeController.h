// One tappable piece of a board: its state in the game, its twin, its themed
// pattern and its polygons, and every transition between states with the
// timing the game's rules rely on. The game controller decides each change
// and calls the matching operation; the operations never refuse one.
//
// Headless by itself: each visual step is handed to the shape's view when it
// has one (IShapeView, set by board/view), so a headless game keeps the same
// states, collider and timing as the window's.
#pragma once

#include "board/BoardGeometry.h"
#include "board/IShapeStateObserver.h"
#include "board/IShapeView.h"
#include "board/UniquenessEnum.h"
#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace odlet {

class ThemedPattern;
class ThemeSO;

class ShapeController {
public:
    // How long the routines wait before their visual half, in scaled seconds.
    static constexpr float FlipHalfDuration = 0.25f;        // the animator is edge-on
    static constexpr float TemporaryFlipAppearDelay = 0.5f; // the appear effect plays first
    static constexpr float FoundOdletAnimationDelay = 0.4f; // the found effect plays first

    ShapeController() = default;
    // A routine of this shape still waiting ends at its next step without
    // touching the shape (a board replaced while its shapes flip).
    ~ShapeController();
    ShapeController(const ShapeController&) = delete;
    ShapeController& operator=(const ShapeController&) = delete;

    // --- set-up (the board's shape building) ---
    // The state becomes TrueOdlet when isOdlet, else Doublon; the collider is on.
    void Setup(int id, odlet::ThemedPattern* themedPattern, bool isOdlet, BoardPolygon shapePolygon,
               BoardPolygon outlinePolygon);
    // Sets the twin; the board calls it on both shapes of a pair.
    void SetupDoublon(ShapeController* shapeController);
    // ThemedPattern->ChangeTheme(theme), then the face shows the pattern again
    // unless the shape is turned over with a face of its own.
    void ChangeTheme(const ThemeSO* theme);
    // In play, or turned with its pattern kept under an overlay.
    bool ShowsItsPattern() const;
    // The view of this shape, or none (headless). Not owned.
    void SetView(IShapeView* view) { _view = view; }
    IShapeView* View() const { return _view; }
    // Who hears this shape's state changes, or none. Not owned.
    void SetStateObserver(IShapeStateObserver* observer) { _stateObserver = observer; }

    // --- queries ---
    int Id() const { return _id; }
    UniquenessEnum Uniqueness() const { return _uniqueness; }
    bool IsDoublon() const { return _uniqueness == UniquenessEnum::Doublon; }
    bool IsTrueOdlet() const { return _uniqueness == UniquenessEnum::TrueOdlet; }
    bool IsFalseOdlet() const { return _uniqueness == UniquenessEnum::FalseOdlet; }
    bool IsTemporaryFalseOdlet() const { return _uniqueness == UniquenessEnum::TemporaryFalseOdlet; }
    bool IsTrueOrFalseOdlet() const { return IsTrueOdlet() || IsFalseOdlet(); }
    // The pivot's position in the container: the centre of the shape
    // polygon's bounding box, at depth 0, in board units.
    engine::Vec3 GetCenterCoord() const { return _center; }
    const BoardPolygon& ShapePolygon() const { return _shapePolygon; }
    const BoardPolygon& OutlinePolygon() const { return _outlinePolygon; }
    // Whether a tap can hit the shape.
    bool IsColliderOn() const { return _isColliderOn; }

    // The twin; null for the shape made unique at generation.
    ShapeController* Doublon = nullptr;
    // Pattern and theme, shared with the twin. Owned by the board.
    odlet::ThemedPattern* ThemedPattern = nullptr;

    // --- state only, no visual change, collider left as it is ---
    void SetAsTrueOdlet();
    void SetAsFalseOdlet();
    void SetAsTemporaryFalseOdlet();
    void SetBackAsDoublon();
    // Sets any state with its collider rule (on in play, off otherwise) and
    // no visual: for boards that tools and tests build in a given state.
    void RestoreState(UniquenessEnum uniqueness);

    // --- visual operations ---
    void SetSelected(bool selected);
    // A negative duration means the settings' ShapePositiveFlashDuration
    // (ShapeNegativeFlashDuration). The view's tween, none when headless.
    engine::TweenPtr PositiveFlash(float duration = -1, float start = 1, float end = 0);
    engine::TweenPtr NegativeFlash(float duration = -1, float start = 1, float end = 0);
    void StartOdletShowEffect();
    void StopOdletShowEffect();

    // Routines, started by the caller on its own host component. The state
    // and collider change when the routine starts (for the temporary flip:
    // after its delay), the visual half after the wait.
    engine::Routine DoFlipDoublon();   // Flipped; waits 0.25 s
    engine::Routine DoUnFlipDoublon(); // Doublon, collider on; waits 0.25 s
    // Waits 0.5 s, then FlippedToGenerateTemporaryFalseOdlet, but only when
    // the shape is still the doublon twin of a temporary false Odlet: a pair
    // repaired, cleared or turned during the delay keeps its new state.
    engine::Routine FlipToGenerateTemporaryFalseOdlet();
    engine::Routine FlipTrueOdletFound();    // FlippedTrueOdletFound; waits 0.25 s
    engine::Routine DoFoundOdletAnimation(); // waits 0.4 s, then one frame

    // Immediate flips.
    void FlipToGenerateTrueOdlet();
    void FlipToGenerateFalseOdlet();
    void FlipTemporaryFalseGeneratorBackToDoublon(); // Doublon, collider on
    void FlipTrueOdletSkipped();
    void FlipTrueOdletSpoiled();
    void FlipFalseOdletSpoiled();
    void GrowOutline(const std::string& sceneObjectPrefix, float duration, float startScale, float endScale,
                     engine::Color startColor, engine::Color endColor, const std::string& ease);

private:
    // Every state change goes through here, so the observer hears each one.
    void ChangeState(UniquenessEnum uniqueness);
    // Enters a state out of play: the collider goes off.
    void EnterOutOfPlay(UniquenessEnum uniqueness);
    void SetColliderOn(bool on);

    int _id = 0;
    UniquenessEnum _uniqueness = UniquenessEnum::Doublon;
    bool _isColliderOn = true;
    BoardPolygon _shapePolygon;
    BoardPolygon _outlinePolygon;
    engine::Vec3 _center;
    IShapeView* _view = nullptr;
    IShapeStateObserver* _stateObserver = nullptr;
    // False once the shape is gone; the routines hold a copy across their waits.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
