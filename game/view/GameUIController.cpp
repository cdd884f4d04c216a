// The game screen's frame: presses, the back key, the selection rule and
// the timers.
#include "game/view/GameUIController.h"

#include "audio/SoundManager.h"
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "board/view/ShapeView.h"
#include "core/config/SettingsSO.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/view/ApplicationHelper.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"
#include "game/GameController.h"
#include "game/GameScreenRules.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GameModePanels.h"
#include "game/view/GamePopups.h"
#include "game/view/IPurchaseController.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "game/view/VisualNotificationPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

namespace odlet {

namespace {

// Copied field by field, so without a settings object the defaults of GameInputSettings stand and
// input still works.
GameInputSettings InputSettingsOf(const SettingsSO* settings) {
    GameInputSettings s;
    if (!settings) return s;
    s.MinDistanceForPanning = settings->MinDistanceForPanning;
    s.MinDistanceForZooming = settings->MinDistanceForZooming;
    s.MaxDurationBetweenClicksForDoubleClick = settings->MaxDurationBetweenClicksForDoubleClick;
    s.MaxDistanceBetweenClicksForDoubleClick = settings->MaxDistanceBetweenClicksForDoubleClick;
    s.DoubleClickToResetCamera = settings->DoubleClickToResetCamera;
    s.CameraZoomSpeedTouch = settings->CameraZoomSpeedTouch;
    s.CameraZoomSpeedMouse = settings->CameraZoomSpeedMouse;
    return s;
}

// A missing panel counts as hidden, which lets BackKeyState ask about panels the screen was not
// given.
bool IsShown(const SlidingPanel* panel) { return panel && panel->IsShown(); }
bool IsShown(const ConfirmQuitPanelUIController* panel) { return panel && panel->IsShown(); }

} // namespace

GameUIController::GameUIController(const Panels& panels, GameCompletion* record, const SettingsSO* settings)
    : _panels(panels), _record(record), _settings(settings), _input(InputSettingsOf(settings)) {}

// The component is looked up on first use and then kept. A failed lookup is not remembered, so the
// next call tries again; callers must therefore test the result for null.
GameController* GameUIController::Game() {
    if (!_gameController) _gameController = GetComponent<GameController>();
    return _gameController;
}

void GameUIController::Awake() {
    _sound = PersistenceManager::SoundManager();
    ConnectPanels();
    SubscribeToPurchases();
}

void GameUIController::OnDestroy() {
    UnsubscribeFromPurchases();
    UnsubscribeFromAds();
}

void GameUIController::Start() { StartRoutine(DoStart()); }

// Puts the screen back to a blank round before the game sets itself up. Listening goes off first,
// so until it is turned on again the board gets no presses and UpdateTimer returns at once.
engine::Routine GameUIController::DoStart() {
    ApplicationHelper::SetActiveScene(GetGameObject()->GetScene());
    SetListening(false);
    // Unlike ClearSelectedShape, the plain assignment touches no shape and tells the observer
    // nothing.
    _selectedShape = nullptr;
    _shapeSelectionInputMode = ShapeselectionInputModeEnum::NoFilter;
    _timerExistsInCurrentMode = _bottomPanelExistsInCurrentMode = _temporaryFlipExistsInCurrentMode = false;
    _continueCounter = _timeFreezeCounter = _hintCounter = _autoHintCounter = _odletBombCounter = _flipBunchCounter = 0;
    if (Game()) co_await Game()->InitGame();
}

// Input comes before the timers, so a press made in the very frame the time runs out is still
// handled while the screen listens.
void GameUIController::Update() {
    if (_panels.SkipperStock) _panels.SkipperStock->RefreshView();
    ManageInput();
    UpdateTimer();
    ManageAds();
}

// --- presses -------------------------------------------------------------------------------

PointerFrame GameUIController::ReadPointer() const {
    // One snapshot serves the whole frame, so the control test in ManageInput and the gesture step
    // judge the same pointer position.
    PointerFrame frame;
    frame.PrimaryDown = engine::Input::GetMouseButtonDown(0);
    frame.PrimaryHeld = engine::Input::GetMouseButton(0);
    frame.PrimaryUp = engine::Input::GetMouseButtonUp(0);
    frame.Mouse = engine::Input::MousePosition();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) frame.Touches.push_back(engine::Input::GetTouch(i));
    frame.Wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    frame.Clock = static_cast<float>(engine::Time::TimeSinceStart());
    return frame;
}

void GameUIController::ManageInput() {
    PointerFrame frame = ReadPointer();
    // A press that begins on a control belongs to the control until it ends:
    // the board sees neither its drag nor its release.
    if (frame.PrimaryDown) _isPressOnControl = engine::UISystem::RaycastTop({frame.Mouse.x, frame.Mouse.y}) != nullptr;
    // Copied before the flag is cleared below, so that the frame of the release still belongs to
    // the control. Pressed on a button in frame 1 and released in frame 9, the flag is already
    // false after frame 9's reset, yet this copy is true and the board does not see the release.
    bool isControlPress = _isPressOnControl;
    // Testing the held state as well clears the flag even when no release was reported.
    if (frame.PrimaryUp || !frame.PrimaryHeld) _isPressOnControl = false;
    // While the screen listens and the press is not a control's, a false result from Step ends the
    // frame's input and the back key is not read. In the other cases Step is skipped and the back
    // key still works.
    if (_listenToUserInput && !isControlPress && !_input.Step(frame, *this)) return;
    ManageBackKey();
}

TapHitEnum GameUIController::Tap(engine::Vec3 position) {
    // Looked up at each tap: when the game scene reloads, this screen wakes
    // while the old scene's camera is still the main one, and that camera goes.
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !Game() || !Game()->Board()) return TapHitEnum::Nothing;
    std::optional<engine::PhysicsHit> hit =
        engine::Physics::Raycast(camera->ScreenPointToRay({position.x, position.y}));
    if (!hit) {
        // A tap on empty space is logged as accepted with no shape, and then drops the current
        // selection.
        Request(GameRequestEnum::Tap, true, GameRefusalEnum::None, nullptr);
        HandleCancelSelectShapeInput();
        return TapHitEnum::Nothing;
    }
    ShapeView* view = hit->Object ? hit->Object->GetComponent<ShapeView>() : nullptr;
    for (ShapeController* shape : Game()->Board()->GetShapeControllers()) {
        // The view found by the ray is matched against each shape's own view. Testing it for null
        // first keeps an object without a ShapeView from matching a shape whose view is null.
        if (view && shape->View() == static_cast<IShapeView*>(view)) {
            FlipPanelUIController* flip = _panels.Flip;
            // Tapping the selected shape again is not a pairing, so it is not judged as one that
            // needs a flip.
            bool wouldPair = _selectedShape && shape != _selectedShape;
            bool flipsOff = flip && flip->IsDisabled();
            // -1 stands for no limit, which also covers a screen without a flip panel; 0 means the
            // flips are used up.
            int flipsLeft = !flip || flip->IsUnlimited() ? -1 : flip->FlipsLeft();
            GameRefusalEnum why = game_rules::TapRefusal(_listenToUserInput, wouldPair, flipsOff, flipsLeft);
            // Logged before the tap is handled, because handling changes the selection and the
            // flip count that the reason was worked out from. The reason goes only to the log: the
            // tap is passed on either way, and PairWithSelected makes its own check for a flip.
            Request(GameRequestEnum::Tap, why == GameRefusalEnum::None, why, shape);
            HandleSelectShapeInput(shape);
            return TapHitEnum::Shape;
        }
    }
    Request(GameRequestEnum::Tap, true, GameRefusalEnum::None, nullptr);
    HandleCancelSelectShapeInput();
    return TapHitEnum::OtherObject;
}

bool GameUIController::Pan(engine::Vec3 newPosition, engine::Vec3 lastPosition) {
    return Game() && Game()->AttemptPanCamera(newPosition, lastPosition);
}

// A zero offset never reaches the game.
void GameUIController::Zoom(float offset, float speed) {
    if (Game() && offset != 0) Game()->AttemptZoomCamera(offset, speed);
}

void GameUIController::RepanInsideBounds() {
    if (Game()) Game()->RepanCameraInsideBounds();
}

void GameUIController::ResetCamera() {
    if (Game()) Game()->AttemptResetCamera();
}

// --- the back key ------------------------------------------------------------------------

BackKeyScreen GameUIController::BackKeyState() const {
    // Gathers plain values so that BackKeyAction can decide without touching a panel.
    BackKeyScreen s;
    s.ModeChoiceShown = IsShown(_panels.ChooseGameMode);
    s.BoosterPreviewShown = IsShown(_panels.PreviewBooster);
    s.ModeTokenPanelShown = IsShown(_panels.BuyGameMode);
    s.ShopOpen = IPurchaseController::Find() && IPurchaseController::Find()->IsShopActive();
    s.NoSkipperPanelShown = IsShown(_panels.NoSkipper);
    s.ConfirmQuitShown = IsShown(_panels.ConfirmQuit);
    s.PauseShown = IsShown(_panels.Pause);
    // These share one flag, and an active vignette is enough to set it even when none of the
    // listed panels is shown.
    s.BlockingPanelShown = IsShown(_panels.SkipOdlet) || IsShown(_panels.SpoilOdlet) || IsShown(_panels.OdletRush) ||
                           IsShown(_panels.EndOfGame) || (_panels.Vignette && _panels.Vignette->ActiveInHierarchy());
    s.TutorialCardShown = _panels.TutorialCard && _panels.TutorialCard->IsShown();
    // The mode is read only if the card is shown, which also proves the pointer is not null.
    s.TutorialCardHoldsBack = s.TutorialCardShown && tutorial_rules::CardHoldsBackKey(_panels.TutorialCard->Mode());
    s.Listening = _listenToUserInput;
    s.TutorialStep = _record ? _record->Tuto().Step() : 0;
    // Reads the kept pointer because this method is const and Game() may store one. Until Game()
    // has found the component, the rush counts as not started.
    s.RushStarted = _gameController && _gameController->HasReachedOdletRushMode();
    return s;
}

void GameUIController::ManageBackKey() {
    // Acts on the release, and each release leads to at most one action.
    if (!engine::Input::IsBackKeyReleased()) return;
    switch (BackKeyAction(BackKeyState())) {
    case BackKeyActionEnum::None: break;
    case BackKeyActionEnum::ErrorSound: Sound([](SoundManager& s) { s.PlayErrorSound(); }); break;
    // True leaves without asking; the case further down passes false for the same call to go
    // through the confirmation.
    case BackKeyActionEnum::AbandonWithoutConfirmation: OnAbandonButtonClick(true); break;
    case BackKeyActionEnum::ShopBack:
        if (IPurchaseController* purchases = IPurchaseController::Find()) purchases->CloseShop();
        break;
    case BackKeyActionEnum::BackFromModeTokenPanel: OnBackFromBuyGameModePanelClick(); break;
    case BackKeyActionEnum::BackFromBoosterPreview: OnBackFromPreviewBoosterButtonClick(); break;
    case BackKeyActionEnum::CancelQuit: OnCancelQuitButtonClick(); break;
    case BackKeyActionEnum::AbandonWithConfirmation: OnAbandonButtonClick(false); break;
    case BackKeyActionEnum::Pause: OnPauseButtonClick(); break;
    }
}

// --- the selection rule --------------------------------------------------------------------

void GameUIController::HandleSelectShapeInput(ShapeController* shape) {
    if (!shape) return;
    // Any tutorial filter takes over the whole tap, so none of the ordinary rules below apply
    // during such a step.
    if (_shapeSelectionInputMode != ShapeselectionInputModeEnum::NoFilter) {
        HandleTutorialSelectShapeInput(shape);
        return;
    }
    // The second tap decides the meaning: A then A puts A forward as the odlet, while A then B
    // tries the two as a pair. Both ways the selection is empty before the game is asked.
    if (shape == _selectedShape) {
        Sound([](SoundManager& s) { s.PlaySelectSecondShapeSound(); });
        ClearSelectedShape();
        if (Game()) Game()->AttemptInputSelectOdletShape(shape);
        return;
    }
    if (_selectedShape) {
        Sound([](SoundManager& s) { s.PlaySelectSecondShapeSound(); });
        PairWithSelected(shape);
        return;
    }
    Sound([](SoundManager& s) { s.PlaySelectFirstShapeSound(); });
    SetSelectedShape(shape);
}

void GameUIController::PairWithSelected(ShapeController* shape) {
    // Kept aside because ClearSelectedShape sets the member to null.
    ShapeController* first = _selectedShape;
    ClearSelectedShape();
    FlipPanelUIController* flip = _panels.Flip;
    // Without a flip the game is never asked about the pair. Both shapes flash, the selection is
    // already gone, and the player must start again from the first shape.
    if (flip && !flip->HasAvailableFlip()) {
        Sound([](SoundManager& s) { s.PlayNoAvailableFlipSound(); });
        first->NegativeFlash();
        shape->NegativeFlash();
        if (_panels.Notices && !(Game() && Game()->HasReachedOdletRushMode()))
            _panels.Notices->Notify(VisualNotificationTypeEnum::NoMoreFlip);
        flip->DoAlertNoFlipAvailable();
        return;
    }
    if (flip) {
        // The flip is spent before the game judges the pair, so a wrong match costs one too.
        flip->ConsumeFlip();
        if (!flip->IsUnlimited()) ReportFlips();
        BoostPanelUIController* boost = _panels.Boost;
        // When the last limited flip goes, the flip bunch becomes applicable, unless it is marked
        // non-applicable. If ConsumeFlip leaves 0, the log gets 0 and the permission changes; if
        // it leaves 2, only the log is told.
        if (!flip->IsUnlimited() && flip->FlipsLeft() == 0 && boost &&
            !boost->IsBoostNonApplicable(BoosterTypeEnum::FlipBunch))
            boost->ChangeBoostPermission(BoosterTypeEnum::FlipBunch, BoosterPermissionEnum::Applicable);
    }
    if (Game()) Game()->AttemptInputSelectMatchingShape(first, shape);
    // The spent flip rises from the bar while the bar shows.
    bool unlimitedFlip = Game() && Game()->CurrentGameMode() == GameModeEnum::UnlimitedFlip;
    // The bar's visibility is read after the match attempt, so an attempt that hides the bar also
    // suppresses this notice.
    if (_panels.Notices && _bottomPanelIsVisible && !unlimitedFlip)
        _panels.Notices->Notify(VisualNotificationTypeEnum::MinusOneFlip);
}

void GameUIController::HandleCancelSelectShapeInput() {
    // With nothing selected this returns before the sound, so tapping empty space repeatedly stays
    // silent. In a tutorial step the filter may also keep the selection.
    if (!_selectedShape || !tutorial_rules::CancelClearsSelection(_shapeSelectionInputMode)) return;
    Sound([](SoundManager& s) { s.PlayCancelFirstSelectedShapeSound(); });
    ClearSelectedShape();
}

void GameUIController::SetSelectedShape(ShapeController* shape) {
    // Clearing first keeps at most one shape selected. Replacing A with B therefore sends two
    // notices, null and then B, and passing null simply clears.
    ClearSelectedShape();
    if (!shape) return;
    _selectedShape = shape;
    shape->SetSelected(true);
    Observe([shape](IGameObserver& o) { o.OnSelectionChanged(shape); });
}

void GameUIController::ClearSelectedShape() {
    if (!_selectedShape) return;
    _selectedShape->SetSelected(false);
    // Set to null before the observer is told, so anything it reads back from the screen already
    // shows no selection.
    _selectedShape = nullptr;
    Observe([](IGameObserver& o) { o.OnSelectionChanged(nullptr); });
}

void GameUIController::OnGameControllerSilentlyDeactivatingShape(ShapeController* deactivatedShape) {
    // Without this the next tap would be paired with a shape that is no longer active. No cancel
    // sound plays, since the player did not ask for it.
    if (deactivatedShape && deactivatedShape == _selectedShape) ClearSelectedShape();
}

// --- the timers ----------------------------------------------------------------------------

void GameUIController::UpdateTimer() {
    // All the timers stand still while input is off, as during setup.
    if (!_listenToUserInput) return;
    float frameTime = engine::Time::DeltaTime();
    TimerPanelUIController* timer = _panels.Timer;
    if (timer && _timerExistsInCurrentMode && timer->IsStarted()) {
        // A false result means the time has run out; the flip reminder is checked only in frames
        // where time remains.
        if (!timer->TryDecreaseTimer(frameTime))
            HandleTimerHasReachedEndInput();
        else
            CheckFlipReminder();
    }
    // A time over stops input, and with it the hidden timers, this very frame.
    if (!_listenToUserInput) return;
    // The order of the tests matters: the countdown moves only once the timer has started, and it
    // still moves when there is no game to tell of its end.
    if (_hiddenOdletRushTimer && _hiddenOdletRushTimer->IsStarted() &&
        !_hiddenOdletRushTimer->TryDecreaseTimer(frameTime) && Game())
        Game()->AttemptInputHiddenOdletRushTimerHasReachedEnd();
    // Listening is tested again because the rush call just above may have stopped input.
    if (_listenToUserInput && _hiddenTemporaryFlipTimer && _hiddenTemporaryFlipTimer->IsStarted() &&
        !_hiddenTemporaryFlipTimer->TryDecreaseTimer(frameTime))
        EndOfTemporaryFlipWait();
}

void GameUIController::EndOfTemporaryFlipWait() {
    if (!Game()) return;
    // One timer serves two waits, and its state tells which has ended. Any state other than
    // waiting for the next temporary flip is taken as the wait for spoiling.
    if (_hiddenTemporaryFlipTimer->State() == HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip) {
        // The tip is shown once per record: the flag is set along with it, and without a record it
        // is not shown at all.
        if (_record && !_record->Tuto().HasLearnedAboutTemporaryFlip) {
            Toast("tip/repair_blinking_shape", 3.6f);
            _record->Tuto().HasLearnedAboutTemporaryFlip = true;
        }
        Game()->AttemptInputWaitingForNextTemporaryFlipHasReachedEnd();
    } else {
        Game()->AttemptInputWaitingForSpoilingHasReachedEnd();
    }
}

// --- the game log ----------------------------------------------------------------------------

IGameObserver* GameUIController::ObserverOf() {
    // Looked up for each event rather than kept, so the log follows whatever observer the game's
    // context holds at that moment.
    GameController* game = Game();
    return game ? game->Context().Observer : nullptr;
}

void GameUIController::Request(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape,
                               BoosterTypeEnum booster, bool on, ContinueReadinessEnum how) {
    Observe([&](IGameObserver& o) { o.OnRequest(what, ok, why, shape, booster, on, how); });
}

void GameUIController::SetListening(bool on) {
    // Only real changes are reported, so callers may repeat the same value freely.
    if (_listenToUserInput == on) return;
    _listenToUserInput = on;
    Observe([on](IGameObserver& o) { o.OnListeningChanged(on); });
}

void GameUIController::ReportGauge(GaugeOpEnum op, float before, float amount, std::vector<float> markers) {
    TimerPanelUIController* timer = _panels.Timer;
    if (!timer) return;
    Observe([&](IGameObserver& o) {
        GaugeChange change;
        change.Op = op;
        // Time left and capacity are read here, so a caller must change the gauge first and pass
        // the earlier value as the before argument.
        change.Left = timer->TimeLeft();
        change.Capacity = timer->Capacity();
        change.DualStep = timer->DualStep();
        change.Before = before;
        change.Amount = amount;
        // Moves the by-value argument out, so this callback can deliver the markers only once.
        change.Markers = std::move(markers);
        o.OnGaugeChanged(change);
    });
}

void GameUIController::StartGauge() {
    TimerPanelUIController* timer = _panels.Timer;
    // A second call while the timer runs does nothing, which prevents a restart and a duplicate
    // start in the log.
    if (!timer || !_timerExistsInCurrentMode || timer->IsStarted()) return;
    timer->StartTimer();
    ReportGauge(GaugeOpEnum::Start);
}

void GameUIController::ReportFlips() {
    FlipPanelUIController* flip = _panels.Flip;
    if (!flip) return;
    // Uses the same -1 for unlimited as Tap, so both entries in the log read alike.
    int left = flip->IsUnlimited() ? -1 : flip->FlipsLeft();
    Observe([left](IGameObserver& o) { o.OnFlipsChanged(left); });
}

void GameUIController::Count(GameCounterEnum counter, int& value) {
    ++value;
    // The callback gets a copy of the raised value, so a counter going from 2 to 3 is reported as
    // 3.
    int now = value;
    Observe([counter, now](IGameObserver& o) { o.OnCounterChanged(counter, now); });
}

} // namespace odlet
