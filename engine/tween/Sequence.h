// A sequence: tweens, pauses and call-backs laid on one timeline and played as a
// single tween, with its own delay, loops and completion.
#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace engine {

using SequencePtr = std::shared_ptr<Sequence>;

// Made by TweenManager::NewSequence. Build it in the step you make its tweens,
// setting their delays and loops before adding them: once it has started
// playing it takes nothing more. From then on it owns the
// timing of what it holds: their own pauses and the manager's steps no longer
// move them, but killing one (or its target) still stops it inside the sequence.
// A sequence's ease is linear unless set; the manager's default is for values.
class Sequence final : public Tween {
public:
    Sequence();

    // Building. Append places a tween (or an interval, or a call-back) at the end
    // of the timeline; Join starts a tween with the last one appended or inserted;
    // Insert puts one at a given second. A tween that loops for ever plays once here.
    SequencePtr Append(TweenPtr tween);
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float time, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> action);

    int NbTweens() const { return static_cast<int>(_entries.size()); }

protected:
    void Apply(int loop, float eased) override;
    void ShowStart() override;
    void OnKill() override;
    int KillInside(const void* target, bool complete) override;

private:
    struct Entry {
        TweenPtr Tween;
        double Start; // second of the timeline at which its delay begins
    };

    bool Adopt(const TweenPtr& tween, double start);
    void MoveTweens(double time);
    void RewindTweens();
    SequencePtr Self();

    std::vector<Entry> _entries;
    double _lastStart = 0; // where Join places the next tween
    double _time = 0;      // timeline second last shown
    int _shownLoop = -1;   // loop last shown; a new Restart loop rewinds everything
};

} // namespace engine
