// What the game asks of the application as a whole beyond the frame loop:
// opening a web page in the player's browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // Hands an http or https address to the system's browser. Any other kind
    // of address is refused with a warning: the game only ever links to web
    // pages, and other schemes can start programs. False when refused or when
    // the system could not open it.
    static bool OpenURL(const std::string& url);

    // Tests see the addresses instead of a browser opening; an empty function
    // restores the system browser.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

} // namespace engine
