// The menu's money headless, in the real menu: the header's counters show
// the record, roll one unit at a time and stop at a refresh; the flying
// money pops its icons by duration, plays both ends over the same time,
// refuses what is no currency, clears its icons away, and draws into a
// half-size picture that follows the window's size.
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "tests/menu/view/ChestMenuFixture.h"

namespace menu_test {
namespace {

using V = odlet::VirtualMoneyTypeEnum;
using MenuMoneyTest = ChestMenuTest;

// Compares with 1 exactly, on all three axes. An animation that ends at 0.999 is not at rest: it
// has to write the scale back.
bool IsAtRest(engine::Transform* t) {
    engine::Vec3 s = t->LocalScale();
    return s.x == 1 && s.y == 1 && s.z == 1;
}

TEST_F(MenuMoneyTest, TheCountersShowTheRecordsStocks) {
    // The amounts are in the order wood, gold, coin, as the three checks below show.
    SeedMoney({120, 30, 500});
    ASSERT_TRUE(StartAtMenu());
    EXPECT_EQ(Counter(V::Wood)->StockText()->GetText(), "120");
    EXPECT_EQ(Counter(V::Gold)->StockText()->GetText(), "30");
    EXPECT_EQ(Counter(V::Coin)->StockText()->GetText(), "500");
    // A value outside the enum gives null rather than one of the three counters.
    EXPECT_EQ(Parts().MoneyStocks->VirtualMoneyStock(static_cast<V>(9)), nullptr) << "no counter for another value";
}

TEST_F(MenuMoneyTest, AnAlertRollsTheCounterDownOneUnitAtATimeWhileIconAndNumberShake) {
    SeedMoney({0, 0, 500});
    ASSERT_TRUE(StartAtMenu());
    odlet::VirtualMoneyStockUIController* coins = Counter(V::Coin);
    Menu()->AlertMoneyIsChanging(V::Coin, -50);
    EXPECT_EQ(coins->StockText()->GetText(), "499") << "the first unit shows at once";
    EXPECT_TRUE(coins->IsCounting());

    // 0.6 s for 50 units would be 0.012 s a unit: each still waits a frame.
    app->RunFrames(10);
    // 500, less the unit taken at once, less one for each of the 10 frames: 489.
    EXPECT_EQ(coins->LastKnownValue(), 489) << "one unit per frame";
    // Fails only when both are at rest, so it is enough that one of them is off its scale in this
    // frame.
    EXPECT_FALSE(IsAtRest(coins->Icon()->GetTransform()) && IsAtRest(coins->StockText()->GetTransform()))
        << "icon and number shake while the count rolls";

    // 39 units are left and each takes a frame, so 45 frames see the count to its end.
    app->RunFrames(45);
    EXPECT_EQ(coins->StockText()->GetText(), "450");
    EXPECT_FALSE(coins->IsCounting());
    // The shake may outlast the last unit a little, so it gets 12 more frames to settle.
    RunSeconds(0.2f);
    EXPECT_TRUE(IsAtRest(coins->Icon()->GetTransform()));
    EXPECT_TRUE(IsAtRest(coins->StockText()->GetTransform()));
}

TEST_F(MenuMoneyTest, ARefreshDuringACountShowsTheRecordAtOnceAndStopsTheCount) {
    SeedMoney({80, 0, 0});
    ASSERT_TRUE(StartAtMenu());
    odlet::VirtualMoneyStockUIController* wood = Counter(V::Wood);
    // 40 units over 2 s is one every 0.05 s, so after half a second the counter is around 90: well
    // under way and far from done.
    wood->AlertValueIsChanging(40, 2);
    RunSeconds(0.5f);
    ASSERT_TRUE(wood->IsCounting());
    ASSERT_GT(wood->LastKnownValue(), 80);
    // The alert moved the shown number and not the record, which still holds 80. That is why the
    // refresh goes back to 80 and not on to 120.
    Menu()->RefreshMoneyCounters();
    EXPECT_EQ(wood->StockText()->GetText(), "80");
    EXPECT_FALSE(wood->IsCounting());
    EXPECT_TRUE(IsAtRest(wood->Icon()->GetTransform()));
    // Long enough for about ten more units, had the count survived the refresh.
    RunSeconds(0.5f);
    EXPECT_EQ(wood->StockText()->GetText(), "80") << "the stopped count does not come back";
}

TEST_F(MenuMoneyTest, MoneyLandingOnACounterRollsItAfterAQuarterOfTheFlow) {
    SeedMoney({10, 0, 0});
    ASSERT_TRUE(StartAtMenu());
    odlet::VirtualMoneyStockUIController* wood = Counter(V::Wood);
    // A 1.6 s flow: a quarter is 0.4 s, the count then lasts 1.4 s.
    wood->PlayFlowDestinationAnimation(20, 1.6f);
    RunSeconds(0.3f);
    EXPECT_EQ(wood->LastKnownValue(), 10) << "nothing before the first quarter";
    RunSeconds(0.3f);
    // 0.6 s in, the count has run for 0.2 s of its 1.4 s, so it lies strictly between 10 and 30.
    EXPECT_GT(wood->LastKnownValue(), 10);
    EXPECT_LT(wood->LastKnownValue(), 30);
    // Brings the total to 1.9 s, just past the 0.4 s wait and the 1.4 s count.
    RunSeconds(1.3f);
    EXPECT_EQ(wood->StockText()->GetText(), "30");
}

TEST_F(MenuMoneyTest, AFlowPopsFourIconsUpToOneSecondAndEightBeyondAndBothEndsPlayAsLong) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    CountFlowIcons();
    odlet::MenuEffectsUIController* effects = Parts().Effects;
    // One second itself still gives four icons, and 1.01 s is already beyond it. The other two
    // durations lie well inside each side.
    struct Case {
        float Duration;
        int NbIcons;
    } cases[] = {{1, 4}, {1.01f, 8}, {0.5f, 4}, {1.6f, 8}};
    for (const Case& c : cases) {
        _iconsMade.clear();
        // New recorders for each case, so their counts start from nothing. The flow holds their
        // addresses, so they must live until it has ended.
        RecordingEnd origin, destination;
        Menu()->StartRoutine(effects->DoPopVirtualMoneyFlow(V::Gold, &origin, &destination, 10, c.Duration, 0, 0));
        // No frame has run yet: the routine makes its first icon while it is being started.
        EXPECT_EQ(IconsMade(V::Gold), 1) << "the first icon pops at once";
        RunSeconds(c.Duration + 0.2f);
        EXPECT_EQ(IconsMade(V::Gold), c.NbIcons) << c.Duration << " s";
        EXPECT_EQ(origin.NbOriginAnimations, 1);
        EXPECT_EQ(destination.NbDestinationAnimations, 1);
        EXPECT_NEAR(origin.OriginDuration, c.Duration, 1e-5f);
        EXPECT_NEAR(destination.DestinationDuration, c.Duration, 1e-5f);
        // Lets the last icons land, as each flies 0.8 s, before the recorders they belong to go
        // out of scope.
        RunSeconds(1);
    }
}

TEST_F(MenuMoneyTest, AFlowOfNoMoneyStillPopsItsIconsAndTheCounterOnlyShakes) {
    SeedMoney({0, 0, 70});
    ASSERT_TRUE(StartAtMenu());
    CountFlowIcons();
    RecordingEnd origin;
    odlet::VirtualMoneyStockUIController* coins = Counter(V::Coin);
    Menu()->StartRoutine(Parts().Effects->DoPopVirtualMoneyFlow(V::Coin, &origin, coins, 0, 0.5f, 0, 0));
    // The destination starts after a quarter of the flow, 0.125 s, so at 0.25 s its shake is under
    // way.
    RunSeconds(0.25f);
    EXPECT_FALSE(IsAtRest(coins->Icon()->GetTransform())) << "the icon shakes";
    RunSeconds(0.5f);
    EXPECT_EQ(IconsMade(V::Coin), 4);
    // An amount of 0 gives the count no unit to roll, so the stock stays as seeded.
    EXPECT_EQ(coins->StockText()->GetText(), "70");
}

TEST_F(MenuMoneyTest, SomethingThatIsNoCurrencyFailsBeforeAnyIconPopsOrAnyEndMoves) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    CountFlowIcons();
    RecordingEnd ends;
    // 7 is no currency. One recorder serves as both ends, so the two counts below show whether
    // either was touched.
    Menu()->StartRoutine(Parts().Effects->DoPopVirtualMoneyFlow(static_cast<V>(7), &ends, &ends, 10, 1.6f, 0, 0));
    // Longer than the 1.6 s flow, so an icon that came late would be seen as well.
    RunSeconds(2);
    EXPECT_TRUE(_iconsMade.empty());
    EXPECT_EQ(ends.NbOriginAnimations, 0);
    EXPECT_EQ(ends.NbDestinationAnimations, 0);
    // Without a destination nothing flies either.
    Menu()->StartRoutine(Parts().Effects->DoPopVirtualMoneyFlow(V::Wood, &ends, nullptr, 10, 1.6f, 0, 0));
    RunSeconds(2);
    EXPECT_TRUE(_iconsMade.empty());
}

TEST_F(MenuMoneyTest, TheIconsLeaveTheOriginTurnAndLandThenClearThemselvesAway) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    odlet::MenuEffectsUIController* effects = Parts().Effects;
    RecordingEnd origin, destination;
    origin.Position = {100, 100, 0};
    destination.Position = {400, 900, 0};
    // The last two arguments shift the turning point from the origin: (100 + 200, 100 - 50) is
    // (300, 50).
    Menu()->StartRoutine(effects->DoPopVirtualMoneyFlow(V::Wood, &origin, &destination, 5, 0.5f, 200, -50));
    ASSERT_EQ(effects->NbIconsInFlight(), 1);
    // Taken right after the start, while the first icon is the one in flight. Later icons would
    // make the choice of child matter.
    engine::Transform* first = effects->GetTransform()->GetChild(0);
    EXPECT_EQ(first->GetGameObject()->Layer(), odlet::MenuEffectsUIController::EffectLayer)
        << "only the effect camera draws the icons";
    // The first leg takes 0.35 s to the turning point (300, 50).
    RunSeconds(0.35f);
    // The tolerance allows for the position being sampled at whole frames, not at the very instant
    // of the turn.
    EXPECT_NEAR(first->Position().x, 300, 12);
    EXPECT_NEAR(first->Position().y, 50, 12);
    EXPECT_GT(effects->NbIconsInFlight(), 1);
    // Each icon flies 0.8 s; the last left at 0.375 s.
    RunSeconds(1);
    // The last icon lands at 0.375 + 0.8 = 1.175 s, and 1.35 s have passed.
    EXPECT_EQ(effects->NbIconsInFlight(), 0);
}

TEST_F(MenuMoneyTest, TheEffectDrawsIntoAHalfSizePictureMadeAtTheFirstFlowAndRemadeWhenTheWindowChanges) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    odlet::MenuEffectsUIController* effects = Parts().Effects;
    engine::Camera* camera = effects->EffectCamera();
    // Halves are taken in whole numbers, the way the expected picture sizes below are.
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    EXPECT_FLOAT_EQ(camera->OrthographicSize, float(h / 2));
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().x, float(w / 2));
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().z, -10);
    EXPECT_EQ(effects->RenderTexture(), nullptr) << "made at the first flow";
    EXPECT_FALSE(effects->RawImage()->GetGameObject()->ActiveSelf());

    RecordingEnd ends;
    Menu()->StartRoutine(effects->DoPopVirtualMoneyFlow(V::Coin, &ends, &ends, 1, 0.5f, 0, 0));
    // Read with no frame in between: the picture exists as soon as the flow has started.
    engine::RenderTexture* picture = effects->RenderTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), w / 2);
    EXPECT_EQ(picture->Height(), h / 2);
    EXPECT_EQ(camera->TargetTexture, picture);
    EXPECT_EQ(effects->RawImage()->TextureToShow, picture->ColorTexture());
    EXPECT_TRUE(effects->RawImage()->GetGameObject()->ActiveSelf());
    RunSeconds(1.5f);
    EXPECT_EQ(effects->RenderTexture(), picture) << "kept between flows";
    EXPECT_TRUE(effects->RawImage()->GetGameObject()->ActiveSelf()) << "the picture stays shown";

    // A new window size: the camera frames it and the picture is made again.
    struct Case {
        // The large window shows the limit: half of 2400x4800 is 1200x2400, and the longer side is
        // held to 2048 with the proportions kept, which gives 1024x2048.
        int Width, Height, PictureWidth, PictureHeight;
    } cases[] = {{1080, 1920, 540, 960}, {2400, 4800, 1024, 2048}, {720, 1280, 360, 640}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.Width, c.Height);
        // The change is picked up while frames run, not inside SetSize, and no new flow is needed
        // for it.
        app->RunFrames(2);
        ASSERT_NE(effects->RenderTexture(), nullptr);
        EXPECT_EQ(effects->RenderTexture()->Width(), c.PictureWidth) << c.Width << "x" << c.Height;
        EXPECT_EQ(effects->RenderTexture()->Height(), c.PictureHeight) << c.Width << "x" << c.Height;
        EXPECT_EQ(camera->TargetTexture, effects->RenderTexture());
        EXPECT_EQ(effects->RawImage()->TextureToShow, effects->RenderTexture()->ColorTexture());
        // The camera follows the window and not the picture: for a height of 4800 it is 2400, even
        // though the picture is held to 2048.
        EXPECT_FLOAT_EQ(camera->OrthographicSize, float(c.Height / 2));
        EXPECT_FLOAT_EQ(camera->GetTransform()->Position().y, float(c.Height / 2));
    }
}

TEST_F(MenuMoneyTest, ADeviceWithoutRenderTexturesStillRunsTheFlowWithoutDrawingIt) {
    SeedMoney({0, 0, 10});
    ASSERT_TRUE(StartAtMenu());
    // Setting this after the start is early enough, since the picture is not made before the first
    // flow.
    engine::RenderTexture::SetFormatSupportedOverride([] { return false; });
    odlet::MenuEffectsUIController* effects = Parts().Effects;
    RecordingEnd origin;
    odlet::VirtualMoneyStockUIController* coins = Counter(V::Coin);
    Menu()->StartRoutine(effects->DoPopVirtualMoneyFlow(V::Coin, &origin, coins, 5, 0.5f, 0, 0));
    RunSeconds(1);
    // The override is static, so it is removed before the checks and cannot reach a later test.
    engine::RenderTexture::SetFormatSupportedOverride({});
    EXPECT_EQ(effects->RenderTexture(), nullptr);
    EXPECT_FALSE(effects->RawImage()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(origin.NbOriginAnimations, 1);
    // 10 in the record and 5 from the flow: the count depends on the routine and not on the
    // picture.
    EXPECT_EQ(coins->StockText()->GetText(), "15") << "the counter still rolls";
}

} // namespace
} // namespace menu_test
