// The background's looks through a game, driven by the camera's game events:
// the rush, its crushes, the time freeze, a skip and the end of the game.
#include "BoardViewFixture.h"
#include "board/view/GameViewController.h"
#include "board/view/GameZoneBackgroundController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace odlet {

namespace {

// Sends game events to the view on a three-tile board, lets simulated time pass and reads the
// background's properties back by name. Short flashes are checked twice, near their peak and after
// they have faded, while slower changes are checked once they have settled. The waits between the
// calls therefore matter as much as the calls themselves.
class GameZoneBackgroundTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        BuildBoard(SquaresBoard(3, 1, 2, 0.5f), PackPatterns(1), Theme("Plum"));
        FrameBoard();
    }
    float Value(const char* property) const { return background->Value(property); }
};

TEST_F(GameZoneBackgroundTest, TheRushTurnsTheBackgroundAndStartsItsParticles) {
    EXPECT_FALSE(background->RushParticles()->ActiveSelf());
    gameView->SwitchToOdletRush();
    // The rush takes _Percent only halfway. The end of the game, played below, carries it from 0.5
    // to 1.
    RunSeconds(2.05f);
    EXPECT_NEAR(Value("_Percent"), 0.5f, 1e-3f);
    EXPECT_TRUE(background->RushParticles()->ActiveSelf());
    for (engine::ParticleSystem* emitter : background->RushEmitters()) EXPECT_FLOAT_EQ(emitter->SimulationSpeed, 1);

    gameView->OdletRushTimerHasReachedEnd();
    // Two frames keep the crush flash near its peak. Only 0.35 seconds later it has faded out.
    RunFrames(2);
    EXPECT_GT(Value("_CrushAlpha"), 0.8f);
    for (engine::ParticleSystem* emitter : background->RushEmitters()) EXPECT_FLOAT_EQ(emitter->SimulationSpeed, 1.8f);
    RunSeconds(0.35f);
    EXPECT_NEAR(Value("_CrushAlpha"), 0, 1e-3f);

    gameView->PlayEndOfGameAnimation();
    RunSeconds(2.05f);
    EXPECT_NEAR(Value("_Percent"), 1, 1e-3f);
}

TEST_F(GameZoneBackgroundTest, TheTimeFreezeFrostsOverAndThawsFaster) {
    gameView->ShowTimeFreezeEffect();
    RunSeconds(0.85f);
    EXPECT_NEAR(Value("_TimeFreeze"), 1, 1e-3f);
    gameView->HideAnyTimeFreezeEffect();
    RunSeconds(0.2f);
    // Still frosted after 0.2 seconds, clear after 0.2 + 0.15 = 0.35.
    EXPECT_GT(Value("_TimeFreeze"), 0);
    RunSeconds(0.15f);
    EXPECT_NEAR(Value("_TimeFreeze"), 0, 1e-3f);
}

TEST_F(GameZoneBackgroundTest, ASkipFlashesAndTheFrostedRushDraws) {
    gameView->SwitchToOdletRush();
    gameView->ShowTimeFreezeEffect();
    // Waiting out the longer rush change puts both settled looks under the skip flash.
    RunSeconds(2.05f);
    gameView->DoSkipAnimation();
    RunFrames(3);
    EXPECT_GT(Value("_SkipAlpha"), 0.7f);
    Draw("background_rush_frozen_skip");
    RunSeconds(0.35f);
    EXPECT_NEAR(Value("_SkipAlpha"), 0, 1e-3f);
}

} // namespace

} // namespace odlet
