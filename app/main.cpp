// Odlet's entry point: opens the window and runs the game from its loading
// scene, or checks the shipped data and exits.
//
//   odlet [--headless] [--frames N] [--screenshot-dir D] [--check-data]
//
// --headless runs without a window, --frames N quits after N frames,
// --screenshot-dir writes a PNG each time start-up reaches a new step (the
// loading bar, the consent, the menu, a game...), and --check-data loads
// every configuration asset, the localization table and the music
// generator's settings, prints what is wrong and exits non-zero when
// something is.
#include "app/GameAssets.h"
#include "app/GameScenes.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    bool Headless = false;
    bool CheckData = false;
    int Frames = 0; // 0: until the player quits
    std::string ScreenshotDir;
};

void PrintUsage() {
    std::cerr << "usage: odlet [--headless] [--frames N] [--screenshot-dir DIR] [--check-data]\n";
}

// Flags are few and fixed, so a plain loop reads them; anything unknown is
// refused rather than ignored, so a typo does not silently run the game.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--check-data") {
            options.CheckData = true;
        } else if (arg == "--frames" && hasValue) {
            char* end = nullptr;
            long frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames <= 0 || frames > 100000000) {
                std::cerr << "odlet: --frames wants a positive number of frames\n";
                return std::nullopt;
            }
            options.Frames = static_cast<int>(frames);
        } else if (arg == "--screenshot-dir" && hasValue) {
            options.ScreenshotDir = argv[++i];
        } else {
            std::cerr << "odlet: unknown or incomplete option " << arg << "\n";
            return std::nullopt;
        }
    }
    return options;
}

int CheckData() { return odlet::GameAssets::CheckData(std::cout) ? 0 : 1; }

// What start-up is showing now, as a short name for the screenshot files.
std::string CurrentStep() {
    using odlet::PersistenceManager;
    if (auto* box = PersistenceManager::MessageBoxUIController(); box && box->IsMessageBoxDisplayed())
        return "message-box";
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::string scene = active ? active->Name() : "";
    if (scene == odlet::SceneNames::Loading) {
        engine::GameObject* object = engine::SceneManager::Find("LoadingScreen");
        auto* loading = object ? object->GetComponent<odlet::LoadingScreen>() : nullptr;
        if (loading && loading->IsDisplayingConsentDialog()) return "consent";
        return "loading";
    }
    if (scene == odlet::SceneNames::Menu) return "menu";
    if (scene == odlet::SceneNames::Game) return "game";
    return scene;
}

// A step is photographed once the screen has settled: no scene change and
// no box still growing.
bool IsSettled() {
    auto* transition = odlet::PersistenceManager::TransitionUIController();
    return !transition || !transition->IsDoingATransition();
}

class StepPhotographer {
public:
    StepPhotographer(std::string folder, engine::ViewPlatform& platform)
        : _folder(std::move(folder)), _platform(platform) {
        engine::Files::CreateDirectories(_folder);
    }

    // Called after each frame; draws the frame again into the back buffer
    // (the shown one is gone after the swap) and saves it.
    void AfterFrame() {
        std::string step = CurrentStep();
        _framesInStep = step == _currentStep ? _framesInStep + 1 : 0;
        _currentStep = step;
        if (step == _lastStep || !IsSettled()) return;
        // A box grows and its backdrop fades in over 0.6 s: shoot it once shown.
        if (step == "message-box" && _framesInStep < BoxSettleFrames) return;
        _lastStep = step;
        // What changed after this frame's layout (a panel shown at the end
        // of the frame) is laid out before it is drawn again.
        engine::UISystem::Layout(0);
        _platform.Render();
        engine::Window& window = _platform.GetWindow();
        engine::CapturedImage image =
            engine::FrameCapture::CaptureBackBuffer(window.PixelWidth(), window.PixelHeight());
        char name[64];
        std::snprintf(name, sizeof(name), "%02d-%s.png", ++_count, step.c_str());
        if (image.IsEmpty() || !engine::FrameCapture::SavePng(image, _folder + "/" + name))
            engine::Log::Warning(std::string("(odlet) No screenshot for ") + name);
    }

private:
    std::string _folder;
    engine::ViewPlatform& _platform;
    static constexpr int BoxSettleFrames = 45;
    std::string _currentStep;
    int _framesInStep = 0;
    std::string _lastStep; // the last step photographed
    int _count = 0;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int RunGame(const Options& options, Clock::time_point processStart) {
    engine::AppConfig config;
    config.Headless = options.Headless;
    engine::WindowOptions window;
    window.Headless = options.Headless;
    auto platform = std::make_unique<engine::ViewPlatform>(window);
    engine::ViewPlatform* view = platform.get();
    // Screenshots need a drawn back buffer every time, even on a still screen.
    if (!options.ScreenshotDir.empty()) view->SetAlwaysDraw(true);
    engine::App app(config, std::move(platform));
    view->InstallHooks(app);

    odlet::GameScenes::Register();
    engine::SceneManager::LoadScene(odlet::SceneNames::Loading);

    std::optional<StepPhotographer> photographer;
    if (!options.ScreenshotDir.empty()) photographer.emplace(options.ScreenshotDir, *view);
    bool firstPictureLogged = false;
    bool menuLogged = false;
    int frames = 0;
    while (app.Step()) {
        ++frames;
        if (!firstPictureLogged && (view->DrewLastFrame() || options.Headless)) {
            firstPictureLogged = true;
            engine::Log::Info("(odlet) First picture after " + std::to_string(MillisecondsSince(processStart)) + " ms");
        }
        if (!menuLogged && CurrentStep() == "menu") {
            menuLogged = true;
            engine::Log::Info("(odlet) Menu after " + std::to_string(MillisecondsSince(processStart)) + " ms");
        }
        if (photographer) photographer->AfterFrame();
        if (options.Frames > 0 && frames >= options.Frames) app.Quit();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Clock::time_point processStart = Clock::now();
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (options->CheckData) return CheckData();
    return RunGame(*options, processStart);
}
