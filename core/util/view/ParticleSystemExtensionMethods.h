// Emission controls of a particle system, for effects that thin out or pause
// without losing the particles already flying.
#pragma once

namespace engine {
class ParticleSystem;
} // namespace engine

namespace odlet {

class ParticleSystemExtensionMethods {
public:
    // The steady emission rate, in particles per second. A negative rate is
    // refused with a warning and taken as 0. A null system is reported; its
    // rate reads 0.
    static float GetEmissionRateOverTime(const engine::ParticleSystem* system);
    static void SetEmissionRateOverTime(engine::ParticleSystem* system, float rate);
    // Switching emission off stops new particles and lets the live ones
    // finish; switching it on plays the system again from its start, unless
    // it is already emitting.
    static void SetEmissionEnablement(engine::ParticleSystem* system, bool enabled);
};

} // namespace odlet
