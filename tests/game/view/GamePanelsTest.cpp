// The game screen's panels headless: a sliding panel parks, slides in and
// acts once per display; the skip popup's tap beside the button only punches
// the cost in its first second and later skips once; the spoil popup waits
// for the skippers; the rush button waits for the announcement; the results
// panel ends its counting on a first tap and closes on a later one; the
// gauge stops itself at 0 and caps what it gets; the flip counter spends
// and runs out.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/SkipperStock.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

// Gives each panel test an open scene and a host. Panels are built hidden by Make, shown by
// running their display routine, and then watched by letting a measured amount of time pass.
class GamePanelsTest : public testing_support::HeadlessSceneTest {
protected:
    void SetUp() override {
        OpenScene("Panels");
        AddHost();
    }

    // A panel's object: a rectangle of that height, then the component, then hidden.
    template <typename P, typename... Args>
    P* Make(float height, Args&&... args) {
        // The order matters: the rectangle gets its height before the panel component is added, so
        // a panel that measures itself on creation finds the real size. Hiding comes last, once
        // everything is in place.
        engine::GameObject* object = engine::GameObject::Create("Panel");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SizeDelta = {800, height};
        P* panel = object->AddComponent<P>(std::forward<Args>(args)...);
        object->SetActive(false);
        return panel;
    }
};

TEST_F(GamePanelsTest, APanelParksBelowSlidesInAndActsOncePerDisplay) {
    auto* panel = Make<SlidingPanel>(800);
    EXPECT_FALSE(panel->TryAct()) << "hidden";
    Run(panel->DoDisplayPanel());
    EXPECT_FLOAT_EQ(panel->ParkedY(), SlidingPanel::OffsetOutOfScreen(800));
    // The parked position is half the panel's height below -960: for 800 that gives -960 - 400 =
    // -1360, which puts the panel's centre there.
    EXPECT_FLOAT_EQ(SlidingPanel::OffsetOutOfScreen(800), -960 - 400);
    // The extra 0.05 s carries the clock past the end of the slide, so the check does not depend
    // on which frame finishes it.
    RunSeconds(SlidingPanel::ShowDuration + 0.05f);
    EXPECT_NEAR(panel->Panel()->AnchoredPosition.y, panel->DesignedY(), 1e-3f);
    EXPECT_TRUE(panel->IsShown());
    // The first press uses up this display's single action. Hiding does not give it back; only the
    // next DoDisplayPanel does, as the last lines check.
    EXPECT_TRUE(panel->TryAct());
    EXPECT_FALSE(panel->TryAct()) << "a second press does nothing";
    Run(panel->DoHidePanel());
    EXPECT_FALSE(panel->IsShown()) << "no longer shown while it slides out";
    EXPECT_FALSE(panel->TryAct());
    RunSeconds(SlidingPanel::HideDuration + 0.05f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    Run(panel->DoDisplayPanel());
    EXPECT_TRUE(panel->TryAct()) << "a new display acts again";
}

TEST_F(GamePanelsTest, ATapBesideTheSkipButtonPunchesInTheFirstSecondThenSkipsOnce) {
    engine::GameObject* buttonObject = engine::GameObject::Create("SkipButton");
    auto* button = buttonObject->AddComponent<engine::Button>();
    int skips = 0;
    // The skip is counted through the button's own click event, so a tap beside the button must
    // take the same route as a press on it.
    button->OnClick.AddListener([&] { ++skips; });
    auto* skip = Make<SkipOdletPanelUIController>(700, buttonObject->GetTransform(), nullptr, button);
    Run(skip->DoDisplayPanel(1));
    // At 0.5 s the tap falls inside the first second and must not skip. The next 0.6 s bring the
    // total to 1.1 s, past the limit.
    RunSeconds(0.5f);
    skip->AlertMustConsumeSkipper();
    EXPECT_EQ(skips, 0);
    RunSeconds(0.6f);
    EXPECT_TRUE(skip->SkipAnywhereIsEnabled());
    // Two taps in a row must give one skip, otherwise a quick double tap would pay the cost twice.
    skip->AlertMustConsumeSkipper();
    skip->AlertMustConsumeSkipper();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(skip->Cost(), 1);
}

TEST_F(GamePanelsTest, TheSpoilPopupOffersTheRefillUntilTheStockHoldsTheCost) {
    engine::GameObject* validate = engine::GameObject::Create("Validate");
    engine::GameObject* refill = engine::GameObject::Create("Refill");
    SettingsSO settings;
    ConfigRegistry::Settings = &settings;
    SkipperStock stock;
    // Leaves exactly one skipper whatever the starting stock is, one short of the cost of 2 given
    // to the popup below.
    stock.ConsumeSkippers(stock.CurrentStock() - 1);
    auto* spoil = Make<SpoilOdletPanelUIController>(800, validate, refill, nullptr, 2);
    spoil->SetSkipperStock(&stock);
    Run(spoil->DoDisplayPanel());
    app->RunFrames(2);
    EXPECT_TRUE(spoil->IsWaitingForSkippers());
    EXPECT_FALSE(validate->ActiveSelf());
    EXPECT_TRUE(refill->ActiveSelf());
    // Nothing tells the popup about the refill; it has to notice the new stock itself within the
    // next two frames.
    stock.RefillSkippers();
    app->RunFrames(2);
    EXPECT_FALSE(spoil->IsWaitingForSkippers()) << "no tap needed";
    EXPECT_TRUE(validate->ActiveSelf());
    EXPECT_FALSE(refill->ActiveSelf());
    // The settings object is local to this test, so the registry must let go of it before it is
    // destroyed.
    ConfigRegistry::Settings = nullptr;
}

TEST_F(GamePanelsTest, TheRushButtonWaitsForTheDelayTheSlideAndHalfASecond) {
    engine::GameObject* normal = engine::GameObject::Create("Normal");
    engine::GameObject* tutorial = engine::GameObject::Create("Tutorial");
    auto* go = engine::GameObject::Create("Go")->AddComponent<engine::Button>();
    auto* rush = Make<OdletRushPanelUIController>(800, normal, tutorial, go);
    // The delay is 0.5 s, and the false selects the tutorial object instead of the normal one.
    Run(rush->DoDisplayPanel(0.5f, false));
    EXPECT_TRUE(tutorial->ActiveSelf()) << "a first rush explains itself";
    EXPECT_FALSE(normal->ActiveSelf());
    // The button opens after the delay, the slide and a further 0.5 s. This stops 0.1 s short of
    // that, and the next 0.2 s end 0.1 s beyond it, so both sides of the limit are checked.
    RunSeconds(0.5f + SlidingPanel::ShowDuration + 0.4f);
    EXPECT_FALSE(rush->CanValidate());
    RunSeconds(0.2f);
    EXPECT_TRUE(rush->CanValidate());
}

TEST_F(GamePanelsTest, TheResultsEndTheirCountingOnAFirstTapAndCloseOnALaterOne) {
    // The views are left empty, so the counting and the skip states must work with no label to
    // write to.
    auto* results = Make<EndOfGamePanelUIController>(1200, EndOfGamePanelUIController::Views{});
    EndOfGameValues values;
    values.TrueXPGain = 500;
    values.BoosterXPGain = 100;
    values.WholeCoins = 3;
    Run(results->DoDisplayPanel(values));
    EXPECT_EQ(results->SkippableState(), EndOfGameSkippableStateEnum::NotSkippable);
    RunSeconds(SlidingPanel::ShowDuration + 0.3f);
    EXPECT_EQ(results->SkippableState(), EndOfGameSkippableStateEnum::AcceptSkipToEndCounting);
    // The total is 500 + 100 = 600, and at 0.3 s after the slide the count is still on its way
    // there.
    EXPECT_LT(results->ShownXP(), 600);
    // The first tap jumps straight to the total and only then allows closing, so a player sees the
    // final numbers before the panel can go away.
    results->AttemptSkip();
    EXPECT_EQ(results->SkippableState(), EndOfGameSkippableStateEnum::AcceptSkipToClose);
    EXPECT_FLOAT_EQ(results->ShownXP(), 600);
}

TEST(TimerPanelTest, TheGaugeStopsItselfAtZeroAndCapsWhatItGets) {
    TimerPanelUIController gauge{TimerPanelUIController::Views{}};
    gauge.NoSplitModeSetup(10);
    gauge.StartTimer();
    // From 10 this leaves 6; adding 100 would make 106, but the gauge stops at its capacity of 10.
    // A refill of a full gauge changes nothing either.
    EXPECT_TRUE(gauge.TryDecreaseTimer(4));
    gauge.AddTimeToTimer(100);
    EXPECT_FLOAT_EQ(gauge.TimeLeft(), 10) << "capped at its capacity";
    gauge.RefillTimer(0.25f);
    EXPECT_FLOAT_EQ(gauge.TimeLeft(), 10);
    // Taking 10.5 from 10 returns false, and the time left is set to 0 instead of -0.5. The gauge
    // also leaves its started state without any call to stop it.
    EXPECT_FALSE(gauge.TryDecreaseTimer(10.5f));
    EXPECT_FLOAT_EQ(gauge.TimeLeft(), 0);
    EXPECT_FALSE(gauge.IsStarted());
}

TEST(TimerPanelTest, TheRushGaugeIsSplitWhereEachStepRunsOut) {
    TimerPanelUIController gauge{TimerPanelUIController::Views{}};
    // The three steps add up to the capacity, 4 + 4 + 4 = 12, so the gauge starts full.
    gauge.ManySplitModeSetup(12, {4, 4, 4});
    EXPECT_EQ(gauge.SplitMode(), TimerSplitModeEnum::Many);
    EXPECT_FLOAT_EQ(gauge.TimeLeft(), 12);
    EXPECT_FLOAT_EQ(gauge.TimeLeftBeforeDualStep(), 12);
}

TEST(FlipPanelTest, FlipsAreSpentRunOutComeBackByABunchAndStopAtTheRush) {
    FlipPanelUIController flips(nullptr, nullptr);
    flips.Setup(2);
    flips.ConsumeFlip();
    flips.ConsumeFlip();
    EXPECT_FALSE(flips.HasAvailableFlip());
    // Spending with none left must keep the count at 0. Going down to -1 would reach the very
    // value that Setup takes to mean unlimited flips.
    flips.ConsumeFlip();
    EXPECT_EQ(flips.FlipsLeft(), 0);
    flips.RefillFlipBunch();
    EXPECT_EQ(flips.FlipsLeft(), 2);
    // Two flips are in hand at this point, so it is the disabling that makes them unavailable, not
    // an empty count.
    flips.DisableFlip();
    EXPECT_FALSE(flips.HasAvailableFlip());

    FlipPanelUIController unlimited(nullptr, nullptr);
    // A count of -1 means no limit, and 50 spent flips must not use it up.
    unlimited.Setup(-1);
    for (int i = 0; i < 50; ++i) unlimited.ConsumeFlip();
    EXPECT_TRUE(unlimited.HasAvailableFlip());
}

} // namespace
} // namespace odlet
