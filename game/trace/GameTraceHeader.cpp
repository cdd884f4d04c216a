// Filling the game log's header from the configuration and the record.
#include "game/trace/GameTraceHeader.h"

#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/Dailies.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <algorithm>
#include <map>

namespace odlet {

namespace {

// Source.Record is dereferenced at once, so MakeGameTraceHeader calls this only after its null
// check. The daily record is optional, and without it the daily fields keep false and 0.
void FillPlayer(const GameTraceHeaderSource& source, GameTraceHeader::Player& player) {
    const GameCompletion& record = *source.Record;
    player.Skippers = record.SkipperStock().CurrentStock();
    player.TimeFreeze = record.TimeFreezeBoostStock();
    player.Hint = record.HintBoostStock();
    player.Bomb = record.OdletBombBoostStock();
    player.FlipBunch = record.FlipBunchBoostStock();
    player.AutoTimeFreeze = record.AutoBoostTimeFreeze();
    player.AutoHint = record.AutoBoostHint();
    player.LearnedRush = record.Tuto().HasLearnedAboutOdletRush;
    player.LearnedCrazyFlip = record.Tuto().HasLearnedAboutCrazyFlip;
    player.RemindedFlip = record.Tuto().HasBeenRemindedOfFlip;
    if (source.Daily) {
        player.DailyUnlimitedTimeBonus = source.Daily->HasReceivedUnlimitedTimeGameBonus();
        player.DailyUnlimitedFlipBonus = source.Daily->HasReceivedUnlimitedFlipGameBonus();
        player.DailyTokens = source.Daily->UnlimitedFlipTokenGiftCounter();
    }
}

void FillLevel(const GameTraceHeaderSource& source, GameTraceHeader::LevelState& state) {
    const LevelCollection& levels = source.Record->LevelCollection();
    state.UnlockedSlot = source.Record->UnlockedDeckSlotIndex();
    state.GrantsXP = levels.WillCurrentDeckGrantXP();
    state.Platinum = levels.IsCurrentDeckPlatinium();
    const Level* level = levels.CurrentDeckLevel();
    // Without a current level the slot, XP grant and platinum values are already filled; the rest
    // keep their defaults of 0 and false.
    if (!level) return;
    state.Index = level->Index();
    state.XP = level->XP();
    // The bound comes from the row of the level's own index, whereas FillScoring picks its row by
    // deck size.
    state.XPBound = source.Config->GetLevelConfig(level->Index()).XPBound;
    state.Coins = level->GainInCoins();
    state.AllXP = level->HasGainAllXP();
}

// The normal timer by pairs left, from -1 (the next timer of the last Odlet)
// up to the largest count the game can ask.
std::map<int, float> NormalTimerByLeft(const GameConfigSO& config, int nbDeckItems, int largestLeft) {
    std::map<int, float> timers;
    float next = 0;
    for (int left = 0; left <= largestLeft; ++left) {
        // GetNormalTimer also hands back the following timer through next, which is why the
        // variable is passed in.
        timers[left] = config.GetNormalTimer(nbDeckItems, left, next);
        // Must be read in the pass for 0 left, before the next call can overwrite it. A
        // largestLeft of 2 gives the keys -1, 0, 1 and 2.
        if (left == 0) timers[-1] = next;
    }
    return timers;
}

// Pairs is the number on the board and locked the patterns progress still holds back; they are
// added up only for the normal timers. The maps, the added time and the rush steps are filled only
// for games that use them, so an empty one tells a reader of the log that the rule does not apply.
void FillRules(const GameTraceHeaderSource& source, int pairs, int locked, GameTraceHeader::Rules& rules) {
    const GameConfigSO& config = *source.Config;
    const SettingsSO& settings = *source.Settings;
    const int n = source.NbDeckItems;
    const Level* level = source.Record->LevelCollection().CurrentDeckLevel();
    rules.RushAt = settings.NbDoublonLeftToTriggerOdletRush;
    // The table is indexed from deck size 1: a deck of 3 reads entry 2. A size outside the table
    // leaves StartFlips at 0 rather than reading past its end.
    if (n >= 1 && n <= static_cast<int>(config.NbStarterFlips.size()))
        rules.StartFlips = config.NbStarterFlips[static_cast<size_t>(n - 1)];
    rules.FlipBunch = config.NbFlipPerFlipBunch;
    // Has to be set before the unlimited flip timers below, which are looked up by it; 1 stands in
    // when there is no level.
    rules.FlipsPerOdlet = level ? level->NbFlipPerOdlet() : 1;
    rules.RefillShare = config.TimerPercentRefillOnFlip_Normal;
    rules.HardFactor = config.HardModeTimerMultiplier;
    rules.TemporaryWait = config.TemporaryFlip_WaitDuration;
    rules.TemporarySpoil = config.TemporaryFlip_SpoilDuration;
    rules.SkipCost = settings.NbSkipperConsumedDefault;
    rules.SkipCostUnlimitedFlip = settings.NbSkipperConsumedUnlimitedFlip;
    rules.SpoilCost = settings.NbSkipperConsumedDefault;
    rules.QuitCost = settings.NbSkipperConsumedDefault;
    rules.FriendSeconds = settings.NbSecondsOfferedWhenAskingFriend;
    rules.MaxVideos = settings.MaxNumberOfRewardedVideoAdsWatchPerGame;
    // With 10 pairs on the board and 3 locked patterns the map runs from -1 to 13.
    if (source.Mode == GameModeEnum::Normal) rules.TimerByLeft = NormalTimerByLeft(config, n, pairs + locked);
    if (source.Mode == GameModeEnum::UnlimitedFlip) {
        // Locked patterns are not counted here and there is no -1 entry: 10 pairs give the keys 0
        // to 10.
        for (int left = 0; left <= pairs; ++left)
            rules.UnlimitedFlipTimerByLeft[left] = config.GetUnlimitedFlipCurveTimer(rules.FlipsPerOdlet, left);
        rules.UnlimitedFlipAdd = config.GetUnlimitedFlipAddDurationOnFlip(rules.FlipsPerOdlet);
    }
    if (source.RushExists) {
        auto steps = [&](const std::vector<float>& all) {
            // Keeps the entries from 0 to RushAt: a RushAt of 3 takes 4 of 10 steps, and a list of
            // only 2 is taken whole. The clamp to 0 comes before the cast, since a negative count
            // turned into size_t would become huge and select the entire list.
            size_t count = std::min(all.size(), static_cast<size_t>(std::max(rules.RushAt + 1, 0)));
            return std::vector<float>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
        };
        rules.RushSteps = steps(config.OdletRush_IndexToTimer);
        rules.RushStepsSoft = steps(config.OdletRush_IndexToTimer_Soft);
    }
}

void FillScoring(const GameTraceHeaderSource& source, GameTraceHeader::Score& score) {
    const GameConfigSO& config = *source.Config;
    score.BasePerSlot = config.BaseXPPerDeckItem;
    score.PatternsPerSlot = config.NbPatternPerDeckItem;
    score.LossSpoiled = config.XPNerf_SpoiledTrueOdlet;
    score.LossRushMissed = config.XPNerf_OdletRushSpoiledTrueOdlet;
    score.LossFalseSpoiled = config.XPNerf_SpoiledFalseOdlet;
    score.LossSkip = config.XPNerf_Skip;
    score.LossContinue = config.XPNerf_Continue;
    score.ShareTimeFreeze = config.BoosterXPNerf_TimeFreeze;
    score.ShareHint = config.BoosterXPNerf_Hint;
    score.ShareBomb = config.BoosterXPNerf_OdletBomb;
    score.ShareFlipBunch = config.BoosterXPNerf_FlipBunch;
    score.PerfectXP = config.XPPerfect_XPGainMultiplicator;
    score.PerfectCoins = config.XPPerfect_CoinGainMultiplicator;
    score.PerfectWood = config.XPPerfect_WoodGainMultiplicator;
    score.PerfectGold = config.XPPerfect_GoldGainMultiplicator;
    // Rows are counted from 0, so a deck of 4 items reads row 3; NbDeckItems is expected to be at
    // least 1.
    const LevelConfig& row = config.GetLevelConfig(source.NbDeckItems - 1);
    score.CoinRate = row.XPToCoinRate;
    score.BoosterCoinRate = row.BoosterXPToCoinRate;
    // In a normal game both optionals stay empty, which keeps "not used" apart from a rate of 0.
    if (source.Mode != GameModeEnum::Normal) {
        score.UnlimitedCoinRate = config.GetXpToCoinRate(source.NbDeckItems - 1, source.Mode);
        score.DailyLerpTo = source.Mode == GameModeEnum::UnlimitedTime ? config.DailyUnlimitedTimeGameBonusLerpTo
                                                                       : config.DailyUnlimitedFlipGameBonusLerpTo;
    }
    score.GoldTaken = config.DefaultNbGoldSubstracted;
}

// Shapes in board order; twins share a pattern number, numbered as first met.
std::vector<GameTraceShape> ShapesOf(IPatchworkController& board) {
    std::vector<GameTraceShape> shapes;
    std::map<const void*, int> patternNumbers;
    for (const ShapeController* shape : board.GetShapeControllers()) {
        GameTraceShape entry;
        entry.Id = shape->Id();
        // Emplace leaves an existing entry alone, so the size offered as a new number counts only
        // for a pattern met for the first time. Patterns A, B, A get 0, 1, 0. The key is the
        // pattern's address, so twins must point to the same object; the address itself never
        // reaches the log.
        auto [at, added] = patternNumbers.emplace(shape->ThemedPattern, static_cast<int>(patternNumbers.size()));
        entry.Pattern = at->second;
        // Twin stays empty for a shape without a doublon, as 0 could be a real id.
        if (shape->Doublon) entry.Twin = shape->Doublon->Id();
        entry.State = shape->Uniqueness();
        shapes.push_back(entry);
    }
    return shapes;
}

} // namespace

// Copies the plain game values first, then what needs the configuration, settings and record. The
// shapes must be read before the rules, because the number of pairs is taken from them.
GameTraceHeader MakeGameTraceHeader(const GameTraceHeaderSource& source) {
    GameTraceHeader header;
    header.Mode = source.Mode;
    header.Board = source.BoardType;
    header.Seed = source.Seed;
    header.Dt = source.Dt;
    header.Deck = source.NbDeckItems;
    header.Hard = source.IsHard;
    header.RushExists = source.RushExists;
    // With one of the three absent the header goes back with the game values only; the fill
    // functions below dereference them without a test of their own.
    if (!source.Config || !source.Settings || !source.Record) return header;
    header.TutorialStep = source.Record->Tuto().Step();
    header.Locked = source.Record->LevelCollection().NbPatternLockedByProgressInCurrentDeck();
    if (source.Board) header.Shapes = ShapesOf(*source.Board);
    // Two shapes make a pair, and an odd one is dropped: 25 shapes count as 12 pairs. Without a
    // board this is 0, and the normal timers then cover the locked patterns only.
    const int pairs = static_cast<int>(header.Shapes.size()) / 2;
    FillPlayer(source, header.PlayerState);
    FillLevel(source, header.Level);
    FillRules(source, pairs, header.Locked, header.GameRules);
    FillScoring(source, header.Scoring);
    return header;
}

} // namespace odlet
