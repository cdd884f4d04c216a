// The menu's input modes: which controls the gate admits. NoFilter when no
// lesson runs; the menu tutorial sets the others.
#pragma once

namespace odlet {

enum class MenuInputModeEnum {
    NoFilter = 0,
    StartNewGameOnly = 1,
    OpenPatternPanelOnly = 2,
    BrowseCollectionOnly = 3,
    SelectNewlyBoughtPackOnly = 4,
    SelectFirstDeckSlotOnly = 5,
    ClosePatternPanelOnly = 6,
    OpenPanelViaNewSlotOnly = 7,
    SelectFirstOwnedPackOnly = 8,
    RedeemObjectiveRewardOnly = 9,
    OpenGoldChestOnly = 10,
};

inline constexpr int MenuInputModeCount = 11;

} // namespace odlet
