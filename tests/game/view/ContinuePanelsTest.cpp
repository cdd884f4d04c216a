// The no-skipper panel, the booster preview and the notices headless: the
// panel's offers and readiness at each display and after each way to
// continue, its once-a-second refresh that stops when it hides; the
// preview's title of a hard-mode game, its lines by mode and its pulsing
// empty stocks; a notice that restarts from its parked place.
#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/Dailies.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/ChevronsBackPanelUIController.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "game/view/VisualNotificationPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"
#include "progress/SkipperStock.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

using Readiness = ContinueReadinessEnum;

// Serves the test's record to code that asks through the user-data port. Record must be set before
// the first lookup, since it is dereferenced unchecked; saving does nothing, so changes live in
// memory only.
class Store : public progress_context::UserDataPort {
public:
    GameCompletion* Record = nullptr;
    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return 1; }
    int OwnedPackCount() override { return 1; }
    void SaveGameCompletion() override {}
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {}
    void IncreaseCompletedObjectiveCounter() override {}
};

// Panels built here receive addresses of the fixture's settings, record and dailies, so a test can
// change those and see the panel react at its next display or refresh.
class ContinuePanelsTest : public testing_support::HeadlessSceneTest {
protected:
    void SetUp() override {
        OpenScene("Panels");
        AddHost();
        ConfigRegistry::Settings = &settings;
        ConfigRegistry::GameConfig = &gameConfig;
        // The last field is a prefix: the ids that start with "vm.continue." form the coin tiers,
        // tier 0 at 22 coins and tier 1 at 40. There is no third, which the test of growing prices
        // depends on.
        const char* purchases = R"({
          "_purchases": [
            {"_id": "vm.refill", "_virtualMoneyType": "Coin", "_price": 15, "_payouts": [], "_obsolete": false},
            {"_id": "vm.continue.0", "_virtualMoneyType": "Coin", "_price": 22, "_payouts": [], "_obsolete": false},
            {"_id": "vm.continue.1", "_virtualMoneyType": "Coin", "_price": 40, "_payouts": [], "_obsolete": false}
          ],
          "_refillSkipper": "vm.refill", "_reloadObjective": "vm.refill", "_continueWithCoin_ID_StartWith": "vm.continue."
        })";
        // A failure here ends SetUp before the library is registered, and the test body is then
        // skipped.
        ASSERT_TRUE(ConfigReader::LoadText(purchases, "VirtualMoneyPurchaseLibrarySO.json", library).Ok);
        ConfigRegistry::VirtualMoneyPurchaseLibrary = &library;
        progress_context::SetUserDataPort(&store);
        record = std::make_unique<GameCompletion>();
        // The store has the record before it is initialised, so a lookup through the port in the
        // meantime finds an object and not null.
        store.Record = record.get();
        record->InitializeOnLoad(nullptr, nullptr);
    }
    // The base class opened the scene first in SetUp, so its own part of the teardown comes last.
    void TearDown() override {
        ConfigRegistry::VirtualMoneyPurchaseLibrary = nullptr;
        ConfigRegistry::Settings = nullptr;
        ConfigRegistry::GameConfig = nullptr;
        HeadlessSceneTest::TearDown();
    }

    // A null parent leaves the object at the root of the scene, as the chevron test does. The
    // scene owns the object; callers keep a plain pointer.
    engine::GameObject* Child(engine::Transform* parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        object->GetTransform()->SetParent(parent);
        return object;
    }
    template <typename C>
    C* ChildWith(engine::Transform* parent, const char* name) {
        return Child(parent, name)->AddComponent<C>();
    }

    // The views are all filled in before the component is added, because it takes them in its
    // constructor. The panel comes back inactive, so a test must go through Display to see its
    // opening state.
    NoSkipperAvailablePanelUIController* MakeNoSkipper() {
        engine::GameObject* object = engine::GameObject::Create("NoSkipper");
        object->AddComponent<engine::RectTransform>()->SizeDelta = {900, 1400};
        engine::Transform* t = object->GetTransform();
        NoSkipperAvailablePanelUIController::Views v;
        v.Status = ChildWith<engine::TextLabel>(t, "Status");
        v.WatchAdsButton = ChildWith<engine::Button>(t, "WatchAds");
        v.WatchAdsImage = ChildWith<engine::Image>(t, "WatchAdsImage");
        v.ContinueWithCoinButton = ChildWith<engine::Button>(t, "Coin");
        v.ContinueWithCoinPrice = ChildWith<engine::TextLabel>(t, "CoinPrice");
        v.ContinueWithCoinCheck = Child(t, "CoinCheck");
        v.RefillSkipperButton = ChildWith<engine::Button>(t, "Refill");
        v.AskAFriendButton = ChildWith<engine::Button>(t, "Friend");
        v.AskAFriendText = ChildWith<engine::TextLabel>(t, "FriendText");
        v.AskAFriendImage = ChildWith<engine::Image>(t, "FriendImage");
        v.RefillSkipperButtonPanel = Child(t, "RefillPanel");
        v.ContinueButtonPanel = Child(t, "ContinuePanel");
        auto* panel = object->AddComponent<NoSkipperAvailablePanelUIController>(v, &settings);
        // The panel gets the addresses of the stock and the dailies, so the record must not be
        // replaced once a panel exists.
        panel->SetRecord(&record->SkipperStock(), &dailies);
        object->SetActive(false);
        return panel;
    }
    // Sets the stock by consuming the difference: from 5 to 2 it consumes 3, and at the target it
    // consumes 0. Below the target the amount is negative; going from 1 to 2 consumes -1, which
    // the test of a stock of two relies on to raise it.
    void LeaveSkippers(int skippers) {
        SkipperStock& stock = record->SkipperStock();
        stock.ConsumeSkippers(stock.CurrentStock() - skippers);
    }
    // Run starts the opening routine and the 0.4 s let it play out, so tests read a settled panel.
    void Display(NoSkipperAvailablePanelUIController* panel) {
        Run(panel->DoDisplayPanel(0));
        RunSeconds(0.4f);
    }
    void Hide(NoSkipperAvailablePanelUIController* panel) {
        Run(panel->DoHidePanel());
        RunSeconds(0.3f);
    }
    // True when the continue button has replaced the refill button and the video, coin and friend
    // ways are all disabled. It looks at the views alone, so tests check ContinueReadiness
    // separately.
    static bool Ready(NoSkipperAvailablePanelUIController* panel) {
        const auto& v = panel->GetViews();
        return v.ContinueButtonPanel->ActiveSelf() && !v.RefillSkipperButtonPanel->ActiveSelf() &&
               !v.WatchAdsButton->Interactable && !v.ContinueWithCoinButton->Interactable &&
               !v.AskAFriendButton->Interactable;
    }

    // Left at its defaults unless a test changes a value, which it does before building the panel
    // that reads it.
    SettingsSO settings;
    GameConfigSO gameConfig;
    VirtualMoneyPurchaseLibrarySO library;
    Store store;
    std::unique_ptr<GameCompletion> record;
    // Kept outside the panel, so a friend asked during one display is still remembered in the
    // next.
    Dailies dailies;
};

// Covers both ways the refresh can end: by itself when the stock becomes sufficient, and through
// hiding while the panel is still waiting.
TEST_F(ContinuePanelsTest, WaitingOffersEveryWayAndRefreshesOnceASecondUntilHidden) {
    LeaveSkippers(0);
    auto* panel = MakeNoSkipper();
    Display(panel);
    // A reference to the panel's own views, so later checks through it see the current state
    // without fetching it again.
    const auto& v = panel->GetViews();
    EXPECT_EQ(panel->ContinueReadiness, Readiness::WaitingForSkipperRefill);
    EXPECT_TRUE(v.WatchAdsButton->Interactable && v.AskAFriendButton->Interactable &&
                v.ContinueWithCoinButton->Interactable);
    EXPECT_TRUE(v.RefillSkipperButtonPanel->ActiveSelf());
    EXPECT_FALSE(v.ContinueButtonPanel->ActiveSelf());
    EXPECT_EQ(v.ContinueWithCoinPrice->GetText(), "22") << "the first coin continue's price";
    EXPECT_TRUE(panel->IsMonitoring());
    // The refill arrives while the panel shows: the next refresh, within a second, readies the skip.
    LeaveSkippers(0);
    // The test changes the stock behind the panel's back and calls nothing on the panel, so the
    // periodic refresh has to pick it up.
    record->SkipperStock().RefillSkippers();
    // Slightly over one second, so a full refresh period passes wherever in it the opening ended.
    RunSeconds(1.05f);
    EXPECT_EQ(panel->ContinueReadiness, Readiness::SkipperRefilled);
    EXPECT_TRUE(Ready(panel));
    EXPECT_FALSE(panel->IsMonitoring()) << "a ready panel stops watching the stock";
    Hide(panel);
    // The stock is emptied again so that the second display waits and monitors; with a full stock
    // there would be no refresh for Hide to stop.
    LeaveSkippers(0);
    Display(panel);
    EXPECT_TRUE(panel->IsMonitoring());
    Hide(panel);
    EXPECT_FALSE(panel->IsMonitoring()) << "hiding stops the refresh";
}

// The skip cost is set to 1 to show that readiness does not follow it: a stock of 1 still waits,
// and a stock of 2 opens ready.
TEST_F(ContinuePanelsTest, AStockOfTwoOpensReadyToSkipEvenWhereASkipCostsOne) {
    settings.NbSkipperConsumedUnlimitedFlip = 1;
    LeaveSkippers(1);
    auto* panel = MakeNoSkipper();
    Display(panel);
    EXPECT_EQ(panel->ContinueReadiness, Readiness::WaitingForSkipperRefill) << "one skipper is not enough to wait out";
    Hide(panel);
    LeaveSkippers(2);
    Display(panel);
    EXPECT_EQ(panel->ContinueReadiness, Readiness::SkipperRefilled);
    EXPECT_TRUE(Ready(panel));
}

// One panel is used throughout, because its video count and coin tier must survive hiding and
// showing while its readiness starts afresh.
TEST_F(ContinuePanelsTest, EachWayTakenReadiesTheContinueAndTheCountersGrowAcrossDisplays) {
    settings.MaxNumberOfRewardedVideoAdsWatchPerGame = 3;
    LeaveSkippers(0);
    auto* panel = MakeNoSkipper();
    const auto& v = panel->GetViews();
    // The stock stays at 0, so a watched video is what readies the panel. With a limit of 3,
    // displays one to three offer a video and the fourth does not.
    for (int video = 1; video <= 3; ++video) {
        Display(panel);
        EXPECT_TRUE(v.WatchAdsButton->Interactable) << video;
        // Reports a finished video directly; no ad has to play.
        panel->VideoHasBeenWatched();
        EXPECT_EQ(panel->ContinueReadiness, Readiness::HasJustWatchedAnAds);
        EXPECT_TRUE(Ready(panel));
        Hide(panel);
    }
    Display(panel);
    EXPECT_FALSE(v.WatchAdsButton->Interactable) << "the fourth display offers no video";
    EXPECT_EQ(panel->ContinueReadiness, Readiness::WaitingForSkipperRefill) << "each display starts waiting";
    // The first payment is made at tier 0. The higher price is checked after the next display,
    // where the check mark must also be gone.
    panel->HasContinuedWithCoin();
    EXPECT_EQ(panel->ContinueReadiness, Readiness::HasJustPaidCoins);
    EXPECT_TRUE(v.ContinueWithCoinCheck->ActiveSelf()) << "the coin button shows its check";
    Hide(panel);
    Display(panel);
    EXPECT_FALSE(v.ContinueWithCoinCheck->ActiveSelf());
    EXPECT_EQ(panel->CoinTier(), 1);
    EXPECT_EQ(v.ContinueWithCoinPrice->GetText(), "40") << "each coin continue is dearer";
    // This second payment would lead to tier 2, but the library ends at tier 1, so the tier stays
    // there.
    panel->HasContinuedWithCoin();
    Hide(panel);
    Display(panel);
    EXPECT_EQ(panel->CoinTier(), 1) << "held at the last tier";
}

// The limit is stored in the dailies, not in the panel. After one request the button is disabled
// on the next display while the video is still on offer.
TEST_F(ContinuePanelsTest, AFriendIsAskedOnceADay) {
    LeaveSkippers(0);
    auto* panel = MakeNoSkipper();
    int told = 0;
    // Counts the calls through a reference to a local, which is valid because the panel's callback
    // is used only within this test.
    panel->OnFriendAsked = [&told] { ++told; };
    Display(panel);
    panel->FriendHasBeenAsked();
    EXPECT_EQ(panel->ContinueReadiness, Readiness::HasJustAskedAFriend);
    EXPECT_TRUE(dailies.HasAskedAFriend());
    EXPECT_EQ(told, 1);
    Hide(panel);
    Display(panel);
    EXPECT_FALSE(panel->GetViews().AskAFriendButton->Interactable) << "asked today: shown disabled from the start";
    EXPECT_TRUE(panel->GetViews().WatchAdsButton->Interactable);
}

// --- the booster preview ---------------------------------------------------------------------

class PreviewPanelTest : public ContinuePanelsTest {
protected:
    // Counters are matched by position: slot 0 shows the time freezes and slot 1 the hints, as the
    // stock test reads them. Changing the order of the names alone would not move a stock to
    // another slot.
    PreviewBoosterPanelUIController* MakePreview() {
        engine::GameObject* object = engine::GameObject::Create("Preview");
        object->AddComponent<engine::RectTransform>()->SizeDelta = {900, 1240};
        engine::Transform* t = object->GetTransform();
        PreviewBoosterPanelUIController::Views v;
        v.Title = ChildWith<engine::TextLabel>(t, "Title");
        v.TitleTip = ChildWith<engine::TextLabel>(t, "Tip");
        v.TimeFreezeLine = Child(t, "TimeFreezeLine");
        v.FlipBunchLine = Child(t, "FlipBunchLine");
        const char* names[4] = {"TF", "H", "B", "FB"};
        for (int i = 0; i < 4; ++i) v.Counters[size_t(i)] = ChildWith<engine::TextLabel>(t, names[i]);
        v.FreeBoosterBadge = Child(t, "Badge");
        auto* panel = object->AddComponent<PreviewBoosterPanelUIController>(v);
        panel->SetRecord(record.get());
        object->SetActive(false);
        return panel;
    }
    // Counts any tween on the counter's transform, not just a pulse, so it is read once the
    // opening has had time to finish.
    static bool Pulses(engine::TextLabel* counter) {
        return engine::TweenManager::NbActiveTweens(counter->GetTransform()) > 0;
    }
};

// The hard flag matters in the normal mode alone: the unlimited-time row sets it too and still
// expects its own title and tip. Unlimited time hides the time-freeze line and unlimited flip
// hides the flip-bunch line.
TEST_F(PreviewPanelTest, TheTitleAndLinesFollowTheModeAndAHardGameJoinsTwoTips) {
    struct Case {
        GameModeEnum mode;
        bool hard;
        const char* title;
        const char* tip;
        bool timeFreeze, flipBunch;
    } cases[] = {
        {GameModeEnum::Normal, false, "general/the_odlet", "tip/normal_mode_subtitle", true, true},
        {GameModeEnum::Normal, true, "general/hard_mode",
         "tip/hard_mode_subtitle_shorter_timer & tip/hard_mode_subtitle_temporary_flips", true, true},
        {GameModeEnum::UnlimitedTime, true, "general/unlimited_time_title", "tip/unlimited_time_subtitle", false, true},
        {GameModeEnum::UnlimitedFlip, false, "general/unlimited_flip_title", "tip/unlimited_flip_subtitle", true,
         false},
    };
    // The same panel serves all the rows, so a line hidden by one mode has to come back for the
    // next.
    auto* panel = MakePreview();
    const auto& v = panel->GetViews();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        panel->NextNormalGameIsHard = c.hard;
        // The second argument is true for the normal mode only, and the free-booster badge is
        // expected to follow it.
        Run(panel->DoDisplayPanel(c.mode, c.mode == GameModeEnum::Normal, 0));
        RunSeconds(0.4f);
        // With no language loaded a term reads as its key.
        EXPECT_EQ(v.Title->GetText(), engine::Localization::Main().Translate(c.title));
        // The tip is compared with raw keys, which holds only when no language is loaded. A title
        // that translates to something other than its key skips this check.
        if (engine::Localization::Main().Translate(c.title) == c.title) EXPECT_EQ(v.TitleTip->GetText(), c.tip);
        EXPECT_EQ(v.TimeFreezeLine->ActiveSelf(), c.timeFreeze);
        EXPECT_EQ(v.FlipBunchLine->ActiveSelf(), c.flipBunch);
        EXPECT_EQ(v.FreeBoosterBadge->ActiveSelf(), c.mode == GameModeEnum::Normal);
        EXPECT_EQ(panel->ChosenGameMode, c.mode);
        Run(panel->DoHidePanel());
        RunSeconds(0.3f);
    }
}

TEST_F(PreviewPanelTest, AnEmptyStockPulsesUntilAPurchaseRaisesIt) {
    CompletionOffset offset;
    offset.HintBoostOffset = 2;
    record->ApplyCompletionOffset(offset);
    int emptyFreezes = record->TimeFreezeBoostStock();
    // Fatal, because the pulse checks below mean nothing unless the time-freeze stock starts
    // empty.
    ASSERT_EQ(emptyFreezes, 0);
    auto* panel = MakePreview();
    const auto& v = panel->GetViews();
    Run(panel->DoDisplayPanel(GameModeEnum::Normal, false, 0));
    // Long enough for the pulse to repeat, so a tween that played once and stopped would fail the
    // next check.
    RunSeconds(2);
    EXPECT_TRUE(Pulses(v.Counters[0])) << "still pulsing after several loops";
    EXPECT_FALSE(Pulses(v.Counters[1]));
    EXPECT_EQ(v.Counters[1]->GetText(), "2");
    // Cleared first, or the two hints of the first offset would be granted a second time along
    // with the freezes.
    offset = {};
    offset.TimeFreezeBoostOffset = 3;
    record->ApplyCompletionOffset(offset);
    // The test asks for the refresh itself after raising the stock, and that one call must both
    // stop the pulse and rewrite the number.
    panel->RefreshView();
    EXPECT_FALSE(Pulses(v.Counters[0]));
    EXPECT_EQ(v.Counters[0]->GetText(), "3");
    // Stopping a pulse midway could leave the counter enlarged, so its scale must be back at
    // exactly 1.
    EXPECT_EQ(v.Counters[0]->GetTransform()->LocalScale().x, 1);
}

// --- the notices -------------------------------------------------------------------------------

TEST_F(ContinuePanelsTest, ANoticeRisesFadesAndASecondOneRestartsFromItsParkedPlace) {
    engine::GameObject* object = engine::GameObject::Create("Notices");
    object->AddComponent<engine::RectTransform>();
    VisualNotificationPanelUIController::Views v;
    // Builds one inactive notice at a given height. That height is its parked place, from which
    // the rises below are measured.
    auto notice = [&](const char* name, float y) {
        engine::GameObject* child = Child(object->GetTransform(), name);
        child->GetComponent<engine::RectTransform>()->AnchoredPosition = {0, y};
        VisualNotificationPanelUIController::Notice n{child->GetComponent<engine::RectTransform>(),
                                                      child->AddComponent<engine::CanvasGroup>()};
        child->SetActive(false);
        return n;
    };
    v.MinusOne = notice("MinusOne", 100);
    v.NoMoreFlip = notice("NoMoreFlip", 50);
    v.NoMoreBooster = notice("NoMoreBooster", 50);
    v.ReloadFlip = notice("Reload", 100);
    v.ReloadCounterText = ChildWith<engine::TextLabel>(v.ReloadFlip.Panel->GetTransform(), "Counter");
    auto* notices = object->AddComponent<VisualNotificationPanelUIController>(v);
    // The expected end of one notice: how far it rises, its final scale, and how long to run
    // before looking.
    struct Case {
        VisualNotificationTypeEnum type;
        VisualNotificationPanelUIController::Notice notice;
        float rise, scale, seconds;
    } cases[] = {
        {VisualNotificationTypeEnum::MinusOneFlip, v.MinusOne, 220, 1.8f, 1.15f},
        {VisualNotificationTypeEnum::ReloadFlip, v.ReloadFlip, 220, 1.8f, 1.15f},
        {VisualNotificationTypeEnum::NoMoreFlip, v.NoMoreFlip, 900, 8, 1.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // Read before Notify moves the panel. For MinusOneFlip it is 100, so the notice must end
        // at 320; NoMoreFlip starts at 50 and ends at 950.
        float parked = c.notice.Panel->AnchoredPosition.y;
        notices->Notify(c.type);
        EXPECT_TRUE(c.notice.Panel->GetGameObject()->ActiveSelf());
        EXPECT_EQ(c.notice.Panel->GetTransform()->LocalScale().x, 0) << "starts from nothing";
        RunSeconds(c.seconds);
        EXPECT_NEAR(c.notice.Panel->AnchoredPosition.y, parked + c.rise, 0.5f);
        EXPECT_NEAR(c.notice.Panel->GetTransform()->LocalScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(c.notice.Group->Alpha, 0, 1e-3f) << "ends faded";
        EXPECT_TRUE(c.notice.Panel->GetGameObject()->ActiveSelf()) << "and is not deactivated";
        RunSeconds(0.3f);
        notices->Notify(c.type);
        RunSeconds(0.1f);
        // Half the rise separates a restart from a continuation. MinusOneFlip must be below 210
        // after 0.1 s, while one carrying on from its last position would be at 320 or above.
        EXPECT_LT(c.notice.Panel->AnchoredPosition.y, parked + c.rise / 2) << "the second restarts at the parked place";
        // The first run ended at an alpha near 0, so a value above a half shows that the fade was
        // reset too.
        EXPECT_GT(c.notice.Group->Alpha, 0.5f);
        // Together with the 0.1 s above this outlasts the longest run in the table, 1.15 s, so the
        // second notice ends before the next case.
        RunSeconds(1.2f);
    }
    // This type is not in the table; it is checked through the text of the reload notice's
    // counter.
    notices->Notify(VisualNotificationTypeEnum::TutorialGiveFlip);
    EXPECT_EQ(v.ReloadCounterText->GetText(), "+2");
}

// --- the chevron backdrop ----------------------------------------------------------------------

TEST_F(ContinuePanelsTest, TheChevronsDropInSettleHideAFewAtATimeAndTheSweepShowsThree) {
    engine::GameObject* object = Child(nullptr, "Chevrons");
    auto* background = ChildWith<engine::Image>(object->GetTransform(), "Background");
    engine::GameObject* column = Child(object->GetTransform(), "Column");
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    for (int i = 0; i < 7; ++i) Child(column->GetTransform(), "Chevron");
    // Seven chevrons in groups of three go 7, 4, 1, 0, so the last group is a partial one.
    settings.BackChevronsNbPerFrame = 3;
    auto* chevrons = object->AddComponent<ChevronsBackPanelUIController>(column->GetTransform(), background, &settings);
    object->SetActive(false);
    // Taken before anything is shown, as the reference for every column position below.
    float initial = chevrons->ColumnY();

    Run(chevrons->DoWaitDisplayChevrons());
    // Just two frames, so the column is caught near the top of its drop, more than 400 above its
    // starting height.
    app->RunFrames(2);
    EXPECT_TRUE(chevrons->IsShown());
    EXPECT_EQ(chevrons->ActiveChevrons(), 7);
    EXPECT_GT(chevrons->ColumnY(), initial + 400) << "drops in from above";
    // The wait is derived from the setting, with 0.1 s to spare, so changing the duration does not
    // break the test.
    RunSeconds(settings.BackChevronsMoveDuration + 0.1f);
    EXPECT_NEAR(chevrons->ColumnY(), initial + ChevronsBackPanelUIController::SettleLift, 0.5f);
    EXPECT_NEAR(layout->Spacing, ChevronsBackPanelUIController::ClosedSpacing, 0.5f) << "the gaps close";
    EXPECT_NEAR(background->GetAlpha(), 1, 1e-3f);

    Run(chevrons->DoWaitHideChevrons());
    // The test steps no frame between Run and this check, so the first three must already be off:
    // 7 - 3 = 4.
    EXPECT_EQ(chevrons->ActiveChevrons(), 4) << "three at a time";
    EXPECT_TRUE(chevrons->IsShown()) << "until the last group is off";
    // More frames than the remaining groups need, 4 to 1 and 1 to 0; the backdrop hides itself
    // with the last one.
    app->RunFrames(10);
    EXPECT_FALSE(chevrons->IsShown());
    EXPECT_EQ(chevrons->ActiveChevrons(), 0);

    // Starts from the hidden state left by the previous part, with all chevrons off, so the three
    // counted next were switched on by the sweep.
    Run(chevrons->DoWaitQuickChevrons());
    app->RunFrames(2);
    EXPECT_EQ(chevrons->ActiveChevrons(), 3) << "the sweep shows the first three";
    RunSeconds(ChevronsBackPanelUIController::SweepDuration + 0.1f);
    EXPECT_FALSE(chevrons->IsShown());
    // The sweep ends below the starting height and leaves the column there after hiding, instead
    // of returning it to its first place.
    EXPECT_NEAR(chevrons->ColumnY(), initial - ChevronsBackPanelUIController::SweepDistance, 0.5f);
}

} // namespace
} // namespace odlet
