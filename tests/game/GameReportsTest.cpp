// What the game reports to its observer: each decision first, then the
// changes it made, in the order they happened.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

// Checks the text log that the fixture's observer keeps while a game runs. A test plays its moves,
// steps the game until the awaited event has happened, then compares runs of neighbouring lines or
// the order of two lines. LinesFrom cuts such a run out of the log, so a foreign line in between
// makes the comparison fail.
class GameReportsTest : public GameTest {
protected:
    // The lines from the first one equal to `from`, as many as expected.
    std::vector<std::string> LinesFrom(const std::string& from, size_t count) const {
        int at = _observer.Find(from);
        if (at < 0) return {};
        auto begin = _observer.Lines.begin() + at;
        // Cuts the run short at the end of the log: with 5 lines, a match at 3 and a count of 4,
        // min(4, 2) gives 2 lines, so the comparison fails on length instead of reading past the
        // end.
        auto end = begin + static_cast<long>(std::min(count, _observer.Lines.size() - static_cast<size_t>(at)));
        return {begin, end};
    }
};

TEST_F(GameReportsTest, EachDecisionComesBeforeTheChangesItMade) {
    SetRush(false);
    _config.Normal_DoublonLeftToTimer_Level1 = std::vector<float>(41, 200);
    StartGame(FixedPatchwork::FromText("ODDDDDD"));
    ASSERT_EQ(_observer.Lines.front(), "game");
    Pair(1, 2);
    Claim(3);
    Claim(0);
    ASSERT_TRUE(RunUntil([this] { return Lines("odlet ready") == 2; }));
    struct Case {
        std::vector<std::string> lines;
    } cases[] = {
        {{"pair 1 2 match", "shape 1 Doublon>Flipped", "shape 2 Doublon>Flipped", "hints 3"}},
        {{"claim 3", "false odlet 4 3", "hints 2", "shape 4 Doublon>FalseOdlet",
          "shape 3 Doublon>FlippedToGenerateFalseOdlet"}},
        {{"claim 0", "found 0", "bank store 2000 2000 0", "shape 0 TrueOdlet>FlippedTrueOdletFound"}},
        {{"new odlet 5 1", "shape 5 Doublon>TrueOdlet", "shape 6 Doublon>FlippedToGenerateTrueOdlet"}},
    };
    // Looks up each group by its own first line: lines within a group must be adjacent, while
    // other lines may stand between groups.
    for (const Case& c : cases) EXPECT_EQ(LinesFrom(c.lines.front(), c.lines.size()), c.lines);
    EXPECT_LT(_observer.Find("new odlet 5 1"), _observer.Find("odlet ready", _observer.Find("new odlet 5 1")));
}

TEST_F(GameReportsTest, TheHalfTurnOfHardModeIsReportedBeforeItsStateChange) {
    SetRush(false);
    SetHardMode(true);
    _config.Normal_DoublonLeftToTimer_Level1 = std::vector<float>(41, 200);
    StartGame(FixedPatchwork::Fresh(4));
    ASSERT_TRUE(RunUntil([this] { return !_observer.StartingWith("temp turn").empty(); }));
    std::string turn = _observer.StartingWith("temp turn").front();
    // The test does not choose which shape turns, so the id is read from the log: "temp turn 2"
    // gives "2".
    std::string id = turn.substr(std::string("temp turn ").size());
    EXPECT_EQ(LinesFrom(turn, 2),
              (std::vector<std::string>{turn, "shape " + id + " Doublon>FlippedToGenerateTemporaryFalseOdlet"}));
    EXPECT_LT(_observer.Find("temp flip " + id, 0), _observer.Find(turn));
}

// Compares just the lines that begin with "rush ", in order. In the counter lines the first number
// falls from 4 to 0 while the third climbs from 0 to 4, so their sum stays 4.
TEST_F(GameReportsTest, TheRushCountersAreReportedAtItsStartAndAfterEachStep) {
    StartGame(FixedPatchwork::Fresh(5));
    Pair(1, 2);
    ASSERT_TRUE(RunUntil([this] { return _game->HasAlreadyReachedEndOfGame(); }));
    // No Odlet found: each of the four steps crushes one.
    EXPECT_EQ(_observer.StartingWith("rush "),
              (std::vector<std::string>{"rush start 4", "rush 4 0 0 0", "rush ready", "rush go", "rush step 4 crush",
                                        "rush 3 0 1 0", "rush step 3 crush", "rush 2 0 2 0", "rush step 2 crush",
                                        "rush 1 0 3 0", "rush step 1 crush", "rush 0 0 4 0"}));
}

} // namespace
} // namespace odlet
