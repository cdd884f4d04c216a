// Base64 text for binary records kept in the preference store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

class Base64 {
public:
    // Standard alphabet with "=" padding.
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Nothing for text that is not padded standard Base64.
    static std::optional<std::vector<uint8_t>> Decode(const std::string& text);
};

} // namespace odlet
