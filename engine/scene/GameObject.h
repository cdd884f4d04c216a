// An object of a scene: a name, a layer, an active flag, a Transform (which
// holds the hierarchy) and an ordered list of components. Objects are owned
// by their scene; Destroy is deferred to the end of the frame, so a pointer
// taken during a frame stays valid until that frame ends.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;
class SceneManager;

class GameObject {
public:
    // A template is code that builds an object tree under a parent and
    // returns its root; Instantiate calls it.
    using Template = std::function<GameObject*(Transform* parent)>;

    // Make an empty active object under a parent, or as a root of the scene
    // being built (inside a scene builder) or else of the active scene. Logs
    // an error and returns nullptr when there is no scene at all.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Build a template under a parent, keeping the local placement it sets,
    // or placing its root at a world position. Creation and enable callbacks
    // of everything it builds run once the whole tree exists, before it returns.
    static GameObject* Instantiate(const Template& source, Transform* parent);
    static GameObject* Instantiate(const Template& source, Vec3 worldPosition, Transform* parent);
    // Destroy at the end of this frame, or after a delay in scaled seconds:
    // disable callbacks (parent first), then destroy callbacks (children
    // first), routines stopped and the tweens of the object, its transform and
    // its components dropped silently. Null is ignored.
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Identity.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Scene* GetScene() const { return _scene; }
    Transform* GetTransform() { return &_transform; }
    const Transform* GetTransform() const { return &_transform; }

    // Activity. SetActive(true) runs the creation and enable callbacks of
    // everything it activates before it returns; SetActive(false) runs the
    // disable callbacks and stops the routines hosted below.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True once Destroy has been asked for or has run.
    bool IsDestroyed() const { return _destroyRequested || _tornDown; }

    // Components. AddComponent attaches and, on an active object, runs
    // creation and enable at once; T's constructor runs before it is attached,
    // so wiring belongs in Awake.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // All components in order (a snapshot, so it may be iterated while callbacks change things).
    std::vector<Component*> Components() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    GameObject(Scene* scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Lifecycle propagation over this object and its subtree.
    void RunActivation();
    void RunDeactivation();
    void CollectSubtree(std::vector<GameObject*>& out);
    // Depth-first walk used by the InChildren lookups.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _pendingBuild = false; // made inside a scene build or Instantiate that has not finished
    bool _destroyRequested = false;
    bool _tornDown = false; // callbacks done; freed at the end of the frame
    Scene* _scene;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

} // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->_tornDown) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components) {
        if (c->_tornDown) continue;
        if (T* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponents(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponents(includeInactive, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return false;
    });
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace engine
