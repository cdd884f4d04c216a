// Odlet's entry point: opens the window and runs the game from its loading
// scene, or checks the shipped data or the saved files and exits.
//
//   odlet [--headless] [--frames N] [--screenshot-dir D] [--trace FILE] [--report-start]
//   odlet --check-data | --check-saves | --help
//
// --headless runs without a window, --frames N quits after N frames,
// --screenshot-dir writes a PNG each time start-up reaches a new step (the
// loading bar, the consent, the menu, a game...), --trace writes the game log
// of each game played into FILE (a new game replaces it), --report-start prints
// when the first picture and the menu were shown (bench/measure-start reads
// it), --check-data checks every
// shipped file the game reads at start, --check-saves checks that every saved
// file of the data folder loads; both print what is wrong and exit non-zero
// when something is.
//
// Before the game's own interface exists, start-up makes sure it can keep
// its promises: a data folder (never the working folder), one copy of the
// game per data folder (an advisory lock held for the whole run), the assets
// folder, a display, and the files the game's message box draws with. When
// one is missing it says so on standard error and in the system's own
// message box, and exits non-zero.
#include "app/GameAssets.h"
#include "app/GameScenes.h"
#include "audio/SoundManager.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/StartupChecks.h"
#include "core/startup/StartupData.h"
#include "core/startup/TransitionUIController.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/base/Files.h"
#include "engine/base/InstanceLock.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/localization/Localization.h"
#include "engine/localization/SystemLocale.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/SystemMessageBox.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Exit statuses; README.md lists them too.
constexpr int ExitNormal = 0;
constexpr int ExitCannotStart = 1;
constexpr int ExitUsage = 2;
constexpr int ExitAlreadyRunning = 3;

struct Options {
    bool Headless = false;
    bool CheckData = false;
    bool CheckSaves = false;
    bool Help = false;
    bool ReportStart = false;
    int Frames = 0; // 0: until the player quits
    std::string ScreenshotDir;
    std::string TraceFile;
};

const char* const Usage = R"(usage: odlet [--headless] [--frames N] [--screenshot-dir DIR] [--trace FILE]
                    [--report-start]
       odlet --check-data | --check-saves | --help

  (no option)           opens the game's window; close it to quit
  --headless            runs without a window (scripts and tests)
  --frames N            quits after N frames
  --screenshot-dir DIR  writes a picture of each start-up step into DIR
  --trace FILE          writes the game log of each game into FILE (JSON Lines;
                        a new game replaces the last one's)
  --report-start        prints "first-picture T" and "menu T" on standard output,
                        T in seconds on the system's monotonic clock
  --check-data          checks every shipped file the game reads at start
  --check-saves         checks that every saved file of the data folder loads
  --help                prints this

Saves go to $XDG_DATA_HOME/Odlet/Odlet, by default ~/.local/share/Odlet/Odlet;
ODLET_DATA_DIR chooses another folder, ODLET_ASSETS_DIR another assets folder.
The language follows LC_ALL, LC_MESSAGES or LANG: LANG=fr_FR.UTF-8 for French.
Exit status: 0 after a normal quit or a passed check; 1 when the game cannot
start or go on (it says why) or a check fails; 2 for a wrong option; 3 when
another copy of the game already runs on the same data folder.
)";

void PrintUsage(std::ostream& out) { out << Usage; }

// Flags are few and fixed, so a plain loop reads them; anything unknown is
// refused rather than ignored, so a typo does not silently run the game.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
        } else if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--check-data") {
            options.CheckData = true;
        } else if (arg == "--report-start") {
            options.ReportStart = true;
        } else if (arg == "--check-saves") {
            options.CheckSaves = true;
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
        } else if (arg == "--trace" && hasValue) {
            options.TraceFile = argv[++i];
        } else {
            std::cerr << "odlet: unknown or incomplete option " << arg << "\n";
            return std::nullopt;
        }
    }
    return options;
}

int CheckData() { return odlet::GameAssets::CheckData(std::cout) ? ExitNormal : ExitCannotStart; }

int CheckSaves() {
    std::string error;
    if (!engine::Paths::PrepareDataFolder(error)) {
        std::cout << "error: " << error << "\nsaves check FAILED\n";
        return ExitCannotStart;
    }
    // The file names come from the shipped settings when they load.
    odlet::GameAssets::Register();
    odlet::StartupData::LoadConfiguration(odlet::StartupData::DefaultConfigFolder());
    std::cout << "data folder: " << engine::Paths::PersistentDataPath() << "\n";
    bool ok = true;
    for (const auto& check : odlet::UserDataManager::CheckSavedFiles()) {
        if (check.Loads) {
            std::cout << "ok: " << check.FileName << "\n";
        } else {
            std::cout << "error: " << check.FileName << ": " << check.Error << "\n";
            ok = false;
        }
    }
    std::cout << (ok ? "saves check passed" : "saves check FAILED") << "\n";
    return ok ? ExitNormal : ExitCannotStart;
}

// SIGINT and SIGTERM end the run like closing the window, so the records
// are saved (SDL leaves a handler already in place alone).
volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }

void SetQuitSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// From the very start: a signal that comes during start-up is honoured at
// the first frame, so the run still ends through the normal quit.
void InstallQuitSignals() { SetQuitSignals(OnQuitSignal); }

void RestoreDefaultSignals() { SetQuitSignals(SIG_DFL); }

// A start that cannot go on: standard error always, and the system's own box
// (it needs no font or shader of ours) where there is a display to show it on.
int FailStart(const std::string& title, const std::string& message, int status = ExitCannotStart) {
    std::cerr << "odlet: " << title << ": " << message << "\n";
    // While the box waits for the player, a quit signal ends the process at once.
    RestoreDefaultSignals();
    engine::SystemMessageBox::ShowError(title, message);
    return status;
}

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

// One line a measurement script reads: what was shown, and when on the
// monotonic clock, so the script can count from the moment it started us.
void ReportStartStep(const char* step) {
    double seconds = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    std::printf("%s %.6f\n", step, seconds);
    std::fflush(stdout);
}

int RunGame(const Options& options, Clock::time_point processStart) {
    const std::string cannotStart = "Odlet cannot start";
    // Saves land in the per-user data folder or nowhere: never the working folder.
    std::string error;
    if (!engine::Paths::PrepareDataFolder(error))
        return FailStart(cannotStart, error + ". Set HOME (or XDG_DATA_HOME) to your home folder and start again.");
    const std::string& dataFolder = engine::Paths::PersistentDataPath();

    // One copy per data folder, for the whole run; a second one stops before
    // it reads or writes anything of the player's.
    engine::InstanceLock lock;
    switch (lock.Acquire(dataFolder)) {
    case engine::InstanceLock::Result::Acquired: break;
    case engine::InstanceLock::Result::HeldElsewhere: {
        std::string holder = lock.HolderProcessId() ? " (process " + std::to_string(lock.HolderProcessId()) + ")" : "";
        std::cerr << "odlet: another copy of the game is already running on " << dataFolder << holder
                  << "; this one stops without touching its files\n";
        // The texts come from the shipped table, in the system's language: a
        // table of its own, since the game's one would read the player's
        // language choice from the preference store.
        engine::Log::SetConsoleEnabled(false);
        engine::Localization texts;
        texts.LoadFile(engine::Localization::ShippedTablePath());
        texts.SetCurrentLanguageCode(engine::SystemLocale::LanguageCode());
        std::string title = texts.Translate("error/already_running_title");
        std::string text = texts.Translate("error/already_running_desc");
        engine::Log::SetConsoleEnabled(true);
        RestoreDefaultSignals();
        if (title.empty() || text.empty()) {
            title = "Odlet is already running";
            text = "Another copy of Odlet is already running with the same saved progress. Switch to that one, or "
                   "close it before starting the game again.";
        }
        engine::SystemMessageBox::ShowError(title, text);
        return ExitAlreadyRunning;
    }
    case engine::InstanceLock::Result::Failed:
        engine::Log::Warning("(odlet) No lock on the data folder, so a second copy would not be stopped: " +
                             lock.Error());
        break;
    }
    // Writers that were killed part way leave their temporary files; with the
    // lock held, no other writer can be using one.
    if (int removed = engine::Files::RemoveStaleTemporaries(dataFolder))
        engine::Log::Info("(odlet) Removed " + std::to_string(removed) + " temporary files left by an earlier run");

    if (std::string problem = odlet::StartupChecks::CheckAssetsFolder(); !problem.empty())
        return FailStart(cannotStart, problem);
    if (!options.Headless) {
        if (std::string problem = engine::SystemMessageBox::DisplayProblem(); !problem.empty())
            return FailStart(cannotStart, problem + ". Start it from a desktop session, or with --headless.");
    }

    engine::AppConfig config;
    config.Headless = options.Headless;
    engine::WindowOptions window;
    window.Headless = options.Headless;
    auto platform = std::make_unique<engine::ViewPlatform>(window);
    engine::ViewPlatform* view = platform.get();
    if (!options.Headless && view->GetWindow().IsHeadless()) {
        platform.reset();
        return FailStart(cannotStart, engine::Window::LastCreateError());
    }
    // Without these not even the game's own error box could be shown.
    if (std::string problem = odlet::StartupChecks::CheckBoxAssets(); !problem.empty()) {
        platform.reset();
        return FailStart(cannotStart, "it cannot show any text without this file: " + problem +
                                          ". Restore the game's assets folder, or install the game again.");
    }
    // Screenshots need a drawn back buffer every time, even on a still screen.
    if (!options.ScreenshotDir.empty()) view->SetAlwaysDraw(true);
    engine::App app(config, std::move(platform));
    view->InstallHooks(app);

    odlet::GameScenes::Register();
    // The clips are made behind the first picture.
    odlet::SoundManager::SetClipsInBackgroundByDefault(true);
    if (!options.TraceFile.empty()) odlet::GameScenes::SetGameLogPath(options.TraceFile);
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
            if (options.ReportStart) ReportStartStep("first-picture");
        }
        if (!menuLogged && CurrentStep() == "menu") {
            menuLogged = true;
            engine::Log::Info("(odlet) Menu after " + std::to_string(MillisecondsSince(processStart)) + " ms");
            if (options.ReportStart) ReportStartStep("menu");
        }
        if (photographer) photographer->AfterFrame();
        if (options.Frames > 0 && frames >= options.Frames) app.Quit();
        if (quitSignal) app.Quit();
    }
    return engine::Application::ExitStatus();
}

} // namespace

int main(int argc, char** argv) {
    Clock::time_point processStart = Clock::now();
#ifdef __GLIBC__
    // One heap for every thread: the drawing, mixing and clip-making threads
    // allocate little, and an arena of their own would hold some 7 MB more.
    mallopt(M_ARENA_MAX, 1);
#endif
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        return ExitUsage;
    }
    if (options->Help) {
        PrintUsage(std::cout);
        return ExitNormal;
    }
    if (options->CheckData) return CheckData();
    if (options->CheckSaves) return CheckSaves();
    InstallQuitSignals();
    return RunGame(*options, processStart);
}
