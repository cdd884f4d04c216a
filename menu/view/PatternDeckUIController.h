// The deck's views in the pattern panel: one slot view over each saved slot
// (its picture by state, the action bar under a selected slot, its wiggles
// and bumps), the row of slot views, and the fold button's icon. A slot
// view keeps no state of its own: it reads its saved slot each time.
#pragma once

#include "core/savedata/SavedDeck.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine

namespace odlet {

class PatternDeckItemUIController : public engine::Component {
public:
    static constexpr float SelectionBarDuration = 0.2f;

    PatternDeckItemUIController(engine::Image* image, engine::Button* button, engine::RectTransform* selectionPanel,
                                engine::Image* selectionImage)
        : _image(image), _button(button), _selectionPanel(selectionPanel), _selectionImage(selectionImage) {}

    void Setup(int savedDeckItemIndex);
    int SavedDeckItemIndex() const { return _savedDeckItemIndex; }
    // Read from the saved slot; Locked for a slot the deck does not have.
    DeckItemStateEnum State() const;
    std::string PatternPackID() const;

    // The picture by state: the library's sprites, a packed slot its pack's preview.
    void RefreshView();
    void SetAsRandom();
    void SetAsEmpty();
    void SetAsPacked(const std::string& patternPackID);

    engine::Routine DoSelect();
    engine::Routine DoClearSelection();
    bool IsSelected() const { return _isSelected; }
    // The action bar is open (or opening).
    bool IsSelectionShown() const;

    void AlertIfAvailableForSelection();
    void StopAlerting();
    void Bump();
    engine::Routine DoAlertNonSelectable();
    engine::Routine DoAlertIsUnlocking();
    engine::Routine DoAlertForcePatternPack(std::string packID);

    engine::Image* Picture() const { return _image; }
    engine::Button* Button() const { return _button; }
    engine::Image* SelectionImage() const { return _selectionImage; }
    // The sprite the picture was last asked to show.
    const std::string& ShownSprite() const { return _shownSprite; }

protected:
    void Awake() override;

private:
    SavedDeckItem* Slot() const;
    void ShowSprite(const std::string& sprite);

    engine::Image* _image;
    engine::Button* _button;
    engine::RectTransform* _selectionPanel;
    engine::Image* _selectionImage;
    bool _isSelected = false;
    int _savedDeckItemIndex = 0;
    std::string _shownSprite;
};

class PatternDeckPanelUIController : public engine::Component {
public:
    explicit PatternDeckPanelUIController(std::vector<PatternDeckItemUIController*> deckItems)
        : _deckItems(std::move(deckItems)) {}

    // Slot view i shows saved slot i, for every slot of the settings' deck.
    void Setup();
    void RefreshView();
    void DisplayDeckItemsAvailableForSelection(bool display);
    void EmptyFirstRandomizedDeckItem();
    const std::vector<PatternDeckItemUIController*>& DeckItems() const { return _deckItems; }
    // The view of slot i; none outside the deck.
    PatternDeckItemUIController* Item(int index) const;
    // The first view whose slot is in that state; none when no slot is.
    PatternDeckItemUIController* FirstInState(DeckItemStateEnum state) const;

private:
    std::vector<PatternDeckItemUIController*> _deckItems;
};

class FoldingButtonPanelUIController : public engine::Component {
public:
    FoldingButtonPanelUIController(engine::Image* buttonImage, std::string canFoldSprite, std::string canUnfoldSprite)
        : _buttonImage(buttonImage), _canFoldImage(std::move(canFoldSprite)),
          _canUnfoldImage(std::move(canUnfoldSprite)) {}

    void UpdateIconState(bool canFold);
    bool ShowsCanFold() const { return _showsCanFold; }

private:
    engine::Image* _buttonImage;
    std::string _canFoldImage;
    std::string _canUnfoldImage;
    bool _showsCanFold = false;
};

} // namespace odlet
