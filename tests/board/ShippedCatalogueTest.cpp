// The authored patterns and themes: every pattern stays distinct and legible
// in every theme, and every theme's colours are told apart.
#include "board/AvailablePatternController.h"
#include "board/PatternLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace odlet {
namespace {

const std::string ShippedFolder = std::string(ODLET_ASSETS_DIR) + "/config";

// Relative luminance as used for web contrast: each channel, from 0 to 1, is made linear and then
// weighted. The weights add up to 1, so black gives 0, white gives 1 and a grey of 0.5 about 0.21.
// Alpha plays no part.
double Luminance(engine::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the two colours doesn't matter. Equal colours give 1, and black against white gives
// 1.05 / 0.05 = 21. The added 0.05 also keeps a black colour from causing a division by zero.
double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the eye tells apart: motifs, colours, and scale and angle in coarse steps.
using Look = std::vector<std::tuple<std::string, int, int, int, int, int>>;
Look LookOf(const PatternMaterial& material) {
    // Rounds to the nearest step, so small differences vanish: with a step of 0.02, both 0.5 and
    // 0.505 become 25.
    auto q = [](float v, float step) { return static_cast<int>(std::lround(v / step)); };
    // The background takes the first entry, with zeros for scale and angle. Layers follow in their
    // order, so the same layers stacked differently count as another look. A difference in
    // something left out of the tuple, such as a tint's alpha, doesn't count.
    Look look{{"background", q(material._BackgroundColor.r, 0.02f), q(material._BackgroundColor.g, 0.02f),
               q(material._BackgroundColor.b, 0.02f), 0, 0}};
    for (const PatternLayer& layer : material.Layers)
        look.emplace_back(layer.Motif, q(layer._Tint.r, 0.02f), q(layer._Tint.g, 0.02f), q(layer._Tint.b, 0.02f),
                          q(layer.Scale, 0.25f), q(std::fmod(layer.Angle, 180.0f), 15.0f));
    return look;
}

class ShippedCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed load is fatal, so the test body doesn't run on an empty catalogue.
        ASSERT_TRUE(ConfigReader::LoadFile(ShippedFolder + "/PatternLibrarySO.json", _patterns));
        ASSERT_TRUE(ConfigReader::LoadFile(ShippedFolder + "/ThemeLibrarySO.json", _themes));
        // These pointers lead into _themes, which must not change once they are taken. The neutral
        // theme comes first.
        _allThemes.push_back(&_themes.NeutralTheme());
        for (const ThemeSO& theme : _themes.ColorThemes()) _allThemes.push_back(&theme);
    }
    PatternLibrarySO _patterns;
    ThemeLibrarySO _themes;
    std::vector<const ThemeSO*> _allThemes;
};

TEST_F(ShippedCatalogueTest, NoTwoPatternsLookAlikeInAnyTheme) {
    for (const ThemeSO* theme : _allThemes) {
        SCOPED_TRACE(theme->Name);
        // One set per theme: two patterns may not match within a theme, but looks from different
        // themes are never compared.
        std::set<Look> looks;
        for (const PatternSO& pattern : _patterns.Patterns())
            EXPECT_TRUE(looks.insert(LookOf(AvailablePatternController(&pattern).GetMaterial(theme))).second)
                << pattern.Name() << " looks like another pattern";
    }
}

TEST_F(ShippedCatalogueTest, EveryLayerStandsOutFromItsBackgroundInEveryTheme) {
    for (const ThemeSO* theme : _allThemes) {
        for (const PatternSO& pattern : _patterns.Patterns()) {
            PatternMaterial material = AvailablePatternController(&pattern).GetMaterial(theme);
            // Layers are numbered from 1, so the last one is NbTextures() itself.
            for (int k = 1; k <= material.NbTextures(); ++k)
                EXPECT_GE(Contrast(material.Tint(k), material._BackgroundColor), 1.3)
                    << pattern.Name() << ".layer" << k << " in " << theme->Name;
        }
    }
}

TEST_F(ShippedCatalogueTest, ThemesAreLegibleAndClearlyDistinct) {
    int starterFriendly = 0;
    for (const ThemeSO* theme : _allThemes) {
        // Compares neighbours in the colour list, not every pair; the bound i + 1 keeps the last
        // colour from being paired with one past the end.
        for (int i = 0; i + 1 < ThemeSO::NbColors; ++i)
            EXPECT_GE(Contrast(theme->Colors[i], theme->Colors[i + 1]), 1.3)
                << theme->Name << " colours " << i << "-" << i + 1;
        // The neutral theme doesn't count, even if it is marked as starter friendly, so at least
        // one colour theme must be.
        starterFriendly += theme != &_themes.NeutralTheme() && theme->IsStarterFriendly;
    }
    EXPECT_GE(starterFriendly, 1);
    for (size_t a = 0; a < _allThemes.size(); ++a) {
        // Starting at a + 1 takes each pair once and never compares a theme with itself.
        for (size_t b = a + 1; b < _allThemes.size(); ++b) {
            engine::Color x = _allThemes[a]->Colors[2], y = _allThemes[b]->Colors[2];
            double distance =
                std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b));
            // Straight distance between the RGB values. Two themes that differ by 0.12 in each
            // channel are about 0.208 apart and pass; at 0.11 they are about 0.19 apart and fail.
            EXPECT_GT(distance, 0.2) << _allThemes[a]->Name << " and " << _allThemes[b]->Name;
        }
    }
}

} // namespace
} // namespace odlet
