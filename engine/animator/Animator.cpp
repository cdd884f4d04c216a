// Keyframed state playback.
#include "engine/animator/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Holds the enabled animators without owning them: OnEnable adds each one and OnDisable must take
// it out before it dies.
std::vector<Animator*> animators;

} // namespace

void Animator::UpdateAll(float deltaSeconds) {
    auto snapshot = animators; // states may enable or disable animators
    // The copy may hold an animator that an earlier step removed, so each is looked up in the live
    // list before it is used. One added during the pass waits for the next.
    for (Animator* a : snapshot)
        if (std::find(animators.begin(), animators.end(), a) != animators.end()) a->Advance(deltaSeconds);
}

void Animator::OnEnable() { animators.push_back(this); }

void Animator::OnDisable() {
    std::erase(animators, this);
    Stop();
}

void Animator::AddClip(AnimationClip clip) {
    // Copied first, because the clip's own name is gone once it is moved into the map. A clip of
    // the same name is replaced.
    std::string name = clip.Name;
    _clips[name] = std::move(clip);
    _playing = nullptr; // the map may have moved the clip being played
}

void Animator::Play(const std::string& state) {
    auto it = _clips.find(state);
    if (it == _clips.end()) {
        // An unknown name leaves the state that is playing untouched.
        Log::Warning("Animator on " + GetGameObject()->Name() + " has no state " + state);
        return;
    }
    _playing = &it->second;
    _current = state;
    _time = 0;
    // The first pose is written at once, so the object does not show its old one until the next
    // Advance.
    Apply(*_playing, 0);
}

// The object keeps the pose it had reached, and CurrentState still names the last state played.
void Animator::Stop() {
    _playing = nullptr;
    _time = 0;
}

void Animator::Advance(float deltaSeconds) {
    if (!_playing) return;
    _time += deltaSeconds * Speed;
    const AnimationClip& clip = *_playing;
    if (_time >= clip.Length) {
        if (clip.Loop && clip.Length > 0) {
            // Keeps the overshoot, so loops do not drift: with a length of 0.5, a time of 1.2
            // becomes 0.2. The length check above keeps fmod from dividing by zero.
            _time = std::fmod(_time, clip.Length);
        } else {
            // The last pose is written once, then the properties are released.
            Apply(clip, clip.Length);
            _playing = nullptr;
            return;
        }
    }
    Apply(clip, _time);
}

void Animator::Apply(const AnimationClip& clip, float t) {
    Transform* transform = GetTransform();
    if (!clip.RotationZ.IsEmpty()) transform->SetLocalRotationZ(clip.RotationZ.Evaluate(t));
    if (!clip.ScaleX.IsEmpty() || !clip.ScaleY.IsEmpty()) {
        // The current scale is read first so that an axis without a curve keeps its value.
        Vec3 s = transform->LocalScale();
        if (!clip.ScaleX.IsEmpty()) s.x = clip.ScaleX.Evaluate(t);
        if (!clip.ScaleY.IsEmpty()) s.y = clip.ScaleY.Evaluate(t);
        transform->SetLocalScale(s);
    }
    if (!clip.Alpha.IsEmpty()) {
        float alpha = clip.Alpha.Evaluate(t);
        if (auto* group = GetComponent<CanvasGroup>())
            group->Alpha = alpha;
        else if (auto* graphic = GetComponent<Graphic>())
            graphic->SetAlpha(alpha);
    }
}

} // namespace engine
