// Composite formatting: items, escapes, number formats and broken patterns.
#include "engine/localization/Format.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <locale>

namespace {

using engine::Format;
using engine::LogCapture;
using engine::LogKind;

// One row of the table below. The name is printed when the row fails, which tells the rows apart
// inside a single test.
struct Case {
    const char* name;
    // A function and not a finished text, because the rows pass different numbers and types of
    // arguments. It also delays the formatting until the test runs, instead of doing it while the
    // static table is built.
    std::function<std::string()> run;
    // Floating-point values without a format use the shortest digits that read back as the same
    // value, so 0.1f gives "0.1" and not the longer digits of the widened double. Very large and
    // very small values switch to an exponent, as in "1E+20" and "1E-06".
    const char* expected;
};

// Each row formats one pattern; the name says what the row is about.
const Case kCases[] = {
    {"plain text", [] { return Format("no items"); }, "no items"},
    {"two items", [] { return Format("{0}/{1}", 3, 12); }, "3/12"},
    {"items out of order and repeated", [] { return Format("{1} {0} {1}", "a", "b"); }, "b a b"},
    {"unused argument", [] { return Format("{1}", "a", "b"); }, "b"},
    {"escaped braces", [] { return Format("{{{0}}} {{x}}", 5); }, "{5} {x}"},
    {"text argument", [] { return Format("Hi {0}!", std::string("Zoé")); }, "Hi Zoé!"},
    {"char argument", [] { return Format("{0}", 'x'); }, "x"},
    {"bools", [] { return Format("{0} {1}", true, false); }, "True False"},
    {"negative int", [] { return Format("{0}", -42); }, "-42"},
    {"largest unsigned", [] { return Format("{0}", UINT64_MAX); }, "18446744073709551615"},
    {"smallest signed", [] { return Format("{0}", INT64_MIN); }, "-9223372036854775808"},
    {"float shortest", [] { return Format("{0}", 0.1f); }, "0.1"},
    {"double shortest", [] { return Format("{0}", 2.5); }, "2.5"},
    {"whole double", [] { return Format("{0}", 3.0); }, "3"},
    {"large double", [] { return Format("{0}", 1234567.0); }, "1234567"},
    {"huge double", [] { return Format("{0}", 1e20); }, "1E+20"},
    {"tiny double", [] { return Format("{0}", 0.000001); }, "1E-06"},
    {"negative zero", [] { return Format("{0}", -0.0); }, "0"},
    {"nan", [] { return Format("{0}", std::nan("")); }, "NaN"},
    {"pad seconds", [] { return Format("{0}'{1:00}", 4, 5); }, "4'05"},
    {"pad not needed", [] { return Format("{0:00}", 123); }, "123"},
    {"pad negative", [] { return Format("{0:00}", -5); }, "-05"},
    {"pad a float rounds half away", [] { return Format("{0:00}", 2.5f); }, "03"},
    {"round negative half away", [] { return Format("{0:0}", -2.5); }, "-3"},
    {"decimals", [] { return Format("{0:0.0}", 1.25); }, "1.3"},
    {"optional decimals", [] { return Format("{0:0.##}", 1.5); }, "1.5"},
    {"optional decimals dropped", [] { return Format("{0:0.##}", 2.0); }, "2"},
    {"round carries", [] { return Format("{0:0.00}", 9.999); }, "10.00"},
    {"rounds to zero without sign", [] { return Format("{0:0.0}", -0.01); }, "0.0"},
    {"thousands groups", [] { return Format("{0:#,##0}", 1234567); }, "1,234,567"},
    {"groups on a small number", [] { return Format("{0:#,##0}", 12); }, "12"},
    {"literal around a number", [] { return Format("{0:x0'%'}", 7); }, "x7%"},
    {"standard D", [] { return Format("{0:D3}", 7); }, "007"},
    {"standard F default", [] { return Format("{0:F}", 1.0f); }, "1.00"},
    {"standard F1", [] { return Format("{0:F1}", 0.06); }, "0.1"},
    {"standard N0", [] { return Format("{0:N0}", 9876543.4); }, "9,876,543"},
    {"format on text ignored", [] { return Format("{0:00}", "ab"); }, "ab"},
    {"right alignment", [] { return Format("[{0,4}]", 7); }, "[   7]"},
    {"left alignment", [] { return Format("[{0,-4}]", "é"); }, "[é   ]"},
    {"alignment and format", [] { return Format("[{0,5:0.0}]", 2.0); }, "[  2.0]"},
};

// Halves round away from zero: 2.5 with "00" becomes "03", and -2.5 with "0" becomes "-3". The
// sign is decided after rounding, so -0.01 with "0.0" gives "0.0". In "{{{0}}}" the first two
// braces make one literal brace, the item follows, and the last two close it, which gives "{5}".
// Alignment counts characters and not bytes: "é" takes two bytes in UTF-8 but still gets three
// spaces to fill a width of four.
TEST(Format, FormatsEveryCaseOfTheTable) {
    for (const Case& c : kCases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

// A locale that writes numbers the French way: "1 234,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    // The text holds one byte of value 3, not the digit. It means groups of three digits, and the
    // last size given repeats for the rest of the number.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Format, IgnoresTheProcessLocale) {
    // The new locale takes ownership of the facet and deletes it with its last copy, so there is
    // no delete here. Setting the global locale returns the one it replaces.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string text = Format("{0} {1:0.00} {2:N0}", 2.5, 1.5f, 12345);
    // The old locale goes back before the check, so neither the failure message nor a later test
    // runs under the French rules.
    std::locale::global(previous);
    // Had the process locale been used, the text would contain "2,5" and "12 345".
    EXPECT_EQ(text, "2.5 1.50 12,345");
}

// A pattern with a fault and the text it must still give. Parts that cannot be read are copied as
// they stand.
struct BrokenCase {
    const char* pattern;
    const char* expected;
};

TEST(Format, CopiesBrokenItemsThroughAndWarns) {
    const BrokenCase cases[] = {
        {"{2} left", "{2} left"}, // past the arguments
        {"open {0", "open {0"},   // never closed
        {"{x} y", "{x} y"},       // not an index
        {"{} y", "{} y"},         // no index
        {"a } b {0}", "a } b 1"}, // lone closing brace
        {"{0,} z", "{0,} z"},     // alignment without a width
        {"{0:0{0}", "{0:0{0}"},   // brace inside a format
    };
    // The single argument is 1. In "a } b {0}" the lone brace is copied while the good item after
    // it is still filled, which gives "a } b 1", so one fault does not stop the rest of the
    // pattern.
    for (const BrokenCase& c : cases) {
        // A new capture for each row starts the count at zero, so the check below means exactly
        // one warning per pattern.
        LogCapture capture;
        EXPECT_EQ(Format(c.pattern, 1), c.expected) << c.pattern;
        EXPECT_EQ(capture.Count(LogKind::Warning), 1u) << c.pattern;
        EXPECT_TRUE(capture.Contains(c.pattern)) << "the warning quotes the pattern";
    }
}

TEST(Format, WarnsAboutUnsupportedStandardFormatsAndWritesTheValue) {
    LogCapture capture;
    // X is not supported, so the value is written as plain "255" and not in hexadecimal. D works
    // for whole numbers, as "{0:D3}" does in the table above, but 1.5 is not one and comes out
    // unpadded.
    EXPECT_EQ(Format("{0:X2}", 255), "255");
    EXPECT_EQ(Format("{0:D2}", 1.5), "1.5");
    EXPECT_EQ(capture.Count(LogKind::Warning), 2u);
}

} // namespace
