// The shop on the real start-up, headless: each of its views, the skipper
// section's refill and tip, the booster counters; the purchase controller's
// purchases (the refill closes the skippers-only shop, a booster pack keeps
// the full shop open), its refusal toasts, and a purchase paid once; the
// menu's shop button, skipper strip and back key.
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "menu/ShopRules.h"
#include "menu/view/PurchaseController.h"
#include "menu/view/ShopUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <utility>

namespace menu_test {
namespace {

using odlet::ShopFilterEnum;

// Runs the shop against a real record and checks views, purchases, refusals and the menu's ways in
// and out. StartWith seeds money, reaches the menu, notes the starting coins and gold and
// subscribes a counter to the purchase event. Tests then set the skipper stock, open the shop
// through the menu's routine or leave it closed, and buy through a button or directly on the
// purchase controller. What was spent is judged against the noted amounts, and _purchaseCount
// tells how many sales were announced.
class ShopScreenTest : public MenuSceneTest {
protected:
    // A player past the tutorial with that much money, at the menu.
    void StartWith(int coins, int wood = 0, int gold = 0, std::function<void(odlet::GameCompletion&)> more = {}) {
        // Captures by copy, so the seeding function holds its own amounts and its own more. The
        // extra step runs after the money is applied and sees a record that already has it.
        SeedRecord([=](odlet::GameCompletion& record) {
            odlet::CompletionOffset offset;
            offset.CoinOffset = coins;
            offset.WoodOffset = wood;
            offset.GoldOffset = gold;
            record.ApplyCompletionOffset(offset);
            if (more) more(record);
        });
        // A fatal failure here leaves StartWith alone; the calling test still goes on with its
        // next line.
        ASSERT_TRUE(StartAtMenu());
        ASSERT_NE(Purchases(), nullptr);
        // Needed when one test calls StartWith several times, as the refusal table does: each
        // round counts from zero.
        _purchaseCount = 0;
        // A new record may hold some money of its own.
        _coins = Record().CoinStock();
        _gold = Record().GoldStock();
        Purchases()->OnVirtualMoneyItemPurchasedEvent().Subscribe(
            [this](const void*, const odlet::VirtualMoneyPurchaseEventArgs&) { ++_purchaseCount; });
    }

    static odlet::PurchaseController* Purchases() {
        return odlet::PersistenceManager::LazyLoad<odlet::PurchaseController>();
    }
    static odlet::ShopUIController* Shop() { return Purchases()->Shop(); }
    static const odlet::ShopUIController::Views& Views() { return Shop()->GetViews(); }
    static odlet::GameCompletion& Record() { return odlet::UserDataManager::GameCompletion(); }
    static const odlet::VirtualMoneyPurchaseLibrarySO& Library() {
        return *odlet::ConfigRegistry::VirtualMoneyPurchaseLibrary;
    }
    static const odlet::VirtualMoneyPurchaseSO& Item(const char* id) { return *Library().Get(id); }
    static std::string Term(const char* key) { return engine::Localization::Main().Translate(key); }
    // Goes through the open shop's skipper panel to its refill item, so the shop and its views
    // must exist before this is called.
    static engine::Button* RefillButton() {
        return Views().SkipperStockPanel->RefillItem()->BuyButton()->GetViews().BuyButton;
    }

    // Starts the opening as a routine on the menu, then runs 0.7 s so that the slide is over
    // before a test looks at positions or presses buttons.
    void Open(ShopFilterEnum filter) {
        Menu()->StartRoutine(Menu()->DoOpenShop(filter));
        RunSeconds(0.7f);
    }
    // Fills the stock first so that the result does not depend on what was left: for nb = 1 it
    // then consumes StockSize() - 1. nb must lie between 0 and StockSize().
    void SetSkippers(int nb) {
        odlet::SkipperStock& stock = Record().SkipperStock();
        stock.RefillSkippers();
        stock.ConsumeSkippers(stock.StockSize() - nb);
    }
    // A hidden toast counts as no text, so words left from an earlier toast cannot satisfy a
    // check.
    std::string ToastText() const {
        odlet::MessageBoxUIController* box = odlet::PersistenceManager::MessageBoxUIController();
        return box && box->ToastState() != odlet::MessageBoxUIController::ToastStateEnum::Hidden ? box->ToastText()
                                                                                                 : std::string();
    }

    int _purchaseCount = 0;
    int _coins = 0;
    int _gold = 0;
};

// --- the views ---------------------------------------------------------------------------------

struct ViewCase {
    // The cases below fill these members by position, so a new or moved member means changing
    // every row.
    ShopFilterEnum Filter;
    // Boosters stands for both the booster panel and the row of counters. Close is the skipper
    // panel's abandon button, and Scrolls is whether the list may move vertically.
    bool Header, Boosters, Skippers, Close, Scrolls;
    // Expected alpha of the background image, 1 being opaque.
    float Backdrop;
};

// Adds the parameter to a derived fixture, so the plain TEST_F cases can keep using ShopScreenTest
// without one.
class ShopViewsTest : public ShopScreenTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ShopViewsTest, EachViewShowsItsSectionsEvenAfterAnotherView) {
    const ViewCase& c = GetParam();
    StartWith(100);
    // Another view first: every part must be laid out anew.
    for (ShopFilterEnum before : {ShopFilterEnum::SkippersOnly, ShopFilterEnum::Boosters}) {
        // The view under test is skipped, so it is opened for the first time after the others.
        // NoFilter therefore follows two views, the other two cases follow one.
        if (before == c.Filter) continue;
        Open(before);
        Purchases()->CloseShop();
        RunSeconds(0.5f);
        // The shop has to be really gone, or the next opening would start from a shop still
        // sliding out.
        ASSERT_FALSE(Shop()->GetGameObject()->ActiveSelf());
    }
    Open(c.Filter);
    EXPECT_TRUE(Menu()->IsShopOpen());
    EXPECT_EQ(Shop()->Filter(), c.Filter);
    EXPECT_EQ(Views().HeaderPanel->GetGameObject()->ActiveSelf(), c.Header);
    EXPECT_EQ(Views().BoosterPanel->GetGameObject()->ActiveSelf(), c.Boosters);
    EXPECT_EQ(Views().BoosterCountersRow->ActiveSelf(), c.Boosters);
    EXPECT_EQ(Views().SkipperStockPanel->GetGameObject()->ActiveSelf(), c.Skippers);
    EXPECT_EQ(Views().SkipperStockPanel->AbandonButton()->ActiveSelf(), c.Close);
    EXPECT_EQ(Views().ScrollRect->Vertical, c.Scrolls);
    EXPECT_NEAR(Views().BackgroundImage->GetColor().a, c.Backdrop, 1e-3f);
    // Holds for SkippersOnly too, where the header is hidden: the coin text is refreshed whatever
    // the view.
    EXPECT_EQ(Views().NbCoinsInHeaderText->GetText(), std::to_string(_coins));
    // The list has slid in.
    EXPECT_NEAR(Views().ScrollViewPanel->AnchoredPosition.y, -220 - 20, 1.0f);
}

// SkippersOnly is the odd one: no header, no boosters, no scrolling, a close button and a backdrop
// of 0.6 that lets the screen behind show through. The other two are opaque and differ in the
// skipper section.
INSTANTIATE_TEST_SUITE_P(Views, ShopViewsTest,
                         ::testing::Values(ViewCase{ShopFilterEnum::NoFilter, true, true, true, false, true, 1.0f},
                                           ViewCase{ShopFilterEnum::SkippersOnly, false, false, true, true, false,
                                                    0.6f},
                                           ViewCase{ShopFilterEnum::Boosters, true, true, false, false, true, 1.0f}));

TEST_F(ShopScreenTest, TheRefillIsSoldWithOneSkipperLeftAndItsTipShowsWithTwo) {
    StartWith(100);
    // One and two skippers are the two sides of the limit: at 1 the refill can be bought and the
    // tip is hidden, at 2 it is the other way round.
    SetSkippers(1);
    Open(ShopFilterEnum::NoFilter);
    EXPECT_TRUE(RefillButton()->Interactable);
    EXPECT_FALSE(Views().SkipperStockPanel->Tip()->GetGameObject()->ActiveSelf());
    // The stock is changed while the shop is closed, so the second opening has to read it again.
    Purchases()->CloseShop();
    RunSeconds(0.5f);
    SetSkippers(2);
    Open(ShopFilterEnum::NoFilter);
    EXPECT_FALSE(RefillButton()->Interactable);
    EXPECT_TRUE(Views().SkipperStockPanel->Tip()->GetGameObject()->ActiveSelf());
}

TEST_F(ShopScreenTest, AnEmptyBoosterStockPulsesUntilARefreshShowsOne) {
    StartWith(500);
    Open(ShopFilterEnum::Boosters);
    // Counter 0 belongs to the time freeze booster, the one that the item bought below raises from
    // 0 to 1.
    engine::TextLabel* timeFreeze = Views().BoosterCounters[0];
    EXPECT_EQ(timeFreeze->GetText(), "0");
    EXPECT_GT(engine::TweenManager::NbActiveTweens(timeFreeze->GetTransform()), 0) << "an empty stock pulses";
    Purchases()->AttemptPurchaseVirtualMoneyItem(Item("vm.timefreeze.1"));
    // No frame runs between the purchase and these checks, so the counter must be refreshed within
    // the purchase call itself.
    EXPECT_EQ(timeFreeze->GetText(), "1");
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(timeFreeze->GetTransform()), 0);
    // Stopping a pulse halfway would leave the label slightly scaled; the refresh must also put it
    // back to 1.
    EXPECT_EQ(timeFreeze->GetTransform()->LocalScale().x, 1);
}

// --- purchases ----------------------------------------------------------------------------------

TEST_F(ShopScreenTest, TheRefillFromTheSkippersOnlyShopFillsTheStockClosesTheShopAndIsPaidOnce) {
    StartWith(100);
    SetSkippers(1);
    Open(ShopFilterEnum::SkippersOnly);
    // Taken from the library, so a new price does not break the test.
    int price = Library().RefillSkippers()->Price();
    // Both presses come without a frame in between: the first sale has begun closing the shop, but
    // its button is still there to be pressed.
    RefillButton()->OnClick.Invoke();
    // A second press while the shop slides out buys nothing more.
    RefillButton()->OnClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(Record().SkipperStock().CurrentStock(), Record().SkipperStock().StockSize());
    // One price is gone, not two, and the counter below agrees with a single sale.
    EXPECT_EQ(Record().CoinStock(), _coins - price);
    EXPECT_EQ(_purchaseCount, 1);
    EXPECT_FALSE(Shop()->GetGameObject()->ActiveSelf()) << "the skippers-only shop closes after its sale";
}

TEST_F(ShopScreenTest, ABoosterPackBoughtInTheFullShopKeepsItOpenAndRefreshed) {
    StartWith(200);
    Open(ShopFilterEnum::NoFilter);
    const odlet::VirtualMoneyPurchaseSO& pack = Item("vm.boosters.starter");
    // Relies on the first entry of the booster panel being the starter pack, whose price is the
    // one checked below.
    Views().BoosterPanel->Items()[0]->BuyButton()->GetViews().BuyButton->OnClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_TRUE(Menu()->IsShopOpen());
    EXPECT_EQ(Record().CoinStock(), _coins - pack.Price());
    // The header is read without reopening the shop, so the sale itself must have refreshed it.
    EXPECT_EQ(Views().NbCoinsInHeaderText->GetText(), std::to_string(_coins - pack.Price()));
    EXPECT_EQ(Views().BoosterCounters[1]->GetText(), "1");
    EXPECT_EQ(_purchaseCount, 1);
}

TEST_F(ShopScreenTest, EachRefusalIsAToastAndChangesNothing) {
    struct Case {
        const char* Name;
        const char* Item;
        int Coins, Wood, Gold, Skippers;
        bool ShopOpen;
        const char* Toast;
    };
    // Each row expects its own reason: the withdrawn item is refused as unavailable although the
    // player holds 500 gold, three coins are too few for the pack of five, and a refill is not
    // needed with five skippers, as the offer already ends at two.
    const Case cases[] = {
        {"ObsoleteItem", "vm.unlimited_time_token.rank01", 0, 0, 500, 18, false, "desc/refuse_buy_unavailable"},
        {"TooLittleCoinShopClosed", "vm.timefreeze.5", 3, 0, 0, 18, false, "desc/refuse_buy_notenoughcoin"},
        {"RefillNotNeeded", "vm.refill_skippers", 100, 0, 0, 5, false, "desc/refuse_refill_skippers_notneeded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts anew for each case and notes the coins and gold again, so the comparisons below
        // are with this round's amounts.
        StartWith(c.Coins, c.Wood, c.Gold);
        SetSkippers(c.Skippers);
        // The shop was never opened in this round, so the toast is expected within two frames,
        // without the wait that an open shop adds.
        Purchases()->AttemptPurchaseVirtualMoneyItem(Item(c.Item));
        app->RunFrames(2);
        EXPECT_EQ(ToastText(), Term(c.Toast));
        EXPECT_EQ(Record().CoinStock(), _coins);
        EXPECT_EQ(Record().GoldStock(), _gold);
        EXPECT_EQ(_purchaseCount, 0);
    }
}

TEST_F(ShopScreenTest, AGoldItemWithTooLittleGoldAndAFullBoosterStockHaveTheirToasts) {
    // A gold item still on sale, made for the test: too little gold.
    StartWith(100, 0, 5, [](odlet::GameCompletion& record) {
        odlet::CompletionOffset offset;
        // Fills the hint stock to the point where one more hint is refused for the maximum, not
        // for the price.
        offset.HintBoostOffset = 99;
        record.ApplyCompletionOffset(offset);
    });
    // Costs 30 gold against the 5 given, and is built here instead of being looked up in the
    // library.
    odlet::VirtualMoneyPurchaseSO gold("test.gold", odlet::VirtualMoneyTypeEnum::Gold, 30,
                                       {{odlet::VirtualMoneyPayoutType::Booster_TimeFreeze, 1}});
    Purchases()->AttemptPurchaseVirtualMoneyItem(gold);
    app->RunFrames(2);
    EXPECT_EQ(ToastText(), Term("desc/refuse_buy_notenoughgold"));
    EXPECT_EQ(Record().GoldStock(), _gold);

    // One toast at a time: the first one goes before the next refusal.
    odlet::PersistenceManager::MessageBoxUIController()->ResetToast();
    Purchases()->AttemptPurchaseVirtualMoneyItem(Item("vm.hint.1"));
    app->RunFrames(2);
    EXPECT_EQ(ToastText(), Term("desc/refuse_buy_maximumreached"));
    EXPECT_EQ(Record().CoinStock(), _coins) << "nothing spent";
    EXPECT_EQ(_purchaseCount, 0);
}

TEST_F(ShopScreenTest, ACoinShortageInTheOpenShopIsToldAMomentLaterAndTheListGoesBackToTheTop) {
    StartWith(3);
    Open(ShopFilterEnum::Boosters);
    // Moves the list to its bottom, since the position runs from 0 at the bottom to 1 at the top.
    // Without this the check for 1 below would pass with no scrolling at all.
    Views().ScrollRect->SetNormalizedPosition({0, 0});
    Purchases()->AttemptPurchaseVirtualMoneyItem(Item("vm.boosters.chest"));
    app->RunFrames(6);
    EXPECT_EQ(ToastText(), "") << "the shop's toast waits 0.6 s";
    // Together with the six frames this passes the 0.6 s wait and leaves time for the list to
    // return to the top.
    RunSeconds(0.8f);
    EXPECT_EQ(ToastText(), Term("desc/refuse_buy_notenoughcoin"));
    EXPECT_NEAR(Views().ScrollRect->NormalizedPosition().y, 1, 1e-3f);
    EXPECT_EQ(Record().CoinStock(), _coins);
}

TEST_F(ShopScreenTest, EachPurchaseIsPaidOnceEvenWhenAListenerBuysAgain) {
    StartWith(100);
    const odlet::VirtualMoneyPurchaseSO& hint = Item("vm.hint.1");
    // A screen that buys once more on hearing of a purchase.
    bool again = true;
    // Holds the flag and the item by reference, so both must outlive any purchase made while this
    // listener is subscribed.
    Purchases()->OnVirtualMoneyItemPurchasedEvent().Subscribe(
        [&](const void*, const odlet::VirtualMoneyPurchaseEventArgs&) {
            // The flag is cleared before the inner purchase starts. That purchase raises the event
            // again, finds false and ends the chain at two.
            if (std::exchange(again, false)) Purchases()->AttemptPurchaseVirtualMoneyItem(hint);
        });
    Purchases()->AttemptPurchaseVirtualMoneyItem(hint);
    // The inner purchase runs inside the event of the first, yet each takes its price once: two
    // prices in all, neither lost nor doubled.
    EXPECT_EQ(Record().CoinStock(), _coins - 2 * hint.Price())
        << "the second purchase is a new one, once the first is done";
    EXPECT_EQ(_purchaseCount, 2);
}

// --- the menu's controls ---------------------------------------------------------------------------

TEST_F(ShopScreenTest, TheShopButtonOpensEverySectionAndTheBackKeyClosesIt) {
    StartWith(10);
    Menu()->OnShopButtonClick();
    RunSeconds(0.7f);
    ASSERT_TRUE(Menu()->IsShopOpen());
    EXPECT_EQ(Shop()->Filter(), ShopFilterEnum::NoFilter);
    // The key is only injected here; the frames that follow let the menu handle it.
    engine::Input::InjectBackKey();
    app->RunFrames(2);
    // The menu counts the shop as closed while it may still be sliding out; its object is checked
    // after another half second.
    EXPECT_FALSE(Menu()->IsShopOpen());
    RunSeconds(0.5f);
    EXPECT_FALSE(Shop()->GetGameObject()->ActiveSelf());
    EXPECT_NE(Menu(), nullptr) << "the back key closed the shop, it did not quit";
}

TEST_F(ShopScreenTest, TheSkipperStripOpensTheSkippersShopOnlyWhenARefillIsOffered) {
    StartWith(10);
    Menu()->OnSkipperStockButtonClick();
    // Waits as long as a real opening takes, so a shop opened by mistake would be noticed.
    RunSeconds(0.7f);
    EXPECT_FALSE(Menu()->IsShopOpen()) << "a full stock needs no refill";
    SetSkippers(1);
    Menu()->OnSkipperStockButtonClick();
    RunSeconds(0.7f);
    ASSERT_TRUE(Menu()->IsShopOpen());
    EXPECT_EQ(Shop()->Filter(), ShopFilterEnum::SkippersOnly);
    // The strip shows the stock: one skipper is half a cell.
    odlet::SkipperStockPanelUIController* strip = Menu()->Panels().SkipperStock;
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(strip->LastRefreshWasFull());
}

} // namespace
} // namespace menu_test
