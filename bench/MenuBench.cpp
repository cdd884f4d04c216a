// The menu's start: from the transition that leaves a game to the menu's
// open gate, headless on the real scenes (the fades and the start sequence's
// waits run on the fixed frame step, so the figure is the work of those
// frames: loading and building the menu, its panels and its sequence). The
// counter "frames" is how many fixed steps the way took.
#include "app/GameScenes.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "menu/view/MenuUIController.h"
#include "progress/Tutorial.h"
#include "tests/support/SeededRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

odlet::MenuUIController* Menu() {
    engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
    return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
}

// True once the scene is the active one and the transition has ended; a scene that is loaded but
// still fading in doesn't count yet. Also false while there is no transition controller.
bool IsActive(const char* scene) {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    auto* transition = odlet::PersistenceManager::TransitionUIController();
    return active && active->Name() == scene && transition && !transition->IsDoingATransition();
}

// Sets up a seeded player and a headless app once, then repeats the round trip from menu to game
// and back, timing only the way back. Each iteration therefore begins at the menu and ends there,
// ready for the next.
void TransitionToMenuGate(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    // The process id keeps benchmarks running at the same time out of each other's folder.
    std::string folder =
        (std::filesystem::temp_directory_path() / ("odlet-menu-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    engine::Paths::SetDataFolder(folder);
    engine::Paths::SetCacheFolder(folder + "/cache");
    if (!testing_support::SeedRecord({}, odlet::Tutorial::LastStep, 3)) {
        state.SkipWithError("the record could not be written");
        return;
    }
    // Both paths are set again after the seeding, so the preferences below and the app use this
    // folder whatever the seeding left behind.
    engine::Paths::SetDataFolder(folder);
    engine::Paths::SetCacheFolder(folder + "/cache");
    engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
    engine::PreferenceStore::SetInt("Games_Auth_Preference", 0);
    engine::PreferenceStore::Save();

    engine::AppConfig config;
    config.Headless = true;
    engine::WindowOptions window;
    window.Headless = true;
    std::unique_ptr<engine::App> app = engine::ViewPlatform::CreateApp(config, window);
    odlet::GameScenes::Register();
    engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
    // The first trip through loading to the menu happens before the loop and is not timed.
    if (!app->RunUntil([] { return Menu() && Menu()->ListenToUserInput(); }, 5000)) {
        state.SkipWithError("the menu's gate did not open");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        // Going to the game is only preparation, so the clock stands still until that scene is
        // active and its transition is over.
        state.PauseTiming();
        odlet::PersistenceManager::TransitionUIController()->StartRoutine(
            odlet::PersistenceManager::TransitionUIController()->DoWaitTransitionBetweenScenesAndLoadScene(
                odlet::SceneNames::Game));
        app->RunUntil([] { return IsActive(odlet::SceneNames::Game); }, 5000);
        state.ResumeTiming();
        auto* transition = odlet::PersistenceManager::TransitionUIController();
        transition->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(odlet::SceneNames::Menu));
        int before = 0;
        app->RunUntil(
            [&before] {
                // The condition is asked as the app steps, which makes it the step counter. The
                // sum is averaged over the iterations: 10 trips of 120 steps add up to 1200 and
                // report 120.
                ++before;
                // The scene must be active, its transition finished and the menu accepting input;
                // the last of these can come later than the others.
                return IsActive(odlet::SceneNames::Menu) && Menu() && Menu()->ListenToUserInput();
            },
            5000);
        frames += before;
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
    // The app is destroyed before the state is reset and the folder removed, so nothing it does
    // while closing finds its files gone.
    app.reset();
    engine::ProcessState::Reset();
    std::filesystem::remove_all(folder);
}
// Ten fixed iterations keep the costly set-up to a single run, with no trial runs to find a count.
BENCHMARK(TransitionToMenuGate)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
