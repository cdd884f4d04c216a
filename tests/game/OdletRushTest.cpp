// The Odlet rush: its start, its gauge and steps, the crush of an Odlet when
// the player falls behind, play during the rush and its end.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class OdletRushTest : public GameTest {
protected:
    // A fresh board of that many pairs; the claim of shape 1 (a wrong claim)
    // brings it one pair lower, which starts the rush when that reaches 4.
    void StartRushAfterAFalseOdlet(int nbPairs) {
        StartGame(FixedPatchwork::Fresh(nbPairs));
        Claim(1);
        ASSERT_TRUE(_game->HasReachedOdletRushMode());
        ASSERT_TRUE(RunUntil([this] { return Lines("rush go") == 1 && _ui->Listening; }));
    }
    void ClaimCurrentOdlet() {
        ShapeController* odlet = _board->GetOdletShape();
        ASSERT_NE(odlet, nullptr);
        Claim(odlet->Id());
    }
    // Runs until the k-th step of the rush has ended.
    bool RunToStepEnd(int k) {
        return RunUntil([this, k] { return static_cast<int>(_observer.StartingWith("rush step").size()) >= k; });
    }
    bool WaitForNextOdlet() {
        return RunUntil([this] { return _board->GetOdletShape() != nullptr; });
    }
};

TEST_F(OdletRushTest, TheRushStartsWithOneStepPerPairLeftAndWaitsForTheConfirmation) {
    StartGame(FixedPatchwork::Fresh(5));
    Pair(1, 2);
    EXPECT_EQ(Lines("rush start 4"), 1);
    EXPECT_FALSE(_ui->Listening);
    ASSERT_TRUE(RunUntil([this] { return Lines("rush ready") == 1; }));
    EXPECT_EQ(Lines("rush 4 0 0 0"), 1);
    EXPECT_EQ(_ui->GaugeMarkers, (std::vector<float>{3, 6, 9, 12}));
    EXPECT_FLOAT_EQ(_ui->GaugeCapacity, 15);
    EXPECT_FLOAT_EQ(_ui->RushTimer->InitialTimeGauge(), 3);
    EXPECT_EQ(_view->Count("rush"), 1);
    EXPECT_EQ(_view->Count("end freeze"), 1);
    ASSERT_TRUE(RunUntil([this] { return Lines("rush go") == 1; }));
    EXPECT_EQ(_sound.Count("stop music"), 1);
    EXPECT_EQ(_sound.Count("pad 4"), 1); // the note of the trigger, whatever the steps
    EXPECT_TRUE(_ui->FlipsDisabled);
}

TEST_F(OdletRushTest, AShrunkRushHasFewerStepsAndItsFirstStepEndCrushesWithoutAFind) {
    // Two pairs left once the false Odlet is made: shrunk by 2.
    StartRushAfterAFalseOdlet(3);
    EXPECT_EQ(_game->OdletRushShrinkedByErrorCounter(), 2);
    EXPECT_EQ(_game->CurrentOdletRushIndex(), 2);
    EXPECT_EQ(_ui->GaugeMarkers, (std::vector<float>{3, 6}));
    ASSERT_TRUE(RunToStepEnd(1));
    EXPECT_EQ(Lines("rush step 2 crush"), 1);
    EXPECT_EQ(Shape(0)->Uniqueness(), UniquenessEnum::FlippedTrueOdletSpoiled);
    EXPECT_EQ(_game->OdletRushMissedCounter(), 1);
    EXPECT_EQ(_sound.Count("crush"), 1);
    EXPECT_EQ(_view->Count("crush"), 1);
}

TEST_F(OdletRushTest, StepEndsCrushOnlyWhenThePlayerFellBehind) {
    // Each string is the play of successive steps: "f" one find, "ff" two,
    // "m" a wrong claim, "-" nothing; then the crushes expected at each end.
    struct Case {
        std::vector<std::string> steps;
        std::vector<bool> crushes;
    } cases[] = {
        {{"f", "f", "f"}, {false, false, false}},
        {{"ff", "-", "-"}, {false, false, true}},
        {{"m", "-"}, {false, true}},
        {{"-"}, {true}},
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(6));
        Pair(1, 2);
        Pair(3, 4); // 4 pairs left: the rush
        ASSERT_TRUE(RunUntil([this] { return Lines("rush go") == 1 && _ui->Listening; }));
        for (size_t k = 0; k < c.steps.size(); ++k) {
            for (char action : c.steps[k]) {
                if (action == 'f') {
                    ASSERT_TRUE(WaitForNextOdlet());
                    ClaimCurrentOdlet();
                } else if (action == 'm') {
                    Claim(_board->GetNextAvailableDoublonShape()->Id());
                }
            }
            ASSERT_TRUE(RunToStepEnd(static_cast<int>(k) + 1));
            int index = 4 - static_cast<int>(k);
            EXPECT_EQ(Lines("rush step " + std::to_string(index) + " crush"), c.crushes[k] ? 1 : 0)
                << "step " << k + 1 << " of case starting " << c.steps[0];
        }
    }
}

TEST_F(OdletRushTest, AWrongClaimCostsThePairAndKeepsTheTrueOdlet) {
    StartRushAfterAFalseOdlet(5);
    Claim(3);
    EXPECT_EQ(Shape(3)->Uniqueness(), UniquenessEnum::FlippedTrueOdletSpoiled);
    EXPECT_EQ(Shape(4)->Uniqueness(), UniquenessEnum::Flipped);
    EXPECT_TRUE(Shape(0)->IsTrueOdlet());
    EXPECT_EQ(_game->OdletRushMissedCounter(), 1);
    EXPECT_EQ(_observer.StartingWith("false odlet").size(), 1u); // only the one before the rush
}

TEST_F(OdletRushTest, EachStepEndFadesThePadAndPlaysTheNoteOfTheNewIndex) {
    StartRushAfterAFalseOdlet(5);
    ASSERT_TRUE(RunToStepEnd(1));
    EXPECT_EQ(_sound.Count("fade 5"), 1);
    EXPECT_EQ(_sound.Count("pad 3"), 1);
    EXPECT_NEAR(_ui->RushTimer->TimeLeft(), 3, 0.05f);
    EXPECT_TRUE(_ui->RushTimer->IsStarted());
}

TEST_F(OdletRushTest, TimeOverDuringTheRushEndsTheGame) {
    StartRushAfterAFalseOdlet(5);
    ASSERT_TRUE(RunUntil([this] { return _game->HasAlreadyReachedEndOfGame(); }));
    EXPECT_EQ(Lines("end time_over"), 1);
    EXPECT_EQ(_sound.Count("fade 8"), 1); // the rush pad's own fade
}

// Time runs out on the last step with the true Odlet selected: the screen
// claims it and reports the time over. The Odlet is found, its find plays to
// the end, and then the game ends instead of waiting for input that never
// comes back; no next Odlet is made.
TEST_F(OdletRushTest, ATrueOdletSelectedAtTimeOverIsFoundAndThenTheGameEnds) {
    StartRushAfterAFalseOdlet(3); // two steps; the false Odlet stays on the board
    ClaimCurrentOdlet();
    ASSERT_TRUE(RunToStepEnd(1));
    ASSERT_TRUE(WaitForNextOdlet());
    ClaimCurrentOdlet();
    ASSERT_TRUE(RunToStepEnd(2));
    ASSERT_TRUE(WaitForNextOdlet());
    ShapeController* last = _board->GetOdletShape();
    ASSERT_TRUE(_ui->Tap(last));
    ASSERT_TRUE(RunUntil([this] { return _ui->Count("time over") == 1; }));
    EXPECT_EQ(last->Uniqueness(), UniquenessEnum::FlippedTrueOdletFound);
    EXPECT_FALSE(_game->HasAlreadyReachedEndOfGame()); // the find plays first
    ASSERT_TRUE(RunUntil([this] { return _game->HasAlreadyReachedEndOfGame(); }));
    EXPECT_EQ(_game->OdletRushFoundCounter(), 3);
    EXPECT_EQ(Lines("end time_over"), 1);
    EXPECT_EQ(Lines("no odlet"), 0);
    EXPECT_FALSE(_ui->Listening);
}

TEST_F(OdletRushTest, WithoutANextDoublonTheRushWaitsForTheFalseOdletsLeft) {
    StartRushAfterAFalseOdlet(3);
    for (int find = 0; find < 3; ++find) {
        ASSERT_TRUE(WaitForNextOdlet());
        ClaimCurrentOdlet();
    }
    ASSERT_TRUE(RunUntil([this] { return Lines("no odlet") == 1; }));
    EXPECT_FALSE(_game->HasAlreadyReachedEndOfGame());
    EXPECT_TRUE(_ui->Listening);
    Claim(2); // the false Odlet made before the rush
    EXPECT_EQ(Lines("end last_false"), 1);
}

} // namespace
} // namespace odlet
