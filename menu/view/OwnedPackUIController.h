// The owned packs of the unfolded pattern panel: a horizontally scrolling
// collection of columns, each of three places, staggered (even columns
// aligned to the top, odd ones to the bottom). A place shows one owned pack,
// greyed while the deck holds it; its press goes to the menu's gate with its
// column and place. Places are never removed during a visit.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/OwnedPackLayout.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine

namespace odlet {

class MenuUIController;
class OwnedPackUIController;
class PatternPackSO;

// A press on an owned pack and a pack that changed hands, as event arguments.
struct OwnedPackEventArgs {
    OwnedPackUIController* Value = nullptr;
    int SubCollectionIndex = 0;
    int ItemIndex = 0;
};
struct PatternPackEventArgs {
    const PatternPackSO* Value = nullptr;
};

class OwnedPackUIController : public engine::Component {
public:
    static constexpr float SelectionBarDuration = 0.1f;
    static constexpr float GreyedAlpha = 0.6f;

    OwnedPackUIController(engine::RectTransform* selectionPanel, engine::Image* previewImage,
                          engine::Button* packButton)
        : _selectionPanel(selectionPanel), _previewImage(previewImage), _packButton(packButton) {}

    engine::Button* PackButton() const { return _packButton; }
    engine::Image* PreviewImage() const { return _previewImage; }
    // The pack shown; none for an empty place.
    const PatternPackSO* Pack() const { return _pack; }

    void SetOwnedPack(const PatternPackSO* pack);
    // Greyed while the deck holds the pack, white otherwise.
    void RefreshView();
    bool IsGreyed() const;
    void AlertHasJustBecomeOwned();
    void AlertIfAvailableForSelection();
    void StopAlerting();
    engine::Routine DoAlertNonSelectable();
    engine::Routine DoSelect();
    engine::Routine DoClearSelection();
    bool IsSelected() const { return _isSelected; }

protected:
    void Awake() override;

private:
    engine::RectTransform* _selectionPanel;
    engine::Image* _previewImage;
    engine::Button* _packButton;
    const PatternPackSO* _pack = nullptr;
    bool _isSelected = false;
};

class OwnedSubCollectionUIController : public engine::Component {
public:
    explicit OwnedSubCollectionUIController(std::array<OwnedPackUIController*, OwnedPackLayout::PlacesPerColumn> places)
        : _ownedPacks(places) {}

    const std::array<OwnedPackUIController*, OwnedPackLayout::PlacesPerColumn>& OwnedPacks() const {
        return _ownedPacks;
    }
    bool HasAvailablePlaceHolder() const { return GetNextAvailablePlaceHolderIndex() >= 0; }
    int GetNextAvailablePlaceHolderIndex() const;
    // The next free place shows the pack; its press calls the menu with this
    // column's index and the place's. Returns the place, none when full.
    OwnedPackUIController* AddAndRegisterOwnedPack(MenuUIController* menuController, const PatternPackSO* ownedPack);
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

protected:
    void OnDestroy() override;

private:
    int _index = 0;
    std::array<OwnedPackUIController*, OwnedPackLayout::PlacesPerColumn> _ownedPacks;
};

class OwnedCollectionUIController : public engine::Component {
public:
    // Columns are made in code: this wide and high, their places this big.
    static constexpr float ColumnWidth = 190;
    static constexpr float PlaceSize = 140;

    // ownedCollection: the scroll view's content, parent of the columns.
    explicit OwnedCollectionUIController(engine::RectTransform* ownedCollection) : _ownedCollection(ownedCollection) {}

    engine::Routine DoSetup();
    engine::Routine DoAddAndRegisterOwnedPatternPack(MenuUIController* menuController, const PatternPackSO* ownedPack);
    engine::Routine DoWaitAddSubCollection();
    engine::Routine DoAddEmptyPlaceHolderToLookGood();

    OwnedPackUIController* GetOwnedPack(const std::string& patternPackID) const;
    void RefreshOwnedPack(const std::string& patternPackID);
    void AlertPackHasJustBecomeOwned(const std::string& patternPackID);
    void DisplayOwnedPacksAvailableForSelection(bool display);

    const std::vector<OwnedSubCollectionUIController*>& SubCollections() const { return _subCollections; }
    // The place of column c, item i; none outside.
    OwnedPackUIController* Place(int column, int item) const;
    // The content's width with that many columns (they overlap, staggered).
    static float ContentWidth(int nbColumns);

private:
    OwnedSubCollectionUIController* MakeColumn(int index);

    engine::RectTransform* _ownedCollection;
    std::vector<OwnedSubCollectionUIController*> _subCollections;
    float _scrollViewWidth = 0;
};

} // namespace odlet
