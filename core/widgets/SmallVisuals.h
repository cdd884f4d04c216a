// Small components for interface objects: a width kept in proportion to the
// height, an image drawn only outside a mask, an image that fades through its
// material while it pulses, a looping bump, a constant turn, and particles
// that remove their object once played.
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Images.h"

#include <memory>

namespace engine {
class Material;
class RectTransform;
} // namespace engine

namespace odlet {

// Keeps the rectangle's width at its height x Ratio; resizes only when the
// height changed.
class UIPreserveWidthRatioHelper : public engine::Component {
public:
    explicit UIPreserveWidthRatioHelper(float ratio = 1) : Ratio(ratio) {}
    float Ratio = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* _rectTransform = nullptr;
    float _lastKnownHeight = -1;
};

// An image drawn only where no mask marked the stencil ("_StencilComp" 6, not
// equal): it darkens everything outside a cut-out.
class InvertedMaskUIImage : public engine::Image {
public:
    static constexpr int StencilNotEqual = 6;
    static constexpr const char* ShaderName = "UIInvertedMask";

protected:
    void Awake() override;
};

// Fades its image through the material's "_Alpha" (the UIAlpha shader), and
// pulses while shown. The material may be shared, so it is left at 0.
class AlphaShaderImageUIController : public engine::Component {
public:
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HideDuration = 0.3f;
    static constexpr float PulseScale = 0.85f;
    static constexpr float PulseHalfPeriod = 0.5f;

    void Show();
    void Hide();
    void HideAndDestroy();
    float Alpha() const;
    bool IsPulsing() const;
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::TweenPtr FadeTo(float alpha, float duration);

    std::shared_ptr<engine::Material> _material;
    engine::TweenPtr _pulse;
    engine::Vec3 _restScale{1, 1, 1};
};

// While enabled, an endless punch of the scale.
class BumpingController : public engine::Component {
public:
    static constexpr engine::Vec3 Punch{0.04f, 0.06f, 0.1f};
    static constexpr float Duration = 0.4f;
    static constexpr int Vibrato = 10;
    static constexpr float Elasticity = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec3 _restScale{1, 1, 1};
};

// Turns by Speed (degrees per second about each axis) every frame; our
// objects turn in the screen's plane, about z.
class AutorotateController : public engine::Component {
public:
    explicit AutorotateController(engine::Vec3 speed = {}) : Speed(speed) {}
    engine::Vec3 Speed;

protected:
    void Update() override;
};

// Destroys its object once its particle system has played its duration.
class AutoDestroyParticleSystem : public engine::Component {
protected:
    void Start() override;
};

} // namespace odlet
