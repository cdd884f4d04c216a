/*
 * Hands text to SDL's clipboard but keeps its own copy first, so the last text can be read back
 * even when SDL's video is not running or the call fails.
 */
#include "engine/input/Clipboard.h"

#include "engine/base/ProcessState.h"

#include <SDL.h>

namespace engine {

namespace {

std::string& Last() {
    static std::string text;
    return text;
}

[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Clipboard", [] { Last().clear(); });

} // namespace

bool Clipboard::SetText(const std::string& text) {
    Last() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

const std::string& Clipboard::LastText() { return Last(); }

} // namespace engine
