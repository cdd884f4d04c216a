// The synthesised clips kept in the cache folder, so a start reads them back
// instead of making them again. A cache is used only when everything about it
// holds: its mark and format version, the stamp of the recipes that made it
// (the game's version and build), the names of the clips in the library's
// order, whole and well formed clips, and the checksum over all of it.
// Anything else is a damaged cache: it is never played, the clips are made
// again and the cache written anew.
//
// The file: "ODLCLIPS", the format version, the stamp, the number of clips,
// then each clip (name, rate, channels, samples at 16 bits), then the 64-bit
// FNV-1a checksum of every byte before it. Numbers are little-endian.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odlet {

class ClipCache {
public:
    static constexpr uint32_t FormatVersion = 1;
    static constexpr const char* FileName = "clips.bin";

    struct ReadResult {
        std::vector<engine::AudioClipPtr> Clips; // in the order of the names asked for
        std::string Problem;                     // empty when the cache was good
        bool Ok() const { return Problem.empty(); }
    };

    static std::vector<uint8_t> Encode(const std::vector<engine::AudioClipPtr>& clips, const std::string& stamp);
    static ReadResult Decode(const std::vector<uint8_t>& bytes, const std::string& stamp,
                             const std::vector<std::string>& names);

    // The file's clips, checked as Decode does; a missing file says so.
    static ReadResult Read(const std::string& path, const std::string& stamp, const std::vector<std::string>& names);
    // Written atomically; false (with a log line) when it cannot be.
    static bool Write(const std::string& path, const std::vector<engine::AudioClipPtr>& clips,
                      const std::string& stamp);
};

} // namespace odlet
