// The pattern panel: its fold states, slides and the deck's selection rules.
#include "menu/view/PatternPanelUIController.h"

#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/DeckRules.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PackViewMotion.h"
#include "menu/view/PatternDeckUIController.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "progress/PatternPackSO.h"

namespace odlet {

// Slides the pattern card between its parked, folded and unfolded places and decides what a press
// on a slot or an owned pack does. The state machine allows or refuses the moves, deck_rules
// resolves the presses, and this class carries the answers out on the deck, collection and fold
// button views. A selection is either one slot or one owned pack, and pressing a fitting
// counterpart places the pack and ends the selection. The machine is handed the function that
// saves the deck, and the outcome of that save is looked at when a fold begins.
PatternPanelUIController::PatternPanelUIController(engine::RectTransform* card, FoldingButtonPanelUIController* folding,
                                                   PatternDeckPanelUIController* deck,
                                                   PatternPackCollectionPanelUIController* collection)
    : _card(card), _foldingUIController(folding), _deckUIController(deck), _collectionUIController(collection),
      _machine(UserDataManager::SaveDeck) {}

void PatternPanelUIController::Awake() {
    // A card given to the constructor wins over the object's own RectTransform. With neither,
    // slides record their target and end at once.
    if (!_card) _card = GetComponent<engine::RectTransform>();
    if (!_card) return;
    // Parked one screen width to the right until the set-up slides it in.
    _designedX = _card->AnchoredPosition.x;
    // The designed x has been stored by now, because this line overwrites it on the card.
    _card->AnchoredPosition.x = PatternPanelStateMachine::ParkedX(_designedX, ScreenWidth());
    _panelXOffset = 0;
}

// A screen of 1000 by 2000 pixels is half as wide as high, so the result is half of
// ReferenceHeight. Dividing by a float keeps the fraction.
float PatternPanelUIController::ScreenWidth() const {
    // The canvas scales with the screen's height, so its width in reference
    // units follows the screen's proportions.
    if (engine::Screen::Width() > 0 && engine::Screen::Height() > 0)
        return engine::Screen::Width() * engine::Canvas::ReferenceHeight / float(engine::Screen::Height());
    // Without a usable screen size this avoids a division by zero.
    return menu_layout::ReferenceWidth;
}

engine::Routine PatternPanelUIController::DoSlideTo(float x, float duration, float delay) {
    // Holds the target from the start of the slide, not the card's present place, and is set even
    // without a card.
    _panelXOffset = x;
    engine::RectTransform* card = _card;
    if (!card) co_return;
    // Stops an earlier slide where it is, so two tweens do not write the same x. It finds that
    // slide through the SetTarget below.
    engine::TweenManager::KillTarget(card);
    co_await engine::WaitTween{engine::TweenManager::To([card] { return card->AnchoredPosition.x; },
                                                        [card](float v) { card->AnchoredPosition.x = v; }, x, duration)
                                   ->SetEase(engine::EaseEnum::InExpo)
                                   ->SetDelay(delay)
                                   ->SetTarget(card)};
}

engine::Routine PatternPanelUIController::DoSetup(MenuUIController* menuController) {
    if (_deckUIController) _deckUIController->Setup();
    if (_collectionUIController) co_await _collectionUIController->DoSetup(menuController);
    // Read after the collection's set-up, which can take several frames, so the target is worked
    // out from where the card is now.
    float current = _card ? _card->AnchoredPosition.x : 0;
    co_await DoSlideTo(PatternPanelStateMachine::SetupTarget(current, ScreenWidth()),
                       PatternPanelStateMachine::SetupSlideDuration, 0);
    // The machine leaves its set-up state after the slide has ended, not while the card is still
    // moving.
    _machine.EndSetup();
    _selectedDeckItem = nullptr;
    if (_foldingUIController) _foldingUIController->UpdateIconState(false);
    co_await engine::NextFrame{};
}

bool PatternPanelUIController::AttemptInputFoldButton() {
    // True means that a move was started, not that it has finished; the card goes on sliding in
    // the routine.
    switch (_machine.MoveOnFoldButton()) {
    case PatternPanelMoveEnum::Unfold: StartRoutine(DoUnfold(true)); return true;
    case PatternPanelMoveEnum::Fold: StartRoutine(DoUnfold(false)); return true;
    case PatternPanelMoveEnum::None: return false;
    }
    return false;
}

engine::Routine PatternPanelUIController::DoUnfold(bool unfold) {
    float width = ScreenWidth();
    if (unfold) {
        // The machine is asked before anything is touched, so a refused unfolding leaves the card
        // and the previews as they were.
        if (!_machine.BeginUnfold()) co_return;
        // Done before the slide, so the counts are in place when the card comes into view.
        if (_collectionUIController) _collectionUIController->RefreshCollectionPreviews();
        float current = _card ? _card->AnchoredPosition.x : 0;
        co_await DoSlideTo(PatternPanelStateMachine::UnfoldTarget(current, width),
                           PatternPanelStateMachine::FoldSlideDuration, PatternPanelStateMachine::FoldSlideDelay);
        // Until this call the panel counts as Unfolding, a state in which owned packs can already
        // be pressed.
        _machine.EndUnfold();
        if (_foldingUIController) _foldingUIController->UpdateIconState(true);
        co_return;
    }
    if (!_machine.BeginFold()) co_return;
    // A failed save is logged and the fold goes on, so the card still closes.
    if (!_machine.LastSaveSucceeded())
        DebugHelper::LogWarning("(PatternPanelUIController) the deck could not be saved");
    float current = _card ? _card->AnchoredPosition.x : 0;
    float target = PatternPanelStateMachine::FoldTarget(current, width);
    DebugHelper::Log("_panelXOffset : " + std::to_string(target));
    co_await DoSlideTo(target, PatternPanelStateMachine::FoldSlideDuration, PatternPanelStateMachine::FoldSlideDelay);
    _machine.EndFold();
    // Both selections are dropped, which closes the action bar and stops the wiggles before the
    // next unfolding.
    ClearSelectedDeckItem();
    ClearSelectedOwnedPackItem();
    if (_foldingUIController) _foldingUIController->UpdateIconState(false);
}

PackPressResultEnum PatternPanelUIController::AttemptInputDeckItemButton(int deckItemIndex) {
    PatternDeckItemUIController* item = _deckUIController ? _deckUIController->Item(deckItemIndex) : nullptr;
    // Item() may also return a view beyond the deck's slots, which Setup switched off, so the
    // active flag is tested as well.
    if (!item || !item->GetGameObject()->ActiveSelf()) {
        DebugHelper::LogWarning("(PatternPanelUIController) no deck slot " + std::to_string(deckItemIndex));
        return PackPressResultEnum::Refused;
    }
    deck_rules::DeckSlotPress press = deck_rules::ResolveDeckSlotPress(
        item->State(), _machine.State(), UserDataManager::OwnsMorePackThanFilledDeckItem());
    // Started but not awaited: the press is carried out in this same call, while the card is still
    // sliding. The action was resolved from the state before this unfolding.
    if (press.UnfoldFirst) StartRoutine(DoUnfold(true));
    switch (press.Action) {
    case deck_rules::DeckSlotPressEnum::Ignore: return PackPressResultEnum::Refused;
    case deck_rules::DeckSlotPressEnum::AlertLocked:
        pack_view::PlayErrorSound();
        item->StartRoutine(item->DoAlertNonSelectable());
        return PackPressResultEnum::Refused;
    case deck_rules::DeckSlotPressEnum::Select: return HandleInputSelectDeckItem(deckItemIndex);
    case deck_rules::DeckSlotPressEnum::RefuseNoMoreOwnedPack:
        pack_view::PlayErrorSound();
        item->Bump();
        pack_view::Toast(deck_rules::NoMoreOwnedPackToast, press.ToastDelay, deck_rules::RefusalToastDuration);
        return PackPressResultEnum::Refused;
    }
    return PackPressResultEnum::Refused;
}

PackPressResultEnum PatternPanelUIController::HandleInputSelectDeckItem(int deckItemIndex) {
    PatternDeckItemUIController* item = _deckUIController ? _deckUIController->Item(deckItemIndex) : nullptr;
    if (!item) return PackPressResultEnum::Refused;
    pack_view::PlayButtonSound();
    // With an owned pack selected, the press on a slot is a placement and does not select the
    // slot.
    if (_selectedOwnedPackItem && _selectedOwnedPackItem->Pack()) {
        OwnedPackUIController* owned = _selectedOwnedPackItem;
        // Writes the pack into the slot and returns the id of the one it replaces. If slot 2 held
        // "birch" and "maple" is selected, slot 2 gets "maple", previous is "birch", and both
        // packs and the slot are redrawn.
        std::string previous =
            deck_rules::PlacePack(UserDataManager::Deck(), item->SavedDeckItemIndex(), owned->Pack()->ID());
        item->RefreshView();
        if (_collectionUIController) _collectionUIController->RefreshOwnedPack(previous);
        owned->RefreshView();
        ClearSelectedOwnedPackItem();
        return PackPressResultEnum::Placed;
    }
    // Compared before the clearing, which sets the pointer to null. Pressing the same slot twice
    // deselects it, while pressing another slot moves the selection there.
    bool wasSelected = _selectedDeckItem == item;
    ClearSelectedDeckItem();
    if (wasSelected) return PackPressResultEnum::Deselected;
    _selectedDeckItem = item;
    DisplaySelectedDeckItem();
    return PackPressResultEnum::Selected;
}

void PatternPanelUIController::AttemptInputDeckItemSelectedButton() {
    PatternDeckItemUIController* item = _selectedDeckItem;
    if (!item) {
        DebugHelper::LogError(
            "ERROR: OnDeckItemSelectedButtonClick with a NULL _selectedDeckItem ??? What's going on ???");
        return;
    }
    // Kept in a local because the Empty branch asks what the slot was after SetAsEmpty has changed
    // it.
    DeckItemStateEnum state = item->State();
    deck_rules::SlotActionEnum action = deck_rules::ResolveSelectedSlotAction(
        state, UserDataManager::NbFilledDeckItem(), UserDataManager::OwnsMorePackThanFilledDeckItem());
    switch (action) {
    case deck_rules::SlotActionEnum::None: break;
    case deck_rules::SlotActionEnum::Randomize:
        pack_view::PlayButtonSound();
        item->SetAsRandom();
        ClearSelectedDeckItem();
        break;
    case deck_rules::SlotActionEnum::Empty: {
        pack_view::PlayButtonSound();
        // Has to be read before the slot is emptied. Its owned view is then refreshed, since the
        // pack is no longer in the deck.
        std::string previous = state == DeckItemStateEnum::Packed ? item->PatternPackID() : std::string();
        item->SetAsEmpty();
        if (_collectionUIController) _collectionUIController->RefreshOwnedPack(previous);
        // Emptying a random slot ends the selection, whereas a slot that held a pack stays
        // selected so that another can be chosen.
        if (state == DeckItemStateEnum::Randomized) {
            ClearSelectedDeckItem();
        } else {
            // Still selected: its action is now to draw a random pack.
            item->StartRoutine(item->DoSelect());
            // Repeated because the pack just taken out can now be chosen for this slot as well.
            if (_collectionUIController) _collectionUIController->DisplayOwnedPacksAvailableForSelection(true);
        }
        break;
    }
    case deck_rules::SlotActionEnum::RefuseNoMoreOwnedPack:
    case deck_rules::SlotActionEnum::RefuseMinNumber:
        // Both refusals leave the slot and the selection unchanged; the toast's text and duration
        // come from the action.
        pack_view::PlayErrorSound();
        item->Bump();
        pack_view::Toast(deck_rules::ToastOf(action), 0, deck_rules::ToastDurationOf(action));
        break;
    }
}

// Unfolding counts as well, so presses are taken from the start of the opening slide, but not
// while the card folds.
PackPressResultEnum PatternPanelUIController::AttemptInputOwnedPackButton(OwnedPackUIController* ownedPack) {
    // The owned packs are reachable only while the card is unfolded.
    if (_machine.State() != PatternPanelStateEnum::Unfold_Collection &&
        _machine.State() != PatternPanelStateEnum::Unfolding)
        return PackPressResultEnum::Refused;
    return HandleInputSelectOwnedPack(ownedPack);
}

PackPressResultEnum PatternPanelUIController::HandleInputSelectOwnedPack(OwnedPackUIController* newSelected) {
    if (!newSelected || !newSelected->Pack()) return PackPressResultEnum::Refused;
    const std::string& packID = newSelected->Pack()->ID();
    // Gives the index of the slot that has the pack, or a negative number when none has. Stopping
    // here keeps a pack from being placed in two slots.
    int holding = deck_rules::SlotHoldingPack(UserDataManager::Deck(), packID);
    if (holding >= 0) {
        // Already in the deck: the pack and, when no pack is selected, its slot bump.
        pack_view::PlayErrorSound();
        newSelected->StartRoutine(newSelected->DoAlertNonSelectable());
        // While an owned pack is selected the slots wiggle as possible targets, and a bump would
        // end the wiggle of this one.
        if (!_selectedOwnedPackItem && _deckUIController)
            if (PatternDeckItemUIController* slot = _deckUIController->Item(holding))
                slot->StartRoutine(slot->DoAlertNonSelectable());
        return PackPressResultEnum::Refused;
    }
    pack_view::PlayButtonSound();
    if (_selectedDeckItem) {
        PatternDeckItemUIController* slot = _selectedDeckItem;
        // Mirrors the placement made from a slot press, with the slot chosen first and the pack
        // second.
        std::string previous = deck_rules::PlacePack(UserDataManager::Deck(), slot->SavedDeckItemIndex(), packID);
        slot->RefreshView();
        if (_collectionUIController) _collectionUIController->RefreshOwnedPack(previous);
        newSelected->RefreshView();
        ClearSelectedDeckItem();
        return PackPressResultEnum::Placed;
    }
    // The same toggle as for slots: a second press on the selected pack deselects it.
    bool wasSelected = _selectedOwnedPackItem == newSelected;
    ClearSelectedOwnedPackItem();
    if (wasSelected) return PackPressResultEnum::Deselected;
    _selectedOwnedPackItem = newSelected;
    DisplaySelectedOwnedPack();
    return PackPressResultEnum::Selected;
}

void PatternPanelUIController::DisplaySelectedDeckItem() {
    if (!_selectedDeckItem) return;
    _selectedDeckItem->StartRoutine(_selectedDeckItem->DoSelect());
    if (_collectionUIController) _collectionUIController->DisplayOwnedPacksAvailableForSelection(true);
}

void PatternPanelUIController::DisplaySelectedOwnedPack() {
    if (!_selectedOwnedPackItem) return;
    _selectedOwnedPackItem->StartRoutine(_selectedOwnedPackItem->DoSelect());
    // The wiggles mark where the selected pack can go; Locked slots stay still.
    if (_deckUIController) _deckUIController->DisplayDeckItemsAvailableForSelection(true);
}

void PatternPanelUIController::ClearSelectedDeckItem() {
    // Callers may clear without testing for a selection first.
    if (!_selectedDeckItem) return;
    _selectedDeckItem->StartRoutine(_selectedDeckItem->DoClearSelection());
    // Set to null at once, while the closing routine goes on running on the slot view itself.
    _selectedDeckItem = nullptr;
    if (_collectionUIController) _collectionUIController->DisplayOwnedPacksAvailableForSelection(false);
}

void PatternPanelUIController::ClearSelectedOwnedPackItem() {
    if (!_selectedOwnedPackItem) return;
    _selectedOwnedPackItem->StartRoutine(_selectedOwnedPackItem->DoClearSelection());
    _selectedOwnedPackItem = nullptr;
    // Resets the picture of each slot view, so no wiggle outlasts the selection.
    if (_deckUIController) _deckUIController->DisplayDeckItemsAvailableForSelection(false);
}

PatternPackCollectionPreviewUIController* PatternPanelUIController::GetCollectionPreview(PackTypeEnum packType) const {
    return _collectionUIController ? _collectionUIController->GetCollectionPreview(packType) : nullptr;
}

void PatternPanelUIController::RefreshViewOnNewOwnedPack(MenuUIController* menuController,
                                                         const PatternPackSO& newPack) {
    // Selections go first, so none stays open while the new pack changes both the deck and the
    // owned list.
    ClearSelectedDeckItem();
    ClearSelectedOwnedPackItem();
    // Neither this routine nor the next is awaited. This one keeps a pointer to the pack, so the
    // pack has to outlive the call; the next one takes a copy of the id.
    if (_collectionUIController)
        StartRoutine(_collectionUIController->DoRefreshViewOnNewOwnedPack(menuController, &newPack));
    StartRoutine(DoAlertForcePatternPackInEmptySlotIfAny(newPack.ID()));
}

engine::Routine PatternPanelUIController::DoAlertForcePatternPackInEmptySlotIfAny(std::string packID) {
    // Takes the first Empty slot in the row; Randomized slots are left as they are.
    PatternDeckItemUIController* empty =
        _deckUIController ? _deckUIController->FirstInState(DeckItemStateEnum::Empty) : nullptr;
    // A pack already in the deck never takes a second slot.
    if (!empty || packID.empty() || UserDataManager::Deck().ContainsPack(packID)) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The slot holds the pack from the start of this routine, but the owned view is refreshed
    // after both punches, about 1.2 s later.
    co_await empty->DoAlertForcePatternPack(packID);
    if (_collectionUIController) _collectionUIController->RefreshOwnedPack(packID);
}

engine::Routine PatternPanelUIController::DoAlertNewSlotIsUnlocking() {
    // Unlocks one slot per call, the first Locked one in the row. A second call finds the next,
    // because the first slot is already marked Empty.
    PatternDeckItemUIController* locked =
        _deckUIController ? _deckUIController->FirstInState(DeckItemStateEnum::Locked) : nullptr;
    if (!locked) co_return;
    co_await locked->DoAlertIsUnlocking();
}

void PatternPanelUIController::RefreshDeckView() {
    if (_deckUIController) _deckUIController->RefreshView();
}

// Switches the object off and leaves the selections and the machine's state as they are.
void PatternPanelUIController::Hide() { GetGameObject()->SetActive(false); }

} // namespace odlet
