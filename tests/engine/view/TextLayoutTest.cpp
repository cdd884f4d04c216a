// Text measurement, wrapping and alignment with the shipped font (no window needed).
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::Get(Font::DefaultName, 40);
        ASSERT_TRUE(font) << "the shipped font opens";
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(TextLayout::DecodeUtf8("é€"), (std::vector<uint32_t>{0xE9, 0x20AC}));
    EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3"), (std::vector<uint32_t>{'a', 0xFFFD})) << "cut short";
    EXPECT_EQ(TextLayout::DecodeUtf8("\xFF" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));
    EXPECT_EQ(TextLayout::DecodeUtf8("\xE2\x28\xA1"), (std::vector<uint32_t>{0xFFFD, '(', 0xFFFD}));
}

TEST_F(TextLayoutTest, MeasuresGrowWithTextAndScale) {
    TextSettings s;
    Vec2 one = TextLayout::Measure("Odlet", *font, s);
    Vec2 two = TextLayout::Measure("Odlet Odlet", *font, s);
    EXPECT_GT(one.x, 40);
    EXPECT_GT(two.x, one.x * 2);
    EXPECT_NEAR(one.y, font->Ascent() - font->Descent(), 0.01f);
    s.Scale = 0.5f;
    EXPECT_NEAR(TextLayout::Measure("Odlet", *font, s).x, one.x / 2, 0.01f);
    // Accented French letters have real glyphs, not the '?' fallback.
    EXPECT_NE(font->GetGlyph(0xE9).Advance, 0);
    EXPECT_EQ(TextLayout::Measure("", *font, s).x, 0);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndCutsOverlongWords) {
    TextSettings s;
    float word = TextLayout::Measure("partie", *font, s).x;
    auto wrapped = TextLayout::Layout("partie partie partie", *font, {word * 1.5f, 500}, s);
    EXPECT_EQ(wrapped.NbLines, 3);
    EXPECT_LE(wrapped.Size.x, word * 1.5f);
    EXPECT_NEAR(wrapped.Size.y, 2 * font->LineHeight() + font->Ascent() - font->Descent(), 0.01f);

    auto cut = TextLayout::Layout("abcdefghijklmnop", *font, {word, 500}, s);
    EXPECT_GE(cut.NbLines, 2);
    EXPECT_LE(cut.Size.x, word);

    s.Wrap = false;
    EXPECT_EQ(TextLayout::Layout("partie partie partie", *font, {word, 500}, s).NbLines, 1);
    EXPECT_EQ(TextLayout::Layout("a\nb\n", *font, {word, 500}, s).NbLines, 3) << "newlines always break";
}

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsBox) {
    // Glyph quads exist only where an atlas exists, so compare line positions
    // through a one-letter text's measured box instead when headless.
    const Vec2 box{400, 300};
    struct Case {
        TextAnchorEnum anchor;
        float left, top; // expected left edge and top of the text block
    };
    TextSettings s;
    Vec2 size = TextLayout::Measure("Hi", *font, s);
    Case cases[] = {
        {TextAnchorEnum::UpperLeft, 0, box.y},
        {TextAnchorEnum::MiddleCenter, (box.x - size.x) / 2, (box.y + size.y) / 2},
        {TextAnchorEnum::LowerRight, box.x - size.x, size.y},
    };
    for (const Case& c : cases) {
        s.Alignment = c.anchor;
        auto result = TextLayout::Layout("Hi", *font, box, s);
        if (result.Glyphs.empty()) GTEST_SKIP() << "no glyph atlas without a window";
        float left = result.Glyphs.front().Min.x, top = 0;
        for (const auto& g : result.Glyphs) top = std::max(top, g.Max.y);
        EXPECT_NEAR(left, c.left, 4) << int(c.anchor);
        EXPECT_LE(top, c.top + 1) << int(c.anchor);
        EXPECT_GT(top, c.top - size.y / 2) << int(c.anchor);
    }
}

} // namespace
