// The menu's pattern panel, pack browser and pack purchase.
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "engine/scene/GameObject.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/PackViewMotion.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/Tutorial.h"

namespace odlet {

namespace {

// Button handlers for the pattern panel and the pack browser ask PassGate or check the browser's
// own state, then pass the press to the view that owns the control. In a lesson, the view's answer
// together with _userInputFilter decides whether DoWaitValidateTutorialStep is started. A purchase
// goes from the browser's decision to the record's transaction, and only a successful transaction
// updates the counters, the pattern panel and the objective card.
constexpr float RefusalToastDuration = 3.2f;

} // namespace

// In a lesson a press moves the lesson on only once it has done what the
// lesson asks: a fold press while the card still slides, or a refused slot or
// pack press, leaves the lesson waiting for a press that works.
void MenuUIController::OnPatternPanel_FoldButtonClick() {
    if (!PassGate(MenuControlEnum::PatternPanelFold)) return;
    pack_view::PlayButtonSound();
    // A missing panel counts as a card that did not move. The button sound comes before the
    // attempt, so it is heard even when the card refuses the press.
    bool moved = _parts.PatternPanel && _parts.PatternPanel->AttemptInputFoldButton();
    if (!moved) return;
    // One button both opens and closes the card, so the filter tells which of the two lessons the
    // press has finished; under any other filter no step is validated.
    if (_userInputFilter == MenuInputModeEnum::OpenPatternPanelOnly) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasOpenedPatternPanel));
    } else if (_userInputFilter == MenuInputModeEnum::ClosePatternPanelOnly) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasClosedPatternPanel));
    }
}

void MenuUIController::OnPatternPanel_DeckItemButtonClick(int deckItemIndex) {
    if (!PassGate(MenuControlEnum::DeckItem, deckItemIndex)) return;
    PackPressResultEnum result = _parts.PatternPanel ? _parts.PatternPanel->AttemptInputDeckItemButton(deckItemIndex)
                                                     : PackPressResultEnum::Refused;
    // The two deck lessons want different results: the swap lesson needs a pack placed in the
    // slot, the new-slot lesson needs the slot selected. A press in SelectFirstDeckSlotOnly that
    // returns Selected therefore starts nothing.
    if (_userInputFilter == MenuInputModeEnum::SelectFirstDeckSlotOnly && result == PackPressResultEnum::Placed) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasSwapPatternInDeck));
    } else if (_userInputFilter == MenuInputModeEnum::OpenPanelViaNewSlotOnly &&
               result == PackPressResultEnum::Selected) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasOpenedPatternPanelViaNewSlot));
    }
}

void MenuUIController::OnPatternPanel_DeckItemSelectedButtonClick() {
    if (!PassGate(MenuControlEnum::DeckItemSelected)) return;
    if (_parts.PatternPanel) _parts.PatternPanel->AttemptInputDeckItemSelectedButton();
}

void MenuUIController::OnOwnedPackButtonClick(OwnedPackUIController* ownedPack, int subCollectionIndex, int itemIndex) {
    // The two indices serve the gate alone; the panel works from ownedPack.
    if (!PassGate(MenuControlEnum::OwnedPack, subCollectionIndex, itemIndex)) return;
    PackPressResultEnum result = _parts.PatternPanel ? _parts.PatternPanel->AttemptInputOwnedPackButton(ownedPack)
                                                     : PackPressResultEnum::Refused;
    // The results are paired the other way round from the deck handler: a newly bought pack is
    // selected first and then placed by pressing a slot, while the new-slot lesson selects the
    // slot first and then places the pack.
    if (_userInputFilter == MenuInputModeEnum::SelectNewlyBoughtPackOnly && result == PackPressResultEnum::Selected) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasSelectedNewlyBoughtPatternPack));
    } else if (_userInputFilter == MenuInputModeEnum::SelectFirstOwnedPackOnly &&
               result == PackPressResultEnum::Placed) {
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasPutAThirdPackInDeck));
    }
}

void MenuUIController::OnBrowseWoodCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Wood); }
void MenuUIController::OnBrowseWoodAndGoldCollectionButtonClick() {
    OnBrowseCollectionButtonClick(PackTypeEnum::WoodAndGold);
}
void MenuUIController::OnBrowseGoldCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Gold); }
void MenuUIController::OnBrowseSpecialCollectionButtonClick() { OnBrowseCollectionButtonClick(PackTypeEnum::Special); }

void MenuUIController::OnBrowseCollectionButtonClick(PackTypeEnum packType) {
    if (!PassGate(MenuControlEnum::BrowseCollection)) return;
    PatternPackCollectionPreviewUIController* preview =
        _parts.PatternPanel ? _parts.PatternPanel->GetCollectionPreview(packType) : nullptr;
    if (!preview) return;
    if (preview->CanBrowse()) {
        // A browser that is missing or already on screen ends the press silently; the error sound
        // and toast below are for a collection that cannot be browsed.
        if (!_parts.BrowseCollection || IsBrowserShown()) return;
        pack_view::PlayButtonSound();
        StartRoutine(_parts.BrowseCollection->DoDisplayPanel(packType, preview->GetOrderedPackList(), 0));
        return;
    }
    pack_view::PlayErrorSound();
    pack_view::Toast(preview->HasMysteriousPack() ? "desc/refuse_collectionbrowse_allmysterious"
                                                  : "desc/refuse_collectionbrowse_empty",
                     0, RefusalToastDuration);
}

void MenuUIController::OnBuyPatternPackButtonClick() {
    BrowseCollectionPanelUIController* browser = _parts.BrowseCollection;
    // Once a pack is bought the browser takes no other purchase until it shows again.
    if (!browser || !browser->IsShown() || browser->HasPurchased()) return;
    // Prices are refreshed before the decision, so DecideBuy and the amounts handed to the
    // transaction below both come after the same refresh.
    browser->RefreshPrices();
    PackBuyDecisionEnum decision = browser->DecideBuy();
    switch (decision) {
    case PackBuyDecisionEnum::Buy: break;
    case PackBuyDecisionEnum::RefuseIncomplete:
    case PackBuyDecisionEnum::RefuseAlreadyOwned:
        pack_view::PlayErrorSound();
        browser->AlertPackIsNotComplete();
        pack_view::Toast(ToastOf(decision), 0, RefusalToastDuration);
        return;
    case PackBuyDecisionEnum::RefuseNotEnoughCoin:
        pack_view::PlayErrorSound();
        browser->AlertNotEnoughCoin();
        pack_view::Toast(ToastOf(decision), 0, RefusalToastDuration);
        return;
    // Any decision not listed above lands here and gets the wood-and-gold alert; only Buy leaves
    // the switch without returning.
    default:
        pack_view::PlayErrorSound();
        browser->AlertNotEnoughWoodAndGold();
        pack_view::Toast(ToastOf(decision), 0, RefusalToastDuration);
        return;
    }

    const PatternPackSO* pack = browser->SelectedPack();
    GameCompletion& record = UserDataManager::GameCompletion();
    AttemptTransacResultEnum result = record.AttemptTransacBuyPatternPack(
        *pack, browser->PriceInWood(), browser->PriceInGold(), browser->PriceInCoin());
    // The record has the last word and can refuse even after a Buy decision. Nothing has been
    // marked or hidden by then, so the browser stays open for another attempt.
    if (result != AttemptTransacResultEnum::Success) {
        DebugHelper::LogError("IGNORED ERROR: AttemptTransacBuyPatternPack ID(" + pack->ID() + ") returned false!");
        pack_view::PlayErrorSound();
        return;
    }
    // Marked before the hide routine starts, so that a press made while the browser leaves is
    // stopped by HasPurchased at the top.
    browser->MarkPurchased();
    pack_view::PlayButtonSound();
    RefreshMoneyCounters();
    if (_parts.PatternPanel) _parts.PatternPanel->RefreshViewOnNewOwnedPack(this, *pack);
    StartRoutine(browser->DoHidePanel());
    // A purchase that completed the buy-a-pack objective shows on its card.
    const IObjective* completed = record.ObjectiveCollection().CompletedObjective();
    if (_parts.Objectives && completed && !completed->IsRedeemed() &&
        completed->ObjectiveType() == ObjectiveTypeEnum::BuyAPack)
        _parts.Objectives->RefreshView();
    // The count must be exactly 2 after this purchase: going from 1 to 2 starts the lesson, going
    // from 2 to 3 does not, even with the swap still unlearned.
    if (record.NbNormalPatternPackBought() == 2 && !record.Tuto().HasLearnedToSwapPackInDeck)
        StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasBoughtFirstPatternPack));
}

void MenuUIController::OnCloseBrowseCollectionButtonClick() {
    BrowseCollectionPanelUIController* browser = _parts.BrowseCollection;
    if (!browser || !browser->IsShown()) return;
    pack_view::PlayButtonSound();
    StartRoutine(browser->DoHidePanel());
}

void MenuUIController::StartPatternPanelSetup() {
    // The setup runs as a routine of the pattern panel itself, not of the menu; the two alerts
    // below are started the same way.
    if (_parts.PatternPanel) _parts.PatternPanel->StartRoutine(_parts.PatternPanel->DoSetup(this));
}

bool MenuUIController::IsBrowserShown() const { return _parts.BrowseCollection && _parts.BrowseCollection->IsShown(); }

void MenuUIController::StartAlertNewSlotIsUnlocking() {
    if (_parts.PatternPanel) _parts.PatternPanel->StartRoutine(_parts.PatternPanel->DoAlertNewSlotIsUnlocking());
}

void MenuUIController::StartAlertForcePatternPackInEmptySlot(const std::string& packID) {
    if (_parts.PatternPanel)
        _parts.PatternPanel->StartRoutine(_parts.PatternPanel->DoAlertForcePatternPackInEmptySlotIfAny(packID));
}

} // namespace odlet
