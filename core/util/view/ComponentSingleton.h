// A base for components of which one instance should exist, reached through
// T::Instance() and made on demand. Derive as `class Foo : public
// ComponentSingleton<Foo>`; a subclass that overrides Awake or OnDestroy must
// call the base's.
#pragma once

#include "core/util/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace odlet {

// What every singleton shares whatever its type: the scene-set flag and the
// scene walks and messages, kept out of the template.
class ComponentSingletonBase : public engine::Component {
public:
    // Set in the scene: the instance is moved to a scene that is never
    // unloaded, so it outlives scene changes made additively (a non-additive
    // load unloads every scene, that one included). Only a root object moves.
    bool Persistent = false;

protected:
    // The root objects of every loaded scene, scenes in load order.
    static std::vector<engine::GameObject*> LoadedRootObjects();
    static void WarnAboutDuplicates(const std::string& typeName);
    static void KeepAcrossScenes(engine::GameObject* object);
    // Destroys a surplus instance: its whole object, unless that object also
    // carries the instance being kept.
    static void DestroySurplus(engine::Component* surplus, const engine::Component* kept);
};

template <typename T>
class ComponentSingleton : public ComponentSingletonBase {
public:
    // The instance, made by CreateInstance when none is marked instantiated.
    // Null only when no scene exists to make one in.
    static T* Instance();
    // Keeps the first live T found across the loaded scenes, destroying the
    // objects of any others with a warning, or else makes a new object named
    // after the type that carries a T.
    static void CreateInstance();

    // Set while an instance is known; Destroyed once the instance was destroyed.
    static bool Instantiated() { return _instantiated; }
    static bool Destroyed() { return _destroyed; }

protected:
    // The first instance to wake keeps its place (and moves to the lasting
    // scene when persistent); any later one destroys itself.
    void Awake() override;
    // Only the kept instance clears the flags: a surplus copy destroying
    // itself must not make the real one look gone.
    void OnDestroy() override;

private:
    static void Keep(T* instance);

    static inline T* _instance = nullptr;
    static inline bool _instantiated = false;
    static inline bool _destroyed = false;
};

template <typename T>
T* ComponentSingleton<T>::Instance() {
    if (!_instantiated) CreateInstance();
    return _instance;
}

template <typename T>
void ComponentSingleton<T>::CreateInstance() {
    std::vector<T*> found;
    for (engine::GameObject* root : LoadedRootObjects())
        for (T* each : root->GetComponentsInChildren<T>())
            if (!each->IsDestroyed()) found.push_back(each);
    if (!found.empty()) {
        if (found.size() > 1) WarnAboutDuplicates(TypeName<T>());
        for (size_t i = 1; i < found.size(); ++i) DestroySurplus(found[i], found[0]);
        Keep(found[0]);
        return;
    }
    // Kept at once rather than in its Awake: inside a scene build the object
    // wakes only once the build ends, and Instance must not give null meanwhile.
    if (engine::GameObject* holder = engine::GameObject::Create(TypeName<T>())) Keep(holder->AddComponent<T>());
}

template <typename T>
void ComponentSingleton<T>::Awake() {
    T* self = static_cast<T*>(this);
    if (_instantiated && _instance != self) {
        DestroySurplus(this, _instance);
        return;
    }
    Keep(self);
    if (Persistent) KeepAcrossScenes(GetGameObject());
}

template <typename T>
void ComponentSingleton<T>::OnDestroy() {
    if (_instance != static_cast<T*>(this)) return;
    _instance = nullptr;
    _instantiated = false;
    _destroyed = true;
}

template <typename T>
void ComponentSingleton<T>::Keep(T* instance) {
    _instance = instance;
    _instantiated = true;
    _destroyed = false;
}

} // namespace odlet
