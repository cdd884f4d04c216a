// The binary archives our save files are written with: cereal archives that
// store every number little-endian and, when reading, refuse any list or text
// length that the bytes left could not hold, so a damaged or hostile file can
// never make the reader allocate more than the file itself.
#pragma once

#include <cereal/cereal.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace odlet {

// Writes into a byte buffer.
class SaveOutputArchive : public cereal::OutputArchive<SaveOutputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit SaveOutputArchive(std::vector<uint8_t>& bytes)
        : cereal::OutputArchive<SaveOutputArchive, cereal::AllowEmptyClassElision>(this), _bytes(bytes) {}

    // Appends raw bytes.
    void SaveRaw(const void* data, size_t size);
    // Appends a number, least significant byte first.
    template <typename T>
    void SaveNumber(T value);

private:
    std::vector<uint8_t>& _bytes;
};

// Reads from a byte range it does not own; throws cereal::Exception (caught
// by the save system) on any shortfall.
class SaveInputArchive : public cereal::InputArchive<SaveInputArchive, cereal::AllowEmptyClassElision> {
public:
    // Longest list or text the reader accepts, whatever the bytes left.
    static constexpr uint64_t kMaxElements = 1u << 20;

    SaveInputArchive(const uint8_t* data, size_t size)
        : cereal::InputArchive<SaveInputArchive, cereal::AllowEmptyClassElision>(this), _data(data), _left(size) {}

    void LoadRaw(void* data, size_t size);
    template <typename T>
    void LoadNumber(T& value);
    // A container length: every element takes at least one byte, so a
    // length above the bytes left is a damaged file.
    void LoadSize(uint64_t& size);
    size_t BytesLeft() const { return _left; }

private:
    const uint8_t* _data;
    size_t _left;
};

template <typename T>
void SaveOutputArchive::SaveNumber(T value) {
    uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    SaveRaw(raw, sizeof(T));
}

template <typename T>
void SaveInputArchive::LoadNumber(T& value) {
    uint8_t raw[sizeof(T)];
    LoadRaw(raw, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
    std::memcpy(&value, raw, sizeof(T));
}

// --- how cereal's building blocks map onto the archives ----------------------

template <typename T>
requires std::is_arithmetic_v<T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& ar, const T& value) { ar.SaveNumber(value); }

template <typename T>
requires std::is_arithmetic_v<T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& ar, T& value) { ar.LoadNumber(value); }

// A flag is one byte, 0 or 1. Any other byte is a damaged file, and copying
// it into a bool would give a value that is neither true nor false.
inline void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& ar, bool& value) {
    uint8_t raw = 0;
    ar.LoadNumber(raw);
    if (raw > 1) throw cereal::Exception("flag byte " + std::to_string(raw) + " is neither 0 nor 1");
    value = raw == 1;
}

// Field names are not stored: fields are written in declaration order.
template <typename Archive, typename T>
requires(
    std::is_same_v<Archive, SaveOutputArchive> ||
    std::is_same_v<Archive, SaveInputArchive>) void CEREAL_SERIALIZE_FUNCTION_NAME(Archive& ar,
                                                                                   cereal::NameValuePair<T>& pair) {
    ar(pair.value);
}

template <typename T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& ar, const cereal::SizeTag<T>& tag) {
    ar.SaveNumber(static_cast<uint64_t>(tag.size));
}

template <typename T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& ar, cereal::SizeTag<T>& tag) {
    uint64_t size = 0;
    ar.LoadSize(size);
    tag.size = static_cast<std::remove_reference_t<T>>(size);
}

template <typename T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& ar, const cereal::BinaryData<T>& data) {
    // Element-wise so that multi-byte elements keep the little-endian order.
    using Element = std::remove_pointer_t<std::decay_t<T>>;
    using Plain = std::remove_const_t<Element>;
    if constexpr (sizeof(Plain) == 1 || std::endian::native == std::endian::little) {
        ar.SaveRaw(data.data, static_cast<size_t>(data.size));
    } else {
        const Plain* items = static_cast<const Plain*>(data.data);
        for (size_t i = 0; i < data.size / sizeof(Plain); ++i) ar.SaveNumber(items[i]);
    }
}

template <typename T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& ar, cereal::BinaryData<T>& data) {
    using Plain = std::remove_const_t<std::remove_pointer_t<std::decay_t<T>>>;
    if constexpr (sizeof(Plain) == 1 || std::endian::native == std::endian::little) {
        ar.LoadRaw(data.data, static_cast<size_t>(data.size));
    } else {
        Plain* items = static_cast<Plain*>(data.data);
        for (size_t i = 0; i < data.size / sizeof(Plain); ++i) ar.LoadNumber(items[i]);
    }
}

} // namespace odlet

// Lets records with cereal's polymorphic pointers use these archives.
CEREAL_REGISTER_ARCHIVE(odlet::SaveOutputArchive)
CEREAL_REGISTER_ARCHIVE(odlet::SaveInputArchive)
CEREAL_SETUP_ARCHIVE_TRAITS(odlet::SaveInputArchive, odlet::SaveOutputArchive)
