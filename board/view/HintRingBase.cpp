// The shared moves of the hint rings.
#include "board/view/HintRingBase.h"

#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace odlet {

// Drives a ring through two channels: the scale of its transform, and shader values written to one
// property block that is then handed to the renderer. Awake makes that block and has to run before
// a value is set or tweened; until then the getters answer 0 or white. Both kinds of tween carry a
// target, so they can be stopped through the transform or the renderer even when no member holds
// them.
void HintRingBase::Awake() {
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    _materialPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
}

void HintRingBase::KillRingTweens() {
    if (_widthTween) _widthTween->Kill();
    if (_alphaTween) _alphaTween->Kill();
    _widthTween.reset();
    _alphaTween.reset();
    // Scale tweens are kept in no member, so they are found by their target.
    engine::TweenManager::KillTarget(GetTransform());
}

void HintRingBase::ResetAnimation() {
    KillRingTweens();
    // Catches value tweens that the two members no longer hold. The kills come before the writes
    // below, which a running tween would overwrite.
    if (_meshRenderer) engine::TweenManager::KillTarget(_meshRenderer);
    GetTransform()->SetLocalScale({0, 0, 0});
    SetValue("_Width", 0.5f);
    SetValue("_Alpha", 0);
}

void HintRingBase::SetValue(const std::string& property, float value) {
    _materialPropertyBlock->SetFloat(property, value);
    if (_meshRenderer) _meshRenderer->SetPropertyBlock(*_materialPropertyBlock);
}

void HintRingBase::SetColor(const std::string& property, engine::Color value) {
    _materialPropertyBlock->SetColor(property, value);
    if (_meshRenderer) _meshRenderer->SetPropertyBlock(*_materialPropertyBlock);
}

engine::TweenPtr HintRingBase::TweenValue(const std::string& property, float end, float duration) {
    // The closures share ownership of the block and copy the name, so both outlast this call; the
    // renderer is a plain pointer they do not own.
    auto block = _materialPropertyBlock;
    auto* renderer = _meshRenderer;
    return engine::TweenManager::To([block, property] { return block->GetFloat(property); },
                                    [block, renderer, property](float v) {
                                        block->SetFloat(property, v);
                                        if (renderer) renderer->SetPropertyBlock(*block);
                                    },
                                    end, duration)
        ->SetTarget(_meshRenderer);
}

engine::TweenPtr HintRingBase::TweenScale(float diameter, float duration) {
    engine::Transform* t = GetTransform();
    return engine::TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    engine::Vec3{diameter, diameter, diameter}, duration)
        ->SetTarget(t);
}

float HintRingBase::Width() const { return _materialPropertyBlock ? _materialPropertyBlock->GetFloat("_Width") : 0; }
float HintRingBase::Alpha() const { return _materialPropertyBlock ? _materialPropertyBlock->GetFloat("_Alpha") : 0; }
engine::Color HintRingBase::RingColor() const {
    return _materialPropertyBlock ? _materialPropertyBlock->GetColor("_Color") : engine::Color::White();
}

} // namespace odlet
