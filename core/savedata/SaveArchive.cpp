// Byte-level reading and writing for the save archives.
#include "core/savedata/SaveArchive.h"

namespace odlet {

// Appends to a byte vector and consumes a borrowed byte range for the archive templates, throwing
// cereal::Exception before a read could pass the end of its range.
void SaveOutputArchive::SaveRaw(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    _bytes.insert(_bytes.end(), bytes, bytes + size);
}

void SaveInputArchive::LoadRaw(void* data, size_t size) {
    if (size > _left) {
        throw cereal::Exception("record ends " + std::to_string(size - _left) + " bytes early");
    }
    // An empty read may come with a null pointer, which memcpy does not accept even for zero
    // bytes.
    if (size > 0) std::memcpy(data, _data, size);
    _data += size;
    _left -= size;
}

void SaveInputArchive::LoadSize(uint64_t& size) {
    LoadNumber(size);
    if (size > _left || size > kMaxElements) {
        throw cereal::Exception("list of " + std::to_string(size) + " entries in " + std::to_string(_left) + " bytes");
    }
}

} // namespace odlet
