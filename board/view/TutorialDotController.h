// The in-game tutorial's finger dot: a marker that fades in on the board,
// glides to a shape and shows a tap there with a ring that widens and fades.
// The object lies in the shape container's frame, so shape centres are its
// positions; it stands at depth -20, in front of the board. Its two children
// (the dot and the tap ring) each draw a quad whose shader fades by
// "_Alpha", and both start invisible.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

namespace odlet {

class TutorialDotController : public engine::Component {
public:
    static constexpr float Depth = -20;
    static constexpr float AppearDuration = 0.3f;
    static constexpr float MoveDuration = 1.0f;
    static constexpr float MoveAndTouchDuration = 1.5f;
    static constexpr float TouchShowDuration = 0.2f;
    static constexpr float TouchWidenDuration = 0.3f;
    static constexpr float TouchRingScale = 2.5f;
    static constexpr float PressScale = 0.6f;
    static constexpr float PressDuration = 0.2f;
    static constexpr float DisappearDuration = 0.3f;
    // The dot and the ring are this wide at scale 1, in board units.
    static constexpr float DotDiameter = 0.9f;
    static constexpr float RingDiameter = 0.9f;

    // The dot's object under the parent: the component with its two children,
    // inactive until the board shows it.
    static engine::GameObject* Build(engine::Transform* parent);

    TutorialDotController(engine::Transform* positionTransform, engine::Transform* touchTransform)
        : _positionTransform(positionTransform), _touchTransform(touchTransform) {}

    // Fades in at `at`, then glides to `to`.
    void AppearAtAndMoveTo(engine::Vec3 at, engine::Vec3 to);
    void MoveTo(engine::Vec3 position, float delay);
    // Glides to the point, then taps there.
    void MoveAndTouchAt(engine::Vec3 position);
    // A tap where the dot stands; a tap during another starts the ring afresh.
    void Touch();
    // Fades out, then deactivates the object.
    void Disappear();

    float PositionAlpha() const;
    float TouchAlpha() const;
    engine::Transform* PositionTransform() const { return _positionTransform; }
    engine::Transform* TouchTransform() const { return _touchTransform; }

protected:
    void Awake() override;

private:
    struct Element {
        engine::Transform* Transform = nullptr;
        engine::MeshRenderer* Renderer = nullptr;
        std::shared_ptr<engine::MaterialPropertyBlock> Block;
    };
    void InitElement(Element& element, engine::Transform* transform);
    static void SetAlpha(Element& element, float alpha);
    static float AlphaOf(const Element& element);
    void KillElement(Element& element);

    engine::Transform* _positionTransform;
    engine::Transform* _touchTransform;
    Element _position;
    Element _touch;
};

} // namespace odlet
