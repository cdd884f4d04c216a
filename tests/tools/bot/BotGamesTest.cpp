// Thousands of seeded bot games of every mode, board and deck size, with the
// shipped rules: every game ends, the board keeps its rules, each game log is
// complete and well formed, and the end line's score is what the scoring
// rules make of the log's own counts and the header's values.
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"
#include "progress/GameConfigSO.h"
#include "tests/support/GameLogChecks.h"

#include "tools/bot/BotSession.h"
#include "tools/bot/BotWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <sstream>

namespace odlet::bot {

namespace {

using testing_support::CheckLog;
using testing_support::CheckScore;
using testing_support::json;
using testing_support::ParseLines;

// Plays seeded bot games over a grid of modes, boards and decks and checks each game's log. The
// fixture loads the shipped rules into the shared ConfigRegistry before a suite's tests and clears
// them afterwards. Cases supplies the parameters, and PlayAndCheck prepares a world, plays a game
// into a string trace, then gathers the game's own failures and the log checks' findings in one
// list that must stay empty. Two further tests use the same fixture without a parameter: one
// follows the tutorial across games, the other compares two runs of one seed.
struct SuiteCase {
    GameModeEnum Mode;
    PatchworkTypeEnum Board;
    int Deck;
    bool Hard = false;
};

// Test names must be unique and free of punctuation. The Hard suffix matters because the hard
// cases repeat a board and deck of the normal grid, such as NormalTrianglesDeck5 and
// NormalTrianglesDeck5Hard.
std::string NameOf(const SuiteCase& c) {
    const char* mode = c.Mode == GameModeEnum::Normal          ? "Normal"
                       : c.Mode == GameModeEnum::UnlimitedTime ? "Time"
                                                               : "Flip";
    const char* board = c.Board == PatchworkTypeEnum::Phyllotaxie ? "Spiral" : "Triangles";
    return std::string(mode) + board + "Deck" + std::to_string(c.Deck) + (c.Hard ? "Hard" : "");
}

// The grid gives 3 modes x 2 boards x 6 decks = 36 cases, and the hard ones bring it to 39. It is
// built before the rules are loaded, so it cannot leave out decks too small for a mode; the test
// skips those itself.
std::vector<SuiteCase> Cases() {
    std::vector<SuiteCase> cases;
    for (GameModeEnum mode : {GameModeEnum::Normal, GameModeEnum::UnlimitedTime, GameModeEnum::UnlimitedFlip})
        for (PatchworkTypeEnum board : {PatchworkTypeEnum::RegularTriangles, PatchworkTypeEnum::Phyllotaxie})
            for (int deck : {1, 2, 3, 5, 8, 12}) cases.push_back({mode, board, deck});
    // Hard mode, with its temporary flips.
    cases.push_back({GameModeEnum::Normal, PatchworkTypeEnum::RegularTriangles, 5, true});
    cases.push_back({GameModeEnum::Normal, PatchworkTypeEnum::Phyllotaxie, 8, true});
    cases.push_back({GameModeEnum::Normal, PatchworkTypeEnum::RegularTriangles, 12, true});
    return cases;
}

class BotGamesTest : public ::testing::TestWithParam<SuiteCase> {
protected:
    // Runs once for the parameterised suite and once for the plain tests, which GoogleTest treats
    // as separate suites, so the teardown has to leave a state from which this can run again.
    static void SetUpTestSuite() {
        // The rules' and stand-ins' lines would drown the test's own.
        engine::Log::SetConsoleEnabled(false);
        DebugHelper::SetDebugBuild(false);
        std::string error;
        ASSERT_TRUE(BotWorld::LoadShippedRules(error)) << error;
    }
    static void TearDownTestSuite() {
        ConfigRegistry::Clear();
        engine::Log::SetConsoleEnabled(true);
    }

    // Games of every player at several level progresses, each checked.
    void PlayAndCheck(BotOptions options, int games) {
        BotWorld world;
        const BotPlayerKindEnum players[] = {BotPlayerKindEnum::Perfect, BotPlayerKindEnum::Median,
                                             BotPlayerKindEnum::Careless};
        const float progresses[] = {0, 0.1f, 0.5f, 0.99f, 1};
        for (int i = 0; i < games; ++i) {
            // The player changes with each game and the progress every third, so 15 games cover
            // each pairing once. Game 7 has the median player (7 % 3 = 1) at progress 0.5 (7 / 3 =
            // 2).
            options.Player = players[i % 3];
            options.LevelProgress = progresses[(i / 3) % 5];
            world.Prepare(options);
            // Without this check a hard case could quietly play normal games and still pass.
            ASSERT_EQ(world.NextGameIsHard(), options.Hard) << "progress " << options.LevelProgress;
            uint64_t seed = options.Seed + static_cast<uint64_t>(i);
            std::ostringstream trace;
            BotGameResult result = PlayBotGame(world, options, seed, &trace);
            // The list starts with what the game itself reported, so a broken board rule fails the
            // run even when the log is well formed.
            std::vector<std::string> problems = result.Failures;
            std::vector<json> lines = ParseLines(trace.str(), problems);
            CheckLog(lines, options.FrameStep, problems);
            // The score check needs a header and a separate end line; a shorter log has no such
            // pair to compare.
            if (lines.size() >= 2) CheckScore(lines.front(), lines.back(), problems);
            ASSERT_TRUE(problems.empty()) << "seed " << seed << " player " << static_cast<int>(options.Player)
                                          << " progress " << options.LevelProgress << ": " << problems.front();
        }
    }
};

TEST_P(BotGamesTest, EveryGameEndsKeepsTheBoardsRulesAndLogsItsScore) {
    const SuiteCase& c = GetParam();
    if (c.Deck < ConfigRegistry::GameConfig->GetMinDeckItemToPlay(c.Mode))
        GTEST_SKIP() << "the mode needs a bigger deck";
    BotOptions options;
    options.Mode = c.Mode;
    options.Board = c.Board;
    options.Deck = c.Deck;
    options.Hard = c.Hard;
    // A coarse step keeps thousands of games quick; a seed still replays exactly.
    options.FrameStep = 0.05;
    // Decks start 7919 seeds apart and play at most 500 games, so their seeds do not overlap: deck
    // 1 uses 8919 to 9418 and deck 2 starts at 16838. Modes and boards with the same deck share
    // seeds.
    options.Seed = 1000 + static_cast<uint64_t>(c.Deck) * 7919;
    PlayAndCheck(options, c.Deck >= 8 ? 200 : 500);
}

INSTANTIATE_TEST_SUITE_P(Games, BotGamesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info.param); });

// Deck is left at its default of 0, which stands for the tutorial games.
TEST_F(BotGamesTest, TheTutorialGamesFollowOneAnotherFromAFreshRecord) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        BotOptions options;
        options.FrameStep = 0.05;
        options.Player = seed % 2 ? BotPlayerKindEnum::Median : BotPlayerKindEnum::Careless;
        BotWorld world;
        // Prepared once for the four games, unlike in PlayAndCheck, so the record one game leaves
        // is the start of the next.
        world.Prepare(options);
        for (int game = 0; game < 4; ++game) {
            std::ostringstream trace;
            // Seed 1 plays 10 to 13 and seed 2 plays 20 to 23, so no two games of this test share
            // a seed.
            BotGameResult result = PlayBotGame(world, options, seed * 10 + static_cast<uint64_t>(game), &trace);
            std::vector<std::string> problems = result.Failures;
            std::vector<json> lines = ParseLines(trace.str(), problems);
            CheckLog(lines, options.FrameStep, problems);
            if (lines.size() >= 2) CheckScore(lines.front(), lines.back(), problems);
            ASSERT_TRUE(problems.empty()) << "seed " << seed << " game " << game << ": " << problems.front();
            ASSERT_EQ(result.IsFirstGame, game == 0);
            if (game == 0) {
                EXPECT_EQ(lines.back()["xp"], 5000);
            }
        }
        // The first game's award, then one tutorial step a game.
        EXPECT_EQ(world.NbFilledDeckItem(), 2);
        EXPECT_EQ(world.Record().Tuto().Step(), 4);
    }
}

TEST_F(BotGamesTest, ASeedReplaysTheSameGame) {
    BotOptions options;
    options.Deck = 4;
    options.LevelProgress = 0.6f;
    std::string logs[2];
    for (std::string& log : logs) {
        // A new world for each run keeps the first game's record from reaching the second.
        BotWorld world;
        world.Prepare(options);
        std::ostringstream trace;
        PlayBotGame(world, options, 77, &trace);
        log = trace.str();
    }
    // Two empty logs would also compare equal, so this must hold for the next check to mean
    // anything.
    EXPECT_FALSE(logs[0].empty());
    EXPECT_EQ(logs[0], logs[1]);
}

} // namespace

} // namespace odlet::bot
