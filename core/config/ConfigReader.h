// The one loader of the game's configuration assets: JSON files under
// assets/config whose keys are the asset's field names.
//
// A record describes its fields once, in a member function
//
//     void Read(odlet::ConfigReader& reader) {
//         reader.Field("TargetFPS", TargetFPS);
//         reader.Field("Levels", Levels);   // a list of records, each with its own Read
//     }
//
// and ConfigReader::LoadFile(path, asset) walks the file's keys in the file's
// own order, handing each to its field. A key the file leaves out keeps the
// member's default. A key no field claims is reported as a warning naming the
// file and the key path, and otherwise ignored. A syntax error (named by line
// and column) or a value of the wrong type (named by key path) fails the whole
// load and leaves the asset untouched. Nothing here throws.
//
// Supported member types: bool, int, int64_t, float, double, std::string
// (also ease names, which the tween layer validates when it uses them),
// engine::Vec2 ([x, y] or {"x", "y"}), engine::Color ([r, g, b, a] or
// {"r", "g", "b", "a"}; alpha 1 when left out), ConfigCurve ([[x, y], ...]),
// enumerations (their number, or their name when ConfigEnumNames is given),
// records with a Read member, and std::vector, std::array and
// std::map<std::string, ...> of any of these. Other types get a ConfigValue
// specialisation.
#pragma once

#include "core/config/ConfigCurve.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace odlet {

// Ordered, so that fields are read and reported in the file's key order.
using ConfigJson = nlohmann::ordered_json;

// What a load tells its caller. Start-up shows Error to the player and stops.
struct ConfigLoadResult {
    bool Ok = true;
    std::string Error;                 // file name and place of the first problem
    std::vector<std::string> Warnings; // one per unknown key, with file and key path
    explicit operator bool() const { return Ok; }
};

class ConfigReader;

// A type that describes its own fields.
template <typename T>
concept ConfigRecord = requires(T& record, ConfigReader& reader) {
    record.Read(reader);
};

// How one C++ type is read from one JSON value. Reports problems through
// reader.Fail(path, ...) and leaves the value alone then.
template <typename T, typename Enable = void>
struct ConfigValue;

// Names an enumeration accepts in a file besides its number. Specialise with
//     static constexpr std::array<std::pair<std::string_view, MyEnum>, N> Names{...};
template <typename E>
struct ConfigEnumNames {};

class ConfigReader {
public:
    // Loading a whole asset: the file (or text) must hold one JSON object.
    // On success the asset holds the file's values over its defaults; on
    // failure it is unchanged. Problems are also written to the log.
    template <ConfigRecord T>
    static ConfigLoadResult LoadFile(const std::string& path, T& asset);
    template <ConfigRecord T>
    static ConfigLoadResult LoadText(const std::string& text, const std::string& fileName, T& asset);

    // Describing a record: call from its Read member, once per field.
    template <typename T>
    void Field(std::string_view key, T& member);

    // For ConfigValue specialisations: record a type problem at a key path
    // (the first one wins), and read nested values and records.
    void Fail(const std::string& path, const std::string& problem);
    bool HasFailed() const { return !_result.Ok; }
    template <typename T>
    void ReadValue(const ConfigJson& node, T& value, const std::string& path) {
        ConfigValue<T>::Read(*this, node, value, path);
    }
    template <ConfigRecord T>
    void ReadRecord(const ConfigJson& node, T& record, const std::string& path);

    // "Levels[2].XP"-style paths.
    static std::string ChildPath(const std::string& path, std::string_view key);
    static std::string IndexPath(const std::string& path, size_t index);
    // "an integer", "a string"... for messages.
    static std::string Describe(const ConfigJson& node);

private:
    struct Binding {
        std::string Key;
        std::function<void(ConfigReader&, const ConfigJson&, const std::string&)> Apply;
    };

    explicit ConfigReader(std::string fileName) : _fileName(std::move(fileName)) {}
    static std::optional<ConfigJson> Parse(const std::string& text, const std::string& fileName,
                                           ConfigLoadResult& result);
    void Walk(const ConfigJson& node, const std::string& path, const std::vector<Binding>& bindings);
    void Warn(const std::string& path, const std::string& problem);
    static ConfigLoadResult ReadFileText(const std::string& path, std::string& text);

    std::string _fileName;
    std::vector<Binding>* _bindings = nullptr; // fields of the record being described
    ConfigLoadResult _result;
};

// --- templates ---------------------------------------------------------------

template <ConfigRecord T>
ConfigLoadResult ConfigReader::LoadText(const std::string& text, const std::string& fileName, T& asset) {
    ConfigLoadResult parsed;
    std::optional<ConfigJson> root = Parse(text, fileName, parsed);
    if (!root) return parsed;
    ConfigReader reader(fileName);
    T loaded = asset; // read over a copy so a failure leaves the asset as it was
    reader.ReadRecord(*root, loaded, "");
    if (reader._result.Ok) asset = std::move(loaded);
    return reader._result;
}

template <ConfigRecord T>
ConfigLoadResult ConfigReader::LoadFile(const std::string& path, T& asset) {
    std::string text;
    ConfigLoadResult result = ReadFileText(path, text);
    if (!result) return result;
    std::string fileName = path.substr(path.find_last_of('/') + 1);
    return LoadText(text, fileName, asset);
}

template <typename T>
void ConfigReader::Field(std::string_view key, T& member) {
    if (_bindings == nullptr) {
        Fail(std::string(key), "field described outside a record's Read");
        return;
    }
    _bindings->push_back(
        {std::string(key), [&member](ConfigReader& reader, const ConfigJson& node, const std::string& path) {
             reader.ReadValue(node, member, path);
         }});
}

template <ConfigRecord T>
void ConfigReader::ReadRecord(const ConfigJson& node, T& record, const std::string& path) {
    if (!node.is_object()) {
        Fail(path, "expected an object, found " + Describe(node));
        return;
    }
    std::vector<Binding> bindings;
    std::vector<Binding>* outer = std::exchange(_bindings, &bindings);
    record.Read(*this);
    _bindings = outer;
    Walk(node, path, bindings);
}

// Scalars, vectors, colours and curves are read in ConfigReader.cpp.
#define ODLET_CONFIG_VALUE(Type)                                                                                       \
    template <>                                                                                                        \
    struct ConfigValue<Type> {                                                                                         \
        static void Read(ConfigReader& reader, const ConfigJson& node, Type& value, const std::string& path);          \
    }
ODLET_CONFIG_VALUE(bool);
ODLET_CONFIG_VALUE(int);
ODLET_CONFIG_VALUE(int64_t);
ODLET_CONFIG_VALUE(float);
ODLET_CONFIG_VALUE(double);
ODLET_CONFIG_VALUE(std::string);
ODLET_CONFIG_VALUE(engine::Vec2);
ODLET_CONFIG_VALUE(engine::Color);
ODLET_CONFIG_VALUE(ConfigCurve);
#undef ODLET_CONFIG_VALUE

template <ConfigRecord T>
struct ConfigValue<T> {
    static void Read(ConfigReader& reader, const ConfigJson& node, T& value, const std::string& path) {
        reader.ReadRecord(node, value, path);
    }
};

template <typename E>
concept ConfigNamedEnum = requires {
    ConfigEnumNames<E>::Names;
};

template <typename E>
struct ConfigValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(ConfigReader& reader, const ConfigJson& node, E& value, const std::string& path) {
        using U = std::underlying_type_t<E>;
        if constexpr (ConfigNamedEnum<E>) {
            if (node.is_string()) {
                const std::string& name = node.get_ref<const std::string&>();
                for (const auto& [candidate, enumValue] : ConfigEnumNames<E>::Names) {
                    if (candidate == name) {
                        value = enumValue;
                        return;
                    }
                }
                reader.Fail(path, "unknown name \"" + name + "\"");
                return;
            }
        }
        int64_t number = 0;
        reader.ReadValue(node, number, path);
        if (reader.HasFailed()) return;
        // Compared as signed numbers, so that a negative value of a signed
        // enumeration is not mistaken for a huge one.
        bool outOfRange = number < static_cast<int64_t>(std::numeric_limits<U>::min());
        if constexpr (static_cast<uint64_t>(std::numeric_limits<U>::max()) <=
                      static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            outOfRange = outOfRange || number > static_cast<int64_t>(std::numeric_limits<U>::max());
        if (outOfRange) {
            reader.Fail(path, "value " + std::to_string(number) + " out of range");
            return;
        }
        if constexpr (ConfigNamedEnum<E>) {
            // A named enumeration accepts only the numbers of its names.
            bool known = false;
            for (const auto& entry : ConfigEnumNames<E>::Names)
                known = known || static_cast<int64_t>(entry.second) == number;
            if (!known) {
                reader.Fail(path, "value " + std::to_string(number) + " names no entry");
                return;
            }
        }
        value = static_cast<E>(number);
    }
};

template <typename T>
struct ConfigValue<std::vector<T>> {
    static void Read(ConfigReader& reader, const ConfigJson& node, std::vector<T>& value, const std::string& path) {
        if (!node.is_array()) {
            reader.Fail(path, "expected a list, found " + ConfigReader::Describe(node));
            return;
        }
        std::vector<T> items(node.size());
        for (size_t i = 0; i < node.size(); ++i) reader.ReadValue(node[i], items[i], ConfigReader::IndexPath(path, i));
        value = std::move(items);
    }
};

template <typename T, size_t N>
struct ConfigValue<std::array<T, N>> {
    static void Read(ConfigReader& reader, const ConfigJson& node, std::array<T, N>& value, const std::string& path) {
        if (!node.is_array() || node.size() != N) {
            reader.Fail(path,
                        "expected a list of " + std::to_string(N) + " entries, found " + ConfigReader::Describe(node));
            return;
        }
        for (size_t i = 0; i < N; ++i) reader.ReadValue(node[i], value[i], ConfigReader::IndexPath(path, i));
    }
};

template <typename T>
struct ConfigValue<std::map<std::string, T>> {
    static void Read(ConfigReader& reader, const ConfigJson& node, std::map<std::string, T>& value,
                     const std::string& path) {
        if (!node.is_object()) {
            reader.Fail(path, "expected an object, found " + ConfigReader::Describe(node));
            return;
        }
        std::map<std::string, T> entries;
        for (const auto& [key, child] : node.items())
            reader.ReadValue(child, entries[key], ConfigReader::ChildPath(path, key));
        value = std::move(entries);
    }
};

} // namespace odlet
