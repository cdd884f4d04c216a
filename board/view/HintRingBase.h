// What the two hint rings share: the ring's renderer and property block, its
// width and alpha tweens, and the moves of its scale and shader values. A
// ring mesh is one unit across at scale 1, so its scale is its diameter in
// board units.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {
class MeshRenderer;
} // namespace engine

namespace odlet {

class HintRingBase : public engine::Component {
public:
    // Stops every move of the ring and hides it: scale 0, "_Width" 0.5, "_Alpha" 0.
    void ResetAnimation();

    float Width() const;
    float Alpha() const;
    engine::Color RingColor() const;

protected:
    void Awake() override;

    // Sets one value in the block and hands the block to the renderer.
    void SetValue(const std::string& property, float value);
    void SetColor(const std::string& property, engine::Color value);
    // A tween of a block value from wherever it is when the tween starts.
    engine::TweenPtr TweenValue(const std::string& property, float end, float duration);
    engine::TweenPtr TweenScale(float diameter, float duration);
    void KillRingTweens();

    engine::MeshRenderer* _meshRenderer = nullptr;
    std::shared_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    engine::TweenPtr _widthTween;
    engine::TweenPtr _alphaTween;
};

} // namespace odlet
