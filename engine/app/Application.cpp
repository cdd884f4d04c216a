// Browser hand-off through SDL (never a shell).
#include "engine/app/Application.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>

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

namespace {
int exitStatus = 0;
} // namespace

void Application::SetExitStatus(int status) { exitStatus = status; }

int Application::ExitStatus() { return exitStatus; }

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

bool Application::OpenLocalPage(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path page = fs::absolute(path, ec);
    std::string extension = page.extension().string();
    if (ec || !fs::is_regular_file(page, ec) || (extension != ".html" && extension != ".htm")) {
        Log::Warning("(Application) Not a page shipped with the game, not opened: " + path);
        return false;
    }
    // Every byte outside the unreserved set and '/' is escaped, so the address
    // names exactly that file.
    std::string url = "file://";
    const char* hex = "0123456789ABCDEF";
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
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("(Application) Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

} // namespace engine
