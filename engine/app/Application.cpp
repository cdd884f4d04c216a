// Browser hand-off through SDL (never a shell).
#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"

#include <SDL.h>

namespace engine {

namespace {

std::function<bool(const std::string&)>& Opener() {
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

std::string Application::PlatformName() { return SDL_GetPlatform(); }

bool Application::IsMobilePlatform() {
    std::string platform = PlatformName();
    return platform == "Android" || platform == "iOS";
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
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("(Application) Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

} // namespace engine
