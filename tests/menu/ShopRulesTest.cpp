// The shop's views, its skipper refill's look and its booster counters.
#include "menu/ShopRules.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using shop_rules::LayoutOf;
using shop_rules::ShopLayout;

// One row: a filter, the name it reports and the layout it must produce, down to the opacity of
// the backdrop.
struct ViewCase {
    ShopFilterEnum Filter;
    const char* Name;
    bool Header, Boosters, Skippers, SkipperClose, Scrolls;
    float Backdrop;
};

class ShopViewTest : public ::testing::TestWithParam<ViewCase> {};

// The name is checked along with the layout, so a stray filter value must fall back to NoFilter in
// both LayoutOf and NameOf.
TEST_P(ShopViewTest, EachViewShowsItsSectionsAndNoOther) {
    const ViewCase& c = GetParam();
    ShopLayout layout = LayoutOf(c.Filter);
    EXPECT_EQ(layout.HeaderShown, c.Header);
    EXPECT_EQ(layout.BoosterSectionShown, c.Boosters);
    EXPECT_EQ(layout.SkipperSectionShown, c.Skippers);
    EXPECT_EQ(layout.SkipperCloseShown, c.SkipperClose);
    EXPECT_EQ(layout.ListScrolls, c.Scrolls);
    EXPECT_FLOAT_EQ(layout.BackdropAlpha, c.Backdrop);
    EXPECT_STREQ(shop_rules::NameOf(c.Filter), c.Name);
}

// SkippersOnly is the odd one out: it drops the header, gains a close button of its own, does not
// scroll and dims the backdrop to 0.6 instead of 1.
INSTANTIATE_TEST_SUITE_P(
    Views, ShopViewTest,
    ::testing::Values(ViewCase{ShopFilterEnum::NoFilter, "NoFilter", true, true, true, false, true, 1.0f},
                      ViewCase{ShopFilterEnum::SkippersOnly, "SkippersOnly", false, false, true, true, false, 0.6f},
                      ViewCase{ShopFilterEnum::Boosters, "Boosters", true, true, false, false, true, 1.0f},
                      // No value 1 is defined: a stray one shows everything, like NoFilter.
                      ViewCase{static_cast<ShopFilterEnum>(1), "NoFilter", true, true, true, false, true, 1.0f}));

TEST(ShopRefillTest, TheRefillIsSoldBelowTwoSkippersAndItsTipShowsFromTwo) {
    struct Case {
        int Stock;
        bool Enabled, Tip;
    };
    // The switch lies between 1 and 2: a stock of 1 can still be refilled, 2 cannot. The 18 shows
    // that nothing changes again further up.
    for (Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, true}, Case{18, false, true}}) {
        shop_rules::RefillLook look = shop_rules::RefillLookOf(c.Stock);
        EXPECT_EQ(look.Enabled, c.Enabled) << c.Stock;
        EXPECT_EQ(look.TipShown, c.Tip) << c.Stock;
        EXPECT_NE(look.Enabled, look.TipShown) << "the tip says why the refill is off, and only then";
    }
}

// The limit is between 0 and 1; a stock below zero is treated like an empty one.
TEST(ShopBoosterCounterTest, AnEmptyOrNegativeStockPulses) {
    EXPECT_TRUE(shop_rules::BoosterCounterPulses(0));
    EXPECT_TRUE(shop_rules::BoosterCounterPulses(-1));
    EXPECT_FALSE(shop_rules::BoosterCounterPulses(1));
}

} // namespace
} // namespace odlet
