// Resolving the true Odlet: finds, bombs, skips at time over, and the making
// of the next true Odlet until the board has none left.
#include "engine/scene/GameObject.h"
#include "services/AnalyticsManager.h"
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

// Plays games on small scripted boards and checks how the true Odlet is resolved (claimed, bombed
// or skipped at time over), and then which pair supplies its successor or why the game ends
// instead. Most tests start a game through the base fixture, act through the controller or the
// fake screen, run until a log line or state appears, and compare the board's state string and the
// logs. The later tests check what a mode, a tutorial step or an absent board changes at the
// start.
class NextOdletTest : public GameTest {
protected:
    // The count is cumulative over the game and includes its first Odlet, so 2 means that one
    // resolution has played through. Listening is required as well, so that a test's next claim is
    // sent while the screen accepts input.
    bool WaitForOdletReady(int count) {
        return RunUntil([this, count] { return Lines("odlet ready") >= count && _ui->Listening; });
    }
};

TEST_F(NextOdletTest, EachResolutionMakesTheFirstDoublonTheNextTrueOdlet) {
    SetRush(false);
    // The state string has one letter per shape, in id order. Shapes 3 to 6 form two pairs:
    // claiming 0 makes 3 the Odlet and marks its twin 4 as m, and claiming 3 leaves 4 marked and
    // moves on to 5 and 6.
    StartGame(FixedPatchwork::FromText("OffDDDD"));
    Claim(0);
    ASSERT_TRUE(WaitForOdletReady(2));
    EXPECT_EQ(States(), "xffOmDD");
    EXPECT_EQ(_game->NbOdletFoundSkipOrSpoiled(), 1);
    EXPECT_EQ(Lines("new odlet 3 1"), 1);
    Claim(3);
    ASSERT_TRUE(WaitForOdletReady(3));
    EXPECT_EQ(States(), "xffxmOm");
    EXPECT_EQ(_game->NbOdletFoundSkipOrSpoiled(), 2);
}

TEST_F(NextOdletTest, TheNewOdletsTwinLeavesTheSelection) {
    SetRush(false);
    StartGame(FixedPatchwork::FromText("ODDDD"));
    // Shape 2 is the second half of the pair 1-2, the one promoted next, so the selection must be
    // dropped when its state changes to m.
    ASSERT_TRUE(_ui->Tap(Shape(2)));
    _game->AttemptInputOdletBomb();
    ASSERT_TRUE(WaitForOdletReady(2));
    EXPECT_EQ(States(), "xOmDD");
    EXPECT_EQ(_ui->Selected, nullptr);
}

TEST_F(NextOdletTest, ABombFindsTheOdletWithoutBankingTime) {
    SetRush(false);
    GiveBoosters(BoosterTypeEnum::OdletBomb, 1);
    StartGame(FixedPatchwork::Fresh(8));
    ASSERT_TRUE(_ui->UseBooster(BoosterTypeEnum::OdletBomb));
    EXPECT_EQ(Lines("found 0 forced"), 1);
    // A bomb's find is logged as forced and must not reach the screen as an ordinary find; the
    // bank is cleared and nothing is stored in it.
    EXPECT_EQ(_ui->Count("found out of rush"), 0);
    EXPECT_EQ(Lines("bank clear 0 0 0"), 1);
    EXPECT_TRUE(_observer.StartingWith("bank store").empty());
    ASSERT_TRUE(WaitForOdletReady(2));
    EXPECT_EQ(Shape(0)->Uniqueness(), UniquenessEnum::FlippedTrueOdletFound);
}

TEST_F(NextOdletTest, TimeOverWithSkippersSkipsTheOdletAtTheSkipCostOfTheMode) {
    SetRush(false);
    struct Case {
        GameModeEnum mode;
        int cost;
    } cases[] = {{GameModeEnum::Normal, 2}, {GameModeEnum::UnlimitedFlip, 1}};
    // Nothing is claimed, so the timer itself runs out in each game. The exact counts of 1 hold in
    // the second pass only because the logs start afresh with each game.
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(8), c.mode);
        // Read again for each case, because the skip of the previous one has already lowered the
        // stock.
        int skippers = _record->SkipperStock().CurrentStock();
        ASSERT_TRUE(RunUntil([this] { return Lines("skip") == 1; }));
        EXPECT_EQ(Lines("skip popup " + std::to_string(c.cost)), 1);
        EXPECT_EQ(_view->Count("move to initial"), 1);
        EXPECT_EQ(Shape(0)->Uniqueness(), UniquenessEnum::FlippedTrueOdletSkipped);
        EXPECT_EQ(_record->SkipperStock().CurrentStock(), skippers - c.cost);
        EXPECT_EQ(_observer.StartingWith("skippers").size(), 1u);
        ASSERT_TRUE(WaitForOdletReady(2));
    }
}

TEST_F(NextOdletTest, WithoutAFurtherDoublonTheBoardEnds) {
    SetRush(false);
    StartGame(FixedPatchwork::FromText("OffDD"));
    Claim(0);
    ASSERT_TRUE(WaitForOdletReady(2));
    // Shape 3 was the last D promoted. Its twin 4 stays on the board as m, which does not count as
    // a further doublon, so the game ends.
    Claim(3);
    ASSERT_TRUE(RunUntil([this] { return _game->HasAlreadyReachedEndOfGame(); }));
    EXPECT_EQ(Lines("no odlet"), 1);
    EXPECT_EQ(Lines("end no_odlet"), 1);
    EXPECT_FALSE(_ui->Listening);
    EXPECT_EQ(States(), "xffxm");
}

TEST_F(NextOdletTest, TimeOverOnTheLastOdletEndsTheGame) {
    SetRush(false);
    // With no D on the board there is nothing to promote after a skip, so time over ends the game
    // without offering one, whatever the skipper stock.
    StartGame(FixedPatchwork::FromText("Off"));
    ASSERT_TRUE(_game->CurrentOdletIsTheLast());
    ASSERT_TRUE(RunUntil([this] { return _game->HasAlreadyReachedEndOfGame(); }));
    EXPECT_EQ(Lines("end time_over"), 1);
    EXPECT_EQ(Lines("skip popup 2"), 0);
}

TEST_F(NextOdletTest, AnUnlimitedTimeGameHasNoTimerAndNoRush) {
    // The rush is left enabled here, so its absence comes from the mode. Two pairs out of 6 leave
    // 4, the number that starts a rush in a timed game.
    StartGame(FixedPatchwork::Fresh(6), GameModeEnum::UnlimitedTime);
    EXPECT_FALSE(_ui->GaugeExists);
    EXPECT_FALSE(_game->OdletRushExistsInCurrentGame());
    Pair(1, 2);
    Pair(3, 4);
    Seconds(60);
    EXPECT_FALSE(_game->HasReachedOdletRushMode());
    EXPECT_EQ(_ui->Count("time over"), 0);
    EXPECT_TRUE(_ui->Listening);
}

TEST_F(NextOdletTest, TheFirstTutorialGameHasNoTimerAndNoBottomBar) {
    struct Case {
        int step;
        bool gauge, bottomBar, boosters;
        int flips;
    } cases[] = {
        {0, false, false, false, 0},
        {1, true, false, false, 0},
        {2, true, true, false, 3},
        {6, true, true, true, 5},
    };
    // Each row starts a new game, since these parts of the screen are decided at the start.
    for (const Case& c : cases) {
        SetTutorialStep(c.step);
        StartGame(FixedPatchwork::Fresh(8));
        EXPECT_EQ(_ui->GaugeExists, c.gauge) << "step " << c.step;
        EXPECT_EQ(_ui->HasBottomBar, c.bottomBar) << "step " << c.step;
        EXPECT_EQ(_ui->BoostersShown, c.boosters) << "step " << c.step;
        EXPECT_EQ(_ui->Flips, c.flips) << "step " << c.step;
    }
}

TEST_F(NextOdletTest, ModeStartReportsTheModeAndFlashesEveryShapeIn) {
    StartGame(FixedPatchwork::Fresh(4), GameModeEnum::UnlimitedFlip);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogComparableEvent", "game_mode"), 1);
    Seconds(1);
    // One sound per shape: the Odlet plus 4 pairs of two gives 9. The second that runs first lets
    // the flashes play.
    EXPECT_EQ(_sound.Count("apparition"), 9);
    EXPECT_EQ(_sound.Count("music"), 1);
    // Minus one stands for unlimited flips, not for an empty stock.
    EXPECT_EQ(_ui->Flips, -1);
    EXPECT_EQ(_view->Count("adjust"), 1);
}

TEST_F(NextOdletTest, ABoardTypeWithoutABoardStopsTheGameBeforeTheModeChoice) {
    GameContext context;
    context.Config = &_config;
    context.Settings = &_settings;
    context.Completion = _record.get();
    context.NbFilledDeckItem = 1;
    context.Random = &engine::Random::Stream("rules");
    // Built by hand because the board source must be replaced before InitGame runs. The checks
    // below therefore use the local ui and game, not the fixture's members.
    engine::GameObject* object = engine::GameObject::Create("Game Controllers");
    FakeGameUI* ui = object->AddComponent<FakeGameUI>(*_record, _settings);
    object->AddComponent<FakeGameView>();
    GameController* game = object->AddComponent<GameController>(context);
    game->SetBoardSource([](PatchworkTypeEnum) { return nullptr; });
    game->StartRoutine(game->InitGame());
    // Asking for a mode must have no effect once the board is missing: no choice is shown, and
    // input stays closed.
    game->AttemptInputStartGameMode(GameModeEnum::Normal);
    Seconds(1);
    EXPECT_EQ(ui->Count("choose mode"), 0);
    EXPECT_EQ(game->Board(), nullptr);
    EXPECT_FALSE(ui->Listening);
}

} // namespace
} // namespace odlet
