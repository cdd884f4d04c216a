// The shop, the skipper strip and the mode panels in a real window (under
// Xvfb): the menu's strip full and empty, the shop in each of its views, a
// refill bought from the strip's shop, then on the game screen the mode
// choice, the mode-token panel and the strip. Each is photographed into the
// build folder's screenshots/ and checked at a pixel or two.
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "engine/base/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameModePanels.h"
#include "game/view/GameUIController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "menu/view/PurchaseController.h"
#include "menu/view/ShopUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "tests/app/MenuWindowSteps.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using engine::Vec2;

using window_run::PixelAt;
using window_run::Rgb;

// Drives one seeded player through the strip, the shop and the mode panels in a single run, first
// on the menu and then on the game screen. The helpers open and close the shop, compare pixels and
// measure label texts, while the test itself decides the order. Its steps share one running app
// and one save, so they can't be reordered freely: the stock emptied for the strip's photograph is
// the one the refill later fills. Most openings are given a fixed number of frames to settle
// before the photograph.
class MenuShopWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-shop-window");
        engine::Random::SeedAll(77);
        AcceptTermsAndDeclineGamesService();
        // The record is seeded before StartTheGame, so the game starts with this player's save
        // already in place.
        ASSERT_TRUE(SeedPlayer([](odlet::GameCompletion& record) {
            odlet::CompletionOffset offset;
            // The refill bought later in the test is paid from these coins.
            offset.CoinOffset = 150;
            offset.HintBoostOffset = 2;
            record.ApplyCompletionOffset(offset);
            odlet::Tutorial& tutorial = record.Tuto();
            // With the game screen's lessons marked as learnt, its panels come as they do for any
            // player.
            tutorial.HasLearnedAboutOdletRush = tutorial.HasLearnedAboutCrazyFlip = true;
            tutorial.HasLearnedAboutTemporaryFlip = tutorial.HasBeenRemindedOfFlip = true;
        }));
        StartTheGame("shop-", SteadyClock());
    }

    // Compares channel by channel, limits included, so one channel out of range is enough to fail.
    // Coral against Paper differs by 10, 140 and 145: red alone is within 24, and the colours are
    // not near.
    static bool Near(Rgb a, Rgb b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static odlet::PurchaseController* Purchases() { return window_run::Purchases(); }
    static void SetSkippers(int nb) { window_run::SetSkippers(nb); }
    void OpenShop(odlet::ShopFilterEnum filter) {
        Menu()->StartRoutine(Menu()->DoOpenShop(filter));
        app->RunFrames(45);
    }
    // Every label shown under the object, in the current language, fits its rectangle.
    static void ExpectTextsFit(const char* objectName, const std::string& language) {
        // A fatal assertion returns from this helper only; the caller carries on with its next
        // step.
        engine::GameObject* root = engine::SceneManager::Find(objectName);
        ASSERT_NE(root, nullptr) << objectName;
        for (engine::TextLabel* label : root->GetComponentsInChildren<engine::TextLabel>()) {
            if (label->GetText().empty()) continue;
            engine::Vec2 size = label->Rect()->Size();
            engine::Vec2 needed = label->PreferredSize();
            // Two units of slack are allowed: a label 40 high passes when its text needs 42 and
            // fails at 43.
            EXPECT_LE(needed.y, size.y + 2) << language << ": " << label->GetGameObject()->Name() << " \""
                                            << label->GetText() << "\" needs " << needed.y << " of " << size.y;
            EXPECT_LE(needed.x, size.x + 2)
                << language << ": " << label->GetGameObject()->Name() << " \"" << label->GetText() << "\"";
        }
    }
    // Leaves the panel open and the language back at English, so it can be called between two
    // steps of the test. The panel must already be shown.
    void InEachLanguage(const char* objectName, const std::string& photo) {
        for (const char* language : {"en", "fr"}) {
            ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
            // The labels get two frames to take up the new language before they are measured.
            app->RunFrames(2);
            ExpectTextsFit(objectName, language);
            // The caller has already photographed the panel in English, so only the French one is
            // added, as "nofilter-fr" for "nofilter".
            if (std::string(language) != "en") Photograph(photo + "-" + language);
        }
        // The language is shared by the whole game: left at French, it would carry into the later
        // steps and photographs.
        engine::Localization::Main().SetCurrentLanguageCode("en");
        app->RunFrames(2);
    }
    void CloseShop() { window_run::CloseShop(*app); }
};

// Paper, the strip's and the cards' colour; the shop's header coral.
constexpr Rgb Paper{252, 247, 237};
constexpr Rgb Coral{242, 107, 92};

TEST_F(MenuShopWindowTest, TheShopTheStripAndTheModePanelsShowOnBothScreens) {
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 900));
    app->RunFrames(60);

    // The strip, full, then empty: its cells show the stock.
    Vec2 firstCell = window_run::CentreOf("Track0");
    const engine::CapturedImage& full = Photograph("strip-full");
    // The colour is copied out now because the next photograph takes over the photographer's
    // frame, which this reference points to.
    Rgb fullCell = PixelAt(full, firstCell);
    EXPECT_FALSE(Near(fullCell, Paper)) << "a full cell is filled";
    SetSkippers(0);
    app->RunFrames(2);
    const engine::CapturedImage& empty = Photograph("strip-empty");
    // The tolerance is tightened to 10 here, so a difference of 11 in one channel already tells
    // the empty cell from the full one.
    EXPECT_FALSE(Near(PixelAt(empty, window_run::CentreOf("Track4")), fullCell, 10)) << "an empty cell is not";
    EXPECT_TRUE(window_run::IsShown("TimerText")) << "the time to the next skippers shows";

    // The shop in each view.
    OpenShop(odlet::ShopFilterEnum::NoFilter);
    const engine::CapturedImage& all = Photograph("nofilter");
    // A tolerance of 40 around Coral accepts red from 202, green from 67 to 147 and blue from 52
    // to 132.
    EXPECT_TRUE(Near(PixelAt(all, window_run::CentreOf("HeaderPanel") + Vec2{-20, 0}), Coral, 40)) << "the header";
    EXPECT_TRUE(window_run::IsShown("ShopSkipperStockPanel"));
    EXPECT_TRUE(window_run::IsShown("BoosterPanel"));
    InEachLanguage("ShopPanel", "nofilter");
    CloseShop();
    OpenShop(odlet::ShopFilterEnum::Boosters);
    Photograph("boosters");
    EXPECT_FALSE(window_run::IsShown("ShopSkipperStockPanel"));
    CloseShop();

    // A tap on the strip, with no skipper left, opens the skippers alone.
    window_run::TapAt(*app, window_run::CentreOf("SkipperStockPanel"));
    app->RunFrames(45);
    ASSERT_TRUE(Menu()->IsShopOpen());
    const engine::CapturedImage& skippers = Photograph("skippersonly");
    EXPECT_FALSE(window_run::IsShown("HeaderPanel"));
    EXPECT_FALSE(window_run::IsShown("BoosterPanel"));
    Rgb card = PixelAt(skippers, window_run::CentreOf("ShopSkipperStockPanel") + Vec2{0, 120});
    EXPECT_GT(card.r, 200) << "the skipper section's light card";
    // Read before the tap, so that the check below needs only a drop in coins and does not depend
    // on the refill's price.
    int coins = odlet::UserDataManager::GameCompletion().CoinStock();
    engine::GameObject* item = engine::SceneManager::Find("RefillSkipperItem");
    ASSERT_NE(item, nullptr);
    window_run::TapAt(*app, window_run::CentreOf(item->GetComponentInChildren<engine::Button>()->GetGameObject()));
    app->RunFrames(40);
    EXPECT_FALSE(Menu()->IsShopOpen()) << "the refill closes the skippers' shop";
    EXPECT_LT(odlet::UserDataManager::GameCompletion().CoinStock(), coins);
    EXPECT_EQ(odlet::UserDataManager::GameCompletion().SkipperStock().CurrentStock(),
              odlet::UserDataManager::GameCompletion().SkipperStock().StockSize());

    // The game screen: the mode choice, the token panel, the strip.
    Menu()->OnPlayButtonClick();
    ASSERT_TRUE(window_run::ReachScene(*app, odlet::SceneNames::Game, 900));
    // Reaching the scene is not enough: the panel comes up in its own time, so it is waited for
    // separately.
    ASSERT_TRUE(app->RunUntil([] { return window_run::IsShown("ChooseGameModePanel"); }, 900));
    app->RunFrames(40);
    const engine::CapturedImage& modes = Photograph("game-mode-choice");
    EXPECT_TRUE(Near(PixelAt(modes, window_run::CentreOf("LevelSummary") + Vec2{0, -60}), {237, 227, 212}, 30))
        << "the level summary's card";
    engine::GameObject* percent = engine::SceneManager::Find("PercentText");
    ASSERT_NE(percent, nullptr);
    // Only the last character is checked, so the figure itself may vary.
    EXPECT_EQ(percent->GetComponent<engine::TextLabel>()->GetText().back(), '%');
    EXPECT_TRUE(window_run::IsShown("InfinityImage")) << "both unlimited modes are open for ever";
    InEachLanguage("ChooseGameModePanel", "game-mode-choice");

    // Called directly because the modes are open for ever, which leaves no "+" button to tap.
    Screen()->OnGetMoreUnlimitedTimeTokenButtonclick();
    app->RunFrames(50);
    ASSERT_TRUE(window_run::IsShown("BuyGameModePanel"));
    Photograph("game-mode-tokens");
    EXPECT_TRUE(window_run::IsShown("PlayForeverPanel"));
    // The panel was asked for from the unlimited time mode, so it offers that mode's items and not
    // the flip ones.
    EXPECT_TRUE(window_run::IsShown("UnlimitedTimeItemsPanel"));
    EXPECT_FALSE(window_run::IsShown("UnlimitedFlipItemsPanel"));
    InEachLanguage("BuyGameModePanel", "game-mode-tokens");
    engine::Input::InjectBackKey();
    app->RunFrames(50);
    EXPECT_FALSE(window_run::IsShown("BuyGameModePanel")) << "the back key leads back to the mode choice";
    EXPECT_TRUE(window_run::IsShown("ChooseGameModePanel"));

    // The stock is set before the strip is displayed, so the strip comes up with seven skippers.
    SetSkippers(7);
    Screen()->DisplaySkipperStockPanel();
    app->RunFrames(20);
    const engine::CapturedImage& strip = Photograph("game-strip");
    // The menu's strip goes by the same name; with the game scene active, this finds the game
    // screen's own.
    engine::GameObject* gameStrip = engine::SceneManager::Find("SkipperStockPanel");
    ASSERT_NE(gameStrip, nullptr);
    EXPECT_TRUE(Near(PixelAt(strip, window_run::CentreOf(gameStrip) + Vec2{150, 12}), Paper, 30)) << "the strip";
}

} // namespace
