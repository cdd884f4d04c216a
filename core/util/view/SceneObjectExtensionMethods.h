// Operations on scene objects and their trees: guarded component lookups,
// clearing and switching children, and setting activity, sorting and layers
// over a whole tree.
#pragma once

#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

#include <typeinfo>

namespace odlet {

class SceneObjectExtensionMethods {
public:
    // Component lookups. SafeGetComponent reports a null object with the error
    // "Couldn't get component on a null game object" and gives nullptr; when
    // the object has no T and the flag is set, a warning names the type and
    // the object. HasComponent is false for a null object.
    template <typename T>
    static T* SafeGetComponent(const engine::GameObject* object, bool displayWarningIfNotFound);
    template <typename T>
    static bool HasComponent(const engine::GameObject* object);

    // Children. DestroyChildren destroys every direct child at the end of the
    // frame (a null object is reported with "Can't destroy children on a null
    // game object"). DeactivateAllChildrenExcept leaves exactly `child` active
    // among the direct children.
    static void DestroyChildren(engine::GameObject* object);
    static void DeactivateAllChildrenExcept(engine::GameObject* parent, const engine::GameObject* child);

    // Activity of the object and of every descendant, so that a child hidden on
    // its own shows again with the tree.
    static void SetSceneObjectActiveRecursively(engine::GameObject* parent, bool active);
    static void ActivateAllChildren(engine::GameObject* parent);
    static void DeactiveAllChildren(engine::GameObject* parent);

    // Mesh renderers over a tree. The sorting layer is set on the object's
    // renderer and passed down only through objects that have one: an object
    // without a renderer stops the descent there, whatever lies below it. The
    // sorting order is shifted by `order` on every renderer of the tree,
    // inactive parts included, so that they agree once shown.
    static void SetSceneObjectSortingLayerRecursively(engine::GameObject* parent, int sortingLayer);
    static void SetSortingOrderRecursively(engine::GameObject* object, int order);

    // The object's layer, and its whole tree's when asked.
    static void SetLayer(engine::GameObject* object, int layer, bool withChildren);

    // A routine, to be started on a host, that blends every vertex colour of
    // the object's mesh from what it was (white where a vertex had none) to
    // `end` over `duration` scaled seconds, one step per frame, and lands on
    // `end`. The mesh is the one of the object's mesh renderer, shared with
    // whatever else draws it; without one the routine logs and ends.
    static engine::Routine DoChangeVerticesColor(engine::GameObject* object, engine::Color end, float duration);

private:
    static void LogNullObject();
    static void LogMissingComponent(const std::type_info& type, const engine::GameObject* object);
};

template <typename T>
T* SceneObjectExtensionMethods::SafeGetComponent(const engine::GameObject* object, bool displayWarningIfNotFound) {
    if (!object) {
        LogNullObject();
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (!component && displayWarningIfNotFound) LogMissingComponent(typeid(T), object);
    return component;
}

template <typename T>
bool SceneObjectExtensionMethods::HasComponent(const engine::GameObject* object) {
    return object && object->GetComponent<T>() != nullptr;
}

} // namespace odlet
