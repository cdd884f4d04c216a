// What start-up uses before the game's own interface exists: whether there is
// a display to show anything on, and the system's own message box, which
// needs none of the game's fonts or shaders.
#pragma once

#include <string>

namespace engine {

class SystemMessageBox {
public:
    // Empty when a real display answers; otherwise why nothing can be shown.
    // SDL falls back to its off-screen driver when no display answers: that
    // counts as no display unless SDL_VIDEODRIVER asked for it by name.
    static std::string DisplayProblem();

    // Shows an error box and waits until the player closes it. False when it
    // cannot be shown (no display), or when ODLET_NO_SYSTEM_BOX is set (scripts
    // and tests that read standard error instead).
    static bool ShowError(const std::string& title, const std::string& message);
};

} // namespace engine
