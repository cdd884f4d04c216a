// The base of every behaviour attached to a GameObject. The engine calls the
// lifecycle callbacks below; game components override the ones they need.
// A component is owned by its GameObject and made with AddComponent<T>.
//
// Lifecycle, as the engine guarantees it:
//   Awake        once, when the object is active in the hierarchy for the first
//                time after the component is added (at once for an active object).
//   OnEnable     after Awake and at every later activation of the object, an
//                ancestor, or the component (SetEnabled(true)).
//   Start        once, in the first-frame phase of the frame after it is first
//                enabled (or of the same frame, if enabled before that phase),
//                before its first Update. Preceded by OnApplicationPause(false):
//                starting counts as resuming.
//   Update       every frame while the object is active and the component enabled.
//   OnDisable    at deactivation of the object or an ancestor, at
//                SetEnabled(false), and before destruction.
//   OnDestroy    at destruction or scene unload, only if Awake ran.
// Deactivating the object stops the component's routines; so does destruction.
#pragma once

#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class SceneManager;
class RoutineScheduler;
struct RoutineState;

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Where the component lives.
    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    // The enabled flag, and "shown": enabled with the object active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines hosted by this component (see RoutineScheduler for the rules).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    size_t NbRoutines() const { return _routines.size(); }

    // Sibling lookups, forwarded to the object.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // True once destruction has begun (deferred to the end of the frame).
    bool IsDestroyed() const { return _destroyRequested || _tornDown; }

protected:
    Component() = default;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application events, delivered to every active and enabled component.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool isPaused) { (void)isPaused; }
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class RoutineScheduler;
    friend class Scene;

    // Steps of the lifecycle, driven by GameObject and SceneManager.
    void RunAwakeAndEnable();
    void RunDisable(bool stopRoutines);
    void RunTeardown();
    void RunStart();
    bool IsLive() const { return _isEnabledLive && !_tornDown; }
    bool CanHostRoutines() const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _isEnabledLive = false; // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _tornDown = false;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace engine
