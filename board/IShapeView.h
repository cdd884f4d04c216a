// What a shape shows. ShapeController keeps the state and the timing of every
// transition headless and hands each visual step to its view, when it has one
// (board/view builds one per shape mesh; a headless game has none).
//
// The view owns the pivot (the parent of the shape and outline meshes, which
// carries the animator and every move, scale and depth change), the mesh
// renderer with its property block, the tap collider and the outline object.
#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"

#include <string>

namespace odlet {

// The face a shape's renderer shows: its themed pattern or one of the
// turned-over materials of MaterialLibrarySO.
enum class ShapeFaceEnum {
    Pattern = 0, // ThemedPattern::GetMaterial()
    Flipped = 1,
    FlippedToGenerateTrueOdlet = 2,
    FlippedTrueOdletFound = 3,
    FlippedTrueOdletSkipped = 4,
    FlippedTrueOdletSpoiled = 5,
    FlippedFalseOdletSpoiled = 6,
};

// The animated overlay drawn over the pattern ("_OverlayTex", started at
// "_OverlayStartTimer" = the time since the scene was loaded). None sets
// "_OverlayStartTimer" back to 0.
enum class ShapeOverlayEnum {
    None = 0,
    TemporaryFalseOdlet = 1, // MaterialLibrarySO::TexFlippedToGenerateTemporaryFalseOdlet
    FalseOdlet = 2,          // MaterialLibrarySO::TexFlippedToGenerateFalseOdlet
};

// Particle templates made as children of the pivot.
enum class ShapeEffectEnum {
    TemporaryFlipAppear = 0, // TemporaryFlipAppearParticleSystem, at the pivot, local depth 0
    SkipOdlet = 1,           // ParticleSystemSkipOdlet, keeping its own local placement
    OdletFound = 2,          // OdletFoundParticleSystem, at the pivot, local depth 0
};

class IShapeView {
public:
    virtual ~IShapeView() = default;

    // The mesh collider that taps ray-cast against.
    virtual void SetColliderOn(bool on) = 0;
    // The renderer's material: the themed pattern again after a theme change
    // or an un-flip, or a turned-over face.
    virtual void SetFace(ShapeFaceEnum face) = 0;
    virtual void SetOverlay(ShapeOverlayEnum overlay) = 0;
    virtual void PlayEffect(ShapeEffectEnum effect) = 0;

    // Selection: outline, scale, depth -1 and the flash loop; deselection
    // undoes them (settings ShapeSelect...).
    virtual void SetSelected(bool selected) = 0;
    // "_IsPositiveFlash" 1 (0 for the negative one) and a tween of
    // "_FlashAlpha" from start to end over the duration, returned.
    virtual engine::TweenPtr PositiveFlash(float duration, float start, float end) = 0;
    virtual engine::TweenPtr NegativeFlash(float duration, float start, float end) = 0;
    virtual void StartOdletShowEffect() = 0;
    virtual void StopOdletShowEffect() = 0;

    // First half of a flip: the pivot goes to depth -10 at once and the
    // animator plays "Flip" ("ReverseFlip" when reverse).
    virtual void StartFlip(bool reverse) = 0;
    // Second half, at the edge-on moment: the face is set, the pivot goes
    // back to depth 0 and "_FlashAlpha" fades from 1 to 0 in 0.3 s.
    virtual void EndFlip(ShapeFaceEnum face) = 0;

    // A copy of the outline under a new object named prefix + " Animation" at
    // the pivot, scaled from startScale to endScale over the duration while
    // its "_Color" goes from startColor to endColor with the named ease; it
    // destroys itself when the growth ends.
    virtual void GrowOutline(const std::string& sceneObjectPrefix, float duration, float startScale, float endScale,
                             engine::Color startColor, engine::Color endColor, const std::string& ease) = 0;
};

} // namespace odlet
