// The simulated players and their plans.
#include "tools/bot/BotPlayer.h"

#include "board/ShapeController.h"

#include <algorithm>
#include <cmath>

namespace odlet::bot {

namespace {

// Plain functions, so that RandomShape can take them as its accept filter.
bool IsOdlet(const ShapeController& shape) { return shape.IsTrueOdlet(); }
bool IsDoublon(const ShapeController& shape) { return shape.IsDoublon(); }
bool IsTemporaryDecoy(const ShapeController& shape) { return shape.IsTemporaryFalseOdlet(); }
bool IsDecoyOrDoublon(const ShapeController& shape) { return shape.IsDoublon() || shape.IsFalseOdlet(); }
bool InPlay(const ShapeController* shape) { return shape && IsInPlay(shape->Uniqueness()); }

} // namespace

BotPlayerProfile BotPlayerProfile::Of(BotPlayerKindEnum kind) {
    // What a case leaves unset keeps the default of the struct: Perfect has error rates of 0,
    // repairs each temporary decoy it meets and makes one pair per Odlet.
    BotPlayerProfile profile;
    switch (kind) {
    case BotPlayerKindEnum::Perfect:
        profile.LookSecondsMin = 0.4f;
        profile.LookSecondsMean = 0.6f;
        profile.TapSeconds = 0.25f;
        break;
    case BotPlayerKindEnum::Median:
        profile.LookSecondsMin = 1.0f;
        profile.LookSecondsMean = 4.0f;
        profile.TapSeconds = 0.45f;
        profile.WrongClaimRate = 0.10f;
        profile.WrongPairRate = 0.08f;
        profile.LateRate = 0.06f;
        profile.RepairRate = 0.7f;
        break;
    case BotPlayerKindEnum::Careless:
        profile.LookSecondsMin = 0.5f;
        profile.LookSecondsMean = 1.5f;
        profile.TapSeconds = 0.3f;
        profile.WrongClaimRate = 0.25f;
        profile.WrongPairRate = 0.15f;
        profile.LateRate = 0.25f;
        profile.RepairRate = 0.3f;
        profile.PairsPerOdlet = 2;
        break;
    }
    return profile;
}

void BotPlayer::OnOdletReady(double now) {
    // The old plan is dropped, since its taps were chosen for the previous Odlet.
    _planned.clear();
    _hasPlannedThisOdlet = false;
    Look(now, _random.Value() < _profile.LateRate);
}

void BotPlayer::Look(double now, bool late) {
    // An exponential search time above the minimum.
    float extra = std::max(_profile.LookSecondsMean - _profile.LookSecondsMin, 0.0f);
    // Capped below 1, as log(0) would make the wait infinite. The longest search is thus about 6.9
    // times extra above the minimum.
    float u = std::min(_random.Value(), 0.999f);
    // -log(1 - u) averages 1, so the wait averages about LookSecondsMean. For the median player (1
    // s minimum, extra 3) u = 0.5 gives 1 + 3 * 0.69, about 3.1 s.
    _lookUntil = now + _profile.LookSecondsMin - extra * std::log(1 - u) + (late ? _profile.LateSeconds : 0);
}

ShapeController* BotPlayer::NextTap(const BotSituation& situation, double now) {
    if (!situation.Listening || !situation.Shapes || now < _lookUntil) return nullptr;
    if (_planned.empty()) {
        // A finished plan that left an Odlet to find (the next one of the
        // rush comes without a new gauge) means looking for it again.
        if (_hasPlannedThisOdlet) {
            Look(now, false);
            _hasPlannedThisOdlet = false;
            return nullptr;
        }
        Plan(situation);
        // Set even when the plan came out empty, so the next call starts a new search instead of
        // planning again on each frame.
        _hasPlannedThisOdlet = true;
        // Plan counts its times from 0; here they become times on the caller's clock.
        for (PlannedTap& tap : _planned) tap.At += now;
    }
    // At most one tap leaves per call; taps that are overdue together go out on successive calls.
    if (_planned.empty() || now < _planned.front().At) return nullptr;
    ShapeController* shape = _planned.front().Shape;
    _planned.pop_front();
    if (!InPlay(shape)) {
        // The board changed under the plan: look again.
        _planned.clear();
        // The search time is already over, so the next call that may tap plans at once from the
        // current board.
        _hasPlannedThisOdlet = false;
        return nullptr;
    }
    return shape;
}

void BotPlayer::TapLater(ShapeController* shape, float delay) {
    // The delay runs from the previous planned tap: delays of 0, 0.45 and 0.45 give taps at 0,
    // 0.45 and 0.9. Taps must therefore be added in the order they are played.
    double at = _planned.empty() ? 0 : _planned.back().At;
    _planned.push_back({shape, at + delay});
}

ShapeController* BotPlayer::RandomShape(const std::vector<ShapeController*>& shapes,
                                        bool (*accept)(const ShapeController&)) {
    std::vector<ShapeController*> candidates;
    for (ShapeController* shape : shapes)
        if (shape && accept(*shape)) candidates.push_back(shape);
    // Returns before drawing, so an empty choice uses up no random number.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

void BotPlayer::Plan(const BotSituation& situation) {
    const std::vector<ShapeController*>& shapes = *situation.Shapes;
    // A shape left selected is dealt with first: its twin, or itself again.
    if (InPlay(situation.Selected)) {
        auto* selected = const_cast<ShapeController*>(situation.Selected);
        // Unlimited flips are -1, hence the test against 0 and not for a positive count. Without
        // flips or a twin in play, the second tap falls on the selected shape itself.
        bool pairs = selected->IsDoublon() && situation.FlipsLeft != 0 && InPlay(selected->Doublon);
        TapLater(pairs ? selected->Doublon : selected, _profile.TapSeconds);
        // Only this tap is planned; pairs and the claim come with the next plan, after another
        // search time.
        return;
    }
    if (ShapeController* decoy = RandomShape(shapes, IsTemporaryDecoy);
        decoy && _random.Value() < _profile.RepairRate) {
        // Two taps on the same shape, the first to select it and the second to claim it.
        TapLater(decoy, 0);
        TapLater(decoy, _profile.TapSeconds);
    }
    // Never more pairs than flips: a careless player wants 2, but makes 1 with one flip left and
    // none at 0.
    int pairs =
        situation.FlipsLeft < 0 ? _profile.PairsPerOdlet : std::min(_profile.PairsPerOdlet, situation.FlipsLeft);
    // Each pair is drawn on its own and may repeat shapes of an earlier one; NextTap drops the
    // rest of the plan if it meets a shape no longer in play.
    for (int i = 0; i < pairs; ++i) PlanPair(shapes);
    PlanClaim(shapes);
}

void BotPlayer::PlanPair(const std::vector<ShapeController*>& shapes) {
    ShapeController* first = RandomShape(shapes, IsDoublon);
    if (!first || !first->Doublon) return;
    ShapeController* second = first->Doublon;
    if (_random.Value() < _profile.WrongPairRate) {
        ShapeController* other = RandomShape(shapes, IsDoublon);
        // A draw that lands on the first shape or its twin keeps the right pair, so wrong pairs
        // come somewhat less often than WrongPairRate.
        if (other && other != first && other != first->Doublon) second = other;
    }
    // The first tap of a plan is due at once, as the search time has just passed; later ones wait
    // TapSeconds.
    TapLater(first, _planned.empty() ? 0 : _profile.TapSeconds);
    TapLater(second, _profile.TapSeconds);
}

void BotPlayer::PlanClaim(const std::vector<ShapeController*>& shapes) {
    if (_random.Value() < _profile.WrongClaimRate) {
        // The wrong claim is put before the right one, which is still planned below.
        if (ShapeController* wrong = RandomShape(shapes, IsDecoyOrDoublon)) {
            TapLater(wrong, _planned.empty() ? 0 : _profile.TapSeconds);
            TapLater(wrong, _profile.TapSeconds);
        }
    }
    ShapeController* odlet = RandomShape(shapes, IsOdlet);
    // With no Odlet on the board the plan holds just what was added before, possibly nothing.
    if (!odlet) return;
    TapLater(odlet, _planned.empty() ? 0 : _profile.TapSeconds);
    TapLater(odlet, _profile.TapSeconds);
}

} // namespace odlet::bot
