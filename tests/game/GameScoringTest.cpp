// End-of-game scoring: XP, booster share, coins, perfect games, end modes,
// whole coins, daily bonuses, the first game, gifts and the one transaction.
#include "services/AnalyticsManager.h"
#include "tests/game/GameScoringFixture.h"

namespace odlet {

namespace {

// Runs the real scoring on small made-up games and checks both the score it returns and what it
// leaves in the player's record. Most tests are tables: a row says how the player stands and how
// the game went, PlayAt and the setters bring the fixture there, Score computes and commits, and
// the row's last fields are compared with the result. The setup has to be complete before Score is
// called, since the scoring reads the level, the tutorial flags and the day's counters. The later
// tests look at the gifts, whose order in the list is part of what is checked.
struct XPCase {
    const char* Name;
    // In order: spoiled true Odlets, spoiled false ones, skips, found, flipped. The row
    // "EveryLoss" gives 100 - 2 x 25 - 2 x 3 - 1 x 8, less 10 for a continue, which leaves 26.
    EndOfGameShapeCounts Counts;
    // These misses are already part of the spoiled true Odlets and cost 20 instead of 25. With 3
    // spoiled and 2 of them in the rush, the game keeps 100 - 1 x 25 - 2 x 20 = 35.
    int RushMissed;
    // In order: continue, time freeze, hint, automatic hint, bomb, flip bunch. A continue is a
    // plain loss, while the boosters move XP into the booster share.
    GameBoosterCounters Counters;
    float XP;
    // Taken from what the losses leave, and never more than that: after 3 x 25 there are 25 left,
    // so three bombs at 10 each take 25 and not 30.
    float BoosterXP;
    // A perfect game doubles the coins of its base, 100 / 10 x 2 = 20; the raised XP of 150 does
    // not enter. With a time freeze it is 95 / 10 + 5 / 20 = 9.75.
    float Coins;
    bool Perfect;
    int Wood;
    // The gold factor of 2.5 is cut to 2, so a perfect game with 4 found gives 8. Wood uses its
    // factor of 3: 6 x 3 = 18.
    int Gold;
};

// One slot: base 100, coins = xp / 10 + booster xp / 20.
const XPCase kXPCases[] = {
    {"Flawless", {0, 0, 0, 4, 6}, 0, {}, 150, 0, 20, true, 18, 8},
    {"AutoHintsCostNothing", {0, 0, 0, 4, 6}, 0, {0, 0, 0, 2, 0, 0}, 150, 0, 20, true, 18, 8},
    {"OneTimeFreeze", {0, 0, 0, 4, 6}, 0, {0, 1, 0, 0, 0, 0}, 95, 5, 9.75f, false, 6, 4},
    {"EveryLoss", {2, 2, 1, 4, 6}, 0, {1, 0, 0, 0, 0, 0}, 26, 0, 2.6f, false, 4, 4},
    {"RushMisses", {3, 0, 0, 3, 4}, 2, {}, 35, 0, 3.5f, false, 4, 3},
    {"LossesFloorAtZero", {5, 0, 0, 0, 2}, 0, {0, 0, 1, 0, 0, 0}, 0, 0, 0, false, 2, 0},
    {"BoosterShareTakesWhatIsLeft", {3, 0, 0, 1, 2}, 0, {0, 0, 0, 0, 3, 0}, 0, 25, 1.25f, false, 2, 1},
    {"EveryBooster", {0, 0, 0, 4, 6}, 0, {0, 1, 1, 0, 1, 1}, 75, 25, 8.75f, false, 6, 4},
};

// Joins the scoring world with a table row. The framework builds a new fixture for each row, so no
// record or counter carries over to the next.
class GameScoringXPTest : public GameScoringTest, public ::testing::WithParamInterface<XPCase> {};

TEST_P(GameScoringXPTest, ScoresANormalGame) {
    const XPCase& c = GetParam();
    PlayAt(1);
    GameOutcome outcome = Outcome(c.Counts.Found, c.Counts.Flipped);
    // Replaces the whole struct, because Outcome fills in just the found and flipped counts.
    outcome.Counts = c.Counts;
    outcome.OdletRushMissed = c.RushMissed;
    outcome.Counters = c.Counters;

    EndOfGameScore score = Score(outcome);

    EXPECT_EQ(score.EndMode, EndOfGameModeEnum::Normal);
    EXPECT_FLOAT_EQ(score.BaseXP, 100);
    EXPECT_FLOAT_EQ(score.XP, c.XP);
    EXPECT_FLOAT_EQ(score.BoosterXP, c.BoosterXP);
    EXPECT_FLOAT_EQ(score.CoinGain, c.Coins);
    EXPECT_EQ(score.IsPerfect, c.Perfect);
    EXPECT_EQ(score.Wood, c.Wood);
    EXPECT_EQ(score.Gold, c.Gold);
    // Credited in the one saved transaction.
    EXPECT_EQ(_store.NbSaves, 1);
    // The level gains the XP alone; the booster share pays coins but does not advance the level.
    EXPECT_FLOAT_EQ(CurrentLevel().XP(), c.XP);
    EXPECT_EQ(CurrentLevel().NormalGameCounter(), 1);
}

// The row's name becomes part of the test's name, so it must be unique within its table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, GameScoringXPTest, ::testing::ValuesIn(kXPCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One pattern is worth 100 / 5 = 20. Two slots at 0 XP have the first slot's five patterns and one
// of the second, 6 x 20 = 120; at 500 XP all ten are open and give 200.
struct BaseCase {
    int Slots;
    float LevelXP;
    float Base;
};

// The newest slot's patterns open as the level gains XP (bound 2000 at two slots).
const BaseCase kBaseCases[] = {
    {1, 0, 100}, {2, 0, 120}, {2, 100, 140}, {2, 200, 160}, {2, 400, 180}, {2, 500, 200}, {3, 900, 300},
};

class GameScoringBaseTest : public GameScoringTest, public ::testing::WithParamInterface<BaseCase> {};

// With two slots at 0 XP, the XP is 120 x 1.5 = 180, while the coins are those of two full slots:
// 2 x 10 x 2 = 40.
TEST_P(GameScoringBaseTest, LockedPatternsLowerTheBaseButNotTheCoinsOfAFlawlessGame) {
    const BaseCase& c = GetParam();
    PlayAt(c.Slots, c.LevelXP);
    EndOfGameScore score = Score(Outcome(3, 4, GameModeEnum::Normal, c.Slots));
    EXPECT_FLOAT_EQ(score.BaseXP, c.Base);
    EXPECT_TRUE(score.IsPerfect);
    EXPECT_FLOAT_EQ(score.XP, c.Base * 1.5f);
    // Coins scale with the slots, whatever is still locked: 10 a slot, doubled.
    EXPECT_FLOAT_EQ(score.CoinGain, 20.0f * static_cast<float>(c.Slots));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringBaseTest, ::testing::ValuesIn(kBaseCases));

struct EndModeCase {
    const char* Name;
    int Slots;
    // The level is completed before the scored game, so this game finds it full.
    bool LevelHasAllXP;
    GameModeEnum Mode;
    EndOfGameModeEnum EndMode;
    // -1 means that the game has no base at all, which differs from a base whose XP was lost
    // entirely.
    float Base;
    float XP;
    // -1 in the unlimited and multiplayer modes, where boosters cost nothing: the XP stays at the
    // full base despite the time freeze.
    float BoosterXP;
    // At twelve slots the coins are 1195 / 10 + 5 / 20 = 119.75, even though the level no longer
    // gains XP.
    float Coins;
};

// A flawless game with one time freeze, on every kind of deck and mode.
const EndModeCase kEndModeCases[] = {
    {"NormalWithXP", 1, false, GameModeEnum::Normal, EndOfGameModeEnum::Normal, 100, 95, 5, 9.75f},
    {"LevelWithAllXP", 1, true, GameModeEnum::Normal, EndOfGameModeEnum::NbDeckItemDoesNotGrantXP, -1, 0, 0, 0},
    {"Platinum", 12, true, GameModeEnum::Normal, EndOfGameModeEnum::PlatiniumDoesNotGrantXP, 1200, 1195, 5, 119.75f},
    // The day's first unlimited game: its bonus, from 1 up to 5 or 7 by the XP kept.
    {"UnlimitedTime", 1, false, GameModeEnum::UnlimitedTime, EndOfGameModeEnum::UnlimitedTimeDoesNotGrantXP, 100, 100,
     -1, 5},
    {"UnlimitedTimeOnALevelWithAllXP", 1, true, GameModeEnum::UnlimitedTime,
     EndOfGameModeEnum::UnlimitedTimeDoesNotGrantXP, 100, 100, -1, 5},
    {"UnlimitedFlip", 2, false, GameModeEnum::UnlimitedFlip, EndOfGameModeEnum::UnlimitedFlipDoesNotGrantXP, 120, 120,
     -1, 7},
    // Scored as a flip game at the normal rate (10), without a daily bonus.
    {"Multiplayer", 1, false, GameModeEnum::Multiplayer, EndOfGameModeEnum::UnlimitedFlipDoesNotGrantXP, 100, 100, -1,
     10},
};

class GameScoringEndModeTest : public GameScoringTest, public ::testing::WithParamInterface<EndModeCase> {};

TEST_P(GameScoringEndModeTest, ReportsWhyTheGameGrantsXPOrNot) {
    const EndModeCase& c = GetParam();
    PlayAt(c.Slots);
    if (c.LevelHasAllXP) CompleteCurrentLevel();
    // Read after the level may have been completed, so the comparison below sees just what the
    // scored game adds.
    const float levelXPBefore = CurrentLevel().XP();
    GameOutcome outcome = Outcome(4, 6, c.Mode, c.Slots);
    outcome.Counters.TimeFreeze = 1;
    // Zeroed again after the preparation, so the check for one save covers the scoring alone.
    _store.NbSaves = 0;

    EndOfGameScore score = Score(outcome);

    EXPECT_EQ(score.EndMode, c.EndMode);
    EXPECT_FLOAT_EQ(score.BaseXP, c.Base);
    EXPECT_FLOAT_EQ(score.XP, c.XP);
    EXPECT_FLOAT_EQ(score.BoosterXP, c.BoosterXP);
    EXPECT_FLOAT_EQ(score.CoinGain, c.Coins);
    // The time freeze alone rules out a perfect game, in all the modes of the table.
    EXPECT_FALSE(score.IsPerfect);
    // Wood and gold in every case.
    EXPECT_EQ(score.Wood, 6);
    EXPECT_EQ(score.Gold, 4);
    EXPECT_EQ(_store.NbSaves, 1);
    const Level& level = CurrentLevel();
    bool normal = c.Mode == GameModeEnum::Normal;
    // Completing the level has already counted one normal game, so there the counter must pass 1
    // instead of 0. A normal game is counted even when it grants no XP.
    EXPECT_EQ(level.NormalGameCounter() > (c.LevelHasAllXP ? 1 : 0), normal);
    EXPECT_EQ(level.UnlimitedTimeGameCounter(), c.Mode == GameModeEnum::UnlimitedTime ? 1 : 0);
    EXPECT_EQ(level.UnlimitedFlipGameCounter(),
              c.Mode == GameModeEnum::UnlimitedFlip || c.Mode == GameModeEnum::Multiplayer ? 1 : 0);
    // Only a normal game on a level still gaining XP adds to it.
    EXPECT_FLOAT_EQ(level.XP(), c.EndMode == EndOfGameModeEnum::Normal ? levelXPBefore + c.XP : levelXPBefore);
    // The stock holds whole coins: a gain of 9.75 on a level without coins credits 9. The fraction
    // stays on the level.
    EXPECT_EQ(Record().CoinStock(), static_cast<int>(c.Coins));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringEndModeTest, ::testing::ValuesIn(kEndModeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The level keeps its coins with their fraction, and the stock is credited with the whole numbers
// passed on the way. This way fractions from several games add up instead of being lost.
struct WholeCoinsCase {
    float CoinsBefore;
    int SpoiledTrueOdlets;
    int Continues;
    int TimeFreezes;
    float CoinGain;
    int WholeCoins;
    float CoinsAfter;
};

const WholeCoinsCase kWholeCoinsCases[] = {
    {0, 0, 0, 1, 9.75f, 9, 9.75f},
    {0.75f, 0, 0, 1, 9.75f, 10, 10.5f},
    {2.7f, 3, 1, 0, 1.5f, 2, 4.2f},
    {0.5f, 5, 0, 0, 0, 0, 0.5f},
};

class GameScoringWholeCoinsTest : public GameScoringTest, public ::testing::WithParamInterface<WholeCoinsCase> {};

TEST_P(GameScoringWholeCoinsTest, CreditsTheWholeCoinsCrossed) {
    const WholeCoinsCase& c = GetParam();
    PlayAt(1);
    if (c.CoinsBefore > 0) AddCoinsToCurrentLevel(c.CoinsBefore);
    GameOutcome outcome = Outcome(4, 6);
    outcome.Counts.SpoiledTrueOdlets = c.SpoiledTrueOdlets;
    outcome.Counters.Continue = c.Continues;
    outcome.Counters.TimeFreeze = c.TimeFreezes;

    EndOfGameScore score = Score(outcome);

    EXPECT_FLOAT_EQ(score.PreviousCoins, c.CoinsBefore);
    EXPECT_FLOAT_EQ(score.CoinGain, c.CoinGain);
    EXPECT_EQ(score.WholeCoins, c.WholeCoins);
    // Coins placed on the level during the preparation do not reach the stock, so it equals this
    // game's whole coins.
    EXPECT_EQ(Record().CoinStock(), c.WholeCoins);
    // Compared with a tolerance because a sum of floats such as 2.7 + 1.5 need not be exactly 4.2.
    EXPECT_NEAR(CurrentLevel().GainInCoins(), c.CoinsAfter, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringWholeCoinsTest, ::testing::ValuesIn(kWholeCoinsCases));

// The first game of a mode in a day pays its bonus instead of the usual coins, between 1 and the
// mode's top value by the share of XP kept: half the XP of a time game gives 1 + (5 - 1) x 0.5 =
// 3. Later games pay the rate times that share, 4 x 0.5 = 2.
struct DailyBonusCase {
    const char* Name;
    GameModeEnum Mode;
    bool HadTimeBonus;
    bool HadFlipBonus;
    int SpoiledTrueOdlets; // 25 XP each of 100
    float Coins;
    bool Bonus;
};

// One slot: rates 4 (time) and 6 (flip); bonuses from 1 to 5 (time) and 7 (flip).
const DailyBonusCase kDailyBonusCases[] = {
    {"FirstTimeGame", GameModeEnum::UnlimitedTime, false, false, 0, 5, true},
    {"FirstTimeGameAtHalfXP", GameModeEnum::UnlimitedTime, false, false, 2, 3, true},
    {"FirstTimeGameWithNoXP", GameModeEnum::UnlimitedTime, false, false, 6, 1, true},
    {"SecondTimeGame", GameModeEnum::UnlimitedTime, true, false, 0, 4, false},
    {"SecondTimeGameAtHalfXP", GameModeEnum::UnlimitedTime, true, false, 2, 2, false},
    {"FirstFlipGame", GameModeEnum::UnlimitedFlip, false, false, 0, 7, true},
    {"FirstFlipGameAtHalfXP", GameModeEnum::UnlimitedFlip, false, false, 2, 4, true},
    {"FirstFlipGameAfterATimeBonus", GameModeEnum::UnlimitedFlip, true, false, 0, 7, true},
    {"SecondFlipGame", GameModeEnum::UnlimitedFlip, false, true, 0, 6, false},
};

class GameScoringDailyBonusTest : public GameScoringTest, public ::testing::WithParamInterface<DailyBonusCase> {};

TEST_P(GameScoringDailyBonusTest, GivesEachUnlimitedModeOneBonusADay) {
    const DailyBonusCase& c = GetParam();
    PlayAt(1);
    _dailies.SetHasReceivedUnlimitedTimeGameBonus(c.HadTimeBonus);
    _dailies.SetHasReceivedUnlimitedFlipGameBonus(c.HadFlipBonus);
    GameOutcome outcome = Outcome(4, 6, c.Mode);
    outcome.Counts.SpoiledTrueOdlets = c.SpoiledTrueOdlets;

    EndOfGameScore score = Score(outcome);

    EXPECT_FLOAT_EQ(score.CoinGain, c.Coins);
    EXPECT_EQ(score.HasReceivedDailyBonus, c.Bonus);
    bool timeGame = c.Mode == GameModeEnum::UnlimitedTime;
    // A game raises the flag of its own mode and leaves the other as it was. The table holds just
    // time and flip games, so "not a time game" means a flip game.
    EXPECT_EQ(_dailies.HasReceivedUnlimitedTimeGameBonus(), c.HadTimeBonus || timeGame);
    EXPECT_EQ(_dailies.HasReceivedUnlimitedFlipGameBonus(), c.HadFlipBonus || !timeGame);
    // One save is expected even in the rows where no bonus is paid.
    EXPECT_EQ(_dailiesSaves, 1) << "the day's bonus flags are saved with the game";
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringDailyBonusTest, ::testing::ValuesIn(kDailyBonusCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameScoringTest, NormalGamesNeverGetADailyBonus) {
    PlayAt(1);
    EndOfGameScore score = Score(Outcome(4, 6));
    EXPECT_FALSE(score.HasReceivedDailyBonus);
    EXPECT_FALSE(_dailies.HasReceivedUnlimitedTimeGameBonus());
    EXPECT_FALSE(_dailies.HasReceivedUnlimitedFlipGameBonus());
}

// PlayAt is left out on purpose: the tutorial is still at its first step, and that is what makes
// this the first game.
TEST_F(GameScoringTest, TheFirstGameGivesItsFixedAwardWhateverHappened) {
    _store.FilledDeckItems = 1;
    GameOutcome outcome = Outcome(1, 2);
    outcome.Counts.SpoiledTrueOdlets = 3;
    outcome.Counters.Continue = 2;

    EndOfGameScore score = Score(outcome);

    EXPECT_TRUE(score.IsFirstGame);
    EXPECT_FLOAT_EQ(score.XP, GameScoring::FirstGameXP);
    EXPECT_TRUE(score.Gifts.empty());
    // The member starts at -1, so 2 proves that the callback ran.
    EXPECT_EQ(_forcedPacks, 2);
    EXPECT_EQ(Record().Tuto().Step(), 1);
    // The award fills the first level, yet no level gift comes with it.
    EXPECT_TRUE(Record().LevelCollection().Levels()[0].HasGainAllXP());
    EXPECT_EQ(Record().LevelCollection().Rank(), 1);
    EXPECT_TRUE(Record().GiftCollection().Gifts().empty());
    EXPECT_EQ(Record().CoinStock(), 0);
}

// No true Odlet is reported as spoiled although the rush missed one. That leaves 0 - 1 = -1
// spoiled outside the rush, which adds 25 instead of taking it, and the result is not capped at
// the base.
TEST_F(GameScoringTest, ATrueOdletCountBelowTheRushMissesIsLoggedAndScoredAsItStands) {
    PlayAt(1);
    GameOutcome outcome = Outcome(4, 6);
    outcome.OdletRushMissed = 1;
    EndOfGameScore score = Score(outcome);
    // 100 + 25 x 1 - 20 x 1, the values the rule gives.
    EXPECT_FLOAT_EQ(score.XP, 105);
}

// --- gifts ---------------------------------------------------------------------

std::vector<GiftTypeEnum> TypesOf(const std::vector<std::shared_ptr<IGift>>& gifts) {
    std::vector<GiftTypeEnum> types;
    for (const auto& gift : gifts) types.push_back(gift->GiftType());
    return types;
}

// Keeps the order of the parts, so comparing the result also checks their order.
std::vector<GiftPartTypeEnum> PartTypesOf(const IGift& gift) {
    std::vector<GiftPartTypeEnum> types;
    for (const auto& part : gift.GiftParts()) types.push_back(part->PartType());
    return types;
}

// The level's XP is set just below its bound, so that the game crosses it: 950 + 100 x 1.5 = 1100
// passes 1000, and 11900 + 1200 x 1.5 = 13700 passes 12000.
struct LevelGiftCase {
    const char* Name;
    int Slots;
    // Slots opened beyond the deck in use; with one, completing the level has no slot left to
    // open.
    int ExtraUnlockedSlots;
    float LevelXP;
    bool Unlocks;
};

// A flawless game (base x 1.5) that takes the level past its bound.
const LevelGiftCase kLevelGiftCases[] = {
    {"OpensTheNextSlot", 1, 0, 950, true},
    {"SlotAlreadyOpen", 1, 1, 950, false},
    {"LastLevelOpensNothing", 12, 0, 11900, false},
};

class GameScoringLevelGiftTest : public GameScoringTest, public ::testing::WithParamInterface<LevelGiftCase> {};

TEST_P(GameScoringLevelGiftTest, CompletingALevelGivesItsBoostersAndTokens) {
    const LevelGiftCase& c = GetParam();
    PlayAt(c.Slots + c.ExtraUnlockedSlots, 0);
    // Goes back to the smaller deck while the extra slot stays open, so the XP added below lands
    // on the level under test.
    _store.FilledDeckItems = c.Slots;
    AnalyticsManager::ClearRecordedCalls();
    Record().LevelCollection().IncreaseCurrentDeckGameCounter(c.LevelXP, 0);

    EndOfGameScore score = Score(Outcome(4, 6, GameModeEnum::Normal, c.Slots));

    ASSERT_FALSE(score.Gifts.empty());
    EXPECT_TRUE(score.HasLevelGift);
    EXPECT_EQ(score.CompletedLevelIndex, c.Slots - 1);
    EXPECT_EQ(score.UnlocksNextSlot, c.Unlocks);
    // Casting to a reference throws when the first gift is of another type, which fails the test.
    const auto& level = dynamic_cast<const LevelCompletedGift&>(*score.Gifts[0]);
    EXPECT_EQ(level.LevelIndex(), c.Slots - 1);
    // The coin payout is not carried.
    std::vector<GiftPartTypeEnum> expected = {GiftPartTypeEnum::Booster, GiftPartTypeEnum::GameModeToken};
    // The slot comes ahead of the configured payouts, and only when the level really opens one.
    if (c.Unlocks) expected.insert(expected.begin(), GiftPartTypeEnum::DeckSlot);
    EXPECT_EQ(PartTypesOf(level), expected);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogLevelUpEvent", "level"), 1);
    EXPECT_TRUE(CurrentLevel().HasGainAllXP());
    EXPECT_EQ(TypesOf(Record().GiftCollection().Gifts()), TypesOf(score.Gifts));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringLevelGiftTest, ::testing::ValuesIn(kLevelGiftCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The flip token travels inside the wood and gold gift. Even with the mode learned and odds of 1,
// a game that earns neither has nothing to carry it, and the day's counter stays as it is.
TEST_F(GameScoringTest, AGameWithoutWoodOrGoldGetsNoGiftAndSoNoToken) {
    PlayAt(1);
    Record().Tuto().HasLearnedAboutCrazyFlip = true;
    EndOfGameScore score = Score(Outcome(0, 0));
    EXPECT_TRUE(score.Gifts.empty());
    EXPECT_FALSE(score.HasFlipToken);
    EXPECT_EQ(_dailies.UnlimitedFlipTokenGiftCounter(), 0);
}

// The odds are 1 and 0, so the draw always goes the same way and what decides is the limit that
// applies: two a day on a level gaining XP, one on a full level.
struct TokenCase {
    const char* Name;
    bool LearnedCrazyFlip;
    bool LevelHasAllXP;
    int TokensToday;
    GameModeEnum Mode;
    bool Token;
};

// Odds 1 before the nerf (two a day), 0 after; one a day once the level has all its XP.
const TokenCase kTokenCases[] = {
    {"NotBeforeTheModeIsLearned", false, false, 0, GameModeEnum::Normal, false},
    {"WhileTheLevelGainsXP", true, false, 0, GameModeEnum::Normal, true},
    {"NerfedAfterTwoToday", true, false, 2, GameModeEnum::Normal, false},
    {"OnALevelWithAllXP", true, true, 0, GameModeEnum::Normal, true},
    {"OnlyOneADayOnALevelWithAllXP", true, true, 1, GameModeEnum::Normal, false},
    {"NeverInUnlimitedGames", true, false, 0, GameModeEnum::UnlimitedTime, false},
};

class GameScoringTokenTest : public GameScoringTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(GameScoringTokenTest, TheWoodAndGoldGiftMayCarryAFlipToken) {
    const TokenCase& c = GetParam();
    PlayAt(1);
    if (c.LevelHasAllXP) CompleteCurrentLevel();
    Record().Tuto().HasLearnedAboutCrazyFlip = c.LearnedCrazyFlip;
    _dailies.SetUnlimitedFlipTokenGiftCounter(c.TokensToday);

    EndOfGameScore score = Score(Outcome(4, 6, c.Mode));

    ASSERT_TRUE(score.HasWoodAndGoldGift);
    // At one slot no shard follows, so the last gift is the wood and gold one, even if others came
    // before it.
    const IGift& gift = *score.Gifts.back();
    std::vector<GiftPartTypeEnum> expected = {GiftPartTypeEnum::VirtualMoney, GiftPartTypeEnum::VirtualMoney};
    if (c.Token) expected.push_back(GiftPartTypeEnum::GameModeToken);
    EXPECT_EQ(PartTypesOf(gift), expected);
    EXPECT_EQ(score.HasFlipToken, c.Token);
    EXPECT_EQ(_dailies.UnlimitedFlipTokenGiftCounter(), c.TokensToday + (c.Token ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringTokenTest, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Gold equals the Odlets found, less one once the player has learned about the rush.
struct GoldCase {
    const char* Name;
    bool LearnedBefore;
    // Two rush finds teach the rush, one does not. The lesson applies to the same game: 4 found
    // with 2 in the rush already pays 4 - 1 = 3.
    int RushFound;
    int Found;
    int Gold;
    bool LearnedAfter;
};

const GoldCase kGoldCases[] = {
    {"AllFoundOdlets", false, 0, 4, 4, false},   {"OneTakenOnceTheRushIsLearned", true, 0, 4, 3, true},
    {"LearnedInThisGame", false, 2, 4, 3, true}, {"OneRushOdletTeachesNothing", false, 1, 4, 4, false},
    {"NeverBelowZero", true, 0, 0, 0, true},
};

class GameScoringGoldTest : public GameScoringTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GameScoringGoldTest, GoldIsTheOdletsFound) {
    const GoldCase& c = GetParam();
    PlayAt(1);
    Record().Tuto().HasLearnedAboutOdletRush = c.LearnedBefore;
    GameOutcome outcome = Outcome(c.Found, 6);
    // One value drives both flags, so a row without rush finds is a game without a rush. The gold
    // taken away depends on the lesson, not on this game having one.
    outcome.OdletRushExists = outcome.HasReachedOdletRush = c.RushFound > 0;
    outcome.OdletRushFound = c.RushFound;
    outcome.Counters.TimeFreeze = 1; // not perfect: the gold as it is

    EndOfGameScore score = Score(outcome);

    EXPECT_EQ(score.Gold, c.Gold);
    EXPECT_EQ(Record().Tuto().HasLearnedAboutOdletRush, c.LearnedAfter);
    // The property is sent when the flag changes, so a player who had learned it before causes no
    // call.
    EXPECT_EQ(AnalyticsManager::CountCalls("SetUserProperty", "has_learned_odlet_rush"),
              !c.LearnedBefore && c.LearnedAfter ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringGoldTest, ::testing::ValuesIn(kGoldCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// On this level the schedule alone decides. The configured odds of 100 do not help: a second shard
// is refused as long as its mark is not reached.
struct Level2ShardCase {
    const char* Name;
    // XP before the game; the game's own XP counts toward the mark. At 300 the base is at least
    // 160, so the game adds 240 or more and passes 400 but not 800. The value 1 instead of 0 makes
    // PlayAt count a game.
    float LevelXP;
    int GivenBefore;
    bool Shard;
};

// Two slots (bound 2000): a first shard after one game, the others at 400, 800, 1200, 1600 XP.
const Level2ShardCase kLevel2ShardCases[] = {
    {"FirstAfterOneGame", 1, 0, true}, {"SecondNotBeforeItsMark", 1, 1, false},
    {"SecondAtItsMark", 300, 1, true}, {"ThirdNotBeforeItsMark", 300, 2, false},
    {"ThirdAtItsMark", 750, 2, true},  {"NoneAfterTheFifth", 1900, 5, false},
};

class GameScoringLevel2ShardTest : public GameScoringTest, public ::testing::WithParamInterface<Level2ShardCase> {};

TEST_P(GameScoringLevel2ShardTest, TheTwoSlotLevelGivesItsFiveShardsOnSchedule) {
    const Level2ShardCase& c = GetParam();
    PlayAt(2, c.LevelXP);
    Record().Tuto().Level2GivenShardCounter = c.GivenBefore;

    EndOfGameScore score = Score(Outcome(3, 4, GameModeEnum::Normal, 2));

    EXPECT_EQ(score.HasShardGift, c.Shard);
    // Checks for an empty list first, as back() may not be called on one. A shard is expected in
    // last place.
    EXPECT_EQ(!score.Gifts.empty() && score.Gifts.back()->GiftType() == GiftTypeEnum::PatternPackShard, c.Shard);
    EXPECT_EQ(Record().Tuto().Level2GivenShardCounter, c.GivenBefore + (c.Shard ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringLevel2ShardTest, ::testing::ValuesIn(kLevel2ShardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct ShardCase {
    const char* Name;
    int Slots;
    GameModeEnum Mode;
    // With three slots and no pack owned, a shard is given even at odds of 0; with three packs the
    // odds decide.
    int OwnedPacks;
    int Odds;
    bool Shard;
};

const ShardCase kShardCases[] = {
    {"NoneAtOneSlot", 1, GameModeEnum::Normal, 0, 100, false},
    {"EmergencyWhenPacksAreShort", 3, GameModeEnum::Normal, 0, 0, true},
    {"DrawnAtItsOdds", 3, GameModeEnum::Normal, 3, 100, true},
    {"NotDrawnAtNoOdds", 3, GameModeEnum::Normal, 3, 0, false},
    {"NoneInUnlimitedGames", 3, GameModeEnum::UnlimitedTime, 0, 100, false},
};

class GameScoringShardTest : public GameScoringTest, public ::testing::WithParamInterface<ShardCase> {};

TEST_P(GameScoringShardTest, GivesAShardWhenItsRuleSays) {
    const ShardCase& c = GetParam();
    // Overwrites the odds in all the level rows, so the case holds whatever the number of slots.
    for (auto& row : _config.LevelConfigs) row.ShardGiftOdds = c.Odds;
    PlayAt(c.Slots, 900);
    // Ids from the library filled in SetUp. There are three, so a row can ask for three owned
    // packs at most.
    const char* packs[] = {"starterA", "starterB", "wood1"};
    for (int i = 0; i < c.OwnedPacks; ++i) Record().AddNewOwnedPack(packs[i]);

    EndOfGameScore score = Score(Outcome(3, 4, c.Mode, c.Slots));

    EXPECT_EQ(score.HasShardGift, c.Shard);
    EXPECT_EQ(!score.Gifts.empty() && score.Gifts.back()->GiftType() == GiftTypeEnum::PatternPackShard, c.Shard);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringShardTest, ::testing::ValuesIn(kShardCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// One game earns all three gifts: 2950 + 300 x 1.5 = 3400 passes the bound of 3000, the finds give
// wood and gold, and a player without packs gets a shard. The record must hold them in the same
// order, after a single save.
TEST_F(GameScoringTest, GiftsComeInOrderLevelThenWoodAndGoldThenShard) {
    PlayAt(3, 2950);
    EndOfGameScore score = Score(Outcome(3, 4, GameModeEnum::Normal, 3));
    std::vector<GiftTypeEnum> expected = {GiftTypeEnum::LevelCompleted, GiftTypeEnum::Default,
                                          GiftTypeEnum::PatternPackShard};
    EXPECT_EQ(TypesOf(score.Gifts), expected);
    EXPECT_EQ(TypesOf(Record().GiftCollection().Gifts()), expected);
    EXPECT_EQ(_store.NbSaves, 1);
}

TEST_F(GameScoringTest, TheObjectiveShareIsCommittedWithTheGame) {
    PlayAt(1);
    ObjectiveBaseSO config;
    config.ObjectiveType = ObjectiveTypeEnum::DoFlip;
    // A goal of 20 keeps the objective active after 3 flips, so it can still be read back below.
    config.CountPerRank = std::vector<int>(12, 20);
    Record().ObjectiveCollection().AddObjective(IObjective::FromConfig(config, true, 0));
    GameOutcome outcome = Outcome(4, 6);
    outcome.SucceededFlips = 3;

    EndOfGameScore score = Score(outcome);

    EXPECT_TRUE(score.CountTowardActiveObjective);
    EXPECT_EQ(score.ActiveObjectiveCounterOffset, 3);
    // The share in the score is a report; this line shows that the commit has also moved the
    // objective's own counter.
    EXPECT_EQ(Record().ObjectiveCollection().ActiveObjective()->CurrentCounter(), 3);
}

} // namespace

} // namespace odlet
