// The menu tutorial's spotlight: a dark layer over the whole screen with a
// round hole over the control the player must press, and a ring around the
// hole that closes in and then pulses for as long as it is shown. The hole is
// a stencil mask (a disc that marks the stencil) and the dark layer an
// inverted-mask image under it, drawn only where nothing was marked.
//
// Layout of the object: the root (this component, over the whole parent),
// under it the scaled ring transform holding the hole (with the dark layer
// under the hole) and the ring image; the ring's material fades by "_Alpha".
#pragma once

#include "engine/base/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
class Material;
class RectTransform;
class Transform;
} // namespace engine

namespace odlet {

class TutorialMaskUIController : public engine::Component {
public:
    struct Views {
        engine::Image* MaskImage = nullptr;                  // the ring, on a material with "_Alpha"
        engine::RectTransform* MaskImageTransform = nullptr; // what is scaled: the ring and the hole
        engine::Image* InvertedMaskImage = nullptr;          // the dark layer
    };

    static constexpr float RingFadeInDuration = 0.3f;
    static constexpr float RingStartScale = 2;
    static constexpr float RingCloseDuration = 0.5f;
    static constexpr float PulseScale = 0.9f;
    static constexpr float PulseDuration = 0.6f;
    static constexpr float DarkAlpha = 0.8f;
    static constexpr float DarkFadeInDuration = 0.8f;
    static constexpr float HiddenScale = 10;
    // The hole's diameter at scale 1 when none is given, in reference units.
    static constexpr float DefaultDiameter = 260;

    // The spotlight over the whole parent, inactive until shown.
    static TutorialMaskUIController* Create(engine::Transform* parent);

    explicit TutorialMaskUIController(const Views& views);

    // Centres the hole at a point of the parent (reference units, from its
    // centre) with that diameter at scale 1.
    void PlaceAt(engine::Vec2 position, float diameter = DefaultDiameter);
    // Activates the object and shows it, after `delay` seconds when above 0.
    // A Hide before the wait is over cancels the show.
    engine::Routine DoShow(float delay);
    void Show();
    // The hole opens past the screen and the dark layer fades out over the
    // duration; then the object is deactivated.
    void Hide(float duration);

    float RingAlpha() const;
    float RingScale() const;
    float DarkLayerAlpha() const;
    bool IsPulsing() const { return _isPulsing; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void KillRingTweens();
    void SetRingAlpha(float alpha);
    void SetDarkAlpha(float alpha);
    void SetRingScale(float scale);
    engine::Transform* RingTransform() const;

    engine::Image* _maskImage;
    engine::RectTransform* _maskImageTransform;
    engine::Image* _invertedMaskImage;
    // The ring's own copy of its material, so each spotlight fades alone.
    std::shared_ptr<engine::Material> _maskMaterial;
    // Each show and hide takes a new number; a pending show runs only if
    // nothing came after it.
    int _showCounter = 0;
    bool _isPulsing = false;
};

} // namespace odlet
