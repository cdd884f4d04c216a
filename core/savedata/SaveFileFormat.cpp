// Building and checking the save-file envelope.
#include "core/savedata/SaveFileFormat.h"

#include "engine/base/Hash.h"

#include <algorithm>

namespace odlet {

namespace {

// Frames a payload with a header and a checksum, and checks such a frame before handing the
// payload back. Wrap writes the fields in sequence while Unwrap reads them at fixed offsets, so a
// change to one must be matched in the other and in kHeaderSize. Unwrap stops at the first check
// that fails and leaves its payload outputs untouched.
constexpr uint8_t kMagic[4] = {'O', 'D', 'L', 'S'};

// For example, 0x1234 in 2 bytes is appended as 0x34, 0x12.
void PutLittle(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

uint64_t GetLittle(const uint8_t* in, int bytes) {
    uint64_t value = 0;
    // Goes from the highest byte down: 0x34, 0x12 gives 0x12 first, then 0x1200 | 0x34 = 0x1234.
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

} // namespace

uint32_t SaveFileFormat::RecordTypeId(std::string_view recordName) {
    uint32_t hash = 2166136261u;
    for (char c : recordName) {
        // The cast keeps characters above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return hash;
}

uint64_t SaveFileFormat::Checksum(const uint8_t* data, size_t size) { return engine::Fnv1a(data, size); }

std::vector<uint8_t> SaveFileFormat::Wrap(uint32_t recordTypeId, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> file(kMagic, kMagic + 4);
    file.reserve(kHeaderSize + payload.size() + kChecksumSize);
    PutLittle(file, kFormatVersion, 2);
    PutLittle(file, 0, 2);
    PutLittle(file, recordTypeId, 4);
    PutLittle(file, payload.size(), 4);
    file.insert(file.end(), payload.begin(), payload.end());
    PutLittle(file, Checksum(file.data(), file.size()), 8);
    return file;
}

bool SaveFileFormat::Unwrap(const std::vector<uint8_t>& file, uint32_t recordTypeId, const uint8_t*& payload,
                            size_t& payloadSize, std::string& error) {
    // The fixed offsets and the size subtractions below rely on these 16 + 8 = 24 bytes being
    // there.
    if (file.size() < kHeaderSize + kChecksumSize) {
        error = "file too short (" + std::to_string(file.size()) + " bytes)";
        return false;
    }
    if (!std::equal(kMagic, kMagic + 4, file.begin())) {
        error = "not a save file";
        return false;
    }
    uint64_t version = GetLittle(&file[4], 2);
    if (version != kFormatVersion) {
        error = "unsupported save format version " + std::to_string(version);
        return false;
    }
    uint64_t length = GetLittle(&file[12], 4);
    // A 40-byte file must state a payload of 40 - 16 - 8 = 16 bytes.
    if (length != file.size() - kHeaderSize - kChecksumSize) {
        error = "truncated or padded file (payload says " + std::to_string(length) + " bytes, file holds " +
                std::to_string(file.size() - kHeaderSize - kChecksumSize) + ")";
        return false;
    }
    size_t checked = file.size() - kChecksumSize;
    if (GetLittle(&file[checked], 8) != Checksum(file.data(), checked)) {
        error = "checksum mismatch (corrupted file)";
        return false;
    }
    if (GetLittle(&file[8], 4) != recordTypeId) {
        error = "the file holds another kind of record";
        return false;
    }
    // Points into file, so it is valid only while the caller keeps that vector alive and
    // unchanged.
    payload = file.data() + kHeaderSize;
    payloadSize = static_cast<size_t>(length);
    return true;
}

} // namespace odlet
