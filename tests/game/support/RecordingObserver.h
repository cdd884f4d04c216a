// Writes what the game reports into short lines ("pair 1 2 match",
// "shape 1 Doublon>Flipped", "hints 6"), so a test can check what changed
// and in which order.
#pragma once

#include "game/IGameObserver.h"

#include <string>
#include <vector>

namespace odlet {

class RecordingObserver : public IGameObserver {
public:
    std::vector<std::string> Lines;

    int Count(const std::string& line) const;
    // Index of the first line equal to it at or after from; -1 when none.
    int Find(const std::string& line, int from = 0) const;
    // The lines that start with a prefix.
    std::vector<std::string> StartingWith(const std::string& prefix) const;

    void OnGameStarting(const GameController&) override { Lines.push_back("game"); }
    void OnStart() override { Lines.push_back("start"); }
    void OnClaim(const ShapeController& shape) override;
    void OnPair(const ShapeController& first, const ShapeController& second, bool match) override;
    void OnFound(const ShapeController& shape, bool forced) override;
    void OnNewOdlet(const ShapeController& shape, int resolved) override;
    void OnNoOdlet() override { Lines.push_back("no odlet"); }
    void OnOdletReady() override { Lines.push_back("odlet ready"); }
    void OnFalseOdlet(const ShapeController& shape, const ShapeController& source) override;
    void OnBalance(int target, int have) override;
    void OnSkipPopup(int cost) override { Lines.push_back("skip popup " + std::to_string(cost)); }
    void OnSpoilPopup() override { Lines.push_back("spoil popup"); }
    void OnSkip() override { Lines.push_back("skip"); }
    void OnSpoil() override { Lines.push_back("spoil"); }
    void OnHint(HintKindEnum kind) override;
    void OnTemporaryFlip(const ShapeController* shape, const ShapeController* twin) override;
    void OnTemporaryTurn(const ShapeController& shape) override;
    void OnTemporarySpoil(const ShapeController* shape) override;
    void OnRushStart(int pairsLeft) override { Lines.push_back("rush start " + std::to_string(pairsLeft)); }
    void OnRushReady() override { Lines.push_back("rush ready"); }
    void OnRushGo() override { Lines.push_back("rush go"); }
    void OnRushStep(int index, bool crush) override;
    void OnEndOfGameStarting(EndOfGameReasonEnum reason) override;
    void OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) override;
    void OnBoosterStockChanged(BoosterTypeEnum booster, int left) override;
    void OnSkippersChanged(int left) override { Lines.push_back("skippers " + std::to_string(left)); }
    void OnStarterHintBudgetChanged(int budget) override { Lines.push_back("hints " + std::to_string(budget)); }
    void OnTimeBankChanged(TimeBankOpEnum op, float value, float bank, float malus) override;
    void OnRushCountersChanged(int index, int found, int missed, int shrink) override;
    // "hidden rush timer 35 on", "hidden temp timer wait 0 off" (tenths of seconds).
    void OnRushTimerChanged(float left, bool on) override;
    void OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum state, float left, bool on) override;
};

} // namespace odlet
