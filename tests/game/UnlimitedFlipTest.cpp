// Unlimited-flip games: the pair balance at each new Odlet, its random
// turns, and the starter hint at every Odlet.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class UnlimitedFlipTest : public GameTest {
protected:
    // The board counts pairs turned correctly apart from those turned by a wrong claim, so both
    // counts are needed.
    int TurnedPairs() const {
        return static_cast<int>(_board->GetFlippedDoublonShapes().size()) +
               _board->GetNumberOfIncorrectFlippedDoublon();
    }
    // The count runs from the start of the game, where the first Odlet has already been ready
    // once, so the first find waits for 2. Listening is awaited too, so that the next claim is not
    // made before the UI takes taps.
    void FindCurrentOdlet(int readyCount) {
        ShapeController* odlet = _board->GetOdletShape();
        ASSERT_NE(odlet, nullptr);
        Claim(odlet->Id());
        ASSERT_TRUE(RunUntil([this, readyCount] { return Lines("odlet ready") >= readyCount && _ui->Listening; }));
    }
};

TEST_F(UnlimitedFlipTest, TheThirdOdletFindsTwoTurnedPairsWhateverThePlayerTurned) {
    // At one flip per Odlet: pairs the player turned before the first find,
    // correct or as false Odlets.
    struct Case {
        std::vector<std::pair<int, int>> pairs;
        std::vector<int> claims;
    } cases[] = {
        {{}, {}},
        {{{3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}, {}},
        {{{3, 4}}, {5, 7}},
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(16), GameModeEnum::UnlimitedFlip);
        for (auto [first, second] : c.pairs) Pair(first, second);
        for (int claim : c.claims) Claim(claim);
        FindCurrentOdlet(2);
        EXPECT_EQ(Lines("balance 1 " + std::to_string(c.pairs.size() + c.claims.size())), 1);
        // The first balance aims at one turned pair and turns the extra correct ones back, but
        // wrong claims stay: 5 pairs end at 1, while 1 pair with 2 claims ends at 2.
        EXPECT_EQ(TurnedPairs(), std::max<int>(1, static_cast<int>(c.claims.size())));
        FindCurrentOdlet(3);
        EXPECT_EQ(TurnedPairs(), 2) << c.pairs.size() << " pairs, " << c.claims.size() << " claims";
        EXPECT_FALSE(_game->HasReachedOdletRushMode());
    }
}

TEST_F(UnlimitedFlipTest, APairTurnedByTheBalanceLeavesTheSelection) {
    GiveBoosters(BoosterTypeEnum::OdletBomb, 1);
    StartGame(FixedPatchwork::Fresh(2), GameModeEnum::UnlimitedFlip);
    // The bomb's Odlet comes from shapes 1 and 2, so 3 and 4 are the only pair left to turn and
    // the balance must take the selected shape.
    ASSERT_TRUE(_ui->Tap(Shape(3)));
    ASSERT_TRUE(_ui->UseBooster(BoosterTypeEnum::OdletBomb));
    ASSERT_TRUE(RunUntil([this] { return Lines("balance 1 0") == 1; }));
    EXPECT_EQ(States(), "xOmff");
    EXPECT_EQ(_ui->Selected, nullptr);
}

TEST_F(UnlimitedFlipTest, TheBalanceStopsTurningPairsWhenTheRushStarts) {
    // 6 pairs; the next Odlet takes one, so the balance's first turn reaches 4.
    StartGame(FixedPatchwork::Fresh(6), GameModeEnum::UnlimitedFlip);
    Pair(1, 2); // 5 pairs
    ShapeController* odlet = _board->GetOdletShape();
    // The first tap selects and the second claims; the wait is then for the rush itself, not for
    // the next ready Odlet.
    _ui->Tap(odlet);
    _ui->Tap(odlet);
    ASSERT_TRUE(RunUntil([this] { return _game->HasReachedOdletRushMode(); }));
    EXPECT_EQ(_game->NumberOfDoublonOrTemporaryFalseLeft(), 4);
    EXPECT_EQ(Lines("rush start 4"), 1);
}

TEST_F(UnlimitedFlipTest, EveryOdletGetsAStarterHintOfTheUnlimitedFlipRadius) {
    StartGame(FixedPatchwork::Fresh(16), GameModeEnum::UnlimitedFlip);
    EXPECT_EQ(_game->StarterHintCounter(), -1);
    FindCurrentOdlet(2);
    FindCurrentOdlet(3);
    // One for the starting Odlet and one for each of the two that follow it.
    EXPECT_EQ(_board->Shown().NbStarterHints, 3);
    EXPECT_FLOAT_EQ(_board->Shown().LastStarterHintRadius, 4);
    EXPECT_EQ(_game->StarterHintCounter(), -1);
}

} // namespace
} // namespace odlet
