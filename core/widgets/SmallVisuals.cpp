// The small visual components.
#include "core/widgets/SmallVisuals.h"

#include "core/util/DebugHelper.h"
#include "engine/app/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace odlet {

// --- width ratio -------------------------------------------------------------------------------

void UIPreserveWidthRatioHelper::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void UIPreserveWidthRatioHelper::Update() {
    if (!_rectTransform) return;
    engine::Vec2 size = _rectTransform->Size();
    // The exact float compare works because the stored height is the same value read earlier, and
    // the initial -1 makes the first Update resize. With Ratio 1.5, a height of 200 gives a width
    // of 300. A new Ratio alone takes effect only once the height changes too.
    if (size.y == _lastKnownHeight) return;
    _lastKnownHeight = size.y;
    _rectTransform->SetSizeWithCurrentAnchors({size.y * Ratio, size.y});
}

// --- inverted mask -----------------------------------------------------------------------------

void InvertedMaskUIImage::Awake() {
    // Each image makes its own material, so the stencil setting is not written into one that
    // another image uses.
    auto material = std::make_shared<engine::Material>(ShaderName);
    material->SetFloat("_StencilComp", float(StencilNotEqual));
    material->Name = "InvertedMask";
    SetMaterial(std::move(material));
}

// --- alpha image -------------------------------------------------------------------------------

void AlphaShaderImageUIController::Awake() {
    if (auto* image = GetComponent<engine::Image>()) _material = image->GetMaterial();
    if (!_material)
        DebugHelper::LogWarning(GetGameObject()->Name() +
                                " has no image material to fade: AlphaShaderImageUIController "
                                "does nothing");
}

void AlphaShaderImageUIController::Start() {
    if (_material) _material->SetFloat("_Alpha", 0);
}

void AlphaShaderImageUIController::OnDestroy() {
    // Fades are registered under this component and the pulse under the transform, so both targets
    // have to be killed. The pulse loops without end and its lambdas hold a raw transform pointer,
    // which must not outlive the object.
    engine::TweenManager::KillTarget(this);
    engine::TweenManager::KillTarget(GetGameObject()->GetTransform());
    // The material may be shared with another image: leave it hidden.
    if (_material) _material->SetFloat("_Alpha", 0);
}

float AlphaShaderImageUIController::Alpha() const { return _material ? _material->GetFloat("_Alpha", 1) : 0; }

// The handle stays set after its tween is killed, so a non-null pointer alone does not mean that
// it pulses.
bool AlphaShaderImageUIController::IsPulsing() const { return _pulse && _pulse->IsActive(); }

// Killing the previous fade first leaves one writer of "_Alpha". The lambdas hold the material by
// shared_ptr, which keeps it alive for as long as the tween. With no material, a tween of the same
// duration that changes nothing is returned, so callers can chain on the result and HideAndDestroy
// still gets its completion.
engine::TweenPtr AlphaShaderImageUIController::FadeTo(float alpha, float duration) {
    engine::TweenManager::KillTarget(this);
    std::shared_ptr<engine::Material> material = _material;
    if (!material) return engine::TweenManager::To([] { return 0.0f; }, [](float) {}, 0, duration)->SetTarget(this);
    return engine::TweenManager::To([material] { return material->GetFloat("_Alpha", 1); },
                                    [material](float v) { material->SetFloat("_Alpha", v); }, alpha, duration)
        ->SetTarget(this);
}

void AlphaShaderImageUIController::Show() {
    if (_material) _material->SetFloat("_Alpha", 0);
    FadeTo(1, ShowDuration);
    engine::Transform* t = GetGameObject()->GetTransform();
    // Hide leaves the pulse running, so Show may come mid-pulse. Reading the scale then, say 0.9,
    // would make that the new rest size, and the object would shrink with repeated calls.
    if (!IsPulsing()) _restScale = t->LocalScale();
    engine::TweenManager::KillTarget(t);
    t->SetLocalScale(_restScale);
    // From a rest scale of 1 this goes to 0.85 in 0.5 seconds and back in another 0.5.
    _pulse = engine::TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vec3 v) { t->SetLocalScale(v); },
                                      _restScale * PulseScale, PulseHalfPeriod)
                 ->SetLoops(-1, engine::LoopTypeEnum::Yoyo)
                 ->SetTarget(t);
}

void AlphaShaderImageUIController::Hide() { FadeTo(0, HideDuration); }

void AlphaShaderImageUIController::HideAndDestroy() {
    engine::GameObject* object = GetGameObject();
    FadeTo(0, HideDuration)->OnComplete([object] { engine::GameObject::Destroy(object); });
}

// --- bump, turn, particles -----------------------------------------------------------------------

void BumpingController::OnEnable() {
    engine::Transform* t = GetGameObject()->GetTransform();
    // Must be read before the punch starts changing the scale; OnDisable writes it back.
    _restScale = t->LocalScale();
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 v) { t->SetLocalScale(v); }, Punch,
                                Duration, Vibrato, Elasticity)
        ->SetLoops(-1)
        ->SetTarget(this);
}

void BumpingController::OnDisable() {
    // The tween is killed before the scale is restored, so that no later step overwrites it and
    // the next OnEnable reads the true rest scale.
    engine::TweenManager::KillTarget(this);
    GetGameObject()->GetTransform()->SetLocalScale(_restScale);
}

void AutorotateController::Update() { GetGameObject()->GetTransform()->Rotate(Speed.z * engine::Time::DeltaTime()); }

void AutoDestroyParticleSystem::Start() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) {
        DebugHelper::LogWarning(GetGameObject()->Name() + " has no particle system: destroyed at once");
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    // The delay is read once, here: a duration changed after Start does not move the moment of
    // destruction.
    engine::GameObject::Destroy(GetGameObject(), particles->Duration());
}

} // namespace odlet
