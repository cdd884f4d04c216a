// Emission controls over the engine's particle systems.
#include "core/util/view/ParticleSystemExtensionMethods.h"

#include "core/util/DebugHelper.h"
#include "engine/particles/ParticleSystem.h"

#include <string>

namespace odlet {

namespace {

// Answers true when the system is missing, after logging which operation was refused, so that each
// caller can return before touching the pointer.
bool ReportNullSystem(const engine::ParticleSystem* system, const char* operation) {
    if (system) return false;
    DebugHelper::LogError(std::string("(ParticleSystemExtensionMethods) ") + operation +
                          " called without a particle system");
    return true;
}

} // namespace

float ParticleSystemExtensionMethods::GetEmissionRateOverTime(const engine::ParticleSystem* system) {
    if (ReportNullSystem(system, "GetEmissionRateOverTime")) return 0.0f;
    return system->Settings.RateOverTime;
}

void ParticleSystemExtensionMethods::SetEmissionRateOverTime(engine::ParticleSystem* system, float rate) {
    if (ReportNullSystem(system, "SetEmissionRateOverTime")) return;
    // NaN fails the comparison too, and would poison the emission count.
    if (!(rate >= 0)) {
        DebugHelper::LogWarning("(ParticleSystemExtensionMethods) Emission rate " + std::to_string(rate) +
                                " is not a rate; using 0");
        // A rate of -5 fails the test and is stored as 0; a rate of 0 passes without a warning.
        rate = 0;
    }
    system->Settings.RateOverTime = rate;
}

// Works through Stop and Play and leaves RateOverTime alone, so the rate needs no restoring when
// emission comes back.
void ParticleSystemExtensionMethods::SetEmissionEnablement(engine::ParticleSystem* system, bool enabled) {
    if (ReportNullSystem(system, "SetEmissionEnablement")) return;
    if (!enabled) {
        system->Stop(false);
    } else if (!system->IsPlaying()) {
        // A system already playing is left alone, so repeated enabling does not restart it.
        system->Play();
    }
}

} // namespace odlet
