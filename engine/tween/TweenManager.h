// The tween service: makes tweens and plays every live one once per frame. It
// outlives scenes, so a fade started by a scene that is unloading still ends.
#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Static; main loop only. The app loop calls Update in its tween phase. Objects
// that are destroyed call KillTarget so their tweens never touch them again.
class TweenManager {
public:
    // Multiplies the time of every tween (and of nothing else); the results
    // screen sets it to 3 to hurry its count. Read it to match a sound's pitch.
    static inline float TimeScale = 1.0f;

    // Plays every live tween made before this call: scaled time for most,
    // unscaled for independent ones, both times TimeScale. Tweens made during
    // the update first play at the next one.
    static void Update(float scaledDelta, float unscaledDelta);

    // The ease new tweens take; Linear until set.
    static void SetDefaultEase(EaseEnum ease);
    static EaseEnum DefaultEase();

    // Making tweens. A "to" tween reads its start value when it starts playing,
    // that is after its delay; a zero-length one lands on its end at once.
    static TweenPtr To(Getter<float> getter, Setter<float> setter, float end, float duration);
    static TweenPtr To(Getter<Vec2> getter, Setter<Vec2> setter, Vec2 end, float duration);
    static TweenPtr To(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 end, float duration);
    static TweenPtr To(Getter<Color> getter, Setter<Color> setter, Color end, float duration);
    // Moves by `by`, adding to any other blendable move of the same value.
    static TweenPtr BlendableBy(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 by, float duration);
    // Springs to start + punch and back to the start (see PunchTween).
    static TweenPtr Punch(Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
    // Jitters around the start and ends on it (see ShakeTween).
    static TweenPtr Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
    static TweenPtr Shake(Getter<Vec3> getter, Setter<Vec3> setter, float duration, float strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
    static SequencePtr NewSequence();

    // Killing. A killed tween stays where it is and never runs its completion
    // call-back; with complete it jumps to its end and runs it. KillTarget also
    // reaches tweens inside sequences. Both return how many tweens they stopped.
    static int KillTarget(const void* target, bool complete = false);
    static int KillAll();

    // Counts, for tests and debugging: live tweens played by the manager (a
    // sequence counts once), and those of one target.
    static int NbActiveTweens();
    static int NbActiveTweens(const void* target);
    // What the frame loop reads: tweens played by the manager that move
    // something now (not paused), and of those the ones looping for ever.
    static int NbPlayingTweens();
    static int NbPlayingEndlessTweens();

private:
    static TweenPtr Register(TweenPtr tween);
    static TweenPtr RegisterValue(TweenPtr tween);
};

} // namespace engine
