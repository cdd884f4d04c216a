// The theme catalogue: drawing a theme, reading and checking the file.
#include "board/ThemeLibrarySO.h"

#include "board/CatalogueCheck.h"
#include "core/config/ConfigReader.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "progress/PatternPackSO.h"

#include <set>

namespace odlet {

namespace {

// Validates the theme catalogue as start-up loads it, then answers lookups and random draws from
// it. The loader ties reading to CheckLibrary, which runs this check on the neutral theme and on
// each colour theme before looking at the catalogue as a whole. Checks stop at the first problem
// and return it with the path of the faulty entry. Lookups hand out pointers into the library's
// own storage, so adding a colour theme afterwards can leave earlier pointers dangling.
CatalogueProblem CheckTheme(const ThemeSO& theme, const std::string& path) {
    if (theme.Name.empty()) return path + ".Name: missing";
    // Four is a minimum: a fifth colour is accepted, but the loop below still checks it.
    if (static_cast<int>(theme.Colors.size()) < ThemeSO::NbColors)
        return path + ".Colors: expected " + std::to_string(ThemeSO::NbColors) +
               " colours (ultra light, light, base, dark), found " + std::to_string(theme.Colors.size());
    for (size_t i = 0; i < theme.Colors.size(); ++i)
        if (CatalogueProblem problem = CheckColor(theme.Colors[i], ConfigReader::IndexPath(path + ".Colors", i)))
            return problem;
    return std::nullopt;
}

CatalogueProblem CheckLibrary(const ThemeLibrarySO& library) {
    if (CatalogueProblem problem = CheckTheme(library.NeutralTheme(), "_neutralTheme")) return problem;
    if (library.ColorThemes().empty()) return std::string("_colorThemes: at least one colour theme is needed");
    // Starts with the neutral name, so a colour theme cannot reuse it; Find tries the neutral
    // theme first and would hide the other.
    std::set<std::string> names{library.NeutralTheme().Name};
    bool anyStarterFriendly = false;
    for (size_t i = 0; i < library.ColorThemes().size(); ++i) {
        const ThemeSO& theme = library.ColorThemes()[i];
        std::string path = ConfigReader::IndexPath("_colorThemes", i);
        if (CatalogueProblem problem = CheckTheme(theme, path)) return problem;
        if (!names.insert(theme.Name).second) return path + ".Name: \"" + theme.Name + "\" names two themes";
        anyStarterFriendly = anyStarterFriendly || theme.IsStarterFriendly;
    }
    if (!anyStarterFriendly) return std::string("_colorThemes: at least one starter-friendly theme is needed");
    // The packs draw their previews with their preferred theme.
    if (const PatternPackLibrarySO* packs = ConfigRegistry::PatternPackLibrary) {
        // Runs only when the pack catalogue is already registered, so the packs must load before
        // the themes for this check to count. A pack with no preferred theme passes.
        for (size_t i = 0; i < packs->Packs().size(); ++i) {
            const std::string& preferred = packs->Packs()[i].PreferredTheme();
            if (!preferred.empty() && !library.Find(preferred))
                return "theme \"" + preferred + "\", preferred by pack " + packs->Packs()[i].ID() +
                       " (PatternPackLibrarySO.json: " + ConfigReader::IndexPath("_patternsPacks", i) +
                       "._preferredTheme), is not in the catalogue";
        }
    }
    return std::nullopt;
}

} // namespace

const ThemeSO* ThemeLibrarySO::GetRandom(bool isStarterFriendly, engine::Random& random) const {
    std::vector<const ThemeSO*> candidates = GetThemes(isStarterFriendly);
    if (candidates.empty()) {
        DebugHelper::LogError("(ThemeLibrarySO) No colour theme to draw from: the neutral theme stands in");
        return &_neutralTheme;
    }
    // With three candidates the bounds passed are 0 and 3, and the valid indices are 0 to 2. The
    // empty case has to return earlier, as it leaves no index to draw.
    return candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

// Passing false applies no filter: starter-friendly themes are included along with the others.
std::vector<const ThemeSO*> ThemeLibrarySO::GetThemes(bool isStarterFriendly) const {
    std::vector<const ThemeSO*> themes;
    for (const ThemeSO& theme : _colorThemes)
        if (!isStarterFriendly || theme.IsStarterFriendly) themes.push_back(&theme);
    return themes;
}

// Compares names exactly, case included.
const ThemeSO* ThemeLibrarySO::Find(const std::string& name) const {
    if (_neutralTheme.Name == name) return &_neutralTheme;
    for (const ThemeSO& theme : _colorThemes)
        if (theme.Name == name) return &theme;
    return nullptr;
}

void ThemeLibrarySO::Read(ConfigReader& reader) {
    reader.Field("_neutralTheme", _neutralTheme);
    reader.Field("_colorThemes", _colorThemes);
}

ConfigRegistry::AssetLoader ThemeLibrarySO::Loader(std::string fileName) {
    return CheckedLoader<ThemeLibrarySO>(std::move(fileName), ConfigRegistry::ThemeLibrary, CheckLibrary);
}

} // namespace odlet
