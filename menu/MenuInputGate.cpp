// The gate's table.
#include "menu/MenuInputGate.h"

namespace odlet::menu_gate {

namespace {

using M = MenuInputModeEnum;

// The owned pack a lesson points at: column 0, at that place.
bool IsOwnedPackAt(int column, int place, int wantedPlace) { return column == 0 && place == wantedPlace; }

// Each control lists the lessons that admit it. The default index and place of -1 match no slot or
// pack, so a caller that omits them is refused for those controls.
bool AdmitsInLesson(MenuControlEnum control, MenuInputModeEnum mode, int index, int place) {
    switch (control) {
    case MenuControlEnum::Play:
    case MenuControlEnum::PlayTrianglePatchwork:
    case MenuControlEnum::PlayPhyllotaxiePatchwork: return mode == M::StartNewGameOnly;
    case MenuControlEnum::GoldChest: return mode == M::OpenGoldChestOnly;
    case MenuControlEnum::GetObjectiveReward: return mode == M::RedeemObjectiveRewardOnly;
    // One control both opens and closes the panel, so both lessons admit it.
    case MenuControlEnum::PatternPanelFold: return mode == M::OpenPatternPanelOnly || mode == M::ClosePatternPanelOnly;
    case MenuControlEnum::DeckItem:
        // Indexes start at 0: the first lesson wants the first slot, the other the third.
        return (mode == M::SelectFirstDeckSlotOnly && index == 0) || (mode == M::OpenPanelViaNewSlotOnly && index == 2);
    case MenuControlEnum::OwnedPack:
        // For an owned pack, index carries the column.
        return (mode == M::SelectNewlyBoughtPackOnly && IsOwnedPackAt(index, place, 2)) ||
               (mode == M::SelectFirstOwnedPackOnly && IsOwnedPackAt(index, place, 0));
    case MenuControlEnum::BrowseCollection: return mode == M::BrowseCollectionOnly;
    // Controls without a case, such as Shop and Settings, are refused in every lesson.
    default: return false;
    }
}

} // namespace

bool Admits(MenuControlEnum control, MenuInputModeEnum mode, int index, int place) {
    return mode == M::NoFilter || AdmitsInLesson(control, mode, index, place);
}

// A control added to the enumeration without a case here answers with the error sound.
MenuRefusalEnum RefusalOf(MenuControlEnum control) {
    switch (control) {
    case MenuControlEnum::Play:
    case MenuControlEnum::PlayTrianglePatchwork:
    case MenuControlEnum::PlayPhyllotaxiePatchwork:
    case MenuControlEnum::DeckItem:
    case MenuControlEnum::DeckItemSelected:
    case MenuControlEnum::OwnedPack:
    case MenuControlEnum::BrowseCollection: return MenuRefusalEnum::Silent;
    default: return MenuRefusalEnum::ErrorSound;
    }
}

} // namespace odlet::menu_gate
