// The starter hints of a running game: the budget it gets, what each Odlet
// shows and how pairs and false Odlets spend the budget.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class StarterHintTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRush(false); // a budget of 5 on a deck of one slot
        _config.Normal_DoublonLeftToTimer_Level1 = std::vector<float>(41, 200);
    }
    void FindCurrentOdlet() {
        int ready = Lines("odlet ready");
        ShapeController* odlet = _board->GetOdletShape();
        ASSERT_NE(odlet, nullptr);
        Claim(odlet->Id());
        ASSERT_TRUE(RunUntil([this, ready] { return Lines("odlet ready") > ready && _ui->Listening; }));
    }
    std::vector<std::string> Hints() const { return _observer.StartingWith("hint "); }
};

TEST_F(StarterHintTest, TheBudgetGivesStarterHintsThenTheLastOneThenNothing) {
    StartGame(FixedPatchwork::Fresh(12));
    for (int find = 0; find < 6; ++find) FindCurrentOdlet();
    EXPECT_EQ(Hints(), (std::vector<std::string>{"hint starter", "hint starter", "hint starter", "hint starter",
                                                 "hint last", "hint none", "hint none"}));
    EXPECT_EQ(_board->Shown().NbStarterHints, 4);
    EXPECT_EQ(_board->Shown().NbLastStarterHints, 1);
    EXPECT_FLOAT_EQ(_board->Shown().LastStarterHintRadius, 3);
}

TEST_F(StarterHintTest, PairsMadeBeforeTheFirstFindSpendTheBudgetDownToTheLastHint) {
    SetRush(true); // a budget of 4
    StartGame(FixedPatchwork::Fresh(16));
    ASSERT_EQ(_game->StarterHintCounter(), 3);
    for (int pair = 0; pair < 5; ++pair) Pair(1 + 2 * pair, 2 + 2 * pair);
    EXPECT_EQ(_game->StarterHintCounter(), 0);
    FindCurrentOdlet();
    EXPECT_EQ(Hints().back(), "hint last");
}

TEST_F(StarterHintTest, AutomaticHintsConvertStarterHintsAndThenSpendBoostersFarFromTheRush) {
    GiveBoosters(BoosterTypeEnum::Hint, 2);
    StartGame(FixedPatchwork::Fresh(16));
    // Budget 5: four conversions, which spend nothing.
    for (int find = 0; find < 3; ++find) FindCurrentOdlet();
    EXPECT_EQ(_record->HintBoostStock(), 2);
    EXPECT_EQ(_ui->Count("hint conversion"), 4);
    EXPECT_EQ(_ui->AutoHints, 0);
    // At a budget of 1 the automatic hint takes a booster, and again at 0.
    FindCurrentOdlet();
    FindCurrentOdlet();
    EXPECT_EQ(_record->HintBoostStock(), 0);
    EXPECT_EQ(_ui->AutoHints, 2);
    EXPECT_EQ(Lines("stock 1 0"), 1);
    // With no booster left the last starter hint comes once.
    FindCurrentOdlet();
    FindCurrentOdlet();
    EXPECT_EQ(Hints(),
              (std::vector<std::string>{"hint conversion", "hint conversion", "hint conversion", "hint conversion",
                                        "hint auto", "hint auto", "hint last", "hint none"}));
}

TEST_F(StarterHintTest, AutomaticHintsWithoutBoostersShowTheLastStarterHint) {
    StartGame(FixedPatchwork::Fresh(16));
    for (int find = 0; find < 4; ++find) FindCurrentOdlet();
    EXPECT_EQ(Hints().back(), "hint last");
    EXPECT_EQ(_ui->AutoHints, 0);
}

TEST_F(StarterHintTest, AHintBoosterReplacesTheStarterRingByTheHintRing) {
    GiveBoosters(BoosterTypeEnum::Hint, 1);
    _record->ToggleAutoBooster(BoosterTypeEnum::Hint);
    StartGame(FixedPatchwork::Fresh(8));
    ASSERT_TRUE(_ui->UseBooster(BoosterTypeEnum::Hint));
    EXPECT_EQ(_board->Shown().NbHints, 1);
    EXPECT_FLOAT_EQ(_board->Shown().LastHintRadius, 2.5f);
    EXPECT_EQ(_ui->Hints, 1);
}

} // namespace
} // namespace odlet
