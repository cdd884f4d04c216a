// The objective card's three states and the change panel's parts, from the
// held objective; and where the card rests on full and notched screens.
#include "menu/ObjectiveCardState.h"

#include "progress/ObjectiveCollection.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

using objective_card::ShowEnum;

// An objective in a chosen state.
class StubObjective : public BaseObjective {
public:
    // Writes the base class's protected fields directly, so a row gets its state at once, without
    // any progress being counted. This also allows each combination of flags to be set freely.
    StubObjective(bool complete, bool redeemed, bool reloadable, bool oldEnough)
        : BaseObjective(ObjectiveTypeEnum::DoFlip), _oldEnough(oldEnough) {
        _count = 5;
        _isComplete = complete;
        _isRedeemed = redeemed;
        _canBeReloaded = reloadable;
    }
    // Answers from the row instead of the base class. The rows "of today" and "of another day"
    // differ in this flag alone.
    bool IsOldEnough() const override { return _oldEnough; }

private:
    bool _oldEnough;
};

struct HeldCase {
    const char* Name;
    // When Held is false no stub is made, and the four flags after it have no effect.
    bool Held, Complete, Redeemed, Reloadable, OldEnough;
    ShowEnum Show;
    bool IsEmpty, NoMoreText, ReloadButton, RewardButton, ObjectiveView;
    // The change panel.
    bool PanelEmpty, BuyPart, FreePart;
};

class ObjectiveCardStateTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(ObjectiveCardStateTest, TheCardAndThePanelShowWhatTheObjectiveAllows) {
    const HeldCase& c = GetParam();
    // Starts empty for each row, which is already the "nothing held" state.
    ObjectiveCollection objectives;
    // The collection takes ownership of the stub. Card and panel are then both read from this one
    // collection, so they describe the same objective.
    if (c.Held)
        objectives.AddObjective(std::make_unique<StubObjective>(c.Complete, c.Redeemed, c.Reloadable, c.OldEnough));
    objective_card::CardView card = objective_card::CardOf(objectives);
    EXPECT_EQ(card.Show, c.Show);
    EXPECT_EQ(card.IsEmpty, c.IsEmpty);
    EXPECT_EQ(card.NoMoreObjectiveText, c.NoMoreText);
    EXPECT_EQ(card.ReloadButton, c.ReloadButton);
    EXPECT_EQ(card.RewardButton, c.RewardButton);
    EXPECT_EQ(card.ObjectiveView, c.ObjectiveView);
    objective_card::ReloadView panel = objective_card::ReloadOf(objectives);
    // One column stands for three checks: the text shows exactly when the panel is empty, and the
    // objective view exactly when it is not.
    EXPECT_EQ(panel.IsEmpty, c.PanelEmpty);
    EXPECT_EQ(panel.NoMoreObjectiveText, c.PanelEmpty);
    EXPECT_EQ(panel.ObjectiveView, !c.PanelEmpty);
    EXPECT_EQ(panel.BuyPart, c.BuyPart);
    EXPECT_EQ(panel.FreePart, c.FreePart);
}

// The card and the panel disagree on what empty means. With nothing held the card is hidden but
// not marked empty, while the panel is; a completed objective empties the panel even before its
// reward is taken. A reward to take also replaces the reload button, although that objective is
// reloadable.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectiveCardStateTest,
    ::testing::Values(
        // Held, Complete, Redeemed, Reloadable, OldEnough -> Show, IsEmpty, text, reload, reward, view; panel.
        HeldCase{"nothing held", false, false, false, false, false, ShowEnum::Hidden, false, false, false, false, false,
                 true, true, false},
        HeldCase{"an active tutorial objective", true, false, false, false, false, ShowEnum::Full, false, false, false,
                 false, true, false, true, false},
        HeldCase{"an active objective of today", true, false, false, true, false, ShowEnum::Full, false, false, true,
                 false, true, false, true, false},
        HeldCase{"an active objective of another day", true, false, false, true, true, ShowEnum::Full, false, false,
                 true, false, true, false, false, true},
        HeldCase{"a reward to take", true, true, false, true, false, ShowEnum::Full, false, false, false, true, false,
                 true, true, false},
        HeldCase{"done for today", true, true, true, true, false, ShowEnum::Peek, true, true, true, false, false, true,
                 true, false}),
    [](const ::testing::TestParamInfo<HeldCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique: "a reward to take" becomes "a_reward_to_take". The cast to unsigned char matters
        // because isalnum is undefined for negative values.
        std::string name = info.param.Name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ObjectiveCardRestTest, OnAFullScreenTheCardRestsWhereItWasPlaced) {
    // The parked position is -190 - 240 = -430, and showing the card adds the 240 back.
    objective_card::CardRest rest = objective_card::CardRest::Park(-190, false);
    EXPECT_FLOAT_EQ(rest.OffsetYOutOfScreen, -240);
    EXPECT_FLOAT_EQ(rest.InitialPosY, -430);
    EXPECT_FLOAT_EQ(rest.ShownY(false), -190);
    // Peeking shows 72 % of the way in.
    EXPECT_FLOAT_EQ(rest.ShownY(true), -430 + 0.72f * 240);
    // Hiding goes one more full offset below the parked position: -430 - 240 = -670.
    EXPECT_FLOAT_EQ(rest.HiddenY(), -670);
}

TEST(ObjectiveCardRestTest, UnderANotchTheCardParksFurtherAndRestsHigher) {
    objective_card::CardRest rest = objective_card::CardRest::Park(-190, true);
    EXPECT_FLOAT_EQ(rest.OffsetYOutOfScreen, -260);
    // Parked 260 below its place, then counted 20 higher.
    EXPECT_FLOAT_EQ(rest.InitialPosY, -190 - 260 + 20);
    // The parked position is -430 here too, but the way in is 260 long instead of 240, so the card
    // ends 20 higher than on a full screen.
    EXPECT_FLOAT_EQ(rest.ShownY(false), -170);
    EXPECT_FLOAT_EQ(rest.ShownY(true), -430 + 0.72f * 260);
}

} // namespace
} // namespace odlet
