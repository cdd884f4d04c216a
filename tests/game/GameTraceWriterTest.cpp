// The game log's lines: kind, frame and clock on every line, each line kind's
// fields, the header, the end line, numbers, and flushing at each frame.
#include "game/trace/GameTraceWriter.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

namespace odlet {

namespace {

using json = nlohmann::json;

// Checks the text that GameTraceWriter produces, one JSON object per line, by writing to a stream
// and parsing the result back. Most line kinds are covered by a table of cases run through one
// parameterised test, while the header and the end line have builders whose results the tests
// alter to see which fields appear or vanish. Comparisons are made on parsed JSON, so neither the
// order of keys nor the spelling of a number matters. The last tests cover the writer's life
// cycle: nothing follows the end line, and a finished frame can be read from the file while it is
// still open.
std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(json::parse(line));
    return lines;
}

// The line without its kind, frame and clock.
json Fields(json line) {
    line.erase("k");
    line.erase("f");
    line.erase("t");
    return line;
}

// One call on the writer and the line it must give. Name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores. Fields is the whole line without
// kind, frame and clock, so a field too many fails as surely as one missing.
struct LineCase {
    const char* Name;
    std::function<void(GameTraceWriter&)> Write;
    const char* Kind;
    const char* Fields;
};

// Fills the fields whatever the operation, so that the cases show which of them each operation
// writes: Dual must leave out before, amount and markers, and Zero keeps nothing but left. The
// fractions used are exact in binary, which lets them be compared for equality after the trip
// through text.
GaugeChange Gauge(GaugeOpEnum op, float left) {
    GaugeChange change;
    change.Op = op;
    change.Left = left;
    change.Capacity = 20;
    change.DualStep = 5;
    change.Carried = 3;
    change.Bonus = 1.5f;
    change.Before = 12.5f;
    change.Amount = 2;
    change.Markers = {3, 6.5f};
    return change;
}

// Accepted requests expect no "why", even though the call passes GameRefusalEnum::None; refused
// ones must have it. A tap on nothing writes an explicit null for the shape and does not drop the
// field.
const LineCase kLineCases[] = {
    {"TapAccepted",
     [](auto& w) { w.Request(GameRequestEnum::Tap, true, GameRefusalEnum::None, JsonObject().Int("shape", 7)); }, "req",
     R"({"what":"tap","shape":7,"ok":true})"},
    {"TapOnNothing",
     [](auto& w) { w.Request(GameRequestEnum::Tap, true, GameRefusalEnum::None, JsonObject().Null("shape")); }, "req",
     R"({"what":"tap","shape":null,"ok":true})"},
    {"BoosterRefused",
     [](auto& w) {
         // The caller's own fields, here the booster, are merged into the same object as "what",
         // "ok" and "why" and are not nested under a key of their own.
         w.Request(GameRequestEnum::Booster, false, GameRefusalEnum::NoStock, JsonObject().String("booster", "bomb"));
     },
     "req", R"({"what":"booster","booster":"bomb","ok":false,"why":"no_stock"})"},
    {"PairOutOfFlips",
     [](auto& w) { w.Request(GameRequestEnum::Tap, false, GameRefusalEnum::NoFlip, JsonObject().Int("shape", 3)); },
     "req", R"({"what":"tap","shape":3,"ok":false,"why":"no_flip"})"},
    {"RushConfirmed", [](auto& w) { w.Request(GameRequestEnum::RushConfirmed, true, GameRefusalEnum::None); }, "req",
     R"({"what":"rush_ok","ok":true})"},
    {"Pair", [](auto& w) { w.Event("pair", JsonObject().Int("first", 7).Int("second", 8).Bool("match", true)); }, "ev",
     R"({"ev":"pair","first":7,"second":8,"match":true})"},
    {"NoOdlet", [](auto& w) { w.Event("no_odlet"); }, "ev", R"({"ev":"no_odlet"})"},
    {"Shape", [](auto& w) { w.Shape(7, UniquenessEnum::Doublon, UniquenessEnum::Flipped); }, "shape",
     R"({"shape":7,"from":"doublon","to":"flipped"})"},
    {"EveryEndState",
     [](auto& w) {
         // The log has its own short words for states: these two long names become made_temp and
         // false_spoiled. A reader of the log depends on the words, so renaming an enumerator must
         // not change them.
         w.Shape(2, UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet, UniquenessEnum::FlippedFalseOdletSpoiled);
     },
     "shape", R"({"shape":2,"from":"made_temp","to":"false_spoiled"})"},
    {"SelectNothing", [](auto& w) { w.Select(std::nullopt); }, "select", R"({"shape":null})"},
    {"Select", [](auto& w) { w.Select(4); }, "select", R"({"shape":4})"},
    {"Listen", [](auto& w) { w.Listen(false); }, "listen", R"({"on":false})"},
    {"UnlimitedFlips", [](auto& w) { w.Flips(-1); }, "flips", R"({"left":-1})"},
    {"FlipsOff", [](auto& w) { w.FlipsOff(); }, "flips", R"({"off":true})"},
    {"Permission", [](auto& w) { w.Permission(BoosterTypeEnum::TimeFreeze, BoosterPermissionEnum::Pending); }, "perm",
     R"({"booster":"time_freeze","to":"waiting"})"},
    {"Stock", [](auto& w) { w.Stock(BoosterTypeEnum::FlipBunch, 0); }, "stock", R"({"booster":"flip_bunch","left":0})"},
    {"Skippers", [](auto& w) { w.Skippers(16); }, "skippers", R"({"left":16})"},
    {"Count", [](auto& w) { w.Count(GameCounterEnum::AutoHint, 2); }, "count", R"({"name":"auto_hint","value":2})"},
    {"Hints", [](auto& w) { w.Hints(-1); }, "hints", R"({"budget":-1})"},
    {"GaugeDual", [](auto& w) { w.Gauge(Gauge(GaugeOpEnum::Dual, 9.5f)); }, "gauge",
     R"({"op":"dual","cap":20,"dual":5,"carried":3,"bonus":1.5,"left":9.5})"},
    {"GaugeSingle", [](auto& w) { w.Gauge(Gauge(GaugeOpEnum::Single, 20)); }, "gauge",
     R"({"op":"single","cap":20,"left":20})"},
    {"GaugeRush", [](auto& w) { w.Gauge(Gauge(GaugeOpEnum::Rush, 20)); }, "gauge",
     R"({"op":"rush","cap":20,"markers":[3,6.5],"left":20})"},
    {"GaugeAdd", [](auto& w) { w.Gauge(Gauge(GaugeOpEnum::Add, 14.5f)); }, "gauge",
     R"({"op":"add","before":12.5,"amount":2,"left":14.5})"},
    {"GaugeZero", [](auto& w) { w.Gauge(Gauge(GaugeOpEnum::Zero, 0)); }, "gauge", R"({"op":"zero","left":0})"},
    {"Bank", [](auto& w) { w.Bank(TimeBankOpEnum::Store, -0.5f, 1.25f, 0.5f); }, "bank",
     R"({"op":"store","value":-0.5,"bank":1.25,"malus":0.5})"},
    {"TemporaryTimer",
     [](auto& w) { w.TemporaryTimer(HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling, 4, true); }, "temp_timer",
     R"({"state":"spoil","left":4,"on":true})"},
    {"RushTimerExpired", [](auto& w) { w.RushTimer(0, false); }, "rush_timer", R"({"left":0,"on":false})"},
    {"Rush", [](auto& w) { w.Rush(2, 1, 1, 0); }, "rush", R"({"index":2,"found":1,"missed":1,"shrink":0})"},
};

// Runs once per row of kLineCases, so a new line kind is covered by adding a row.
class GameTraceLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(GameTraceLineTest, WritesTheLineWithItsKindFrameAndClock) {
    const LineCase& c = GetParam();
    std::ostringstream out;
    GameTraceWriter writer(out);
    // The clock is set before the write because a line takes the frame and time current when it is
    // written. 330 and 5.5 agree with 60 frames per second.
    writer.SetClock(330, 5.5);
    c.Write(writer);

    std::vector<json> lines = Lines(out.str());
    // Stops the test here if the call wrote no line or several, since the checks below index the
    // first one.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["k"], c.Kind);
    EXPECT_EQ(lines[0]["f"], 330);
    EXPECT_DOUBLE_EQ(lines[0]["t"].get<double>(), 5.5);
    EXPECT_EQ(Fields(lines[0]), json::parse(c.Fields));
}

// Names each test after its row, so a failure shows the case's name and not its index.
INSTANTIATE_TEST_SUITE_P(Lines, GameTraceLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Uses values that have no short decimal form, once for the double clock and once for a float
// field.
TEST(GameTraceWriterTest, KeepsAtLeastSixSignificantDigits) {
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.SetClock(1, 1.0 / 60.0);
    writer.Gauge(Gauge(GaugeOpEnum::Start, 12.345678f));
    json line = Lines(out.str())[0];
    // This is stricter than six digits: 1/60 written as 0.0166667 would be off by about 3e-8 and
    // fail.
    EXPECT_NEAR(line["t"].get<double>(), 1.0 / 60.0, 1e-9);
    // The tolerance leaves room for the float's own rounding, yet 12.3457, with six digits, would
    // be off by about 2e-5 and fail.
    EXPECT_NEAR(line["left"].get<double>(), 12.345678, 1e-5);
}

// JSON has no spelling for infinity or NaN, so writing them as they are would make the whole line
// unreadable to a parser.
TEST(GameTraceWriterTest, WritesANumberThatIsNotFiniteAsNull) {
    EXPECT_EQ(JsonObject::Number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonObject::Number(std::nan("")), "null");
}

TEST(GameTraceWriterTest, EscapesTexts) { EXPECT_EQ(JsonObject::Quoted("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")"); }

// Builds the header of an UnlimitedFlip game on a board of one Odlet and one pair. The values
// special to that mode are filled in and TimerByLeft is left empty, which is what the header tests
// look at. Tests for another mode change a copy.
GameTraceHeader SmallHeader() {
    GameTraceHeader header;
    header.Mode = GameModeEnum::UnlimitedFlip;
    header.Board = PatchworkTypeEnum::Phyllotaxie;
    header.Seed = 123;
    header.Dt = 1.0f / 60.0f;
    header.Deck = 3;
    header.TutorialStep = 6;
    header.RushExists = true;
    header.PlayerState.Skippers = 10;
    header.PlayerState.Hint = 3;
    header.PlayerState.DailyTokens = 1;
    header.Level.Index = 2;
    header.Level.XP = 120.5f;
    header.Level.XPBound = 1000;
    header.GameRules.RushAt = 4;
    // Maps pairs left to seconds. In the log the keys become strings, as JSON object keys must be.
    header.GameRules.UnlimitedFlipTimerByLeft = {{0, 8}, {1, 9}};
    header.GameRules.UnlimitedFlipAdd = 2;
    header.GameRules.RushSteps = {3, 3.5f, 4, 4.5f, 5};
    header.Scoring.UnlimitedCoinRate = 1;
    header.Scoring.DailyLerpTo = 5;
    header.Shapes = {{0, 0, std::nullopt, UniquenessEnum::TrueOdlet},
                     {1, 1, 2, UniquenessEnum::Doublon},
                     {2, 1, 1, UniquenessEnum::Doublon}};
    return header;
}

TEST(GameTraceWriterTest, TheHeaderSaysTheGameThePlayerTheLevelTheRulesAndTheShapes) {
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.Header(SmallHeader());
    json h = Lines(out.str())[0];

    EXPECT_EQ(h["k"], "game");
    // No clock was set on this writer, so the header falls on frame 0.
    EXPECT_EQ(h["f"], 0);
    EXPECT_EQ(h["format"], 1);
    EXPECT_EQ(h["mode"], "unlimited_flip");
    EXPECT_EQ(h["board"], "spiral");
    EXPECT_EQ(h["seed"], 123);
    // Dt is a float, so it is compared with a tolerance; 120.5 below is exact and can be compared
    // directly.
    EXPECT_NEAR(h["dt"].get<double>(), 1.0 / 60.0, 1e-7);
    EXPECT_EQ(h["player"]["stock"]["hint"], 3);
    EXPECT_EQ(h["player"]["daily"]["tokens"], 1);
    EXPECT_EQ(h["level"]["xp"], 120.5);
    EXPECT_EQ(h["rules"]["uf_timer_by_left"], json::parse(R"({"0":8,"1":9})"));
    EXPECT_EQ(h["rules"]["rush_steps"], json::parse("[3,3.5,4,4.5,5]"));
    // What the mode does not use is left out.
    EXPECT_FALSE(h["rules"].contains("timer_by_left"));
    // SmallHeader never sets this one, and an unset value must be absent, not written as null or
    // an empty list.
    EXPECT_FALSE(h["rules"].contains("rush_steps_soft"));
    EXPECT_EQ(h["score"]["unlimited_coin_rate"], 1);
    EXPECT_EQ(h["shapes"], json::parse(R"([{"id":0,"pattern":0,"twin":null,"state":"odlet"},
                                          {"id":1,"pattern":1,"twin":2,"state":"doublon"},
                                          {"id":2,"pattern":1,"twin":1,"state":"doublon"}])"));
}

// Starts from the UnlimitedFlip header and changes the mode together with the values that belong
// to it, so that the header stays consistent.
TEST(GameTraceWriterTest, ANormalGameLeavesOutTheUnlimitedValues) {
    GameTraceHeader header = SmallHeader();
    header.Mode = GameModeEnum::Normal;
    header.GameRules.UnlimitedFlipTimerByLeft.clear();
    header.GameRules.UnlimitedFlipAdd.reset();
    // The key -1 is a valid entry and must come out as "-1" next to "0" and "1".
    header.GameRules.TimerByLeft = {{-1, 4}, {0, 5}, {1, 6.5f}};
    header.Scoring.UnlimitedCoinRate.reset();
    header.Scoring.DailyLerpTo.reset();
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.Header(header);
    json h = Lines(out.str())[0];
    EXPECT_EQ(h["rules"]["timer_by_left"], json::parse(R"({"-1":4,"0":5,"1":6.5})"));
    EXPECT_FALSE(h["rules"].contains("uf_add"));
    EXPECT_FALSE(h["score"].contains("unlimited_coin_rate"));
    EXPECT_FALSE(h["score"].contains("daily_lerp_to"));
}

// Fills in the score, the counters and the gift flags by hand, with nothing computed from anything
// else. The short-end test reuses it to show that the same data is dropped when the reason for the
// end calls for it.
GameTraceEnd ScoredEnd() {
    GameTraceEnd end;
    end.Why = "no_odlet";
    // The order is spoiled, false spoiled, skipped, found, flipped. The values differ from one
    // another, so two fields swapped in the writer would show up.
    end.Outcome.Counts = {1, 2, 0, 5, 10};
    end.Outcome.OdletRushFound = 3;
    end.Outcome.OdletRushMissed = 1;
    end.Outcome.Counters.TimeFreeze = 1;
    end.LearnedRush = true;
    end.Score.EndMode = EndOfGameModeEnum::Normal;
    end.Score.BaseXP = 300;
    end.Score.XP = 250;
    end.Score.BoosterXP = 5;
    end.Score.PreviousCoins = 3.25f;
    end.Score.CoinGain = 8.5f;
    end.Score.WholeCoins = 8;
    end.Score.Wood = 8;
    end.Score.Gold = 4;
    end.Score.HasLevelGift = true;
    end.Score.CompletedLevelIndex = 2;
    end.Score.UnlocksNextSlot = true;
    end.Score.HasWoodAndGoldGift = true;
    end.Score.HasFlipToken = true;
    end.Score.HasShardGift = true;
    return end;
}

TEST(GameTraceWriterTest, TheEndLineSaysTheCountsTheScoreAndTheGifts) {
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.SetClock(900, 15);
    writer.End(ScoredEnd());
    json e = Lines(out.str())[0];

    EXPECT_EQ(e["k"], "end");
    EXPECT_EQ(e["why"], "no_odlet");
    EXPECT_EQ(e["counts"], json::parse(R"({"spoiled":1,"false_spoiled":2,"skipped":0,"found":5,"flipped":10})"));
    EXPECT_EQ(e["rush"], json::parse(R"({"found":3,"missed":1,"shrink":0})"));
    EXPECT_EQ(e["counters"]["time_freeze"], 1);
    EXPECT_EQ(e["learned_rush"], true);
    // EndOfGameModeEnum::Normal is logged as "xp", which is the log's word and not the
    // enumerator's name.
    EXPECT_EQ(e["end_mode"], "xp");
    EXPECT_EQ(e["base"], 300);
    EXPECT_EQ(e["xp"], 250);
    EXPECT_EQ(e["booster_xp"], 5);
    EXPECT_EQ(e["coins_before"], 3.25);
    EXPECT_EQ(e["coins"], 8.5);
    EXPECT_EQ(e["whole_coins"], 8);
    // ScoredEnd does not set the daily bonus, yet the field is written as false: unlike the
    // optional header values, it is not left out.
    EXPECT_EQ(e["daily_bonus"], false);
    // The flags become a list in a fixed order, and arrays compare in order. The flip token is no
    // entry of its own but a field of the wood and gold gift, and the level entry combines the
    // completed level's index with the unlock flag.
    EXPECT_EQ(e["gifts"], json::parse(R"([{"kind":"level","level":2,"unlock":true},
                                          {"kind":"wood_gold","wood":8,"gold":4,"token":true},{"kind":"shard"}])"));
}

// An end that is logged with few fields or none beyond its reason. Why is both the input and the
// name of the test.
struct ShortEndCase {
    const char* Why;
    const char* Fields;
};

const ShortEndCase kShortEndCases[] = {
    {"first_game", R"({"why":"first_game","xp":5000})"},
    {"quit", R"({"why":"quit"})"},
    {"leave", R"({"why":"leave"})"},
};

class GameTraceShortEndTest : public ::testing::TestWithParam<ShortEndCase> {};

// Passes a fully filled end and changes just the reason and the XP, so whatever is missing from
// the line was left out because of Why. A first game keeps its XP of 5000; quit and leave keep the
// reason alone.
TEST_P(GameTraceShortEndTest, SaysOnlyWhatThatEndHas) {
    GameTraceEnd end = ScoredEnd();
    end.Why = GetParam().Why;
    end.Score.XP = 5000;
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.End(end);
    EXPECT_EQ(Fields(Lines(out.str())[0]), json::parse(GetParam().Fields));
}

INSTANTIATE_TEST_SUITE_P(Ends, GameTraceShortEndTest, ::testing::ValuesIn(kShortEndCases),
                         [](const auto& info) { return std::string(info.param.Why); });

// The end line closes the log: a later call is ignored without an error, and the line count stays
// at 1.
TEST(GameTraceWriterTest, NothingIsWrittenAfterTheEnd) {
    std::ostringstream out;
    GameTraceWriter writer(out);
    writer.End(ScoredEnd());
    writer.Listen(true);
    EXPECT_TRUE(writer.HasEnded());
    EXPECT_EQ(writer.NbLines(), 1);
    EXPECT_EQ(Lines(out.str()).size(), 1u);
}

TEST(GameTraceWriterTest, AFrameIsInTheFileWhenItEnds) {
    testing_support::TempFolder folder("trace");
    std::string path = folder.File("game.jsonl");
    // The stream stays open and the writer alive until the end of the test, so neither closing nor
    // destruction can be what brings the text to the file.
    std::ofstream file(path);
    GameTraceWriter writer(file);
    writer.SetClock(0, 0);
    writer.Header(SmallHeader());
    writer.SetClock(1, 1.0 / 60);
    writer.Listen(true);
    // Ending the frame has to flush the stream. Without that, both lines could still sit in the
    // stream's buffer and the second stream below would find an empty file.
    writer.EndFrame();

    std::ifstream reader(path);
    std::stringstream text;
    text << reader.rdbuf();
    std::vector<json> lines = Lines(text.str());
    // Both the header and the frame's line must be there, and the second carries frame 1 from the
    // second SetClock.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["k"], "listen");
    EXPECT_EQ(lines[1]["f"], 1);
}

} // namespace

} // namespace odlet
