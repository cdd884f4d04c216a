// The small synthesiser the game's sounds are built with at start-up: decaying
// sine partials, FM tones, plucked strings, glides and filtered noise, all
// written into mono buffers at the mixer's rate. Everything is deterministic,
// so a sound is the same on every run.
#pragma once

#include <cstdint>
#include <vector>

namespace odlet {

class Synth {
public:
    static constexpr int Rate = 48000;
    using Buffer = std::vector<float>;

    // Tone colours of glides: sine, or a band-limited triangle or square
    // (a few odd harmonics only, so they stay clean when played high).
    enum class WaveEnum { Sine, Triangle, Square };

    static Buffer Silence(float seconds);
    // Key number to hertz: key 49 is the A at 440 Hz, key 40 the C below it.
    static float KeyHz(float key);

    // A sine partial that starts at `at` seconds with a short attack and
    // decays exponentially (`decay` = seconds to fall to 1/e).
    static void AddPartial(Buffer& out, float at, float hz, float amp, float decay, float attack = 0.002f);
    // A two-operator FM tone: the modulator at hz * ratio, its index falling
    // from `index` with its own decay; bells and metallic hits.
    static void AddFm(Buffer& out, float at, float hz, float ratio, float index, float indexDecay, float amp,
                      float decay);
    // A plucked string (Karplus-Strong, tuned with an all-pass) ringing for
    // `ring` seconds to -60 dB; brightness in 0..1 colours the pluck.
    static void AddPluck(Buffer& out, float at, float hz, float amp, float ring, float brightness, uint32_t seed);
    // A tone gliding exponentially from hz0 to hz1 over `duration`, shaped by
    // a quick attack and a falling tail.
    static void AddGlide(Buffer& out, float at, float duration, float hz0, float hz1, float amp, WaveEnum wave);
    // A buzz: a harmonic series gliding from hz0 to hz1 whose partials are
    // weighted by a resonance at `formantHz` (an octave wide), so even a low
    // note is heard through its overtones on a small speaker. Harmonics
    // above 8 kHz are left out. Same envelope as AddGlide.
    static void AddBuzz(Buffer& out, float at, float duration, float hz0, float hz1, float formantHz, float amp);
    // Noise through a band-pass whose centre glides from hz0 to hz1; q sets
    // how pitched it sounds. Same envelope as AddGlide.
    static void AddNoise(Buffer& out, float at, float duration, float hz0, float hz1, float q, float amp,
                         uint32_t seed);

    // Finishing: scale to a peak level, and short fades so no clip clicks.
    static void Normalize(Buffer& out, float peak);
    static void FadeEdges(Buffer& out, float fadeIn, float fadeOut);
};

} // namespace odlet
