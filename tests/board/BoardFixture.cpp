/*
 * Builds the small world that the board tests share and publishes it through ConfigRegistry, where
 * code under test can look up its settings, packs, patterns and themes. SetUp fills the fixture's
 * own libraries first and then registers their addresses; TearDown clears them again. The static
 * helpers make deck slots, decks, patterns and themes without touching that state.
 */
#include "BoardFixture.h"

#include "core/config/ConfigRegistry.h"

namespace odlet {

void BoardTest::SetUp() {
    ConfigRegistry::Clear();
    for (const char* id : {"a", "b", "c", "d"}) {
        PatternPackSO pack = PatternPackLibrarySO::MakePack(id, PackTypeEnum::Wood, 5);
        // The pack's pattern names have to be read before the pack is moved into the library on
        // the next line. Four packs of five give 20 patterns.
        for (const std::string& name : pack.Patterns()) _patterns.Add(MakePattern(name));
        _packs.Add(std::move(pack));
    }
    _themes.SetNeutralTheme(MakeTheme("Neutral", 0.5f, true));
    _themes.Add(MakeTheme("Starter", 0.9f, true));
    _themes.Add(MakeTheme("Second", 0.6f, false));
    _themes.Add(MakeTheme("Third", 0.3f, false));
    // The registry gets plain pointers to members of this fixture, so they must be cleared before
    // the fixture is destroyed.
    ConfigRegistry::Settings = &_settings;
    ConfigRegistry::PatternPackLibrary = &_packs;
    ConfigRegistry::PatternLibrary = &_patterns;
    ConfigRegistry::ThemeLibrary = &_themes;
}

void BoardTest::TearDown() { ConfigRegistry::Clear(); }

SavedDeckItem BoardTest::Packed(const std::string& packId) {
    SavedDeckItem slot;
    slot.SetAsPacked(packId);
    return slot;
}

SavedDeckItem BoardTest::Randomized() {
    SavedDeckItem slot;
    slot.SetAsRandom();
    return slot;
}

// A default-built slot counts as locked, so nothing needs to be set.
SavedDeckItem BoardTest::Locked() { return SavedDeckItem{}; }

SavedDeckItem BoardTest::Empty() {
    SavedDeckItem slot;
    slot.SetAsEmpty();
    return slot;
}

BoardDeck BoardTest::Deck(std::vector<SavedDeckItem> slots, std::vector<std::string> freeOwnedPackIds,
                          int nbPatternLockedByProgress) {
    BoardDeck deck;
    deck.Slots = std::move(slots);
    deck.FreeOwnedPackIds = std::move(freeOwnedPackIds);
    deck.NbPatternPerDeckItem = 5;
    deck.NbPatternLockedByProgress = nbPatternLockedByProgress;
    return deck;
}

PatternSO BoardTest::MakePattern(const std::string& name) {
    PatternMaterial material;
    material._BackgroundColor = {0.1f, 0.2f, 0.3f, 1};
    material.Layers.push_back({"stripes", 1, 0, {}, 0.5f, {0.4f, 0.5f, 0.6f, 1}});
    PatternSO pattern(name, material);
    pattern.BGTintVariation = TintVariationEnum::ThemeColorUltraLight;
    pattern.Tex1TintVariation = TintVariationEnum::ThemeColor;
    return pattern;
}

ThemeSO BoardTest::MakeTheme(const std::string& name, float red, bool isStarterFriendly) {
    ThemeSO theme;
    theme.Name = name;
    // Four shades from light to dark; only the red part differs from theme to theme.
    theme.Colors = {{red, 0.9f, 0.9f, 1}, {red, 0.7f, 0.7f, 1}, {red, 0.5f, 0.5f, 1}, {red, 0.2f, 0.2f, 1}};
    theme.IsStarterFriendly = isStarterFriendly;
    return theme;
}

} // namespace odlet
