// The synthesised clips kept in the cache folder, so a start reads them back
// instead of making them again. A cache is used only when everything about it
// holds: its mark and format version, the stamp of the recipes that made it
// (the game's version and build), the names of the clips in the library's
// order, whole and well formed clips, and the checksum over all of it.
// Anything else is a damaged cache: it is never played, the clips are made
// again and the cache written anew.
//
// The file: "ODLCLIPS", the format version, the stamp, the number of clips,
// then the table of clips (name, rate, channels, sample count each), zero
// bytes up to an offset that is a multiple of 16, the samples of every clip
// one after the other at 16 bits, then the 64-bit FNV-1a checksum of every
// byte before it. Numbers are little-endian.
//
// A good cache file is mapped, not copied: its clips read their samples in
// place from the mapping, which they keep alive between them, so the pages of
// a clip never played are never touched. The table comes first so that
// reading it touches only the file's first pages, and the checksum is read
// through the file rather than the mapping, so that the check leaves nothing
// resident. The cache is only ever replaced by a rename (Write), never
// truncated in place, so a mapping of an older file stays whole.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/MappedFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace odlet {

class ClipCache {
public:
    // 2: the table before the samples, and the samples aligned for reading in place.
    static constexpr uint32_t FormatVersion = 2;
    static constexpr const char* FileName = "clips.bin";
    // Where the samples start is a multiple of this.
    static constexpr size_t SampleAlignment = 16;

    struct ReadResult {
        std::vector<engine::AudioClipPtr> Clips; // in the order of the names asked for
        std::string Problem;                     // empty when the cache was good
        engine::MappedFile::Ptr File;            // what the clips read from, when good
        bool Ok() const { return Problem.empty(); }
    };

    static std::vector<uint8_t> Encode(const std::vector<engine::AudioClipPtr>& clips, const std::string& stamp);
    // The clips of bytes in memory (they are kept, once, for the clips to read).
    static ReadResult Decode(const std::vector<uint8_t>& bytes, const std::string& stamp,
                             const std::vector<std::string>& names);
    // The clips of a file's bytes, read in place.
    static ReadResult Decode(const engine::MappedFile::Ptr& file, const std::string& stamp,
                             const std::vector<std::string>& names);

    // The file's clips, checked as Decode does; a missing file says so.
    static ReadResult Read(const std::string& path, const std::string& stamp, const std::vector<std::string>& names);
    // Written atomically; false (with a log line) when it cannot be.
    static bool Write(const std::string& path, const std::vector<engine::AudioClipPtr>& clips,
                      const std::string& stamp);
};

} // namespace odlet
