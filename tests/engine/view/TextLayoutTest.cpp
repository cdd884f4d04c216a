// Text measurement and wrapping with the shipped font (no window needed), and
// where aligned lines land, which takes the shared window for the glyph atlas.
#include "engine/text/TextLayout.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_EQ(TextLayout::DecodeUtf8("\xFF"
                                     "b"),
              (std::vector<uint32_t>{0xFFFD, 'b'}));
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

TEST_F(TextLayoutTest, AlignmentPlacesEveryLineInItsBox) {
    // Glyph quads exist only where the glyphs have an atlas to be drawn from,
    // which takes a GL context: the shared window gives one.
    ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
    font = Font::Get(Font::DefaultName, 40);
    ASSERT_TRUE(font);
    const Vec2 box{400, 300};
    const std::string text = "Hi\nHello";
    TextSettings s;
    const float lineWidths[] = {TextLayout::Measure("Hi", *font, s).x, TextLayout::Measure("Hello", *font, s).x};
    const float height = TextLayout::Measure(text, *font, s).y;
    const float lineHeight = font->LineHeight();
    struct Case {
        TextAnchorEnum anchor;
        float textTop; // where the block's top edge belongs
    };
    const Case cases[] = {
        {TextAnchorEnum::UpperLeft, box.y},
        {TextAnchorEnum::UpperCenter, box.y},
        {TextAnchorEnum::MiddleCenter, (box.y + height) / 2},
        {TextAnchorEnum::MiddleRight, (box.y + height) / 2},
        {TextAnchorEnum::LowerLeft, height},
        {TextAnchorEnum::LowerRight, height},
    };
    for (const Case& c : cases) {
        s.Alignment = c.anchor;
        auto result = TextLayout::Layout(text, *font, box, s);
        ASSERT_EQ(result.Glyphs.size(), 7u) << "one quad per letter";
        const int column = int(c.anchor) % 3;
        // Glyphs come line by line: 2 letters, then 5.
        for (int line = 0; line < 2; ++line) {
            const auto first = result.Glyphs.begin() + (line == 0 ? 0 : 2);
            const auto last = line == 0 ? result.Glyphs.begin() + 2 : result.Glyphs.end();
            float left = first->Min.x, right = first->Max.x, top = first->Max.y;
            for (auto g = first; g != last; ++g) {
                left = std::min(left, g->Min.x);
                right = std::max(right, g->Max.x);
                top = std::max(top, g->Max.y);
            }
            const float width = lineWidths[line];
            const float wantedLeft = column == 0 ? 0 : column == 1 ? (box.x - width) / 2 : box.x - width;
            // Ink sits a few pixels inside the pen's advance on either side.
            EXPECT_NEAR(left, wantedLeft, 6) << int(c.anchor) << " line " << line;
            EXPECT_NEAR(right, wantedLeft + width, 6) << int(c.anchor) << " line " << line;
            // Capitals reach close to the ascent, below the line's top.
            const float lineTop = c.textTop - float(line) * lineHeight;
            EXPECT_LE(top, lineTop + 1) << int(c.anchor) << " line " << line;
            EXPECT_GT(top, lineTop - font->Ascent() / 2) << int(c.anchor) << " line " << line;
        }
    }
}

} // namespace
