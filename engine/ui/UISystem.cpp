// Interface layout, pointer handling and batching.
#include "engine/ui/UISystem.h"

#include "engine/base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// The press being tracked. Objects are remembered by pointer and checked
// against the live ones each frame, since a control may be destroyed mid-press.
struct PointerState {
    // Pressed and Scroll can both be set for one press, a button inside a list for example. Travel
    // past the drag threshold then decides which of them gets the movement.
    Selectable* Pressed = nullptr;
    ScrollRect* Scroll = nullptr;
    // Once set it stays set until the release or the next press, so moving back to the starting
    // point does not turn a drag into a click.
    bool Dragging = false;
    // Chosen once, when the drag starts: true when the pressed control wants the movement itself,
    // false when it goes to the scroll view.
    bool DragsPressed = false;
    Vec2 PressPosition;
    Vec2 LastPosition;
} pointer;

// Searches the object itself, then its ancestors, and passes over inactive or disabled matches to
// look further up. The object holding the Canvas is still searched, but nothing above it, so a
// press never reaches a control outside its own canvas.
template <typename T>
T* FindUp(GameObject* from) {
    for (Transform* t = from->GetTransform(); t; t = t->Parent()) {
        if (auto* found = t->GetGameObject()->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
        if (t->GetGameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// c may point to a destroyed object, so it is only compared by address with components found in
// the canvases. The state is read through the match, never through c.
bool IsLive(Component* c) {
    if (!c) return false;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        for (auto* s : canvas->GetGameObject()->GetComponentsInChildren<Selectable>())
            if (s == c) return s->IsActiveAndEnabled();
        for (auto* s : canvas->GetGameObject()->GetComponentsInChildren<ScrollRect>())
            if (s == c) return s->IsActiveAndEnabled();
    }
    return false;
}

// Sets the canvas's own placement for the current screen.
void PlaceCanvas(Canvas& canvas) {
    Transform* t = canvas.GetTransform();
    float s = canvas.ScaleFactor();
    Vec2 pixels = canvas.PixelSize();
    // By default one world unit is one pixel and the canvas is centred on the screen: 1080 by 1920
    // pixels at scale 2 gives a centre of (540, 960) and a root of 540 by 960 units.
    Vec3 position{pixels.x / 2, pixels.y / 2, 0};
    float worldPerPixel = 1;
    if (canvas.RenderMode == RenderModeEnum::ScreenSpaceCamera && canvas.WorldCamera) {
        OrthographicView view = canvas.WorldCamera->View();
        // The view is twice OrthographicSize high: a size of 5 over 1000 pixels gives 0.01 world
        // units per pixel. The floor of 1 avoids dividing by a zero height.
        worldPerPixel = 2 * view.OrthographicSize / std::max(1.0f, pixels.y);
        position = view.Position + Vec3{0, 0, canvas.PlaneDistance};
    }
    t->SetLocalPosition(position);
    t->SetLocalRotationZ(0);
    t->SetLocalScale({s * worldPerPixel, s * worldPerPixel, 1});
    auto* rt = canvas.GetComponent<RectTransform>();
    // The root matrix repeats the position and scale given to the transform above; change both
    // together, since layout and drawing read this one.
    rt->SetAsCanvasRoot(pixels / s, Matrix4::TRS(position, 0, {s * worldPerPixel, s * worldPerPixel, 1}));
}

// Lays out one object and what is under it; true when a placement changed
// (or a scroll view moved its content).
bool LayoutNode(Transform* t, const UIRect& parentRect, const Matrix4& parentWorld, float dt) {
    GameObject* object = t->GetGameObject();
    if (!object->ActiveSelf()) return false;
    bool changed = false;
    Matrix4 world;
    // An object without a RectTransform hands its parent's rectangle on to its children, and only
    // its transform is added to the matrix.
    UIRect rect = parentRect;
    if (auto* rt = object->GetComponent<RectTransform>()) {
        // Placed before Arrange so that the group works from its current rectangle, then again
        // after it. The rectangle and matrix for the children are read only after the second pass.
        changed = rt->ApplyLayout(parentRect, parentWorld);
        if (auto* group = object->GetComponent<LayoutGroup>(); group && group->IsEnabled()) {
            group->Arrange();
            // a group fitting its content changed size
            changed = rt->ApplyLayout(parentRect, parentWorld) || changed;
        }
        world = rt->LocalToWorld();
        rect = rt->Rect();
    } else {
        world = parentWorld * Matrix4::TRS(t->LocalPosition(), t->LocalRotationZ(), t->LocalScale());
    }
    // Glides before the children are visited, so that they are laid out after the movement, in the
    // same pass.
    if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
        changed = scroll->Glide(dt) || changed;
    for (auto* selectable : object->GetComponents<Selectable>()) selectable->UpdateLook();
    // The call stands to the left of || so that it runs even when changed is already true; the
    // other way round, the siblings after the first change would not be laid out.
    for (Transform* child : t->Children()) changed = LayoutNode(child, rect, world, dt) || changed;
    return changed;
}

// Raycast eligibility gathered on the way down.
void CollectHits(Transform* t, Vec2 screen, bool blocks, std::vector<Graphic*>& hits) {
    // Hits are appended in drawing order, a parent before its children; RaycastAll turns them
    // round.
    GameObject* object = t->GetGameObject();
    if (!object->ActiveSelf()) return;
    // A group that ignores its parents starts afresh: under a group that does not block, it can
    // make its own subtree hittable again.
    if (auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled())
        blocks = (group->IgnoreParentGroups || blocks) && group->BlocksRaycasts;
    auto* rt = object->GetComponent<RectTransform>();
    // Being outside this rectangle only rules out this object. Without a mask, a child that sticks
    // out of its parent can still be hit.
    bool inside = rt && rt->ContainsWorldPoint(screen);
    // A mask hides its children outside its rectangle, for taps too.
    if (auto* mask = object->GetComponent<Mask>(); mask && mask->IsEnabled() && !inside) return;
    if (auto* graphic = object->GetComponent<Graphic>();
        graphic && blocks && inside && graphic->IsEnabled() && graphic->RaycastTarget)
        hits.push_back(graphic);
    for (Transform* child : t->Children()) CollectHits(child, screen, blocks, hits);
}

// Batching of one canvas.
struct Batcher {
    // The whole canvas's geometry in world space, with indices into its shared vertex arrays.
    UIGeometry all;
    std::vector<DrawItem> items;
    // One graphic's geometry in its own space, cleared and refilled by each Emit.
    UIGeometry scratch;
    float scale = 1;
    // The length of a unit of the canvas's own space in world space, along x
    // and y: a graphic's world scale is its length over these.
    Vec2 canvasWorldUnit{1, 1};

    // Screen pixels per unit of a graphic placed by m: the canvas's scale
    // times the world scale of its transform, never below the canvas's alone
    // (an entrance growing from nothing is shown at its full size soon).
    Vec2 PixelsPerUnit(const Matrix4& m) const {
        // With a canvas scale of 2, a graphic enlarged 1.5 times gives 3 pixels per unit, while
        // one shrunk to 0.1 still gives 2. FillPass keeps the divisors above zero.
        float x = m.MultiplyVector({1, 0, 0}).Length() / canvasWorldUnit.x;
        float y = m.MultiplyVector({0, 1, 0}).Length() / canvasWorldUnit.y;
        return {scale * std::max(1.0f, x), scale * std::max(1.0f, y)};
    }

    // Appends one graphic to the shared arrays, in world space and with the group alpha applied,
    // then extends the last draw item or starts a new one.
    void Emit(Graphic& g, float alpha, const StencilState& stencil, bool colorWrite = true) {
        auto* rt = g.Rect();
        if (!rt) return;
        scratch.Clear();
        g.Populate(scratch, rt->Rect(), scale);
        // A graphic that yields no indices adds no draw item, so it does not break up a batch
        // either.
        if (scratch.Indices.empty()) return;
        const Matrix4& m = rt->LocalToWorld();
        g.NoteShownSize(rt->Rect(), PixelsPerUnit(m));
        // The graphic's indices count from its own first vertex, so they are shifted by the
        // vertices already stored: after a first quad of 4, index 0 becomes 4.
        uint32_t base = uint32_t(all.Positions.size());
        for (size_t i = 0; i < scratch.Positions.size(); ++i) {
            all.Positions.push_back(m.MultiplyPoint(scratch.Positions[i]));
            all.UVs.push_back(scratch.UVs[i]);
            Color c = scratch.Colors[i];
            c.a *= alpha;
            all.Colors.push_back(c);
        }
        int start = int(all.Indices.size());
        for (uint32_t index : scratch.Indices) all.Indices.push_back(base + index);
        int count = int(scratch.Indices.size());

        const Material* mat = &g.DrawMaterial();
        std::shared_ptr<Texture> texture = g.MainTexture();
        StencilState st = stencil;
        st.ColorWrite = colorWrite;
        // Consecutive draws with the same state share one draw call.
        if (!items.empty()) {
            // Only the last item is a candidate, since joining an earlier one would change the
            // drawing order. Items covering indices 0 to 5 and 6 to 11 with equal state become one
            // item of 12.
            DrawItem& last = items.back();
            if (last.Mat == mat && last.MainTexture == texture && last.Stencil == st &&
                last.IndexStart + last.IndexCount == start) {
                last.IndexCount += count;
                return;
            }
        }
        DrawItem item;
        item.Mat = mat;
        item.MainTexture = texture;
        item.Stencil = st;
        item.IndexStart = start;
        item.IndexCount = count;
        item.Queue = mat->RenderQueue();
        items.push_back(item);
    }

    // depth is the number of masks around the object, and alpha the product of the groups above
    // it: 0.5 over 0.8 gives 0.4, or 0.8 if the inner group ignores its parents.
    void Walk(Transform* t, float alpha, int depth) {
        GameObject* object = t->GetGameObject();
        if (!object->ActiveSelf()) return;
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled())
            alpha = (group->IgnoreParentGroups ? 1 : alpha) * group->Alpha;
        auto* graphic = object->GetComponent<Graphic>();
        if (graphic && !graphic->IsEnabled()) graphic = nullptr;
        auto* mask = object->GetComponent<Mask>();
        // The graphic supplies the shape that is marked, so a mask without an enabled graphic does
        // not clip the drawing.
        bool masking = mask && mask->IsEnabled() && graphic;
        // Graphics test against the number of masks around them. An outer mask marks at 0 and its
        // children test 1; a mask among them marks at 1 and its children test 2.
        StencilState test{depth > 0, depth, 3, StencilState::OpEnum::Keep, true};
        if (masking) {
            // Mark inside the parent's mark, then draw the children against it.
            StencilState mark{true, depth, 3, StencilState::OpEnum::Increment, true};
            Emit(*graphic, alpha, mark, mask->ShowMaskGraphic);
        } else if (graphic) {
            Emit(*graphic, alpha, test);
        }
        for (Transform* child : t->Children()) Walk(child, alpha, masking ? depth + 1 : depth);
        // Takes the mark back from depth + 1 to depth, so that siblings drawn later meet the
        // parent's value. Must come after the children, and writes no colour because the graphic
        // was handled before them.
        if (masking) {
            StencilState unmark{true, depth + 1, 3, StencilState::OpEnum::Decrement, true};
            Emit(*graphic, alpha, unmark, false);
        }
    }
};

void FillPass(Canvas& canvas, RenderPass& pass) {
    // Kept from one canvas and frame to the next: a still screen's batching
    // fills what it had and allocates nothing.
    static Batcher batcher;
    batcher.all.Clear();
    batcher.scratch.Clear();
    batcher.items.clear();
    batcher.scale = canvas.ScaleFactor();
    const Matrix4& root = canvas.GetComponent<RectTransform>()->LocalToWorld();
    // The floor keeps PixelsPerUnit from dividing by zero when the canvas is scaled to nothing.
    batcher.canvasWorldUnit = {std::max(1e-6f, root.MultiplyVector({1, 0, 0}).Length()),
                               std::max(1e-6f, root.MultiplyVector({0, 1, 0}).Length())};
    batcher.Walk(canvas.GetTransform(), 1, 0);
    Mesh& mesh = canvas.BatchMesh();
    // Only touch the mesh when the picture changed, so a still screen stays still.
    if (mesh.Vertices() != batcher.all.Positions || mesh.Colors() != batcher.all.Colors ||
        mesh.UVs() != batcher.all.UVs || mesh.Triangles() != batcher.all.Indices) {
        // The arrays are moved into the mesh, so the batcher must not read them again before the
        // Clear calls of the next fill.
        mesh.SetVertices(std::move(batcher.all.Positions));
        mesh.SetUVs(std::move(batcher.all.UVs));
        mesh.SetColors(std::move(batcher.all.Colors));
        mesh.SetTriangles(std::move(batcher.all.Indices));
    }
    // Items refer to the canvas's mesh by pointer, so the mesh has to outlive the use of the pass.
    for (DrawItem& item : batcher.items) {
        item.MeshData = &mesh;
        pass.Items.push_back(std::move(item));
    }
    batcher.items.clear();
}

} // namespace

bool UISystem::Layout(float deltaSeconds) {
    bool changed = false;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        // The canvas is placed first because its rectangle and matrix are what its children are
        // laid out against.
        PlaceCanvas(*canvas);
        auto* rt = canvas->GetComponent<RectTransform>();
        for (Transform* child : canvas->GetTransform()->Children())
            changed = LayoutNode(child, rt->Rect(), rt->LocalToWorld(), deltaSeconds) || changed;
    }
    return changed;
}

// Both the canvases and the hits within each are reversed: A drawn before B, with hits a1, a2 and
// b1, b2, gives b2, b1, a2, a1.
std::vector<Graphic*> UISystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> result;
    auto canvases = Canvas::InDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> hits;
        CollectHits((*it)->GetTransform(), screen, true, hits);
        result.insert(result.end(), hits.rbegin(), hits.rend());
    }
    return result;
}

Graphic* UISystem::RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI() { return RaycastTop(Input::MousePosition().XY()) != nullptr; }

// Scales with density, so a denser screen needs more pixels of travel: 20 at a density of 2.
float UISystem::DragThreshold() { return 10 * Screen::PixelDensity(); }

void UISystem::Reset() { pointer = {}; }

bool UISystem::ProcessPointer() {
    // Without a press, a hold or a release there is nothing to hand out.
    const bool acted = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) ||
                       (Input::GetMouseButton(0) && (pointer.Pressed || pointer.Scroll));
    Vec2 p = Input::MousePosition().XY();
    // Must come before anything is delivered, as the calls below go straight through these
    // pointers.
    if (pointer.Pressed && !IsLive(pointer.Pressed)) pointer.Pressed = nullptr;
    if (pointer.Scroll && !IsLive(pointer.Scroll)) pointer.Scroll = nullptr;

    if (Input::GetMouseButtonDown(0)) {
        pointer = {};
        pointer.PressPosition = pointer.LastPosition = p;
        if (Graphic* hit = RaycastTop(p)) {
            pointer.Pressed = FindUp<Selectable>(hit->GetGameObject());
            pointer.Scroll = FindUp<ScrollRect>(hit->GetGameObject());
            // Only the control is dropped. The scroll view stays, so a list can be dragged from a
            // button that is not interactable.
            if (pointer.Pressed && !pointer.Pressed->IsInteractable()) pointer.Pressed = nullptr;
        }
        if (pointer.Pressed) pointer.Pressed->OnPointerDown({p, {}, p});
    } else if (Input::GetMouseButton(0) && (pointer.Pressed || pointer.Scroll)) {
        if (!pointer.Dragging && (p - pointer.PressPosition).Length() > DragThreshold()) {
            pointer.Dragging = true;
            pointer.DragsPressed = pointer.Pressed && pointer.Pressed->WantsDrag();
            if (!pointer.DragsPressed) {
                // The drag belongs to the scroll view: the control under it lets go.
                if (pointer.Pressed) pointer.Pressed->CancelPress();
                // Forgetting the control also means that the release delivers no click to it, even
                // when there is no scroll view to take the drag.
                pointer.Pressed = nullptr;
                if (pointer.Scroll) pointer.Scroll->OnBeginDrag({p, {}, pointer.PressPosition});
            }
        }
        if (pointer.Dragging) {
            // The delta is this frame's step only: LastPosition also advances before the threshold
            // is passed, so that earlier travel is not delivered in one jump.
            PointerEvent e{p, p - pointer.LastPosition, pointer.PressPosition};
            if (pointer.DragsPressed && pointer.Pressed)
                pointer.Pressed->OnDrag(e);
            else if (pointer.Scroll)
                pointer.Scroll->OnDrag(e);
        }
        pointer.LastPosition = p;
    }

    // Not an else branch: a press and a release seen in the same frame both get handled, and the
    // tap still clicks.
    if (Input::GetMouseButtonUp(0)) {
        PointerEvent e{p, p - pointer.LastPosition, pointer.PressPosition};
        if (Selectable* pressed = pointer.Pressed) {
            pressed->OnPointerUp(e);
            // A click needs the release over the pressed control.
            Graphic* hit = RaycastTop(p);
            // The hit is often a graphic below the control, such as a button's label, so
            // descendants count as well as the control's own object.
            bool over = hit && hit->GetTransform()->IsChildOf(pressed->GetTransform());
            over = over || (hit && hit->GetGameObject() == pressed->GetGameObject());
            if (over && !pointer.Dragging) pressed->OnPointerClick(e);
            if (pointer.Dragging && pointer.DragsPressed) pressed->OnEndDrag(e);
        }
        if (pointer.Dragging && !pointer.DragsPressed && pointer.Scroll) pointer.Scroll->OnEndDrag(e);
        pointer = {};
    }
    // Worked out before the liveness checks, so a hold whose control vanished this frame still
    // counts.
    return acted;
}

void UISystem::AddCanvasPasses(Renderer& renderer, Camera* camera, const RenderPass* cameraPass) {
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        bool onCamera = canvas->RenderMode == RenderModeEnum::ScreenSpaceCamera && canvas->WorldCamera;
        // With a camera, only the canvases bound to it pass. With null, the rest do, including a
        // camera-mode canvas that has no camera set.
        if (camera ? (!onCamera || canvas->WorldCamera != camera) : onCamera) continue;
        RenderPass pass;
        pass.PixelWidth = cameraPass ? cameraPass->PixelWidth : Screen::Width();
        pass.PixelHeight = cameraPass ? cameraPass->PixelHeight : Screen::Height();
        pass.Target = cameraPass ? cameraPass->Target : nullptr;
        pass.ClearColor = false;
        // Mask depths start from 0 in each canvas, so marks must not carry over from an earlier
        // pass. Colour is kept, to draw over what is there, and items stay unsorted to keep the
        // drawing order.
        pass.ClearStencil = true;
        pass.SortItems = false;
        // The overlay projection maps one world unit to one pixel, which is what PlaceCanvas
        // assumes for canvases without a camera.
        pass.ViewProjection =
            cameraPass ? cameraPass->ViewProjection
                       : Matrix4::Orthographic(0, float(pass.PixelWidth), 0, float(pass.PixelHeight), -1000, 1000);
        FillPass(*canvas, pass);
        renderer.AddPass(std::move(pass));
    }
}

namespace {

// Exists for the side effect of its initialiser, which registers the reset at program start; the
// value itself is not read.
[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::UISystem", [] { UISystem::Reset(); });

} // namespace

} // namespace engine
