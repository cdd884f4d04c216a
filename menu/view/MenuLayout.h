// Where things sit on the menu, in the canvas's reference units (1080 x 1920,
// origin at the centre, y up), inside the safe area. The folded pattern panel
// keeps the right fifth of the screen; everything else shares the rest.
#pragma once

#include "engine/base/Vector.h"

namespace odlet::menu_layout {

constexpr float ReferenceWidth = 1080;
constexpr float ReferenceHeight = 1920;

// The part of the screen the folded pattern panel leaves free.
constexpr float FreeLeft = -540;
constexpr float FreeRight = 324;
constexpr float FreeCentreX = (FreeLeft + FreeRight) / 2;
constexpr float FreeWidth = FreeRight - FreeLeft;

// Rows, top to bottom: the header's three counters, the skipper strip, the
// chests, the title and the tip, the objective card, the play buttons.
constexpr engine::Vec2 HeaderCentre{FreeCentreX, 875};
constexpr engine::Vec2 HeaderSize{FreeWidth - 40, 130};
constexpr engine::Vec2 SkipperStripCentre{FreeCentreX, 745};
constexpr engine::Vec2 SkipperStripSize{FreeWidth - 200, 100};
constexpr engine::Vec2 ChestsCentre{FreeCentreX + 70, 520};
constexpr engine::Vec2 ChestsSize{FreeWidth - 180, 300};
constexpr engine::Vec2 TitleCentre{FreeCentreX + 70, 250};
constexpr engine::Vec2 TitleSize{FreeWidth - 180, 200};
constexpr engine::Vec2 TipCentre{(FreeRight - 380) / 2, 85};
constexpr engine::Vec2 TipSize{FreeRight + 380 - 20, 130};
// The pattern band behind the title and the tip, clear of the left menu and
// edge to edge with the tip's plate, from under the plate to the title's top.
constexpr engine::Vec2 TitleBandCentre{TipCentre.x, 188};
constexpr engine::Vec2 TitleBandSize{TipSize.x + 20, 340};
constexpr engine::Vec2 ObjectiveCentre{FreeCentreX, -190};
constexpr engine::Vec2 ObjectiveSize{FreeWidth - 60, 420};
constexpr engine::Vec2 PlayCentre{FreeCentreX, -560};
constexpr engine::Vec2 PlaySize{560, 190};
constexpr engine::Vec2 GameListCentre{FreeCentreX, -780};
constexpr engine::Vec2 GameListSize{FreeWidth - 120, 150};

// Text sizes and the board-kind list's items.
constexpr float TipFontSize = 34;
constexpr float GameListItemWidth = 360;
constexpr float GameListFontSize = 48;
constexpr float LeftMenuCaptionSize = 20;
constexpr float LeftMenuCaptionMinSize = 14;
// Inside its button, and clear of the screen's edge.
constexpr engine::Vec2 LeftMenuCaptionBox{124, 36};

// The settings panel's buttons and switch captions.
constexpr engine::Vec2 SettingsButtonSize{370, 115};
constexpr float SettingsButtonFontSize = 38;
constexpr float SettingsButtonInset = 22;
constexpr engine::Vec2 SwitchCaptionBox{270, 60};
constexpr float SwitchCaptionSize = 32;

// The column of menu buttons at the left edge (shop, settings, achievements).
constexpr engine::Vec2 LeftMenuCentre{FreeLeft + 80, 450};
constexpr engine::Vec2 LeftMenuSize{140, 460};

// The pattern panel's folded strip: the deck's column of slots.
constexpr engine::Vec2 DeckStripCentre{(FreeRight + 540) / 2, 0};
constexpr engine::Vec2 DeckStripSize{540 - FreeRight, 1920};

} // namespace odlet::menu_layout
