// A scene's objects: ownership, roots, lookups, and freeing what was torn down.
#include "engine/scene/Scene.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

// The new object is owned by _objects and listed in _roots before NoteCreated sees it. _roots
// holds a plain pointer, so whatever frees the object must also unlink its transform.
GameObject* Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject* raw = object.get();
    _objects.push_back(std::move(object));
    _roots.push_back(raw->GetTransform());
    SceneManager::NoteCreated(raw);
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (Transform* t : _roots) roots.push_back(t->GetGameObject());
    return roots;
}

namespace {
// Checks the node before its children, in sibling order. An inactive node ends the search of its
// whole branch, because nothing below it can be active in the hierarchy.
GameObject* FindIn(Transform* node, const std::string& name) {
    GameObject* object = node->GetGameObject();
    if (!object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == name) return object;
    for (Transform* child : node->Children())
        if (GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}
} // namespace

GameObject* Scene::Find(const std::string& name) const {
    for (Transform* root : _roots)
        if (GameObject* found = FindIn(root, name)) return found;
    return nullptr;
}

// Transfers ownership and the scene back pointer, nothing else. Linking into a parent's children
// or into _roots is left to the caller, as Transform::SetParent does.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->_scene = this;
    _objects.push_back(std::move(object));
}

// Returns null when this scene does not own the object. The pointer is moved out of its slot
// before the erase, which would otherwise delete the object.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(_objects.begin(), _objects.end(),
                           [&](const std::unique_ptr<GameObject>& o) { return o.get() == object; });
    if (it == _objects.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    _objects.erase(it);
    return owned;
}

// The subtree is collected before ownership changes. Moving a unique_ptr leaves the object at its
// address, so the collected pointers and the hierarchy links stay valid.
void Scene::MoveSubtree(GameObject* root, Scene* target) {
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    for (GameObject* object : subtree)
        if (auto owned = Release(object)) target->Adopt(std::move(owned));
}

void Scene::FreeTornDown(std::vector<const void*>& freed) {
    // Unlink first, while every pointer is still good: a torn-down object
    // leaves its parent's children (or the roots) unless its parent goes too.
    for (const auto& object : _objects) {
        if (!object->_tornDown) continue;
        Transform* t = object->GetTransform();
        Transform* parent = t->Parent();
        if (!parent)
            std::erase(_roots, t);
        else if (!parent->GetGameObject()->_tornDown)
            std::erase(parent->_children, t);
    }
    // Components destroyed on their own, from objects that stay.
    for (const auto& object : _objects) {
        // Torn-down objects are skipped here because the next loop reports their components along
        // with them.
        if (object->_tornDown) continue;
        auto& list = object->_components;
        for (const auto& c : list)
            if (c->_tornDown) freed.push_back(c.get());
        std::erase_if(list, [](const std::unique_ptr<Component>& c) { return c->_tornDown; });
    }
    // Addresses are recorded before the erase below, since SceneManager::FreeTornDown uses them to
    // purge its queues.
    for (const auto& object : _objects) {
        if (!object->_tornDown) continue;
        freed.push_back(object.get());
        for (const auto& c : object->_components) freed.push_back(c.get());
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_tornDown; });
}

} // namespace engine
