// Canvas scaling and the list of canvases.
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Enabled canvases enter this shared list in OnEnable and leave it in OnDisable; InDrawingOrder
// filters and sorts it into a fresh vector on each call. Awake gives each canvas its mesh and the
// creation number that settles ties in that sort. The list holds plain pointers and owns nothing.
std::vector<Canvas*> canvases;
uint64_t nextSequence = 0;

} // namespace

// Only the height counts: a screen 960 pixels high gives 0.5 whatever its width.
float Canvas::ScaleFactor() const { return float(Screen::Height()) / ReferenceHeight; }

Vec2 Canvas::PixelSize() const { return {float(Screen::Width()), float(Screen::Height())}; }

Canvas* Canvas::Of(const Component* component) {
    // Starts at the component's own object, so the nearest canvas wins.
    for (const Transform* t = component->GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> list;
    for (Canvas* c : canvases) {
        // A canvas inside another draws as part of the outer one.
        bool nested = false;
        // Starts at the parent, or each canvas would find itself and count as nested.
        for (const Transform* t = c->GetTransform()->Parent(); t && !nested; t = t->Parent())
            nested = t->GetGameObject()->GetComponent<Canvas>() != nullptr;
        if (c->IsActiveAndEnabled() && !nested) list.push_back(c);
    }
    // Nested canvases draw as part of their root; ties go by creation.
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) {
        if (a->SortingOrder != b->SortingOrder) return a->SortingOrder < b->SortingOrder;
        return a->_sequence < b->_sequence;
    });
    return list;
}

void Canvas::Awake() {
    _mesh = std::make_unique<Mesh>();
    _mesh->MarkDynamic();
    // Numbers start at 1, so 0 means Awake has not run.
    _sequence = ++nextSequence;
    if (!GetComponent<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) canvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(canvases, this); }

} // namespace engine
