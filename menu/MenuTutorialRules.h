// The menu lessons' decisions that need no window: which lesson a menu visit
// starts with, and where each lesson leads once its control has acted. The
// input mode names the lesson (and the spotlight the screen shows); the
// tutorial record's flags decide each visit, so a lesson left halfway starts
// again from the visit's first decision.
#pragma once

#include "menu/MenuInputModeEnum.h"
#include "progress/ProgressEnums.h"

#include <optional>
#include <string>

namespace odlet {

class GameCompletion;

namespace menu_tutorial {

// What a menu visit reads of the record.
struct MenuTutorialFacts {
    int MainStep = 0;
    // An objective is held as completed and not yet redeemed.
    bool HasCompletedUnredeemedObjective = false;
    bool HasRedeemedCollectGoldObjective = false;
    bool HasRedeemedCollectMissingShardsObjective = false;
    bool HasLearnedToOpenGoldChest = false;
    bool HasLearnedToSwapPackInDeck = false;
    bool HasLearnedToAddPackInDeck = false;
    int UnlockedDeckSlotIndex = 0;
    int NbNormalPatternPackBought = 0;
    // A pack has been completed by shards.
    bool HasPackCompletedByShards = false;
    // A pack complete by shards, not owned, that the player can pay for now.
    bool CanBuyACompletePack = false;
};

MenuTutorialFacts FactsOf(const GameCompletion& record);

// How a menu visit starts its lessons.
enum class MenuStartLessonEnum {
    // The first games are still to come: the play button, the objective card shown beside it.
    PlayOnly,
    // Redeem the completed objective's reward, once the card is up.
    RedeemReward,
    // The collect-gold reward is redeemed: open the gold chest.
    OpenGoldChest,
    // The collect-missing-shards reward is redeemed: open the pattern panel.
    OpenPatternPanel,
    // The third deck slot has just opened: press it.
    FillNewSlot,
    // Nothing to teach on this visit.
    None,
};

// The panel lesson waits while the first pack is out of reach: with only the
// first pack bought the lesson goes on to buy one, and a pack the player
// cannot pay for would hold the menu on a refused purchase.
MenuStartLessonEnum MenuStartLessonOf(const MenuTutorialFacts& facts);

// The pack lessons can run to their end: browsing is skipped, or a pack
// complete by shards is there to pay for.
bool PackLessonsWithinReach(const MenuTutorialFacts& facts);

// The kind of the first pack complete by shards that the record can pay for
// now; none when there is none.
std::optional<PackTypeEnum> AffordableCompletePackKind(const GameCompletion& record);

// The lesson the pattern panel's opening leads to: browsing to buy the first
// pack when only the first pack was bought, else picking the newest pack.
MenuInputModeEnum LessonAfterOpeningPatternPanel(const MenuTutorialFacts& facts);

// The message the close of the pattern panel shows before play, by the main
// step the lessons reached; empty for none.
std::string PlayMessageAfterClosingPatternPanel(int mainStep);

// After the gold chest opened: a pack completed by shards hands out the next
// objective at once; without one the lesson ends with the objective card.
bool GoldChestOpeningRedeemsNextObjective(const MenuTutorialFacts& facts);

// The counter offset given to the objective handed out after the gold chest.
inline constexpr int NextObjectiveCounterOffset = 5;

} // namespace menu_tutorial

} // namespace odlet
