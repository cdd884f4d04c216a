#include "menu/MenuTutorialRules.h"

#include "progress/GameCompletion.h"
#include "progress/Objectives.h"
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
    facts.HasCompletedUnredeemedObjective = completed && !completed->IsRedeemed();
    facts.HasRedeemedCollectGoldObjective = tutorial.HasRedeemedCollectGoldObjective;
    facts.HasRedeemedCollectMissingShardsObjective = tutorial.HasRedeemedCollectMissingShardsObjective;
    facts.HasLearnedToOpenGoldChest = tutorial.HasLearnedToOpenGoldChest;
    facts.HasLearnedToSwapPackInDeck = tutorial.HasLearnedToSwapPackInDeck;
    facts.HasLearnedToAddPackInDeck = tutorial.HasLearnedToAddPackInDeck;
    facts.UnlockedDeckSlotIndex = record.UnlockedDeckSlotIndex();
    facts.NbNormalPatternPackBought = record.NbNormalPatternPackBought();
    facts.HasPackCompletedByShards = !record.ShardCollection().UnlockedPatternPackIDs.empty();
    return facts;
}

MenuStartLessonEnum MenuStartLessonOf(const MenuTutorialFacts& facts) {
    if (facts.MainStep < FirstGamesStep) return MenuStartLessonEnum::PlayOnly;
    const bool bothTutorialRewardsRedeemed =
        facts.HasRedeemedCollectGoldObjective && facts.HasRedeemedCollectMissingShardsObjective;
    if (facts.HasCompletedUnredeemedObjective && !bothTutorialRewardsRedeemed) return MenuStartLessonEnum::RedeemReward;
    if (!facts.HasLearnedToOpenGoldChest && facts.HasRedeemedCollectGoldObjective)
        return MenuStartLessonEnum::OpenGoldChest;
    if (!facts.HasLearnedToSwapPackInDeck && facts.HasRedeemedCollectMissingShardsObjective)
        return MenuStartLessonEnum::OpenPatternPanel;
    if (facts.UnlockedDeckSlotIndex == NewSlotLessonIndex && facts.HasLearnedToSwapPackInDeck &&
        !facts.HasLearnedToAddPackInDeck)
        return MenuStartLessonEnum::FillNewSlot;
    return MenuStartLessonEnum::None;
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
