// Bit-flag test on enumeration values.
#pragma once

#include <cstdint>
#include <type_traits>

namespace odlet {

class EnumExtensionMethods {
public:
    // True when every bit of flag is set in keys, both read as unsigned 64-bit.
    template <typename E>
    requires std::is_enum_v<E>
    static bool HasFlag(E keys, E flag) {
        auto k = static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(keys));
        auto f = static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(flag));
        return (k & f) == f;
    }
};

} // namespace odlet
