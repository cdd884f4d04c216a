// The owned packs' places, columns and scrolling collection.
#include "menu/view/OwnedPackUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "game/view/GameScreenStyle.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/PackViewMotion.h"
#include "progress/PatternPackSO.h"

namespace odlet {

namespace {

// Builds a staggered collection of pack places in code and fills it from the first free place on.
// The collection makes columns, a column hands out its places, and a place draws its pack, its
// selection bar and its alerts. A new pack goes to the first column with room, and a column is
// added when none has any; the place's button then reports column and place index to the menu.
// Whether a place is greyed is not stored but read from the saved deck, so RefreshView has to run
// after the deck changes.
constexpr float ColumnHeight = 600;
// Distance between the centres of two neighbouring places: 175 less the place's 140 leaves a gap
// of 35. Three places take 2 * 175 + 140 = 490 of the 600 high column, and the 110 left over is
// the stagger between top and bottom columns.
constexpr float PlaceStep = 175;
constexpr engine::Color EmptyPlaceColor{0, 0, 0, 0.07f};

engine::Color Greyed() {
    // The settings may not be registered, in which case the screen style's grey stands in.
    engine::Color disabled =
        ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_DarkText_Disabled : game_style::Greyed;
    // The colour's own alpha is dropped for GreyedAlpha, whichever source it came from.
    return {disabled.r, disabled.g, disabled.b, OwnedPackUIController::GreyedAlpha};
}

} // namespace

// --- one place ------------------------------------------------------------------

void OwnedPackUIController::Awake() {
    _isSelected = false;
    if (_selectionPanel) {
        // Zero width is where DoSelect's growth starts from.
        _selectionPanel->GetTransform()->SetLocalScale({0, 1, 1});
        _selectionPanel->GetGameObject()->SetActive(false);
    }
}

// A null pack empties the place: the preview is hidden and RefreshView returns early.
void OwnedPackUIController::SetOwnedPack(const PatternPackSO* pack) {
    _pack = pack;
    if (_previewImage) {
        _previewImage->GetGameObject()->SetActive(pack != nullptr);
        if (pack) pack_view::ShowSprite(_previewImage, pack->PreviewSprite());
    }
    // Must follow ShowSprite, which sets the image's colour itself and would wipe out the greying.
    RefreshView();
}

bool OwnedPackUIController::IsGreyed() const { return _pack && UserDataManager::Deck().ContainsPack(_pack->ID()); }

void OwnedPackUIController::RefreshView() {
    if (!_previewImage || !_pack) return;
    // An image without a sprite keeps the placeholder colour, since white would show as a blank
    // bright square.
    bool loaded = _previewImage->GetSprite() != nullptr;
    if (IsGreyed()) {
        _previewImage->SetColor(Greyed());
    } else {
        _previewImage->SetColor(loaded ? engine::Color{1, 1, 1, 1} : pack_view::PlaceholderColor);
    }
}

// Kills the tweens on the place's own transform. The selection bar's tween targets the bar, so it
// runs on.
void OwnedPackUIController::StopAlerting() { pack_view::ResetMotion(GetTransform()); }

void OwnedPackUIController::AlertHasJustBecomeOwned() {
    // The punch starts from the scale it finds, so a motion still running is ended and undone
    // first.
    StopAlerting();
    pack_view::PunchScale(GetTransform(), 0.25f, 0.4f, 3)->OnComplete([this] {
        StopAlerting();
        RefreshView();
    });
}

// Wiggles a place whose pack can still go into the deck. An empty place, or one whose pack the
// deck holds, is just brought to rest.
void OwnedPackUIController::AlertIfAvailableForSelection() {
    StopAlerting();
    if (_pack && !UserDataManager::Deck().ContainsPack(_pack->ID())) pack_view::Wiggle(GetTransform());
}

// Ends when the punch has ended, so a caller can wait for it. A wiggle in progress is stopped and
// not started again here.
engine::Routine OwnedPackUIController::DoAlertNonSelectable() {
    StopAlerting();
    co_await engine::WaitTween{pack_view::PunchScale(GetTransform(), 0.1f, 0.3f)};
}

engine::Routine OwnedPackUIController::DoSelect() {
    if (_selectionPanel) {
        engine::Transform* bar = _selectionPanel->GetTransform();
        // A shrink still running would write the same scale; the growth then goes on from the
        // width reached.
        engine::TweenManager::KillTarget(bar);
        _selectionPanel->GetGameObject()->SetActive(true);
        co_await engine::WaitTween{pack_view::ScaleXTo(bar, 1, SelectionBarDuration)};
    }
    // Set after the bar is fully grown, so IsSelected stays false during the animation.
    _isSelected = true;
}

engine::Routine OwnedPackUIController::DoClearSelection() {
    if (_selectionPanel) {
        engine::Transform* bar = _selectionPanel->GetTransform();
        engine::TweenManager::KillTarget(bar);
        co_await engine::WaitTween{pack_view::ScaleXTo(bar, 0, SelectionBarDuration)};
        // Hidden after the tween, otherwise the bar would vanish without shrinking.
        _selectionPanel->GetGameObject()->SetActive(false);
    }
    _isSelected = false;
}

// --- one column -----------------------------------------------------------------

int OwnedSubCollectionUIController::GetNextAvailablePlaceHolderIndex() const {
    // The lowest free index wins, so a column fills from its upper place down. A null slot is
    // passed over and never counts as free.
    for (int i = 0; i < int(_ownedPacks.size()); ++i)
        if (_ownedPacks[i] && !_ownedPacks[i]->Pack()) return i;
    return -1;
}

OwnedPackUIController* OwnedSubCollectionUIController::AddAndRegisterOwnedPack(MenuUIController* menuController,
                                                                               const PatternPackSO* ownedPack) {
    int k = GetNextAvailablePlaceHolderIndex();
    if (k < 0 || !ownedPack) return nullptr;
    OwnedPackUIController* place = _ownedPacks[k];
    place->SetOwnedPack(ownedPack);
    if (engine::Button* button = place->PackButton()) {
        // Keeps one press from being reported twice if the button already had a listener.
        button->OnClick.RemoveAllListeners();
        // The place and k are fixed now, while the column's index is read through this at the time
        // of the press.
        button->OnClick.AddListener([menuController, place, this, k] {
            if (menuController) menuController->OnOwnedPackButtonClick(place, _index, k);
        });
    }
    return place;
}

// The listeners hold a pointer to this column, so they must not outlive it.
void OwnedSubCollectionUIController::OnDestroy() {
    for (OwnedPackUIController* place : _ownedPacks)
        if (place && place->PackButton()) place->PackButton()->OnClick.RemoveAllListeners();
}

// --- the collection ---------------------------------------------------------------

float OwnedCollectionUIController::ContentWidth(int nbColumns) {
    // Without this, zero columns would give the width of one column less a share.
    if (nbColumns <= 0) return 0;
    return ColumnWidth * (1 + (nbColumns - 1) * OwnedPackLayout::ColumnWidthShare);
}

OwnedSubCollectionUIController* OwnedCollectionUIController::MakeColumn(int index) {
    bool top = OwnedPackLayout::IsTopAligned(index);
    UIPlacement placement;
    placement.AnchorMin = placement.AnchorMax = {0, 0.5f};
    placement.Pivot = {0.5f, 0.5f};
    // Column 0 is centred at 95. The last column's right edge falls exactly on ContentWidth,
    // because both use the same step; change them together.
    placement.Position = {ColumnWidth / 2 + index * ColumnWidth * OwnedPackLayout::ColumnWidthShare, 0};
    placement.Size = {ColumnWidth, ColumnHeight};
    engine::RectTransform* column =
        UIBuilder::CreateRect((top ? "TopAlignedSubCollection" : "BottomAlignedSubCollection") + std::to_string(index),
                              _ownedCollection->GetTransform(), placement);

    std::array<OwnedPackUIController*, OwnedPackLayout::PlacesPerColumn> places{};
    for (int i = 0; i < OwnedPackLayout::PlacesPerColumn; ++i) {
        // Place 0 is the upper one in both cases. With three places a top column has y = 230, 55,
        // -120 and a bottom one 120, -55, -230.
        float y = top ? ColumnHeight / 2 - PlaceSize / 2 - i * PlaceStep
                      : -ColumnHeight / 2 + PlaceSize / 2 + (OwnedPackLayout::PlacesPerColumn - 1 - i) * PlaceStep;
        std::string name = "OwnedPack_" + std::to_string(index) + "_" + std::to_string(i);
        engine::Image* frame =
            UIBuilder::CreateImage(name, column->GetTransform(), UIPlacement::Centered({0, y}, {PlaceSize, PlaceSize}),
                                   game_style::Track, "round_panel");
        auto* button = frame->GetGameObject()->AddComponent<engine::Button>();
        engine::Image* preview =
            UIBuilder::CreateImage("Preview", frame->GetTransform(),
                                   UIPlacement::Centered({0, 6}, {PlaceSize - 26, PlaceSize - 26}), {1, 1, 1, 1});
        // The preview lies over the frame that carries the button and must not catch its presses.
        preview->RaycastTarget = false;
        preview->GetGameObject()->SetActive(false);
        UIPlacement barPlacement =
            UIPlacement::Centered({-(PlaceSize - 30) / 2, -PlaceSize / 2 + 10}, {PlaceSize - 30, 12});
        // With the pivot on the left edge the bar grows rightwards from x = -55 to 55 instead of
        // from its middle.
        barPlacement.Pivot = {0, 0.5f};
        engine::Image* bar =
            UIBuilder::CreateImage("SelectionBar", frame->GetTransform(), barPlacement, game_style::Sun, "round_panel");
        bar->RaycastTarget = false;
        places[i] = frame->GetGameObject()->AddComponent<OwnedPackUIController>(
            bar->GetComponent<engine::RectTransform>(), preview, button);
    }
    auto* sub = column->GetGameObject()->AddComponent<OwnedSubCollectionUIController>(places);
    sub->SetIndex(index);
    return sub;
}

engine::Routine OwnedCollectionUIController::DoSetup() {
    auto* self = GetComponent<engine::RectTransform>();
    _scrollViewWidth = self ? self->SizeDelta.x : 0;
    co_await DoAddEmptyPlaceHolderToLookGood();
}

engine::Routine OwnedCollectionUIController::DoAddEmptyPlaceHolderToLookGood() {
    // The callback gives the content's width with that many more columns. The number is settled
    // before the first one is added, so the growing list doesn't disturb it.
    int nb = OwnedPackLayout::NbFillerColumns(
        _scrollViewWidth, ColumnWidth, [this](int added) { return ContentWidth(int(_subCollections.size()) + added); });
    for (int i = 0; i < nb; ++i) co_await DoWaitAddSubCollection();
}

engine::Routine OwnedCollectionUIController::DoWaitAddSubCollection() {
    if (!_ownedCollection) co_return;
    // The index equals the column's position in the list; Place relies on that to find the column
    // a press reported.
    int index = int(_subCollections.size());
    _subCollections.push_back(MakeColumn(index));
    _ownedCollection->SizeDelta.x = ContentWidth(int(_subCollections.size()));
    // Spreads the building of several columns over several frames.
    co_await engine::WaitEndOfFrame{};
}

engine::Routine OwnedCollectionUIController::DoAddAndRegisterOwnedPatternPack(MenuUIController* menuController,
                                                                              const PatternPackSO* ownedPack) {
    if (!ownedPack) co_return;
    // Never two places for one pack.
    if (GetOwnedPack(ownedPack->ID())) co_return;
    OwnedSubCollectionUIController* column = nullptr;
    // Searching from the front fills the filler columns before the collection grows.
    for (OwnedSubCollectionUIController* sub : _subCollections)
        if (sub->HasAvailablePlaceHolder()) {
            column = sub;
            break;
        }
    if (!column) {
        co_await DoWaitAddSubCollection();
        // Still empty means there is no content to hold a column, so none was made.
        if (_subCollections.empty()) co_return;
        column = _subCollections.back();
    }
    column->AddAndRegisterOwnedPack(menuController, ownedPack);
    co_await engine::NextFrame{};
}

OwnedPackUIController* OwnedCollectionUIController::GetOwnedPack(const std::string& patternPackID) const {
    for (OwnedSubCollectionUIController* sub : _subCollections)
        for (OwnedPackUIController* place : sub->OwnedPacks())
            if (place && place->Pack() && place->Pack()->ID() == patternPackID) return place;
    return nullptr;
}

// Indices outside the collection give null, so a caller can pass them unchecked but must test the
// result.
OwnedPackUIController* OwnedCollectionUIController::Place(int column, int item) const {
    if (column < 0 || column >= int(_subCollections.size()) || item < 0 || item >= OwnedPackLayout::PlacesPerColumn)
        return nullptr;
    return _subCollections[column]->OwnedPacks()[item];
}

void OwnedCollectionUIController::RefreshOwnedPack(const std::string& patternPackID) {
    if (OwnedPackUIController* place = GetOwnedPack(patternPackID)) place->RefreshView();
}

void OwnedCollectionUIController::AlertPackHasJustBecomeOwned(const std::string& patternPackID) {
    if (OwnedPackUIController* place = GetOwnedPack(patternPackID)) place->AlertHasJustBecomeOwned();
}

void OwnedCollectionUIController::DisplayOwnedPacksAvailableForSelection(bool display) {
    for (OwnedSubCollectionUIController* sub : _subCollections)
        for (OwnedPackUIController* place : sub->OwnedPacks()) {
            if (!place) continue;
            if (display) {
                place->AlertIfAvailableForSelection();
            } else {
                place->StopAlerting();
            }
        }
}

} // namespace odlet
