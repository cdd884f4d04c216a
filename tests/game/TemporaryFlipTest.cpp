// Hard mode's temporary flips: the hidden timer's rhythm, the half turn, the
// repair, the spoil, and pairs that change during the half turn's delay.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class TemporaryFlipTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetRush(false);
        SetHardMode(true);
        // Long gauges: the Odlet timer never runs out here.
        _config.Normal_DoublonLeftToTimer_Level1 = std::vector<float>(41, 200);
    }
    // The temporary decoy (the twin of the half-turned shape), or null.
    ShapeController* Decoy() const {
        for (ShapeController* shape : _board->GetShapeControllers())
            if (shape->IsTemporaryFalseOdlet()) return shape;
        return nullptr;
    }
    bool WaitForTemporaryFlip() {
        return RunUntil([this] { return Decoy() != nullptr; });
    }
};

TEST_F(TemporaryFlipTest, TheFirstFlipOfAnOdletComesAfterHalfTheWaitAndTurnsItsShapeHalfOver) {
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(_ui->TemporaryFlipTimer);
    Seconds(5.9f);
    EXPECT_EQ(Decoy(), nullptr);
    ASSERT_TRUE(WaitForTemporaryFlip());
    ShapeController* halfTurned = Decoy()->Doublon;
    EXPECT_EQ(_sound.Count("temporary flip"), 1);
    EXPECT_EQ(_ui->TemporaryFlipTimer->State(), HiddenTemporaryFlipTimerStateEnum::WaitingForSpoiling);
    EXPECT_TRUE(halfTurned->IsDoublon()); // the appear effect plays first
    Seconds(0.55f);
    EXPECT_EQ(halfTurned->Uniqueness(), UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet);
    EXPECT_EQ(Lines("temp turn " + std::to_string(halfTurned->Id())), 1);
    // Still a pair to find: the rush is no nearer.
    EXPECT_EQ(_game->NumberOfDoublonOrTemporaryFalseLeft(), 6);
}

TEST_F(TemporaryFlipTest, AnUntouchedDecoySpoilsOnceIntoAFalseOdletThenTheFullWaitFollows) {
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(WaitForTemporaryFlip());
    ShapeController* decoy = Decoy();
    ShapeController* halfTurned = decoy->Doublon;
    Seconds(4.1f);
    EXPECT_EQ(decoy->Uniqueness(), UniquenessEnum::FalseOdlet);
    EXPECT_EQ(halfTurned->Uniqueness(), UniquenessEnum::FlippedToGenerateFalseOdlet);
    EXPECT_EQ(_observer.StartingWith("false odlet").size(), 1u);
    EXPECT_EQ(_ui->TemporaryFlipTimer->State(), HiddenTemporaryFlipTimerStateEnum::WaitingForNextTemporaryFlip);
    EXPECT_NEAR(_ui->TemporaryFlipTimer->TimeLeft(), 12, 0.1f);
    Seconds(11.8f);
    EXPECT_EQ(Decoy(), nullptr);
    EXPECT_TRUE(WaitForTemporaryFlip());
}

TEST_F(TemporaryFlipTest, ARepairedDecoyLeavesNothingToSpoilAndTheTimerGoesOn) {
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(WaitForTemporaryFlip());
    ShapeController* decoy = Decoy();
    ShapeController* halfTurned = decoy->Doublon;
    Seconds(1);
    Claim(decoy->Id());
    EXPECT_TRUE(decoy->IsDoublon());
    EXPECT_TRUE(halfTurned->IsDoublon());
    Seconds(3.1f);
    EXPECT_EQ(Lines("temp spoil null"), 1);
    EXPECT_TRUE(_observer.StartingWith("false odlet").empty());
    EXPECT_NEAR(_ui->TemporaryFlipTimer->TimeLeft(), 12, 0.1f);
}

TEST_F(TemporaryFlipTest, APairRepairedDuringTheHalfTurnsDelayStaysAPair) {
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(WaitForTemporaryFlip());
    ShapeController* decoy = Decoy();
    ShapeController* halfTurned = decoy->Doublon;
    Claim(decoy->Id()); // before the half turn
    Seconds(0.6f);
    EXPECT_TRUE(halfTurned->IsDoublon());
    EXPECT_TRUE(decoy->IsDoublon());
    EXPECT_TRUE(_observer.StartingWith("temp turn").empty());
}

TEST_F(TemporaryFlipTest, ANewOdletMadeDuringTheHalfTurnsDelayKeepsItsTrueOdlet) {
    // One pair and a gauge that runs out just after the flip: the skip makes
    // the pair's first shape the true Odlet while its half turn is pending.
    _config.Normal_DoublonLeftToTimer_Level1 = {6.02f, 6.0f}; // 6.01 s in hard mode; the flip comes at 6 s
    StartGame(FixedPatchwork::Fresh(1));
    _ui->ConfirmDelay = 0.05f;
    ASSERT_TRUE(WaitForTemporaryFlip());
    ASSERT_TRUE(RunUntil([this] { return Lines("new odlet 1 1") == 1; }));
    Seconds(1);
    EXPECT_EQ(States(), "kOm");
    EXPECT_NE(_board->GetOdletShape(), nullptr);
}

TEST_F(TemporaryFlipTest, WithoutADoublonNoFlipHappensAndTheTimerStaysStopped) {
    StartGame(FixedPatchwork::FromText("Off"));
    ASSERT_TRUE(RunUntil([this] { return Lines("temp flip null null") == 1; }));
    EXPECT_FALSE(_ui->TemporaryFlipTimer->IsStarted());
    Seconds(20);
    EXPECT_EQ(Lines("temp flip null null"), 1);
}

TEST_F(TemporaryFlipTest, ANewOdletClearsTheDecoyWithoutPenaltyAndRestartsAtHalfTheWait) {
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(WaitForTemporaryFlip());
    Seconds(1);
    Claim(0);
    ASSERT_TRUE(RunUntil([this] { return Lines("odlet ready") == 2 && _ui->Listening; }));
    EXPECT_EQ(Decoy(), nullptr);
    EXPECT_TRUE(_observer.StartingWith("false odlet").empty());
    EXPECT_EQ(_board->GetAnyFlippedToGenerateTemporaryFalseOdlet(), nullptr);
    EXPECT_NEAR(_ui->TemporaryFlipTimer->TimeLeft(), 6, 0.1f);
}

} // namespace
} // namespace odlet
