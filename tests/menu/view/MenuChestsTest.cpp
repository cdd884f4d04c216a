// The menu's chests headless, in the real menu: each widget's look, gauge
// and countdown follow the record; a press refuses an empty chest, offers
// to open one that counts down and opens a ready one; an opening flies the
// money, then makes one transaction, with the gate closed throughout; the
// open-now popup pays once with the coins there, changes nothing without
// them, and hides itself over a chest that becomes ready.
#include "app/GameAssets.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/startup/StartupData.h"
#include "engine/base/ProcessState.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/ChestRules.h"
#include "progress/GameConfigSO.h"
#include "progress/RealTimeClock.h"
#include "tests/menu/view/ChestMenuFixture.h"

namespace menu_test {
namespace {

using V = odlet::VirtualMoneyTypeEnum;
using S = odlet::ChestStateEnum;
using MenuChestsTest = ChestMenuTest;

// Compares exactly with 1, so an animation that ends only close to the normal size does not count
// as finished.
bool IsAtRest(engine::Transform* t) {
    engine::Vec3 s = t->LocalScale();
    return s.x == 1 && s.y == 1 && s.z == 1;
}

// The seven seeds are the wood, gold and coin stocks, the wood and gold in the chests, then
// whether the wood chest and the gold chest still wait. Here wood counts down with 10 inside and
// gold is ready with 5.
TEST_F(MenuChestsTest, EachChestShowsItsLookGaugeAndCountdownFromTheRecord) {
    SeedMoney({0, 0, 0, 10, 5, true, false});
    ASSERT_TRUE(StartAtMenu());
    odlet::ChestPanelUIController* wood = Chest(V::Wood);
    odlet::ChestPanelUIController* gold = Chest(V::Gold);
    EXPECT_EQ(wood->State(), S::Waiting);
    EXPECT_TRUE(wood->TimerPanel()->ActiveSelf());
    float left = Record().ChestCollection().NbSecondsLeftOnChest(V::Wood);
    // Without time left the chest would be ready, and the comparison of countdowns below would
    // prove nothing.
    ASSERT_GT(left, 0);
    EXPECT_EQ(wood->TimeLeftText()->GetText(), odlet::chest_rules::CountdownLabel(left));
    // The gauge is the content over the chest's size, 10 divided by whatever size the record
    // gives.
    EXPECT_NEAR(wood->GaugeFill(), 10.0f / float(Record().ChestSize(V::Wood)), 1e-5f);

    EXPECT_EQ(gold->State(), S::Ready);
    EXPECT_FALSE(gold->TimerPanel()->ActiveSelf());
    EXPECT_TRUE(gold->ReadyPanel()->ActiveSelf()) << "a ready chest asks to be tapped";
    EXPECT_FALSE(wood->ReadyPanel()->ActiveSelf());
    RunSeconds(0.1f);
    EXPECT_FALSE(IsAtRest(gold->ChestImage()->GetTransform())) << "a ready chest punches";

    // The monitor keeps the countdown going, on real time.
    std::string before = wood->TimeLeftText()->GetText();
    // From here the clock returns this variable, so time stands still until the test moves it.
    double now = odlet::RealTimeClock::Now();
    odlet::RealTimeClock::SetSource([&now] { return now; });
    // More than a full minute, so the label has to change even where it shows nothing finer than
    // minutes.
    now += 61;
    // Just over one second, enough for the monitor's next refresh.
    RunSeconds(1.1f);
    // The source refers to a local variable, so it has to be removed before the test returns.
    odlet::RealTimeClock::SetSource({});
    EXPECT_NE(wood->TimeLeftText()->GetText(), before);
    EXPECT_TRUE(Menu()->IsMonitoringChests());
}

// Nothing is seeded, so both chests hold 0. An empty chest has nothing to count down to and hides
// its timer.
TEST_F(MenuChestsTest, EmptyChestsShowTheEmptyLookAndAnEmptyGauge) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    for (V type : {V::Wood, V::Gold}) {
        EXPECT_EQ(Chest(type)->State(), S::Empty);
        EXPECT_FLOAT_EQ(Chest(type)->GaugeFill(), 0);
        EXPECT_FALSE(Chest(type)->TimerPanel()->ActiveSelf());
    }
}

// The seeded content is meant to exceed the chest's size by far, so the test sees the gauge stop
// at its limit.
TEST_F(MenuChestsTest, AFullChestKeepsItsGaugeFullAndFlashesAlsoWhenAGiftAddsMore) {
    SeedMoney({0, 0, 0, 100000, 0, true, false});
    ASSERT_TRUE(StartAtMenu());
    odlet::ChestPanelUIController* wood = Chest(V::Wood);
    int size = Record().ChestSize(V::Wood);
    // The gauge remembers the size and not the 100000 in the record, which keeps its fill at 1.
    EXPECT_EQ(wood->LastKnownGaugeValue(), size);
    EXPECT_FLOAT_EQ(wood->GaugeFill(), 1);
    RunSeconds(0.2f);
    EXPECT_NE(wood->GaugeImage()->GetColor(), engine::Color::White()) << "the full gauge flashes";

    // Takes the place of the gift panel as the start of the flight and counts how often it is
    // asked to animate. It must live until the flight is over, as the menu holds its address.
    RecordingEnd giftPanel;
    Menu()->AnimateMoneyIntoChest(V::Wood, 50, &giftPanel);
    RunSeconds(0.3f);
    EXPECT_EQ(giftPanel.NbOriginAnimations, 1);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(wood->GaugeFill(), 1);
    // Adding 50 to a full gauge must not push it past the size, nor stop the flashing that is
    // checked again below.
    EXPECT_EQ(wood->LastKnownGaugeValue(), size) << "no more than the size";
    RunSeconds(0.2f);
    EXPECT_NE(wood->GaugeImage()->GetColor(), engine::Color::White());
}

// The animation moves the gauge on from what it last showed: 4 in the chest and 2 from the gift
// make 6. The gold is not added to the record here, only to the picture.
TEST_F(MenuChestsTest, AGiftFillsAChestThatWaitsBitByBit) {
    SeedMoney({0, 0, 0, 0, 4, false, true});
    ASSERT_TRUE(StartAtMenu());
    odlet::ChestPanelUIController* gold = Chest(V::Gold);
    int size = Record().ChestSize(V::Gold);
    RecordingEnd giftPanel;
    Menu()->AnimateMoneyIntoChest(V::Gold, 2, &giftPanel);
    // Long enough for the flight and the growth of the gauge. The next test relies on the same
    // total time.
    RunSeconds(0.8f);
    EXPECT_EQ(gold->LastKnownGaugeValue(), 6);
    EXPECT_NEAR(gold->GaugeFill(), 6.0f / float(size), 1e-4f);
}

TEST_F(MenuChestsTest, ARefreshDuringAGiftsFlightShowsTheRecordAndTheGaugeStaysThere) {
    SeedMoney({0, 0, 0, 0, 4, false, true});
    ASSERT_TRUE(StartAtMenu());
    odlet::ChestPanelUIController* gold = Chest(V::Gold);
    RecordingEnd giftPanel;
    Menu()->AnimateMoneyIntoChest(V::Gold, 20, &giftPanel);
    // The flight is still under way at this point, so the refresh comes before the gauge has
    // finished growing.
    RunSeconds(0.2f);
    Menu()->RefreshChests();
    // Together with the 0.2 seconds before, this is the time in which the undisturbed gauge above
    // reaches its end.
    RunSeconds(0.6f);
    // The record still says 4. Had the flight gone on adding after the refresh, the gauge would be
    // heading for 4 + 20 = 24.
    EXPECT_EQ(gold->LastKnownGaugeValue(), 4);
    EXPECT_NEAR(gold->GaugeFill(), 4.0f / float(Record().ChestSize(V::Gold)), 1e-4f)
        << "the growing gauge stopped at the refresh";
}

// The player owns 10 of each money but both chests are empty, so a change in stock could not come
// from a chest's content.
TEST_F(MenuChestsTest, PressingAnEmptyChestIsRefusedWithAPunchAndNothingElse) {
    SeedMoney({10, 10, 10});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnWoodChestButtonClick();
    RunSeconds(0.1f);
    EXPECT_FALSE(IsAtRest(Chest(V::Wood)->ChestImage()->GetTransform()));
    EXPECT_FALSE(Popup()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->ListenToUserInput());
    // A ready chest keeps punching. Being back at its normal size after this wait tells the
    // refusal's single punch from that repeated one.
    RunSeconds(0.5f);
    EXPECT_TRUE(IsAtRest(Chest(V::Wood)->ChestImage()->GetTransform())) << "one punch only";
    EXPECT_EQ(Record().WoodStock(), 10);
}

TEST_F(MenuChestsTest, PressingAChestThatWaitsOffersToOpenItNowAtThePriceOfTheMinutesLeft) {
    SeedMoney({0, 0, 0, 0, 5, false, true});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnGoldChestButtonClick();
    // Time for the card to slide in; its position is compared with its resting place below.
    RunSeconds(0.4f);
    odlet::OpenChestNowPanelUIController* popup = Popup();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->ChestContentType(), V::Gold);
    EXPECT_NEAR(popup->Card()->AnchoredPosition.x, popup->ShownX(), 1e-3f);
    const odlet::ChestCollection& chests = Record().ChestCollection();
    // Worked out afresh from the record with the same rule, so the test holds for any configured
    // price.
    int price = odlet::chest_rules::OpenNowPrice(*odlet::ConfigRegistry::GameConfig, V::Gold,
                                                 chests.NbSecondsLeftOnChest(V::Gold));
    EXPECT_GT(price, 0);
    EXPECT_EQ(popup->NbCoinsToAccelerate(), price);
    // Offering the choice must not touch the chest: it goes on counting down.
    EXPECT_EQ(Chest(V::Gold)->State(), S::Waiting);

    // Closing acts once: a second press while it hides does nothing.
    Menu()->OnDiscardOpenChestNowPopupButtonClick();
    // The popup is still on screen but already closing. The accelerate press that follows falls
    // into this gap and must be ignored.
    EXPECT_TRUE(popup->IsHiding());
    Menu()->OnAccelerateChestButtonClick();
    RunSeconds(0.4f);
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // The 5 gold are still in the chest, so neither of the two presses opened it.
    EXPECT_EQ(chests.ChestContent(V::Gold), 5);
    EXPECT_TRUE(Menu()->ListenToUserInput());
}

TEST_F(MenuChestsTest, ThePriceFallsWithTheMinutesLeftWhileThePopupIsShown) {
    SeedMoney({0, 0, 0, 9, 0, true, false});
    ASSERT_TRUE(StartAtMenu());
    double now = odlet::RealTimeClock::Now();
    // Freezes the clock at the present, so the first price is not affected by time passing while
    // the popup slides in.
    odlet::RealTimeClock::SetSource([&now] { return now; });
    Menu()->OnWoodChestButtonClick();
    RunSeconds(0.4f);
    int first = Popup()->NbCoinsToAccelerate();
    // An hour later, by the chest monitor's and the popup's once-a-second refreshes.
    now += 3600;
    // Covers two of the once-a-second refreshes, so both the monitor and the popup have had their
    // turn after the jump.
    RunSeconds(2.1f);
    odlet::RealTimeClock::SetSource({});
    const odlet::ChestCollection& chests = Record().ChestCollection();
    EXPECT_EQ(Popup()->NbCoinsToAccelerate(),
              odlet::chest_rules::OpenNowPrice(*odlet::ConfigRegistry::GameConfig, V::Wood,
                                               chests.NbSecondsLeftOnChest(V::Wood)));
    EXPECT_LT(Popup()->NbCoinsToAccelerate(), first);
    EXPECT_EQ(Chest(V::Wood)->TimeLeftText()->GetText(),
              odlet::chest_rules::CountdownLabel(chests.NbSecondsLeftOnChest(V::Wood)));
}

// Both chests are ready and opened by one routine. The loop checks the record on each frame,
// because a change made halfway would not show in the final numbers.
TEST_F(MenuChestsTest, AnOpeningFliesTheMoneyThenMakesOneTransactionWithTheGateClosedThroughout) {
    SeedMoney({100, 50, 0, 20, 8, false, false});
    ASSERT_TRUE(StartAtMenu());
    // Counting starts before the routine does, so the first icon is not missed.
    CountFlowIcons();
    const odlet::ChestCollection& chests = Record().ChestCollection();
    ASSERT_TRUE(chests.IsChestReady(V::Wood));
    ASSERT_TRUE(chests.IsChestReady(V::Gold));

    // The gate must already be closed when StartRoutine returns, or the loop below would end at
    // once with 0 frames.
    Menu()->StartRoutine(Menu()->DoForceOpenChests(true, true));
    int frames = 0;
    bool goldBeforeWoodDone = false;
    // The cap of 600 frames keeps a gate that never opens from hanging the test. As the record is
    // checked whenever the gate is closed, the transaction and the opening of the gate have to
    // fall in the same frame.
    while (!Menu()->ListenToUserInput() && frames < 600) {
        // Until the end, nothing of the record has changed.
        ASSERT_EQ(chests.NbWoodInChest(), 20) << "frame " << frames;
        ASSERT_EQ(chests.NbGoldInChest(), 8) << "frame " << frames;
        ASSERT_EQ(Record().WoodStock(), 100) << "frame " << frames;
        // The monitor stays off during the flight, so that its refreshes do not redraw chests that
        // are being emptied.
        EXPECT_FALSE(Menu()->IsMonitoringChests()) << "frame " << frames;
        // Wood sends 8 icons. A gold icon made while fewer than 8 exist means that the two flights
        // overlapped.
        if (IconsMade(V::Gold) > 0 && IconsMade(V::Wood) < 8) goldBeforeWoodDone = true;
        app->RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(Menu()->ListenToUserInput());
    EXPECT_FALSE(goldBeforeWoodDone) << "the wood flies first, then the gold";
    EXPECT_EQ(IconsMade(V::Wood), 8);
    EXPECT_EQ(IconsMade(V::Gold), 8);
    // Two flights of 1.6 s.
    EXPECT_NEAR(frames / 60.0f, 3.2f, 0.1f);
    // Then both chests open in the one transaction.
    EXPECT_EQ(Record().WoodStock(), 120);
    // Each stock grows by its own chest: 100 + 20 wood and 50 + 8 gold.
    EXPECT_EQ(Record().GoldStock(), 58);
    EXPECT_TRUE(chests.IsChestEmpty(V::Wood));
    EXPECT_TRUE(chests.IsChestEmpty(V::Gold));
    EXPECT_TRUE(Menu()->IsMonitoringChests());
    // The counters must agree with the record once the icons have landed, so the flight may not
    // leave them at a value of its own.
    EXPECT_EQ(Counter(V::Wood)->StockText()->GetText(), "120");
    EXPECT_EQ(Counter(V::Gold)->StockText()->GetText(), "58");
    EXPECT_EQ(Chest(V::Wood)->State(), S::Empty);
    EXPECT_EQ(Chest(V::Gold)->State(), S::Empty);
}

TEST_F(MenuChestsTest, PressingAReadyChestOpensItAndAnotherPressDuringTheFlightIsIgnored) {
    SeedMoney({0, 0, 0, 30, 0, false, false});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnWoodChestButtonClick();
    EXPECT_FALSE(Menu()->ListenToUserInput()) << "the gate closes at once";
    // Well inside the 1.6 seconds of the flight, when the chest's content is still in the record
    // and a second opening would find it.
    RunSeconds(0.5f);
    Menu()->OnWoodChestButtonClick();
    EXPECT_FALSE(Popup()->GetGameObject()->ActiveSelf());
    // Brings the total to 1.9 seconds, past the end of the flight.
    RunSeconds(1.4f);
    EXPECT_TRUE(Menu()->ListenToUserInput());
    // A second opening would have shown as 60, or as a gate still closed by another flight.
    EXPECT_EQ(Record().WoodStock(), 30) << "opened once";
}

// The seed gives 1000 coins and a wood chest that waits with 12 inside. The price is read from the
// popup, so the test does not depend on the configured amount.
TEST_F(MenuChestsTest, PayingWithEnoughCoinsTakesThePriceOnceAndOpensTheChestOnce) {
    SeedMoney({0, 0, 1000, 12, 0, true, false});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnWoodChestButtonClick();
    RunSeconds(0.4f);
    int price = Popup()->NbCoinsToAccelerate();
    ASSERT_GT(price, 0);
    Menu()->OnAccelerateChestButtonClick();
    // The popup is on its way out: more presses on either button do nothing.
    Menu()->OnAccelerateChestButtonClick();
    Menu()->OnDiscardOpenChestNowPopupButtonClick();
    // The coins are taken at the press itself, before any wood flies, and only once in spite of
    // the second press.
    EXPECT_EQ(Record().CoinStock(), 1000 - price);
    EXPECT_FALSE(Menu()->ListenToUserInput());
    RunSeconds(0.3f);
    // A third press, now with the popup gone and the flight under way. It must neither charge
    // again nor bring the popup back.
    Menu()->OnAccelerateChestButtonClick();
    EXPECT_FALSE(Popup()->GetGameObject()->ActiveSelf());
    // Longer than one flight of 1.6 seconds, so the wood has arrived before the stock is read.
    RunSeconds(2);
    EXPECT_TRUE(Menu()->ListenToUserInput());
    EXPECT_EQ(Record().CoinStock(), 1000 - price) << "charged once";
    EXPECT_EQ(Record().WoodStock(), 12) << "opened once";
    EXPECT_TRUE(Record().ChestCollection().IsChestEmpty(V::Wood));
    EXPECT_EQ(Counter(V::Coin)->StockText()->GetText(), std::to_string(1000 - price));
}

TEST_F(MenuChestsTest, PayingWithoutTheCoinsChangesNothingAndThePopupStays) {
    SeedMoney({0, 0, 3, 12, 0, true, false});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnWoodChestButtonClick();
    RunSeconds(0.4f);
    // The test makes sense only when the price is above the 3 coins there, so this is checked
    // before the press.
    ASSERT_GT(Popup()->NbCoinsToAccelerate(), 3);
    Menu()->OnAccelerateChestButtonClick();
    // As long as a whole opening would take, so one started by mistake would be seen in the checks
    // below.
    RunSeconds(2);
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_EQ(Record().CoinStock(), 3);
    EXPECT_EQ(Record().ChestCollection().ChestContent(V::Wood), 12);
    EXPECT_EQ(Record().WoodStock(), 0);
    // Refusing a payment must not leave the gate closed behind it.
    EXPECT_TRUE(Menu()->ListenToUserInput());
    // Closing still works after a refusal.
    Menu()->OnDiscardOpenChestNowPopupButtonClick();
    RunSeconds(0.4f);
    EXPECT_FALSE(Popup()->GetGameObject()->ActiveSelf());
}

// The player has enough coins to pay, so an unchanged stock at the end shows that the opening was
// free and not merely refused.
TEST_F(MenuChestsTest, APopupOverAChestThatBecomesReadyHidesItselfAndTheChestThenOpensForFree) {
    SeedMoney({0, 0, 500, 0, 7, false, true});
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnGoldChestButtonClick();
    RunSeconds(0.4f);
    ASSERT_TRUE(Popup()->IsShown());
    // Changes the record directly, with no call to the menu, so the popup has to notice it by its
    // own refresh.
    Record().ChestCollection().ForceGoldChestReady();
    // Leaves room for a once-a-second refresh and then for the popup to slide away.
    RunSeconds(1.5f);
    EXPECT_FALSE(Popup()->GetGameObject()->ActiveSelf());
    // With no time left there is nothing to pay for, so even the price on the hidden popup has
    // fallen to 0.
    EXPECT_EQ(Popup()->NbCoinsToAccelerate(), 0);
    EXPECT_EQ(Chest(V::Gold)->State(), S::Ready);
    Menu()->OnGoldChestButtonClick();
    RunSeconds(2);
    EXPECT_EQ(Record().GoldStock(), 7);
    EXPECT_EQ(Record().CoinStock(), 500);
}

// What the progress file holds now, read as a new start would.
struct SavedFacts {
    // Plain copies, so they stay valid after the record they were read from is gone.
    bool HasLearnedToOpenGoldChest = false;
    int GoldStock = 0;
};

// Loads the record without the menu, in the order a start needs: the assets and the configuration
// first, then the save helper, then the progress. It replaces the process-wide state, so the app
// must be stopped before.
SavedFacts ReadSavedRecord() {
    odlet::GameAssets::Register();
    odlet::StartupData::LoadConfiguration(odlet::StartupData::DefaultConfigFolder());
    odlet::SaveGameHelper::Init();
    odlet::UserDataManager::Load();
    const odlet::GameCompletion& record = odlet::UserDataManager::GameCompletion();
    // Copied out before the reset below, since the reference to the record is not to be used after
    // it.
    SavedFacts facts{record.Tuto().HasLearnedToOpenGoldChest, record.GoldStock()};
    engine::ProcessState::Reset();
    return facts;
}

TEST_F(MenuChestsTest, OpeningTheGoldChestInTheTutorialLearnsItsLessonWithTheChestsTransaction) {
    // The lesson belongs to the step after the gold objective, so that objective is marked as
    // redeemed before the start.
    SeedMoney({0, 0, 0, 0, 6, false, false},
              [](odlet::GameCompletion& record) { record.Tuto().HasRedeemedCollectGoldObjective = true; });
    ASSERT_TRUE(StartAtMenu());
    Menu()->OnGoldChestButtonClick();
    RunSeconds(2);
    ASSERT_TRUE(Menu()->ListenToUserInput());
    EXPECT_TRUE(Record().Tuto().HasLearnedToOpenGoldChest);
    // What the running app believes was checked above. From here on, only what reached the file
    // counts.
    StopApp();
    _temp->UseAsDataFolder();
    SavedFacts saved = ReadSavedRecord();
    EXPECT_TRUE(saved.HasLearnedToOpenGoldChest) << "saved with the opening";
    // The lesson and the 6 gold are read from the same file, so neither can have been saved
    // without the other.
    EXPECT_EQ(saved.GoldStock, 6);
}

// The label at that path under an object ("Card/Paper/Title").
engine::TextLabel* LabelAt(engine::Transform* from, const std::string& path) {
    // Goes down one name at a time. For "Card/Paper/Title" the pieces start at 0, 5 and 11; no
    // slash follows the last one, so substr takes the rest and the loop ends.
    engine::Transform* t = from;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t end = path.find('/', start);
        t = t->FindChild(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A name that does not exist leaves the walk with null, which the caller reports together with
    // the path.
    if (!t) return nullptr;
    auto* label = t->GetGameObject()->GetComponent<engine::TextLabel>();
    // A path may name a button instead of its text, as DiscardOpenChestNowButton does below; the
    // label is then looked for among its children.
    return label ? label : t->GetGameObject()->GetComponentInChildren<engine::TextLabel>(true);
}

TEST_F(MenuChestsTest, EveryWordOfTheChestsAndThePopupFitsOnOneLineInEnglishAndFrench) {
    SeedMoney({});
    ASSERT_TRUE(StartAtMenu());
    // With empty chests neither the popup nor the ready panel is showing, so both are switched on
    // to have their labels laid out and measured.
    Popup()->GetGameObject()->SetActive(true);
    Chest(V::Wood)->ReadyPanel()->SetActive(true);
    // Holds the starting object and a path, not the label, so one table serves both languages.
    struct Shown {
        engine::Transform* From;
        const char* Path;
    } labels[] = {
        {Chest(V::Wood)->GetTransform(), "ChestName"},
        {Chest(V::Gold)->GetTransform(), "ChestName"},
        {Chest(V::Wood)->GetTransform(), "TapToOpen"},
        {Popup()->GetTransform(), "Card/Paper/Title"},
        {Popup()->GetTransform(), "Card/Paper/AccelerateChestButton/Caption"},
        {Popup()->GetTransform(), "Card/Paper/DiscardOpenChestNowButton"},
    };
    for (const char* language : {"en", "fr"}) {
        ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
        // Lets the labels take the new language's text and lay it out before they are measured.
        app->RunFrames(2);
        for (const Shown& shown : labels) {
            engine::TextLabel* label = LabelAt(shown.From, shown.Path);
            ASSERT_NE(label, nullptr) << shown.Path;
            EXPECT_FALSE(label->GetText().empty()) << shown.Path;
            EXPECT_EQ(label->NbLines(), 1) << language << " " << shown.Path << ": " << label->GetText();
            // Checked besides the number of lines, because a label that does not wrap stays on one
            // line even when its text runs past its box.
            float width = label->GetComponent<engine::RectTransform>()->Size().x;
            EXPECT_LE(label->PreferredSize().x, width) << language << " " << shown.Path << ": " << label->GetText();
        }
    }
    // The language is set on the shared Localization object, so it is cleared again to keep French
    // from carrying over into later tests.
    engine::Localization::Main().ClearCurrentLanguageCode();
}

} // namespace
} // namespace menu_test
