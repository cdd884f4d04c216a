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

    // Hands an http or https address to the system's browser. Any other kind
    // of address is refused with a warning: the game only ever links to web
    // pages, and other schemes can start programs. False when refused or when
    // the system could not open it.
    static bool OpenURL(const std::string& url);
    // Hands a page the game wrote itself (an existing regular file, by its
    // absolute path) to the browser as a file address, through the same
    // hand-off. False when it is no such file or could not be opened.
    static bool OpenLocalPage(const std::string& absolutePath);

    // Tests see the addresses instead of a browser opening; an empty function
    // restores the system browser.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    // The system browser hand-off, installed by the platform that has one (the
    // SDL view platform); without it a web address is refused with a warning.
    static void SetSystemUrlOpener(std::function<bool(const std::string&)> opener);
};

} // namespace engine
