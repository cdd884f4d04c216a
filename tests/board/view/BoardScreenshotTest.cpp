// Generated boards of both kinds, at several deck sizes and in several
// themes, drawn the way the game frames them. Each picture is saved under
// screenshots/, and the pixels at shape centres must show the shapes'
// patterns, not the backing or the background. A thin shape's box centre may
// lie outside it, so the check samples a point surely inside each shape.
#include "BoardViewFixture.h"
#include "board/view/BoardMaterials.h"
#include "board/view/GameViewController.h"
#include "board/view/PatchworkView.h"
#include "board/view/PolygonMesh.h"
#include "board/view/ShapeView.h"

#include <algorithm>

namespace odlet {

namespace {

struct BoardCase {
    const char* Name;
    bool IsTriangle;
    int NbSlots; // deck slots holding a pack: 10 x slots - 1 shapes
    const char* Theme;
    uint64_t Seed;
};

// How far a colour is from every blend of two of the colours (a fine motif
// drawn small mixes its colours at its anti-aliased edges).
int BlendDistance(Rgb seen, const std::vector<Rgb>& colours) {
    int best = 1 << 20;
    for (const Rgb& a : colours)
        for (const Rgb& b : colours) {
            float dr = float(b.r - a.r), dg = float(b.g - a.g), db = float(b.b - a.b);
            float length = dr * dr + dg * dg + db * db;
            float t = length > 0 ? ((seen.r - a.r) * dr + (seen.g - a.g) * dg + (seen.b - a.b) * db) / length : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            Rgb mix{int(a.r + dr * t), int(a.g + dg * t), int(a.b + db * t)};
            best = std::min(best, BoardViewTest::Distance(seen, mix));
        }
    return best;
}

class BoardScreenshot : public BoardViewTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardScreenshot, ShapesShowTheirPatterns) {
    const BoardCase& c = GetParam();
    int nbShapes = 10 * c.NbSlots - 1;
    BoardGeometry board = c.IsTriangle ? TriangleBoard(nbShapes, c.Seed) : PhyllotaxisBoard(nbShapes, c.Seed);
    ASSERT_EQ(int(board.Shapes.size()), nbShapes);
    BuildBoard(board, PackPatterns(c.NbSlots, c.NbSlots > 1 ? 3 : 0), Theme(c.Theme));
    FrameBoard();
    engine::CapturedImage image = Draw(std::string("board_") + c.Name);

    // Every shape shows its pattern's colours inside it.
    for (auto& shape : shapes) {
        engine::Vec2 at = ScreenPoint(PolygonMesh::InnerPoint(shape->ShapePolygon()));
        const PatternMaterial& m = shape->ThemedPattern->GetMaterial();
        std::vector<Rgb> colours{ToRgb(m._BackgroundColor)};
        for (const PatternLayer& layer : m.Layers) colours.push_back(ToRgb(layer._Tint));
        if (BlendDistance(PixelAt(image, at), colours) >= 40)
            ADD_FAILURE() << "shape " << shape->Id() << " (" << shape->ThemedPattern->Pattern.Pattern()->Name()
                          << ") shows none of its colours";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardScreenshot,
                         ::testing::Values(BoardCase{"triangles_1slot_lagoon", true, 1, "Lagoon", 11},
                                           BoardCase{"triangles_4slots_coral", true, 4, "Coral", 12},
                                           BoardCase{"triangles_12slots_plum", true, 12, "Plum", 13},
                                           BoardCase{"phyllotaxis_2slots_meadow", false, 2, "Meadow", 14},
                                           BoardCase{"phyllotaxis_6slots_sunset", false, 6, "Sunset", 15},
                                           BoardCase{"phyllotaxis_12slots_ocean", false, 12, "Ocean", 16}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A game under way: found pairs turned over, a selected shape, a decoy under
// its overlay and the hint ring, the way a player sees the board mid-game.
TEST_F(BoardViewTest, AGameUnderWayReadsAtAGlance) {
    BuildBoard(TriangleBoard(39, 31), PackPatterns(4, 2), Theme("Ocean"));
    FrameBoard();
    for (int id : {3, 4, 9, 10, 15, 16}) patchwork->StartRoutine(shapes[size_t(id)]->DoFlipDoublon());
    shapes[21]->FlipToGenerateTrueOdlet();
    patchwork->StartRoutine(shapes[7]->FlipToGenerateTemporaryFalseOdlet());
    RunSeconds(1.2f);
    // Turned shapes show their face.
    engine::CapturedImage turned = Draw();
    Rgb face = ToRgb(BoardMaterials::Face(ShapeFaceEnum::Flipped)->GetColor("_Color"));
    for (int id : {3, 4, 9, 10, 15, 16}) {
        engine::Vec2 inside = ScreenPoint(PolygonMesh::InnerPoint(shapes[size_t(id)]->ShapePolygon()));
        EXPECT_LT(NearestDistance(turned, inside, face), 30) << "shape " << id;
    }

    shapes[12]->SetSelected(true);
    engine::Vec3 odlet = shapes[0]->GetCenterCoord();
    patchwork->DisplayHintAt({odlet.x + 0.5f, odlet.y, 0}, 2.5f);
    RunSeconds(0.9f);
    Draw("board_game_under_way");
}

} // namespace

} // namespace odlet
