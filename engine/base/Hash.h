// FNV-1a, 64 bits: a cheap checksum of bytes for files that must notice
// damage, and a quick fingerprint for change detection. Not for anything an
// attacker chooses.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

constexpr uint64_t Fnv1aOffset = 14695981039346656037ull;

// Hash of `count` bytes; `hash` carries on from earlier bytes.
inline uint64_t Fnv1a(const void* bytes, size_t count, uint64_t hash = Fnv1aOffset) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < count; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

} // namespace engine
