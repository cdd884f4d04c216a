// Where the owned packs sit: empty columns fill the visible width first (at
// most eight), then packs fill the columns three by three, top to bottom, in
// the order they were acquired; a full column is never chosen.
#include "menu/OwnedPackLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace odlet {
namespace {

// Content of n staggered columns of width w.
float Staggered(int n, float w) { return n <= 0 ? 0 : w * (1 + (n - 1) * OwnedPackLayout::ColumnWidthShare); }

struct FillerCase {
    float ViewWidth;
    float ColumnWidth;
    int Expected;
};

class OwnedPackFillerTest : public ::testing::TestWithParam<FillerCase> {};

TEST_P(OwnedPackFillerTest, FillsTheViewWithEmptyColumnsAtMostEight) {
    const FillerCase& c = GetParam();
    int n = OwnedPackLayout::NbFillerColumns(c.ViewWidth, c.ColumnWidth,
                                             [&](int columns) { return Staggered(columns, c.ColumnWidth); });
    EXPECT_EQ(n, c.Expected) << c.ViewWidth << " / " << c.ColumnWidth;
}

INSTANTIATE_TEST_SUITE_P(Table, OwnedPackFillerTest,
                         ::testing::Values(FillerCase{0, 190, 0},    // no view: nothing to fill
                                           FillerCase{100, 190, 1},  // one column, even if it overflows
                                           FillerCase{820, 190, 5},  // the pattern panel's view
                                           FillerCase{600, 200, 3},  // a fourth would overflow
                                           FillerCase{5000, 100, 8}, // capped
                                           FillerCase{500, 0, 8}));  // columns without width never fill it

TEST(OwnedPackLayoutTest, SevenPacksFillColumnsAsThreeThreeOne) {
    OwnedPackLayout layout;
    for (int i = 0; i < 4; ++i) layout.AddColumn();
    for (int i = 0; i < 7; ++i) {
        OwnedPackLayout::Place place = layout.Add("pack" + std::to_string(i));
        EXPECT_EQ(place.Column, i / 3) << i;
        EXPECT_EQ(place.Item, i % 3) << i;
    }
    EXPECT_EQ(layout.NbColumns(), 4) << "the filler columns took every pack";
    EXPECT_EQ(layout.NextFreePlace(0), -1);
    EXPECT_EQ(layout.NextFreePlace(1), -1);
    EXPECT_EQ(layout.NextFreePlace(2), 1);
    EXPECT_EQ(layout.NextFreePlace(3), 0);
    EXPECT_EQ(layout.PackAt({2, 0}), "pack6");
    EXPECT_EQ(layout.Find("pack4").Column, 1);
    EXPECT_EQ(layout.Find("pack4").Item, 1);
}

TEST(OwnedPackLayoutTest, APackBeyondTheColumnsOpensANewOneAndFullColumnsAreSkipped) {
    OwnedPackLayout layout;
    EXPECT_EQ(layout.Add("a").Column, 0) << "no column yet: one is made";
    layout.Add("b");
    layout.Add("c");
    OwnedPackLayout::Place d = layout.Add("d");
    EXPECT_EQ(d.Column, 1);
    EXPECT_EQ(d.Item, 0);
    EXPECT_EQ(layout.NbColumns(), 2);
}

TEST(OwnedPackLayoutTest, ColumnsAlternateTopAndBottomAligned) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(OwnedPackLayout::IsTopAligned(i), i % 2 == 0) << i;
}

TEST(OwnedPackLayoutTest, UnknownPlacesAndPacksFindNothing) {
    OwnedPackLayout layout;
    layout.Add("a");
    EXPECT_FALSE(layout.Find("zzz").IsValid());
    EXPECT_FALSE(layout.Find("").IsValid());
    EXPECT_EQ(layout.NextFreePlace(-1), -1);
    EXPECT_EQ(layout.NextFreePlace(3), -1);
    EXPECT_EQ(layout.PackAt({5, 0}), "");
    EXPECT_EQ(layout.PackAt({0, 7}), "");
    EXPECT_FALSE(layout.Add("").IsValid()) << "an empty id takes no place";
}

} // namespace
} // namespace odlet
