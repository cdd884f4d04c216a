// The configuration loader: defaults survive, values land in their fields,
// and every malformed file fails with a message that says where.
#include "core/config/ConfigReader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using namespace odlet;

// Feeds JSON text to ConfigReader and checks both the values stored in a sample asset and the
// wording of the result. The sample types declare their keys in Read, as real assets do, and cover
// numbers, text, colours, curves, enumerations, lists, fixed arrays and maps. Load goes through
// the fixture's single asset, so several loads in one test build on each other. A failed load must
// leave that asset as it was, and its message must begin with the file name and the place.
enum class SampleKindEnum { Wood = 0, Gold = 1, Special = 3 };
// The signed one-byte base sets the accepted range to -128 to 127. It has no name table, so files
// give it as a number.
enum class SampleShiftEnum : int8_t { Before = -1, None = 0, After = 1 };

// A record nested in a list. A key left out keeps the default given here, even when the record
// beside it sets that key.
struct SampleRow {
    int Count = 1;
    std::string Name = "row";
    void Read(ConfigReader& reader) {
        reader.Field("Count", Count);
        reader.Field("Name", Name);
    }
};

// Int, Long, Float, Bool and Ease start at values other than zero or empty, so a field wiped by a
// load can be told from one left alone.
struct SampleAsset {
    int Int = 7;
    int64_t Long = 5;
    float Float = 0.5f;
    bool Bool = true;
    std::string Ease = "out-cubic";
    engine::Color Colour{0.1f, 0.2f, 0.3f, 0.4f};
    engine::Vec2 Margin{0.15f, 0.15f};
    ConfigCurve Curve;
    SampleKindEnum Kind = SampleKindEnum::Wood;
    SampleKindEnum NamedKind = SampleKindEnum::Wood;
    SampleShiftEnum Shift = SampleShiftEnum::None;
    std::vector<SampleRow> Rows;
    // A fixed array takes exactly as many entries as it has: [1, 2, 3.0] is accepted, with 3.0
    // counting as whole, and [1, 2] is refused.
    std::array<int, 3> PerRank{0, 0, 0};
    std::map<std::string, float> Odds;

    // The keys asked for here are the ones the reader knows. Any other key in the file ends up as
    // a warning, so a field added above needs its line here too.
    void Read(ConfigReader& reader) {
        reader.Field("Int", Int);
        reader.Field("Long", Long);
        reader.Field("Float", Float);
        reader.Field("Bool", Bool);
        reader.Field("Ease", Ease);
        reader.Field("Colour", Colour);
        reader.Field("Margin", Margin);
        reader.Field("Curve", Curve);
        reader.Field("Kind", Kind);
        reader.Field("NamedKind", NamedKind);
        reader.Field("Shift", Shift);
        reader.Field("Rows", Rows);
        reader.Field("PerRank", PerRank);
        reader.Field("Odds", Odds);
    }
};

} // namespace

// The unnamed namespace is closed around this because a specialisation must be declared in a
// namespace that encloses the template's own.
template <>
struct odlet::ConfigEnumNames<SampleKindEnum> {
    // Lets a file write "Gold" as well as 1. The values listed are also the only numbers accepted:
    // 3 is Special, while 1000 is refused.
    static constexpr std::array<std::pair<std::string_view, SampleKindEnum>, 3> Names{
        {{"Wood", SampleKindEnum::Wood}, {"Gold", SampleKindEnum::Gold}, {"Special", SampleKindEnum::Special}}};
};

namespace {

class ConfigReaderTest : public testing::Test {
protected:
    // The file name is only a label for messages, and nothing is read from disk.
    ConfigLoadResult Load(const std::string& text) { return ConfigReader::LoadText(text, "Sample.json", _asset); }
    SampleAsset _asset;
    // Captures the log for the length of a test, so that warnings can be counted there as well as
    // in the result.
    engine::LogCapture _log;
};

TEST_F(ConfigReaderTest, AnEmptyObjectKeepsEveryDefault) {
    ASSERT_TRUE(Load("{}"));
    SampleAsset fresh;
    EXPECT_EQ(_asset.Int, fresh.Int);
    EXPECT_EQ(_asset.Ease, fresh.Ease);
    EXPECT_EQ(_asset.Colour, fresh.Colour);
    EXPECT_TRUE(_asset.Rows.empty());
}

TEST_F(ConfigReaderTest, EveryKindOfValueLandsInItsField) {
    // Some values are chosen for their form: 9000000000 does not fit in 32 bits, Float gets a
    // whole number, Colour leaves out its alpha, and each row sets only one of its two keys.
    auto result = Load(R"({
        "Int": -3, "Long": 9000000000, "Float": 2, "Bool": false, "Ease": "in-out-expo",
        "Colour": [1, 0.5, 0], "Margin": {"x": 0.25, "y": 0.5},
        "Curve": [[0, 0], [10, 1.5]], "Kind": 3, "NamedKind": "Gold",
        "Rows": [{"Count": 4}, {"Name": "second"}], "PerRank": [1, 2, 3.0],
        "Odds": {"Wood": 0.25, "Gold": 0.75}
    })");
    ASSERT_TRUE(result) << result.Error;
    EXPECT_TRUE(result.Warnings.empty());
    EXPECT_EQ(_asset.Int, -3);
    EXPECT_EQ(_asset.Long, 9000000000LL);
    EXPECT_FLOAT_EQ(_asset.Float, 2.0f);
    EXPECT_FALSE(_asset.Bool);
    EXPECT_EQ(_asset.Ease, "in-out-expo");
    EXPECT_EQ(_asset.Colour, engine::Color(1, 0.5f, 0, 1)) << "alpha defaults to opaque";
    EXPECT_EQ(_asset.Margin, engine::Vec2(0.25f, 0.5f));
    // Half way between the keys at 0 and 10, so half of 1.5.
    EXPECT_FLOAT_EQ(_asset.Curve.Evaluate(5), 0.75f);
    EXPECT_EQ(_asset.Kind, SampleKindEnum::Special);
    EXPECT_EQ(_asset.NamedKind, SampleKindEnum::Gold);
    ASSERT_EQ(_asset.Rows.size(), 2u);
    EXPECT_EQ(_asset.Rows[0].Count, 4);
    EXPECT_EQ(_asset.Rows[0].Name, "row") << "a nested record keeps its own defaults";
    EXPECT_EQ(_asset.Rows[1].Name, "second");
    EXPECT_EQ(_asset.PerRank, (std::array<int, 3>{1, 2, 3}));
    EXPECT_FLOAT_EQ(_asset.Odds.at("Gold"), 0.75f);
}

// Shift accepts 127 although no enumerator has that value, because without a name table only the
// range of the base type counts. The Long limits are written as powers of two that a double holds
// exactly: -2^63 is the smallest int64_t, while 2^63 is one more than the largest.
TEST_F(ConfigReaderTest, WholeNumbersReachBothEndsOfTheirTypeAndNoFurther) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {R"({"Shift": -1})", true},
        {R"({"Shift": 127})", true},
        {R"({"Shift": -129})", false},
        {R"({"Shift": 128})", false},
        {R"({"Long": -9.223372036854775808e18})", true},
        {R"({"Long": 9.223372036854775808e18})", false}, // one past the largest: the cast would overflow
        {R"({"Int": 2147483647.0})", true},
        {R"({"Int": 2147483648.0})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<bool>(Load(c.text)), c.ok) << c.text;
    // Loaded again because the last accepted Shift in the table was 127.
    ASSERT_TRUE(Load(R"({"Shift": -1, "Long": -9.223372036854775808e18})"));
    EXPECT_EQ(_asset.Shift, SampleShiftEnum::Before) << "a negative value of a signed enumeration";
    EXPECT_EQ(_asset.Long, std::numeric_limits<int64_t>::min());
}

TEST_F(ConfigReaderTest, UnknownKeysWarnWithFileAndPathInFileOrder) {
    // The keys are deliberately out of alphabetical order: a reader that sorted them would report
    // Alpha first and Zeta last.
    auto result = Load(R"({"Zeta": 1, "Int": 2, "Rows": [{}, {"Cuont": 3}], "Alpha": true})");
    ASSERT_TRUE(result) << "unknown keys do not fail a load";
    EXPECT_EQ(_asset.Int, 2);
    ASSERT_EQ(result.Warnings.size(), 3u);
    EXPECT_NE(result.Warnings[0].find("Sample.json: Zeta"), std::string::npos) << result.Warnings[0];
    EXPECT_NE(result.Warnings[1].find("Sample.json: Rows[1].Cuont"), std::string::npos) << result.Warnings[1];
    EXPECT_NE(result.Warnings[2].find("Alpha"), std::string::npos);
    EXPECT_EQ(_log.Count(engine::LogKind::Warning), 3u);
}

TEST_F(ConfigReaderTest, ASyntaxErrorNamesFileLineAndColumn) {
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {"{\n  \"Int\": 1,\n  \"Float\": ,\n}", "Sample.json:3:"},
        {"{\n  \"Int\": 1\n", "Sample.json:3:"},
        {"", "Sample.json:1:"},
        {"{\"Int\": 1} trailing", "Sample.json:1:"},
    };
    for (const Case& c : cases) {
        auto result = Load(c.text);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.Error.rfind(c.place, 0), 0u) << c.text << " -> " << result.Error;
        EXPECT_NE(result.Error.find("syntax"), std::string::npos) << result.Error;
    }
    EXPECT_EQ(_asset.Int, 7) << "a failed load leaves the asset alone";
}

// The numbers are picked for what a plain cast would hide: 4294967296 is 2^32 and would become 0
// in 32 bits, and 1e300 is beyond the largest float. The curve fails because its second key goes
// back from 0 to -1. Where both Kind and NamedKind are wrong, the message names Kind, the first of
// the two.
TEST_F(ConfigReaderTest, AWrongTypeNamesTheKeyPathAndLeavesTheAssetUntouched) {
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"Int": "three"})", "Sample.json: Int:"},
        {R"({"Int": 3.5})", "Sample.json: Int:"},
        {R"({"Int": 4294967296})", "Sample.json: Int:"},
        {R"({"Float": 1e300})", "Sample.json: Float:"},
        {R"({"Bool": 1})", "Sample.json: Bool:"},
        {R"({"Ease": null})", "Sample.json: Ease:"},
        {R"({"Colour": [1, 2]})", "Sample.json: Colour:"},
        {R"({"Colour": {"r": 1, "g": 1, "b": 1, "q": 1}})", "Sample.json: Colour.q:"},
        {R"({"Margin": [1, "2"]})", "Sample.json: Margin[1]:"},
        {R"({"Curve": [[0, 1], [-1, 2]]})", "Sample.json: Curve[1]:"},
        {R"({"Kind": 1e3, "NamedKind": "Silver"})", "Sample.json: Kind:"},
        {R"({"NamedKind": "Silver"})", "Sample.json: NamedKind:"},
        {R"({"Rows": [{}, {"Count": "many"}]})", "Sample.json: Rows[1].Count:"},
        {R"({"Rows": {"Count": 1}})", "Sample.json: Rows:"},
        {R"({"PerRank": [1, 2]})", "Sample.json: PerRank:"},
        {R"({"Odds": {"Wood": true}})", "Sample.json: Odds.Wood:"},
        {R"([1, 2])", "Sample.json: expected one JSON object"},
    };
    for (const Case& c : cases) {
        // The asset is copied before each load and compared after it. In the Rows case the first
        // record is valid, so this also catches a list left half filled.
        SampleAsset before = _asset;
        auto result = Load(c.text);
        EXPECT_FALSE(result) << c.text;
        EXPECT_EQ(result.Error.rfind(c.path, 0), 0u) << c.text << " -> " << result.Error;
        EXPECT_EQ(_asset.Int, before.Int) << c.text;
        EXPECT_EQ(_asset.Rows.size(), before.Rows.size()) << c.text;
    }
}

TEST_F(ConfigReaderTest, AMissingFileFailsWithItsPath) {
    auto result = ConfigReader::LoadFile("/nonexistent/odlet/Sample.json", _asset);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error.find("/nonexistent/odlet/Sample.json"), std::string::npos);
}

TEST_F(ConfigReaderTest, ALoadedFileIsNamedByItsFileName) {
    ::testing_support::TempFolder folder("config");
    std::string path = folder.File("Sample.json");
    // The wrong type is there to provoke an error, since the message is where the name can be
    // seen: just the file name, without its folder.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(path, "{\"Int\": false}"));
    auto result = ConfigReader::LoadFile(path, _asset);
    EXPECT_EQ(result.Error.rfind("Sample.json: Int:", 0), 0u) << result.Error;
}

TEST(ConfigCurve, InterpolatesLinearlyAndHoldsTheEnds) {
    // Two keys share x = 3, which makes a jump: at exactly 3 the later one wins and gives 50.
    // Between keys the value is linear, so x = 2 gives 20 and x = 4 gives 25, half way from 50 to
    // 0.
    ConfigCurve curve{{{1, 10}, {3, 30}, {3, 50}, {5, 0}}};
    struct Case {
        float x, expected;
    } cases[] = {{-4, 10}, {1, 10}, {2, 20}, {3, 50}, {4, 25}, {5, 0}, {9, 0}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.x), c.expected) << c.x;
    EXPECT_FLOAT_EQ(ConfigCurve{}.Evaluate(3), 0);
    // Every ordered comparison with a NaN is false, so a search for the right segment could run
    // off the end. The first key's value is expected instead.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 10) << "not a read past the last key";
}

} // namespace
