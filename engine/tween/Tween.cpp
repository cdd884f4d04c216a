// The timing every tween shares: delay, loops, ease, call-backs, kill and complete.
#include "engine/tween/Tween.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; } // NaN gives 0 too

} // namespace

Tween::Tween(float duration, EaseEnum ease)
    : _duration(NonNegative(duration)), _ease(ease), _easeParams(DefaultEaseParams(ease)) {}

// ---- Settings ----

TweenPtr Tween::SetEase(EaseEnum ease) {
    _ease = ease;
    _easeParams = DefaultEaseParams(ease);
    return shared_from_this();
}

TweenPtr Tween::SetEase(EaseEnum ease, float amplitude, float period) {
    _ease = ease;
    _easeParams = {amplitude, period};
    return shared_from_this();
}

TweenPtr Tween::SetEase(std::string_view name) { return SetEase(EaseFromName(name)); }

TweenPtr Tween::SetDelay(float seconds) {
    seconds = NonNegative(seconds);
    if (_hasStarted && !_isPreviewed) {
        Log::Warning("Tween: a delay set after the tween started is ignored");
        return shared_from_this();
    }
    if (seconds > 0) UndoPreview();
    _delay = seconds;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopTypeEnum type) {
    UndoPreview();
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* target) {
    _target = target;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool independentUpdate) {
    _isIndependentUpdate = independentUpdate;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    UndoPreview();
    _isRelative = relative;
    if (_isFrom) OnFrom();
    return shared_from_this();
}

TweenPtr Tween::SetSnapping(bool snapping) {
    _isSnapping = snapping;
    return shared_from_this();
}

TweenPtr Tween::From() {
    if (_hasStarted && !_isPreviewed) {
        Log::Warning("Tween: From() on a tween that already started is ignored");
        return shared_from_this();
    }
    UndoPreview();
    _isFrom = true;
    OnFrom();
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return shared_from_this();
}

TweenPtr Tween::OnStepComplete(std::function<void()> action) {
    _onStepComplete = std::move(action);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return shared_from_this();
}

// ---- Control ----

void Tween::Kill(bool complete) {
    // Completing first, then killing, keeps a completed tween inside a sequence
    // from playing again when the sequence loops.
    if (complete) Complete();
    if (_isKilled) return;
    _isKilled = true;
    OnKill();
}

void Tween::Complete() {
    if (!IsActive()) return;
    if (!_hasStarted) Start();
    _isRewound = false;
    // A tween looping for ever ends with its current loop; yoyo waits for the next
    // forward loop so it still lands on its end value.
    int last = _loopIndex;
    if (_loops > 0)
        last = _loops - 1;
    else if (_loopType == LoopTypeEnum::Yoyo && last % 2 == 1)
        ++last;
    _loopIndex = last;
    _position = _delay + static_cast<double>(_duration) * (last + 1);
    ApplyAt(last, _duration);
    Finish();
}

TweenPtr Tween::Pause() {
    _isPaused = true;
    return shared_from_this();
}

TweenPtr Tween::Play() {
    _isPaused = false;
    return shared_from_this();
}

float Tween::Elapsed() const {
    double played = std::max(0.0, _position - _delay);
    if (_loops > 0) played = std::min(played, static_cast<double>(_duration) * _loops);
    return static_cast<float>(played);
}

double Tween::Span() const { return _delay + static_cast<double>(_duration) * std::max(_loops, 1); }

void Tween::ShowStart() { Apply(0, 0); }

// ---- Playing ----

void Tween::Advance(double seconds) {
    if (!IsPlaying()) return;
    _isPreviewed = false;
    MoveTo(_position + std::max(seconds, 0.0));
}

void Tween::MoveTo(double position) {
    if (_isKilled) return;
    bool backward = position < _position;
    _position = position;

    // Before its start (only a rewinding sequence brings it back there): show the
    // start once, so it does not fight the tweens before it every frame.
    if (position < _delay) {
        if (_hasStarted && !_isRewound) {
            ShowStart();
            _loopIndex = 0;
            _isComplete = false;
            _isRewound = true;
        }
        return;
    }
    double played = position - _delay;
    if (_isComplete) {
        if (_loops > 0 && played >= static_cast<double>(_duration) * _loops) return; // still at its end
        _isComplete = false;
    }
    _isRewound = false;
    if (!_hasStarted) Start();

    // Which loop and where in it; a zero-length tween plays every loop at once.
    int lastLoop = _loops > 0 ? _loops - 1 : INT_MAX;
    int loop;
    double timeInLoop;
    bool ends;
    if (_duration <= 0) {
        loop = _loops > 0 ? lastLoop : 0;
        timeInLoop = 0;
        ends = true;
    } else {
        double whole = std::floor(played / _duration);
        ends = whole > lastLoop;
        loop = ends ? lastLoop : static_cast<int>(std::min(whole, static_cast<double>(INT_MAX - 1)));
        timeInLoop = ends ? _duration : played - static_cast<double>(loop) * _duration;
    }

    if (backward && loop < _loopIndex) _loopIndex = loop;
    while (_loopIndex < loop) {
        ApplyAt(_loopIndex, _duration);
        ++_loopIndex;
        Call(_onStepComplete);
        if (!IsActive()) return; // the call-back killed or completed it
    }
    ApplyAt(loop, timeInLoop);
    Call(_onUpdate);
    if (ends && IsActive()) Finish();
}

void Tween::Start() {
    _hasStarted = true;
    _isRewound = false;
    OnStart();
}

void Tween::ApplyAt(int loop, double timeInLoop) {
    // Yoyo plays its odd loops backwards in time, so the ease mirrors too.
    bool mirrored = _loopType == LoopTypeEnum::Yoyo && loop % 2 == 1;
    float eased;
    if (_duration <= 0) {
        eased = mirrored ? 0.0f : 1.0f;
    } else {
        double time = mirrored ? _duration - timeInLoop : timeInLoop;
        eased = Evaluate(_ease, static_cast<float>(time), _duration, _easeParams);
    }
    Apply(loop, eased);
}

void Tween::Finish() {
    // Inactive before the call-backs run, so they see it ended and may start its successor.
    _isComplete = true;
    Call(_onStepComplete);
    Call(_onComplete);
}

void Tween::Preview() {
    if (_duration > 0 || _delay > 0 || _hasStarted) return;
    Start();
    ApplyAt(0, 0);
    _isPreviewed = true;
}

void Tween::UndoPreview() {
    if (!_isPreviewed) return;
    _isPreviewed = false;
    ShowStart();
    _hasStarted = false;
}

void Tween::Call(const std::function<void()>& action) {
    if (!action) return;
    // A copy, so the call-back may replace or clear itself while it runs.
    auto copy = action;
    copy();
}

} // namespace engine
