// The lifecycle steps of one component and its routine hosting.
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_tornDown && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_awoken || _tornDown) return;
    if (enabled) {
        if (!_isEnabledLive && !_destroyRequested && _gameObject->ActiveInHierarchy()) {
            _isEnabledLive = true;
            if (!_started) SceneManager::QueueStart(this);
            OnEnable();
        }
    } else {
        // Routines keep running: only deactivating the object or destroying
        // the component stops them.
        RunDisable(false);
    }
}

void Component::RunAwakeAndEnable() {
    if (_tornDown || _destroyRequested) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    if (!_enabled || _isEnabledLive || _tornDown || !_gameObject->ActiveInHierarchy()) return;
    _isEnabledLive = true;
    if (!_started) SceneManager::QueueStart(this);
    OnEnable();
}

void Component::RunDisable(bool stopRoutines) {
    if (_isEnabledLive) {
        _isEnabledLive = false;
        OnDisable();
    }
    if (stopRoutines) StopAllRoutines();
}

void Component::RunTeardown() {
    if (_tornDown) return;
    RunDisable(true);
    _tornDown = true;
    StopAllRoutines();
    if (_awoken) OnDestroy();
    // Tweens on a destroyed target go silently: no completion call-backs.
    // A tween may have been given the most-derived address, which differs
    // from the Component base when an interface is inherited first.
    TweenManager::KillTarget(this);
    const void* mostDerived = dynamic_cast<const void*>(this);
    if (mostDerived != static_cast<const void*>(this)) TweenManager::KillTarget(mostDerived);
}

void Component::RunStart() {
    if (_started || !IsLive() || !_gameObject->ActiveInHierarchy()) return;
    _started = true;
    OnApplicationPause(false);
    if (IsLive()) Start();
}

bool Component::CanHostRoutines() const { return !_tornDown && _gameObject && _gameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineScheduler::Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& handle) {
    const auto& state = handle.State();
    if (!state || state->Finished || state->Stopped) return;
    if (state->Host != this) {
        Log::Write(LogKind::Warning, "(Component) StopRoutine ignored: the routine has another host",
                   _gameObject->Name());
        return;
    }
    RoutineScheduler::Stop(state);
}

void Component::StopAllRoutines() {
    // Stop works on a copy: each stop takes the routine off this list.
    const std::vector<std::shared_ptr<RoutineState>> routines = _routines;
    for (const auto& state : routines) RoutineScheduler::Stop(state);
}

} // namespace engine
