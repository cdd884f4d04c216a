// SDL's message box: on X11 it draws with the server's own fonts.
#include "engine/render/SystemMessageBox.h"

#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool IsStandIn(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// The X11 box puts each line of the text on one line, however long: the text
// is broken at spaces to keep the box a readable width.
std::string Wrapped(const std::string& text, size_t width = 72) {
    std::string out;
    size_t lineLength = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out += '\n';
            lineLength = 0;
            ++i;
            continue;
        }
        size_t end = text.find_first_of(" \n", i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        i = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
    return out;
}

} // namespace

std::string SystemMessageBox::DisplayProblem() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("no display could be opened (") + SDL_GetError() + ")";
    const char* current = SDL_GetCurrentVideoDriver();
    std::string driver = current ? current : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (IsStandIn(driver) && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers, so the window could not be "
               "shown anywhere";
    }
    return {};
}

bool SystemMessageBox::ShowError(const std::string& title, const std::string& message) {
    if (const char* off = std::getenv("ODLET_NO_SYSTEM_BOX"); off && *off && std::string(off) != "0") return false;
    // Without any display variable there is nothing to show it on; SDL would
    // only fail after trying every driver.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    // The X11 box draws UTF-8 text (accents, typographic apostrophes) only
    // under a UTF-8 character locale; the game otherwise runs in the C one.
    std::string previous = std::setlocale(LC_CTYPE, nullptr) ? std::setlocale(LC_CTYPE, nullptr) : "C";
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (!chosen || !std::strstr(chosen, "UTF-8")) std::setlocale(LC_CTYPE, "C.UTF-8");
    int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(), nullptr);
    std::setlocale(LC_CTYPE, previous.c_str());
    if (shown == 0) return true;
    std::fprintf(stderr, "odlet: the system's message box could not be shown either: %s\n", SDL_GetError());
    return false;
}

} // namespace engine
