// The menu's core in a real window (under Xvfb): the menu itself, the
// settings panel, the rating request, and the quit confirmation on the game
// screen, each photographed into the build folder's screenshots/ and checked
// at a few known pixels.
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/GameUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/MenuWidgets.h"
#include "menu/view/ObjectivePanels.h"
#include "progress/Tutorial.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using engine::Vec2;

using window_run::PixelNear;
using window_run::ToRgb;

class MenuCoreWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menucore-window");
        ASSERT_TRUE(SeedPlayer());
        // A player who accepted the terms and declined the games service once.
        AcceptTermsAndDeclineGamesService();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            _opened.push_back(url);
            return true;
        });
        StartTheGame("menucore-");
    }

    void TearDown() override {
        engine::Application::SetUrlOpener({});
        WindowTest::TearDown();
    }

    // Frames last what the machine takes: wait on what is shown, not on a count.
    bool SettleAt(engine::RectTransform* rect, float y) {
        return app->RunUntil([rect, y] { return std::abs(rect->AnchoredPosition.y - y) < 0.5f; }, 3000);
    }

    std::vector<std::string> _opened;
};

TEST_F(MenuCoreWindowTest, TheMenuItsSettingsItsRatingAndTheGamesQuitConfirmationShowAndAnswer) {
    namespace style = odlet::game_style;
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 3000));
    const Vec2 corner{10, 10};

    // The menu: the plain background at the corner, the play button, the
    // left menu slid in, and the title over its pattern band.
    ASSERT_TRUE(app->RunUntil(
        [] {
            auto* menu = Menu();
            return menu && std::abs(menu->Panels().LeftMenu->AnchoredPosition.x -
                                    odlet::menu_layout::LeftMenuCentre.x) < 0.5f; // the left menu has arrived
        },
        3000));
    // And the objective card at its place over the play button, not on its way in.
    const odlet::ObjectivesPanelUIController* objective = Menu()->Panels().Objectives;
    ASSERT_NE(objective, nullptr);
    if (!objective->IsEmpty())
        ASSERT_TRUE(app->RunUntil([objective] { return objective->IsShown(); }, 3000) &&
                    SettleAt(objective->Panel(), objective->InitialPosY()));
    const engine::CapturedImage& menu = CheckedPhotograph("01-menu");
    EXPECT_TRUE(PixelNear(menu, corner, ToRgb(odlet::UIColors::Background), 10));
    EXPECT_TRUE(PixelNear(menu, window_run::CentreOf("PlayButton") + Vec2{40, 30}, ToRgb(odlet::UIColors::Accent), 16));
    EXPECT_TRUE(PixelNear(menu, window_run::CentreOf("SettingsButton") + Vec2{0, 30}, ToRgb(style::Plum), 24))
        << "the settings button shows at the left edge";
    EXPECT_FALSE(
        PixelNear(menu, window_run::CentreOf("TitlePattern") + Vec2{168, 0}, ToRgb(odlet::UIColors::Background), 3))
        << "the pattern band shows behind the title";

    // The settings panel slides up over its pattern backdrop.
    Tap("SettingsButton");
    odlet::SettingsPanelUIController* settings = Menu()->Panels().Settings;
    ASSERT_TRUE(SettleAt(settings->Content(), settings->ShownY()));
    ASSERT_TRUE(app->RunUntil([settings] { return settings->Background()->Alpha() > 0.99f; }, 3000));
    const engine::CapturedImage& panel = CheckedPhotograph("02-settings");
    Vec2 card = window_run::CentreOf("SettingsPanelContent");
    float scale = float(engine::Screen::Height()) / 1920;
    EXPECT_TRUE(PixelNear(panel, card + Vec2{-455 * scale, 280 * scale}, ToRgb(style::Paper), 10)) << "the card";
    EXPECT_TRUE(PixelNear(panel, window_run::CentreOf("CloseSettingsButton") + Vec2{0, 22}, ToRgb(style::Coral), 20));
    EXPECT_FALSE(PixelNear(panel, corner, ToRgb(odlet::UIColors::Background), 3)) << "the backdrop covers the menu";

    // A tap on the website opens the configured page; close slides it away.
    Tap("WebsiteButton");
    ASSERT_EQ(_opened.size(), 1u);
    EXPECT_EQ(_opened[0].rfind("https://", 0), 0u);
    Tap("CloseSettingsButton");
    ASSERT_TRUE(app->RunUntil([settings] { return !settings->GetGameObject()->ActiveSelf(); }, 3000));
    const engine::CapturedImage& closed = CheckedPhotograph("03-settings-closed");
    EXPECT_TRUE(PixelNear(closed, corner, ToRgb(odlet::UIColors::Background), 10));

    // The rating request.
    odlet::RateGamePanelUIController* rating = Menu()->Panels().RateGame;
    rating->DisplayPanel();
    ASSERT_TRUE(SettleAt(rating->Content(), rating->ShownY()));
    const engine::CapturedImage& rate = CheckedPhotograph("04-rating");
    EXPECT_TRUE(PixelNear(rate, window_run::CentreOf("RateNowButton") + Vec2{0, 24}, ToRgb(style::Mint), 20));
    EXPECT_TRUE(PixelNear(rate, window_run::CentreOf("Star3"), ToRgb(style::Sun), 24));
    Tap("CancelRateButton");
    ASSERT_TRUE(app->RunUntil([rating] { return !rating->GetGameObject()->ActiveSelf(); }, 3000));

    // Into a game, and its quit confirmation.
    Tap("PlayButton");
    ASSERT_TRUE(window_run::ReachScene(*app, odlet::SceneNames::Game, 3000));
    engine::GameObject* screen = nullptr;
    ASSERT_TRUE(app->RunUntil(
        [&screen] {
            for (engine::GameObject* o : engine::SceneManager::GetActiveScene()->RootObjects())
                if (o->GetComponentInChildren<odlet::GameUIController>()) screen = o;
            return screen != nullptr;
        },
        600));
    auto* game = screen->GetComponentInChildren<odlet::GameUIController>();
    game->OnAbandonButtonClick(false);
    engine::GameObject* confirmObject = engine::SceneManager::Find("ConfirmQuitPanel");
    ASSERT_NE(confirmObject, nullptr);
    auto* confirm = confirmObject->GetComponent<odlet::ConfirmQuitPanelUIController>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(SettleAt(confirm->Panel(), confirm->ShownY()));
    const engine::CapturedImage& quit = CheckedPhotograph("05-confirm-quit");
    EXPECT_TRUE(PixelNear(quit, window_run::CentreOf("ConfirmQuitButton") + Vec2{0, 24}, ToRgb(style::Coral), 20));
    EXPECT_TRUE(PixelNear(quit, window_run::CentreOf("CancelQuitButton") + Vec2{0, 24}, ToRgb(style::Mint), 20));
    Tap("CancelQuitButton");
    ASSERT_TRUE(app->RunUntil([confirmObject] { return !confirmObject->ActiveSelf(); }, 3000));
    EXPECT_NEAR(confirm->Panel()->AnchoredPosition.y, confirm->ShownY() + 2 * confirm->OffsetOutOfScreen(), 0.5f);
    EXPECT_EQ(window_run::ActiveScene(), odlet::SceneNames::Game) << "staying keeps the game";
}

} // namespace
