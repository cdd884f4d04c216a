// A headless run of the real start-up: the game's four scenes on the view
// platform without a window, a fresh data folder per test (the process id in
// its name, since test processes run side by side), and helpers to step
// frames until something holds.
#pragma once

#include "app/GameScenes.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/Main.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "progress/GameCompletion.h"
#include "progress/Tutorial.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace startup_test {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _temp.emplace("startup-" + name);
        _folder = _temp->FsPath();
        _temp->UseAsDataFolder();
        // The sound manager opens no device here.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Reminders left at quit stay in the store: no waiter process.
        setenv("ODLET_REMINDER_WAITER", "", 1);
        odlet::DebugHelper::SetDebugBuild(true);
    }

    void TearDown() override {
        StopApp();
        _temp.reset();
    }

    // A new process, as far as the game can tell: every static owner back to
    // its start, the scenes registered again, the loading scene loaded.
    void StartApp(const std::function<void(engine::Scene&)>& adjustGlobalScene = {}) {
        StopApp();
        odlet::DebugHelper::SetDebugBuild(true);
        engine::AppConfig config;
        config.Headless = true;
        engine::WindowOptions window;
        window.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, window);
        odlet::GameScenes::Register();
        if (adjustGlobalScene) {
            engine::SceneManager::Register(odlet::SceneNames::Global, [adjustGlobalScene](engine::Scene& scene) {
                odlet::GameScenes::BuildGlobalScene(scene);
                adjustGlobalScene(scene);
            });
        }
        engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
    }

    // Quits as the player would (quit callbacks, then teardown).
    void QuitApp() {
        if (!app) return;
        app->Quit();
        app->Step();
        app.reset();
    }

    void StopApp() {
        app.reset();
        engine::ProcessState::Reset();
    }

    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        return app->RunUntil(condition, maxFrames);
    }

    static bool IsMenuActive() {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->Name() == odlet::SceneNames::Menu;
    }

    static odlet::LoadingScreen* Loading() {
        engine::GameObject* object = engine::SceneManager::Find("LoadingScreen");
        return object ? object->GetComponent<odlet::LoadingScreen>() : nullptr;
    }

    static odlet::MessageBoxUIController* Box() { return odlet::PersistenceManager::MessageBoxUIController(); }

    // Accepts the terms as of the shipped settings, as a player did before.
    void RememberTermsAccepted() {
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::Save();
    }

    // Writes the record the next start reads (see SeededRecord.h): by
    // default a returning player past the tutorial, whose menu stays.
    void SeedRecord(const std::function<void(odlet::GameCompletion&)>& adjust = {},
                    int tutorialStep = odlet::Tutorial::LastStep, int packsInDeck = 3) {
        StopApp();
        _temp->UseAsDataFolder();
        std::string problem;
        ASSERT_TRUE(testing_support::SeedRecord(adjust, tutorialStep, packsInDeck, &problem)) << problem;
        _temp->UseAsDataFolder();
    }

    std::string DataFile(const std::string& name) const { return (_folder / name).string(); }

    std::unique_ptr<engine::App> app;
    std::optional<testing_support::TempFolder> _temp;
    std::filesystem::path _folder;
};

} // namespace startup_test
