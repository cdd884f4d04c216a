// The simulated players on a small board: the perfect one pairs and claims
// the Odlet without a mistake, a careless one errs, and a seed replays.
#include "tools/bot/BotPlayer.h"

#include "board/ListPatchworkController.h"
#include "board/ShapeController.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace odlet::bot {

namespace {

class BotPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _board.Setup(false, false);
        _board.GenerateNewPatchwork();
    }

    // The first taps on a new Odlet, at 1/60 s steps for at most 2 min: a
    // pair and a claim with flips, a claim without.
    std::vector<ShapeController*> Taps(BotPlayer& player, int flipsLeft) {
        const size_t count = flipsLeft != 0 ? 4 : 2;
        std::vector<ShapeController*> taps;
        BotSituation situation;
        situation.Shapes = &_board.GetShapeControllers();
        situation.FlipsLeft = flipsLeft;
        situation.Listening = true;
        player.OnOdletReady(0);
        for (int frame = 0; frame < 7200 && taps.size() < count; ++frame)
            if (ShapeController* tap = player.NextTap(situation, frame / 60.0)) taps.push_back(tap);
        return taps;
    }

    engine::Random _random{3};
    ListPatchworkController _board = ListPatchworkController::Row(4, _random);
};

TEST_F(BotPlayerTest, ThePerfectPlayerPairsTwinsThenClaimsTheOdlet) {
    BotPlayer player(BotPlayerProfile::Of(BotPlayerKindEnum::Perfect), 11);
    std::vector<ShapeController*> taps = Taps(player, 3);
    ASSERT_EQ(taps.size(), 4u);
    EXPECT_TRUE(taps[0]->IsDoublon());
    EXPECT_EQ(taps[1], taps[0]->Doublon);
    EXPECT_TRUE(taps[2]->IsTrueOdlet());
    EXPECT_EQ(taps[3], taps[2]);
}

TEST_F(BotPlayerTest, WithoutFlipsThePlayerOnlyClaims) {
    BotPlayer player(BotPlayerProfile::Of(BotPlayerKindEnum::Perfect), 11);
    std::vector<ShapeController*> taps = Taps(player, 0);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_TRUE(taps[0]->IsTrueOdlet());
    EXPECT_EQ(taps[1], taps[0]);
}

TEST_F(BotPlayerTest, ThePerfectPlayerNeverClaimsAnythingButTheOdlet) {
    BotPlayer player(BotPlayerProfile::Of(BotPlayerKindEnum::Perfect), 5);
    for (int odlet = 0; odlet < 200; ++odlet) {
        std::vector<ShapeController*> taps = Taps(player, 0);
        ASSERT_EQ(taps.size(), 2u);
        ASSERT_TRUE(taps[0]->IsTrueOdlet());
    }
}

TEST_F(BotPlayerTest, ACarelessPlayerMakesMistakes) {
    BotPlayer player(BotPlayerProfile::Of(BotPlayerKindEnum::Careless), 5);
    int wrongFirstTaps = 0;
    for (int odlet = 0; odlet < 200; ++odlet) {
        std::vector<ShapeController*> taps = Taps(player, 0);
        ASSERT_FALSE(taps.empty());
        if (!taps.front()->IsTrueOdlet()) ++wrongFirstTaps;
    }
    // A quarter of its claims go to the wrong shape.
    EXPECT_GT(wrongFirstTaps, 25);
    EXPECT_LT(wrongFirstTaps, 80);
}

TEST_F(BotPlayerTest, ASeedReplaysTheSameTaps) {
    BotPlayer first(BotPlayerProfile::Of(BotPlayerKindEnum::Median), 99);
    BotPlayer second(BotPlayerProfile::Of(BotPlayerKindEnum::Median), 99);
    for (int odlet = 0; odlet < 20; ++odlet) EXPECT_EQ(Taps(first, 2), Taps(second, 2));
}

} // namespace

} // namespace odlet::bot
