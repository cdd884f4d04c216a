// The skipper strip: the cells drawn for a stock (full, filling, empty), a
// stock size the gauge has no cells for, and the strip itself headless - a
// full stock drawn once, the timer only while filling, one log line for a
// size it cannot draw, and its resting place with and without the safe area.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/SkipperGaugeRules.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "progress/SkipperStock.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

using skipper_gauge::FrameOf;
using skipper_gauge::GaugeFrame;
using C = skipper_gauge::SkipperCellEnum;

// --- the cells --------------------------------------------------------------------------------

struct GaugeCase {
    // Ends up in the test's own name through the lambda at the end of the suite, so it has to be
    // unique in the table and hold nothing but letters, digits and underscores, as gtest requires.
    const char* Name;
    // Per is how many skippers one cell is worth. A stock of 18 at 2 per cell wants 9 cells, while
    // GaugeCells is the ceiling on what may be drawn.
    int Stock, Size, Per, GaugeCells;
    std::vector<C> Cells;
    bool Timer;
};

class SkipperGaugeCellsTest : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(SkipperGaugeCellsTest, DrawsTheCellsOfTheStock) {
    const GaugeCase& c = GetParam();
    GaugeFrame frame = FrameOf(c.Stock, c.Size, c.Per, c.GaugeCells);
    EXPECT_EQ(frame.Cells, c.Cells);
    EXPECT_EQ(frame.ShowTimer, c.Timer);
    // The timer and the full state are held to be exact opposites, so one flag in the table checks
    // both.
    EXPECT_EQ(frame.IsFull, !c.Timer);
    EXPECT_LE(int(frame.Cells.size()), c.GaugeCells) << "never more cells than the gauge has";
}

// Shared by the cases whose filled cells reach the end of the gauge, whether the stock holds 18 or
// 30.
const std::vector<C> NineFull(9, C::Full);
// Whole cells come from dividing the stock by Per, and the next cell is the one in progress: 7 / 2
// gives three full cells, the fourth filling and five empty, and 17 / 2 gives eight full and the
// ninth filling. For 24 of 30 the twelve full cells are cut to nine, yet the timer stays on
// because the stock itself is not full. With a cost of 0 no cell can be counted, so all nine are
// empty and 3 of 18 still shows the timer.
INSTANTIATE_TEST_SUITE_P(
    Stocks, SkipperGaugeCellsTest,
    ::testing::Values(
        GaugeCase{"Full", 18, 18, 2, 9, NineFull, false},
        GaugeCase{"SevenOfEighteen",
                  7,
                  18,
                  2,
                  9,
                  {C::Full, C::Full, C::Full, C::InProgress, C::Empty, C::Empty, C::Empty, C::Empty, C::Empty},
                  true},
        GaugeCase{"Empty",
                  0,
                  18,
                  2,
                  9,
                  {C::InProgress, C::Empty, C::Empty, C::Empty, C::Empty, C::Empty, C::Empty, C::Empty, C::Empty},
                  true},
        GaugeCase{"OneShortOfFull",
                  17,
                  18,
                  2,
                  9,
                  {C::Full, C::Full, C::Full, C::Full, C::Full, C::Full, C::Full, C::Full, C::InProgress},
                  true},
        // A stock that needs more cells than the gauge has stays inside the gauge.
        GaugeCase{"BiggerStockFull", 30, 30, 2, 9, NineFull, false},
        GaugeCase{"BiggerStockFilling", 24, 30, 2, 9, NineFull, true},
        // One that needs fewer leaves the last cells empty.
        GaugeCase{"SmallerStockFull",
                  10,
                  10,
                  2,
                  9,
                  {C::Full, C::Full, C::Full, C::Full, C::Full, C::Empty, C::Empty, C::Empty, C::Empty},
                  false},
        GaugeCase{"NoCost", 3, 18, 0, 9, std::vector<C>(9, C::Empty), true}),
    [](const ::testing::TestParamInfo<GaugeCase>& info) { return std::string(info.param.Name); });

// The count is the size divided by the cost, before any limit by the gauge: 18 / 1 asks for 18
// cells. A cost of zero must answer 0 instead of dividing by it.
TEST(SkipperGaugeCellsTest, EachCellIsTheSkippersOneSkipCosts) {
    EXPECT_EQ(skipper_gauge::NbCellsFor(18, 2), 9);
    EXPECT_EQ(skipper_gauge::NbCellsFor(18, 1), 18);
    EXPECT_EQ(skipper_gauge::NbCellsFor(18, 0), 0);
    EXPECT_EQ(skipper_gauge::NbCellsFor(0, 2), 0);
}

// --- the strip ---------------------------------------------------------------------------------

class SkipperStripTest : public testing_support::HeadlessSceneTest {
protected:
    // Settings is a global pointer to a member of this fixture. It is set before the stock is
    // built, so a test that changes the settings has to build a new stock afterwards.
    void SetUp() override {
        OpenScene("Strip");
        ConfigRegistry::Settings = &settings;
        stock = std::make_unique<SkipperStock>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>()->GetTransform();
    }
    // The base teardown runs while Settings still points at the member, and the pointer is cleared
    // last so that it does not outlive this fixture.
    void TearDown() override {
        HeadlessSceneTest::TearDown();
        ConfigRegistry::Settings = nullptr;
    }

    // A strip as the screens build it, reading the test's stock.
    SkipperStockPanelUIController* MakeStrip(bool positionWithSafeArea = false) {
        // The strip receives a raw pointer and the fixture keeps the ownership, so a test that
        // replaces the stock must do it before it calls this.
        return SkipperStockPanelUIController::Create(canvas, UIPlacement::Centered({0, 500}, {700, 100}), {},
                                                     positionWithSafeArea, stock.get());
    }
    // Passing true also searches inactive objects. That matters for the timer, which is inactive
    // while the stock is full but must still be found.
    static engine::TextLabel* FindLabel(engine::GameObject* root, const char* name) {
        for (engine::TextLabel* label : root->GetComponentsInChildren<engine::TextLabel>(true))
            if (label->GetGameObject()->Name() == name) return label;
        return nullptr;
    }
    // Gives an empty vector when the strip has no current panel, so a test that indexes the result
    // should first assert its size.
    static std::vector<float> Fills(SkipperStockPanelUIController* strip) {
        std::vector<float> fills;
        SkipperGaugeUIController* gauge = strip->CurrentPanel();
        for (int i = 0; gauge && i < gauge->NbCells(); ++i) fills.push_back(gauge->Cell(i)->FillAmount);
        return fills;
    }

    SettingsSO settings;
    std::unique_ptr<SkipperStock> stock;
    engine::Transform* canvas = nullptr;
};

TEST_F(SkipperStripTest, AFullStockDrawsNineFullCellsOnceAndHidesTheTimer) {
    SkipperStockPanelUIController* strip = MakeStrip();
    app->RunFrames(1);
    for (int i = 0; i < 5; ++i) strip->RefreshView();
    // One frame and five direct refreshes add up to a single full redraw, so the strip has to
    // remember that it already drew the full state.
    EXPECT_EQ(strip->NbFullRedraws(), 1) << "a full stock is drawn once, then left alone";
    EXPECT_EQ(Fills(strip), std::vector<float>(9, 1.0f));
    EXPECT_FALSE(FindLabel(strip->GetGameObject(), "TimerText")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(strip->CurrentPanel()->Cell(0)->GetColor(), settings.SkipperStockFullFiled);
}

TEST_F(SkipperStripTest, AnEmptyStockFillsTheFirstCellAndShowsTheTimeToIt) {
    SkipperStockPanelUIController* strip = MakeStrip();
    // Takes the whole default stock of 18, leaving 0, so the first cell is the one in progress.
    stock->ConsumeSkippers(18);
    strip->RefreshView();
    std::vector<float> fills = Fills(strip);
    ASSERT_EQ(fills.size(), 9u);
    // Progress moves with time, so the expected fill is read from the stock itself instead of
    // being written as a constant.
    EXPECT_FLOAT_EQ(fills[0], stock->GetCurrentProgress(true));
    for (int i = 1; i < 9; ++i) EXPECT_EQ(fills[size_t(i)], 0) << i;
    EXPECT_EQ(strip->CurrentPanel()->Cell(0)->GetColor(), settings.SkipperStockHalfFiled);
    engine::TextLabel* timer = FindLabel(strip->GetGameObject(), "TimerText");
    EXPECT_TRUE(timer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(timer->GetText().empty());
    EXPECT_FALSE(strip->LastRefreshWasFull());

    // Refilled: drawn full again, once.
    stock->RefillSkippers();
    // Two refreshes follow the refill and the count below is 1. That one redraw belongs to the
    // refill: the strip was built on a full stock but emptied before its first refresh, so nothing
    // had been counted earlier.
    strip->RefreshView();
    strip->RefreshView();
    EXPECT_EQ(Fills(strip), std::vector<float>(9, 1.0f));
    EXPECT_EQ(strip->NbFullRedraws(), 1);
    EXPECT_FALSE(timer->GetGameObject()->ActiveSelf());
}

TEST_F(SkipperStripTest, SevenOfEighteenFillsThreeCellsAndTheFourthInProgress) {
    SkipperStockPanelUIController* strip = MakeStrip();
    stock->ConsumeSkippers(11);
    // Guards the arithmetic: 18 - 11 leaves 7, which at 2 a cell is three full cells and one
    // skipper towards the fourth.
    ASSERT_EQ(stock->CurrentStock(), 7);
    strip->RefreshView();
    std::vector<float> fills = Fills(strip);
    EXPECT_EQ(std::vector<float>(fills.begin(), fills.begin() + 3), std::vector<float>(3, 1.0f));
    EXPECT_FLOAT_EQ(fills[3], stock->GetCurrentProgress(true));
    EXPECT_EQ(std::vector<float>(fills.begin() + 4, fills.end()), std::vector<float>(5, 0.0f));
}

TEST_F(SkipperStripTest, AStockSizeTheGaugeCannotDrawIsLoggedOnceAndDrawnOnItsNineCells) {
    // Raised before the stock and the strip are built, so both see a size of 30. At 2 a cell that
    // would need 15 cells, more than the nine of the gauge.
    settings.NbSkipperStockIncrease_2 = 30;
    stock = std::make_unique<SkipperStock>();
    SkipperStockPanelUIController* strip = MakeStrip();
    int errors = 0;
    // The listener goes in after the strip is made, so it counts what refreshing logs and not what
    // building logs. It captures a local by reference and therefore has to be removed before this
    // test returns.
    int listener = engine::Log::AddListener([&](const engine::LogEntry& e) {
        if (e.Message.find("SkipperStock size out of range") != std::string::npos) ++errors;
    });
    // Refreshing and running a frame thirty times gives a repeated message thirty or more chances
    // to appear.
    for (int i = 0; i < 30; ++i) {
        strip->RefreshView();
        app->RunFrames(1);
    }
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(errors, 1) << "one line, not one a frame";
    EXPECT_EQ(Fills(strip), std::vector<float>(9, 1.0f));
}

TEST_F(SkipperStripTest, ItParksAboveItsPlaceAndWithTheSafeAreaRestsLowerByItsBottomEdge) {
    // The safe area starts 96 pixels up and loses the same 96 in height, so the whole inset is at
    // the bottom.
    engine::Screen::SetSafeAreaOverride({0, 96, engine::Screen::Width(), engine::Screen::Height() - 96});
    SkipperStockPanelUIController* plain = MakeStrip(false);
    SkipperStockPanelUIController* lowered = MakeStrip(true);
    // Turns the 96 pixels into canvas units by dividing by the screen's scale. On a screen twice
    // the reference height, 96 pixels would be 48 units.
    float bottom = 96.0f / (float(engine::Screen::Height()) / engine::Canvas::ReferenceHeight);
    // 500 is the height that MakeStrip asks for. The strip starts off that place by the
    // out-of-screen offset and slides to it when shown.
    EXPECT_FLOAT_EQ(plain->InitialPosY(), 500 + SkipperStockPanelUIController::OffsetYOutOfScreen);
    EXPECT_FLOAT_EQ(lowered->InitialPosY(), plain->InitialPosY() - bottom);
    // The override is global, so it is dropped as soon as both positions are checked. The checks
    // above are EXPECTs, so a failing one still reaches this line.
    engine::Screen::ClearSafeAreaOverride();

    plain->GetGameObject()->SetActive(true);
    plain->StartRoutine(plain->DoWaitShow(0.2f));
    app->RunFrames(20);
    // Twenty frames are enough for the wait and the slide to end at the requested 500, with the
    // parking offset gone.
    EXPECT_NEAR(plain->GetComponent<engine::RectTransform>()->AnchoredPosition.y, 500, 1e-3f);
    plain->StartRoutine(plain->DoWaitHide());
    app->RunFrames(20);
    EXPECT_FALSE(plain->GetGameObject()->ActiveSelf()) << "hidden at the end of its slide out";
}

} // namespace
} // namespace odlet
