// The window game's log: the header from the player's record, the clock per
// frame, and the end from the results or the player's leaving.
#include "app/WindowGameLog.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "game/GameController.h"
#include "game/GameEndScoring.h"
#include "game/trace/GameTraceHeader.h"
#include "game/trace/GameTraceRecorder.h"
#include "game/trace/GameTraceWriter.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

GameTraceHeader HeaderOf(const GameController& controller) {
    GameTraceHeaderSource source;
    source.Config = ConfigRegistry::GameConfig;
    source.Settings = ConfigRegistry::Settings;
    source.Record = &UserDataManager::GameCompletion();
    source.Daily = &UserDataManager::Dailies();
    source.Board = controller.Board();
    source.Mode = controller.CurrentGameMode();
    source.BoardType = UserDataManager::LastChosenPatchworkType;
    source.Dt = static_cast<float>(WindowGameLog::FrameStep);
    source.NbDeckItems = controller.NbDeckItems();
    source.IsHard = controller.NormalIsHard();
    source.RushExists = controller.OdletRushExistsInCurrentGame();
    return MakeGameTraceHeader(source);
}

} // namespace

// A quit or a leave that the rules accepted ends the log there.
class WindowGameLog::Recorder : public GameTraceRecorder {
public:
    explicit Recorder(GameTraceWriter& writer) : GameTraceRecorder(writer, HeaderOf) {}

    void OnGameStarting(const GameController& controller) override {
        GameTraceRecorder::OnGameStarting(controller);
        _started = true;
    }
    // The player's last way out: a confirmed quit, or leaving without cost.
    void OnRequest(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape,
                   BoosterTypeEnum booster, bool on, ContinueReadinessEnum how) override {
        GameTraceRecorder::OnRequest(what, ok, why, shape, booster, on, how);
        if (ok && (what == GameRequestEnum::Quit || what == GameRequestEnum::Leave))
            _leftBy = what == GameRequestEnum::Quit ? LeftByEnum::Quit : LeftByEnum::Leave;
    }
    // A game that began and has no end yet ends with the player's leaving;
    // the screen's last quit or leave request says which, else quit.
    void EndIfLeft(bool quit) {
        if (_leftBy != LeftByEnum::None) quit = _leftBy == LeftByEnum::Quit;
        if (_started && !HasEnded()) OnLeft(quit);
    }

private:
    enum class LeftByEnum { None, Quit, Leave };
    bool _started = false;
    LeftByEnum _leftBy = LeftByEnum::None;
};

WindowGameLog::WindowGameLog(const std::string& path, GameEndScoring* scoring)
    : _out(path, std::ios::trunc), _writer(std::make_unique<GameTraceWriter>(_out)),
      _recorder(std::make_unique<Recorder>(*_writer)) {
    _recorder->SetClock(0, 0);
    if (!scoring) return;
    Recorder* recorder = _recorder.get();
    scoring->OnScored = [recorder](const GameOutcome&, const EndOfGameScore& score) {
        if (score.IsFirstGame)
            recorder->OnFirstGameEnded(score.XP);
        else
            recorder->OnScoreDisplayed(score, UserDataManager::GameCompletion().Tuto().HasLearnedAboutOdletRush);
    };
}

WindowGameLog::~WindowGameLog() {
    if (_recorder) _recorder->EndFrame();
}

// The scene goes before the results only when the player quit to the menu.
void WindowGameLog::OnDestroy() {
    _recorder->EndIfLeft(true);
    _recorder->EndFrame();
}

// Closing the program mid-game is leaving it.
void WindowGameLog::OnApplicationQuit() {
    _recorder->EndIfLeft(false);
    _recorder->EndFrame();
}

IGameObserver* WindowGameLog::Observer() const { return _recorder.get(); }

void WindowGameLog::Update() {
    // The lines written since the last update belong to the frame that ended.
    _recorder->EndFrame();
    ++_frame;
    _recorder->SetClock(_frame, _frame * FrameStep);
}

} // namespace odlet
