// The end of a game on the controller: the reveal spoils what was left,
// the scoring counts the revealed board and commits it, the screen gets the
// results; the first tutorial game restarts without a reveal.
#include "game/GameEndScoring.h"

#include "core/savedata/Dailies.h"
#include "engine/base/Random.h"
#include "tests/game/support/GameFixture.h"

namespace odlet {

namespace {

// Plays games from the fixture to their end with a real scoring attached, and checks the board,
// the score and the player's record together. SetUp picks small penalties that can be told apart
// in a sum and turns the rush off. A test starts a game, calls UseScoring, claims the Odlet or
// lets the time run out, then steps the game until the screen flag of the expected ending is set;
// the results are read after that.
class GameEndScoringTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _config.BaseXPPerDeckItem = 100;
        _config.XPNerf_SpoiledTrueOdlet = 25;
        _config.XPNerf_SpoiledFalseOdlet = 3;
        _config.XPPerfect_XPGainMultiplicator = 1.5f;
        _config.XPPerfect_CoinGainMultiplicator = 1;
        _config.XPPerfect_WoodGainMultiplicator = 1;
        _config.XPPerfect_GoldGainMultiplicator = 1;
        for (LevelConfig& row : _config.LevelConfigs) {
            row.XPToCoinRate = 10;
            row.BoosterXPToCoinRate = 20;
        }
        SetRush(false);
    }

    // The scoring on the game that is about to start.
    void UseScoring() {
        // The context points at members of this fixture and the game gets a plain pointer to
        // _scoring, so all of them must stay in place while the game runs.
        GameScoringContext context;
        context.Config = &_config;
        context.Record = _record.get();
        context.Daily = &_dailies;
        context.Random = &engine::Random::Stream("scoring");
        context.ForceAcquirePackInDeck = [this](int nb) { _forcedPacks = nb; };
        _scoring = std::make_unique<GameEndScoring>(context);
        _game->SetEndOfGameScoring(_scoring.get());
    }

    Dailies _dailies;
    std::unique_ptr<GameEndScoring> _scoring;
    int _forcedPacks = 0;
};

TEST_F(GameEndScoringTest, TheRevealSpoilsTheDecoysLeftAndTheScoreCountsThem) {
    StartGame(FixedPatchwork::FromText("OFs"));
    UseScoring();
    Claim(0);
    ASSERT_TRUE(RunUntil([this] { return _ui->HasShownScore; }));
    EXPECT_EQ(States(), "xqq");
    // Stops the test when no outcome was kept, since the next lines dereference it.
    ASSERT_TRUE(_scoring->LastOutcome());
    EXPECT_EQ(_scoring->LastOutcome()->Counts.Found, 1);
    EXPECT_EQ(_scoring->LastOutcome()->Counts.SpoiledFalseOdlets, 2);
    // The base of 100 less 2 x 3 for the two spoiled decoys; a game with losses does not get the
    // perfect factor of 1.5.
    EXPECT_FLOAT_EQ(_scoring->LastScore()->XP, 94);
    EXPECT_EQ(_record->LevelCollection().Levels()[0].NormalGameCounter(), 1);
    EXPECT_FLOAT_EQ(_record->LevelCollection().Levels()[0].XP(), 94);
}

TEST_F(GameEndScoringTest, TimeOverOnTheLastOdletCrushesItAtTheReveal) {
    StartGame(FixedPatchwork::FromText("OFs"));
    UseScoring();
    ASSERT_TRUE(RunUntil([this] { return _ui->HasShownScore; }));
    EXPECT_EQ(States(), "pqq");
    EXPECT_EQ(_scoring->LastOutcome()->Counts.SpoiledTrueOdlets, 1);
    EXPECT_FLOAT_EQ(_scoring->LastScore()->XP, 100 - 25 - 6);
}

TEST_F(GameEndScoringTest, TheFirstTutorialGameRestartsWithItsAwardAndNoReveal) {
    SetTutorialStep(0);
    StartGame(FixedPatchwork::FromText("OFs"));
    UseScoring();
    Claim(0);
    ASSERT_TRUE(RunUntil([this] { return _ui->HasRestarted; }));
    // The last two shapes keep their F and s, where the reveal in the other tests turns both to q.
    EXPECT_EQ(States(), "xFs");
    EXPECT_FALSE(_ui->HasShownScore);
    EXPECT_TRUE(_scoring->LastScore()->IsFirstGame);
    EXPECT_EQ(_forcedPacks, 2);
    EXPECT_EQ(_record->Tuto().Step(), 1);
}

} // namespace

} // namespace odlet
