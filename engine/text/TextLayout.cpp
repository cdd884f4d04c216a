// Line breaking and alignment.
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Turns a UTF-8 string into positioned glyph quads in three passes: decode to code points, split
// at newlines and break each paragraph to the width, then place every line from the top down.
// Breaking and placing work in font pixels; the box is divided by the scale on the way in and
// results are multiplied by it on the way out. Measuring loads each glyph into the font's atlas
// before any is placed, so the atlas cannot grow midway and one result's texture coordinates
// agree.
struct Line {
    std::vector<uint32_t> CodePoints;
    float Width = 0; // in font pixels
};

// Adds kerning and advances exactly as the placing loop in Layout does; the two must stay in step
// or centred and right-aligned lines shift.
float WidthOf(const std::vector<uint32_t>& cps, Font& font) {
    float w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (i > 0) w += font.Kerning(cps[i - 1], cps[i]);
        w += font.GetGlyph(cps[i]).Advance;
    }
    return w;
}

// Breaks one paragraph into lines no wider than maxWidth (font pixels).
void BreakParagraph(const std::vector<uint32_t>& para, Font& font, float maxWidth, std::vector<Line>& out) {
    if (maxWidth <= 0) {
        out.push_back({para, WidthOf(para, font)});
        return;
    }
    Line current;
    size_t i = 0;
    while (i < para.size()) {
        // The next word, with the spaces before it.
        size_t start = i;
        while (i < para.size() && para[i] == ' ') ++i;
        while (i < para.size() && para[i] != ' ') ++i;
        std::vector<uint32_t> word(para.begin() + long(start), para.begin() + long(i));
        std::vector<uint32_t> joined = current.CodePoints;
        joined.insert(joined.end(), word.begin(), word.end());
        float joinedWidth = WidthOf(joined, font);
        // An empty line takes the word even when it is too wide; the cutting loop below then
        // splits it.
        if (joinedWidth <= maxWidth || current.CodePoints.empty()) {
            current = {joined, joinedWidth};
        } else {
            out.push_back(current);
            // The spaces that caused the break are dropped.
            auto firstLetter = std::find_if(word.begin(), word.end(), [](uint32_t c) { return c != ' '; });
            std::vector<uint32_t> rest(firstLetter, word.end());
            // Measured afresh, as the kerning with the previous line's last letter no longer
            // applies.
            current = {rest, WidthOf(rest, font)};
        }
        // A word wider than the whole line is cut where it overflows.
        while (current.Width > maxWidth && current.CodePoints.size() > 1) {
            // At least one code point goes on each line, so the loop ends even if a single glyph
            // is wider than maxWidth. With advances of 10, no kerning and a limit of 25, five
            // letters split 2, 2, 1.
            size_t fit = 1;
            while (fit < current.CodePoints.size() &&
                   WidthOf({current.CodePoints.begin(), current.CodePoints.begin() + long(fit + 1)}, font) <= maxWidth)
                ++fit;
            std::vector<uint32_t> head(current.CodePoints.begin(), current.CodePoints.begin() + long(fit));
            std::vector<uint32_t> tail(current.CodePoints.begin() + long(fit), current.CodePoints.end());
            out.push_back({head, WidthOf(head, font)});
            current = {tail, WidthOf(tail, font)};
        }
    }
    out.push_back(current);
}

std::vector<Line> BreakLines(const std::string& text, Font& font, float maxWidth) {
    std::vector<Line> lines;
    std::vector<uint32_t> para;
    for (uint32_t c : TextLayout::DecodeUtf8(text)) {
        // Dropped so that a CR LF pair counts as one break.
        if (c == '\r') continue;
        if (c == '\n') {
            BreakParagraph(para, font, maxWidth, lines);
            para.clear();
        } else {
            para.push_back(c == '\t' ? ' ' : c);
        }
    }
    // The last paragraph has no newline to close it. Empty text therefore gives one empty line,
    // and "a\n" gives two lines.
    BreakParagraph(para, font, maxWidth, lines);
    return lines;
}

// Both rely on the enum's order, three anchors to a row: MiddleRight is 5, so column 2 and row 1.
int Column(TextAnchorEnum a) { return int(a) % 3; } // 0 left, 1 centre, 2 right
int Row(TextAnchorEnum a) { return int(a) / 3; }    // 0 upper, 1 middle, 2 lower

} // namespace

std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        uint8_t b = uint8_t(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For C3 A9: C3 & 1F is 3, then 3 << 6 | 29 gives E9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            uint8_t c = uint8_t(text[i + size_t(k)]);
            if ((c >> 6) != 2) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character right after it survives: C3 41
            // gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

TextLayoutResult TextLayout::Layout(const std::string& text, Font& font, Vec2 box, const TextSettings& settings) {
    TextLayoutResult result;
    float scale = settings.Scale > 0 ? settings.Scale : 1;
    // A box 200 wide at scale 0.5 holds 400 font pixels; 0 turns wrapping off.
    float maxWidth = settings.Wrap && box.x > 0 ? box.x / scale : 0;
    std::vector<Line> lines = BreakLines(text, font, maxWidth);
    float lineHeight = font.LineHeight() * settings.LineSpacing;
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.Width);
    // Lines are a line height apart; the last one needs only the font's height.
    float textHeight = lines.empty() ? 0 : (float(lines.size()) - 1) * lineHeight + (font.Ascent() - font.Descent());
    result.Size = {widest * scale, textHeight * scale};
    result.NbLines = int(lines.size());

    float boxH = box.y / scale, boxW = box.x / scale;
    int row = Row(settings.Alignment), col = Column(settings.Alignment);
    // Height of the text's top edge above the box's bottom. In a box of 100, text 40 high and
    // centred starts at 70, leaving 30 above and below.
    float top = row == 0 ? boxH : row == 1 ? (boxH + textHeight) / 2 : textHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float baseline = top - font.Ascent() - float(li) * lineHeight;
        float x = col == 0 ? 0 : col == 1 ? (boxW - line.Width) / 2 : boxW - line.Width;
        for (size_t i = 0; i < line.CodePoints.size(); ++i) {
            if (i > 0) x += font.Kerning(line.CodePoints[i - 1], line.CodePoints[i]);
            const Glyph& g = font.GetGlyph(line.CodePoints[i]);
            // Glyphs without atlas pixels, such as spaces or any glyph in a headless run, give no
            // quad but still advance the pen.
            if (g.UVMax.x > g.UVMin.x) {
                result.Glyphs.push_back({{(x + g.MinX) * scale, (baseline + g.MinY) * scale},
                                         {(x + g.MaxX) * scale, (baseline + g.MaxY) * scale},
                                         g.UVMin,
                                         g.UVMax});
            }
            x += g.Advance;
        }
    }
    return result;
}

Vec2 TextLayout::Measure(const std::string& text, Font& font, const TextSettings& settings) {
    TextSettings noWrap = settings;
    noWrap.Wrap = false;
    // The zero box only affects glyph positions, which are discarded; Size comes from the lines
    // alone.
    return Layout(text, font, {0, 0}, noWrap).Size;
}

} // namespace engine
