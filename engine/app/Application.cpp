// Who and where the application is, and the browser hand-off (through the
// platform's opener, never a shell).
#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <cctype>
#include <filesystem>

namespace engine {

namespace {

// Answers who the application is and hands page addresses to whatever can show them. Platform and
// version are settled at compile time by preprocessor branches. Both open calls check their
// argument first, then try the opener set through SetUrlOpener, then the system one, and fail with
// a warning when both slots are empty. The slots are function-local statics, built on first use,
// so a setter can also run during another file's static initialisation.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

std::function<bool(const std::string&)>& SystemOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

} // namespace

const char* Application::ProductName() { return "Odlet"; }

const char* Application::Version() {
#ifdef ODLET_VERSION
    return ODLET_VERSION;
#else
    return "0.0.0";
#endif
}

// The names SDL_GetPlatform gives, decided the same way at compile time.
std::string Application::PlatformName() {
#if defined(__ANDROID__)
    // Tested before __linux__, because Android compilers define that macro as well.
    return "Android";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "iOS";
#else
    return "macOS";
#endif
#elif defined(_WIN32)
    return "Windows";
#elif defined(__linux__)
    return "Linux";
#elif defined(__FreeBSD__)
    return "FreeBSD";
#else
    return "Unknown";
#endif
}

bool Application::IsMobilePlatform() {
    // Relies on the exact strings PlatformName returns; a spelling changed there has to change
    // here too.
    std::string platform = PlatformName();
    return platform == "Android" || platform == "iOS";
}

void Application::Quit() {
    if (App* app = App::Current()) app->Quit();
}

namespace {

int exitStatus = 0;

// Initialising this constant is what makes the registration call; nothing needs to read it.
[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Application", [] { exitStatus = 0; });

} // namespace

void Application::SetExitStatus(int status) { exitStatus = status; }

int Application::ExitStatus() { return exitStatus; }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("(Application) Not a web address, not opened: " + url);
        return false;
    }
    if (auto& opener = Opener()) return opener(url);
    if (auto& system = SystemOpener()) return system(url);
    Log::Warning("(Application) No browser on this platform, not opened: " + url);
    return false;
}

bool Application::OpenLocalPage(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path page = fs::absolute(path, ec);
    std::string extension = page.extension().string();
    // ec may still hold a failure of absolute, so it is read before is_regular_file overwrites it.
    // The extension must match exactly: page.HTML is refused.
    if (ec || !fs::is_regular_file(page, ec) || (extension != ".html" && extension != ".htm")) {
        Log::Warning("(Application) Not a page shipped with the game, not opened: " + path);
        return false;
    }
    // Every byte outside the unreserved set and '/' is escaped, so the address
    // names exactly that file.
    std::string url = "file://";
    const char* hex = "0123456789ABCDEF";
    // Unsigned, so a byte above 127 gives isalnum a valid argument and the hex table an index from
    // 0 to 15. A space, 0x20, becomes %20. Normalising first turns a/../b.html into b.html.
    for (unsigned char c : page.lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    if (auto& opener = Opener()) return opener(url);
    if (auto& system = SystemOpener()) return system(url);
    Log::Warning("(Application) No opener on this platform, not opened: " + url);
    return false;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

void Application::SetSystemUrlOpener(std::function<bool(const std::string&)> opener) {
    SystemOpener() = std::move(opener);
}

} // namespace engine
