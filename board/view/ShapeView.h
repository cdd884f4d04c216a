// The drawing of one board shape: the component on the shape's mesh object,
// under its pivot (which carries the animator, and which every move, scale
// and depth change applies to) and beside its outline object. It plays what
// the shape's controller asks for: selection, flashes, the reveal of the
// Odlet, the flips with their faces, the overlays of half-turned shapes, the
// growing outlines and the found-Odlet animation, with the settings' timings.
//
// Every shader value goes through one property block per renderer, so a
// shape's flash never touches the pattern material its twin shares.
#pragma once

#include "board/IShapeView.h"
#include "board/view/BoardMaterials.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class MeshCollider;
class MeshRenderer;
class Transform;
} // namespace engine

namespace odlet {

class ShapeView : public engine::Component, public IShapeView {
public:
    // A flip swaps the face this long after it starts, when the shape is edge-on.
    static constexpr float FlipFaceDelay = 0.25f;
    // How long a flip's landing flash and a deselection's fade last.
    static constexpr float FlipLandingFlashDuration = 0.3f;
    static constexpr float FlashFadeDuration = 0.2f;
    // The local depths of the pivot: at rest, raised (selected or shown) and flipping.
    static constexpr float RestDepth = 0;
    static constexpr float RaisedDepth = -1;
    static constexpr float FlipDepth = -10;
    // The growing outline copies sit this far in front of the shape.
    static constexpr float GrowingOutlineDepth = -0.1f;
    // How long an overlay takes to come in (the shader's fade, with a margin).
    static constexpr float OverlayComingInDuration = 0.6f;

    using MaterialSource = std::function<std::shared_ptr<engine::Material>()>;

    // Set up by the board when it builds the shape: where the pattern
    // material comes from (the tinted one its twin shares, rebuilt after a
    // change of theme) and the outline object. Shows the pattern.
    void Setup(MaterialSource patternMaterial, engine::GameObject* outline);

    // IShapeView.
    void SetColliderOn(bool on) override;
    void SetFace(ShapeFaceEnum face) override;
    void SetOverlay(ShapeOverlayEnum overlay) override;
    void PlayEffect(ShapeEffectEnum effect) override;
    void SetSelected(bool selected) override;
    engine::TweenPtr PositiveFlash(float duration, float start, float end) override;
    engine::TweenPtr NegativeFlash(float duration, float start, float end) override;
    void StartOdletShowEffect() override;
    void StopOdletShowEffect() override;
    void StartFlip(bool reverse) override;
    void EndFlip(ShapeFaceEnum face) override;
    void GrowOutline(const std::string& sceneObjectPrefix, float duration, float startScale, float endScale,
                     engine::Color startColor, engine::Color endColor, const std::string& ease) override;

    // A whole flip, both halves (for tools and tests; the controller times its own).
    engine::Routine DoFlip(ShapeFaceEnum face, bool reverse);
    bool IsColliderOn() const;
    ShapeFaceEnum Face() const { return _face; }

    // The outline copy that grows and changes colour, then goes away: the
    // object made (null when the shape has no outline).
    engine::GameObject* GrowOutlineObject(const std::string& sceneObjectPrefix, float duration, float startScale,
                                          float endScale, engine::Color startColor, engine::Color endColor,
                                          engine::EaseEnum ease);
    // A board effect template made under the pivot, at its centre.
    engine::GameObject* SpawnEffect(std::string_view templateName, bool atPivotCentre = true);

    // What the shape shows, for the board and its tests.
    float FlashAlpha() const;
    bool IsOutlineShown() const;
    engine::Transform* Pivot() const { return _mainTransform; }
    engine::MeshRenderer* Renderer() const { return _shapeMeshRenderer; }
    engine::GameObject* OutlineObject() const { return _outlineSceneObject; }
    const engine::TweenPtr& FlashLoopTween() const { return _flashLoopTween; }

protected:
    void Awake() override;
    void Start() override;
    // Feeds the overlay its clock while it comes in.
    void Update() override;

private:
    engine::TweenPtr Flash(bool positive, float duration, float start, float end);
    // The soft endless flash that follows a selection or a reveal.
    void StartFlashLoop(float maxAlpha, float duration);
    // Stops the flashes, their loop and every move of the pivot.
    void KillShapeTweens();
    // Back to rest: scale 1, depth 0, flash faded out.
    void SettleBack();
    void SetPivotDepth(float depth);
    engine::TweenPtr ScalePivot(float scale, float duration);
    void ApplyBlock();

    engine::Transform* _mainTransform = nullptr;
    engine::MeshCollider* _meshyCooly = nullptr;
    engine::MeshRenderer* _shapeMeshRenderer = nullptr;
    engine::Animator* _animator = nullptr;
    engine::GameObject* _outlineSceneObject = nullptr;
    MaterialSource _patternMaterial;
    std::shared_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    engine::TweenPtr _flashTween;     // the flash that leads into the loop
    engine::TweenPtr _flashLoopTween; // the endless loop of selection or reveal
    engine::TweenPtr _outlineColorLoop;
    ShapeFaceEnum _face = ShapeFaceEnum::Pattern;
    bool _isOverlayComingIn = false;
};

} // namespace odlet
