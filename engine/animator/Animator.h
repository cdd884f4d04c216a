// Plays named keyframed states on an object: z rotation, scale and alpha
// (of a canvas group on the object, else of its graphic) on scaled time.
// A state writes only the properties it has curves for, and only while it
// plays: when it ends it lets go, so a later tween of the same object is not
// overwritten. Play restarts a state; disabling the object stops playback.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

struct AnimationClip {
    std::string Name;
    // Seconds; the state ends here (or wraps when it loops).
    float Length = 1;
    bool Loop = false;
    // Curves over seconds; an empty curve leaves that property alone.
    AnimationCurve RotationZ;
    AnimationCurve ScaleX;
    AnimationCurve ScaleY;
    AnimationCurve Alpha;
};

class Animator : public Component {
public:
    // Advances every playing animator; the view platform calls it each frame.
    static void UpdateAll(float deltaSeconds);

    void AddClip(AnimationClip clip);
    bool HasState(const std::string& name) const { return _clips.count(name) != 0; }
    // Starts the state from its beginning; an unknown name logs and does nothing.
    void Play(const std::string& state);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    const std::string& CurrentState() const { return _current; }
    float StateTime() const { return _time; }
    float Speed = 1;

    // One step of playback; exposed for tests that drive time by hand.
    void Advance(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const AnimationClip& clip, float t);

    std::map<std::string, AnimationClip> _clips;
    const AnimationClip* _playing = nullptr;
    std::string _current;
    float _time = 0;
};

} // namespace engine
