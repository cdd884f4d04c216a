// The rules of one game on the game scene: it builds the board, starts the
// chosen mode, turns the screen's requests into changes of shape states,
// makes a new true Odlet each time one is resolved, spends skippers on skips
// and spoils, runs the hard-mode temporary flips, the time bank and the Odlet
// rush, gives starter hints, and starts the end of the game.
//
// It sits on the game screen's object and talks only to the screen
// (IGameUI) and the camera (IGameView), both taken from the same object when
// it is created: the screen calls the Attempt... requests and the controller
// answers through the screen's call-backs and routines. What it reads from
// outside the scene comes in its GameContext.
#pragma once

#include "board/IShapeStateObserver.h"
#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/GameContext.h"
#include "game/GameRules.h"
#include "game/IGameObserver.h"
#include "game/IGameSound.h"
#include "game/TimeMolusController.h"
#include "progress/ProgressEnums.h"

#include <functional>
#include <memory>
#include <vector>

namespace odlet {

class IGameUI;
class IGameView;
class IGameEndScoring;
class IPatchworkController;
class PatchworkPickerController;
class ShapeController;
class Level;

class GameController : public engine::Component {
public:
    explicit GameController(GameContext context);
    ~GameController() override;

    // --- wiring (the scene) ---------------------------------------------------------
    // Holder of both board generators; not owned.
    void SetPatchworkPicker(PatchworkPickerController* patchworkPicker) { _patchworkPicker = patchworkPicker; }
    // For tools and tests: where the board of a board type comes from, in
    // place of the picker.
    using BoardSource = std::function<IPatchworkController*(PatchworkTypeEnum)>;
    void SetBoardSource(BoardSource boardSource) { _boardSource = std::move(boardSource); }
    // The end-of-game scoring; not owned. Without one the end only marks itself.
    void SetEndOfGameScoring(IGameEndScoring* scoring) { _endOfGameScoring = scoring; }

    // --- requests of the screen --------------------------------------------------------
    // Started once by the screen when it starts.
    engine::Routine InitGame();
    void AttemptInputStartGameMode(GameModeEnum chosenGameMode);
    // A second tap on the selected shape.
    void AttemptInputSelectOdletShape(ShapeController* shapeController);
    // Two different tappable shapes; a flip was spent where one is due.
    void AttemptInputSelectMatchingShape(ShapeController* firstShape, ShapeController* secondShape);
    void AttemptInputWillHaveToSkipTrueOdlet();
    // The skip or spoil popup was confirmed.
    void AttemptInputSkipTrueOdlet(bool isSpoiled);
    // Time ran out during the rush or on the last Odlet: the game ends. When
    // the screen has just claimed the selected true Odlet at time over, the
    // end follows that find instead of a next Odlet.
    void AttemptInputTimeIsOver();
    void AttemptInputOdletBomb();
    void AttemptInputHint();
    void AttemptInputTimeFreeze();
    void AttemptInputValidateOdletRush();
    void AttemptInputHiddenOdletRushTimerHasReachedEnd();
    void AttemptInputWaitingForNextTemporaryFlipHasReachedEnd();
    void AttemptInputWaitingForSpoilingHasReachedEnd();
    // Tutorial: a finger dot demonstrates a pair, or a wrong claim.
    engine::Routine DoAttemptInputStartFlipDemonstration();
    engine::Routine DoAttemptInputStartMistakeDemonstration();
    // Camera gestures, forwarded to the camera.
    void AttemptZoomCamera(float offset, float speed);
    bool AttemptPanCamera(engine::Vec3 newPosition, engine::Vec3 lastPosition);
    void RepanCameraInsideBounds();
    void AttemptResetCamera();

    // --- state the screen, the tutorial and the scoring read ---------------------------
    GameModeEnum CurrentGameMode() const { return _currentGameMode; }
    bool HasReachedOdletRushMode() const { return _hasReachedOdletRushMode; }
    int CurrentOdletRushIndex() const { return _currentOdletRushIndex; }
    int OdletRushFoundCounter() const { return _odletRushFoundCounter; }
    int OdletRushMissedCounter() const { return _odletRushMissedCounter; }
    int OdletRushShrinkedByErrorCounter() const { return _odletRushShrinkedByErrorCounter; }
    int NbOdletFoundSkipOrSpoiled() const { return _nbOdletFoundSkipOrSpoiled; }
    bool OdletRushExistsInCurrentGame() const { return _odletRushExistsInCurrentGame; }
    // Pairs still to find: doublon pairs plus temporary false Odlets.
    int NumberOfDoublonOrTemporaryFalseLeft() const;
    // No further true Odlet can be made.
    bool CurrentOdletIsTheLast() const;

    int NbDeckItems() const { return _nbDeckItems; }
    int NbSucceededFlipCounter() const { return _nbSucceededFlipCounter; }
    bool NormalIsHard() const { return _normalIsHard; }
    int StarterHintCounter() const { return _starterHintCounter; }
    bool HasDisplayedFinalStarterHint() const { return _hasDisplayedFinalStarterHint; }
    bool HasAlreadyReachedEndOfGame() const { return _tempHasAlreadyReachedEndOfGame; }
    const TimeMolusController& TimeBank() const { return *_timeMolusController; }
    const GameContext& Context() const { return _context; }
    IPatchworkController* Board() const { return _patchworkController; }
    IGameUI* GameUI() const { return _gameUI; }
    IGameView* GameView() const { return _gameView; }
    // The end reveal counts the unfound last Odlet of a rush as missed.
    void CountOdletRushMissedAtEnd();

    // --- rule computations ---------------------------------------------------------------
    float CalculateNormalTimerDuration(float& nextOdletTimerDuration);
    float CalculateUnlimitedFlipTimerDuration() const;
    float CalculateOdletRushTimerDurationAtIndex(int index) const;
    bool CheckIfHasJustReachedOdletRush() const;
    bool CheckIfHasJustFoundAllShapes() const;
    // The starter-hint step of an Odlet.
    void DisplayStarterHintIfAny();

protected:
    void Awake() override;

private:
    // Forwards the board's shape state changes to the observer.
    class ShapeStateForwarder : public IShapeStateObserver {
    public:
        explicit ShapeStateForwarder(IGameObserver* observer) : _observer(observer) {}
        void OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) override;

    private:
        IGameObserver* _observer;
    };

    // Initialisation and mode start.
    void LoadCurrentGame();
    bool PickBoard();
    engine::Routine DoWaitStartGame(GameModeEnum gameMode);
    engine::Routine DoWaitAnimationGameStart();
    void SetupModeRules(GameModeEnum gameMode);
    engine::Routine DoWaitSetupModeTimer();
    void SetupBottomBar();
    void SetupStarterHints();

    // Claims, pairs and decoys.
    void ClaimFalseOdlet(ShapeController* shape);
    void ClaimDoublon(ShapeController* shape);
    void PairMatching(ShapeController* first, ShapeController* second);
    void PairMismatching(ShapeController* first, ShapeController* second);
    void SpoilOrMakeFalseOdlet(ShapeController* shape);
    void AddFalseOdlet(ShapeController* shape);
    void AddTimeForCorrectPair();
    void StopInputAndStartOdletRush();

    // Resolving the true Odlet and making the next.
    engine::Routine DoHasFoundTrueOdlet(ShapeController* shape, bool forceClearTimeMolus);
    engine::Routine DoWaitAnimationTrueOdletFound(ShapeController* shape);
    engine::Routine DoGenerateNewTrueOdlet();
    engine::Routine DoWaitAnimationGenerateNewTrueOdlet(ShapeController* shape);
    void HandleNoNextTrueOdlet();
    engine::Routine DoGoOnWithUnlimitedFlipOdlet();
    engine::Routine DoGoOnWithOtherModeOdlet();
    engine::Routine DoWaitSetupNextDualTimer();
    void BalanceUnlimitedFlipPairs();
    void TurnMissingPairs(int nbMissing);
    void TurnBackExtraPairs(int have, int target);
    void MakeOdletReady();

    // Skips and spoils.
    engine::Routine DoWillHaveToSkipTrueOdlet();
    engine::Routine DoWillHaveToSpoilTrueOdlet();
    engine::Routine DoDisplayOdlet();
    void SkipOdlet(bool isSpoiled);

    // The rush.
    engine::Routine DoHasReachedOdletRush();
    engine::Routine DoWaitAnimationHasReachedOdletRush();
    void StartOdletRushSteps();
    void CrushCurrentOdletIfBehind(int index);
    void ReportRushCounters() const;

    // Starter hints.
    void ApplyStarterHintAction(game_rules::StarterHintActionEnum action);
    bool TryAutomaticHint();
    void ShowLastStarterHint();
    void SetStarterHintCounter(int budget);
    void SpendStarterHint();

    // The end.
    void StartEndOfGame(EndOfGameReasonEnum reason);
    engine::Routine DoHasReachedEndOfGame(EndOfGameReasonEnum reason);

    // Reads of the context.
    const Level* CurrentDeckLevel() const;
    int NbFlipPerOdlet() const;
    int NbPatternLockedByProgress() const;
    int TutorialStep() const;
    int RushTrigger() const;
    bool IsUsable(const ShapeController* shape, const char* request) const;

    // Sounds and reports, silent without a sound or an observer.
    template <typename Play>
    void Sound(Play play) const {
        if (_context.Sound) play(*_context.Sound);
    }
    template <typename Report>
    void Observe(Report report) const {
        if (_context.Observer) report(*_context.Observer);
    }

    GameContext _context;
    ShapeStateForwarder _shapeStateForwarder;
    IGameUI* _gameUI = nullptr;
    IGameView* _gameView = nullptr;
    IGameEndScoring* _endOfGameScoring = nullptr;
    PatchworkPickerController* _patchworkPicker = nullptr;
    BoardSource _boardSource;
    IPatchworkController* _patchworkController = nullptr;
    bool _normalIsHard = false;
    int _normalTimerShift = 0;
    GameModeEnum _currentGameMode = GameModeEnum::Normal;
    bool _hasReachedOdletRushMode = false;
    int _currentOdletRushIndex = 0;
    int _odletRushFoundCounter = 0;
    int _odletRushMissedCounter = 0;
    int _odletRushShrinkedByErrorCounter = 0;
    int _nbDeckItems = 0;
    int _nbSucceededFlipCounter = 0;
    int _nbOdletFoundSkipOrSpoiled = 0;
    int _starterHintCounter = 0;
    bool _hasDisplayedFinalStarterHint = false;
    std::unique_ptr<TimeMolusController> _timeMolusController;
    bool _odletRushExistsInCurrentGame = false;
    bool _tempHasAlreadyReachedEndOfGame = false;
    // True Odlet finds still animating before their next Odlet.
    int _nbTrueOdletFindsInProgress = 0;
    // Time ran out while a find was animating: the end follows it.
    bool _hasTimeRunOutDuringFind = false;
};

} // namespace odlet
