// The envelope around every binary record: a header that says what the bytes
// are, and a checksum that is checked before anything is parsed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace odlet {

// Layout, all numbers little-endian:
//   0  "ODLS"             magic: this is one of our save files
//   4  u16 format version  of this envelope (1)
//   6  u16 reserved, 0
//   8  u32 record type id  FNV-1a of the record's name: a deck file is never read as a progress record
//   12 u32 payload length
//   16 payload             the record's fields, in declaration order (SaveArchive)
//   .. u64 checksum        FNV-1a 64 of everything before it
class SaveFileFormat {
public:
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kChecksumSize = 8;
    // Far beyond any record of the game; a longer file is not one of ours.
    static constexpr uint64_t kMaxFileSize = 16u << 20;

    static uint32_t RecordTypeId(std::string_view recordName);
    static uint64_t Checksum(const uint8_t* data, size_t size);

    static std::vector<uint8_t> Wrap(uint32_t recordTypeId, const std::vector<uint8_t>& payload);
    // Checks the envelope; on success points payload at the record's bytes
    // inside file. On failure says why in error.
    static bool Unwrap(const std::vector<uint8_t>& file, uint32_t recordTypeId, const uint8_t*& payload,
                       size_t& payloadSize, std::string& error);
};

} // namespace odlet
