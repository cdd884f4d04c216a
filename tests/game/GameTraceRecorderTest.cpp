// The recorder: what a game reports becomes the log, and the end line's
// counts are those of the board the recorder has seen change.
#include "game/trace/GameTraceRecorder.h"

#include "board/ShapeController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace odlet {

namespace {

using json = nlohmann::json;
using U = UniquenessEnum;

std::vector<json> Lines(const std::string& text) {
    std::vector<json> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(json::parse(line));
    return lines;
}

// Five shapes: the Odlet 0 and the pairs 1-2 and 3-4.
class GameTraceRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id = 0; id < 5; ++id) _shapes[id].Setup(id, nullptr, id == 0, {}, {});
        _shapes[1].SetupDoublon(&_shapes[2]);
        _shapes[2].SetupDoublon(&_shapes[1]);
        _shapes[3].SetupDoublon(&_shapes[4]);
        _shapes[4].SetupDoublon(&_shapes[3]);
        GameTraceHeader header;
        header.Deck = 1;
        // Each row is id, pattern, twin and starting state. The rows must match the links made
        // above, as the recorder is told about the board through both.
        header.Shapes = {{0, 0, std::nullopt, U::TrueOdlet},
                         {1, 1, 2, U::Doublon},
                         {2, 1, 1, U::Doublon},
                         {3, 2, 4, U::Doublon},
                         {4, 2, 3, U::Doublon}};
        _recorder.Begin(header);
    }

    // Puts the shape in its new state before reporting it, so that a recorder that looks at the
    // shape finds the same state as in the report. Nothing here checks from against the state the
    // shape had, so callers must pass the right one.
    void Change(int id, U from, U to) {
        _shapes[id].RestoreState(to);
        _recorder.OnShapeStateChanged(_shapes[id], from, to);
    }

    // A pair of 1-2, a claim of the Odlet, then 3 made the next Odlet and found.
    void PlayAGame() {
        _recorder.SetClock(10, 0.5);
        _recorder.OnRequest(GameRequestEnum::Tap, true, GameRefusalEnum::None, &_shapes[1], {}, false, {});
        _recorder.OnSelectionChanged(&_shapes[1]);
        _recorder.OnRequest(GameRequestEnum::Tap, true, GameRefusalEnum::None, &_shapes[2], {}, false, {});
        _recorder.OnPair(_shapes[1], _shapes[2], true);
        Change(1, U::Doublon, U::Flipped);
        Change(2, U::Doublon, U::Flipped);
        _recorder.EndFrame();
        // Reports carry the clock set last, so the claim that follows is the first line with frame
        // 20.
        _recorder.SetClock(20, 1.0);
        _recorder.OnClaim(_shapes[0]);
        _recorder.OnFound(_shapes[0], false);
        Change(0, U::TrueOdlet, U::FlippedTrueOdletFound);
        // Shape 3 becomes the Odlet and its twin 4 is used up to make it. Shape 4 therefore ends
        // in a state that the end line counts neither as found nor as flipped.
        _recorder.OnNewOdlet(_shapes[3], 1);
        Change(3, U::Doublon, U::TrueOdlet);
        Change(4, U::Doublon, U::FlippedToGenerateTrueOdlet);
        _recorder.OnCounterChanged(GameCounterEnum::Hint, 1);
        _recorder.OnFound(_shapes[3], true);
        Change(3, U::TrueOdlet, U::FlippedTrueOdletFound);
        _recorder.OnNoOdlet();
        _recorder.OnEndOfGameStarting(EndOfGameReasonEnum::NoOdlet);
        _recorder.OnReveal();
    }

    ShapeController _shapes[5];
    // The order of these members matters: the writer is built on the stream and the recorder on
    // the writer, and members are initialised in the order they are declared.
    std::ostringstream _out;
    GameTraceWriter _writer{_out};
    GameTraceRecorder _recorder{_writer, nullptr};
};

TEST_F(GameTraceRecorderTest, WritesTheReportsInTheirOrder) {
    PlayAGame();
    std::vector<json> lines = Lines(_out.str());
    std::vector<std::string> kinds;
    for (const json& line : lines) kinds.push_back(line["k"]);
    // There are 18 lines. The last three reports of the game give two of them, both of kind "ev",
    // the final one being the reveal.
    std::vector<std::string> expected = {"game",  "req", "select", "req",   "ev",    "shape", "shape", "ev", "ev",
                                         "shape", "ev",  "shape",  "shape", "count", "ev",    "shape", "ev", "ev"};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(lines[1]["shape"], 1);
    EXPECT_EQ(lines[4]["ev"], "pair");
    EXPECT_EQ(lines[7]["f"], 20);
    EXPECT_EQ(lines[14]["forced"], true);
    EXPECT_EQ(lines.back()["ev"], "reveal");
}

TEST_F(GameTraceRecorderTest, TheEndLineCountsTheBoardItSaw) {
    PlayAGame();
    EndOfGameScore score;
    score.BaseXP = 100;
    score.XP = 94;
    score.BoosterXP = 6;
    _recorder.OnScoreDisplayed(score, false);

    json end = Lines(_out.str()).back();
    EXPECT_EQ(end["k"], "end");
    EXPECT_EQ(end["why"], "no_odlet");
    // Shapes 0 and 3 were found and shapes 1 and 2 flipped, hence 2 and 2. The pair counts as a
    // single successful flip further down, because that number counts pairs and not shapes.
    EXPECT_EQ(end["counts"], json::parse(R"({"spoiled":0,"false_spoiled":0,"skipped":0,"found":2,"flipped":2})"));
    EXPECT_EQ(end["counters"]["hint"], 1);
    EXPECT_EQ(end["xp"], 94);
    EXPECT_EQ(_recorder.Outcome().SucceededFlips, 1);
    EXPECT_TRUE(_recorder.HasEnded());
}

// DescribeGifts is static and fills the score from the gift list alone. The wood and the token are
// parts of one gift yet set separate flags, and the shard flag stays false as no gift holds a
// shard.
TEST_F(GameTraceRecorderTest, TheGiftsAreDescribedFromTheGiftsQueued) {
    EndOfGameScore score;
    std::vector<std::shared_ptr<IGift>> gifts = {
        std::make_shared<LevelCompletedGift>(1, true, GiftPartList{}),
        std::make_shared<DefaultGift>(
            GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, 3, false),
                         std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedFlip, 1)}),
    };
    GameTraceRecorder::DescribeGifts(gifts, score);
    EXPECT_TRUE(score.HasLevelGift);
    EXPECT_EQ(score.CompletedLevelIndex, 1);
    EXPECT_TRUE(score.UnlocksNextSlot);
    EXPECT_TRUE(score.HasWoodAndGoldGift);
    EXPECT_TRUE(score.HasFlipToken);
    EXPECT_FALSE(score.HasShardGift);
}

TEST_F(GameTraceRecorderTest, RefusedRequestsSayWhy) {
    _recorder.OnRequest(GameRequestEnum::Booster, false, GameRefusalEnum::NotAllowed, nullptr,
                        BoosterTypeEnum::OdletBomb, false, {});
    _recorder.OnRequest(GameRequestEnum::AutoBooster, true, GameRefusalEnum::None, nullptr, BoosterTypeEnum::Hint, true,
                        {});
    std::vector<json> lines = Lines(_out.str());
    EXPECT_EQ(lines[1]["booster"], "bomb");
    EXPECT_EQ(lines[1]["why"], "not_allowed");
    EXPECT_EQ(lines[2]["what"], "auto");
    EXPECT_EQ(lines[2]["on"], true);
}

} // namespace

} // namespace odlet
