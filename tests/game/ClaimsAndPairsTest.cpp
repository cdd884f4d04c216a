// Claims and pairs on small fixed boards: what each does to the shapes,
// false Odlets, the end of a board and the rush trigger.
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

class ClaimsAndPairsTest : public GameTest {};

TEST_F(ClaimsAndPairsTest, AClaimChangesTheBoardByTheStateOfTheClaimedShape) {
    // 0 Odlet, 1-2 pair, 3 false Odlet with its source 4, 5 temporary false
    // Odlet with its half-turned twin 6, 7-8 pair.
    SetRush(false);
    struct Case {
        int claimed;
        std::string after; // right after the claim
    } cases[] = {
        {3, "ODDfqTtDD"}, // a false Odlet leaves play, its source is spoiled
        {5, "ODDFsDDDD"}, // a temporary false Odlet is repaired with its twin
        {1, "OsFFsTtDD"}, // a doublon becomes the source of a new false Odlet
        {0, "xDDFsTtDD"}, // the true Odlet is found
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::FromText("ODDFsTtDD"));
        Claim(c.claimed);
        EXPECT_EQ(States(), c.after) << "claim of " << c.claimed;
    }
}

TEST_F(ClaimsAndPairsTest, APairChangesTheBoardByWhatWasPaired) {
    SetRush(false);
    struct Case {
        int first, second;
        std::string after;
        bool spoilPopup;
    } cases[] = {
        {1, 2, "OffDDFs", false}, // a match turns both shapes
        {1, 3, "OsFsFFs", false}, // two doublons: two new false Odlets
        {1, 5, "OsFDDqq", false}, // a doublon and a false Odlet: one new, the old one spoiled with its twin
        {5, 1, "OsFDDqq", false},
        {0, 1, "OsFDDFs", true}, // the true Odlet first: the other still becomes a false Odlet
        {3, 0, "ODDsFFs", true}, // the true Odlet second
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::FromText("ODDDDFs"));
        _ui->ConfirmPopups = false;
        Pair(c.first, c.second);
        EXPECT_EQ(States(), c.after) << "pair " << c.first << "-" << c.second;
        EXPECT_EQ(Lines("spoil popup"), c.spoilPopup ? 1 : 0) << "pair " << c.first << "-" << c.second;
    }
}

TEST_F(ClaimsAndPairsTest, ASpoiledTrueOdletCostsTheDefaultSkippersAndGivesTheNextOdlet) {
    SetRush(false);
    StartGame(FixedPatchwork::FromText("ODDDD"));
    int skippers = _record->SkipperStock().CurrentStock();
    Pair(1, 0);
    ASSERT_TRUE(RunUntil([this] { return Lines("new odlet 3 1") == 1; }));
    EXPECT_EQ(States(), "psFOm");
    EXPECT_EQ(_record->SkipperStock().CurrentStock(), skippers - _settings.NbSkipperConsumedDefault);
}

TEST_F(ClaimsAndPairsTest, ACorrectPairAddsTimeByMode) {
    struct Case {
        GameModeEnum mode;
        const char* call;
        int calls;
    } cases[] = {
        {GameModeEnum::Normal, "refill", 1},
        {GameModeEnum::UnlimitedFlip, "add time", 1},
        {GameModeEnum::UnlimitedTime, "refill", 0},
    };
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(8), c.mode);
        Pair(1, 2);
        EXPECT_EQ(_ui->Count(c.call), c.calls) << static_cast<int>(c.mode);
        EXPECT_EQ(_game->NbSucceededFlipCounter(), 1);
    }
}

TEST_F(ClaimsAndPairsTest, EventsThatBringThePairsLeftToTheTriggerStartTheRushWithoutAddingTime) {
    // Five pairs: one more correct pair, false Odlet or mismatch reaches 4.
    struct Case {
        int first, second; // a claim when both are equal
    } cases[] = {{1, 2}, {1, 1}, {1, 3}};
    for (const Case& c : cases) {
        StartGame(FixedPatchwork::Fresh(5));
        if (c.first == c.second)
            Claim(c.first);
        else
            Pair(c.first, c.second);
        EXPECT_TRUE(_game->HasReachedOdletRushMode()) << c.first << "-" << c.second;
        EXPECT_FALSE(_ui->Listening);
        EXPECT_EQ(_ui->Count("refill"), 0);
    }
}

TEST_F(ClaimsAndPairsTest, ClaimingAFalseOdletThatIsTheLastShapeEndsTheGameAtOnce) {
    SetRush(false);
    StartGame(FixedPatchwork::FromText("pFs"));
    Claim(1);
    EXPECT_EQ(States(), "pfq");
    EXPECT_EQ(Lines("end last_false"), 1);
    EXPECT_FALSE(_ui->Listening);
    EXPECT_TRUE(_game->HasAlreadyReachedEndOfGame());
}

TEST_F(ClaimsAndPairsTest, EachCorrectPairAndEachFalseOdletSpendsAStarterHint) {
    // Deck of one slot with a rush: a budget of 4, one spent by the first Odlet.
    StartGame(FixedPatchwork::Fresh(12));
    ASSERT_EQ(_game->StarterHintCounter(), 3);
    Pair(1, 2);
    Claim(3);
    Pair(5, 7);
    EXPECT_EQ(_game->StarterHintCounter(), 0);
    Pair(9, 10);
    EXPECT_EQ(_game->StarterHintCounter(), 0);
}

} // namespace
} // namespace odlet
