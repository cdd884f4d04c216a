// Little-endian numbers and length-prefixed blocks: the game's own binary
// files (the caches) are written and read through these, whatever the
// machine's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

inline void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Its length, then the bytes.
inline void PutBlock(std::vector<uint8_t>& out, const void* bytes, size_t count) {
    PutU32(out, static_cast<uint32_t>(count));
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + count);
}

inline uint64_t ReadU64(const uint8_t* at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(at[i]) << (8 * i);
    return v;
}

// Reads forward through bytes up to End; a read past it fails, and every
// read after a failure fails too, so a caller checks Failed once at the end.
struct ByteReader {
    const uint8_t* Bytes;
    size_t End;
    size_t At = 0;
    bool Failed = false;

    bool Has(size_t count) {
        if (Failed || End - At < count) Failed = true;
        return !Failed;
    }
    uint32_t U32() {
        if (!Has(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Bytes[At + i]) << (8 * i);
        At += 4;
        return v;
    }
    // A block PutBlock wrote, of no more than `largest` bytes.
    std::vector<uint8_t> Block(uint32_t largest) {
        const uint32_t size = U32();
        if (size > largest || !Has(size)) {
            Failed = true;
            return {};
        }
        std::vector<uint8_t> block(Bytes + At, Bytes + At + size);
        At += size;
        return block;
    }
    std::string Text(uint32_t longest) {
        const uint32_t size = U32();
        if (size > longest || !Has(size)) {
            Failed = true;
            return {};
        }
        std::string text(reinterpret_cast<const char*>(Bytes + At), size);
        At += size;
        return text;
    }
};

} // namespace engine
