// The configuration of every subsystem, as the composition root hands it to
// start-up, and the check of all the shipped data that `odlet --check-data`
// runs.
#pragma once

#include <ostream>

namespace odlet {

class GameAssets {
public:
    // Gives start-up (StartupData) the loaders of the subsystems' assets:
    // audio, the pack catalogue, the rules, the purchases, the objectives.
    static void Register();

    // Loads every configuration asset, the localization table and the music
    // generator's settings from the shipped folders, writes each warning and
    // problem to out, then "data check passed" or "data check FAILED".
    // True when nothing is wrong.
    static bool CheckData(std::ostream& out);
};

} // namespace odlet
