// End-of-game scoring: XP, coins, wood and gold, the gifts, the objective's
// share, and the end-of-game transaction.
#include "game/GameScoring.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/Dailies.h"
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "engine/localization/Format.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace odlet {

namespace {

// The booster is written just for the four booster payouts; on false it keeps the caller's value,
// so read it after a true result.
bool IsBoosterPayout(VirtualMoneyPayoutType type, BoosterTypeEnum& booster) {
    switch (type) {
    case VirtualMoneyPayoutType::Booster_TimeFreeze: booster = BoosterTypeEnum::TimeFreeze; return true;
    case VirtualMoneyPayoutType::Booster_Hint: booster = BoosterTypeEnum::Hint; return true;
    case VirtualMoneyPayoutType::Booster_OdletBomb: booster = BoosterTypeEnum::OdletBomb; return true;
    case VirtualMoneyPayoutType::Booster_FlipBunch: booster = BoosterTypeEnum::FlipBunch; return true;
    default: return false;
    }
}

bool IsTokenPayout(VirtualMoneyPayoutType type, GameModeTokenEnum& token) {
    switch (type) {
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedTime: token = GameModeTokenEnum::UnlimitedTime; return true;
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip: token = GameModeTokenEnum::UnlimitedFlip; return true;
    default: return false;
    }
}

// Only boosters and tokens are carried into a level's gift.
GiftPartList LevelCompletePartsOf(const std::vector<VirtualMoneyPayout>& payouts) {
    // The parts keep the order of the payouts, and a payout that is neither booster nor token is
    // dropped without a log.
    GiftPartList parts;
    for (const VirtualMoneyPayout& payout : payouts) {
        BoosterTypeEnum booster{};
        GameModeTokenEnum token{};
        if (IsBoosterPayout(payout.PayoutType(), booster))
            parts.push_back(std::make_shared<BoosterGiftPart>(booster, payout.Quantity()));
        else if (IsTokenPayout(payout.PayoutType(), token))
            parts.push_back(std::make_shared<GameModeTokenGiftPart>(token, payout.Quantity()));
    }
    return parts;
}

// The clamp keeps the result between the two ends even when t falls outside 0 to 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

int BoosterCount(BoosterTypeEnum booster, const GameBoosterCounters& counters) {
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze: return counters.TimeFreeze;
    // Automatic hints count toward a hint objective here, although ComputeBoosterShareAndCoins
    // charges no XP for them.
    case BoosterTypeEnum::Hint: return counters.Hint + counters.AutoHint;
    case BoosterTypeEnum::OdletBomb: return counters.OdletBomb;
    case BoosterTypeEnum::FlipBunch: return counters.FlipBunch;
    }
    // Reached for a booster value without a case above, which then adds nothing to the objective.
    return 0;
}

// A count toward the objective when there is something to count.
ObjectiveShare CountOf(int value) { return value > 0 ? ObjectiveShare{true, value} : ObjectiveShare{}; }

// Decides whether this game fulfils a finish-a-game objective. It reads the scored XP, so it has
// to run after ComputeXP and, in a normal game, after the booster share has been split off.
bool FinishesGame(const FinishGameObjective& objective, const GameOutcome& outcome, const EndOfGameScore& score) {
    if (objective.GameMode() != outcome.Mode) return false;
    // Token games look at the mode and the no-error condition alone; the no-booster and hard-mode
    // conditions are not consulted for them.
    if (outcome.Mode != GameModeEnum::Normal) return !objective.NoError() || score.XP >= score.BaseXP;
    // BaseXP still holds its initial -1 when ComputeXP was skipped, so a normal game that was not
    // scored for XP cannot fulfil the objective.
    bool grantsXP = score.BaseXP != -1;
    // The booster share is added back for the no-error test, since using boosters is not an error.
    // With a BaseXP of 2500 and 300 XP taken by boosters, 2200 + 300 reaches 2500 and passes,
    // while a no-booster objective rejects the same game because BoosterXP is above 0.
    return (!objective.NoBooster() || score.BoosterXP <= 0) && grantsXP && (!objective.HardMode() || outcome.IsHard) &&
           (!objective.NoError() || score.XP + score.BoosterXP >= score.BaseXP);
}

ObjectiveShare FlawlessRushShare(const FlawlessOdletRushObjective& objective, const GameOutcome& outcome) {
    // A game without a rush leaves the counter alone, so it neither extends nor breaks a streak.
    if (!outcome.OdletRushExists) return {};
    bool flawless = outcome.OdletRushMissed == 0;
    // Without the in-a-row condition a missed rush simply adds nothing, and earlier progress is
    // kept.
    if (!objective.InARow()) return flawless ? ObjectiveShare{true, 1} : ObjectiveShare{};
    // A missed rush takes the streak back to nothing.
    return {true, flawless ? 1 : -objective.CurrentCounter()};
}

} // namespace

// Maps the active objective to the progress this game makes on it, without changing the objective.
// Each static_cast relies on ObjectiveType() naming the concrete class, with no check at run time,
// so a new case must pair the enum value with its matching class. No active objective, or a type
// without a case, yields a share that does not count.
ObjectiveShare ObjectiveShareOfGame(const IObjective* active, const GameOutcome& outcome, const EndOfGameScore& score) {
    if (!active) return {};
    switch (active->ObjectiveType()) {
    case ObjectiveTypeEnum::CollectVirtualMoney: {
        VirtualMoneyTypeEnum type = static_cast<const CollectVirtualMoneyObjective*>(active)->VirtualMoneyType();
        if (type == VirtualMoneyTypeEnum::Wood) return CountOf(score.Wood);
        if (type == VirtualMoneyTypeEnum::Gold) return CountOf(score.Gold);
        return {};
    }
    case ObjectiveTypeEnum::FinishAGame:
        return FinishesGame(*static_cast<const FinishGameObjective*>(active), outcome, score) ? ObjectiveShare{true, 1}
                                                                                              : ObjectiveShare{};
    case ObjectiveTypeEnum::ConsumeBooster:
        return CountOf(BoosterCount(static_cast<const UseBoosterObjective*>(active)->BoosterType(), outcome.Counters));
    case ObjectiveTypeEnum::DoFlip: return CountOf(outcome.SucceededFlips);
    case ObjectiveTypeEnum::FlawlessOdletRush:
        return FlawlessRushShare(*static_cast<const FlawlessOdletRushObjective*>(active), outcome);
    default: return {};
    }
}

// The context borrows raw pointers and owns none of them, so they must outlive the GameScoring
// built from it. The configuration pointer is taken at the time of the call; if it is still null
// then, ScoreAndCommit logs an error and returns an empty score.
GameScoringContext GameScoringContext::FromUserData() {
    GameScoringContext context;
    context.Config = ConfigRegistry::GameConfig;
    context.Record = &UserDataManager::GameCompletion();
    context.Daily = &UserDataManager::Dailies();
    context.Random = &engine::Random::Global();
    context.ForceAcquirePackInDeck = [](int nb) { UserDataManager::TransacForceAcquirePackInDeck(nb); };
    context.SaveDailies = [] { UserDataManager::SaveDailies(); };
    return context;
}

int GameScoring::NbFilledDeckItem() const { return progress_context::NbFilledDeckItem(); }

// Runs the steps in an order they depend on: the rush lesson decides the gold deduction, the XP
// decides whether the game is perfect, perfection multiplies wood and gold, and the objective
// share reads all of these. Nothing is committed until the score is complete. The score returned
// on an error is the default one, with BaseXP at -1.
EndOfGameScore GameScoring::ScoreAndCommit(const GameOutcome& outcome) {
    if (!_context.Config || !_context.Record || !_context.Daily || !_context.Random) {
        DebugHelper::LogError("(GameScoring) Scoring without its configuration, record, dailies or random source");
        return {};
    }
    // Tested ahead of the deck check because the first game's fixed award needs no current deck
    // level.
    if (Record().Tuto().Step() == 0) return ScoreFirstGame();
    if (!Record().LevelCollection().CurrentDeckLevel()) {
        DebugHelper::LogError("(GameScoring) Scoring a game without a filled deck slot");
        return {};
    }

    EndOfGameScore score;
    NoteRushLearned(outcome, score);
    if (ComputesXP(outcome)) {
        ComputeXP(outcome, score);
        // Token games take their coins from CommitTokenGame and earn neither a booster share nor a
        // level gift, so IsPerfect stays false for them.
        if (outcome.Mode == GameModeEnum::Normal) {
            ComputeBoosterShareAndCoins(outcome, score);
            AddLevelCompletedGift(score);
        }
    }
    ComputeWoodAndGold(outcome, score);
    if (outcome.Mode == GameModeEnum::Normal) AddShardGift(outcome, score);
    ObjectiveShare share = ObjectiveShareOfGame(Record().ObjectiveCollection().ActiveObjective(), outcome, score);
    score.CountTowardActiveObjective = share.Counts;
    score.ActiveObjectiveCounterOffset = share.Offset;
    // Read before the commit, because the transaction is handed this game's coin gain and the
    // panel needs the balance from before it.
    score.PreviousCoins = Record().LevelCollection().CurrentDeckLevel()->GainInCoins();
    if (outcome.Mode == GameModeEnum::Normal)
        CommitNormalGame(score);
    else
        CommitTokenGame(outcome, score);
    // The daily bonus and token counters changed with the game: saved now, so
    // a game closed right after its results cannot earn today's bonus twice.
    if (_context.SaveDailies) _context.SaveDailies();
    return score;
}

// Commits the fixed XP with no coins, no gifts and no objective progress, then brings the deck up
// to two packs. The dailies are not touched on this path, so they are not saved either.
EndOfGameScore GameScoring::ScoreFirstGame() {
    EndOfGameScore score;
    score.IsFirstGame = true;
    score.BaseXP = FirstGameXP;
    score.XP = FirstGameXP;
    Record().TransacEndOfNormalGame(FirstGameXP, 0, nullptr, false, 0);
    if (_context.ForceAcquirePackInDeck) _context.ForceAcquirePackInDeck(2);
    return score;
}

void GameScoring::NoteRushLearned(const GameOutcome& outcome, EndOfGameScore& score) {
    DebugHelper::Log("NB ODLETRUSH FOUND : " + std::to_string(outcome.OdletRushFound) +
                     ". SHRINKED By ERROR : " + std::to_string(outcome.OdletRushShrinked) +
                     ". MISSED : " + std::to_string(outcome.OdletRushMissed));
    Tutorial& tutorial = Record().Tuto();
    // Saved by the end-of-game transaction; already in force for the gold.
    if (!tutorial.HasLearnedAboutOdletRush && outcome.OdletRushFound > 1) {
        tutorial.HasLearnedAboutOdletRush = true;
        AnalyticsManager::SetUserProperty("has_learned_odlet_rush", true);
    }
    score.HasLearnedOdletRush = tutorial.HasLearnedAboutOdletRush;
}

// A platinium deck is still scored, although CommitNormalGame reports it as not granting XP. In a
// normal game on any other deck without XP, the score keeps BaseXP at -1 and XP at 0, so it earns
// no coins and no level gift.
bool GameScoring::ComputesXP(const GameOutcome& outcome) const {
    const LevelCollection& levels = Record().LevelCollection();
    return levels.WillCurrentDeckGrantXP() || levels.IsCurrentDeckPlatinium() || outcome.Mode != GameModeEnum::Normal;
}

void GameScoring::ComputeXP(const GameOutcome& outcome, EndOfGameScore& score) const {
    const GameConfigSO& config = Config();
    const int perSlot = config.BaseXPPerDeckItem;
    const int locked = Record().LevelCollection().NbPatternLockedByProgressInCurrentDeck();
    const float full = static_cast<float>(NbFilledDeckItem() * perSlot);
    // Locked patterns lower the base in proportion to their part of a slot. With 1000 XP per slot,
    // 12 patterns per slot, 3 slots and 6 locked patterns, the base is 3000 - 6000 / 12 = 2500.
    // The casts keep the division from dropping its fraction.
    score.BaseXP = full - static_cast<float>(locked * perSlot) / static_cast<float>(config.NbPatternPerDeckItem);

    const EndOfGameShapeCounts& counts = outcome.Counts;
    const int missed = outcome.OdletRushMissed;
    if (counts.SpoiledTrueOdlets < missed) {
        DebugHelper::Log("---------------------------ERROR-------------------------------");
        DebugHelper::Log("ERROR: How comes nbTrueOdletSpoiled < OdletRushMissedCounter ????");
        DebugHelper::Log("-----------------------END-OF-ERROR----------------------------");
    }
    float xp = score.BaseXP;
    // Rush misses are already included in SpoiledTrueOdlets, so they are taken out here and
    // charged at their own rate on the next line. With 3 spoiled and 1 missed, 2 are charged at
    // the normal rate and 1 at the rush rate.
    xp -= static_cast<float>(config.XPNerf_SpoiledTrueOdlet * (counts.SpoiledTrueOdlets - missed));
    xp -= static_cast<float>(config.XPNerf_OdletRushSpoiledTrueOdlet * missed);
    xp -= static_cast<float>(config.XPNerf_SpoiledFalseOdlet * counts.SpoiledFalseOdlets);
    xp -= static_cast<float>(config.XPNerf_Skip * counts.Skipped);
    xp -= static_cast<float>(config.XPNerf_Continue * outcome.Counters.Continue);
    // Penalties can exceed the base, so the result stops at 0 and no game takes XP away from the
    // level.
    score.XP = std::max(xp, 0.0f);
    score.BoosterXP = 0;
}

// Splits the XP left after errors into the player's part and the part owed to boosters, turns both
// into coins at their own rates, then applies the perfect-game multipliers. It needs the BaseXP
// and XP set by ComputeXP.
void GameScoring::ComputeBoosterShareAndCoins(const GameOutcome& outcome, EndOfGameScore& score) const {
    const GameConfigSO& config = Config();
    const GameBoosterCounters& used = outcome.Counters;
    if (score.XP > 0) {
        // Automatic hints cost no XP.
        int share = used.TimeFreeze * config.BoosterXPNerf_TimeFreeze + used.Hint * config.BoosterXPNerf_Hint +
                    used.OdletBomb * config.BoosterXPNerf_OdletBomb + used.FlipBunch * config.BoosterXPNerf_FlipBunch;
        // The share is capped by the XP that is left, so XP and BoosterXP still add up to the
        // amount before the split. A share of 400 against 300 XP gives BoosterXP 300 and XP 0.
        score.BoosterXP = std::min(score.XP, static_cast<float>(share));
        score.XP -= score.BoosterXP;
    } else {
        score.BoosterXP = 0;
    }

    const int n = NbFilledDeckItem();
    const LevelConfig& row = config.GetLevelConfig(n - 1);
    const float full = static_cast<float>(n * config.BaseXPPerDeckItem);
    // Dividing by BaseXP / full makes up for locked patterns, so they do not lower the coins of an
    // error-free game. With full 3000, BaseXP 2500 and a rate of 1000, 2500 XP gives 2500 / (2500
    // * 1000 / 3000) = 3 coins, the same as 3000 XP on a fully unlocked deck.
    score.CoinGain = score.XP / (score.BaseXP * row.XPToCoinRate / full) +
                     score.BoosterXP / (score.BaseXP * row.BoosterXPToCoinRate / full);

    // The exact float comparison works because penalties of 0 leave XP bit for bit equal to
    // BaseXP. It has to come before the multiplication below, which moves XP away from BaseXP, and
    // any XP charged to boosters also rules out a perfect game.
    score.IsPerfect = score.XP == score.BaseXP;
    if (score.IsPerfect) {
        score.XP *= config.XPPerfect_XPGainMultiplicator;
        score.CoinGain *= config.XPPerfect_CoinGainMultiplicator;
    }
}

void GameScoring::AddLevelCompletedGift(EndOfGameScore& score) const {
    // The test uses XP after the booster share and the perfect multiplier, so XP lost to boosters
    // does not help to complete the level.
    if (!Record().LevelCollection().WillAdditionnalXPInCurrentDeckCompleteLevel(score.XP)) return;
    const int levelIndex = NbFilledDeckItem() - 1;
    // The next slot opens when the completed level is at or past the last unlocked slot, not when
    // an earlier level is completed with a smaller deck. Index 11 is excluded, so completing it
    // opens nothing further.
    const bool unlockNextSlot = levelIndex >= Record().UnlockedDeckSlotIndex() && levelIndex != 11;
    score.Gifts.push_back(std::make_shared<LevelCompletedGift>(
        levelIndex, unlockNextSlot, LevelCompletePartsOf(Config().GetLevelCompleteGifts(levelIndex))));
    score.HasLevelGift = true;
    score.CompletedLevelIndex = levelIndex;
    score.UnlocksNextSlot = unlockNextSlot;
    AnalyticsManager::LogLevelUpEvent(levelIndex);
}

void GameScoring::ComputeWoodAndGold(const GameOutcome& outcome, EndOfGameScore& score) {
    const GameConfigSO& config = Config();
    const EndOfGameShapeCounts& counts = outcome.Counts;
    int gold = counts.Found;
    // The deduction applies as soon as the rush is learned, including the game that taught it,
    // since NoteRushLearned ran earlier. It also comes before the multiplier: 10 found, 3 deducted
    // and a multiplier of 2 give 14, not 17.
    if (Record().Tuto().HasLearnedAboutOdletRush) gold = std::max(gold - config.DefaultNbGoldSubstracted, 0);
    int wood = std::max(counts.Flipped - counts.SpoiledFalseOdlets, 0);
    if (score.IsPerfect) {
        // The multiplier is cut to a whole number before use, so 2.5 doubles the wood and 1.5
        // leaves it unchanged.
        wood *= static_cast<int>(std::trunc(config.XPPerfect_WoodGainMultiplicator));
        gold *= static_cast<int>(std::trunc(config.XPPerfect_GoldGainMultiplicator));
    }
    score.Wood = wood;
    score.Gold = gold;
    // A game with neither wood nor gold gets no gift, and it also makes no flip-token draw, since
    // the token travels in the same gift.
    if (wood <= 0 && gold <= 0) return;

    GiftPartList parts;
    if (wood > 0) parts.push_back(std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, wood, false));
    if (gold > 0) parts.push_back(std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Gold, gold, false));
    // DrawFlipToken must stay last in this condition: it consumes a random draw and raises the
    // daily counter, which should happen just when the token can be given.
    if (outcome.Mode == GameModeEnum::Normal && Record().Tuto().HasLearnedAboutCrazyFlip && DrawFlipToken()) {
        parts.push_back(std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedFlip, 1));
        score.HasFlipToken = true;
    }
    score.Gifts.push_back(std::make_shared<DefaultGift>(parts));
    score.HasWoodAndGoldGift = true;
}

// Draws the token and counts it in the dailies, which ScoreAndCommit saves at the end. On a deck
// that grants XP, reaching the daily limit switches to the nerfed odds; on one that does not,
// reaching its own limit ends the gifts without a draw.
bool GameScoring::DrawFlipToken() {
    const GameConfigSO& config = Config();
    Dailies& daily = *_context.Daily;
    const int given = daily.UnlimitedFlipTokenGiftCounter();
    bool gives = false;
    if (Record().LevelCollection().WillCurrentDeckGrantXP()) {
        float odds = static_cast<float>(given) < config.MaxDailyUnlimitedFlipTokenGift_BeforeNerf
                         ? config.UnlimitedFlipTokenGiftOdd
                         : config.UnlimitedFlipTokenGiftOdd_Nerfed;
        gives = _context.Random->Value() < odds;
    } else if (static_cast<float>(given) < config.MaxDailyUnlimitedFlipTokenGift_IfNoXPGranted) {
        gives = _context.Random->Value() < config.UnlimitedFlipTokenGiftOdd;
    }
    if (gives) daily.SetUnlimitedFlipTokenGiftCounter(given + 1);
    return gives;
}

void GameScoring::AddShardGift(const GameOutcome& outcome, EndOfGameScore& score) {
    // The size is compared at the end because several paths below can decide on a shard and still
    // find none to add.
    const size_t before = score.Gifts.size();
    if (outcome.NbDeckItems >= 3) {
        GameCompletion& record = Record();
        // The random draw needs enough packs, owned and collected together, to exceed the last
        // unlocked slot index. Otherwise the draw is skipped and AddCommonShard is tried directly.
        if (progress_context::OwnedPackCount() + record.CollectedPackCounter() > record.UnlockedDeckSlotIndex()) {
            const Level& level = *record.LevelCollection().CurrentDeckLevel();
            // A level that already has all its XP uses fixed odds of 5 in place of its configured
            // ones. This game's XP is not committed yet, so the level is judged as it stood before
            // the game.
            int odds = level.HasGainAllXP() ? 5 : Config().GetLevelConfig(NbFilledDeckItem() - 1).ShardGiftOdds;
            if (_context.Random->Range(0, 100) < odds) {
                DebugHelper::Log("We DO give a Shard. Odds(" + std::to_string(odds) + ")");
                if (std::shared_ptr<IGift> shard = record.GetNextAvailableGiftShardBasedOnCollectingOdds())
                    score.Gifts.push_back(std::move(shard));
            } else {
                DebugHelper::Log("We do NOT give a Shard. Odds(" + std::to_string(odds) + ")");
            }
        } else {
            DebugHelper::Log("EMERGENCY : Try to complete a Collecting pack !!");
            AddCommonShard(score);
        }
    } else if (outcome.NbDeckItems == 2 && ShouldGiveLevel2Shard(score.XP)) {
        ++Record().Tuto().Level2GivenShardCounter;
        AddCommonShard(score);
    }
    score.HasShardGift = score.Gifts.size() > before;
}

// Gives the first shard after enough normal games, or one by XP reached. The entry at index 0 of
// the bounds is not used. With bounds 1000 at index 1 and 2000 at index 2, a level at 900 XP
// gaining 200 passes the first bound, which allows a shard while 0 or 1 were given; with 2 given
// it must reach 2000. Once 5 are given, no bound allows another.
bool GameScoring::ShouldGiveLevel2Shard(float xp) const {
    const Level& level = *Record().LevelCollection().CurrentDeckLevel();
    const int given = Record().Tuto().Level2GivenShardCounter;
    if (level.NormalGameCounter() >= Config().Level2GameCounterForFirstShard && given < 1) return true;
    const std::vector<int>& bounds = Config().Level2XPToShardBounds;
    for (size_t j = 1; j <= 4 && j < bounds.size(); ++j)
        if (level.XP() + xp >= static_cast<float>(bounds[j]) && given <= static_cast<int>(j)) return true;
    return false;
}

// Adds at most one shard. When the most advanced pack offers none, a shard gift without a specific
// shard is added as long as mysterious packs remain; otherwise the gifts stay as they are.
void GameScoring::AddCommonShard(EndOfGameScore& score) const {
    std::vector<CollectedShard> shards = Record().GetNextAvailableGiftShardsInMostAdvancedPack(1);
    if (!shards.empty())
        score.Gifts.push_back(std::make_shared<PatternPackShardGift>(shards.front()));
    else if (Record().MysteriousPackCounter() > 0)
        score.Gifts.push_back(std::make_shared<PatternPackShardGift>());
}

void GameScoring::CommitTokenGame(const GameOutcome& outcome, EndOfGameScore& score) {
    const GameConfigSO& config = Config();
    Dailies& daily = *_context.Daily;
    // Boosters are not deducted in token games, so this ratio reflects errors, skips and continues
    // alone.
    const float ratio = score.XP / score.BaseXP;
    const float rate = config.GetXpToCoinRate(NbFilledDeckItem() - 1, outcome.Mode);
    score.CoinGain = ratio * rate;
    if (outcome.Mode == GameModeEnum::UnlimitedTime && !daily.HasReceivedUnlimitedTimeGameBonus()) {
        // The first game of this mode in a day replaces the usual gain instead of adding to it.
        // With a target of 5, a ratio of 0 gives 1 coin, 0.5 gives 3 and 1 gives 5. The flag set
        // below sends later games back to the usual rate.
        score.CoinGain = Lerp(1, config.DailyUnlimitedTimeGameBonusLerpTo, ratio);
        daily.SetHasReceivedUnlimitedTimeGameBonus(true);
        score.HasReceivedDailyBonus = true;
    } else if (outcome.Mode == GameModeEnum::UnlimitedFlip && !daily.HasReceivedUnlimitedFlipGameBonus()) {
        score.CoinGain = Lerp(1, config.DailyUnlimitedFlipGameBonusLerpTo, ratio);
        daily.SetHasReceivedUnlimitedFlipGameBonus(true);
        score.HasReceivedDailyBonus = true;
    }
    score.WholeCoins =
        Record().TransacEndOfTokenGame(outcome.Mode, score.CoinGain, &score.Gifts, score.CountTowardActiveObjective,
                                       score.ActiveObjectiveCounterOffset);
    DebugHelper::Log(engine::Format("END OF TOKEN GAME: nbWood {0} | nbGold {1} | gain in coin {2}", score.Wood,
                                    score.Gold, score.CoinGain));
    score.EndMode = outcome.Mode == GameModeEnum::UnlimitedTime ? EndOfGameModeEnum::UnlimitedTimeDoesNotGrantXP
                                                                : EndOfGameModeEnum::UnlimitedFlipDoesNotGrantXP;
    score.BoosterXP = -1;
}

void GameScoring::CommitNormalGame(EndOfGameScore& score) {
    const LevelCollection& levels = Record().LevelCollection();
    // The end mode is settled before the transaction, which records the XP these level queries may
    // depend on. XP granting is tested first, so platinium is reported just for a deck that grants
    // none.
    score.EndMode = levels.WillCurrentDeckGrantXP()   ? EndOfGameModeEnum::Normal
                    : levels.IsCurrentDeckPlatinium() ? EndOfGameModeEnum::PlatiniumDoesNotGrantXP
                                                      : EndOfGameModeEnum::NbDeckItemDoesNotGrantXP;
    score.WholeCoins = Record().TransacEndOfNormalGame(
        score.XP, score.CoinGain, &score.Gifts, score.CountTowardActiveObjective, score.ActiveObjectiveCounterOffset);
    DebugHelper::Log(engine::Format("END OF NORMAL GAME: baseXP {0} | trueXP {1} | boosterPartXP {2} | previous coin "
                                    "{3} | gain in coin {4} | nbWood {5} | nbGold {6} ",
                                    score.BaseXP, score.XP, score.BoosterXP, score.PreviousCoins, score.CoinGain,
                                    score.Wood, score.Gold));
}

} // namespace odlet
