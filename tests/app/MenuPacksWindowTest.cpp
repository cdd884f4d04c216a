// The pattern panel and the pack browser in a real window (under Xvfb), by
// taps where a player's finger would land: the folded deck, the unfolded
// panel, the browser of a kind with a complete pack, and the pack bought and
// placed in the deck's first empty slot. Each is photographed into the build
// folder's screenshots/, and a few pixels show that it really is on screen.
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/SceneNames.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/Tutorial.h"
#include "tests/app/MenuWindowSteps.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

using window_run::Near;
using Rgb = window_run::Shade;

class MenuPacksWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-packs-window");
        engine::Random::SeedAll(2211);
        AcceptTermsAndDeclineGamesService();
        // A player past the tutorial with three packs in the deck, a fourth
        // slot open, a complete wood-and-gold pack and the money for it.
        ASSERT_TRUE(SeedPlayer(
            [this](odlet::GameCompletion& record) { _packID = window_run::SeedACompletePackToBuy(record); }));
        StartTheGame("menu-packs-", SteadyClock());
    }

    void Photograph(const std::string& name) { ASSERT_FALSE(WindowTest::Photograph(name).IsEmpty()) << name; }

    Rgb MeanOf(Vec2 low, Vec2 high) const { return window_run::MeanOf(LastPhotograph(), low, high); }
    static void GetRect(const char* name, Vec2& low, Vec2& high) { ASSERT_TRUE(window_run::RectOf(name, low, high)); }

    std::string _packID;
};

TEST_F(MenuPacksWindowTest, ThePanelUnfoldsAndAPackBoughtInTheBrowserTakesTheEmptySlot) {
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 900));
    ASSERT_TRUE(app->RunUntil(
        [] { return Menu()->Panels().PatternPanel->State() == odlet::PatternPanelStateEnum::Fold_DeckOnly; }, 300));
    app->RunFrames(10);
    Photograph("folded");
    const Rgb paper{0.99f, 0.97f, 0.93f};
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    // Folded: the deck strip at the right edge, the menu on the rest.
    EXPECT_FALSE(Near(MeanOf({w * 0.22f, h * 0.96f}, {w * 0.24f, h * 0.98f}), paper, 0.05f));
    Vec2 low, high;
    GetRect("DeckStrip", low, high);
    EXPECT_GT(low.x, w * 0.7f) << "the strip keeps the right fifth";
    EXPECT_LT(low.x, w * 0.9f);

    Tap("PatternPanelFoldButton");
    ASSERT_TRUE(app->RunUntil(
        [] { return Menu()->Panels().PatternPanel->State() == odlet::PatternPanelStateEnum::Unfold_Collection; }, 120));
    app->RunFrames(30);
    Photograph("unfolded");
    // Unfolded: the collection's paper covers the left of the screen.
    EXPECT_TRUE(Near(MeanOf({w * 0.22f, h * 0.96f}, {w * 0.24f, h * 0.98f}), paper, 0.06f));
    GetRect("DeckItem_3", low, high);
    Rgb emptySlot = MeanOf(low, high);

    Tap("BrowseButton_WoodAndGold");
    ASSERT_TRUE(app->RunUntil([] { return Menu()->IsBrowserShown(); }, 60));
    app->RunFrames(60);
    Photograph("browser");
    auto* browser = Menu()->Panels().BrowseCollection;
    ASSERT_NE(browser->SelectedPack(), nullptr);
    EXPECT_EQ(browser->SelectedPack()->ID(), _packID);
    GetRect("BrowseCard", low, high);
    EXPECT_GT(high.y - low.y, h * 0.7f) << "the card fills most of the height";
    EXPECT_TRUE(Near(MeanOf({low.x + 8, low.y + 300}, {low.x + 20, low.y + 310}), paper, 0.06f)) << "the card shows";
    GetRect("SelectedPreview", low, high);
    EXPECT_FALSE(Near(MeanOf(low, high), paper, 0.05f)) << "the selected pack's picture shows";

    Tap("BuyPatternPackButton");
    EXPECT_TRUE(odlet::UserDataManager::GameCompletion().OwnsPack(_packID));
    ASSERT_TRUE(app->RunUntil([] { return !Menu()->IsBrowserShown(); }, 60));
    app->RunFrames(100);
    Photograph("bought");
    EXPECT_EQ(odlet::UserDataManager::Deck().DeckItems[3].PatternPackID, _packID);
    GetRect("DeckItem_3", low, high);
    EXPECT_FALSE(Near(MeanOf(low, high), emptySlot, 0.03f)) << "the slot shows the new pack";

    // A selected slot opens its action bar beside it.
    Tap("DeckItem_1");
    app->RunFrames(30);
    Photograph("slot-selected");
    GetRect("DeckItemSelectedButton_1", low, high);
    EXPECT_GT(high.x - low.x, 20) << "the bar is open";
    const Rgb sun{1.0f, 0.76f, 0.23f};
    float middle = (low.y + high.y) / 2;
    // The bar's left end, clear of its icon.
    EXPECT_TRUE(Near(MeanOf({low.x + 3, middle - 4}, {low.x + 7, middle + 4}), sun, 0.08f)) << "the bar shows";
    Tap("DeckItem_1");
    app->RunFrames(20);

    Tap("PatternPanelFoldButton");
    ASSERT_TRUE(app->RunUntil(
        [] { return Menu()->Panels().PatternPanel->State() == odlet::PatternPanelStateEnum::Fold_DeckOnly; }, 120));
    EXPECT_FALSE(odlet::UserDataManager::Deck().HasChanges()) << "saved as it folded";
}

} // namespace
