// The tutorial's spotlight.
#include "progress/view/TutorialMaskUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/render/Material.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"

namespace odlet {

namespace {

// Wider than any screen however far the hole is moved, even at the pulse's
// smallest scale.
constexpr float DarkLayerSide = 9000;

} // namespace

// Builds the objects so that one transform, the ring, carries the hole, the dark layer and the
// ring image: moving or scaling it keeps all three together. The object is left inactive, and
// DoShow is what activates it.
TutorialMaskUIController* TutorialMaskUIController::Create(engine::Transform* parent) {
    engine::RectTransform* root = UIBuilder::CreateRect("TutorialMask", parent, UIPlacement::FullScreen());
    engine::RectTransform* ring = UIBuilder::CreateRect(
        "MaskRing", root->GetTransform(), UIPlacement::Centered({0, 0}, {DefaultDiameter, DefaultDiameter}));

    engine::Image* hole =
        UIBuilder::CreateImage("Hole", ring->GetTransform(), UIPlacement::FullScreen(), {1, 1, 1, 1}, "circle");
    hole->SetMaterial(std::make_shared<engine::Material>("UIMaskCutout"));
    hole->RaycastTarget = false;
    // The disc still marks the stencil but is not drawn itself, so the control under the hole
    // stays visible.
    hole->GetGameObject()->AddComponent<engine::Mask>()->ShowMaskGraphic = false;
    // A child of the hole, because the inverted mask works against the stencil that the hole
    // marks. It also scales with the ring: at the pulse's 0.9 its side is 8100. Its alpha starts
    // at 0, so nothing darkens before Show.
    engine::Image* dark = UIBuilder::CreateImage("DarkLayer", hole->GetTransform(),
                                                 UIPlacement::Centered({0, 0}, {DarkLayerSide, DarkLayerSide}),
                                                 {1, 1, 1, 0}, "tutorial_dark_layer");
    dark->SetMaterial(std::make_shared<engine::Material>("UIInvertedMask"));
    // The spotlight points; it never takes a tap, not even outside the hole.
    dark->RaycastTarget = false;

    // The ring is a little wider than the hole, so its glow sits on the dark.
    engine::Image* ringImage = UIBuilder::CreateImage(
        "Ring", ring->GetTransform(), UIPlacement::Centered({0, 0}, {DefaultDiameter * 1.25f, DefaultDiameter * 1.25f}),
        {1, 1, 1, 1}, "tutorial_spotlight_ring");
    ringImage->SetMaterial(std::make_shared<engine::Material>("UIAlpha"));
    ringImage->RaycastTarget = false;

    auto* mask = root->GetGameObject()->AddComponent<TutorialMaskUIController>(Views{ringImage, ring, dark});
    root->GetGameObject()->SetActive(false);
    return mask;
}

TutorialMaskUIController::TutorialMaskUIController(const Views& views)
    : _maskImage(views.MaskImage), _maskImageTransform(views.MaskImageTransform),
      _invertedMaskImage(views.InvertedMaskImage) {}

void TutorialMaskUIController::Awake() {
    if (_maskImage) {
        // The fades write "_Alpha" into the material, so the image gets its own clone; writing to
        // a shared one would fade every image that uses it. An image without a material gets a
        // fresh "UIAlpha".
        auto shared = _maskImage->GetMaterial();
        _maskMaterial = shared ? shared->Clone() : std::make_shared<engine::Material>("UIAlpha");
        _maskImage->SetMaterial(_maskMaterial);
    }
    SetRingAlpha(0);
    SetDarkAlpha(0);
}

// The pulse loops without end, so it has to be killed here. Hide does not fade the ring itself;
// its alpha goes back to 0 at this point.
void TutorialMaskUIController::OnDisable() {
    KillRingTweens();
    SetRingAlpha(0);
}

engine::Transform* TutorialMaskUIController::RingTransform() const {
    return _maskImageTransform ? _maskImageTransform->GetTransform() : nullptr;
}

// The ring has two tween targets: the material for its alpha and the transform for its scale. Show
// and Hide register their tweens under these same pointers; a tween given another target would
// survive this call.
void TutorialMaskUIController::KillRingTweens() {
    if (_maskMaterial) engine::TweenManager::KillTarget(_maskMaterial.get());
    if (engine::Transform* ring = RingTransform()) engine::TweenManager::KillTarget(ring);
    _isPulsing = false;
}

void TutorialMaskUIController::SetRingAlpha(float alpha) {
    if (_maskMaterial) _maskMaterial->SetFloat("_Alpha", alpha);
}

// Changes the alpha alone and keeps the colour the image was built with.
void TutorialMaskUIController::SetDarkAlpha(float alpha) {
    if (!_invertedMaskImage) return;
    engine::Color c = _invertedMaskImage->GetColor();
    c.a = alpha;
    _invertedMaskImage->SetColor(c);
}

void TutorialMaskUIController::SetRingScale(float scale) {
    if (engine::Transform* ring = RingTransform()) ring->SetLocalScale({scale, scale, 1});
}

float TutorialMaskUIController::RingAlpha() const { return _maskMaterial ? _maskMaterial->GetFloat("_Alpha") : 0; }
// The scale is uniform, so x stands for both axes.
float TutorialMaskUIController::RingScale() const {
    engine::Transform* ring = RingTransform();
    return ring ? ring->LocalScale().x : 0;
}
float TutorialMaskUIController::DarkLayerAlpha() const {
    return _invertedMaskImage ? _invertedMaskImage->GetColor().a : 0;
}

// Sets sizes and leaves the local scale alone, so a running close or pulse carries on around the
// new size. A diameter of 130 gives a scale of 0.5 and a ring image of 325 x 0.5 = 162.5.
void TutorialMaskUIController::PlaceAt(engine::Vec2 position, float diameter) {
    if (!_maskImageTransform) return;
    _maskImageTransform->AnchoredPosition = position;
    float scale = diameter / DefaultDiameter;
    _maskImageTransform->SizeDelta = {diameter, diameter};
    if (_maskImage) {
        // The ring image has a fixed size of its own and does not follow its parent's, so it is
        // resized here to stay 1.25 times as wide as the hole.
        if (auto* rect = _maskImage->GetComponent<engine::RectTransform>())
            rect->SizeDelta = {DefaultDiameter * 1.25f * scale, DefaultDiameter * 1.25f * scale};
    }
}

engine::Routine TutorialMaskUIController::DoShow(float delay) {
    // If this show takes number 1 and a Hide during the wait makes it 2, the check after the wait
    // fails and the spotlight stays hidden.
    int counter = ++_showCounter;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Hidden (or shown again) meanwhile: this show is no longer wanted.
    if (counter != _showCounter) co_return;
    GetGameObject()->SetActive(true);
    Show();
}

// Restarts the animation from its first frame, whatever was running, and cancels any DoShow still
// waiting. It does not activate the object; DoShow does that just before calling it.
void TutorialMaskUIController::Show() {
    ++_showCounter;
    KillRingTweens();
    // A hide still fading out would deactivate the spotlight at its end.
    if (_invertedMaskImage) engine::TweenManager::KillTarget(_invertedMaskImage);
    engine::Transform* ring = RingTransform();
    if (_maskMaterial) {
        SetRingAlpha(0);
        // The tween's functions hold a shared pointer, so the material lives as long as the tween
        // does.
        auto material = _maskMaterial;
        engine::TweenManager::To([material] { return material->GetFloat("_Alpha"); },
                                 [material](float v) { material->SetFloat("_Alpha", v); }, 1, RingFadeInDuration)
            ->SetTarget(material.get());
    }
    if (ring) {
        // The ring starts at twice its size and closes in: a hole of 260 goes from 520 to 260,
        // then pulses between 260 and 234.
        SetRingScale(RingStartScale);
        auto scaleTo = [ring](float to, float duration) {
            return engine::TweenManager::To([ring] { return ring->LocalScale().x; },
                                            [ring](float s) {
                                                ring->SetLocalScale({s, s, 1});
                                            },
                                            to, duration)
                ->SetTarget(ring);
        };
        // The pulse starts only once the closing is done, since both drive the same scale. scaleTo
        // is captured by copy because the local one is gone by then. Loops of -1 repeat until
        // KillRingTweens.
        scaleTo(1, RingCloseDuration)->OnComplete([this, scaleTo] {
            _isPulsing = true;
            scaleTo(PulseScale, PulseDuration)->SetLoops(-1, engine::LoopTypeEnum::Yoyo);
        });
    }
    if (_invertedMaskImage) {
        SetDarkAlpha(0);
        engine::Image* dark = _invertedMaskImage;
        // Runs apart from the ring: the dark reaches 0.8 after 0.8 seconds, when the ring has
        // already closed and begun to pulse.
        engine::TweenManager::To([dark] { return dark->GetColor().a; },
                                 [dark](float a) {
                                     engine::Color c = dark->GetColor();
                                     c.a = a;
                                     dark->SetColor(c);
                                 },
                                 DarkAlpha, DarkFadeInDuration)
            ->SetTarget(dark);
    }
}

// Opens the hole from its current scale, so a hide in the middle of a pulse does not jump. An
// inactive spotlight has nothing to animate, but its pending show is cancelled all the same.
void TutorialMaskUIController::Hide(float duration) {
    // A show still waiting for its delay is cancelled.
    ++_showCounter;
    engine::GameObject* object = GetGameObject();
    if (!object->ActiveSelf()) return;
    // The endless pulse would otherwise go on writing the scale against the tween that opens the
    // hole.
    KillRingTweens();
    // At scale 10 a hole of 260 is 2600 units wide.
    if (engine::Transform* ring = RingTransform())
        engine::TweenManager::To([ring] { return ring->LocalScale().x; },
                                 [ring](float s) {
                                     ring->SetLocalScale({s, s, 1});
                                 },
                                 HiddenScale, duration)
            ->SetEase(engine::EaseEnum::InOutCirc)
            ->SetTarget(ring);
    if (_invertedMaskImage) {
        engine::Image* dark = _invertedMaskImage;
        // Stops the fade-in of a recent show, which would pull the alpha back up while this one
        // lowers it.
        engine::TweenManager::KillTarget(dark);
        engine::TweenManager::To([dark] { return dark->GetColor().a; },
                                 [dark](float a) {
                                     engine::Color c = dark->GetColor();
                                     c.a = a;
                                     dark->SetColor(c);
                                 },
                                 0, duration)
            ->SetTarget(dark)
            ->OnComplete([object] { object->SetActive(false); });
    } else {
        // The deactivation hangs on the end of the dark layer's fade; with no such layer there is
        // no fade to wait for.
        object->SetActive(false);
    }
}

} // namespace odlet
