// Whole headless games driven through the screen's requests: a scripted
// player pairs, claims, repairs and lets time run out, the fake screen
// confirms the popups and the rush, and every game reaches its end.
#include "game/IGameEndScoring.h"
#include "game/IGameUI.h"
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

// Stands in for the end-of-game scoring: the screen's end routine, then the results.
class CountingScoring : public IGameEndScoring {
public:
    // PlayUntilTheEnd sets this back to zero before each game, so a value of 1 means that one game
    // was scored exactly once.
    int NbScored = 0;
    // The screen's end routine is awaited before the score is handed over. The second call is the
    // one that sets HasShownScore in the fake screen, and that flag is what stops PlayUntilTheEnd.
    // The zeros do no harm there, since the fake ignores the figures.
    engine::Routine DoScoreEndOfGame(GameController& controller) override {
        ++NbScored;
        co_await controller.GameUI()->DoOnGameControllerHasReachedEndOfGame();
        controller.GameUI()->OnGameControllerReadyToDisplayScore(EndOfGameModeEnum::Normal, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                 false);
    }
};

// How the scripted player plays each Odlet.
struct Player {
    // The count starts again whenever the board's Odlet has a new id.
    int PairsPerOdlet = 0; // correct pairs made before each claim of the Odlet
    // Repairs come before pairs and claims: a temporary false Odlet on the board is tapped first.
    bool RepairsDecoys = false;
    bool LetsTimeRunOut = false; // never claims the Odlet outside the rush
};

class WholeGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Short Odlet timers: 4 s and half a second per pair left.
        _config.Normal_DoublonLeftToTimer_Level1.clear();
        // The index is the number of pairs left: 0 gives 4 s, 10 gives 9 s and 40 gives 24 s. The
        // largest board played here has ten pairs.
        for (int left = 0; left <= 40; ++left) _config.Normal_DoublonLeftToTimer_Level1.push_back(4 + 0.5f * left);
    }

    // The condition given to RunUntil is also the player. Each evaluation makes at most one move
    // (a repair, else a pair, else a claim) and returns false so that the game can react before
    // the next one. It returns true only once the score has been shown.
    void PlayUntilTheEnd(const Player& player) {
        _scoring.NbScored = 0;
        _game->SetEndOfGameScoring(&_scoring);
        // Shape ids start at 0, so -1 makes the first Odlet count as a new one.
        int lastOdlet = -1;
        int pairsMade = 0;
        bool ended = _app->RunUntil(
            [&] {
                if (_ui->HasShownScore) return true;
                // Taps are refused while the screen is not listening. The popups need no move from
                // this player, because the fake screen confirms them itself.
                if (!_ui->Listening || _ui->Popup != FakeGameUI::PopupEnum::None) return false;
                ShapeController* odlet = _board->GetOdletShape();
                if (odlet && odlet->Id() != lastOdlet) {
                    lastOdlet = odlet->Id();
                    pairsMade = 0;
                }
                if (player.RepairsDecoys) {
                    for (ShapeController* shape : _board->GetShapeControllers())
                        if (shape->IsTemporaryFalseOdlet()) {
                            // The first tap selects the shape and the second, on the same shape,
                            // sends the claim.
                            _ui->Tap(shape);
                            _ui->Tap(shape);
                            return false;
                        }
                }
                bool inRush = _game->HasReachedOdletRushMode();
                ShapeController* doublon = _board->GetNextAvailableDoublonShape();
                // Flips is -1 when unlimited, so only 0 rules a pair out. In the rush the fake
                // screen refuses pairs altogether, hence the test on inRush.
                if (!inRush && doublon && pairsMade < player.PairsPerOdlet && _ui->Flips != 0) {
                    _ui->Tap(doublon);
                    _ui->Tap(doublon->Doublon);
                    // Attempts are counted, not successes, so a refused pair cannot keep the
                    // player from going on to the claim.
                    ++pairsMade;
                    return false;
                }
                // With LetsTimeRunOut set, an Odlet outside the rush gets no tap at all and the
                // gauge runs down to the skip. In the rush this player claims like the others.
                if (odlet && (inRush || !player.LetsTimeRunOut)) {
                    _ui->Tap(odlet);
                    _ui->Tap(odlet);
                } else if (!odlet) {
                    // The rush left only false Odlets: claim them.
                    for (ShapeController* shape : _board->GetShapeControllers())
                        if (shape->IsFalseOdlet()) {
                            _ui->Tap(shape);
                            _ui->Tap(shape);
                            break;
                        }
                }
                return false;
            },
            10 * 60 * 60);
        // A failed ASSERT leaves this helper only; the test that called it goes on with its own
        // checks.
        ASSERT_TRUE(ended) << "the game never ended; board " << States();
        EXPECT_EQ(_scoring.NbScored, 1);
        EXPECT_TRUE(_game->HasAlreadyReachedEndOfGame());
        // No unpaired doublon (D) and no temporary false Odlet (T) may be left on the board at the
        // end.
        EXPECT_EQ(States().find('D'), std::string::npos) << States();
        EXPECT_EQ(States().find('T'), std::string::npos) << States();
    }

    CountingScoring _scoring;
};

// Each case gives the name, then the player as pairs per Odlet, repairs and time running out, then
// hard mode. So {1, true, false}, true is one pair per Odlet with repairs in hard mode.
TEST_F(WholeGameTest, NormalGamesEndWhateverThePlayerDoes) {
    struct Case {
        const char* name;
        Player player;
        bool hard;
    } cases[] = {
        {"finds each Odlet at once", {0, false, false}, false},
        {"pairs twice before each find", {2, false, false}, false},
        {"lets every Odlet be skipped", {0, false, true}, false},
        {"hard mode, repairing decoys", {1, true, false}, true},
        {"hard mode, ignoring decoys", {1, false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHardMode(c.hard);
        // All cases share one record, and skips use up its stock. With none left the NoSkipper
        // popup would come up, which the fake screen never confirms, and the game would not end.
        _record->SkipperStock().RefillSkippers();
        StartGame(FixedPatchwork::Fresh(10));
        PlayUntilTheEnd(c.player);
        EXPECT_TRUE(_game->HasReachedOdletRushMode());
    }
}

TEST_F(WholeGameTest, UnlimitedGamesEnd) {
    struct Case {
        GameModeEnum mode;
        Player player;
    } cases[] = {
        {GameModeEnum::UnlimitedFlip, {1, false, false}},
        {GameModeEnum::UnlimitedFlip, {0, false, true}},
        {GameModeEnum::UnlimitedTime, {1, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        _record->SkipperStock().RefillSkippers();
        StartGame(FixedPatchwork::Fresh(10), c.mode);
        PlayUntilTheEnd(c.player);
    }
}

// With the rush switched off the game has to end through the rules' own "no Odlet left" case,
// which the journal must show exactly once.
TEST_F(WholeGameTest, AGameWithoutARushEndsOnItsLastOdlet) {
    SetRush(false);
    StartGame(FixedPatchwork::Fresh(6));
    PlayUntilTheEnd({1, false, false});
    EXPECT_FALSE(_game->HasReachedOdletRushMode());
    EXPECT_EQ(Lines("end no_odlet"), 1);
}

TEST_F(WholeGameTest, TimeOverWithoutSkippersWaitsForAContinueAndNeverEndsTheGame) {
    SetRush(false);
    _record->SkipperStock().ConsumeSkippers(_record->SkipperStock().CurrentStock());
    StartGame(FixedPatchwork::Fresh(6));
    ASSERT_TRUE(RunUntil([this] { return _ui->Popup == FakeGameUI::PopupEnum::NoSkipper; }));
    // Nothing moves by itself here: the NoSkipper popup has no automatic confirmation, and the
    // gauge stands still because the screen is not listening.
    Seconds(30);
    EXPECT_FALSE(_game->HasAlreadyReachedEndOfGame());
    // The stock refilled: the skip goes on as at any time over.
    _record->SkipperStock().RefillSkippers();
    // The test stands in for the player: it closes the popup, then sends the same request that the
    // screen sends when time runs out with a skipper in stock.
    _ui->Popup = FakeGameUI::PopupEnum::None;
    _game->AttemptInputWillHaveToSkipTrueOdlet();
    ASSERT_TRUE(RunUntil([this] { return Lines("skip") == 1 && _ui->Listening; }));
    EXPECT_EQ(Shape(0)->Uniqueness(), UniquenessEnum::FlippedTrueOdletSkipped);
}

} // namespace
} // namespace odlet
