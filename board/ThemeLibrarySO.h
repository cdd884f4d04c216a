// The colour theme catalogue: the neutral theme and the colour themes a
// board draws from. Authored in assets/config/ThemeLibrarySO.json, read-only
// once loaded (ConfigRegistry::ThemeLibrary).
#pragma once

#include "board/ThemeSO.h"
#include "core/config/ConfigRegistry.h"

#include <string>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace odlet {

class ThemeLibrarySO {
public:
    const ThemeSO& NeutralTheme() const { return _neutralTheme; }
    const std::vector<ThemeSO>& ColorThemes() const { return _colorThemes; }

    // A colour theme at a uniform random index, among the starter-friendly
    // ones when asked. With no candidate (never in checked data): the
    // neutral theme, and an error line.
    const ThemeSO* GetRandom(bool isStarterFriendly, engine::Random& random) const;
    // The colour themes, narrowed to the starter-friendly ones when asked, in catalogue order.
    std::vector<const ThemeSO*> GetThemes(bool isStarterFriendly) const;
    // The theme of that name, neutral included; null when none.
    const ThemeSO* Find(const std::string& name) const;

    void Read(ConfigReader& reader);
    // Tests and tools build catalogues in code.
    void SetNeutralTheme(ThemeSO theme) { _neutralTheme = std::move(theme); }
    void Add(ThemeSO theme) { _colorThemes.push_back(std::move(theme)); }

    // Start-up's loader: reads the file, checks every theme (a name, four
    // colours), at least one colour theme and one starter-friendly one, and
    // that every pack's preferred theme exists.
    static ConfigRegistry::AssetLoader Loader(std::string fileName = "ThemeLibrarySO.json");

private:
    ThemeSO _neutralTheme;
    std::vector<ThemeSO> _colorThemes;
};

} // namespace odlet
