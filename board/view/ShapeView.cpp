// Selection, flashes, reveal, flips, overlays and outline effects of a shape.
#include "board/view/ShapeView.h"

#include "board/BoardSettings.h"
#include "board/view/BoardTemplates.h"
#include "core/config/SettingsSO.h"
#include "core/util/view/MaterialHelper.h"
#include "engine/animator/Animator.h"
#include "engine/app/Time.h"
#include "engine/render/SceneRenderers.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace odlet {

// Drives how one shape looks: its face, flashes, overlay, depth and scale, and the outline beside
// it. Awake has to run before the effects, since it finds the pivot (the parent, or the object
// itself when there is none) and makes the property block that flashes and overlays write to.
// Selection and the reveal follow the same path: kill the running tweens, raise and scale the
// pivot, play a leading flash, then loop a soft one until the next kill. Update only works while
// an overlay is coming in.
void ShapeView::Awake() {
    _mainTransform = GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform();
    _meshyCooly = GetComponent<engine::MeshCollider>();
    _shapeMeshRenderer = GetComponent<engine::MeshRenderer>();
    _animator = _mainTransform->GetGameObject()->GetComponent<engine::Animator>();
    _materialPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
}

// Applies the stored face again, because a SetFace made before Awake had no renderer to put it on.
void ShapeView::Start() { SetFace(_face); }

void ShapeView::Update() {
    if (!_isOverlayComingIn) return;
    float now = float(engine::Time::TimeSinceLevelLoad());
    float start = _materialPropertyBlock->GetFloat("_OverlayStartTimer");
    _isOverlayComingIn = now - start < OverlayComingInDuration;
    // The last step pins the time to the exact end of the fade, whatever the frame rate. With a
    // start of 10, a frame at 10.3 writes 10.3, and one at 10.65 writes 10.6 and ends the updates.
    _materialPropertyBlock->SetFloat("_OverlayTime", _isOverlayComingIn ? now : start + OverlayComingInDuration);
    ApplyBlock();
}

// The material source has to be stored before SetFace, which calls it at once. The outline may be
// null, and the methods that use it check for that.
void ShapeView::Setup(MaterialSource patternMaterial, engine::GameObject* outline) {
    _patternMaterial = std::move(patternMaterial);
    _outlineSceneObject = outline;
    SetFace(ShapeFaceEnum::Pattern);
}

void ShapeView::SetFace(ShapeFaceEnum face) {
    // Recorded even without a renderer, so that Start can apply it later.
    _face = face;
    if (!_shapeMeshRenderer) return;
    // The source is asked each time the pattern is shown, so setting the face again picks up a
    // rebuilt material.
    if (face == ShapeFaceEnum::Pattern)
        _shapeMeshRenderer->SharedMaterial = _patternMaterial ? _patternMaterial() : nullptr;
    else
        _shapeMeshRenderer->SharedMaterial = BoardMaterials::Face(face);
}

void ShapeView::SetColliderOn(bool on) {
    if (_meshyCooly) _meshyCooly->SetEnabled(on);
}

bool ShapeView::IsColliderOn() const { return _meshyCooly && _meshyCooly->IsEnabled(); }

// Reads this view's own block, so it needs Awake to have run.
float ShapeView::FlashAlpha() const { return _materialPropertyBlock->GetFloat("_FlashAlpha"); }

bool ShapeView::IsOutlineShown() const { return _outlineSceneObject && _outlineSceneObject->ActiveSelf(); }

// Values written straight into the block are handed to the renderer here, so each method that sets
// some ends with this call or makes it before starting its tween.
void ShapeView::ApplyBlock() {
    if (_shapeMeshRenderer) _shapeMeshRenderer->SetPropertyBlock(*_materialPropertyBlock);
}

// Moves the pivot at once, without a tween, and keeps its x and y.
void ShapeView::SetPivotDepth(float depth) {
    engine::Vec3 p = _mainTransform->LocalPosition();
    _mainTransform->SetLocalPosition({p.x, p.y, depth});
}

engine::TweenPtr ShapeView::ScalePivot(float scale, float duration) {
    engine::Transform* pivot = _mainTransform;
    // The tween is tied to the pivot as its target. Callers drop the returned handle, so that
    // target is how KillShapeTweens finds the tween again.
    return engine::TweenManager::To([pivot] { return pivot->LocalScale(); },
                                    [pivot](engine::Vec3 s) { pivot->SetLocalScale(s); }, engine::Vec3{scale, scale, 1},
                                    duration)
        ->SetTarget(pivot);
}

void ShapeView::KillShapeTweens() {
    // The leading flash goes too: left running, its completion would start a
    // flash loop on a shape that is no longer selected.
    if (_flashTween) _flashTween->Kill();
    if (_flashLoopTween) _flashLoopTween->Kill();
    _flashTween.reset();
    _flashLoopTween.reset();
    // Stops the scale tweens, for which no handle is kept.
    engine::TweenManager::KillTarget(_mainTransform);
}

engine::TweenPtr ShapeView::Flash(bool positive, float duration, float start, float end) {
    // Both kinds of flash animate the same _FlashAlpha, so the sign must be set before the tween
    // starts.
    _materialPropertyBlock->SetFloat("_IsPositiveFlash", positive ? 1.0f : 0.0f);
    ApplyBlock();
    return MaterialHelper::TweenMaterialProperty(_shapeMeshRenderer, _materialPropertyBlock, "_FlashAlpha", start, end,
                                                 duration);
}

// A negative duration asks for the one in the settings: -1 takes the setting, while 0 stays 0.
engine::TweenPtr ShapeView::PositiveFlash(float duration, float start, float end) {
    return Flash(true, duration < 0 ? BoardSettings().ShapePositiveFlashDuration : duration, start, end);
}

engine::TweenPtr ShapeView::NegativeFlash(float duration, float start, float end) {
    return Flash(false, duration < 0 ? BoardSettings().ShapeNegativeFlashDuration : duration, start, end);
}

// Runs up to maxAlpha and back without end, so it lasts until KillShapeTweens stops it.
void ShapeView::StartFlashLoop(float maxAlpha, float duration) {
    // Starting from the alpha the renderer holds now avoids a jump when the loop takes over from
    // the leading flash.
    float current = _shapeMeshRenderer ? _shapeMeshRenderer->PropertyBlock().GetFloat("_FlashAlpha") : FlashAlpha();
    _flashLoopTween = MaterialHelper::TweenMaterialProperty(_shapeMeshRenderer, _materialPropertyBlock, "_FlashAlpha",
                                                            current, maxAlpha, duration)
                          ->SetDelay(BoardSettings().ShapeSelectFlashLoopDelay)
                          ->SetLoops(-1, engine::LoopTypeEnum::Yoyo);
}

// Both callers kill the shape's tweens first; otherwise a running scale or flash loop would
// compete with the ones started here.
void ShapeView::SettleBack() {
    ScalePivot(1, BoardSettings().ShapeSelectScaleDuration);
    SetPivotDepth(RestDepth);
    // The fade starts from wherever the killed flash stopped, and is skipped when nothing is left
    // to fade.
    if (FlashAlpha() > 0) {
        auto* renderer = _shapeMeshRenderer;
        MaterialHelper::TweenMaterialProperty(renderer, _materialPropertyBlock, "_FlashAlpha", FlashAlpha(), 0,
                                              FlashFadeDuration);
    }
}

void ShapeView::SetSelected(bool selected) {
    const SettingsSO& s = BoardSettings();
    if (_outlineSceneObject) _outlineSceneObject->SetActive(selected);
    // Done for both outcomes, so selecting a shape again restarts its effect instead of stacking a
    // second one.
    KillShapeTweens();
    if (!selected) {
        SettleBack();
        return;
    }
    ScalePivot(s.ShapeSelectScale, s.ShapeSelectScaleDuration);
    SetPivotDepth(RaisedDepth);
    _flashTween = PositiveFlash(s.ShapeSelectFlashDuration, 1, 0);
    // The finished flash drops its own handle before the loop begins, leaving only the loop's
    // handle to kill.
    _flashTween->OnComplete([this] {
        _flashTween.reset();
        StartFlashLoop(BoardSettings().ShapeSelectFlashLoopMaxAlpha, BoardSettings().ShapeSelectFlashLoopDuration);
    });
}

void ShapeView::StartOdletShowEffect() {
    const SettingsSO& s = BoardSettings();
    if (_outlineSceneObject) _outlineSceneObject->SetActive(true);
    KillShapeTweens();
    if (auto* outline = _outlineSceneObject ? _outlineSceneObject->GetComponent<engine::MeshRenderer>() : nullptr) {
        // A second reveal without a stop in between would otherwise leave the earlier colour loop
        // running on the same outline.
        if (_outlineColorLoop) _outlineColorLoop->Kill();
        // The outline gets a block of its own, which keeps its colour out of the block that holds
        // the shape's flash and overlay.
        _outlineColorLoop =
            MaterialHelper::TweenMaterialProperty(outline, std::make_shared<engine::MaterialPropertyBlock>(), "_Color",
                                                  s.OdletShowOutlineFlashStartColor, s.OdletShowOutlineFlashEndColor,
                                                  s.OdletShowOutlineFlashDuration)
                ->SetLoops(-1, engine::LoopTypeEnum::Yoyo);
    }
    ScalePivot(s.OdletShowScale, s.OdletShowScaleDuration);
    SetPivotDepth(RaisedDepth);
    // The leading flash and the loop after it share one duration setting here, whereas a selection
    // has a setting for each.
    _flashTween = PositiveFlash(s.OdletShowFlashLoopDuration, 1, 0);
    _flashTween->OnComplete([this] {
        _flashTween.reset();
        StartFlashLoop(BoardSettings().OdletShowFlashLoopMaxAlpha, BoardSettings().OdletShowFlashLoopDuration);
    });
}

void ShapeView::StopOdletShowEffect() {
    if (_outlineSceneObject) _outlineSceneObject->SetActive(false);
    KillShapeTweens();
    // The outline's colour loop ends with the reveal; left running, the next
    // selection would show a rim still blinking between the reveal's colours.
    if (_outlineColorLoop) _outlineColorLoop->Kill();
    _outlineColorLoop.reset();
    // Killing the loop leaves its last colour on the renderer. An empty block removes it, and this
    // has to follow the kill so that the loop cannot write the colour again.
    if (auto* outline = _outlineSceneObject ? _outlineSceneObject->GetComponent<engine::MeshRenderer>() : nullptr)
        outline->SetPropertyBlock({});
    SettleBack();
}

// Only brings the pivot forward and starts the animation; the face stays as it was until EndFlip.
// The caller has to wait FlipFaceDelay between the two.
void ShapeView::StartFlip(bool reverse) {
    SetPivotDepth(FlipDepth);
    if (_animator) _animator->Play(reverse ? "ReverseFlip" : "Flip");
}

void ShapeView::EndFlip(ShapeFaceEnum face) {
    SetFace(face);
    SetPivotDepth(RestDepth);
    PositiveFlash(FlipLandingFlashDuration, 1, 0);
}

// Ends as soon as the face is swapped, without waiting for the landing flash.
engine::Routine ShapeView::DoFlip(ShapeFaceEnum face, bool reverse) {
    StartFlip(reverse);
    co_await engine::WaitSeconds(FlipFaceDelay);
    EndFlip(face);
}

void ShapeView::SetOverlay(ShapeOverlayEnum overlay) {
    if (overlay == ShapeOverlayEnum::None) {
        _materialPropertyBlock->SetFloat("_OverlayStartTimer", 0);
        // Stops Update from feeding the clock of an overlay that is gone.
        _isOverlayComingIn = false;
    } else {
        // A start of exactly 0 means no overlay to the shader.
        float now = std::max(float(engine::Time::TimeSinceLevelLoad()), 1e-4f);
        _materialPropertyBlock->SetFloat("_OverlayStartTimer", now);
        // Time and start are equal at first, so the fade begins at zero elapsed; Update then moves
        // the time on.
        _materialPropertyBlock->SetFloat("_OverlayTime", now);
        _materialPropertyBlock->SetTexture("_OverlayTex", BoardMaterials::OverlayTexture(overlay));
        _isOverlayComingIn = true;
    }
    ApplyBlock();
}

void ShapeView::PlayEffect(ShapeEffectEnum effect) {
    switch (effect) {
    case ShapeEffectEnum::TemporaryFlipAppear: SpawnEffect("TemporaryFlipAppearParticleSystem"); break;
    // Passing false keeps the position the template comes with, where the other effects are
    // centred on the pivot.
    case ShapeEffectEnum::SkipOdlet: SpawnEffect("ParticleSystemSkipOdlet", false); break;
    case ShapeEffectEnum::OdletFound: SpawnEffect("OdletFoundParticleSystem"); break;
    }
}

engine::GameObject* ShapeView::SpawnEffect(std::string_view templateName, bool atPivotCentre) {
    engine::GameObject* effect = BoardTemplates::Instantiate(templateName, _mainTransform);
    if (effect && atPivotCentre) effect->GetTransform()->SetLocalPosition({0, 0, 0});
    return effect;
}

// The controller's way in: it takes the ease by name and drops the object, which removes itself
// when done.
void ShapeView::GrowOutline(const std::string& sceneObjectPrefix, float duration, float startScale, float endScale,
                            engine::Color startColor, engine::Color endColor, const std::string& ease) {
    GrowOutlineObject(sceneObjectPrefix, duration, startScale, endScale, startColor, endColor,
                      engine::EaseFromName(ease));
}

engine::GameObject* ShapeView::GrowOutlineObject(const std::string& sceneObjectPrefix, float duration, float startScale,
                                                 float endScale, engine::Color startColor, engine::Color endColor,
                                                 engine::EaseEnum ease) {
    auto* source = _outlineSceneObject ? _outlineSceneObject->GetComponent<engine::MeshRenderer>() : nullptr;
    // Without an outline that has a renderer there is nothing to copy.
    if (!source) return nullptr;
    // Made beside the pivot and not under it, so the shape's own scaling and flips do not carry
    // the growing outline along.
    engine::GameObject* grower = engine::GameObject::Create(sceneObjectPrefix + " Animation", _mainTransform->Parent());
    if (!grower) return nullptr;
    grower->GetTransform()->SetPosition(_mainTransform->Position());
    grower->GetTransform()->SetLocalScale({startScale, startScale, 1});

    // The copy keeps the outline's placement relative to the pivot, in front of the shape.
    engine::GameObject* copy = engine::GameObject::Create(_outlineSceneObject->Name(), grower->GetTransform());
    engine::Vec3 local = _outlineSceneObject->GetTransform()->LocalPosition();
    copy->GetTransform()->SetLocalPosition({local.x, local.y, GrowingOutlineDepth});
    // The copy keeps the outline's own scale while its parent does the growing, so the two
    // multiply: 1.1 under a parent at 1.5 shows at 1.65.
    copy->GetTransform()->SetLocalScale(_outlineSceneObject->GetTransform()->LocalScale());
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = source->SharedMesh;
    // Mesh and material are shared with the real outline, which is why the colour below goes
    // through a separate block.
    renderer->SharedMaterial = source->SharedMaterial;

    engine::Transform* t = grower->GetTransform();
    // When the growth ends, destroying the parent takes the copy with it.
    engine::TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                             engine::Vec3{endScale, endScale, endScale}, duration)
        ->SetTarget(t)
        ->OnComplete([grower] { engine::GameObject::Destroy(grower); });
    // Colour and growth last equally long, but the ease is applied to the colour alone.
    MaterialHelper::TweenMaterialProperty(renderer, std::make_shared<engine::MaterialPropertyBlock>(), "_Color",
                                          startColor, endColor, duration)
        ->SetEase(ease);
    // The pointer is good only until the growth completes, so a caller should not keep it longer.
    return grower;
}

} // namespace odlet
