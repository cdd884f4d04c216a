// The list of live tweens and the factories that fill it.
#include "engine/tween/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/tween/PropertyTweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

struct ManagerState {
    std::vector<TweenPtr> Tweens; // played by the manager; sequences' tweens leave at the next update
    EaseEnum DefaultEase = EaseEnum::Linear;
    bool IsUpdating = false;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

// A broken time scale freezes nothing and runs nothing backwards.
double SafeScale(float scale) { return std::isfinite(scale) ? std::max(0.0f, scale) : 1.0; }
double SafeDelta(float delta) { return delta > 0 ? delta : 0; } // NaN gives 0 too

// A tween made without a getter or a setter would fail at its first step; it
// gets harmless stand-ins and a log line naming the mistake instead.
template <typename T>
void GuardAccessors(Getter<T>& getter, Setter<T>& setter) {
    if (getter && setter) return;
    Log::Error("TweenManager: a tween was made without a getter or a setter; it will animate nothing");
    getter = [] { return T{}; };
    setter = [](T) {};
}

bool IsPlayedByManager(const TweenPtr& tween) { return tween->IsActive() && !tween->IsInSequence(); }

// Drops finished tweens and those a sequence took over.
void Compact() {
    std::erase_if(State().Tweens, [](const TweenPtr& t) { return !IsPlayedByManager(t); });
}

} // namespace

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ManagerState& state = State();
    if (state.IsUpdating) {
        Log::Error("TweenManager::Update called from inside a tween update; ignored");
        return;
    }
    state.IsUpdating = true;
    double scale = SafeScale(TimeScale);
    double scaled = SafeDelta(scaledDelta) * scale;
    double unscaled = SafeDelta(unscaledDelta) * scale;
    // By index over the tweens made before this update: call-backs may add tweens
    // (they wait for the next update) and kills only mark them, so every object
    // stays owned by the list until the compaction below.
    size_t count = state.Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = state.Tweens[i].get();
        if (tween->IsInSequence()) continue;
        tween->Advance(tween->IsIndependentUpdate() ? unscaled : scaled);
    }
    Compact();
    state.IsUpdating = false;
}

void TweenManager::SetDefaultEase(EaseEnum ease) { State().DefaultEase = ease; }

EaseEnum TweenManager::DefaultEase() { return State().DefaultEase; }

TweenPtr TweenManager::To(Getter<float> getter, Setter<float> setter, float end, float duration) {
    GuardAccessors(getter, setter);
    return RegisterValue(
        std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end, duration, DefaultEase()));
}

TweenPtr TweenManager::To(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 end, float duration) {
    GuardAccessors(getter, setter);
    return RegisterValue(
        std::make_shared<ValueTween<Vec2>>(std::move(getter), std::move(setter), end, duration, DefaultEase()));
}

TweenPtr TweenManager::To(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 end, float duration) {
    GuardAccessors(getter, setter);
    return RegisterValue(
        std::make_shared<ValueTween<Vec3>>(std::move(getter), std::move(setter), end, duration, DefaultEase()));
}

TweenPtr TweenManager::To(Getter<Color> getter, Setter<Color> setter, Color end, float duration) {
    GuardAccessors(getter, setter);
    return RegisterValue(
        std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), end, duration, DefaultEase()));
}

TweenPtr TweenManager::BlendableBy(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 by, float duration) {
    GuardAccessors(getter, setter);
    return RegisterValue(
        std::make_shared<BlendableTween>(std::move(getter), std::move(setter), by, duration, DefaultEase()));
}

TweenPtr TweenManager::Punch(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration, int vibrato,
                             float elasticity) {
    GuardAccessors(getter, setter);
    return RegisterValue(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                                      elasticity, DefaultEase()));
}

TweenPtr TweenManager::Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration, Vec3 strength, int vibrato,
                             float randomness, bool fadeOut) {
    GuardAccessors(getter, setter);
    return RegisterValue(std::make_shared<ShakeTween>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                                      randomness, fadeOut, DefaultEase()));
}

TweenPtr TweenManager::Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration, float strength, int vibrato,
                             float randomness, bool fadeOut) {
    return Shake(std::move(getter), std::move(setter), duration, Vec3{strength, strength, strength}, vibrato,
                 randomness, fadeOut);
}

SequencePtr TweenManager::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Untargeted tweens are nobody's: a null target would otherwise match them all.
    if (!target) return 0;
    int count = 0;
    // Only the tweens live now: completion call-backs may start new ones on the
    // same target, and those are meant to play.
    size_t live = State().Tweens.size();
    for (size_t i = 0; i < live; ++i) {
        TweenPtr tween = State().Tweens[i];
        if (!IsPlayedByManager(tween)) continue;
        if (tween->Target() == target) {
            tween->Kill(complete);
            ++count;
        } else {
            count += tween->KillInside(target, complete);
        }
    }
    if (!State().IsUpdating) Compact();
    return count;
}

int TweenManager::KillAll() {
    int count = 0;
    size_t live = State().Tweens.size();
    for (size_t i = 0; i < live; ++i) {
        TweenPtr tween = State().Tweens[i];
        if (!IsPlayedByManager(tween)) continue;
        tween->Kill();
        ++count;
    }
    if (!State().IsUpdating) Compact();
    return count;
}

int TweenManager::NbActiveTweens() {
    return static_cast<int>(std::count_if(State().Tweens.begin(), State().Tweens.end(), IsPlayedByManager));
}

int TweenManager::NbPlayingTweens() {
    return static_cast<int>(std::count_if(State().Tweens.begin(), State().Tweens.end(),
                                          [](const TweenPtr& t) { return IsPlayedByManager(t) && t->IsPlaying(); }));
}

int TweenManager::NbPlayingEndlessTweens() {
    return static_cast<int>(std::count_if(State().Tweens.begin(), State().Tweens.end(), [](const TweenPtr& t) {
        return IsPlayedByManager(t) && t->IsPlaying() && t->Loops() < 0;
    }));
}

int TweenManager::NbActiveTweens(const void* target) {
    return static_cast<int>(std::count_if(State().Tweens.begin(), State().Tweens.end(), [target](const TweenPtr& t) {
        return IsPlayedByManager(t) && t->Target() == target;
    }));
}

TweenPtr TweenManager::Register(TweenPtr tween) {
    State().Tweens.push_back(tween);
    return tween;
}

TweenPtr TweenManager::RegisterValue(TweenPtr tween) {
    Register(tween);
    tween->Preview();
    return tween;
}

namespace {

// Every tween killed and the default ease back to linear, as at start.
[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::TweenManager", [] {
        TweenManager::KillAll();
        State().DefaultEase = ManagerState{}.DefaultEase;
    });

} // namespace

} // namespace engine
