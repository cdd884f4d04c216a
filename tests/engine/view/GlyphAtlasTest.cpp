// The glyph atlas of a font starts small and doubles when a glyph no longer
// fits: the glyphs drawn before keep their pixels and their texture
// coordinates follow, and a label laid out before the growth is laid out
// again with the new ones. Takes the shared window (glyphs are drawn only
// with a GL context).
#include "ViewTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;

namespace {

// Every printable ASCII letter and the accented ones French uses: enough at
// a large size to outgrow the first atlas more than once.
std::string ManyGlyphs() {
    std::string text;
    for (char c = '!'; c <= '~'; ++c) text += c;
    return text + "éèêëàâäîïôöùûüçœÉÈÊÀÇ";
}

struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox BoxIn(const PlacedGlyph& g, int atlasSize) {
    return {int(std::lround(g.UVMin.x * atlasSize)), int(std::lround(g.UVMin.y * atlasSize)),
            int(std::lround(g.UVMax.x * atlasSize)), int(std::lround(g.UVMax.y * atlasSize))};
}

// How many pixels of a glyph's box the atlas covers, drawn white on black
// through the text shader.
int InkedPixels(Font& font, const PlacedGlyph& glyph) {
    const int w = viewtest::SharedWindow().PixelWidth(), h = viewtest::SharedWindow().PixelHeight();
    const Vec2 size = glyph.Max - glyph.Min;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{10, 10, 0}, {10 + size.x, 10, 0}, {10 + size.x, 10 + size.y, 0}, {10, 10 + size.y, 0}});
    mesh->SetUVs({glyph.UVMin, {glyph.UVMax.x, glyph.UVMin.y}, glyph.UVMax, {glyph.UVMin.x, glyph.UVMax.y}});
    mesh->SetColors({Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    Material text("Text");
    DrawItem item;
    item.MeshData = mesh.get();
    item.Mat = &text;
    item.MainTexture = font.Atlas();
    item.Queue = text.RenderQueue();
    RenderPass pass;
    pass.PixelWidth = w;
    pass.PixelHeight = h;
    pass.Clear = {0, 0, 0, 1};
    pass.ViewProjection = Matrix4::Orthographic(0, float(w), 0, float(h), -100, 100);
    pass.Items.push_back(item);
    Renderer renderer;
    renderer.BeginFrame();
    renderer.AddPass(std::move(pass));
    EXPECT_TRUE(renderer.EndFrame(true));
    auto image = viewtest::CaptureAndSave("glyph_atlas");
    int inked = 0;
    for (int y = 10; y < 10 + int(size.y); ++y)
        for (int x = 10; x < 10 + int(size.x); ++x)
            if (viewtest::PixelAt(image, x, y).r > 128) ++inked;
    return inked;
}

TEST(GlyphAtlasTest, AGrownAtlasKeepsEveryGlyphDrawnBeforeAndItsPlace) {
    ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
    // A size no other test asks for, so the font and its atlas are new.
    auto font = Font::Get(Font::DefaultName, 97);
    ASSERT_TRUE(font);
    ASSERT_EQ(font->Atlas()->Width(), Font::InitialAtlasSize);

    TextSettings settings;
    TextLayoutResult before = TextLayout::Layout("Q", *font, {0, 0}, settings);
    ASSERT_EQ(before.Glyphs.size(), 1u);
    const int inkedBefore = InkedPixels(*font, before.Glyphs[0]);
    EXPECT_GT(inkedBefore, 100) << "the glyph is drawn in the atlas";
    const PixelBox boxBefore = BoxIn(before.Glyphs[0], font->Atlas()->Width());

    const uint64_t generation = Font::Generation();
    TextLayoutResult many = TextLayout::Layout(ManyGlyphs(), *font, {0, 0}, settings);
    const int grown = font->Atlas()->Width();
    EXPECT_GE(grown, Font::InitialAtlasSize * 4) << "the atlas doubled as glyphs came";
    EXPECT_LE(grown, Font::MaxAtlasSize);
    EXPECT_NE(Font::Generation(), generation) << "the growth is announced to whoever keeps layouts";

    TextLayoutResult after = TextLayout::Layout("Q", *font, {0, 0}, settings);
    ASSERT_EQ(after.Glyphs.size(), 1u);
    const PixelBox boxAfter = BoxIn(after.Glyphs[0], grown);
    EXPECT_EQ(boxAfter.x0, boxBefore.x0);
    EXPECT_EQ(boxAfter.y0, boxBefore.y0);
    EXPECT_EQ(boxAfter.x1, boxBefore.x1);
    EXPECT_EQ(boxAfter.y1, boxBefore.y1);
    EXPECT_NEAR(InkedPixels(*font, after.Glyphs[0]), inkedBefore, inkedBefore / 50 + 2)
        << "the glyph drawn before the growth is drawn again at its place";

    // No two glyphs share atlas pixels.
    for (size_t i = 0; i < many.Glyphs.size(); ++i)
        for (size_t j = i + 1; j < many.Glyphs.size(); ++j) {
            PixelBox a = BoxIn(many.Glyphs[i], grown), b = BoxIn(many.Glyphs[j], grown);
            bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            bool same = a.x0 == b.x0 && a.y0 == b.y0; // one code point laid out twice
            ASSERT_TRUE(apart || same) << "glyphs " << i << " and " << j << " overlap";
        }
}

// A label keeps its layout from frame to frame; once the atlas grows under it
// the next frame draws with the grown atlas's coordinates, not the old ones.
TEST(GlyphAtlasTest, ALabelLaidOutBeforeAGrowthFollowsIt) {
    ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
    TextLabel label;
    label.FontSize = 89; // a size of its own: a new atlas
    label.SetText("W");
    UIRect rect{0, 0, 400, 200};
    UIGeometry first;
    label.Populate(first, rect, 1.0f);
    ASSERT_EQ(first.UVs.size(), 4u);
    auto font = Font::Get(label.FontName, 89);
    const int sizeBefore = font->Atlas()->Width();

    TextLayout::Layout(ManyGlyphs(), *font, {0, 0}, TextSettings{});
    const int sizeAfter = font->Atlas()->Width();
    ASSERT_GT(sizeAfter, sizeBefore);

    UIGeometry second;
    label.Populate(second, rect, 1.0f);
    ASSERT_EQ(second.UVs.size(), 4u);
    const float ratio = float(sizeBefore) / float(sizeAfter);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(second.UVs[i].x, first.UVs[i].x * ratio) << "corner " << i;
        EXPECT_FLOAT_EQ(second.UVs[i].y, first.UVs[i].y * ratio) << "corner " << i;
    }
    EXPECT_EQ(label.MainTexture(), font->Atlas());
}

} // namespace
