// What the game asks of the application as a whole beyond the frame loop:
// who and where it is, quitting, and opening a web page in the browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Application {
public:
    // The product's name and version text ("0.1.0"), as the build gives them.
    static const char* ProductName();
    static const char* Version();
    // The operating system ("Linux", "Android", "iOS"...), and whether it is a
    // phone or tablet, where the frame rate is capped to save the battery.
    static std::string PlatformName();
    static bool IsMobilePlatform();

    // Asks the running app to quit at the end of this frame; nothing without one.
    static void Quit();

    // The status the process exits with once the frame loop ends: 0 for a
    // normal quit; a run that could not go on (a start-up failure box, a
    // progress file that cannot be read) sets a non-zero one first.
    static void SetExitStatus(int status);
    static int ExitStatus();

    // Hands an http or https address to the system's browser. Any other kind
    // of address is refused with a warning: the game only ever links to web
    // pages, and other schemes can start programs. False when refused or when
    // the system could not open it.
    static bool OpenURL(const std::string& url);
    // Opens a page on this machine (an existing .html file: shipped with the
    // game or written by it) through the desktop's opener, as a file://
    // address. Anything else is refused.
    static bool OpenLocalPage(const std::string& path);

    // Tests see the addresses instead of a browser opening; an empty function
    // restores the system browser.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    // The system browser hand-off, installed by the platform that has one (the
    // SDL view platform); without it a web address is refused with a warning.
    static void SetSystemUrlOpener(std::function<bool(const std::string&)> opener);
};

} // namespace engine
