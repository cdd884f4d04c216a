// What a game did, as it happens: the screen's requests with their outcome,
// the decisions of the rules, and every change of state. The game itself
// runs without an observer (null); a recorder implements it to write the
// game log without a second copy of the rules. Each call comes after the
// decision it reports has been taken and before the changes that follow
// from it, so a recorder can write the lines in the order they happened.
#pragma once

#include "board/UniquenessEnum.h"
#include "game/GameEnums.h"
#include "progress/ProgressEnums.h"

#include <vector>

namespace odlet {

class GameController;
class ShapeController;

// What the screen was asked to do.
enum class GameRequestEnum {
    Tap = 0,
    Booster = 1,
    AutoBooster = 2,
    SkipConfirmed = 3,
    SpoilConfirmed = 4,
    RushConfirmed = 5,
    Pause = 6,
    Resume = 7,
    Quit = 8,
    Leave = 9,
    Continue = 10
};

// Why a request was refused.
enum class GameRefusalEnum { None = 0, NotListening = 1, NoFlip = 2, NotAllowed = 3, NoStock = 4 };

// The first case of the time-over step that held.
enum class TimeOverCaseEnum { Claim = 0, End = 1, AutoFreeze = 2, Skip = 3, NoSkipper = 4 };

// What the hint step of an Odlet, or a hint request, showed.
enum class HintKindEnum { Booster = 0, Auto = 1, Conversion = 2, Starter = 3, Last = 4, None = 5 };

// Why the end of the game began.
enum class EndOfGameReasonEnum { NoOdlet = 0, LastFalseOdlet = 1, TimeOver = 2 };

// The time bank operations.
enum class TimeBankOpEnum { Store = 0, Clear = 1, Pay = 2 };

// The gauge operations.
enum class GaugeOpEnum { Dual = 0, Single = 1, Rush = 2, Add = 3, Start = 4, Stop = 5, Zero = 6 };

// One change of the gauge; the fields an operation does not use stay 0.
struct GaugeChange {
    GaugeOpEnum Op = GaugeOpEnum::Start;
    float Left = 0;
    float Capacity = 0;
    float DualStep = 0;
    float Carried = 0;
    float Bonus = 0;
    float Before = 0;
    float Amount = 0;
    std::vector<float> Markers;
};

// The per-game counters of the screen.
enum class GameCounterEnum {
    Continue = 0,
    TimeFreeze = 1,
    Hint = 2,
    AutoHint = 3,
    OdletBomb = 4,
    FlipBunch = 5,
    Videos = 6
};

class IGameObserver {
public:
    virtual ~IGameObserver() = default;

    // --- the game -----------------------------------------------------------------
    // The mode was chosen; nothing of it has been set up yet.
    virtual void OnGameStarting(const GameController& controller) { (void)controller; }

    // --- requests -------------------------------------------------------------------
    // shape: the tapped shape in play, or null. booster: for booster and
    // automatic-switch requests; on: the switch's new value; how: continues.
    virtual void OnRequest(GameRequestEnum what, bool ok, GameRefusalEnum why, const ShapeController* shape,
                           BoosterTypeEnum booster, bool on, ContinueReadinessEnum how) {
        (void)what, (void)ok, (void)why, (void)shape, (void)booster, (void)on, (void)how;
    }

    // --- decisions --------------------------------------------------------------------
    virtual void OnStart() {}
    virtual void OnClaim(const ShapeController& shape) { (void)shape; }
    virtual void OnPair(const ShapeController& first, const ShapeController& second, bool match) {
        (void)first, (void)second, (void)match;
    }
    virtual void OnFound(const ShapeController& shape, bool forced) { (void)shape, (void)forced; }
    virtual void OnNewOdlet(const ShapeController& shape, int resolved) { (void)shape, (void)resolved; }
    virtual void OnNoOdlet() {}
    virtual void OnOdletReady() {}
    // shape: the new decoy; source: its turned twin.
    virtual void OnFalseOdlet(const ShapeController& shape, const ShapeController& source) {
        (void)shape, (void)source;
    }
    virtual void OnBalance(int target, int have) { (void)target, (void)have; }
    virtual void OnTimeOver(TimeOverCaseEnum timeOverCase) { (void)timeOverCase; }
    virtual void OnSkipPopup(int cost) { (void)cost; }
    virtual void OnSpoilPopup() {}
    virtual void OnSkip() {}
    virtual void OnSpoil() {}
    virtual void OnFreeze() {}
    virtual void OnBomb() {}
    virtual void OnFlipBunch() {}
    virtual void OnHint(HintKindEnum kind) { (void)kind; }
    // shape: the doublon half turned (null when none was left); twin: the new
    // temporary decoy.
    virtual void OnTemporaryFlip(const ShapeController* shape, const ShapeController* twin) { (void)shape, (void)twin; }
    // The delayed half turn of a shape that is still the twin of the temporary decoy.
    virtual void OnTemporaryTurn(const ShapeController& shape) { (void)shape; }
    // The unrepaired half-turned shape, or null.
    virtual void OnTemporarySpoil(const ShapeController* shape) { (void)shape; }
    virtual void OnRushStart(int pairsLeft) { (void)pairsLeft; }
    virtual void OnRushReady() {}
    virtual void OnRushGo() {}
    virtual void OnRushStep(int index, bool crush) { (void)index, (void)crush; }
    virtual void OnContinue(ContinueReadinessEnum how) { (void)how; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnFlipReminder() {}
    virtual void OnEndOfGameStarting(EndOfGameReasonEnum reason) { (void)reason; }
    virtual void OnReveal() {}

    // --- state changes ------------------------------------------------------------------
    virtual void OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) {
        (void)shape, (void)from, (void)to;
    }
    virtual void OnSelectionChanged(const ShapeController* shape) { (void)shape; }
    virtual void OnListeningChanged(bool on) { (void)on; }
    // left -1: unlimited.
    virtual void OnFlipsChanged(int left) { (void)left; }
    virtual void OnFlipsDisabled() {}
    virtual void OnBoosterPermissionChanged(BoosterTypeEnum booster, BoosterPermissionEnum permission) {
        (void)booster, (void)permission;
    }
    virtual void OnBoosterStockChanged(BoosterTypeEnum booster, int left) { (void)booster, (void)left; }
    virtual void OnSkippersChanged(int left) { (void)left; }
    virtual void OnCounterChanged(GameCounterEnum counter, int value) { (void)counter, (void)value; }
    // -1: a starter hint at every Odlet.
    virtual void OnStarterHintBudgetChanged(int budget) { (void)budget; }
    virtual void OnGaugeChanged(const GaugeChange& change) { (void)change; }
    virtual void OnTimeBankChanged(TimeBankOpEnum op, float value, float bank, float malus) {
        (void)op, (void)value, (void)bank, (void)malus;
    }
    virtual void OnTemporaryFlipTimerChanged(HiddenTemporaryFlipTimerStateEnum state, float left, bool on) {
        (void)state, (void)left, (void)on;
    }
    virtual void OnRushTimerChanged(float left, bool on) { (void)left, (void)on; }
    virtual void OnRushCountersChanged(int index, int found, int missed, int shrink) {
        (void)index, (void)found, (void)missed, (void)shrink;
    }
};

} // namespace odlet
