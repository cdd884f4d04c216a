// The menu's core in a real window (under Xvfb): the menu itself, the
// settings panel, the rating request, and the quit confirmation on the game
// screen, each photographed into the build folder's screenshots/ and checked
// at a few known pixels.
#include "app/GameScenes.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewPlatform.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/GameUIController.h"
#include "menu/view/MenuLayout.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/MenuWidgets.h"
#include "progress/Tutorial.h"
#include "services/AchievementsManager.h"
#include "tests/app/WindowRun.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::Vec2;

class Photographer : public engine::Component {
public:
    std::string Pending;
    engine::CapturedImage Last;

protected:
    void Start() override { StartRoutine(DoWatch()); }

private:
    engine::Routine DoWatch() {
        while (true) {
            co_await engine::WaitEndOfFrame();
            if (Pending.empty()) continue;
            Last = engine::FrameCapture::ReadPixels(0, 0, engine::Screen::Width(), engine::Screen::Height());
            std::string folder = std::string(ODLET_BUILD_DIR) + "/screenshots";
            engine::Files::CreateDirectories(folder);
            EXPECT_TRUE(engine::FrameCapture::SavePng(Last, folder + "/menucore-" + Pending + ".png")) << Pending;
            Pending.clear();
        }
    }
};

struct Rgb {
    int r, g, b;
};

Rgb ToRgb(engine::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

::testing::AssertionResult PixelNear(const engine::CapturedImage& image, Vec2 at, Rgb expected, int tolerance = 16) {
    if (image.IsEmpty()) return ::testing::AssertionFailure() << "no picture was read back";
    int x = int(at.x), row = image.Height - 1 - int(at.y);
    if (x < 0 || row < 0 || x >= image.Width || row >= image.Height)
        return ::testing::AssertionFailure() << "outside the picture";
    const uint8_t* p = &image.Pixels[(size_t(row) * image.Width + x) * image.Channels];
    if (std::abs(p[0] - expected.r) <= tolerance && std::abs(p[1] - expected.g) <= tolerance &&
        std::abs(p[2] - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << at.x << ", " << at.y << ") is (" << int(p[0]) << ", "
                                         << int(p[1]) << ", " << int(p[2]) << "), expected (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ")";
}

class MenuCoreWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        _temp.emplace("menucore-window");
        _temp->UseAsDataFolder();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::ProcessState::Reset();
        std::string problem;
        ASSERT_TRUE(testing_support::SeedRecord({}, odlet::Tutorial::LastStep, 3, &problem)) << problem;
        _temp->UseAsDataFolder();
        // A player who accepted the terms and declined the games service once.
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::SetInt(odlet::AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, 0);
        engine::PreferenceStore::Save();
        engine::Application::SetUrlOpener([this](const std::string& url) {
            _opened.push_back(url);
            return true;
        });

        engine::AppConfig config;
        engine::WindowOptions window;
        window.Hidden = true;
        window.VSync = false;
        app = engine::ViewPlatform::CreateApp(config, window);
        odlet::GameScenes::Register();
        engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
        engine::SceneManager::Register("Photographer", [this](engine::Scene& scene) {
            _photographer = scene.CreateObject("Photographer")->AddComponent<Photographer>();
        });
        engine::SceneManager::LoadScene("Photographer", true);
    }

    void TearDown() override {
        engine::Application::SetUrlOpener({});
        app.reset();
        engine::ProcessState::Reset();
        _temp.reset();
    }

    const engine::CapturedImage& Photograph(const std::string& name) {
        _photographer->Pending = name;
        app->Step();
        EXPECT_TRUE(_photographer->Pending.empty()) << name << " was not photographed";
        return _photographer->Last;
    }

    static odlet::MenuUIController* Menu() {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    }
    void Tap(const char* name) { window_run::TapAt(*app, window_run::CentreOf(name)); }
    // Frames last what the machine takes: wait on what is shown, not on a count.
    bool SettleAt(engine::RectTransform* rect, float y) {
        return app->RunUntil([rect, y] { return std::abs(rect->AnchoredPosition.y - y) < 0.5f; }, 3000);
    }

    std::unique_ptr<engine::App> app;
    Photographer* _photographer = nullptr;
    std::optional<testing_support::TempFolder> _temp;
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
    const engine::CapturedImage& menu = Photograph("01-menu");
    EXPECT_TRUE(PixelNear(menu, corner, ToRgb(odlet::UIColors::Background), 10));
    EXPECT_TRUE(PixelNear(menu, window_run::CentreOf("PlayButton") + Vec2{40, 30}, ToRgb(odlet::UIColors::Accent)));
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
    const engine::CapturedImage& panel = Photograph("02-settings");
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
    const engine::CapturedImage& closed = Photograph("03-settings-closed");
    EXPECT_TRUE(PixelNear(closed, corner, ToRgb(odlet::UIColors::Background), 10));

    // The rating request.
    odlet::RateGamePanelUIController* rating = Menu()->Panels().RateGame;
    rating->DisplayPanel();
    ASSERT_TRUE(SettleAt(rating->Content(), rating->ShownY()));
    const engine::CapturedImage& rate = Photograph("04-rating");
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
    const engine::CapturedImage& quit = Photograph("05-confirm-quit");
    EXPECT_TRUE(PixelNear(quit, window_run::CentreOf("ConfirmQuitButton") + Vec2{0, 24}, ToRgb(style::Coral), 20));
    EXPECT_TRUE(PixelNear(quit, window_run::CentreOf("CancelQuitButton") + Vec2{0, 24}, ToRgb(style::Mint), 20));
    Tap("CancelQuitButton");
    ASSERT_TRUE(app->RunUntil([confirmObject] { return !confirmObject->ActiveSelf(); }, 3000));
    EXPECT_NEAR(confirm->Panel()->AnchoredPosition.y, confirm->ShownY() + 2 * confirm->OffsetOutOfScreen(), 0.5f);
    EXPECT_EQ(window_run::ActiveScene(), odlet::SceneNames::Game) << "staying keeps the game";
}

} // namespace
