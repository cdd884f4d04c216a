// Random numbers. One global source plus independent named streams (board,
// rules, music, interface), all seedable so a test or a replay can repeat a game.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x0D1E7u) : _engine(seed) {}

    void Seed(uint64_t seed) { _engine.seed(seed); }
    // Uniform integer in [min, max). An empty range (max <= min) gives min.
    int Range(int min, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The process-wide generator behind "a random number" in the game code.
    static Random& Global();
    // A named stream; the same name always gives the same generator object.
    static Random& Stream(const std::string& name);
    // Reseed the global source and every stream, each from the seed and its name.
    static void SeedAll(uint64_t seed);
    // A seed taken from the clock, for "a generator seeded from the clock".
    static uint64_t ClockSeed();

private:
    std::mt19937_64 _engine;
};

} // namespace engine
