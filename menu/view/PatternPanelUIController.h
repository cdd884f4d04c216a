// The pattern panel: the card at the right edge of the menu where the player
// arranges the deck. Folded, only the deck shows, a strip one fifth of the
// screen wide; unfolded, the card covers the screen and shows the pack
// collection beside the deck. The player selects a slot and an owned pack,
// in either order, to put that pack in the slot; a selected slot offers one
// action: fill an empty slot with a random pack, or empty a filled one. The
// deck keeps at least three filled slots and is saved when the card folds.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/PatternPanelStateMachine.h"
#include "progress/ProgressEnums.h"

#include <string>

namespace engine {
class RectTransform;
} // namespace engine

namespace odlet {

class FoldingButtonPanelUIController;
class MenuUIController;
class OwnedPackUIController;
class PatternDeckItemUIController;
class PatternDeckPanelUIController;
class PatternPackCollectionPanelUIController;
class PatternPackCollectionPreviewUIController;
class PatternPackSO;

// What a press on a deck slot or an owned pack did.
enum class PackPressResultEnum {
    Refused,    // nothing changed (locked, already in the deck, panel not open)
    Selected,   // it is now the selection
    Deselected, // it was the selection and no longer is
    Placed,     // a pack went into a slot
};

class PatternPanelUIController : public engine::Component {
public:
    PatternPanelUIController(engine::RectTransform* card, FoldingButtonPanelUIController* folding,
                             PatternDeckPanelUIController* deck, PatternPackCollectionPanelUIController* collection);

    engine::Routine DoSetup(MenuUIController* menuController);
    // Each press reports what it did, so a lesson waits for a press that
    // works: the fold button whether a move started, a slot or an owned pack
    // what became of the selection.
    bool AttemptInputFoldButton();
    PackPressResultEnum AttemptInputDeckItemButton(int deckItemIndex);
    void AttemptInputDeckItemSelectedButton();
    PackPressResultEnum AttemptInputOwnedPackButton(OwnedPackUIController* ownedPack);
    engine::Routine DoUnfold(bool unfold);

    PatternPackCollectionPreviewUIController* GetCollectionPreview(PackTypeEnum packType) const;
    void RefreshViewOnNewOwnedPack(MenuUIController* menuController, const PatternPackSO& newPack);
    engine::Routine DoAlertForcePatternPackInEmptySlotIfAny(std::string packID);
    engine::Routine DoAlertNewSlotIsUnlocking();
    void RefreshDeckView();
    void Hide();

    PackPressResultEnum HandleInputSelectDeckItem(int deckItemIndex);
    PackPressResultEnum HandleInputSelectOwnedPack(OwnedPackUIController* newSelected);
    void ClearSelectedDeckItem();
    void ClearSelectedOwnedPackItem();
    void DisplaySelectedDeckItem();
    void DisplaySelectedOwnedPack();

    PatternPanelStateEnum State() const { return _machine.State(); }
    PatternDeckItemUIController* SelectedDeckItem() const { return _selectedDeckItem; }
    OwnedPackUIController* SelectedOwnedPack() const { return _selectedOwnedPackItem; }
    PatternDeckPanelUIController* Deck() const { return _deckUIController; }
    PatternPackCollectionPanelUIController* Collection() const { return _collectionUIController; }
    FoldingButtonPanelUIController* Folding() const { return _foldingUIController; }
    engine::RectTransform* Card() const { return _card; }
    // The card's x where it rests folded and unfolded.
    float FoldedX() const { return _designedX + (1 - PatternPanelStateMachine::DeckPercentWidth) * ScreenWidth(); }
    float UnfoldedX() const { return _designedX; }

protected:
    void Awake() override;

private:
    // The width the card moves by: the canvas's, in reference units.
    float ScreenWidth() const;
    engine::Routine DoSlideTo(float x, float duration, float delay);

    engine::RectTransform* _card;
    FoldingButtonPanelUIController* _foldingUIController;
    PatternDeckPanelUIController* _deckUIController;
    PatternPackCollectionPanelUIController* _collectionUIController;
    float _designedX = 0;
    float _panelXOffset = 0;
    PatternPanelStateMachine _machine;
    PatternDeckItemUIController* _selectedDeckItem = nullptr;
    OwnedPackUIController* _selectedOwnedPackItem = nullptr;
};

} // namespace odlet
