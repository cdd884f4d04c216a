// The menu's money and chests in a real window (under Xvfb), reached by a
// returning player whose wood chest is full and ready and whose gold chest
// counts down: the header's counters and the chests, the open-now popup over
// the gold chest, and the wood chest's money flying into its counter, each
// photographed into the build folder's screenshots/ with a pixel check that
// it really shows.
#include "app/GameScenes.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/SceneNames.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewPlatform.h"
#include "engine/routine/Waits.h"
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
#include "services/AchievementsManager.h"
#include "tests/app/WindowRun.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::Vec2;
using V = odlet::VirtualMoneyTypeEnum;

struct Rgb {
    int R = 0, G = 0, B = 0;
};

// Saves the window at the end of a frame; it can also count the pixels the
// flying money's camera drew into its picture.
class Photographer : public engine::Component {
public:
    std::string Pending;
    engine::RenderTexture* EffectPicture = nullptr;
    engine::CapturedImage Last;
    int EffectPixelsDrawn = -1;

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
            EXPECT_TRUE(engine::FrameCapture::SavePng(Last, folder + "/menu-" + Pending + ".png")) << Pending;
            if (EffectPicture) {
                engine::RenderTexture* previous = engine::RenderTexture::Active();
                engine::RenderTexture::SetActive(EffectPicture);
                engine::CapturedImage picture =
                    engine::FrameCapture::ReadPixels(0, 0, EffectPicture->Width(), EffectPicture->Height(), true);
                engine::RenderTexture::SetActive(previous);
                EffectPixelsDrawn = 0;
                for (size_t i = 3; i < picture.Pixels.size(); i += 4)
                    if (picture.Pixels[i] > 0) ++EffectPixelsDrawn;
                EffectPicture = nullptr;
            }
            Pending.clear();
        }
    }
};

class MenuChestsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        _temp.emplace("menu-chests-window");
        _temp->UseAsDataFolder();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::ProcessState::Reset();
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::SetInt(odlet::AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, 0);
        engine::PreferenceStore::Save();
        // Some money; the wood chest full and ready (no date), the gold chest counting down.
        std::string problem;
        ASSERT_TRUE(testing_support::SeedRecord(
            [](odlet::GameCompletion& record) {
                odlet::CompletionOffset offset;
                offset.WoodOffset = 40;
                offset.GoldOffset = 12;
                offset.CoinOffset = 800;
                record.ApplyCompletionOffset(offset);
                int rank = record.LevelCollection().Rank();
                record.ChestCollection().FillChests(0, 6, rank);
                odlet::UserDataManager::SaveChestDateTimes();
                record.ChestCollection().FillChests(100000, 0, rank);
            },
            odlet::Tutorial::LastStep, 3, &problem))
            << problem;
        _temp->UseAsDataFolder();

        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / 60.0;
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
        app.reset();
        engine::ProcessState::Reset();
        _temp.reset();
    }

    void Photograph(const std::string& name) {
        _photographer->Pending = name;
        app->Step();
        ASSERT_FALSE(_photographer->Last.IsEmpty()) << name;
    }
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }
    void Tap(const char* objectName) { window_run::TapAt(*app, window_run::CentreOf(objectName)); }

    // A pixel of the last photograph, at window coordinates (origin bottom left).
    Rgb PixelAt(Vec2 at) const {
        const engine::CapturedImage& image = _photographer->Last;
        int x = std::clamp(int(at.x), 0, image.Width - 1);
        int y = std::clamp(image.Height - 1 - int(at.y), 0, image.Height - 1);
        size_t i = (size_t(y) * image.Width + x) * image.Channels;
        return {image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]};
    }

    static odlet::MenuUIController* Menu() {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    }
    static odlet::GameCompletion& Record() { return odlet::UserDataManager::GameCompletion(); }

    std::unique_ptr<engine::App> app;
    Photographer* _photographer = nullptr;
    std::optional<testing_support::TempFolder> _temp;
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
    EXPECT_GT(ingot.R, 180);
    EXPECT_GT(ingot.G, 120);
    EXPECT_LT(ingot.B, 120);
    EXPECT_TRUE(gold->TimerPanel()->ActiveInHierarchy());

    // The gold chest counts down: its press offers to open it now.
    Rgb before = PixelAt({4, 4});
    Tap("GoldChestButton");
    RunSeconds(0.6f);
    ASSERT_TRUE(parts.OpenChestNow->IsShown());
    Photograph("open-now-popup");
    Rgb dimmed = PixelAt({4, 4});
    EXPECT_LT(dimmed.R + dimmed.G + dimmed.B, before.R + before.G + before.B) << "the backdrop darkens the menu";
    Rgb paper = PixelAt(window_run::CentreOf("AccelerateChestButton") + Vec2{-170, 0});
    EXPECT_GT(paper.R + paper.G + paper.B, 600) << "the card shows";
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
