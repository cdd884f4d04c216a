// Composite formatting of player-facing and log texts: "{0}", "{1,5}", "{1:00}",
// with "{{" and "}}" for literal braces, and numbers always written the same way
// whatever the machine's locale (dot decimals, comma groups, "True"/"False").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of a format: text, a whole number, a float, a double or a bool.
// Floats and doubles stay apart so each prints its own shortest exact form
// (0.1f prints "0.1", not "0.100000001").
class FormatArg {
public:
    using Value = std::variant<std::string, int64_t, uint64_t, float, double, bool>;

    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(char letter) : _value(std::string(1, letter)) {}
    FormatArg(bool flag) : _value(flag) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T number) {
        if constexpr (std::is_signed_v<T>)
            _value = static_cast<int64_t>(number);
        else
            _value = static_cast<uint64_t>(number);
    }

    const Value& Get() const { return _value; }

private:
    Value _value;
};

// Fills the numbered items of a pattern from a list of arguments.
// Item syntax: {index[,alignment][:format]}. Numeric formats:
//  - custom: '0' (digit, padded), '#' (digit if any), '.' (decimals), ',' (thousands
//    groups), with literal text around the number ("00", "#,##0", "0.0", "0.##");
//  - standard: D<n> (integers, n digits at least), F<n> (n decimals, default 2),
//    N<n> (groups and n decimals, default 2).
// Rounding is half away from zero. A format on a text or a bool is ignored.
// A broken item (unclosed brace, bad index, index past the arguments) is logged
// as a warning and copied into the result as written, so a faulty translation
// shows up on screen instead of taking the game down.
std::string FormatList(std::string_view pattern, const FormatArg* args, size_t nbArgs);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list.data(), list.size());
}

// One value written as "{0}" would write it.
std::string ToInvariantString(const FormatArg& arg);

} // namespace engine
