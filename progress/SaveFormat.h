// Helpers that every saved progress record uses with cereal: bounded lists and
// strings, enums stored as 32-bit ints, and optional instants stored as UTC
// milliseconds. A damaged file must fail to read, never allocate wildly, so
// every length read from a file is checked against a cap before anything grows.
#pragma once

#include "engine/base/WallClock.h"

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace odlet {

namespace save_format {

// No real record comes near these; a larger count means a damaged file.
constexpr uint64_t MaxListLength = 100000;
constexpr uint64_t MaxStringLength = 4096;

// Reading archives have this trait; it lets one serialize function branch.
template <class Archive>
constexpr bool IsLoading = std::is_base_of_v<cereal::detail::InputArchiveBase, Archive>;

inline void CheckLength(uint64_t length, uint64_t cap, const char* what) {
    if (length > cap) throw cereal::Exception(std::string("Unreasonable length for ") + what);
}

// A string whose stored length is checked before the buffer grows.
template <class Archive>
void String(Archive& ar, std::string& text) {
    if constexpr (IsLoading<Archive>) {
        cereal::size_type length = 0;
        ar(cereal::make_size_tag(length));
        CheckLength(length, MaxStringLength, "a text");
        text.assign(static_cast<size_t>(length), '\0');
        if (length > 0) ar(cereal::binary_data(text.data(), static_cast<size_t>(length)));
    } else {
        ar(cereal::make_size_tag(static_cast<cereal::size_type>(text.size())));
        if (!text.empty()) ar(cereal::binary_data(text.data(), text.size()));
    }
}

// An enumeration stored as its 32-bit value; a value outside [0, count) is a
// damaged file.
template <class Archive, class Enum>
void Enum32(Archive& ar, Enum& value, int count) {
    int32_t raw = static_cast<int32_t>(value);
    ar(raw);
    if constexpr (IsLoading<Archive>) {
        if (raw < 0 || raw >= count) throw cereal::Exception("Enumeration value out of range");
        value = static_cast<Enum>(raw);
    }
}

// A list whose elements each go through `item(ar, element)`.
template <class Archive, class T, class Item>
void List(Archive& ar, std::vector<T>& list, Item item) {
    cereal::size_type length = list.size();
    ar(cereal::make_size_tag(length));
    if constexpr (IsLoading<Archive>) {
        CheckLength(length, MaxListLength, "a list");
        list.clear();
        list.resize(static_cast<size_t>(length));
    }
    for (T& element : list) item(ar, element);
}

// A list of plain values (ints, records with their own serialize).
template <class Archive, class T>
void List(Archive& ar, std::vector<T>& list) {
    List(ar, list, [](Archive& a, T& element) { a(element); });
}

// A list of strings.
template <class Archive>
void StringList(Archive& ar, std::vector<std::string>& list) {
    List(ar, list, [](Archive& a, std::string& element) { String(a, element); });
}

// An optional instant: a presence flag, then UTC milliseconds since the epoch.
// UTC keeps a saved end date meaning the same moment across a time-zone or
// daylight-saving change.
template <class Archive>
void OptionalInstant(Archive& ar, std::optional<engine::SystemTime>& when) {
    bool present = when.has_value();
    int64_t millis = present ? engine::WallClock::ToUnixMillis(*when) : 0;
    ar(present, millis);
    if constexpr (IsLoading<Archive>) {
        when.reset();
        if (present) when = engine::WallClock::FromUnixMillis(millis);
    }
}

// A required instant, the same way.
template <class Archive>
void Instant(Archive& ar, engine::SystemTime& when) {
    int64_t millis = engine::WallClock::ToUnixMillis(when);
    ar(millis);
    if constexpr (IsLoading<Archive>) when = engine::WallClock::FromUnixMillis(millis);
}

} // namespace save_format

} // namespace odlet
