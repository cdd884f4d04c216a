// The menu gate's table: which mode admits which press, and how refusals answer.
#include "menu/MenuInputGate.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using C = MenuControlEnum;
using M = MenuInputModeEnum;

// Each row pairs a press with the answer menu_gate::Admits must give for it, and the parameterized
// test below runs once per row. Control and Mode pick the rule, while Index and Place narrow it to
// one deck slot or one owned pack. A separate test then covers what a refused press answers, which
// depends on the control alone and not on the mode.
struct GateCase {
    C Control;
    M Mode;
    // The deck slot for DeckItem and the column for OwnedPack, both counted from 0; -1 in rows
    // that name no position.
    int Index;
    // The place inside the column, which only OwnedPack rows fill in.
    int Place;
    bool Admitted;
};

// Holds no state of its own; it exists so that TEST_P can read the current row through GetParam.
class MenuInputGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(MenuInputGateTest, AdmitsOnlyWhatTheLessonPointsAt) {
    const GateCase& c = GetParam();
    EXPECT_EQ(menu_gate::Admits(c.Control, c.Mode, c.Index, c.Place), c.Admitted);
}

// Admitted rows are set beside near misses that change one value. With SelectNewlyBoughtPackOnly,
// column 0 at place 2 passes, but column 1 at place 2 and column 0 at place 0 do not, so both
// numbers have to be compared. Rows get no names and are numbered by position, so inserting one
// shifts the number of those after it.
INSTANTIATE_TEST_SUITE_P(Table, MenuInputGateTest,
                         ::testing::Values(
                             // Outside lessons, everything goes.
                             GateCase{C::Shop, M::NoFilter, -1, -1, true}, GateCase{C::Coin, M::NoFilter, -1, -1, true},
                             GateCase{C::DeckItem, M::NoFilter, 4, -1, true},
                             GateCase{C::OwnedPack, M::NoFilter, 3, 1, true},
                             // The play buttons only in their lesson.
                             GateCase{C::Play, M::StartNewGameOnly, -1, -1, true},
                             GateCase{C::PlayPhyllotaxiePatchwork, M::StartNewGameOnly, -1, -1, true},
                             GateCase{C::Play, M::OpenPatternPanelOnly, -1, -1, false},
                             GateCase{C::Shop, M::StartNewGameOnly, -1, -1, false},
                             // The fold button opens and closes in two lessons.
                             GateCase{C::PatternPanelFold, M::OpenPatternPanelOnly, -1, -1, true},
                             GateCase{C::PatternPanelFold, M::ClosePatternPanelOnly, -1, -1, true},
                             GateCase{C::PatternPanelFold, M::BrowseCollectionOnly, -1, -1, false},
                             GateCase{C::BrowseCollection, M::BrowseCollectionOnly, -1, -1, true},
                             // Slot 0 and slot 2, each in its lesson only.
                             GateCase{C::DeckItem, M::SelectFirstDeckSlotOnly, 0, -1, true},
                             GateCase{C::DeckItem, M::SelectFirstDeckSlotOnly, 1, -1, false},
                             GateCase{C::DeckItem, M::OpenPanelViaNewSlotOnly, 2, -1, true},
                             GateCase{C::DeckItem, M::OpenPanelViaNewSlotOnly, 0, -1, false},
                             GateCase{C::DeckItemSelected, M::SelectFirstDeckSlotOnly, -1, -1, false},
                             // The owned pack in column 0 at place 2, then at place 0.
                             GateCase{C::OwnedPack, M::SelectNewlyBoughtPackOnly, 0, 2, true},
                             GateCase{C::OwnedPack, M::SelectNewlyBoughtPackOnly, 1, 2, false},
                             GateCase{C::OwnedPack, M::SelectNewlyBoughtPackOnly, 0, 0, false},
                             GateCase{C::OwnedPack, M::SelectFirstOwnedPackOnly, 0, 0, true},
                             GateCase{C::OwnedPack, M::SelectFirstOwnedPackOnly, 0, 2, false},
                             GateCase{C::GetObjectiveReward, M::RedeemObjectiveRewardOnly, -1, -1, true},
                             GateCase{C::ReloadObjective, M::RedeemObjectiveRewardOnly, -1, -1, false},
                             GateCase{C::GoldChest, M::OpenGoldChestOnly, -1, -1, true},
                             GateCase{C::WoodChest, M::OpenGoldChestOnly, -1, -1, false}));

// RefusalOf takes no mode, so a control answers a refusal in the same way in each lesson. A
// control moved from one group to the other must change lists here too.
TEST(MenuInputGateRefusalTest, PlayAndPanelPressesAreRefusedSilentlyTheRestWithTheErrorSound) {
    for (C silent : {C::Play, C::PlayTrianglePatchwork, C::PlayPhyllotaxiePatchwork, C::DeckItem, C::DeckItemSelected,
                     C::OwnedPack, C::BrowseCollection})
        EXPECT_EQ(menu_gate::RefusalOf(silent), MenuRefusalEnum::Silent);
    // PatternPanelFold belongs to this group even though the deck items and owned packs are
    // refused silently.
    for (C loud : {C::Shop, C::Settings, C::Achievements, C::Coin, C::SkipperStock, C::WoodChest, C::GoldChest,
                   C::ReloadObjective, C::GetObjectiveReward, C::PatternPanelFold})
        EXPECT_EQ(menu_gate::RefusalOf(loud), MenuRefusalEnum::ErrorSound);
}

} // namespace
} // namespace odlet
