// Who and where the application is, and the browser hand-off (through the
// platform's opener, never a shell).
#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <filesystem>

namespace engine {

namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

std::function<bool(const std::string&)>& SystemOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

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
    std::string platform = PlatformName();
    return platform == "Android" || platform == "iOS";
}

bool Application::OpenLocalPage(const std::string& absolutePath) {
    std::error_code error;
    if (absolutePath.empty() || absolutePath[0] != '/' || !std::filesystem::is_regular_file(absolutePath, error)) {
        Log::Warning("(Application) No such page, not opened: " + absolutePath);
        return false;
    }
    std::string url = "file://" + absolutePath;
    if (auto& opener = Opener()) return opener(url);
    if (auto& system = SystemOpener()) return system(url);
    Log::Warning("(Application) No browser on this platform, not opened: " + url);
    return false;
}

void Application::Quit() {
    if (App* app = App::Current()) app->Quit();
}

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

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

void Application::SetSystemUrlOpener(std::function<bool(const std::string&)> opener) {
    SystemOpener() = std::move(opener);
}

} // namespace engine
