// Base64 encoding and strict decoding.
#include "core/savedata/Base64.h"

namespace odlet {

namespace {

// Converts between bytes and text in groups of three bytes and four characters, each group passing
// through a 24-bit chunk. A character's position in this table is its 6-bit value, and ValueOf is
// the inverse, so the two must change together.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Also reached by '=', which is how misplaced padding gets rejected in Decode.
    return -1;
}

} // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Absent bytes stay zero: 4D 61 gives chunk 4D6100, indices 19, 22, 4, and the text
        // "TWE=".
        uint32_t chunk = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        text += kAlphabet[(chunk >> 18) & 63];
        text += kAlphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(const std::string& text) {
    // Empty text passes and yields an empty vector, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        uint32_t chunk = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding only at the end of the last group, at most two characters.
            if (c == '=' && last && k >= 2) {
                ++padding;
                chunk <<= 6;
                continue;
            }
            int value = ValueOf(c);
            // Once padding has begun, a further data character is an error, as in "TW=E".
            if (value < 0 || padding > 0) return std::nullopt;
            chunk = (chunk << 6) | uint32_t(value);
        }
        bytes.push_back(uint8_t(chunk >> 16));
        // One '=' leaves two bytes, two leave one.
        if (padding < 2) bytes.push_back(uint8_t(chunk >> 8));
        if (padding < 1) bytes.push_back(uint8_t(chunk));
    }
    return bytes;
}

} // namespace odlet
