/*
 * Condenses the player's record into a flat set of facts, then chooses the menu's lessons from
 * them. FactsOf takes the snapshot, and calls AffordableCompletePackKind to price the packs
 * completed by shards against the player's stocks. The lesson choices read only those facts or the
 * main step, never the record, so they give the same answer for the same input. The facts do not
 * follow later changes: after a purchase or a redeemed reward they must be taken again before the
 * next decision.
 */
#include "menu/MenuTutorialRules.h"

#include "menu/PackPrices.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/Objectives.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "progress/Tutorial.h"

namespace odlet::menu_tutorial {

namespace {

// The main step the first games bring the player to before the lessons on packs.
constexpr int FirstGamesStep = 4;
// The deck slot whose opening is a lesson of its own.
constexpr int NewSlotLessonIndex = 2;

} // namespace

MenuTutorialFacts FactsOf(const GameCompletion& record) {
    const Tutorial& tutorial = record.Tuto();
    MenuTutorialFacts facts;
    facts.MainStep = tutorial.Step();
    const IObjective* completed = record.ObjectiveCollection().CompletedObjective();
    // The objective pointer may be null, so it is tested before the redeemed flag is read.
    facts.HasCompletedUnredeemedObjective = completed && !completed->IsRedeemed();
    facts.HasRedeemedCollectGoldObjective = tutorial.HasRedeemedCollectGoldObjective;
    facts.HasRedeemedCollectMissingShardsObjective = tutorial.HasRedeemedCollectMissingShardsObjective;
    facts.HasLearnedToOpenGoldChest = tutorial.HasLearnedToOpenGoldChest;
    facts.HasLearnedToSwapPackInDeck = tutorial.HasLearnedToSwapPackInDeck;
    facts.HasLearnedToAddPackInDeck = tutorial.HasLearnedToAddPackInDeck;
    facts.UnlockedDeckSlotIndex = record.UnlockedDeckSlotIndex();
    facts.NbNormalPatternPackBought = record.NbNormalPatternPackBought();
    facts.HasPackCompletedByShards = !record.ShardCollection().UnlockedPatternPackIDs.empty();
    facts.CanBuyACompletePack = AffordableCompletePackKind(record).has_value();
    return facts;
}

std::optional<PackTypeEnum> AffordableCompletePackKind(const GameCompletion& record) {
    const GameConfigSO& config = progress_context::GameConfig();
    int baseWood = 0, baseGold = 0;
    // Base prices depend on how many normal packs were bought. Nothing is bought in the loop, so
    // one computation serves all candidates.
    config.GetPackPriceInWoodAndGold(record.NbNormalPatternPackBought(), baseWood, baseGold);
    const int coinPrice = config.GetPackPriceInCoin(record.NbNormalPatternPackBought());
    const PackWallet wallet{record.WoodStock(), record.GoldStock(), record.CoinStock(), record.PatternPackTokenStock()};
    for (const std::string& id : record.ShardCollection().UnlockedPatternPackIDs) {
        const PatternPackSO* pack = progress_context::PatternPackLibrary().Find(id);
        // A pack the library does not know, or one already owned, is passed over and the search
        // goes on.
        if (!pack || record.OwnsPack(id)) continue;
        PackPriceQuote quote =
            QuotePackPrice(pack->PackType(), baseWood, baseGold, coinPrice, pack->SpecialPrice(), wallet);
        // The ids come from the unlocked list, hence the Complete state. The first pack in list
        // order that can be bought decides the kind, even if a later one is cheaper.
        if (DecidePackBuy(quote, true, PatternPackCollectionItemState::Complete, false, wallet.Coins) ==
            PackBuyDecisionEnum::Buy)
            return pack->PackType();
    }
    return std::nullopt;
}

// The order of the checks is the priority between lessons, as several conditions can hold at once.
MenuStartLessonEnum MenuStartLessonOf(const MenuTutorialFacts& facts) {
    if (facts.MainStep < FirstGamesStep) return MenuStartLessonEnum::PlayOnly;
    const bool bothTutorialRewardsRedeemed =
        facts.HasRedeemedCollectGoldObjective && facts.HasRedeemedCollectMissingShardsObjective;
    // Once both tutorial rewards are redeemed, a completed objective no longer starts a lesson.
    if (facts.HasCompletedUnredeemedObjective && !bothTutorialRewardsRedeemed) return MenuStartLessonEnum::RedeemReward;
    if (!facts.HasLearnedToOpenGoldChest && facts.HasRedeemedCollectGoldObjective)
        return MenuStartLessonEnum::OpenGoldChest;
    // When the packs are out of reach this falls through to None, because the new slot lesson
    // below requires the swap to be learned already.
    if (!facts.HasLearnedToSwapPackInDeck && facts.HasRedeemedCollectMissingShardsObjective &&
        PackLessonsWithinReach(facts))
        return MenuStartLessonEnum::OpenPatternPanel;
    if (facts.UnlockedDeckSlotIndex == NewSlotLessonIndex && facts.HasLearnedToSwapPackInDeck &&
        !facts.HasLearnedToAddPackInDeck)
        return MenuStartLessonEnum::FillNewSlot;
    return MenuStartLessonEnum::None;
}

bool PackLessonsWithinReach(const MenuTutorialFacts& facts) {
    // Only a count of exactly 1 depends on the money: 0 or 2 passes at once. It is the same count
    // that sends LessonAfterOpeningPatternPanel to browsing, so the two must change together.
    return facts.NbNormalPatternPackBought != 1 || facts.CanBuyACompletePack;
}

MenuInputModeEnum LessonAfterOpeningPatternPanel(const MenuTutorialFacts& facts) {
    return facts.NbNormalPatternPackBought == 1 ? MenuInputModeEnum::BrowseCollectionOnly
                                                : MenuInputModeEnum::SelectNewlyBoughtPackOnly;
}

std::string PlayMessageAfterClosingPatternPanel(int mainStep) {
    switch (mainStep) {
    case 5: return "tuto/explain_newpack_play";
    case 6: return "tuto/explain_twopacks_play";
    default: return {};
    }
}

bool GoldChestOpeningRedeemsNextObjective(const MenuTutorialFacts& facts) { return facts.HasPackCompletedByShards; }

} // namespace odlet::menu_tutorial
