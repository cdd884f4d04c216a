// The menu's lessons: a spotlight over one control at a time, the gate
// confined to it, and the next lesson once that control has acted. The input
// mode is the lesson; the record's flags decide where each visit starts, so a
// lesson left halfway (the player leaves the menu, the app is killed) starts
// again at the next visit from its beginning.
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuTutorialRules.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PatternDeckUIController.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "progress/ChestCollection.h"
#include "progress/GameCompletion.h"
#include "progress/Objectives.h"
#include "progress/Tutorial.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"

#include <algorithm>

namespace odlet {

namespace {

using Mode = MenuInputModeEnum;

// Guides the player by pairing an input mode with a mask and a target control. StartTutorialLesson
// sets _userInputFilter and starts the mask, and FollowTutorialTarget places the spotlight over
// the control. Once the control has acted, DoWaitValidateTutorialStep hides the old mask and
// starts the next lesson or ends the chain. DoTutorialMenuStart enters this chain at the point
// that the record's facts call for. A lesson whose control cannot be found is dropped and the
// filter opened, so the player is not left stuck.
constexpr float MaskHideDuration = 0.3f;
constexpr float BlockingMessageDuration = 0.6f;
// The spotlight's hole around its control: a little wider than the control, never tiny.
constexpr float SpotlightMargin = 1.25f;
// In the mask's own units rather than pixels; it is compared after the conversion in
// FollowTutorialTarget.
constexpr float SpotlightMinDiameter = 200;

engine::RectTransform* RectOf(const engine::Component* component) {
    if (!component) return nullptr;
    auto* rect = component->GetComponent<engine::RectTransform>();
    // An inactive control counts as missing, which is how a lesson on a hidden button comes to be
    // dropped instead of lighting an empty spot.
    if (!rect || !component->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return rect;
}

std::string TutorialText(const std::string& key) { return engine::Localization::Main().Translate(key); }

// The rectangle on screen, in pixels.
engine::UIRect ScreenRectOf(const engine::RectTransform* rect) {
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie on a diagonal. Taking the smaller coordinates and absolute differences
    // keeps the size positive even for a flipped rectangle: (300, 500) and (100, 200) give origin
    // (100, 200) and size 200 by 300.
    return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

} // namespace

TutorialMaskUIController* MenuUIController::TutorialMask(MenuInputModeEnum mode) const {
    int index = static_cast<int>(mode);
    // A mode outside 1 to MenuInputModeCount - 1 has no mask; HideTutorialMask and
    // StartTutorialLesson take null as nothing to hide or show.
    if (index <= 0 || index >= MenuInputModeCount) return nullptr;
    return _parts.TutorialMasks[static_cast<size_t>(index)];
}

// The control is looked up anew on each call, so a deck or collection that has changed since the
// last call is followed. Null means that there is nothing to press at the moment.
engine::RectTransform* MenuUIController::TutorialTarget(MenuInputModeEnum mode) const {
    PatternPanelUIController* panel = _parts.PatternPanel;
    auto deckSlot = [panel](int index) -> engine::RectTransform* {
        PatternDeckItemUIController* item = panel && panel->Deck() ? panel->Deck()->Item(index) : nullptr;
        return item ? RectOf(item->Button()) : nullptr;
    };
    auto ownedPack = [panel](int place) -> engine::RectTransform* {
        OwnedCollectionUIController* owned =
            panel && panel->Collection() ? panel->Collection()->OwnedCollection() : nullptr;
        if (!owned || owned->SubCollections().empty() || !owned->SubCollections().front()) return nullptr;
        OwnedPackUIController* pack = owned->SubCollections().front()->OwnedPacks()[static_cast<size_t>(place)];
        return pack && pack->Pack() ? RectOf(pack->PackButton()) : nullptr;
    };
    switch (mode) {
    case Mode::StartNewGameOnly: return RectOf(_parts.PlayButton);
    case Mode::OpenPatternPanelOnly:
    case Mode::ClosePatternPanelOnly: return panel ? RectOf(panel->Folding()) : nullptr;
    case Mode::BrowseCollectionOnly: {
        // The kind that holds a pack the player can buy now.
        std::optional<PackTypeEnum> kind = menu_tutorial::AffordableCompletePackKind(UserDataManager::GameCompletion());
        PatternPackCollectionPreviewUIController* preview =
            panel && kind ? panel->GetCollectionPreview(*kind) : nullptr;
        return preview ? RectOf(preview->BrowseButton()) : nullptr;
    }
    // Places count from zero: ownedPack(2) is the third card of the first sub-collection, and
    // deckSlot(2) below is the third slot.
    case Mode::SelectNewlyBoughtPackOnly: return ownedPack(2);
    case Mode::SelectFirstDeckSlotOnly: return deckSlot(0);
    case Mode::OpenPanelViaNewSlotOnly: return deckSlot(2);
    case Mode::SelectFirstOwnedPackOnly: return ownedPack(0);
    case Mode::RedeemObjectiveRewardOnly:
        return _parts.Objectives ? RectOf(_parts.Objectives->RewardButton()) : nullptr;
    case Mode::OpenGoldChestOnly:
        return _parts.Chests ? RectOf(_parts.Chests->Chest(VirtualMoneyTypeEnum::Gold)) : nullptr;
    case Mode::NoFilter: return nullptr;
    }
    return nullptr;
}

void MenuUIController::FollowTutorialTarget() {
    TutorialMaskUIController* mask = TutorialMask(_userInputFilter);
    if (!mask || !mask->GetGameObject()->ActiveSelf()) return;
    engine::RectTransform* target = TutorialTarget(_userInputFilter);
    auto* space = mask->GetComponent<engine::RectTransform>();
    if (!target || !space) return;
    // From screen pixels to the spotlight's own reference units, from its centre.
    const engine::UIRect spaceOnScreen = ScreenRectOf(space);
    // A mask without a size on screen would cause a division by zero, so the spotlight stays where
    // it was.
    if (spaceOnScreen.width <= 0 || spaceOnScreen.height <= 0) return;
    const float unitsPerPixel = space->Rect().width / spaceOnScreen.width;
    const engine::UIRect targetOnScreen = ScreenRectOf(target);
    const engine::Vec2 offset = targetOnScreen.Center() - spaceOnScreen.Center();
    // The larger side decides. With a mask 1080 units wide over 540 pixels there are 2 units per
    // pixel: a 120 by 60 pixel control gives 120 * 2 * 1.25 = 300, while a 60 by 40 one gives 150
    // and is raised to 200.
    const float diameter = std::max(SpotlightMinDiameter, std::max(targetOnScreen.width, targetOnScreen.height) *
                                                              unitsPerPixel * SpotlightMargin);
    mask->PlaceAt({offset.x * unitsPerPixel, offset.y * unitsPerPixel}, diameter);
}

void MenuUIController::HideTutorialMask(MenuInputModeEnum mode) {
    if (TutorialMaskUIController* mask = TutorialMask(mode)) mask->Hide(MaskHideDuration);
}

void MenuUIController::StartTutorialLesson(MenuInputModeEnum mode, float maskDelay) {
    // Set before the mask's delay starts, so the filter already holds while the mask is still to
    // come. A mode without a mask sets the filter all the same.
    _userInputFilter = mode;
    if (TutorialMask(mode)) StartRoutine(DoShowTutorialLesson(mode, maskDelay));
}

engine::Routine MenuUIController::DoShowTutorialLesson(MenuInputModeEnum mode, float maskDelay) {
    TutorialMaskUIController* mask = TutorialMask(mode);
    FollowTutorialTarget();
    co_await mask->DoShow(maskDelay);
    // Shown, and still this lesson: its control must be there to press, or the
    // player would face a dark screen with nothing to do.
    if (!mask->GetGameObject()->ActiveSelf() || _userInputFilter != mode) co_return;
    // Placed again after the wait, as the control may have moved or appeared during the delay.
    FollowTutorialTarget();
    if (TutorialTarget(mode)) co_return;
    DebugHelper::LogWarning("the lesson's control is missing (mode " + std::to_string(static_cast<int>(mode)) +
                                "): the menu goes on without it",
                            "MenuUIController");
    // No tutorial flag is touched, so dropping the lesson does not count as having learned it.
    mask->Hide(MaskHideDuration);
    _userInputFilter = Mode::NoFilter;
}

// The term is taken by reference in a coroutine, so the caller's string must live until the
// routine ends. The calls below await it in place, which keeps even a temporary alive; passing one
// through StartRoutine would not.
engine::Routine MenuUIController::DoDisplayTutorialBlockingMessage(const std::string& term) {
    TutorialBottomPanelUIController* strip = _parts.TutorialMessage;
    if (!strip) co_return;
    strip->GetGameObject()->SetActive(true);
    co_await strip->DoDisplayNewBlockingMessage(TutorialText(term), BlockingMessageDuration);
}

engine::Routine MenuUIController::DoTutorialMenuStart() {
    GameCompletion& record = UserDataManager::GameCompletion();
    const menu_tutorial::MenuTutorialFacts facts = menu_tutorial::FactsOf(record);
    const menu_tutorial::MenuStartLessonEnum lesson = menu_tutorial::MenuStartLessonOf(facts);
    DebugHelper::Log("(MenuUIController) tutorial step " + std::to_string(facts.MainStep) + ", first lesson " +
                     std::to_string(static_cast<int>(lesson)) + ", packs bought " +
                     std::to_string(facts.NbNormalPatternPackBought));
    switch (lesson) {
    case menu_tutorial::MenuStartLessonEnum::PlayOnly:
        StartObjectivesShow(0.8f);
        StartTutorialLesson(Mode::StartNewGameOnly, 0);
        break;
    case menu_tutorial::MenuStartLessonEnum::RedeemReward:
        // The card has to be in place first: the lesson's target is the reward button on it, and
        // an inactive button would get the lesson dropped.
        if (_parts.Objectives) co_await _parts.Objectives->DoWaitShow(0.3f);
        StartTutorialLesson(Mode::RedeemObjectiveRewardOnly, 0);
        break;
    case menu_tutorial::MenuStartLessonEnum::OpenGoldChest:
        // Joins the chain at the step that follows the reward, so an interrupted visit goes
        // through the same empty-chest check as a fresh redemption.
        co_await DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasRedeemedCollectGoldObjectiveReward);
        break;
    case menu_tutorial::MenuStartLessonEnum::OpenPatternPanel:
        co_await DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasRedeemedCollectMissingShardsObjectiveReward);
        break;
    case menu_tutorial::MenuStartLessonEnum::FillNewSlot: StartTutorialLesson(Mode::OpenPanelViaNewSlotOnly, 0); break;
    case menu_tutorial::MenuStartLessonEnum::None:
        _userInputFilter = Mode::NoFilter;
        StartObjectivesShow(0.8f);
        break;
    }
}

void MenuUIController::CompletePackLesson(bool swapLesson) {
    GameCompletion& record = UserDataManager::GameCompletion();
    Tutorial& tutorial = record.Tuto();
    if (swapLesson) {
        tutorial.HasLearnedToSwapPackInDeck = true;
    } else {
        tutorial.HasLearnedToAddPackInDeck = true;
    }
    // Flag and step both change before the single save. A failed save is only logged: the lesson
    // goes on with what is in memory.
    tutorial.MoveToNextStep();
    if (!UserDataManager::SaveGameCompletion())
        DebugHelper::LogWarning("the lesson's progress could not be saved", "MenuUIController");
    StartTutorialLesson(Mode::ClosePatternPanelOnly, 0.8f);
}

// Lessons are started here, not awaited, so a step can end while the next mask is still coming in.
// A bought pack, for instance, leads through SelectNewlyBoughtPackOnly, SelectFirstDeckSlotOnly,
// CompletePackLesson and ClosePatternPanelOnly to StartNewGameOnly, one validated step at a time.
engine::Routine MenuUIController::DoWaitValidateTutorialStep(TutorialStepValidationEnum validationStep) {
    using Step = TutorialStepValidationEnum;
    GameCompletion& record = UserDataManager::GameCompletion();
    switch (validationStep) {
    case Step::OnMenuStart: co_await DoTutorialMenuStart(); break;
    case Step::HasOpenedPatternPanel:
        HideTutorialMask(Mode::OpenPatternPanelOnly);
        StartTutorialLesson(menu_tutorial::LessonAfterOpeningPatternPanel(menu_tutorial::FactsOf(record)), 1.6f);
        break;
    case Step::HasBoughtFirstPatternPack:
        HideTutorialMask(Mode::BrowseCollectionOnly);
        StartTutorialLesson(Mode::SelectNewlyBoughtPackOnly, 0.8f);
        break;
    case Step::HasSelectedNewlyBoughtPatternPack:
        HideTutorialMask(Mode::SelectNewlyBoughtPackOnly);
        StartTutorialLesson(Mode::SelectFirstDeckSlotOnly, 0.8f);
        break;
    case Step::HasSwapPatternInDeck:
        HideTutorialMask(Mode::SelectFirstDeckSlotOnly);
        CompletePackLesson(true);
        break;
    case Step::HasClosedPatternPanel: {
        HideTutorialMask(Mode::ClosePatternPanelOnly);
        // The lesson is started before the message is awaited, so the play button's filter holds
        // while the text is on screen; an empty term means no message for this step.
        StartTutorialLesson(Mode::StartNewGameOnly, 1);
        std::string term = menu_tutorial::PlayMessageAfterClosingPatternPanel(record.Tuto().Step());
        if (!term.empty()) co_await DoDisplayTutorialBlockingMessage(term);
        break;
    }
    case Step::HasPutAThirdPackInDeck:
        HideTutorialMask(Mode::SelectFirstOwnedPackOnly);
        CompletePackLesson(false);
        break;
    case Step::HasOpenedPatternPanelViaNewSlot:
        HideTutorialMask(Mode::OpenPanelViaNewSlotOnly);
        StartTutorialLesson(Mode::SelectFirstOwnedPackOnly, 1.6f);
        break;
    case Step::HasRedeemedCollectGoldObjectiveReward:
        if (record.ChestCollection().ChestContent(VirtualMoneyTypeEnum::Gold) <= 0) {
            // A record whose gold chest is already empty has nothing to open:
            // the lesson is taken as learned and the chain goes on.
            DebugHelper::LogWarning("the gold-chest lesson finds an empty chest: skipped", "MenuUIController");
            // Without this flag the chain could loop: HasOpenedGoldChest may redeem the next
            // objective, and DoWaitRedeemObjectiveReward would find the gold lesson unlearned and
            // return to this step.
            record.Tuto().HasLearnedToOpenGoldChest = true;
            co_await DoWaitValidateTutorialStep(Step::HasOpenedGoldChest);
            break;
        }
        StartTutorialLesson(Mode::OpenGoldChestOnly, 0);
        // The lesson needs the chest ready now, not when its countdown ends.
        record.ChestCollection().ForceGoldChestReady();
        RefreshChests();
        co_await DoDisplayTutorialBlockingMessage("tuto/explain_goldcollected_openchest");
        break;
    case Step::HasOpenedGoldChest: {
        HideTutorialMask(Mode::OpenGoldChestOnly);
        _userInputFilter = Mode::NoFilter;
        if (_parts.TutorialMessage) StartRoutine(_parts.TutorialMessage->DoHideMessagePanel());
        if (!menu_tutorial::GoldChestOpeningRedeemsNextObjective(menu_tutorial::FactsOf(record))) {
            StartObjectivesShow(0.8f);
            break;
        }
        // The next tutorial objective is handed out and redeemed at once.
        record.TransacCheckForNewObjective();
        // Order matters: the check above hands out the objective, the offset moves its counter,
        // and only then does the redeem routine run its transaction. With no active objective the
        // offset is skipped.
        if (IObjective* active = record.ObjectiveCollection().ActiveObjective())
            active->OffsetCounter(menu_tutorial::NextObjectiveCounterOffset);
        co_await DoWaitRedeemObjectiveReward();
        break;
    }
    case Step::HasRedeemedCollectMissingShardsObjectiveReward:
        if (!menu_tutorial::PackLessonsWithinReach(menu_tutorial::FactsOf(record))) {
            // No pack to pay for yet: the lessons wait for a later visit.
            DebugHelper::Log("(MenuUIController) no complete pack the player can pay for: the pack lessons wait");
            // A reward lesson may still hold the filter, since DoWaitRedeemObjectiveReward clears
            // it only when no lesson step follows.
            _userInputFilter = Mode::NoFilter;
            StartObjectivesShow(0.8f);
            break;
        }
        StartTutorialLesson(Mode::OpenPatternPanelOnly, 0);
        break;
    }
    // A step that awaited nothing above still takes one frame before its caller goes on.
    co_await engine::NextFrame{};
}

} // namespace odlet
