// Turns what a game reports to its observer into the game log. The recorder
// keeps what the end line needs from what it has seen: every shape's state
// (so the counts are those of the board after the reveal), the rush counters
// and the per-game counters. The score comes from the screen, as the results
// panel receives it, with the gifts that the game queued.
#pragma once

#include "game/IGameObserver.h"
#include "game/trace/GameTraceWriter.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace odlet {

class GameTraceRecorder : public IGameObserver {
public:
    // makeHeader is asked for the header when the mode is chosen.
    GameTraceRecorder(GameTraceWriter& writer, std::function<GameTraceHeader(const GameController&)> makeHeader)
        : _writer(writer), _makeHeader(std::move(makeHeader)) {}

    void SetClock(int frame, double time) { _writer.SetClock(frame, time); }
    void EndFrame() { _writer.EndFrame(); }

    // The header of a game whose mode was chosen; OnGameStarting asks for it.
    void Begin(const GameTraceHeader& header);

    // --- the end, as the screen sees it ----------------------------------------------
    // The results: the ten values of the results panel in score (gifts and
    // perfect filled by DescribeGifts and the caller), and whether the player
    // has learned the rush.
    void OnScoreDisplayed(const EndOfGameScore& score, bool learnedRush);
    // The first tutorial game ended with its fixed award.
    void OnFirstGameEnded(float xp);
    // The player quit (paying) or left the game.
    void OnLeft(bool quit);
    // Fills the gift flags of a score from the gifts a game queued.
    static void DescribeGifts(const std::vector<std::shared_ptr<IGift>>& gifts, EndOfGameScore& score);

    // What the recorder has seen.
    EndOfGameShapeCounts Counts() const;
    const GameOutcome& Outcome() const { return _outcome; }
    bool HasEnded() const { return _writer.HasEnded(); }

    // --- IGameObserver -----------------------------------------------------------------
    void OnGameStarting(const GameController& controller) override;
    void OnRequest(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape,
                   BoosterTypeEnum booster, bool on, ContinueReadinessEnum how) override;
    void OnStart() override { _writer.Event("start"); }
    void OnClaim(const ShapeController& shape) override;
    void OnPair(const ShapeController& first, const ShapeController& second, bool match) override;
    void OnFound(const ShapeController& shape, bool forced) override;
    void OnNewOdlet(const ShapeController& shape, int resolved) override;
    void OnNoOdlet() override { _writer.Event("no_odlet"); }
    void OnOdletReady() override { _writer.Event("odlet_ready"); }
    void OnFalseOdlet(const ShapeController& shape, const ShapeController& source) override;
    void OnBalance(int target, int have) override;
    void OnTimeOver(TimeOverCaseEnum timeOverCase) override;
    void OnSkipPopup(int cost) override;
    void OnSpoilPopup() override { _writer.Event("spoil_popup"); }
    void OnSkip() override { _writer.Event("skip"); }
    void OnSpoil() override { _writer.Event("spoil"); }
    void OnFreeze() override { _writer.Event("freeze"); }
    void OnBomb() override { _writer.Event("bomb"); }
    void OnFlipBunch() override { _writer.Event("flip_bunch"); }
    void OnHint(HintKindEnum kind) override;
    void OnTemporaryFlip(const ShapeController* shape, const ShapeController* twin) override;
    void OnTemporaryTurn(const ShapeController& shape) override;
    void OnTemporarySpoil(const ShapeController* shape) override;
    void OnRushStart(int pairsLeft) override;
    void OnRushReady() override { _writer.Event("rush_ready"); }
    void OnRushGo() override { _writer.Event("rush_go"); }
    void OnRushStep(int index, bool crush) override;
    void OnContinue(ContinueReadinessEnum how) override;
    void OnPause() override { _writer.Event("pause"); }
    void OnResume() override { _writer.Event("resume"); }
    void OnFlipReminder() override { _writer.Event("flip_reminder"); }
    void OnEndOfGameStarting(EndOfGameReasonEnum reason) override { _endReason = reason; }
    void OnReveal() override { _writer.Event("reveal"); }

    void OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) override;
    void OnSelectionChanged(const ShapeController* shape) override;
    void OnListeningChanged(bool on) override { _writer.Listen(on); }
    void OnFlipsChanged(int left) override { _writer.Flips(left); }
    void OnFlipsDisabled() override { _writer.FlipsOff(); }
    void OnBoosterPermissionChanged(BoosterTypeEnum booster, BoosterPermissionEnum permission) override {
        _writer.Permission(booster, permission);
    }
    void OnBoosterStockChanged(BoosterTypeEnum booster, int left) override { _writer.Stock(booster, left); }
    void OnSkippersChanged(int left) override { _writer.Skippers(left); }
    void OnCounterChanged(GameCounterEnum counter, int value) override;
    void OnStarterHintBudgetChanged(int budget) override { _writer.Hints(budget); }
    void OnGaugeChanged(const GaugeChange& change) override { _writer.Gauge(change); }
    void OnTimeBankChanged(TimeBankOpEnum op, float value, float bank, float malus) override {
        _writer.Bank(op, value, bank, malus);
    }
    void OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum state, float left, bool on) override {
        _writer.TemporaryTimer(state, left, on);
    }
    void OnRushTimerChanged(float left, bool on) override { _writer.RushTimer(left, on); }
    void OnRushCountersChanged(int index, int found, int missed, int shrink) override;

private:
    GameTraceWriter& _writer;
    std::function<GameTraceHeader(const GameController&)> _makeHeader;
    std::map<int, UniquenessEnum> _states;
    GameOutcome _outcome;
    EndOfGameReasonEnum _endReason = EndOfGameReasonEnum::NoOdlet;
};

} // namespace odlet
