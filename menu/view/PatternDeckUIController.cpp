// The deck's slot views, their row and the fold button's icon.
#include "menu/view/PatternDeckUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/PackViewMotion.h"
#include "progress/PatternPackSO.h"

namespace odlet {

namespace {

// Draws the deck row from the saved deck. A slot view holds an index and looks its slot up again
// for each read or write, so the save data decides what is shown. The panel binds view i to slot i
// in Setup, and its later calls go through the same list of views. State changes write the slot
// first and redraw afterwards, with the coroutines playing punches and bar openings around that.
// Setup has to run first, because an unbound view's index is 0 and it would read the first slot.
constexpr float UnlockPunch = 0.3f;
constexpr float UnlockPunchDuration = 0.6f;

} // namespace

void PatternDeckItemUIController::Awake() {
    if (_selectionPanel) {
        // The bar starts at x scale 0, so that the first DoSelect opens it from nothing instead of
        // showing it at full width.
        _selectionPanel->GetTransform()->SetLocalScale({0, 1, 1});
        _selectionPanel->GetGameObject()->SetActive(false);
    }
}

// With 4 slots, indexes 0 to 3 give a slot, while -1 or 4 gives null, which callers have to test.
// The pointer leads into the deck's own list, so it is used at once and not kept.
SavedDeckItem* PatternDeckItemUIController::Slot() const {
    auto& slots = UserDataManager::Deck().DeckItems;
    if (_savedDeckItemIndex < 0 || _savedDeckItemIndex >= int(slots.size())) return nullptr;
    return &slots[_savedDeckItemIndex];
}

DeckItemStateEnum PatternDeckItemUIController::State() const {
    SavedDeckItem* slot = Slot();
    return slot ? slot->State : DeckItemStateEnum::Locked;
}

std::string PatternDeckItemUIController::PatternPackID() const {
    SavedDeckItem* slot = Slot();
    return slot ? slot->PatternPackID : std::string();
}

void PatternDeckItemUIController::Setup(int savedDeckItemIndex) {
    _savedDeckItemIndex = savedDeckItemIndex;
    RefreshView();
}

void PatternDeckItemUIController::ShowSprite(const std::string& sprite) {
    // Recorded before loading, so ShownSprite() gives the name asked for even when the image falls
    // back to the placeholder.
    _shownSprite = sprite;
    pack_view::ShowSprite(_image, sprite);
}

void PatternDeckItemUIController::RefreshView() {
    DeckItemStateEnum state = State();
    if (state != DeckItemStateEnum::Packed) {
        ShowSprite(pack_view::DeckSprite(state));
        return;
    }
    // A pack the catalogue lacks shows the placeholder (and is logged once).
    const PatternPackSO* pack = pack_view::FindPack(PatternPackID());
    ShowSprite(pack ? pack->PreviewSprite() : std::string());
}

void PatternDeckItemUIController::SetAsRandom() {
    // Without a slot nothing is written, and the refresh draws the Locked sprite because State()
    // falls back to Locked.
    if (SavedDeckItem* slot = Slot()) slot->SetAsRandom();
    RefreshView();
}

void PatternDeckItemUIController::SetAsEmpty() {
    if (SavedDeckItem* slot = Slot()) slot->SetAsEmpty();
    RefreshView();
}

void PatternDeckItemUIController::SetAsPacked(const std::string& patternPackID) {
    if (SavedDeckItem* slot = Slot()) slot->SetAsPacked(patternPackID);
    RefreshView();
}

bool PatternDeckItemUIController::IsSelectionShown() const {
    // Reads the panel's active flag rather than _isSelected, which DoSelect sets a frame later.
    return _selectionPanel && _selectionPanel->GetGameObject()->ActiveSelf();
}

engine::Routine PatternDeckItemUIController::DoSelect() {
    if (_selectionPanel) {
        engine::Transform* bar = _selectionPanel->GetTransform();
        // Ends a closing tween still running on the bar, which would pull the x scale towards 0
        // against the new opening.
        engine::TweenManager::KillTarget(bar);
        _selectionPanel->GetGameObject()->SetActive(true);
        // The picture depends on the state at this moment: the randomize one for an Empty slot,
        // the other one for the rest. After a change of state DoSelect has to run again to update
        // it.
        pack_view::ShowSprite(_selectionImage, pack_view::SelectionSprite(State() == DeckItemStateEnum::Empty));
        // Not awaited, so _isSelected can turn true while the bar is still opening.
        pack_view::ScaleXTo(bar, 1, SelectionBarDuration);
    }
    co_await engine::NextFrame{};
    _isSelected = true;
}

engine::Routine PatternDeckItemUIController::DoClearSelection() {
    if (_selectionPanel) {
        engine::Transform* bar = _selectionPanel->GetTransform();
        engine::TweenManager::KillTarget(bar);
        pack_view::ScaleXTo(bar, 0, SelectionBarDuration);
    }
    co_await engine::NextFrame{};
    if (_selectionPanel) _selectionPanel->GetGameObject()->SetActive(false);
    _isSelected = false;
}

void PatternDeckItemUIController::AlertIfAvailableForSelection() {
    engine::Transform* picture = _image ? _image->GetTransform() : nullptr;
    if (!picture) return;
    engine::TweenManager::KillTarget(picture);
    // A wiggle cut short may leave the picture tilted, and the next one would start from that
    // angle. A Locked slot ends up upright and still.
    picture->SetLocalRotationZ(0);
    if (State() != DeckItemStateEnum::Locked) pack_view::Wiggle(picture);
}

void PatternDeckItemUIController::StopAlerting() {
    if (_image) pack_view::ResetMotion(_image->GetTransform());
}

void PatternDeckItemUIController::Bump() {
    if (!_image) return;
    // Without this reset, a bump during an earlier one could take a half-grown scale as its rest
    // scale. It also ends a wiggle running on this picture.
    pack_view::ResetMotion(_image->GetTransform());
    pack_view::PunchScale(_image->GetTransform(), 0.2f, 0.4f);
}

engine::Routine PatternDeckItemUIController::DoAlertNonSelectable() {
    Bump();
    co_await engine::NextFrame{};
}

engine::Routine PatternDeckItemUIController::DoAlertIsUnlocking() {
    // The slot becomes Empty before the animation, so a search for a Locked slot already passes it
    // by. The picture keeps its former sprite through the first 0.6 s punch and changes between
    // the two.
    if (SavedDeckItem* slot = Slot()) slot->SetAsEmpty();
    engine::Transform* picture = _image ? _image->GetTransform() : nullptr;
    pack_view::ResetMotion(picture);
    co_await engine::WaitTween{pack_view::PunchScale(picture, UnlockPunch, UnlockPunchDuration)};
    ShowSprite(pack_view::DeckSprite(DeckItemStateEnum::Empty));
    co_await engine::WaitTween{pack_view::PunchScale(picture, UnlockPunch, UnlockPunchDuration)};
}

engine::Routine PatternDeckItemUIController::DoAlertForcePatternPack(std::string packID) {
    // Written before the punches, so the deck holds the pack even while the old picture is still
    // shown.
    if (SavedDeckItem* slot = Slot()) slot->SetAsPacked(packID);
    const PatternPackSO* pack = pack_view::FindPack(packID);
    std::string sprite = pack ? pack->PreviewSprite() : std::string();
    engine::Transform* picture = _image ? _image->GetTransform() : nullptr;
    pack_view::ResetMotion(picture);
    co_await engine::WaitTween{pack_view::PunchScale(picture, UnlockPunch, UnlockPunchDuration)};
    ShowSprite(sprite);
    co_await engine::WaitTween{pack_view::PunchScale(picture, UnlockPunch, UnlockPunchDuration)};
}

void PatternDeckPanelUIController::Setup() {
    // With 6 slots in the settings and 8 views, views 0 to 5 are bound and 6 and 7 are switched
    // off.
    int nbSlots = ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSlotInDeck
                                           : int(UserDataManager::Deck().DeckItems.size());
    for (int i = 0; i < int(_deckItems.size()); ++i) {
        // Views beyond the deck's slots are not used.
        _deckItems[i]->GetGameObject()->SetActive(i < nbSlots);
        if (i < nbSlots) _deckItems[i]->Setup(i);
    }
}

void PatternDeckPanelUIController::RefreshView() {
    for (PatternDeckItemUIController* item : _deckItems) item->RefreshView();
}

void PatternDeckPanelUIController::DisplayDeckItemsAvailableForSelection(bool display) {
    for (PatternDeckItemUIController* item : _deckItems) {
        if (display) {
            item->AlertIfAvailableForSelection();
        } else {
            item->StopAlerting();
        }
    }
}

void PatternDeckPanelUIController::EmptyFirstRandomizedDeckItem() {
    if (PatternDeckItemUIController* item = FirstInState(DeckItemStateEnum::Randomized)) item->SetAsEmpty();
}

PatternDeckItemUIController* PatternDeckPanelUIController::Item(int index) const {
    // Checked against the number of views, not of slots, so a switched-off view can be returned
    // too.
    if (index < 0 || index >= int(_deckItems.size())) return nullptr;
    return _deckItems[index];
}

PatternDeckItemUIController* PatternDeckPanelUIController::FirstInState(DeckItemStateEnum state) const {
    // Inactive views are passed over: they were never bound, so they would report the state of
    // slot 0.
    for (PatternDeckItemUIController* item : _deckItems)
        if (item->GetGameObject()->ActiveSelf() && item->State() == state) return item;
    return nullptr;
}

void FoldingButtonPanelUIController::UpdateIconState(bool canFold) {
    _showsCanFold = canFold;
    pack_view::ShowSprite(_buttonImage, canFold ? _canFoldImage : _canUnfoldImage);
}

} // namespace odlet
