// Timeline playback for sequences: children are moved to the sequence's time,
// forwards in order and backwards in reverse, so overlapping tweens of one value
// leave the value the timeline says.
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Any time before a child's own start: it shows its start and waits.
constexpr double BeforeStart = -1;

// A call-back placed on a timeline: a zero-length tween whose completion is the call.
class CallbackTween final : public Tween {
public:
    CallbackTween() : Tween(0, EaseEnum::Linear) {}

protected:
    void Apply(int, float) override {}
};

} // namespace

Sequence::Sequence() : Tween(0, EaseEnum::Linear) {}

SequencePtr Sequence::Append(TweenPtr tween) {
    // Read before Adopt, which lengthens the timeline. Join leaves _lastStart alone, so several
    // joined tweens share one start.
    double start = Duration();
    if (Adopt(tween, start)) _lastStart = start;
    return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    Adopt(tween, _lastStart);
    return Self();
}

SequencePtr Sequence::Insert(float time, TweenPtr tween) {
    double start = time > 0 ? time : 0;
    if (Adopt(tween, start)) _lastStart = start;
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (HasStarted()) {
        Log::Error("Sequence: an interval cannot be added once the sequence plays");
    } else if (seconds > 0) {
        // An interval has no entry: it only moves the end, where the next Append starts.
        SetDuration(Duration() + seconds);
    }
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> action) {
    auto call = std::make_shared<CallbackTween>();
    call->OnComplete(std::move(action));
    // _lastStart stays put, so a Join after a call-back still starts with the last appended or
    // inserted tween.
    Adopt(call, Duration());
    return Self();
}

bool Sequence::Adopt(const TweenPtr& tween, double start) {
    const char* refusal = nullptr;
    if (!tween)
        refusal = "no tween";
    else if (tween.get() == this)
        refusal = "a sequence cannot hold itself";
    else if (HasStarted())
        refusal = "the sequence is already playing";
    else if (tween->IsInSequence())
        refusal = "the tween is already in a sequence";
    else if (!tween->IsActive())
        refusal = "the tween was killed or completed";
    else if (tween->HasStarted() && !tween->_isPreviewed)
        refusal = "the tween is already playing";
    if (refusal) {
        Log::Error(std::string("Sequence: cannot add a tween: ") + refusal);
        return false;
    }
    // A zero-length tween may already show its end; this puts the start back until the timeline
    // reaches it.
    tween->UndoPreview();
    if (tween->Loops() < 0) {
        Log::Warning("Sequence: a tween looping for ever plays once inside a sequence");
        tween->_loops = 1;
    }
    tween->_sequence = this;
    _entries.push_back({tween, start});
    // A tween placed inside the timeline never shortens it. With a 2 s timeline, inserting at 0.5
    // a tween with a 0.25 s delay and two 1 s loops gives 2.75 s.
    SetDuration(static_cast<float>(std::max<double>(Duration(), start + tween->Span())));
    return true;
}

void Sequence::Apply(int loop, float eased) {
    // The ease bends the timeline's own time: share 0.25 of 4 s shows second 1. Overshooting eases
    // are held at the ends.
    double time = std::clamp(eased, 0.0f, 1.0f) * static_cast<double>(Duration());
    if (loop != _shownLoop) {
        // A new Restart loop starts the timeline over; yoyo just turns round.
        if (_shownLoop >= 0 && LoopType() != LoopTypeEnum::Yoyo) RewindTweens();
        _shownLoop = loop;
    }
    MoveTweens(time);
}

void Sequence::MoveTweens(double time) {
    // Going back, the earliest entry writes last, so its value wins over later tweens that return
    // to their starts.
    bool backward = time < _time;
    _time = time;
    size_t count = _entries.size();
    // A child's call-back may kill the sequence, so activity is checked before each move.
    for (size_t k = 0; k < count && IsActive(); ++k) {
        const Entry& entry = _entries[backward ? count - 1 - k : k];
        entry.Tween->MoveTo(time - entry.Start);
    }
}

void Sequence::RewindTweens() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) it->Tween->MoveTo(BeforeStart);
    // The next move then counts as forward and runs the entries in order.
    _time = 0;
}

void Sequence::ShowStart() {
    RewindTweens();
    // With no loop shown, the next Apply does not rewind a second time.
    _shownLoop = -1;
}

void Sequence::OnKill() {
    for (const Entry& entry : _entries) entry.Tween->Kill();
}

int Sequence::KillInside(const void* target, bool complete) {
    int count = 0;
    for (const Entry& entry : _entries) {
        Tween& tween = *entry.Tween;
        if (tween._isKilled) continue;
        // A matching nested sequence counts once, since its own OnKill stops what it holds;
        // otherwise the search goes down into it.
        if (tween.Target() == target) {
            tween.Kill(complete);
            ++count;
        } else {
            count += tween.KillInside(target, complete);
        }
    }
    return count;
}

// Needs a shared_ptr that already owns the sequence, so it cannot be called from the constructor.
SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

} // namespace engine
