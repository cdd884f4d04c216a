/*
 * Draws random numbers from a global generator and from named streams, all seeded from one base
 * seed. That seed comes from the clock until SeedAll replaces it and reseeds the generators
 * already made.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace engine {

namespace {

std::map<std::string, std::unique_ptr<Random>>& Streams() {
    static std::map<std::string, std::unique_ptr<Random>> streams;
    return streams;
}

uint64_t& BaseSeed() {
    static uint64_t seed = Random::ClockSeed();
    return seed;
}

uint64_t StreamSeed(uint64_t base, const std::string& name) {
    // The name's hash sets streams apart under one base seed; std::hash promises equal results
    // only within a single run of the program.
    return base ^ (std::hash<std::string>{}(name)*0x9E3779B97F4A7C15ull);
}

} // namespace

int Random::Range(int min, int maxExclusive) {
    // An empty or reversed range gives min without advancing the engine. Range(2, 5) draws from 2
    // to 4.
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(_engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution excludes its upper end; nudge it so max is reachable.
    std::uniform_real_distribution<float> dist(min, std::nextafter(max, max + 1.0f));
    float value = dist(_engine);
    return value > max ? max : value;
}

Random& Random::Global() {
    static Random global(BaseSeed());
    return global;
}

Random& Random::Stream(const std::string& name) {
    auto& streams = Streams();
    auto it = streams.find(name);
    if (it == streams.end()) {
        it = streams.emplace(name, std::make_unique<Random>(StreamSeed(BaseSeed(), name))).first;
    }
    return *it->second;
}

void Random::SeedAll(uint64_t seed) {
    // Stored first, so a stream created later starts from the new seed just as one reseeded below
    // does.
    BaseSeed() = seed;
    Global().Seed(seed);
    for (auto& [name, stream] : Streams()) stream->Seed(StreamSeed(seed, name));
}

uint64_t Random::ClockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace engine
