// A JSON object written field by field, for the game log: keys in the order
// they are added, numbers as the log wants them (integers as they are, floats
// with nine significant digits, a value that is not finite as null).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace odlet {

class JsonObject {
public:
    JsonObject& Int(std::string_view key, int64_t value);
    JsonObject& Float(std::string_view key, double value);
    JsonObject& Bool(std::string_view key, bool value);
    JsonObject& String(std::string_view key, std::string_view value);
    JsonObject& Null(std::string_view key);
    // An id, or null for none.
    JsonObject& IdOrNull(std::string_view key, std::optional<int> id);
    JsonObject& Object(std::string_view key, const JsonObject& value);
    JsonObject& FloatArray(std::string_view key, const std::vector<float>& values);
    // A value already written as JSON.
    JsonObject& Raw(std::string_view key, std::string_view json);
    // Every field of another object, after these.
    JsonObject& Append(const JsonObject& other);

    bool Empty() const { return _body.empty(); }
    std::string Str() const { return "{" + _body + "}"; }

    static std::string Number(double value);
    static std::string Quoted(std::string_view text);

private:
    void Key(std::string_view key);
    std::string _body;
};

// A JSON array of already written values.
std::string JsonArray(const std::vector<std::string>& items);

} // namespace odlet
