// The full-screen background behind the board: a quad whose shader follows
// the game (calm, rush, end), frosts over during a time freeze and flashes on
// crushes and skips, with a particle effect that runs through the rush.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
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
    engine::ParticleSystem* RushParticles() const { return _particleSystem; }

protected:
    void Awake() override;

private:
    void TweenTo(const char* property, float end, float duration);
    void Flash(const char* property, float duration);

    engine::ParticleSystem* _particleSystem = nullptr;
    std::shared_ptr<engine::MaterialPropertyBlock> _materialPropertyBlock;
    engine::MeshRenderer* _meshRenderer = nullptr;
};

} // namespace odlet
