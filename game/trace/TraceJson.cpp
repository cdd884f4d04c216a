// Writing the game log's JSON.
#include "game/trace/TraceJson.h"

#include <cmath>
#include <cstdio>

namespace odlet {

// Builds one JSON object as a growing string of comma-separated fields, kept in _body without
// braces; Str() adds those when the text is read. The field writers call Key first, which writes
// the comma and the name, then append the value and return the object so that calls can be
// chained. A key added twice is written twice, as no earlier field is looked up.
std::string JsonObject::Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // Nine significant digits are enough to read a float back exactly: 0.1f arrives as a double
    // and is written 0.100000001. The longest result, with sign, point and exponent, is well
    // within 32 characters.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string JsonObject::Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void JsonObject::Key(std::string_view key) {
    if (!_body.empty()) _body += ',';
    _body += Quoted(key);
    _body += ':';
}

JsonObject& JsonObject::Int(std::string_view key, int64_t value) {
    Key(key);
    _body += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::Float(std::string_view key, double value) {
    Key(key);
    _body += Number(value);
    return *this;
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
    Key(key);
    _body += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::String(std::string_view key, std::string_view value) {
    Key(key);
    _body += Quoted(value);
    return *this;
}

JsonObject& JsonObject::Null(std::string_view key) {
    Key(key);
    _body += "null";
    return *this;
}

JsonObject& JsonObject::IdOrNull(std::string_view key, std::optional<int> id) { return id ? Int(key, *id) : Null(key); }

JsonObject& JsonObject::Object(std::string_view key, const JsonObject& value) {
    Key(key);
    _body += value.Str();
    return *this;
}

JsonObject& JsonObject::FloatArray(std::string_view key, const std::vector<float>& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (float value : values) items.push_back(Number(value));
    return Raw(key, JsonArray(items));
}

// The text goes in unchecked, so the caller must pass one complete JSON value.
JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
    Key(key);
    _body += json;
    return *this;
}

JsonObject& JsonObject::Append(const JsonObject& other) {
    // Without this return, an empty object would leave a comma with no field after it.
    if (other._body.empty()) return *this;
    if (!_body.empty()) _body += ',';
    _body += other._body;
    return *this;
}

std::string JsonArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += items[i];
    }
    return out + "]";
}

} // namespace odlet
