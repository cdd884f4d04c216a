// The bot's command line: what each flag sets, and what is refused.
#include "tools/bot/BotOptions.h"

#include <gtest/gtest.h>

namespace odlet::bot {

namespace {

// Turns command lines written as one string into argument lists, hands them to ParseBotOptions and
// checks either the options or the exact refusal. Accepted lines have a test each, which also
// covers how TraceFileOfGame names a game's file. Refused lines sit in a table that runs as one
// parameterised test per row. Split knows no quotes, so a value in these tests cannot contain a
// space.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> args;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // A run of spaces yields no empty argument, which the parser would otherwise be handed as
        // a word of its own.
        if (end > start) args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

TEST(BotOptionsTest, ReadsEveryFlag) {
    std::string error;
    auto options = ParseBotOptions(Split("--mode unlimited_flip --board spiral --deck 5 --level 0.25 --player "
                                         "careless --seed 42 --games 7 --dt 0.05 --trace out --balance"),
                                   error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->Mode, GameModeEnum::UnlimitedFlip);
    EXPECT_EQ(options->Board, PatchworkTypeEnum::Phyllotaxie);
    EXPECT_EQ(options->Deck, 5);
    EXPECT_FLOAT_EQ(options->LevelProgress, 0.25f);
    EXPECT_EQ(options->Player, BotPlayerKindEnum::Careless);
    EXPECT_EQ(options->Seed, 42u);
    EXPECT_EQ(options->Games, 7);
    EXPECT_TRUE(options->Balance);
    EXPECT_FALSE(options->Hard);
    EXPECT_DOUBLE_EQ(options->FrameStep, 0.05);
    // With several games the trace value is a folder and each game gets a file named by its index;
    // with one game it is the file itself, as tested further down.
    EXPECT_EQ(TraceFileOfGame(*options, 3), "out/game-3.jsonl");
}

TEST(BotOptionsTest, NoFlagIsOneTutorialGameOfTheMedianPlayer) {
    std::string error;
    auto options = ParseBotOptions({}, error);
    ASSERT_TRUE(options);
    // Deck 0 marks the tutorial and comes only from leaving the flag out: "--deck 0" is among the
    // refused lines.
    EXPECT_EQ(options->Deck, 0);
    EXPECT_EQ(options->Player, BotPlayerKindEnum::Median);
    EXPECT_EQ(options->Games, 1);
    EXPECT_TRUE(TraceFileOfGame(*options, 0).empty());
}

TEST(BotOptionsTest, HardModeIsANormalGameAtADeck) {
    std::string error;
    auto options = ParseBotOptions(Split("--deck 6 --hard"), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->Hard);
    EXPECT_EQ(options->Mode, GameModeEnum::Normal);
}

TEST(BotOptionsTest, OneGameTracesIntoTheFileItself) {
    std::string error;
    auto options = ParseBotOptions(Split("--trace game.jsonl"), error);
    ASSERT_TRUE(options);
    EXPECT_EQ(TraceFileOfGame(*options, 0), "game.jsonl");
}

struct RefusedCase {
    const char* Args;
    const char* Error;
};

// The numeric rows pin the limits and the strictness of parsing: deck 13 is too high, "3x" fails
// despite its leading digit, and seed -1 is refused rather than wrapped to a large unsigned
// number. The last rows hold flags that are valid alone but not in that combination.
const RefusedCase kRefusedCases[] = {
    {"--mode hard", "bad value for --mode: hard"},
    {"--deck 0", "bad value for --deck: 0"},
    {"--deck 13", "bad value for --deck: 13"},
    {"--deck 3x", "bad value for --deck: 3x"},
    {"--level 1.5", "bad value for --level: 1.5"},
    {"--games 0", "bad value for --games: 0"},
    {"--dt 0.2", "bad value for --dt: 0.2"},
    {"--seed -1", "bad value for --seed: -1"},
    {"--player lucky", "bad value for --player: lucky"},
    {"--deck", "missing value for --deck"},
    {"--speed 2", "unknown flag --speed"},
    {"extra", "unknown argument extra"},
    {"--mode unlimited_time", "the tutorial games are normal games: give --deck for another mode"},
    {"--hard", "hard mode is a normal game past the tutorial: give --deck and no other mode"},
    {"--deck 6 --mode unlimited_flip --hard",
     "hard mode is a normal game past the tutorial: give --deck and no other mode"},
};

class BotOptionsRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BotOptionsRefusedTest, RefusesWithTheReason) {
    std::string error;
    EXPECT_FALSE(ParseBotOptions(Split(GetParam().Args), error));
    // The whole message is compared, so rewording an error in the parser means changing its row
    // too.
    EXPECT_EQ(error, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotOptionsRefusedTest, ::testing::ValuesIn(kRefusedCases));

} // namespace

} // namespace odlet::bot
