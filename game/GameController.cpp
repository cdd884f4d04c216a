// Initialisation, mode start, claims, pairs, false Odlets, boosters and the
// camera forwards of the game controller.
#include "game/GameController.h"

#include "board/BasePatchworkController.h"
#include "board/IPatchworkController.h"
#include "board/PatchworkPickerController.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "game/IGameSound.h"
#include "game/IGameUI.h"
#include "game/IGameView.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/Level.h"
#include "services/AnalyticsManager.h"

#include <string>

namespace odlet {

namespace {

// Seconds for the whole opening flash, shared out over the shapes: a board of 12 leaves 0.05 s
// between two flashes.
constexpr float GameStartFlashInDuration = 0.6f;

const char* GameModeName(GameModeEnum mode) {
    switch (mode) {
    case GameModeEnum::Normal: return "Normal";
    case GameModeEnum::UnlimitedTime: return "UnlimitedTime";
    case GameModeEnum::UnlimitedFlip: return "UnlimitedFlip";
    case GameModeEnum::Multiplayer: return "Multiplayer";
    }
    return "Normal";
}

} // namespace

// The bank is made here although LoadCurrentGame replaces it, because TimeBank() dereferences the
// pointer and may be called before InitGame has run.
GameController::GameController(GameContext context)
    : _context(context), _shapeStateForwarder(context.Observer),
      _timeMolusController(std::make_unique<TimeMolusController>(context.Observer)) {}

GameController::~GameController() = default;

// Screen and camera must sit on the same game object as this component. A missing one is logged
// here, and InitGame later refuses to start.
void GameController::Awake() {
    _gameUI = GetComponent<IGameUI>();
    _gameView = GetComponent<IGameView>();
    if (!_gameUI) DebugHelper::LogError("(GameController) no game screen on the game object");
    if (!_gameView) DebugHelper::LogError("(GameController) no board camera on the game object");
}

// --- reports ----------------------------------------------------------------------------------

void GameController::ShapeStateForwarder::OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from,
                                                              UniquenessEnum to) {
    if (!_observer) return;
    // The delayed half turn of hard mode is a decision of its own.
    if (to == UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet) _observer->OnTemporaryTurn(shape);
    // A turn into the temporary state reaches the observer twice, as OnTemporaryTurn and then as
    // the plain state change.
    _observer->OnShapeStateChanged(shape, from, to);
}

// --- reads of the context ------------------------------------------------------------------

const Level* GameController::CurrentDeckLevel() const {
    return _context.Completion ? _context.Completion->LevelCollection().CurrentDeckLevel() : nullptr;
}

int GameController::NbFlipPerOdlet() const {
    const Level* level = CurrentDeckLevel();
    return level ? level->NbFlipPerOdlet() : 1;
}

int GameController::NbPatternLockedByProgress() const {
    return _context.Completion ? _context.Completion->LevelCollection().NbPatternLockedByProgressInCurrentDeck() : 0;
}

int GameController::TutorialStep() const { return _context.Completion ? _context.Completion->Tuto().Step() : 0; }

int GameController::RushTrigger() const { return _context.Settings->NbDoublonLeftToTriggerOdletRush; }

// Common guard of the requests: the request text goes into the log, as in "a pair without a
// shape", and the caller then returns with nothing changed.
bool GameController::IsUsable(const ShapeController* shape, const char* request) const {
    if (shape) return true;
    DebugHelper::LogError(std::string("(GameController) ") + request + " without a shape");
    return false;
}

int GameController::NumberOfDoublonOrTemporaryFalseLeft() const {
    return _patchworkController ? _patchworkController->GetNumberOfDoublonOrTemporaryFalseLeft() : 0;
}

bool GameController::CurrentOdletIsTheLast() const {
    return !_patchworkController || !_patchworkController->GetNextAvailableDoublonShape();
}

// --- initialisation --------------------------------------------------------------------------

engine::Routine GameController::InitGame() {
    // Giving up here on a first run leaves no board behind, and AttemptInputStartGameMode refuses
    // a mode without one, so the later start steps are not reached.
    if (!_context.IsComplete() || !_gameUI || !_gameView) {
        DebugHelper::LogError("(GameController) the game cannot start: its context or scene is incomplete");
        co_return;
    }
    LoadCurrentGame();
    if (!PickBoard()) co_return;
    // The tutorial flag is passed inverted: Setup gets true while the player has not yet learned
    // about the rush. The size it returns is kept for the camera, which is awaited once the shapes
    // exist.
    engine::Vec2 size = _patchworkController->Setup(false, !_context.Completion->Tuto().HasLearnedAboutOdletRush);
    _patchworkController->GenerateNewPatchwork();
    Sound([](IGameSound& s) { s.PlayMusic(); });
    // Hooked up after the board is generated, because the shape list is read at this point. The
    // shapes get the address of a member, so the controller has to outlive their reports.
    if (_context.Observer)
        for (ShapeController* shape : _patchworkController->GetShapeControllers())
            shape->SetStateObserver(&_shapeStateForwarder);
    co_await _gameView->DoWaitInitGame(size);
    StartRoutine(_gameUI->DoOnGameControllerReadyToChooseMode());
}

void GameController::LoadCurrentGame() {
    _hasReachedOdletRushMode = false;
    _timeMolusController = std::make_unique<TimeMolusController>(_context.Observer);
    _nbDeckItems = _context.NbFilledDeckItem;
    _normalIsHard = false;
    _nbSucceededFlipCounter = 0;
    // SetupModeRules sets the shift just for a Normal game past tutorial step 0; other games keep
    // this zero.
    _normalTimerShift = 0;
}

// A board source takes the place of the picker even when it returns null: the picker is not asked
// second, and the start fails with the log below.
bool GameController::PickBoard() {
    if (_boardSource)
        _patchworkController = _boardSource(_context.PatchworkType);
    else if (_patchworkPicker)
        _patchworkController = _patchworkPicker->SetActivePatchworkController(_context.PatchworkType);
    if (_patchworkController) return true;
    DebugHelper::LogError("(GameController) no board for board type " +
                          std::to_string(static_cast<int>(_context.PatchworkType)));
    return false;
}

// --- mode start ------------------------------------------------------------------------------

void GameController::AttemptInputStartGameMode(GameModeEnum chosenGameMode) {
    if (!_patchworkController) {
        DebugHelper::LogError("(GameController) a mode was chosen before the board was built");
        return;
    }
    StartRoutine(DoWaitStartGame(chosenGameMode));
}

// The order matters. The mode is stored and its rules are set before the timer and the bottom bar,
// which read them; the camera is fitted to the panels after the timer setup has finished; and the
// starter hints wait for the screen's start routine.
engine::Routine GameController::DoWaitStartGame(GameModeEnum gameMode) {
    _currentGameMode = gameMode;
    AnalyticsManager::LogComparableEvent("game_mode", GameModeName(gameMode));
    SetupModeRules(gameMode);
    Observe([this](IGameObserver& o) {
        o.OnGameStarting(*this);
        o.OnStart();
    });
    StartRoutine(DoWaitAnimationGameStart());
    co_await DoWaitSetupModeTimer();
    _gameView->AdjustCameraForPanels(_gameUI->TimerPanelHeight(), _gameUI->BottomPanelHeight(),
                                     _gameUI->AdBannerHeightInPixels());
    SetupBottomBar();
    _gameUI->SetupTemporaryFlip(_normalIsHard, _context.Config->TemporaryFlip_WaitDuration,
                                _context.Config->TemporaryFlip_SpoilDuration);
    Observe([](IGameObserver& o) { o.OnOdletReady(); });
    co_await _gameUI->DoOnGameControllerStartGame();
    SetupStarterHints();
}

engine::Routine GameController::DoWaitAnimationGameStart() {
    // A copy: the flash-in runs while the game goes on.
    std::vector<ShapeController*> shapes = _patchworkController->GetShapeControllers();
    // An empty board leaves before its size is used as a divisor.
    if (shapes.empty()) co_return;
    float step = GameStartFlashInDuration / static_cast<float>(shapes.size());
    for (ShapeController* shape : shapes) {
        shape->PositiveFlash(-1, 1, 0);
        Sound([](IGameSound& s) { s.PlayShapeApparitionSound(); });
        co_await engine::WaitSeconds(step);
    }
}

// Unlimited flip has a rush in every game, Normal has one when the deck's levels call for it, and
// the two other modes keep both flags false. Hard mode exists in Normal alone and needs a current
// level that has reached it.
void GameController::SetupModeRules(GameModeEnum gameMode) {
    _normalIsHard = false;
    _odletRushExistsInCurrentGame = false;
    if (gameMode == GameModeEnum::UnlimitedFlip) {
        _odletRushExistsInCurrentGame = true;
    } else if (gameMode == GameModeEnum::Normal) {
        const Level* level = CurrentDeckLevel();
        _normalIsHard = level && level->HasReachedHardMode();
        _odletRushExistsInCurrentGame = _context.Completion->LevelCollection().WillCurrentDeckTriggerOdletRush();
        if (TutorialStep() > 0) _normalTimerShift = NbPatternLockedByProgress();
    }
}

// Two cases get a timer: unlimited flip a single one, Normal past tutorial step 0 a dual one. In
// other games the routine ends without waiting.
engine::Routine GameController::DoWaitSetupModeTimer() {
    if (_currentGameMode == GameModeEnum::UnlimitedFlip) {
        _gameUI->SetupNoSplitTimer(CalculateUnlimitedFlipTimerDuration());
    } else if (_currentGameMode == GameModeEnum::Normal && TutorialStep() > 0) {
        // Filled through the reference parameter of the next call. The first Odlet has no earlier
        // finds, so FirstDualTimer takes no time bank, unlike NextDualTimer in
        // DoWaitSetupNextDualTimer.
        float next = 0;
        float timer = CalculateNormalTimerDuration(next);
        game_rules::DualTimerSetup setup = game_rules::FirstDualTimer({timer, next});
        co_await _gameUI->DoWaitSetupDualTimer(setup.TimerDuration, setup.DualStep, setup.TimeLeftFromPrevious,
                                               setup.BonusTime);
    }
}

void GameController::SetupBottomBar() {
    game_rules::StartFlips flips =
        game_rules::CalculateStartFlips(*_context.Config, TutorialStep(), _currentGameMode, _nbDeckItems);
    if (flips.HasBottomBar) _gameUI->SetupBoostAndFlip(flips.BoostersAreDisplayed, flips.NbStarterFlip);
}

// --- claims ------------------------------------------------------------------------------------

void GameController::AttemptInputSelectOdletShape(ShapeController* shapeController) {
    if (!IsUsable(shapeController, "a claim")) return;
    Observe([shapeController](IGameObserver& o) { o.OnClaim(*shapeController); });
    switch (shapeController->Uniqueness()) {
    case UniquenessEnum::TrueOdlet: StartRoutine(DoHasFoundTrueOdlet(shapeController, false)); return;
    case UniquenessEnum::FalseOdlet: ClaimFalseOdlet(shapeController); return;
    case UniquenessEnum::TemporaryFalseOdlet:
        // The pair is repaired: both shapes are doublons again.
        shapeController->SetBackAsDoublon();
        // The tapped shape is the twin still in view; its partner was half turned when the
        // temporary flip appeared and has to be turned back too.
        shapeController->Doublon->FlipTemporaryFalseGeneratorBackToDoublon();
        return;
    case UniquenessEnum::Doublon: ClaimDoublon(shapeController); return;
    default:
        DebugHelper::LogError("(GameController) a claim of shape " + std::to_string(shapeController->Id()) +
                              ", which is out of play");
        return;
    }
}

// The twin was turned over when this decoy was made, so claiming the decoy turns the half still in
// view and marks the twin as spoiled. The board is checked after both changes, since this may have
// been the last shape in play.
void GameController::ClaimFalseOdlet(ShapeController* shape) {
    StartRoutine(shape->DoFlipDoublon());
    shape->Doublon->FlipFalseOdletSpoiled();
    if (!CheckIfHasJustFoundAllShapes()) return;
    DebugHelper::Log("---- the false odlet was the last shape of the board");
    _gameUI->StopListeningToUserInput();
    StartEndOfGame(EndOfGameReasonEnum::LastFalseOdlet);
}

// Claiming a doublon is a mistake. Outside the rush, with A tapped and B its twin, A turns over
// and B stays as a decoy; that uses up one pair, which can bring the board down to the rush
// threshold.
void GameController::ClaimDoublon(ShapeController* shape) {
    if (_hasReachedOdletRushMode) {
        // In the rush a wrong claim costs the tapped pair; no decoy is made.
        Sound([](IGameSound& s) { s.PlaySpoilSound(); });
        shape->FlipTrueOdletSpoiled();
        StartRoutine(shape->Doublon->DoFlipDoublon());
        ++_odletRushMissedCounter;
        ReportRushCounters();
        return;
    }
    AddFalseOdlet(shape);
    if (CheckIfHasJustReachedOdletRush()) StopInputAndStartOdletRush();
}

// --- pairs ---------------------------------------------------------------------------------------

void GameController::AttemptInputSelectMatchingShape(ShapeController* firstShape, ShapeController* secondShape) {
    if (!IsUsable(firstShape, "a pair") || !IsUsable(secondShape, "a pair")) return;
    // One direction is compared, which relies on the Doublon links being mutual.
    bool match = firstShape->Doublon == secondShape;
    Observe([&](IGameObserver& o) { o.OnPair(*firstShape, *secondShape, match); });
    if (match)
        PairMatching(firstShape, secondShape);
    else
        PairMismatching(firstShape, secondShape);
}

void GameController::PairMatching(ShapeController* first, ShapeController* second) {
    StartRoutine(first->DoFlipDoublon());
    StartRoutine(second->DoFlipDoublon());
    ++_nbSucceededFlipCounter;
    Sound([](IGameSound& s) { s.PlayFlipSound(); });
    SpendStarterHint();
    // The check comes after both flips and before the time reward, so the pair that opens the rush
    // adds no time.
    if (CheckIfHasJustReachedOdletRush()) {
        StopInputAndStartOdletRush();
        return;
    }
    AddTimeForCorrectPair();
}

// Unlimited flip adds a duration that depends on the flips per Odlet; Normal refills a percentage
// of the timer. The other modes get nothing.
void GameController::AddTimeForCorrectPair() {
    if (_currentGameMode == GameModeEnum::UnlimitedFlip)
        _gameUI->OnGameControllerAddTimeToTimer(_context.Config->GetUnlimitedFlipAddDurationOnFlip(NbFlipPerOdlet()));
    else if (_currentGameMode == GameModeEnum::Normal)
        _gameUI->OnGameControllerRefillTimer(_context.Config->TimerPercentRefillOnFlip_Normal);
}

// Both shapes are handled by their own state. Two doublons from different pairs leave two decoys,
// so one mistake can cost two pairs. If one shape is the true Odlet, the other is still handled
// and the spoil popup opens.
void GameController::PairMismatching(ShapeController* first, ShapeController* second) {
    Sound([](IGameSound& s) { s.PlaySpoilSound(); });
    bool firstIsTrueOdlet = first->IsTrueOdlet();
    if (!firstIsTrueOdlet) SpoilOrMakeFalseOdlet(first);
    if (second->IsTrueOdlet()) {
        // No rush check on the popup paths: a confirmed spoil goes through SkipOdlet to
        // DoGenerateNewTrueOdlet, whose follow-up routines make that check.
        StartRoutine(DoWillHaveToSpoilTrueOdlet());
        return;
    }
    SpoilOrMakeFalseOdlet(second);
    if (firstIsTrueOdlet)
        StartRoutine(DoWillHaveToSpoilTrueOdlet());
    else if (CheckIfHasJustReachedOdletRush())
        StopInputAndStartOdletRush();
}

// A decoy, lasting or temporary, is lost together with its turned twin, while a doublon becomes
// the source of a new decoy. A shape in any other state is left as it is.
void GameController::SpoilOrMakeFalseOdlet(ShapeController* shape) {
    if (shape->IsFalseOdlet() || shape->IsTemporaryFalseOdlet()) {
        shape->Doublon->FlipFalseOdletSpoiled();
        shape->FlipFalseOdletSpoiled();
    } else if (shape->IsDoublon()) {
        AddFalseOdlet(shape);
    }
}

// The shape passed in turns over and its twin stays in play as the decoy, so callers pass the
// tapped or half-turned shape, not the future decoy.
void GameController::AddFalseOdlet(ShapeController* shape) {
    ShapeController* twin = shape->Doublon;
    Observe([&](IGameObserver& o) { o.OnFalseOdlet(*twin, *shape); });
    SpendStarterHint();
    twin->SetAsFalseOdlet();
    shape->FlipToGenerateFalseOdlet();
    Sound([](IGameSound& s) { s.PlayFalseOdletSound(); });
    _gameUI->OnGameControllerHasGeneratedANewFalseOdlet();
}

void GameController::StopInputAndStartOdletRush() {
    _gameUI->StopListeningToUserInput();
    StartRoutine(DoHasReachedOdletRush());
}

// --- boosters ------------------------------------------------------------------------------------

void GameController::AttemptInputOdletBomb() {
    ShapeController* odlet = _patchworkController ? _patchworkController->GetOdletShape() : nullptr;
    if (!IsUsable(odlet, "an Odlet bomb")) return;
    _gameUI->OnGameControllerSilentlyDeactivatingShape(odlet);
    // With true, the find stores no bonus time and in Normal mode clears the malus; during the
    // rush it counts like a tapped find.
    StartRoutine(DoHasFoundTrueOdlet(odlet, true));
}

void GameController::AttemptInputHint() {
    if (!_patchworkController) return;
    _patchworkController->RemoveStarterHint();
    _patchworkController->DisplayHint(_context.Config->HintCenter_Precision_InUnit);
}

void GameController::AttemptInputTimeFreeze() { _gameView->ShowTimeFreezeEffect(); }

// --- camera --------------------------------------------------------------------------------------

void GameController::AttemptZoomCamera(float offset, float speed) {
    // Awake only logs a missing camera and gestures bypass the check in InitGame, so the camera
    // forwards test the pointer themselves.
    if (_gameView) _gameView->ZoomCamera(offset, speed);
}

bool GameController::AttemptPanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition) {
    return _gameView && _gameView->PanCamera(newPosition, lastPosition);
}

void GameController::RepanCameraInsideBounds() {
    if (_gameView) _gameView->RepanCameraInsideBounds();
}

void GameController::AttemptResetCamera() {
    if (_gameView) _gameView->ResetCamera();
}

// --- timers --------------------------------------------------------------------------------------

float GameController::CalculateNormalTimerDuration(float& nextOdletTimerDuration) {
    // Both durations depend on the pairs left at the time of the call: the current one is
    // returned, the next goes out through the parameter.
    game_rules::NormalTimer timer = game_rules::CalculateNormalTimer(
        *_context.Config, _nbDeckItems, NumberOfDoublonOrTemporaryFalseLeft(), _normalTimerShift, _normalIsHard);
    nextOdletTimerDuration = timer.NextOdletDuration;
    return timer.Timer;
}

float GameController::CalculateUnlimitedFlipTimerDuration() const {
    return _context.Config->GetUnlimitedFlipCurveTimer(NbFlipPerOdlet(), NumberOfDoublonOrTemporaryFalseLeft());
}

float GameController::CalculateOdletRushTimerDurationAtIndex(int index) const {
    return game_rules::OdletRushStepDuration(*_context.Config, _nbDeckItems, NbPatternLockedByProgress(), index);
}

// --- tutorial demonstrations -------------------------------------------------------------------

engine::Routine GameController::DoAttemptInputStartFlipDemonstration() {
    ShapeController* shape = _patchworkController ? _patchworkController->GetNextAvailableDoublonShape() : nullptr;
    if (!IsUsable(shape, "a flip demonstration")) co_return;
    _patchworkController->TutorialDotAppearAndMoveTo(shape);
    co_await engine::WaitSeconds(1.5f);
    _patchworkController->TutorialDotTouch();
    co_await engine::WaitSeconds(0.5f);
    // The dot only shows where to tap; the forced selections do the tapping. Selecting a shape and
    // then its twin plays a correct pair. The waits add up to 6 s: 1.5 + 0.5 + 1.5 + 2 + 0.5.
    _gameUI->OnGameControllerForceSelectedShape(shape);
    co_await engine::WaitSeconds(1.5f);
    _patchworkController->TutorialDotMoveAndTouchAt(shape->Doublon);
    co_await engine::WaitSeconds(2.0f);
    _gameUI->OnGameControllerForceSelectedShape(shape->Doublon);
    co_await engine::WaitSeconds(0.5f);
    _patchworkController->TutorialDotDisappear();
}

engine::Routine GameController::DoAttemptInputStartMistakeDemonstration() {
    ShapeController* shape = _patchworkController ? _patchworkController->GetNextAvailableDoublonShape() : nullptr;
    if (!IsUsable(shape, "a mistake demonstration")) co_return;
    _patchworkController->TutorialDotAppearAndMoveTo(shape);
    co_await engine::WaitSeconds(1.5f);
    _patchworkController->TutorialDotTouch();
    co_await engine::WaitSeconds(0.5f);
    _gameUI->OnGameControllerForceSelectedShape(shape);
    co_await engine::WaitSeconds(0.4f);
    _patchworkController->TutorialDotTouch();
    co_await engine::WaitSeconds(0.5f);
    // Forcing the same shape again stands for a second tap, which is a claim; on a doublon outside
    // the rush that ends in ClaimDoublon and leaves a real decoy on the board.
    _gameUI->OnGameControllerForceSelectedShape(shape);
    co_await engine::WaitSeconds(0.5f);
    _patchworkController->TutorialDotDisappear();
}

} // namespace odlet
