// A tween: a change played over time (a value, a punch, a shake or a sequence of
// them), with its delay, ease, loops and call-backs.
#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;

// Tweens reach what they animate through a getter and a setter, so the scene and
// interface layers can animate positions, scales, colours or shader values alike.
template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;

// How a tween plays its loops after the first: from the start again, back and
// forth, or each loop carrying on from where the last one ended.
enum class LoopTypeEnum { Restart, Yoyo, Incremental };

// Tweens are made by TweenManager (To, Punch, Shake, NewSequence...), which plays
// them every frame until they complete or are killed; a sequence plays the tweens
// it holds instead. Holders keep a TweenPtr only to control or wait on a tween:
// dropping it does not stop the tween. Main loop only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, chained: To(...)->SetEase(EaseEnum::OutCubic)->SetDelay(0.2f).
    // A new tween takes the manager's default ease, no delay, one loop.
    TweenPtr SetEase(EaseEnum ease);
    TweenPtr SetEase(EaseEnum ease, float amplitude, float period);
    TweenPtr SetEase(std::string_view name); // unknown names log an error and give Linear
    TweenPtr SetDelay(float seconds);        // waited once, before the first loop
    // count -1 loops for ever; 0 or 1 play once.
    TweenPtr SetLoops(int count, LoopTypeEnum type = LoopTypeEnum::Restart);
    // The object the tween animates, for TweenManager::KillTarget.
    TweenPtr SetTarget(const void* target);
    // An independent tween runs on unscaled time, ignoring the engine time scale
    // (the tween time scale still applies).
    TweenPtr SetUpdate(bool independentUpdate);
    // Value tweens only: the end is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Value tweens only: whole numbers only, for pixel-exact placement.
    TweenPtr SetSnapping(bool snapping = true);
    // Value tweens only: play from the given value to the current one. The target
    // jumps to the given value at once, so it does not show its end during a delay.
    TweenPtr From();

    // Call-backs. Complete runs once at the end of the last loop (never for a
    // killed tween), StepComplete at the end of every loop, Update after every step.
    TweenPtr OnComplete(std::function<void()> action);
    TweenPtr OnStepComplete(std::function<void()> action);
    TweenPtr OnUpdate(std::function<void()> action);

    // Control. Kill stops the tween where it is without its completion call-back;
    // Kill(true) and Complete jump to the end and run it. A tween that loops for
    // ever completes at the end of its current loop (yoyo: on its end value).
    void Kill(bool complete = false);
    void Complete();
    TweenPtr Pause();
    TweenPtr Play();

    // State. A tween is active until it completes or is killed.
    bool IsActive() const { return !_isKilled && !_isComplete; }
    bool IsPlaying() const { return IsActive() && !_isPaused; }
    bool IsInSequence() const { return _sequence != nullptr; }
    const void* Target() const { return _target; }
    bool IsIndependentUpdate() const { return _isIndependentUpdate; }
    EaseEnum Ease() const { return _ease; }
    float Duration() const { return _duration; } // of one loop
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _loopIndex + (_isComplete ? 1 : 0); }
    // Seconds played since the delay ended, loops included.
    float Elapsed() const;

protected:
    Tween(float duration, EaseEnum ease);

    // What a kind of tween does. OnStart runs once when the tween starts playing
    // (after its delay) and reads start values; Apply shows the tween in loop
    // `loop` at eased share `eased` of that loop (0 = start, 1 = end).
    virtual void OnStart() {}
    virtual void Apply(int loop, float eased) = 0;
    // Shows the state at time 0 again, for sequences that rewind.
    virtual void ShowStart();
    // Value tweens react to From and to the relative flag.
    virtual void OnFrom() {}
    // Sequences pass kills on to the tweens they hold.
    virtual void OnKill() {}
    virtual int KillInside(const void* /*target*/, bool /*complete*/) { return 0; }

    // Delay plus every loop (a tween looping for ever counts once): its length in a sequence.
    double Span() const;
    void SetDuration(float seconds) { _duration = seconds; }

    bool IsRelative() const { return _isRelative; }
    bool IsSnapping() const { return _isSnapping; }
    bool IsFrom() const { return _isFrom; }
    bool IsIncremental() const { return _loopType == LoopTypeEnum::Incremental; }
    bool HasStarted() const { return _hasStarted; }
    LoopTypeEnum LoopType() const { return _loopType; }

private:
    friend class TweenManager;
    friend class Sequence;

    // Plays `seconds` more (the manager's frame step).
    void Advance(double seconds);
    // Puts the tween at `position` seconds from its creation, delay included:
    // starts it, crosses loop ends with their call-backs, applies, completes.
    // Sequences also move their tweens backwards with it.
    void MoveTo(double position);
    void Start();
    void ApplyAt(int loop, double timeInLoop);
    void Finish();
    // A zero-length tween lands at once when made; settings that change how it
    // plays put its value back so it plays the new way from the next step.
    void Preview();
    void UndoPreview();
    void Call(const std::function<void()>& action);

    float _duration;
    float _delay = 0;
    int _loops = 1; // -1: for ever
    LoopTypeEnum _loopType = LoopTypeEnum::Restart;
    EaseEnum _ease;
    EaseParams _easeParams;
    const void* _target = nullptr;
    bool _isIndependentUpdate = false;
    bool _isRelative = false;
    bool _isSnapping = false;
    bool _isFrom = false;

    std::function<void()> _onComplete;
    std::function<void()> _onStepComplete;
    std::function<void()> _onUpdate;

    double _position = 0; // seconds since creation, delay included
    int _loopIndex = 0;   // loop being played
    bool _hasStarted = false;
    bool _isRewound = false; // moved back before its start by a sequence; its start is showing
    bool _isPreviewed = false;
    bool _isComplete = false;
    bool _isKilled = false;
    bool _isPaused = false;
    Sequence* _sequence = nullptr; // the sequence that plays this tween, if any
};

} // namespace engine
