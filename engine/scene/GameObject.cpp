// Objects: creation, activity and its callbacks, components, destruction requests.
#include "engine/scene/GameObject.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : _name(std::move(name)), _scene(scene), _transform(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A parent decides the scene, so a child is made in the same scene as its parent even when
    // CreationScene is a different one.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : SceneManager::CreationScene();
    if (!scene) {
        Log::Error("(GameObject) No scene to create \"" + name + "\" in");
        return nullptr;
    }
    GameObject* object = scene->CreateObject(std::move(name));
    if (parent) object->_transform.SetParent(parent, false);
    return object;
}

GameObject* GameObject::Instantiate(const Template& source, Transform* parent) {
    if (!source) {
        Log::Error("(GameObject) Instantiate called with an empty template");
        return nullptr;
    }
    // Build the whole tree before any of it wakes, so that creation callbacks
    // can reach the children the template makes after their component.
    SceneManager::BeginBuild();
    GameObject* root = source(parent);
    SceneManager::EndBuild();
    return root;
}

GameObject* GameObject::Instantiate(const Template& source, Vec3 worldPosition, Transform* parent) {
    SceneManager::BeginBuild();
    GameObject* root = source ? source(parent) : nullptr;
    // Placed while the build is still open, so Awake and OnEnable already see the final world
    // position. It comes after the template has run and overrides the root position set there.
    if (root) root->_transform.SetPosition(worldPosition);
    SceneManager::EndBuild();
    if (!source) Log::Error("(GameObject) Instantiate called with an empty template");
    return root;
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    // The delay becomes an absolute scaled time: 2 seconds asked for at 20.0 passes 22.0. A zero
    // or negative delay passes 0.0, meaning no delay.
    SceneManager::RequestDestroy(object, delaySeconds > 0.0f ? Time::TimeSinceStart() + delaySeconds : 0.0);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    SceneManager::RequestDestroy(component);
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        // One switched-off, torn-down or still-building object anywhere on the way up makes
        // everything below it inactive. The _pendingBuild test is what holds callbacks back during
        // Instantiate.
        if (!object->_activeSelf || object->_tornDown || object->_pendingBuild) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _tornDown) return;
    // Activity is compared before and after the flag changes, because the flag alone does not
    // decide it. Under an inactive parent both results are false: the flag is stored, no callback
    // runs, and the object wakes later through its parent's RunActivation.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive)
        RunActivation();
    else if (wasActive && !isActive)
        RunDeactivation();
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> list;
    list.reserve(_components.size());
    for (const auto& c : _components)
        if (!c->_tornDown) list.push_back(c.get());
    return list;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer and the list entry must be in place before RunAwakeAndEnable, which reads
    // _gameObject, and whose callbacks may look up this component through the object. On an
    // inactive object nothing runs now; RunActivation wakes the component later.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (ActiveInHierarchy()) raw->RunAwakeAndEnable();
}

void GameObject::RunActivation() {
    // Parent first, components in order. Every step re-checks activity and
    // walks snapshots, because a callback may deactivate, add or destroy.
    if (!ActiveInHierarchy()) return;
    for (Component* component : Components()) {
        if (!ActiveInHierarchy()) return;
        if (component->_gameObject == this) component->RunAwakeAndEnable();
    }
    const std::vector<Transform*> children = _transform.Children();
    for (Transform* child : children) {
        if (!ActiveInHierarchy()) return;
        // A callback may have moved the child to another parent since the snapshot was taken; such
        // a child is no longer part of this walk.
        if (child->Parent() == &_transform) child->GetGameObject()->RunActivation();
    }
}

void GameObject::RunDeactivation() {
    // Reached with the object active when an earlier callback switched it or an ancestor back on;
    // its components are then left running.
    if (ActiveInHierarchy()) return;
    // Passing true also stops the routines of components that are disabled, since
    // SetEnabled(false) leaves those running.
    for (Component* component : Components()) component->RunDisable(true);
    const std::vector<Transform*> children = _transform.Children();
    for (Transform* child : children)
        if (child->Parent() == &_transform) child->GetGameObject()->RunDeactivation();
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    // Each object is added before its children, so reading the list backwards gives children
    // before their parents.
    out.push_back(this);
    for (Transform* child : _transform.Children()) child->GetGameObject()->CollectSubtree(out);
}

bool GameObject::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // An inactive object ends the search of its whole branch, as nothing below it can be active
    // either.
    if (!includeInactive && !ActiveInHierarchy()) return false;
    for (const auto& c : _components)
        if (!c->_tornDown && visit(c.get())) return true;
    for (const Transform* child : _transform.Children())
        if (child->GetGameObject()->VisitComponents(includeInactive, visit)) return true;
    return false;
}

} // namespace engine
