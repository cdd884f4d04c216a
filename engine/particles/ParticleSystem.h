// Particle effects from a template: bursts or a steady rate over a duration,
// each particle with a lifetime, a speed in a random direction of a cone, and
// a size and colour that change over its life. Systems play once when created
// (unless told not to), can be played on demand, and report their duration so
// a spawner can destroy them after. Particles live in world space (they stay
// where they were born when the emitter moves) or in the emitter's space.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;

struct ParticleBurst {
    float Time = 0;
    int Count = 10;
};

struct ParticleTemplate {
    float Duration = 1;
    bool Loop = false;
    bool PlayOnAwake = true;
    float RateOverTime = 0; // particles per second
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 500;
    // Per particle, uniform between the two values.
    float MinLifetime = 1, MaxLifetime = 1;
    float MinSpeed = 1, MaxSpeed = 2;
    float MinSize = 0.2f, MaxSize = 0.3f;
    Color StartColor = Color::White();
    // Directions: a cone around +y of this total angle (360 for all round).
    float SpreadDegrees = 360;
    // World units per second squared, downwards.
    float Gravity = 0;
    // Multiplies size over life (0..1); empty keeps it.
    AnimationCurve SizeOverLifetime;
    // Colour over life: keys in life fraction, multiplied with the start colour.
    std::vector<std::pair<float, Color>> ColorOverLifetime;
    std::shared_ptr<Texture> ParticleTexture; // a soft disc when null
    bool Additive = false;
    bool WorldSpace = true;
    int SortingOrder = 0;
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleTemplate settings = {});

    // Advances every system; the view platform calls it each frame.
    static void UpdateAll(float deltaSeconds);
    // Adds the systems a camera sees to its pass.
    static void AddDrawItems(const Camera& camera, RenderPass& pass);

    ParticleTemplate Settings;
    // Multiplies time for this system (the rush speeds effects up).
    float SimulationSpeed = 1;

    void Play();
    // Stops emitting; with clear, the live particles go too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    float Duration() const { return Settings.Duration; }
    int ParticleCount() const { return int(_particles.size()); }

    // One simulation step; exposed for tests.
    void Simulate(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 Position, Velocity;
        float Age = 0, Lifetime = 1, Size = 1;
    };
    void Emit(int count);
    void BuildMesh();
    Color ColorAt(float lifeFraction) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _rateCarry = 0;
    size_t _nextBurst = 0;
    Mesh _mesh;
    std::shared_ptr<Material> _material;
};

} // namespace engine
