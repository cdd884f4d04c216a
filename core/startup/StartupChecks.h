// The shipped files start-up cannot go on without, checked before anything
// is shown, and the check of every other shipped file for `odlet
// --check-data` (the configuration and texts are checked where they load).
//
// Before the window: the assets folder holds the configuration and the
// texts. Once the window is open: the font and the shaders the game's own
// message box draws with, since without them no failure could be shown in
// the game (start-up then stops with the system's message box instead).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace odlet {

class StartupChecks {
public:
    // What the message box draws with.
    static const std::vector<std::string>& BoxFonts();
    static const std::vector<std::string>& BoxShaders();
    // Every shader and sprite the game names in its code; the check also
    // covers every other file of those folders.
    static const std::vector<std::string>& NamedShaders();
    static const std::vector<std::string>& NamedSprites();

    // Empty when the assets folder is there with its configuration and texts;
    // otherwise what is wrong, naming the folder.
    static std::string CheckAssetsFolder();
    // Empty when the box's font opens and its shaders are whole (and compile,
    // once a GL context exists); otherwise what is wrong, naming the file.
    static std::string CheckBoxAssets();

    // Every shipped file the game reads at start besides its configuration
    // and texts: every font, shader and sprite, and the terms page (once the
    // settings are loaded). Writes one "error: " line per problem (and a
    // "note: " when shaders could only be read, not compiled) to out; true
    // when nothing is wrong. Shaders are compiled in a hidden window when one
    // can be opened.
    static bool CheckShippedFiles(std::ostream& out);
};

} // namespace odlet
