// A colour theme: the four colours every shape of a board is tinted with.
// Authored in assets/config/ThemeLibrarySO.json. Copies are shallow and cheap.
#pragma once

#include "engine/base/Vector.h"

#include <string>
#include <vector>

namespace odlet {

class ConfigReader;

class ThemeSO {
public:
    static constexpr int NbColors = 4;

    // The asset's name ("Lagoon"), as the packs' preferred themes name it.
    std::string Name;
    // 0 ultra light, 1 light, 2 base colour, 3 dark; at least four.
    std::vector<engine::Color> Colors;
    // May be used on the boards of a player who has not learned the Odlet rush.
    bool IsStarterFriendly = true;

    void Read(ConfigReader& reader);
};

} // namespace odlet
