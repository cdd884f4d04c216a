// The menu's money and chests in a real window (under Xvfb), reached by a
// returning player whose wood chest is full and ready and whose gold chest
// counts down: the header's counters and the chests, the open-now popup over
// the gold chest, and the wood chest's money flying into its counter, each
// photographed into the build folder's screenshots/ with a pixel check that
// it really shows.
#include "core/savedata/UserDataManager.h"
#include "core/startup/SceneNames.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuEffectsUIController.h"
#include "menu/view/OpenChestNowPanelUIController.h"
#include "menu/view/VirtualMoneyStockUIController.h"
#include "menu/view/VirtualMoneyStocksUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "tests/app/MenuWindowSteps.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::Vec2;
using V = odlet::VirtualMoneyTypeEnum;

using window_run::Rgb;

class MenuChestsWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-chests-window");
        AcceptTermsAndDeclineGamesService();
        // Some money; the wood chest full and ready (no date), the gold chest counting down.
        ASSERT_TRUE(SeedPlayer([](odlet::GameCompletion& record) {
            odlet::CompletionOffset offset;
            offset.WoodOffset = 40;
            offset.GoldOffset = 12;
            offset.CoinOffset = 800;
            record.ApplyCompletionOffset(offset);
            window_run::SeedAReadyWoodChest(record);
        }));
        StartTheGame("menu-", SteadyClock());
    }

    void Photograph(const std::string& name) { ASSERT_FALSE(WindowTest::Photograph(name).IsEmpty()) << name; }
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }

    // A pixel of the last photograph, at window coordinates (origin bottom left).
    Rgb PixelAt(Vec2 at) const { return window_run::PixelAt(LastPhotograph(), at); }

    static odlet::GameCompletion& Record() { return odlet::UserDataManager::GameCompletion(); }
};

TEST_F(MenuChestsWindowTest, TheCountersTheOpenNowPopupAndAnOpenedChestShowInTheWindow) {
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 1200));
    const odlet::MenuUIController::Parts& parts = Menu()->Panels();
    odlet::ChestPanelUIController* wood = parts.Chests->Chest(V::Wood);
    odlet::ChestPanelUIController* gold = parts.Chests->Chest(V::Gold);
    ASSERT_EQ(wood->State(), odlet::ChestStateEnum::Ready);
    ASSERT_EQ(gold->State(), odlet::ChestStateEnum::Waiting);
    int woodInChest = Record().ChestCollection().NbWoodInChest();
    ASSERT_GT(woodInChest, 0);

    // The header and the chests: the gold counter's ingot is gold, the
    // waiting gold chest shows its countdown chip.
    RunSeconds(0.5f);
    Photograph("counters-and-chests");
    EXPECT_EQ(parts.MoneyStocks->VirtualMoneyStock(V::Coin)->StockText()->GetText(), "800");
    Rgb ingot = PixelAt(window_run::CentreOf(parts.MoneyStocks->VirtualMoneyStock(V::Gold)->Icon()->GetGameObject()));
    EXPECT_GT(ingot.r, 180);
    EXPECT_GT(ingot.g, 120);
    EXPECT_LT(ingot.b, 120);
    EXPECT_TRUE(gold->TimerPanel()->ActiveInHierarchy());

    // The gold chest counts down: its press offers to open it now.
    Rgb before = PixelAt({4, 4});
    Tap("GoldChestButton");
    RunSeconds(0.6f);
    ASSERT_TRUE(parts.OpenChestNow->IsShown());
    Photograph("open-now-popup");
    Rgb dimmed = PixelAt({4, 4});
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, before.r + before.g + before.b) << "the backdrop darkens the menu";
    Rgb paper = PixelAt(window_run::CentreOf("AccelerateChestButton") + Vec2{-170, 0});
    EXPECT_GT(paper.r + paper.g + paper.b, 600) << "the card shows";
    Tap("DiscardOpenChestNowButton");
    RunSeconds(0.5f);
    ASSERT_FALSE(parts.OpenChestNow->GetGameObject()->ActiveSelf());

    // The wood chest is ready: its press flies the wood into the counter.
    Tap("WoodChestButton");
    RunSeconds(0.7f);
    ASSERT_FALSE(Menu()->ListenToUserInput());
    _photographer->EffectPicture = parts.Effects->RenderTexture();
    ASSERT_NE(_photographer->EffectPicture, nullptr);
    Photograph("wood-flying");
    EXPECT_GT(_photographer->EffectPixelsDrawn, 50) << "the effect camera drew the flying wood";
    ASSERT_TRUE(app->RunUntil([] { return Menu()->ListenToUserInput(); }, 300));
    RunSeconds(0.5f);
    Photograph("wood-chest-opened");
    EXPECT_EQ(Record().WoodStock(), 40 + woodInChest);
    EXPECT_EQ(parts.MoneyStocks->VirtualMoneyStock(V::Wood)->StockText()->GetText(), std::to_string(40 + woodInChest));
    EXPECT_EQ(wood->State(), odlet::ChestStateEnum::Empty);
}

} // namespace
