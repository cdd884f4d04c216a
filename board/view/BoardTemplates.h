// The board's object templates: the three shape particle effects, the two
// hint rings, the tutorial's finger dot, and the shapes' animator states "Flip" and "ReverseFlip".
// RegisterAll puts the templates into the template library by their names;
// Build makes one directly (the shapes use it when no library is loaded).
#pragma once

#include "engine/scene/GameObject.h"

#include <string_view>

namespace engine {
class Animator;
} // namespace engine
namespace odlet {
class TemplateLibrarySO;
} // namespace odlet

namespace odlet {

class BoardTemplates {
public:
    // A flip lasts this long; the shape is edge-on half way, when its face changes.
    static constexpr float FlipClipLength = 0.5f;

    static void RegisterAll(TemplateLibrarySO& library);
    // The template of that name under the parent: from the loaded library
    // when it has one, else built here; null with a log line for a name that
    // is not one of the board's.
    static engine::GameObject* Instantiate(std::string_view name, engine::Transform* parent);

    static engine::GameObject* OdletFoundParticleSystem(engine::Transform* parent);
    static engine::GameObject* ParticleSystemSkipOdlet(engine::Transform* parent);
    static engine::GameObject* TemporaryFlipAppearParticleSystem(engine::Transform* parent);
    static engine::GameObject* HintRing(engine::Transform* parent);
    static engine::GameObject* StarterHintRing(engine::Transform* parent);
    // The tutorial's finger dot, inactive until shown.
    static engine::GameObject* TutorialDot(engine::Transform* parent);

    // Adds "Flip" and "ReverseFlip" to a shape pivot's animator.
    static void AddShapeAnimatorStates(engine::Animator& animator);
};

} // namespace odlet
