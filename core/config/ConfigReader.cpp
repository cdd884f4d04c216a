// Reading configuration files: parsing with positions, walking keys, scalars.
#include "core/config/ConfigReader.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"

#include <cmath>

namespace odlet {

namespace {

// 1-based line and column of a byte offset into the text.
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at ...":
// keep only the part after the last ": ", which says what was wrong.
std::string ParseProblem(const std::string& what) {
    size_t colon = what.rfind(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Accepts integers as well as fractions, so a file may write 3 for a float field. On failure the
// number is left untouched.
bool ReadNumber(ConfigReader& reader, const ConfigJson& node, double& number, const std::string& path,
                const char* expected) {
    if (!node.is_number()) {
        reader.Fail(path, std::string("expected ") + expected + ", found " + ConfigReader::Describe(node));
        return false;
    }
    number = node.get<double>();
    return true;
}

// Shared by int and int64_t. The parser stores non-negative integers as unsigned and negative ones
// as signed, so each form gets its own range test before the cast.
template <typename Integer>
void ReadInteger(ConfigReader& reader, const ConfigJson& node, Integer& value, const std::string& path) {
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    if (node.is_number_unsigned()) {
        auto number = node.get<uint64_t>();
        // Compared as unsigned 64-bit, so a huge value can't wrap to a negative one and pass. For
        // int, 2147483647 is accepted and 2147483648 refused.
        if (number > static_cast<uint64_t>(high)) {
            reader.Fail(path, "value " + std::to_string(number) + " out of range");
            return;
        }
        value = static_cast<Integer>(number);
    } else if (node.is_number_integer()) {
        auto number = node.get<int64_t>();
        if (number < static_cast<int64_t>(low) || number > static_cast<int64_t>(high)) {
            reader.Fail(path, "value " + std::to_string(number) + " out of range");
            return;
        }
        value = static_cast<Integer>(number);
    } else if (node.is_number_float()) {
        // "3.0" is an integer written carelessly; "3.5" is a mistake. The upper
        // bound is -low (2^31 or 2^63, exact in a double): high itself may not
        // be, and a value that rounds up to it would overflow the cast.
        double number = node.get<double>();
        // An integer literal too long for 64 bits is also parsed as a double, so
        // 99999999999999999999 arrives here and fails the upper bound.
        if (std::trunc(number) != number || number < static_cast<double>(low) || number >= -static_cast<double>(low)) {
            reader.Fail(path, "expected an integer, found " + node.dump());
            return;
        }
        value = static_cast<Integer>(number);
    } else {
        reader.Fail(path, "expected an integer, found " + ConfigReader::Describe(node));
    }
}

// Reads the numbered or named components of a vector or colour.
bool ReadComponents(ConfigReader& reader, const ConfigJson& node, const std::string& path,
                    const std::vector<const char*>& names, size_t required, std::vector<float>& out,
                    const char* expected) {
    // The output must already hold one slot per name, because components are written by index.
    // Slots the file leaves out keep the caller's preset, and the sizes allowed run from required
    // to the number of names: 3 or 4 for a colour, exactly 2 for a vector.
    if (node.is_array()) {
        if (node.size() < required || node.size() > names.size()) {
            reader.Fail(path, std::string("expected ") + expected + ", found a list of " + std::to_string(node.size()));
            return false;
        }
        for (size_t i = 0; i < node.size(); ++i) {
            reader.ReadValue(node[i], out[i], ConfigReader::IndexPath(path, i));
        }
        // The failure flag belongs to the whole load, so this also returns false when an earlier
        // field failed. Nothing is lost by that, since the load is refused anyway.
        return !reader.HasFailed();
    }
    if (node.is_object()) {
        for (size_t i = 0; i < names.size(); ++i) {
            auto it = node.find(names[i]);
            if (it == node.end()) {
                if (i < required) {
                    reader.Fail(path, std::string("missing \"") + names[i] + "\"");
                    return false;
                }
                continue;
            }
            reader.ReadValue(*it, out[i], ConfigReader::ChildPath(path, names[i]));
        }
        // Stricter than Walk(), which only warns about unknown keys: {"x": 1, "y": 2, "z": 3} read
        // as a 2-vector fails and names the path ending in ".z".
        for (const auto& [key, child] : node.items()) {
            bool known = false;
            for (const char* name : names) known = known || key == name;
            if (!known) {
                reader.Fail(ConfigReader::ChildPath(path, key), std::string("not a component of ") + expected);
                return false;
            }
        }
        return !reader.HasFailed();
    }
    reader.Fail(path, std::string("expected ") + expected + ", found " + ConfigReader::Describe(node));
    return false;
}

} // namespace

// --- loading -------------------------------------------------------------------

ConfigLoadResult ConfigReader::ReadFileText(const std::string& path, std::string& text) {
    // The result starts out as Ok, so only the failure branch fills it in. The text is written
    // only on success.
    ConfigLoadResult result;
    std::optional<std::string> contents = engine::Files::ReadText(path);
    if (!contents) {
        result.Ok = false;
        result.Error = "Missing or unreadable configuration file " + path;
        DebugHelper::LogError("(ConfigReader) " + result.Error);
        return result;
    }
    text = std::move(*contents);
    return result;
}

// Success returns from inside the try block and leaves the result alone. Each failure fills the
// result and falls through to the single log call at the end.
std::optional<ConfigJson> ConfigReader::Parse(const std::string& text, const std::string& fileName,
                                              ConfigLoadResult& result) {
    try {
        ConfigJson root = ConfigJson::parse(text);
        // A bare list or number is valid JSON but has no keys to match against fields, so it is
        // refused here.
        if (root.is_object()) return root;
        result.Ok = false;
        result.Error = fileName + ": expected one JSON object, found " + Describe(root);
    } catch (const nlohmann::json::parse_error& error) {
        // The error's byte is one past the offending character.
        auto [line, column] = LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
        result.Ok = false;
        result.Error = fileName + ":" + std::to_string(line) + ":" + std::to_string(column) +
                       ": JSON syntax error: " + ParseProblem(error.what());
    } catch (const std::exception& error) {
        // Catches what is not a syntax error, such as a number like 1e400 that overflows a double,
        // for which the library throws a different exception without a byte position.
        result.Ok = false;
        result.Error = fileName + ": unreadable JSON: " + error.what();
    }
    DebugHelper::LogError("(ConfigReader) " + result.Error);
    return std::nullopt;
}

// Goes through the file's keys and not the bindings, which is why a field missing from the file
// keeps its default. If two bindings share a key, the first one wins. The walk does not stop after
// a failure; later keys are still read, but into a copy that LoadText() then drops.
void ConfigReader::Walk(const ConfigJson& node, const std::string& path, const std::vector<Binding>& bindings) {
    for (const auto& [key, child] : node.items()) {
        const Binding* binding = nullptr;
        for (const Binding& candidate : bindings) {
            if (candidate.Key == key) {
                binding = &candidate;
                break;
            }
        }
        std::string childPath = ChildPath(path, key);
        if (binding == nullptr) {
            Warn(childPath, "unknown key, ignored");
        } else {
            // May lead back into Walk() for a nested record. The bindings come in as a parameter,
            // so the inner record's list does not disturb this loop. They refer to the record's
            // members by reference, so the record must not move during the walk.
            binding->Apply(*this, child, childPath);
        }
    }
}

void ConfigReader::Fail(const std::string& path, const std::string& problem) {
    // Readers carry on after a problem, so later failures reach this point too. They are neither
    // stored nor logged, which keeps the first cause as the reported one.
    if (!_result.Ok) return;
    _result.Ok = false;
    _result.Error = _fileName + ": " + (path.empty() ? std::string("(root)") : path) + ": " + problem;
    DebugHelper::LogError("(ConfigReader) " + _result.Error);
}

// Leaves Ok alone, so a load with warnings can still succeed. Unlike failures, every warning is
// kept.
void ConfigReader::Warn(const std::string& path, const std::string& problem) {
    std::string message = _fileName + ": " + path + ": " + problem;
    _result.Warnings.push_back(message);
    DebugHelper::LogWarning("(ConfigReader) " + message);
}

// The root's path is empty, so top-level keys get no leading dot. "Levels", then index 2, then
// "XP" builds up to "Levels[2].XP".
std::string ConfigReader::ChildPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ConfigReader::IndexPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string ConfigReader::Describe(const ConfigJson& node) {
    switch (node.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    // Signed and unsigned storage is a parser detail, so both read the same in a message.
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "an unexpected value";
    }
}

// --- values ----------------------------------------------------------------------

void ConfigValue<bool>::Read(ConfigReader& reader, const ConfigJson& node, bool& value, const std::string& path) {
    // No conversion from other types: 0, 1 and "true" in quotes are all refused.
    if (!node.is_boolean()) {
        reader.Fail(path, "expected true or false, found " + ConfigReader::Describe(node));
        return;
    }
    value = node.get<bool>();
}

void ConfigValue<int>::Read(ConfigReader& reader, const ConfigJson& node, int& value, const std::string& path) {
    ReadInteger(reader, node, value, path);
}

void ConfigValue<int64_t>::Read(ConfigReader& reader, const ConfigJson& node, int64_t& value, const std::string& path) {
    ReadInteger(reader, node, value, path);
}

void ConfigValue<double>::Read(ConfigReader& reader, const ConfigJson& node, double& value, const std::string& path) {
    // Read into a local first, so a wrong type leaves the member's old value in place.
    double number = 0;
    if (ReadNumber(reader, node, number, path, "a number")) value = number;
}

void ConfigValue<float>::Read(ConfigReader& reader, const ConfigJson& node, float& value, const std::string& path) {
    double number = 0;
    if (!ReadNumber(reader, node, number, path, "a number")) return;
    // A finite double can still be too big for a float: 1e39 turns into infinity and is refused. A
    // tiny value such as 1e-50 becomes 0 and passes.
    if (!std::isfinite(static_cast<float>(number))) {
        reader.Fail(path, "number " + node.dump() + " too large");
        return;
    }
    value = static_cast<float>(number);
}

void ConfigValue<std::string>::Read(ConfigReader& reader, const ConfigJson& node, std::string& value,
                                    const std::string& path) {
    if (!node.is_string()) {
        reader.Fail(path, "expected a string, found " + ConfigReader::Describe(node));
        return;
    }
    value = node.get<std::string>();
}

void ConfigValue<engine::Vec2>::Read(ConfigReader& reader, const ConfigJson& node, engine::Vec2& value,
                                     const std::string& path) {
    std::vector<float> parts(2, 0.0f);
    // Assigned only when both components were read, so a half-read vector never reaches the
    // member.
    if (ReadComponents(reader, node, path, {"x", "y"}, 2, parts, "a 2-vector [x, y]")) value = {parts[0], parts[1]};
}

void ConfigValue<engine::Color>::Read(ConfigReader& reader, const ConfigJson& node, engine::Color& value,
                                      const std::string& path) {
    // The alpha slot is preset to 1, so [0.2, 0.4, 0.6] gives an opaque colour. The other three
    // presets are never used, because those components are required.
    std::vector<float> parts{0.0f, 0.0f, 0.0f, 1.0f};
    if (ReadComponents(reader, node, path, {"r", "g", "b", "a"}, 3, parts, "a colour [r, g, b, a]")) {
        value = {parts[0], parts[1], parts[2], parts[3]};
    }
}

void ConfigValue<ConfigCurve>::Read(ConfigReader& reader, const ConfigJson& node, ConfigCurve& value,
                                    const std::string& path) {
    ConfigCurve curve;
    reader.ReadValue(node, curve.Keys, path);
    // The list reader hands over its items even when one of them failed, so this check keeps a
    // partly read curve away from the member.
    if (reader.HasFailed()) return;
    // Starting at 1 lets empty and single-key curves through. Equal x values are accepted as well;
    // only a step back fails, so [[0, 0], [2, 1], [1, 3]] is reported at index 2.
    for (size_t i = 1; i < curve.Keys.size(); ++i) {
        if (curve.Keys[i].x < curve.Keys[i - 1].x) {
            reader.Fail(ConfigReader::IndexPath(path, i), "curve keys must be in increasing x order");
            return;
        }
    }
    value = std::move(curve);
}

} // namespace odlet
