// Tinting a pattern with a theme, the shared material's cache, the theme
// draw, the sprite lookups and the generator picker.
#include "board/ThemedPattern.h"

#include "BoardFixture.h"
#include "board/ListPatchworkController.h"
#include "board/PatchworkPickerController.h"
#include "board/PatternPreviewMaterialHelper.h"
#include "board/SpriteLibrarySO.h"
#include "engine/base/Log.h"

namespace odlet {
namespace {

class ThemedPatternTest : public BoardTest {
protected:
    // Two layers: the first invariant, the second in the theme's dark colour.
    PatternSO TwoLayerPattern() {
        PatternSO pattern = MakePattern("two");
        // A copy of the one-layer material. The second layer is added to it, and a new pattern is
        // built from the result.
        PatternMaterial material = pattern.Material();
        material.Layers.push_back({"dots", 1, 0, {}, 0.3f, {0.8f, 0.1f, 0.1f, 1}});
        PatternSO twoLayers("two", material);
        // The light variation resolves to the theme's Colors[1] and the dark one to Colors[3], as
        // the tests below check.
        twoLayers.BGTintVariation = TintVariationEnum::ThemeColorLight;
        twoLayers.Tex1TintVariation = TintVariationEnum::Invariant;
        twoLayers.Tex2TintVariation = TintVariationEnum::ThemeColorDark;
        twoLayers.Tex3TintVariation = TintVariationEnum::ThemeColor; // no third layer: never applied
        return twoLayers;
    }
};

TEST_F(ThemedPatternTest, TheBackgroundAndEachLayerTakeTheirThemeColour) {
    PatternSO pattern = TwoLayerPattern();
    const ThemeSO& theme = _themes.ColorThemes()[1];
    PatternMaterial material = AvailablePatternController(&pattern).GetMaterial(&theme);
    EXPECT_EQ(material._BackgroundColor, theme.Colors[1]);
    EXPECT_EQ(material.Tint(1), pattern.Material().Tint(1)) << "an invariant layer keeps its authored colour";
    EXPECT_EQ(material.Tint(2), theme.Colors[3]);
    EXPECT_EQ(material.NbTextures(), 2);
    // Textures are numbered from 1. Numbers outside the range, below or above, give Invariant and
    // so leave a colour alone.
    EXPECT_EQ(pattern.GetTintVariationEnumForTexture(0), TintVariationEnum::Invariant);
    EXPECT_EQ(pattern.GetTintVariationEnumForTexture(5), TintVariationEnum::Invariant);
}

TEST_F(ThemedPatternTest, TheMaterialIsBuiltOnceAndRebuiltOnlyForAnotherTheme) {
    PatternSO pattern = TwoLayerPattern();
    ThemedPattern themed(AvailablePatternController(&pattern), &_themes.ColorThemes()[0]);
    // The address is kept, not a copy, because an equal address is what shows that the second call
    // returned the cached object.
    const PatternMaterial* first = &themed.GetMaterial();
    EXPECT_EQ(&themed.GetMaterial(), first);
    EXPECT_EQ(themed.MaterialVersion(), 1);
    themed.ChangeTheme(&_themes.ColorThemes()[0]);
    // The material is asked for again before the version is read, so that a rebuild put off until
    // the next request would show up in the count.
    themed.GetMaterial();
    EXPECT_EQ(themed.MaterialVersion(), 1) << "the same theme keeps the cached material";
    themed.ChangeTheme(&_themes.ColorThemes()[2]);
    EXPECT_EQ(themed.GetMaterial()._BackgroundColor, _themes.ColorThemes()[2].Colors[1]);
    EXPECT_EQ(themed.MaterialVersion(), 2);
}

TEST_F(ThemedPatternTest, ACatalogueWithoutCandidatesGivesTheNeutralTheme) {
    ThemeLibrarySO noStarter;
    // The neutral theme is marked as starter friendly here, and still it isn't drawn as a
    // candidate: it comes back as the fallback, together with an error in the log.
    noStarter.SetNeutralTheme(MakeTheme("Neutral", 0.5f, true));
    noStarter.Add(MakeTheme("Late", 0.2f, false));
    engine::LogCapture log;
    EXPECT_EQ(noStarter.GetRandom(true, _random), &noStarter.NeutralTheme());
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "(ThemeLibrarySO)"));
    // "Late" is the single colour theme, so the result is certain whatever the random source
    // yields.
    EXPECT_EQ(noStarter.GetRandom(false, _random)->Name, "Late");
    EXPECT_EQ(_themes.GetThemes(true).size(), 1u);
    EXPECT_EQ(_themes.GetThemes(false).size(), 3u);
}

TEST_F(ThemedPatternTest, SpriteLookupsGiveTheirSpriteOrNone) {
    SpriteLibrarySO sprites;
    sprites.GameModeToken_UnlimitedFlip_Dark = "flip_dark";
    sprites.GameModeToken_UnlimitedFlip_Disabled = "flip_off";
    sprites.GameModeToken_UnlimitedTime_Dark = "time_dark";
    sprites.Flip = "flip";
    // The lookup returns a pointer, and the second argument selects the disabled sprite over the
    // dark one.
    EXPECT_EQ(*sprites.GetDarkGameModeToken(GameModeEnum::UnlimitedFlip, false), "flip_dark");
    EXPECT_EQ(*sprites.GetDarkGameModeToken(GameModeEnum::UnlimitedFlip, true), "flip_off");
    EXPECT_EQ(*sprites.GetDarkGameModeToken(GameModeEnum::UnlimitedTime, false), "time_dark");
    // A mode without a token of its own gives null, so callers have to check before they
    // dereference.
    EXPECT_EQ(sprites.GetDarkGameModeToken(GameModeEnum::Normal, false), nullptr);
    EXPECT_EQ(*sprites.GetSpriteFromEnumID(SpriteIDEnum::Objective_DoFlip), "flip");
    // Compares addresses because this sprite was not set above; its text could not tell it from
    // other unset fields.
    EXPECT_EQ(sprites.GetSpriteFromEnumID(SpriteIDEnum::Objective_CompleteAPack),
              &sprites.Objective_Complete_PatternPack);
    EXPECT_EQ(sprites.GetSpriteFromEnumID(static_cast<SpriteIDEnum>(15)), nullptr);
}

TEST_F(ThemedPatternTest, ThePickerHandsTheGeneratorOfTheBoardType) {
    // The row lengths don't matter to the picker. The test needs two separate generators whose
    // addresses it can compare.
    ListPatchworkController triangles = ListPatchworkController::Row(1, _random);
    ListPatchworkController phyllotaxis = ListPatchworkController::Row(2, _random);
    PatchworkPickerController picker(&triangles, &phyllotaxis);
    EXPECT_EQ(picker.SetActivePatchworkController(PatchworkTypeEnum::RegularTriangles), &triangles);
    EXPECT_EQ(picker.SetActivePatchworkController(PatchworkTypeEnum::Phyllotaxie), &phyllotaxis);
    // A value without a generator gives null instead of falling back to one of the two.
    EXPECT_EQ(picker.SetActivePatchworkController(static_cast<PatchworkTypeEnum>(2)), nullptr);
}

TEST_F(ThemedPatternTest, APreviewTurnsInvariantLayersWhiteAndTilesForItsCanvas) {
    // Must be set before the helpers are made, as both tiling factors below include this 3.
    _settings.UIPatternPreviewTilingMultiplicator = 3;
    PatternSO pattern = TwoLayerPattern();
    const ThemeSO& theme = _themes.ColorThemes()[1];
    PatternPreviewMaterialHelper helper(&theme, {true, 1920, 960, 0.5f}, 1, true);
    // 1 x (1920 / 960) / 0.5 x 3
    EXPECT_FLOAT_EQ(helper.TilingFactor(), 12);
    PatternPreviewMaterial preview = helper.GetMaterial(pattern);
    EXPECT_EQ(preview.Material._BackgroundColor, theme.Colors[1]);
    // Differs from the board's material, where an invariant layer keeps its authored colour.
    EXPECT_EQ(preview.Material.Tint(1), engine::Color::White());
    EXPECT_EQ(preview.Material.Tint(2), theme.Colors[3]);
    EXPECT_TRUE(preview.AllowTransparency);
    // With the canvas flag false, the width and height drop out: 1 x 3 is 3, where the ratio of
    // 1920 to 960 would have doubled it to 6.
    PatternPreviewMaterialHelper menu(&theme, {false, 1920, 960, 1}, 1, false);
    EXPECT_FLOAT_EQ(menu.TilingFactor(), 3);
}

} // namespace
} // namespace odlet
