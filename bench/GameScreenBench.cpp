// The game screen in a real window (run under a display; xvfb-run is fine),
// at real time on the largest board (12 deck slots, a normal game: the gauge
// moves, so every frame of play is drawn): the main thread's CPU time per
// frame while the player plays, the frames drawn per second while the game sits paused and still,
// and the wall time from the menu's Play press to the mode choice and from
// the preview's Play press to the first playable frame.
#include "app/GameScenes.h"
#include "bench/HiddenGameWindow.h"
#include "board/IPatchworkController.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "engine/app/App.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/GameController.h"
#include "game/view/GameUIController.h"
#include "menu/view/MenuUIController.h"
#include "services/AchievementsManager.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the CPU clock of the calling thread, so time spent asleep or on other threads doesn't
// count. Only the difference of two readings made on the same thread means anything. Seconds and
// nanoseconds are joined: 2 s and 500,000,000 ns give 2.5.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The running game and the figures taken while opening it, shared by the benchmarks below. Start
// must have succeeded before they run, since they use App and View unchecked. A time of -1 means
// that step was not reached.
struct World {
    // Declared before App because members are destroyed in reverse order: the folder object then
    // outlives the app that works in it.
    std::optional<testing_support::TempFolder> Temp;
    // Borrowed from App, which owns the platform; it dangles once App is reset.
    engine::ViewPlatform* View = nullptr;
    std::unique_ptr<engine::App> App;
    double PlayToModeChoiceMs = -1;
    double PreviewPlayToPlayableMs = -1;
    int Shapes = 0;

    static bool IsShown(const char* name) {
        engine::GameObject* object = engine::SceneManager::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // Looked up at each call instead of kept, since the object comes and goes with its scene; null
    // while there is none.
    static odlet::GameUIController* Screen() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
    }
    static odlet::GameController* Game() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameController>() : nullptr;
    }
    // Presses and releases at the middle of the named object, found from two opposite corners:
    // (100, 200) and (300, 260) give (200, 230). Press and release each get their own step, so the
    // game sees them in separate frames. An unknown name does nothing, and the caller notices only
    // when its next RunUntil times out.
    void Tap(const char* name) {
        engine::GameObject* object = engine::SceneManager::Find(name);
        if (!object) return;
        engine::Vec3 corners[4];
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        engine::Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::InjectMouseButton(0, true, at);
        App->Step();
        engine::Input::InjectMouseButton(0, false, at);
        App->Step();
    }
    // Steps the app until `done` holds or the wall time is up. The condition is asked after a
    // step, so at least one frame runs even if it already holds, and the limit is looked at
    // between frames only, so a slow step can overrun it. A condition that is always false makes
    // this a plain wait, whose false result is ignored.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        Clock::time_point start = Clock::now();
        while (MillisecondsSince(start) < seconds * 1000) {
            App->Step();
            if (done()) return true;
        }
        return false;
    }

    bool Start() {
        // Must be set before the app is made, so that SDL finds it when it opens audio and needs
        // no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Temp.emplace("game-screen-bench");
        Temp->UseAsDataFolder();
        engine::ProcessState::Reset();
        engine::Random::SeedAll(1913);
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::SetInt(odlet::AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, 0);
        engine::PreferenceStore::Save();
        std::string problem;
        auto pastTutorial = [](odlet::GameCompletion& record) {
            odlet::Tutorial& tutorial = record.Tuto();
            tutorial.HasLearnedAboutOdletRush = tutorial.HasLearnedAboutCrazyFlip = true;
            tutorial.HasLearnedAboutTemporaryFlip = tutorial.HasBeenRemindedOfFlip = true;
        };
        if (!testing_support::SeedRecord(pastTutorial, odlet::Tutorial::LastStep, 12, &problem)) {
            std::fprintf(stderr, "cannot seed the record: %s\n", problem.c_str());
            return false;
        }
        // Chosen again after the seeding, so the app starts on this folder whatever the seeding
        // did to the paths.
        Temp->UseAsDataFolder();
        App = bench_support::StartHiddenGameWindow(View);

        // Finding the menu is not enough: it exists before it accepts input, and a tap made too
        // early would be lost.
        auto menuReady = [] {
            engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
            auto* menu = object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
            return menu && menu->ListenToUserInput();
        };
        if (!RunUntil(menuReady, 60)) return Fail("the menu never opened");
        // The clock starts before the tap, so the press and release frames are part of the figure.
        Clock::time_point play = Clock::now();
        Tap("PlayButton");
        if (!RunUntil([] { return IsShown("ChooseGameModePanel"); }, 60)) return Fail("no mode choice");
        PlayToModeChoiceMs = MillisecondsSince(play);
        // Lets the panel settle before the next tap; the time to the mode choice is already taken,
        // so this wait isn't in it.
        RunUntil([] { return false; }, 0.6);
        Tap("ChooseNormalModeButton");
        if (!RunUntil([] { return IsShown("ValidatePreviewBoosterButton"); }, 10)) return Fail("no preview");
        RunUntil([] { return false; }, 0.6);
        Clock::time_point go = Clock::now();
        Tap("ValidatePreviewBoosterButton");
        if (!RunUntil([] { return Screen() && Screen()->IsListening(); }, 30)) return Fail("the game never starts");
        PreviewPlayToPlayableMs = MillisecondsSince(go);
        if (Game() && Game()->Board()) Shapes = int(Game()->Board()->GetShapeControllers().size());
        // The camera and the flash-in settle.
        RunUntil([] { return false; }, 1.5);
        return true;
    }
    bool Fail(const char* why) {
        std::fprintf(stderr, "game screen bench: %s\n", why);
        return false;
    }
};

// Points at main's World, set before the benchmarks run, because benchmark functions receive only
// their state.
World* world = nullptr;

// One frame of play: the main thread's CPU time of the frame (input, rules,
// tweens, layout, batching and the GL calls; llvmpipe rasterises on its own
// threads).
void BM_PlayFrameOnTheLargestBoard(benchmark::State& state) {
    int drawn = 0;
    for (auto _ : state) {
        double before = ThreadCpuSeconds();
        world->App->Step();
        // Manual time takes seconds and replaces the wall clock in the report, so waiting inside
        // Step is not charged to the frame.
        state.SetIterationTime(ThreadCpuSeconds() - before);
        if (world->View->DrewLastFrame()) ++drawn;
    }
    state.counters["drawn_share"] = double(drawn) / double(state.iterations());
    state.counters["shapes"] = world->Shapes;
    state.counters["listening"] = World::Screen() && World::Screen()->IsListening();
}
// The fixed count gives one run of 300 frames. It has to stay registered before the paused
// benchmark, which leaves the game paused.
BENCHMARK(BM_PlayFrameOnTheLargestBoard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// A paused game left alone: frames drawn per second of wall time once the
// pause popup has slid in.
void BM_PausedStillGame(benchmark::State& state) {
    // A second run of this function would tap the button again on a paused game; the fixed
    // iteration count below avoids repeated trial runs.
    world->Tap("PauseButton");
    world->RunUntil([] { return false; }, 1.5);
    int drawn = 0, frames = 0;
    double cpu = 0;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        double before = ThreadCpuSeconds();
        world->App->Step();
        cpu += ThreadCpuSeconds() - before;
        ++frames;
        if (world->View->DrewLastFrame()) ++drawn;
    }
    // The rates are taken over the whole loop's wall time: 300 frames in 5 s with 10 drawn and
    // 0.25 s of CPU give 60 frames and 2 drawn per second, and a CPU share of 0.05.
    double seconds = MillisecondsSince(start) / 1000;
    state.counters["drawn_per_s"] = seconds > 0 ? drawn / seconds : 0;
    state.counters["frames_per_s"] = seconds > 0 ? frames / seconds : 0;
    state.counters["cpu_share"] = seconds > 0 ? cpu / seconds : 0;
}
BENCHMARK(BM_PausedStillGame)->Iterations(300)->Unit(benchmark::kMillisecond);

// Measures nothing itself: Start took both times while opening the game, and the counters only
// report them. The iteration time of this entry has no meaning.
void BM_PlayPressToFirstPlayableFrame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(world->PreviewPlayToPlayableMs);
    state.counters["menu_play_to_mode_choice_ms"] = world->PlayToModeChoiceMs;
    state.counters["preview_play_to_playable_ms"] = world->PreviewPlayToPlayableMs;
}
BENCHMARK(BM_PlayPressToFirstPlayableFrame)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    World w;
    world = &w;
    if (!w.Start()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The app goes first, while the process-wide state it may still use is in place, and only then
    // is that state reset.
    w.App.reset();
    engine::ProcessState::Reset();
    return 0;
}
