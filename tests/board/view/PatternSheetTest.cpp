// Contact sheets of every pattern of every pack, each pack in a row tinted by
// its preferred theme.
// Twins are told apart by their pattern alone, so within a pack no two
// patterns may draw with nearly the same mix of colours.
#include "BoardViewFixture.h"

#include <array>
#include <cmath>

namespace odlet {

namespace {

constexpr int NbColumns = 5; // patterns per pack
constexpr int NbRows = 9;    // packs per sheet

// The share of a tile's pixels in each of 64 colour bins.
using Histogram = std::array<float, 64>;

Histogram TileHistogram(const engine::CapturedImage& image, engine::Vec2 from, engine::Vec2 to) {
    Histogram h{};
    int count = 0;
    for (int y = int(from.y); y < int(to.y); ++y)
        for (int x = int(from.x); x < int(to.x); ++x) {
            Rgb c = BoardViewTest::PixelAt(image, {float(x), float(y)});
            h[size_t((c.r / 64) * 16 + (c.g / 64) * 4 + c.b / 64)] += 1;
            ++count;
        }
    for (float& v : h) v /= float(std::max(count, 1));
    return h;
}

float HistogramDistance(const Histogram& a, const Histogram& b) {
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
    return d;
}

class PatternSheet : public BoardViewTest {
protected:
    // Draws packs [first, first + NbRows) and checks each row's patterns differ.
    void DrawSheet(const std::vector<const PatternSO*>& all, int firstPack, const std::string& name) {
        const float side = 2.4f, gap = 0.25f;
        BoardGeometry sheet = SquaresBoard(NbColumns, NbRows, side, gap);
        std::vector<const PatternSO*> patterns;
        std::vector<const ThemeSO*> themes;
        std::vector<const ThemeSO*> packThemes = PackThemes();
        // Rows run from the top of the sheet down, in pack order.
        for (int r = 0; r < NbRows; ++r)
            for (int c = 0; c < NbColumns; ++c) {
                int pack = firstPack + (NbRows - 1 - r);
                size_t index = size_t(pack * NbColumns + c);
                patterns.push_back(index < all.size() ? all[index] : all.back());
                themes.push_back(packThemes[size_t(pack) % packThemes.size()]);
            }
        BuildTiles(sheet, patterns, themes);
        FrameBoard();
        engine::CapturedImage image = Draw(name);

        for (int r = 0; r < NbRows; ++r) {
            std::vector<Histogram> row;
            for (int c = 0; c < NbColumns; ++c) {
                float x = gap + c * (side + gap), y = gap + r * (side + gap);
                engine::Vec2 a = ScreenPoint({x + 0.1f, y + 0.1f}), b = ScreenPoint({x + side - 0.1f, y + side - 0.1f});
                row.push_back(TileHistogram(image, a, b));
            }
            for (int i = 0; i < NbColumns; ++i)
                for (int j = i + 1; j < NbColumns; ++j)
                    EXPECT_GT(HistogramDistance(row[size_t(i)], row[size_t(j)]), 0.15f)
                        << name << ": " << patterns[size_t(r * NbColumns + i)]->Name() << " and "
                        << patterns[size_t(r * NbColumns + j)]->Name() << " draw nearly alike";
        }
    }

    static std::vector<const PatternSO*> Shipped() { return PackPatterns(18); }
};

TEST_F(PatternSheet, PacksOneToNine) { DrawSheet(Shipped(), 0, "patterns_packs_01_09"); }
TEST_F(PatternSheet, PacksTenToEighteen) { DrawSheet(Shipped(), 9, "patterns_packs_10_18"); }

} // namespace

} // namespace odlet
