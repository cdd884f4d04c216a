// What a scored game adds to the active objective, kind by kind.
#include "tests/game/GameScoringFixture.h"

namespace odlet {

namespace {

// Feeds made-up games to ObjectiveShareOfGame and checks what they add to one objective. Each row
// of kCases holds the objective's settings, the game and the expected share; Case fills in the
// usual game and With changes the few fields that matter. The test turns a row into a real
// objective, an outcome and a score, then asks for the share. The score is written by hand instead
// of computed, so a row can set its XP values freely.
struct ObjectiveCase {
    const char* Name;
    ObjectiveTypeEnum Type;
    // The objective's own settings.
    VirtualMoneyTypeEnum Money = VirtualMoneyTypeEnum::Wood;
    BoosterTypeEnum Booster = BoosterTypeEnum::TimeFreeze;
    GameModeEnum ObjectiveMode = GameModeEnum::Normal;
    bool HardMode = false;
    bool NoError = false;
    bool NoBooster = false;
    bool InARow = false;
    int Streak = 0;
    // The game.
    GameModeEnum Mode = GameModeEnum::Normal;
    bool IsHard = false;
    // Sets both the flag that the game has a rush and the flag that it was reached.
    bool RushExists = false;
    int RushMissed = 0;
    // The default game keeps 95 XP and has 5 as booster share. That adds up to the base of 100, so
    // it used a booster but made no error.
    float Base = 100;
    float XP = 95;
    float BoosterXP = 5;
    // Expected.
    bool Counts = false;
    int Offset = 0;
};

// Leaves all other fields at their defaults, so a row names just what sets it apart.
ObjectiveCase Case(const char* name, ObjectiveTypeEnum type, bool counts, int offset) {
    ObjectiveCase c;
    c.Name = name;
    c.Type = type;
    c.Counts = counts;
    c.Offset = offset;
    return c;
}

// Takes the case by value and returns the changed copy, which lets a table row be written as a
// single expression.
template <typename Change>
ObjectiveCase With(ObjectiveCase c, Change change) {
    change(c);
    return c;
}

using T = ObjectiveTypeEnum;

// The game: 6 wood, 4 gold, 5 pairs, one time freeze, one hint and two automatic hints.
const ObjectiveCase kCases[] = {
    Case("Wood", T::CollectVirtualMoney, true, 6),
    With(Case("Gold", T::CollectVirtualMoney, true, 4), [](auto& c) { c.Money = VirtualMoneyTypeEnum::Gold; }),
    With(Case("CoinsAreNotCounted", T::CollectVirtualMoney, false, 0),
         [](auto& c) { c.Money = VirtualMoneyTypeEnum::Coin; }),
    Case("TimeFreezes", T::ConsumeBooster, true, 1),
    With(Case("HintsCountAutomaticOnes", T::ConsumeBooster, true, 3),
         [](auto& c) { c.Booster = BoosterTypeEnum::Hint; }),
    With(Case("UnusedBooster", T::ConsumeBooster, false, 0), [](auto& c) { c.Booster = BoosterTypeEnum::OdletBomb; }),
    Case("Flips", T::DoFlip, true, 5),
    Case("OpenAChestIsNotAGameObjective", T::OpenAChest, false, 0),
    Case("FinishANormalGame", T::FinishAGame, true, 1),
    With(Case("FinishAnotherMode", T::FinishAGame, false, 0),
         [](auto& c) { c.ObjectiveMode = GameModeEnum::UnlimitedTime; }),
    With(Case("FinishWithoutBoosterAfterOne", T::FinishAGame, false, 0), [](auto& c) { c.NoBooster = true; }),
    With(Case("FinishWithoutBooster", T::FinishAGame, true, 1),
         [](auto& c) {
             // The booster counters stay at the same values in this game; what makes it count is a
             // booster XP of 0.
             c.NoBooster = true;
             c.XP = 100;
             c.BoosterXP = 0;
         }),
    With(Case("FinishWithoutErrorCountsTheBoosterShare", T::FinishAGame, true, 1), [](auto& c) { c.NoError = true; }),
    With(Case("FinishWithoutErrorAfterALoss", T::FinishAGame, false, 0),
         [](auto& c) {
             c.NoError = true;
             // 70 + 5 = 75 stays below the base of 100, and the missing 25 is the loss.
             c.XP = 70;
         }),
    With(Case("FinishHardGameInAnEasyOne", T::FinishAGame, false, 0), [](auto& c) { c.HardMode = true; }),
    With(Case("FinishHardGame", T::FinishAGame, true, 1),
         [](auto& c) {
             c.HardMode = true;
             c.IsHard = true;
         }),
    With(Case("FinishOnALevelWithoutXP", T::FinishAGame, false, 0),
         [](auto& c) {
             // A base of -1 is what the scoring reports for a level that already has all its XP;
             // finishing such a game does not count even without further conditions.
             c.Base = -1;
             c.XP = 0;
             c.BoosterXP = 0;
         }),
    With(Case("FinishUnlimitedWithoutError", T::FinishAGame, true, 1),
         [](auto& c) {
             c.ObjectiveMode = c.Mode = GameModeEnum::UnlimitedFlip;
             c.NoError = true;
             c.XP = 100;
             c.BoosterXP = 0;
         }),
    With(Case("FinishUnlimitedAfterALoss", T::FinishAGame, false, 0),
         [](auto& c) {
             c.ObjectiveMode = c.Mode = GameModeEnum::UnlimitedFlip;
             c.NoError = true;
             // XP stays at the default 95. Without a booster share to make up the difference to
             // 100, the game has a loss.
             c.BoosterXP = 0;
         }),
    Case("RushInAGameWithout", T::FlawlessOdletRush, false, 0),
    With(Case("FlawlessRush", T::FlawlessOdletRush, true, 1), [](auto& c) { c.RushExists = true; }),
    With(Case("RushWithAMiss", T::FlawlessOdletRush, false, 0),
         [](auto& c) {
             c.RushExists = true;
             c.RushMissed = 1;
         }),
    With(Case("FlawlessRushInARow", T::FlawlessOdletRush, true, 1),
         [](auto& c) {
             c.RushExists = true;
             c.InARow = true;
             // The streak of 3 is already on the objective's counter, so a flawless rush adds 1,
             // not 4.
             c.Streak = 3;
         }),
    With(Case("AMissEndsTheStreak", T::FlawlessOdletRush, true, -3),
         [](auto& c) {
             c.RushExists = true;
             c.InARow = true;
             c.Streak = 3;
             // The offset of -3 takes the counter from 3 back to 0. The game has to count as well,
             // although it failed, for that reset to be applied.
             c.RushMissed = 1;
         }),
    With(Case("AMissWithoutStreak", T::FlawlessOdletRush, true, 0),
         [](auto& c) {
             c.RushExists = true;
             c.InARow = true;
             // With no streak there is nothing to take back: the offset is 0 however many were
             // missed.
             c.RushMissed = 2;
         }),
};

class GameScoringObjectiveTest : public GameScoringTest, public ::testing::WithParamInterface<ObjectiveCase> {};

TEST_P(GameScoringObjectiveTest, CountsTowardTheActiveObjective) {
    const ObjectiveCase& c = GetParam();
    ObjectiveBaseSO config;
    config.ObjectiveType = c.Type;
    config.Count = 10;
    // A goal of 10 at each rank lies well above the largest streak in the table, 3, so no case
    // starts with a completed objective.
    config.CountPerRank = std::vector<int>(12, 10);
    config.VirtualMoneyType = c.Money;
    config.BoosterType = c.Booster;
    config.GameMode = c.ObjectiveMode;
    config.HardMode = c.HardMode;
    config.NoError = c.NoError;
    config.NoBooster = c.NoBooster;
    config.InARow = c.InARow;
    std::unique_ptr<IObjective> objective = IObjective::FromConfig(config, true, 0);
    ASSERT_TRUE(objective);
    // Puts the running streak on the counter before the game is judged, because the offset after a
    // miss is derived from it.
    objective->OffsetCounter(c.Streak);

    GameOutcome outcome = Outcome(4, 6, c.Mode);
    outcome.IsHard = c.IsHard;
    outcome.OdletRushExists = outcome.HasReachedOdletRush = c.RushExists;
    outcome.OdletRushMissed = c.RushMissed;
    outcome.SucceededFlips = 5;
    outcome.Counters.TimeFreeze = 1;
    outcome.Counters.Hint = 1;
    // Automatic hints are counted apart from the player's own, and a hint objective adds both: 1 +
    // 2 = 3.
    outcome.Counters.AutoHint = 2;
    EndOfGameScore score;
    score.BaseXP = c.Base;
    score.XP = c.XP;
    score.BoosterXP = c.BoosterXP;
    score.Wood = 6;
    score.Gold = 4;

    // Borrows the objective, which the test keeps owning.
    ObjectiveShare share = ObjectiveShareOfGame(objective.get(), outcome, score);

    EXPECT_EQ(share.Counts, c.Counts);
    EXPECT_EQ(share.Offset, c.Offset);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameScoringObjectiveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A null objective is valid input and gives an empty share.
TEST_F(GameScoringTest, NoActiveObjectiveCountsNothing) {
    ObjectiveShare share = ObjectiveShareOfGame(nullptr, Outcome(4, 6), EndOfGameScore{});
    EXPECT_FALSE(share.Counts);
    EXPECT_EQ(share.Offset, 0);
}

} // namespace

} // namespace odlet
