// Tree-wide operations on scene objects.
#include "core/util/view/SceneObjectExtensionMethods.h"

#include "core/util/DebugHelper.h"
#include "core/util/TypeName.h"
#include "engine/app/Time.h"
#include "engine/render/SceneRenderers.h"
#include "engine/routine/Waits.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace odlet {

namespace {

// The direct children as objects, copied first: activation and destruction
// run callbacks that may reorder or add children while we walk them.
std::vector<engine::GameObject*> ChildObjects(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    // The pointers are gathered in child order. The parent must not be null; the callers check
    // before asking.
    for (engine::Transform* child : parent->GetTransform()->Children()) children.push_back(child->GetGameObject());
    return children;
}

bool ReportNullParent(const engine::GameObject* object, const char* operation) {
    if (object) return false;
    DebugHelper::LogError(std::string("(SceneObjectExtensionMethods) ") + operation + " called on a null game object");
    return true;
}

} // namespace

// Called from the SafeGetComponent template in the header, which therefore needs no logging
// include of its own.
void SceneObjectExtensionMethods::LogNullObject() {
    DebugHelper::LogError("Couldn't get component on a null game object");
}

// The object is read for its name, so it must not be null; SafeGetComponent has already returned
// when it is.
void SceneObjectExtensionMethods::LogMissingComponent(const std::type_info& type, const engine::GameObject* object) {
    DebugHelper::LogWarning("Couldn't find a component of type " + ShortTypeName(type) + " on the game object \"" +
                                object->Name() + "\"",
                            object->Name());
}

void SceneObjectExtensionMethods::DestroyChildren(engine::GameObject* object) {
    if (!object) {
        DebugHelper::LogError("Can't destroy children on a null game object");
        return;
    }
    for (engine::GameObject* child : ChildObjects(object)) engine::GameObject::Destroy(child);
}

void SceneObjectExtensionMethods::DeactivateAllChildrenExcept(engine::GameObject* parent,
                                                              const engine::GameObject* child) {
    if (ReportNullParent(parent, "DeactivateAllChildrenExcept")) return;
    // Children are compared by pointer. If `child` is null or not a direct child of the parent,
    // nothing matches and every direct child ends up inactive. Deeper descendants keep their own
    // setting.
    for (engine::GameObject* each : ChildObjects(parent)) each->SetActive(each == child);
}

void SceneObjectExtensionMethods::SetSceneObjectActiveRecursively(engine::GameObject* parent, bool active) {
    if (ReportNullParent(parent, "SetSceneObjectActiveRecursively")) return;
    // The object is switched before its descendants, and each level overwrites the child's own
    // flag, so earlier individual settings are lost.
    parent->SetActive(active);
    for (engine::GameObject* child : ChildObjects(parent)) SetSceneObjectActiveRecursively(child, active);
}

void SceneObjectExtensionMethods::ActivateAllChildren(engine::GameObject* parent) {
    // Includes the parent itself, not just what is below it.
    SetSceneObjectActiveRecursively(parent, true);
}

void SceneObjectExtensionMethods::DeactiveAllChildren(engine::GameObject* parent) {
    SetSceneObjectActiveRecursively(parent, false);
}

void SceneObjectExtensionMethods::SetSceneObjectSortingLayerRecursively(engine::GameObject* parent, int sortingLayer) {
    if (ReportNullParent(parent, "SetSceneObjectSortingLayerRecursively")) return;
    auto* renderer = parent->GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->SortingLayer = sortingLayer;
    for (engine::GameObject* child : ChildObjects(parent)) SetSceneObjectSortingLayerRecursively(child, sortingLayer);
}

void SceneObjectExtensionMethods::SetSortingOrderRecursively(engine::GameObject* object, int order) {
    if (ReportNullParent(object, "SetSortingOrderRecursively")) return;
    // Adds to the current order instead of replacing it, so the relative order within the tree is
    // kept and a second call shifts again: 5 with `order` 2 becomes 7, then 9.
    for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SortingOrder += order;
}

void SceneObjectExtensionMethods::SetLayer(engine::GameObject* object, int layer, bool withChildren) {
    if (ReportNullParent(object, "SetLayer")) return;
    object->SetLayer(layer);
    if (!withChildren) return;
    // Passes true again, so one request reaches the bottom of the tree.
    for (engine::GameObject* child : ChildObjects(object)) SetLayer(child, layer, true);
}

engine::Routine SceneObjectExtensionMethods::DoChangeVerticesColor(engine::GameObject* object, engine::Color end,
                                                                   float duration) {
    // The mesh is held for the whole blend, so it stays valid even if the
    // object goes first.
    auto* renderer = object ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    std::shared_ptr<engine::Mesh> mesh = renderer ? renderer->SharedMesh : nullptr;
    if (!mesh) {
        DebugHelper::LogError("(SceneObjectExtensionMethods) DoChangeVerticesColor needs an object with a mesh");
        co_return;
    }
    std::vector<engine::Color> start = mesh->Colors();
    // Gives every vertex a start colour: a mesh of 4 vertices with 1 stored colour keeps that one
    // and gets 3 white ones. Surplus colours are cut off, so the colours match the vertices one to
    // one.
    start.resize(mesh->Vertices().size(), engine::Color::White());
    std::vector<engine::Color> colors(start.size());
    float t = 0;
    while (t < 1) {
        // A zero or negative duration lands on the end colour at once.
        t = duration > 0 ? std::min(1.0f, t + engine::Time::DeltaTime() / duration) : 1.0f;
        // Blends from the saved start colours, not from the mesh's present ones, so rounding does
        // not build up and the pace stays even.
        for (size_t i = 0; i < start.size(); ++i) colors[i] = engine::Color::Lerp(start[i], end, t);
        mesh->SetColors(colors);
        // The first step is written before the first wait, and one more wait follows the last step
        // before the routine ends.
        co_await engine::NextFrame();
    }
}

} // namespace odlet
