// The menu's gate, as a table: which input mode admits which control, and
// how a refused press answers (the error sound, or nothing at all). The menu
// screen asks it before every gated control acts; a closed gate (a sequence
// running) refuses everything silently before the mode is looked at.
#pragma once

#include "menu/MenuInputModeEnum.h"

namespace odlet {

enum class MenuControlEnum {
    Play,
    PlayTrianglePatchwork,
    PlayPhyllotaxiePatchwork,
    Shop,
    Settings,
    Achievements,
    Coin,
    SkipperStock,
    WoodChest,
    GoldChest,
    ReloadObjective,
    GetObjectiveReward,
    PatternPanelFold,
    // The slot index is the press's first value.
    DeckItem,
    DeckItemSelected,
    // The owned pack's column and place are the press's two values.
    OwnedPack,
    BrowseCollection,
};

enum class MenuRefusalEnum { Silent, ErrorSound };

namespace menu_gate {

// Whether the mode admits the control; index and place say which slot or
// owned pack was pressed, for the modes that admit only one of them.
bool Admits(MenuControlEnum control, MenuInputModeEnum mode, int index = -1, int place = -1);
// How a refusal of that control answers.
MenuRefusalEnum RefusalOf(MenuControlEnum control);

} // namespace menu_gate

} // namespace odlet
