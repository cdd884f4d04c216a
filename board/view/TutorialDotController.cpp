// The finger dot's fades, glides and taps.
#include "board/view/TutorialDotController.h"

#include "board/BoardSettings.h"
#include "board/view/BoardMaterials.h"
#include "core/config/SettingsSO.h"
#include "core/util/view/MaterialHelper.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace odlet {

namespace {

// Drawn over the shapes and the hint rings.
constexpr int DotSortingOrder = 2;

// Centred on the origin, so scaling a child widens it evenly about its position. Side 0.9 gives
// corners at -0.45 and 0.45, and the two triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<engine::Mesh> Quad(float side) {
    auto mesh = std::make_shared<engine::Mesh>();
    float h = side / 2;
    mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

engine::Transform* Child(const char* name, engine::Transform* parent, float side,
                         std::shared_ptr<engine::Material> material) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = Quad(side);
    renderer->SharedMaterial = std::move(material);
    renderer->SortingOrder = DotSortingOrder;
    return object->GetTransform();
}

// Callers pass board points whose z is dropped, so a glide can't pull the dot off its depth.
engine::Vec3 AtDepth(engine::Vec3 p) { return {p.x, p.y, TutorialDotController::Depth}; }

// The transform is set as the target so that KillTarget() on it can stop the glide. The lambdas
// hold the bare pointer, so the transform has to outlive the tween.
engine::TweenPtr MoveLocal(engine::Transform* t, engine::Vec3 to, float duration) {
    return engine::TweenManager::To([t] { return t->LocalPosition(); }, [t](engine::Vec3 p) { t->SetLocalPosition(p); },
                                    to, duration)
        ->SetEase(engine::EaseEnum::InOutQuad)
        ->SetTarget(t);
}

engine::TweenPtr ScaleLocal(engine::Transform* t, float scale, float duration) {
    return engine::TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    engine::Vec3{scale, scale, scale}, duration)
        ->SetTarget(t);
}

} // namespace

// The root carries the component and is what glides; the children only scale and fade. The
// constructor takes the dot first and the ring second, the reverse of the order in which they are
// created here.
engine::GameObject* TutorialDotController::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("TutorialDot", parent);
    if (!root) return nullptr;
    // Built inactive: the board activates it for its first appearance.
    root->SetActive(false);
    engine::Transform* ring = Child("TapRing", root->GetTransform(), RingDiameter, BoardMaterials::TutorialTapRing());
    engine::Transform* dot = Child("FingerDot", root->GetTransform(), DotDiameter, BoardMaterials::TutorialFingerDot());
    root->AddComponent<TutorialDotController>(dot, ring);
    return root;
}

void TutorialDotController::Awake() {
    InitElement(_position, _positionTransform);
    InitElement(_touch, _touchTransform);
}

// Gives the element its property block, which SetAlpha() uses without a check, so this must run
// before any method that shows or taps the dot. A null transform leaves the renderer null as well.
void TutorialDotController::InitElement(Element& element, engine::Transform* transform) {
    element.Transform = transform;
    element.Renderer = transform ? transform->GetGameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    element.Block = std::make_shared<engine::MaterialPropertyBlock>();
    SetAlpha(element, 0);
    if (transform) transform->SetLocalScale({1, 1, 1});
}

void TutorialDotController::SetAlpha(Element& element, float alpha) {
    element.Block->SetFloat("_Alpha", alpha);
    if (element.Renderer) element.Renderer->SetPropertyBlock(*element.Block);
}

// Before Awake() there is no block yet, and the alpha then reads as 0.
float TutorialDotController::AlphaOf(const Element& element) {
    return element.Block ? element.Block->GetFloat("_Alpha") : 0;
}

float TutorialDotController::PositionAlpha() const { return AlphaOf(_position); }
float TutorialDotController::TouchAlpha() const { return AlphaOf(_touch); }

// Scale tweens are targeted at the child's transform, so killing by renderer alone would leave
// them running. Glides belong to the root's transform and are not stopped here.
void TutorialDotController::KillElement(Element& element) {
    if (element.Renderer) engine::TweenManager::KillTarget(element.Renderer);
    if (element.Transform) engine::TweenManager::KillTarget(element.Transform);
}

void TutorialDotController::AppearAtAndMoveTo(engine::Vec3 at, engine::Vec3 to) {
    // A fade-out still running would hide the dot again when it ends.
    KillElement(_position);
    // A glide left from an earlier move would pull the dot away from the new starting point.
    engine::TweenManager::KillTarget(GetTransform());
    if (_position.Transform) _position.Transform->SetLocalScale({1, 1, 1});
    GetTransform()->SetLocalPosition(AtDepth(at));
    SetAlpha(_position, 0);
    // The glide waits for the fade: 0.3 s to appear, then 1 s to travel, so the dot arrives after
    // about 1.3 s.
    MaterialHelper::TweenMaterialProperty(_position.Renderer, _position.Block, "_Alpha", 0,
                                          BoardSettings().TutorialDotPositionAlpha, AppearDuration)
        ->OnComplete([this, to] { MoveTo(to, 0); });
}

// Replaces any glide under way. The duration is fixed, so a longer distance means a faster dot. A
// delay of zero or less starts the move without one.
void TutorialDotController::MoveTo(engine::Vec3 position, float delay) {
    engine::TweenManager::KillTarget(GetTransform());
    auto move = MoveLocal(GetTransform(), AtDepth(position), MoveDuration);
    if (delay > 0) move->SetDelay(delay);
}

void TutorialDotController::MoveAndTouchAt(engine::Vec3 position) {
    engine::TweenManager::KillTarget(GetTransform());
    // The tap hangs on the glide's completion, so the ring starts only once the dot has arrived,
    // 1.5 s after the call.
    MoveLocal(GetTransform(), AtDepth(position), MoveAndTouchDuration)->OnComplete([this] { Touch(); });
}

void TutorialDotController::Touch() {
    const SettingsSO& settings = BoardSettings();
    float touchAlpha = settings.TutorialDotTouchAlpha;
    // A tap during another starts again from a small, clear ring and a dot at rest.
    KillElement(_touch);
    if (_position.Transform) {
        // Only the press is stopped here. The dot's renderer is left alone, so a fade of the dot
        // itself carries on through a tap.
        engine::TweenManager::KillTarget(_position.Transform);
        _position.Transform->SetLocalScale({1, 1, 1});
    }
    if (_touch.Transform) _touch.Transform->SetLocalScale({1, 1, 1});
    SetAlpha(_touch, 0);
    // The ring first fades in at scale 1 for 0.2 s; widening, fading out and the press all start
    // together when that ends. The alpha is captured by value, so the fade-out begins exactly
    // where the fade-in stopped.
    MaterialHelper::TweenMaterialProperty(_touch.Renderer, _touch.Block, "_Alpha", 0, touchAlpha, TouchShowDuration)
        ->OnComplete([this, touchAlpha] {
            if (_touch.Transform) ScaleLocal(_touch.Transform, TouchRingScale, TouchWidenDuration);
            MaterialHelper::TweenMaterialProperty(_touch.Renderer, _touch.Block, "_Alpha", touchAlpha, 0,
                                                  TouchWidenDuration);
            // Two yoyo loops shrink the dot to 0.6 and bring it back to 1, taking 0.4 s in all.
            // That outlasts the ring's 0.3 s widening to 2.5.
            if (_position.Transform)
                ScaleLocal(_position.Transform, PressScale, PressDuration)->SetLoops(2, engine::LoopTypeEnum::Yoyo);
        });
}

// Stops only the dot's own fade. A tap or glide in progress keeps its tweens, and the ring goes
// when the root is deactivated.
void TutorialDotController::Disappear() {
    if (_position.Renderer) engine::TweenManager::KillTarget(_position.Renderer);
    engine::GameObject* object = GetGameObject();
    MaterialHelper::TweenMaterialProperty(_position.Renderer, _position.Block, "_Alpha",
                                          BoardSettings().TutorialDotPositionAlpha, 0, DisappearDuration)
        ->OnComplete([object] { object->SetActive(false); });
}

} // namespace odlet
