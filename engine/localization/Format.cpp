// Composite formatting: parsing of the items and culture-invariant number output.
#include "engine/localization/Format.h"

#include "engine/base/Log.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

// A number as decimal digits, so that rounding and padding work on exactly what
// the player will read rather than on binary fractions.
struct Decimal {
    bool negative = false;
    std::string intDigits;  // without leading zeros; empty for zero
    std::string fracDigits; // without trailing zeros
};

// IsZero and Render count on this form: integer digits "007" become "7", decimals "50" become "5",
// and zero becomes two empty strings.
void Normalise(Decimal& d) {
    size_t first = d.intDigits.find_first_not_of('0');
    d.intDigits.erase(0, first == std::string::npos ? d.intDigits.size() : first);
    while (!d.fracDigits.empty() && d.fracDigits.back() == '0') d.fracDigits.pop_back();
}

// Expects an optional minus, digits and at most one point, as std::to_string and fixed
// std::to_chars write them for finite numbers; an exponent is not understood.
Decimal FromText(std::string_view text) {
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t point = text.find('.');
    d.intDigits = std::string(text.substr(0, point));
    if (point != std::string_view::npos) d.fracDigits = std::string(text.substr(point + 1));
    Normalise(d);
    return d;
}

// F stays float for a float: widening to double first would bring out 0.10000000149011612 where
// 0.1f should read 0.1.
template <typename F>
Decimal FromFloating(F value) {
    // Shortest digits that read back as the same value, written without exponent.
    char buffer[400];
    // Fixed notation of a very large or very small double runs to more than 300 characters, hence
    // the size of the buffer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return FromText(std::string_view(buffer, result.ptr - buffer));
}

// Rounds to at most `places` decimals, half away from zero.
void Round(Decimal& d, size_t places) {
    if (d.fracDigits.size() <= places) return;
    bool up = d.fracDigits[places] >= '5';
    d.fracDigits.resize(places);
    if (up) {
        // Integer and decimal digits are joined so that a carry can cross the point. 9.96 to one
        // place becomes "99", rounds up to "00" and gains a leading 1; the last digit of "100"
        // goes back behind the point, and Normalise then drops that zero, leaving 10.
        std::string digits = d.intDigits + d.fracDigits;
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
        d.intDigits = digits.substr(0, digits.size() - places);
        d.fracDigits = digits.substr(digits.size() - places);
    }
    Normalise(d);
}

bool IsZero(const Decimal& d) { return d.intDigits.empty() && d.fracDigits.empty(); }

// A comma goes before a digit when the number of digits left, itself included, is a multiple of
// three: "1234567" gives "1,234,567".
std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// How a number is laid out: the part of a format that the digits follow.
struct Layout {
    // Zeros are added to reach minInt and minFrac, and decimals past maxFrac are rounded away, but
    // integer digits are never cut. With minInt 0 a value below one has no digit before the point,
    // as in ".5".
    size_t minInt = 1;
    size_t minFrac = 0;
    size_t maxFrac = 0;
    bool grouped = false;
};

// Rounding comes first because it can add an integer digit, and padding comes before grouping so
// that the added zeros are grouped too: 7 with minInt 4 and grouping gives "0,007".
std::string Render(Decimal d, const Layout& layout) {
    Round(d, layout.maxFrac);
    std::string intPart = d.intDigits;
    if (intPart.size() < layout.minInt) intPart.insert(0, layout.minInt - intPart.size(), '0');
    if (layout.grouped) intPart = Grouped(intPart);
    std::string fracPart = d.fracDigits;
    if (fracPart.size() < layout.minFrac) fracPart.append(layout.minFrac - fracPart.size(), '0');
    // No "-0": a value that rounds to zero reads as zero.
    std::string out = d.negative && !IsZero(d) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

std::optional<Decimal> ToDecimal(const FormatArg::Value& value) {
    if (auto* i = std::get_if<int64_t>(&value)) {
        Decimal d;
        d.negative = *i < 0;
        // Negating after the conversion to unsigned avoids signed overflow for the lowest int64_t,
        // whose magnitude 9223372036854775808 does not fit in that type.
        uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i);
        d.intDigits = std::to_string(magnitude);
        Normalise(d);
        return d;
    }
    if (auto* u = std::get_if<uint64_t>(&value)) return FromText(std::to_string(*u));
    if (auto* f = std::get_if<float>(&value)) {
        if (!std::isfinite(*f)) return std::nullopt;
        return FromFloating(*f);
    }
    if (auto* g = std::get_if<double>(&value)) {
        if (!std::isfinite(*g)) return std::nullopt;
        return FromFloating(*g);
    }
    return std::nullopt;
}

bool IsWhole(const FormatArg::Value& value) {
    return std::holds_alternative<int64_t>(value) || std::holds_alternative<uint64_t>(value);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

template <typename F>
std::string DefaultFloating(F value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Very large and very small magnitudes switch to an exponent, as "1E+15".
    F magnitude = std::fabs(value);
    // Zero is below the lower limit too, so it is excluded to read as "0". As a double, 0.00001 is
    // still written in full, while 0.000001 becomes "1E-06".
    if (magnitude != 0 && (magnitude >= F(1e15) || magnitude < F(1e-5))) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        std::string text(buffer, result.ptr - buffer);
        for (char& c : text)
            if (c == 'e') c = 'E';
        return text;
    }
    // 64 decimals are more than a value in this range needs, so nothing is rounded; going through
    // Render also turns -0.0 into "0".
    return Render(FromFloating(value), Layout{1, 0, 64, false});
}

// Standard formats: one letter and an optional precision ("D2", "F1", "N0").
bool IsStandardFormat(std::string_view formatText) {
    // The cast is needed because std::isalpha and std::isdigit are undefined for negative values,
    // which a plain char can hold for bytes of UTF-8 text.
    if (formatText.empty() || !std::isalpha(static_cast<unsigned char>(formatText[0]))) return false;
    for (char c : formatText.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // This leaves room for two digits of precision, so 99 is the largest; a longer text is handled
    // as a custom format.
    return formatText.size() <= 3;
}

// Nothing when the letter is not one we write, or D is asked of a fraction.
std::optional<std::string> StandardFormat(const FormatArg::Value& value, const Decimal& d,
                                          std::string_view formatText) {
    std::optional<size_t> precision;
    if (formatText.size() > 1) precision = static_cast<size_t>(std::atoi(std::string(formatText.substr(1)).c_str()));
    switch (std::toupper(static_cast<unsigned char>(formatText[0]))) {
    case 'D':
        // For D the precision is the least number of digits: -7 with "D3" gives "-007".
        if (!IsWhole(value)) return std::nullopt;
        return Render(d, Layout{precision.value_or(1), 0, 0, false});
    // F and N use the precision as both the least and the most decimals, two when none is given:
    // 2.25 with "F1" gives "2.3", and 1234.5 with "N0" gives "1,235".
    case 'F': return Render(d, Layout{1, precision.value_or(2), precision.value_or(2), false});
    case 'N': return Render(d, Layout{1, precision.value_or(2), precision.value_or(2), true});
    default: return std::nullopt;
    }
}

bool IsNumericChar(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// Literal text of a custom format: quotes and backslashes escape characters.
std::string Literal(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The backslash is dropped and the next character kept, even a quote; a backslash at the
        // very end is copied as it stands.
        if (c == '\\' && i + 1 < text.size()) {
            out += text[++i];
        } else if (c == '\'' || c == '"') {
            size_t end = text.find(c, i + 1);
            // An unclosed quote runs to the end of the text.
            if (end == std::string_view::npos) end = text.size();
            out += text.substr(i + 1, end - i - 1);
            i = end;
        } else {
            out += c;
        }
    }
    return out;
}

// Custom formats: literal text around one run of digit placeholders.
std::string CustomFormat(const Decimal& d, std::string_view formatText) {
    size_t start = 0;
    // Escaped and quoted characters are stepped over, so placeholders inside them stay literal: in
    // "'0'0" the run starts at the fourth character.
    while (start < formatText.size() && !IsNumericChar(formatText[start])) {
        if (formatText[start] == '\\')
            ++start;
        else if (formatText[start] == '\'' || formatText[start] == '"')
            start = formatText.find(formatText[start], start + 1);
        if (start == std::string_view::npos) return Literal(formatText);
        ++start;
    }
    if (start >= formatText.size()) return Literal(formatText);
    size_t end = start;
    while (end < formatText.size() && IsNumericChar(formatText[end])) ++end;
    std::string_view number = formatText.substr(start, end - start);

    Layout layout;
    size_t point = number.find('.');
    std::string_view intSpec = number.substr(0, point);
    std::string_view fracSpec = point == std::string_view::npos ? "" : number.substr(point + 1);
    size_t firstZero = intSpec.find('0');
    layout.minInt = 0;
    // Each placeholder from the first 0 onwards forces a digit, even a #: "#,##0" needs one digit,
    // "0,000" needs four and "###" none.
    if (firstZero != std::string_view::npos)
        for (char c : intSpec.substr(firstZero))
            if (c == '0' || c == '#') ++layout.minInt;
    // A comma between digit placeholders asks for thousands groups.
    size_t comma = intSpec.find(',');
    layout.grouped =
        comma != std::string_view::npos && intSpec.find_first_of("0#") < comma && intSpec.find_last_of("0#") > comma;
    for (size_t i = 0; i < fracSpec.size(); ++i) {
        if (fracSpec[i] != '0' && fracSpec[i] != '#') continue;
        ++layout.maxFrac;
        // The last 0 sets the minimum, so a # before it counts as well: "0.0#" shows one or two
        // decimals, "0.#0" exactly two.
        if (fracSpec[i] == '0') layout.minFrac = layout.maxFrac;
    }
    return Literal(formatText.substr(0, start)) + Render(d, layout) + Literal(formatText.substr(end));
}

// Text, bools and non-finite numbers ignore the format. A format shaped like a standard one that
// StandardFormat refuses is logged and the value is written plainly; other formats are taken as
// custom. The pattern is passed only for that warning.
std::string FormatValue(const FormatArg& arg, std::string_view formatText, std::string_view pattern) {
    const FormatArg::Value& value = arg.Get();
    if (formatText.empty() || std::holds_alternative<std::string>(value) || std::holds_alternative<bool>(value))
        return ToInvariantString(arg);
    std::optional<Decimal> d = ToDecimal(value);
    if (!d) return ToInvariantString(arg);
    if (!IsStandardFormat(formatText)) return CustomFormat(*d, formatText);
    if (auto standard = StandardFormat(value, *d, formatText)) return *standard;
    Log::Warning("(Format) Unsupported number format \"" + std::string(formatText) + "\" in \"" + std::string(pattern) +
                 "\"");
    return ToInvariantString(arg);
}

// UTF-8 continuation bytes have the bit form 10xxxxxx; leaving them out counts code points, so a
// two-byte letter takes one place in Align.
size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// A positive alignment pads on the left and a negative one on the right: "ab" gives "   ab" for 5
// and "ab   " for -5. Longer text is not cut.
std::string Align(std::string text, int alignment) {
    size_t width = static_cast<size_t>(std::abs(alignment));
    size_t length = CodePoints(text);
    if (length >= width) return text;
    std::string padding(width - length, ' ');
    return alignment > 0 ? padding + text : text + padding;
}

// One parsed item "{index,alignment:format}".
struct Item {
    size_t index = 0;
    int alignment = 0;
    // A view into the pattern, so the pattern must outlive the item.
    std::string_view format;
    size_t end = 0; // position just after the closing brace
};

// pos moves only on success. A number too large for size_t fails as well, so it makes the item
// malformed instead of wrapping round.
bool ReadNumber(std::string_view pattern, size_t& pos, size_t& number) {
    auto result = std::from_chars(pattern.data() + pos, pattern.data() + pattern.size(), number);
    if (result.ec != std::errc()) return false;
    pos = result.ptr - pattern.data();
    return true;
}

void SkipSpaces(std::string_view pattern, size_t& pos) {
    while (pos < pattern.size() && pattern[pos] == ' ') ++pos;
}

// Parses the item whose opening brace is at `open`; nothing when it is broken.
std::optional<Item> ParseItem(std::string_view pattern, size_t open) {
    Item item;
    size_t pos = open + 1;
    if (pos >= pattern.size() || !std::isdigit(static_cast<unsigned char>(pattern[pos]))) return std::nullopt;
    if (!ReadNumber(pattern, pos, item.index)) return std::nullopt;
    SkipSpaces(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == ',') {
        ++pos;
        SkipSpaces(pattern, pos);
        // The minus is read by hand because std::from_chars does not accept one for an unsigned
        // type.
        bool left = pos < pattern.size() && pattern[pos] == '-';
        if (left) ++pos;
        size_t width = 0;
        // The limit bounds the padding Align can add and keeps the casts to int in range.
        if (!ReadNumber(pattern, pos, width) || width > 1000) return std::nullopt;
        item.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
        SkipSpaces(pattern, pos);
    }
    if (pos < pattern.size() && pattern[pos] == ':') {
        // Meeting an opening brace before the closing one makes the item malformed, so a format
        // cannot contain braces, even quoted.
        size_t close = pattern.find_first_of("{}", pos + 1);
        if (close == std::string_view::npos || pattern[close] != '}') return std::nullopt;
        item.format = pattern.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= pattern.size() || pattern[pos] != '}') return std::nullopt;
    item.end = pos + 1;
    return item;
}

void WarnBroken(std::string_view pattern, size_t at, const char* what) {
    Log::Warning("(Format) " + std::string(what) + " at character " + std::to_string(at) + " of \"" +
                 std::string(pattern) + "\"");
}

} // namespace

// Also the fallback for values that take no format or an unsupported one. A float reaches
// DefaultFloating as a float, which keeps its digits short.
std::string ToInvariantString(const FormatArg& arg) {
    const FormatArg::Value& value = arg.Get();
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* u = std::get_if<uint64_t>(&value)) return std::to_string(*u);
    if (auto* f = std::get_if<float>(&value)) return DefaultFloating(*f);
    return DefaultFloating(std::get<double>(value));
}

// Builds the result in one pass over the pattern. Inserted argument text is not scanned again, so
// braces inside it come out unchanged. args must hold at least nbArgs values.
std::string FormatList(std::string_view pattern, const FormatArg* args, size_t nbArgs) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t pos = 0;
    while (pos < pattern.size()) {
        char c = pattern[pos];
        // A doubled brace stands for one literal brace, so "{{0}}" gives "{0}" without reading an
        // argument.
        bool doubled = pos + 1 < pattern.size() && pattern[pos + 1] == c;
        if (c == '}') {
            if (!doubled) WarnBroken(pattern, pos, "Lone closing brace");
            out += '}';
            pos += doubled ? 2 : 1;
        } else if (c != '{') {
            out += c;
            ++pos;
        } else if (doubled) {
            out += '{';
            pos += 2;
        } else if (std::optional<Item> item = ParseItem(pattern, pos); !item) {
            // Copy the broken item through up to its closing brace, if any.
            WarnBroken(pattern, pos, "Malformed format item");
            size_t close = pattern.find('}', pos);
            size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
            out += pattern.substr(pos, end - pos);
            pos = end;
        } else if (item->index >= nbArgs) {
            // The item stays in the output as written, so a missing argument shows up in the text
            // as well as in the log.
            WarnBroken(pattern, pos, "Format item without an argument");
            out += pattern.substr(pos, item->end - pos);
            pos = item->end;
        } else {
            out += Align(FormatValue(args[item->index], item->format, pattern), item->alignment);
            pos = item->end;
        }
    }
    return out;
}

} // namespace engine
