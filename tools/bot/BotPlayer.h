// A simulated player: it sees the board as it is and taps at a human pace,
// making the mistakes of its profile at the profile's rates. Every draw comes
// from its own seeded generator, so a seed replays the same game.
//
// Its taps follow the screen's selection rule: a first tap selects, a second
// tap on the same shape claims it, a tap on another shape pairs the two.
#pragma once

#include "engine/base/Random.h"

#include "tools/bot/BotOptions.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace odlet {
class ShapeController;
} // namespace odlet

namespace odlet::bot {

// How a player plays. Rates are per occasion, from 0 to 1.
struct BotPlayerProfile {
    // Seconds from a playable Odlet to the first tap, at least and on average.
    float LookSecondsMin = 0.5f;
    float LookSecondsMean = 1.0f;
    // Seconds between two taps.
    float TapSeconds = 0.3f;
    // Each claim: a shape in play that is not the Odlet is claimed instead.
    float WrongClaimRate = 0;
    // Each pair: the second shape is not the first one's twin.
    float WrongPairRate = 0;
    // Each Odlet: the player does not find it before its time runs out, and
    // only comes back to the board that much later.
    float LateRate = 0;
    float LateSeconds = 30;
    // Each temporary decoy: the player repairs it.
    float RepairRate = 1;
    // Pairs made before each claim while flips are left.
    int PairsPerOdlet = 1;

    static BotPlayerProfile Of(BotPlayerKindEnum kind);
};

// What the player sees this frame.
struct BotSituation {
    const std::vector<ShapeController*>* Shapes = nullptr;
    const ShapeController* Selected = nullptr;
    // -1: unlimited; 0 also while the rush has them off.
    int FlipsLeft = 0;
    bool Listening = false;
};

class BotPlayer {
public:
    BotPlayer(const BotPlayerProfile& profile, uint64_t seed) : _profile(profile), _random(seed) {}

    // A new Odlet is playable: the player looks for it again.
    void OnOdletReady(double now);
    // The tap to make now, or none.
    ShapeController* NextTap(const BotSituation& situation, double now);

    const BotPlayerProfile& Profile() const { return _profile; }

private:
    void Look(double now, bool late);
    void Plan(const BotSituation& situation);
    void PlanPair(const std::vector<ShapeController*>& shapes);
    void PlanClaim(const std::vector<ShapeController*>& shapes);
    ShapeController* RandomShape(const std::vector<ShapeController*>& shapes, bool (*accept)(const ShapeController&));
    void TapLater(ShapeController* shape, float delay);

    struct PlannedTap {
        ShapeController* Shape;
        double At;
    };

    BotPlayerProfile _profile;
    engine::Random _random;
    std::deque<PlannedTap> _planned;
    double _lookUntil = 0;
    bool _hasPlannedThisOdlet = false;
};

} // namespace odlet::bot
