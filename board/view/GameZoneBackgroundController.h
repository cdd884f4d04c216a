// The full-screen background behind the board: a quad whose shader follows
// the game (calm, rush, end), frosts over during a time freeze and flashes on
// crushes and skips, with a particle effect that runs through the rush.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace odlet {

class GameZoneBackgroundController : public engine::Component {
public:
    // Builds a background under the parent: the quad with its material and
    // the rush particles, inactive.
    static GameZoneBackgroundController* Create(engine::Transform* parent);

    void SwitchToStartGame();
    void SwitchToOdletRush();
    void SwitchToEndOfGame();
    void OdletRushTimerHasReachedEnd();
    void SwitchToTimeFreeze();
    void EndTimeFreeze();
    void DoSkipAnimation();

    float Value(const char* property) const;
    // The rush particles' parent, and its emitters.
    engine::GameObject* RushParticles() const { return _particles; }
    const std::vector<engine::ParticleSystem*>& RushEmitters() const { return _particleSystems; }

protected:
    void Awake() override;

private:
    void TweenTo(const char* property, float end, float duration);
    void Flash(const char* property, float duration);

    engine::GameObject* _particles = nullptr;
    std::vector<engine::ParticleSystem*> _particleSystems;
    std::shared_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    engine::MeshRenderer* _meshRenderer = nullptr;
};

} // namespace odlet
