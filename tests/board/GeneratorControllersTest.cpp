// Both board generators as the game drives them: set-up from a deck, a board
// of n shapes built, paired and handed to the view, replayed by a seed.
#include "BoardFixture.h"
#include "GeometryChecks.h"
#include "board/PatchworkSetupHelper.h"
#include "board/PhylloPatchworkController.h"
#include "board/ShapeController.h"
#include "board/TrianglePatchworkController.h"

#include <memory>
#include <set>

namespace odlet {
namespace {

// The test parameter: each TEST_P below runs once for either generator.
enum class Kind { Phyllotaxis, Triangles };

// The ratio is set through the concrete type, before the pointer becomes one to the base class.
// Deck source and view are left to the caller, and a deck source must be in place before Setup.
std::unique_ptr<BasePatchworkController> MakeGenerator(Kind kind, engine::Random& random, float screenRatio) {
    if (kind == Kind::Phyllotaxis) {
        auto generator = std::make_unique<PhylloPatchworkController>(random);
        generator->SetScreenRatio(screenRatio);
        return generator;
    }
    auto generator = std::make_unique<TrianglePatchworkController>(random);
    generator->SetScreenRatio(screenRatio);
    return generator;
}

class GeneratorControllersTest : public BoardTest, public testing::WithParamInterface<Kind> {
protected:
    // Replaces the generator of any earlier call, so a reference returned before is then dangling.
    // The lambda keeps its own copy of the deck and gives the same one each time it is asked.
    BasePatchworkController& Make(float screenRatio = 0.5625f, BoardDeck deck = FullDeck()) {
        _generator = MakeGenerator(GetParam(), _random, screenRatio);
        _generator->SetDeckSource([deck] { return deck; });
        _generator->SetView(&_view);
        return *_generator;
    }
    static BoardDeck FullDeck() { return Deck({Packed("a"), Packed("b"), Packed("c"), Packed("d")}); }

    std::unique_ptr<BasePatchworkController> _generator;
    RecordingPatchworkView _view;
};

// The count comes from four slots of five patterns: 20 patterns, of which one goes to the single
// Odlet and 19 to pairs, so 1 + 19 * 2 = 39.
TEST_P(GeneratorControllersTest, BuildsTheDecksShapesPairedAndHandsThemToTheView) {
    BasePatchworkController& board = Make();
    const engine::Vec2 size = board.Setup(false, true);
    EXPECT_EQ(size, board.PatchworkSize());
    EXPECT_GT(size.x, 0);
    board.GenerateNewPatchwork();
    const std::vector<ShapeController*>& shapes = board.GetShapeControllers();
    // Fatal on a mismatch, because shapes[0] is read below.
    ASSERT_EQ(shapes.size(), 39u) << "four slots of five patterns";
    EXPECT_EQ(_view.NbBuilds, 1);
    EXPECT_EQ(_view.BuiltShapes, shapes);
    EXPECT_TRUE(shapes[0]->IsTrueOdlet());
    std::set<int> ids;
    for (ShapeController* shape : shapes) {
        ids.insert(shape->Id());
        // A shape's Id is the index of its polygon in the geometry. Together with the 39 different
        // ids counted after the loop, this shows that no polygon is used twice.
        EXPECT_EQ(shape->ShapePolygon(), board.Geometry().Shapes[shape->Id()].Shape);
        // The Odlet has no twin, so the pair checks do not apply to it.
        if (shape->IsTrueOdlet()) continue;
        ASSERT_NE(shape->Doublon, nullptr);
        EXPECT_EQ(shape->Doublon->Doublon, shape);
        EXPECT_EQ(shape->Doublon->ThemedPattern, shape->ThemedPattern) << "a pair shares its pattern";
    }
    EXPECT_EQ(ids.size(), 39u) << "every polygon is one shape";
}

TEST_P(GeneratorControllersTest, TheSameSeedReplaysTheSameBoard) {
    // Uses its own random source instead of the fixture's, so that each call starts from the seed
    // alone. The polygons are returned by value because the generator that owns the shapes ends
    // with the call.
    auto build = [&](uint64_t seed) {
        engine::Random random(seed);
        auto generator = MakeGenerator(GetParam(), random, 0.75f);
        BoardDeck deck = FullDeck();
        generator->SetDeckSource([deck] { return deck; });
        generator->Setup(false, true);
        generator->GenerateNewPatchwork();
        std::vector<board_test::Points> polygons;
        for (ShapeController* shape : generator->GetShapeControllers()) polygons.push_back(shape->ShapePolygon());
        return polygons;
    };
    EXPECT_EQ(build(21), build(21));
    // Guards against a generator that ignores the seed, which would pass the line above.
    EXPECT_NE(build(21), build(22));
}

TEST_P(GeneratorControllersTest, AWideScreenBoardHoldsEveryShape) {
    BasePatchworkController& board = Make(21.0f / 9.0f);
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    EXPECT_EQ(board.GetShapeControllers().size(), 39u);
}

// The only slot holds no pattern, so set-up and generation must both get through with nothing to
// place.
TEST_P(GeneratorControllersTest, ADeckWithNoPatternGivesAnEmptyBoard) {
    BasePatchworkController& board = Make(0.5625f, Deck({Empty()}));
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    EXPECT_TRUE(board.GetShapeControllers().empty());
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratorControllersTest, testing::Values(Kind::Phyllotaxis, Kind::Triangles),
                         [](const auto& info) {
                             // Becomes the suffix of the test names, so it must be unique for each
                             // value and free of spaces and punctuation.
                             return info.param == Kind::Phyllotaxis ? "Phyllotaxis" : "Triangles";
                         });

class TriangleControllerTest : public BoardTest {};

TEST_F(TriangleControllerTest, TheGridAndTheOddsFollowTheShapeCountAndTheScreen) {
    TrianglePatchworkController board(_random);
    board.SetScreenRatio(0.4615f);
    BoardDeck deck = Deck({Packed("a"), Packed("b"), Packed("c"), Packed("d")});
    board.SetDeckSource([deck] { return deck; });
    const engine::Vec2 size = board.Setup(false, true);
    // The expected grid comes from the same helper, so this checks that the controller passes on
    // 39 shapes and the screen ratio, not that the helper chooses well.
    const TrianglePatchworkSize grid = PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(39, 0.4615f);
    EXPECT_EQ(board.GridSize(), grid);
    EXPECT_EQ(size, engine::Vec2(grid.NbBaseTriangle * 2.0f, grid.NbLine * 2.0f));
    // The odds rise with the number of tiles per shape: 78 tiles for 39 shapes would give 0.42 + 2
    // * 0.1 = 0.62.
    EXPECT_FLOAT_EQ(board.CombinationOdd(), 0.42f + grid.NbTile() / 39.0f * 0.1f);
}

TEST_F(TriangleControllerTest, EachNewBoardOnTheSameGridIsDrawnAnew) {
    TrianglePatchworkController board(_random);
    BoardDeck deck = Deck({Packed("a"), Packed("b")});
    board.SetDeckSource([deck] { return deck; });
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    // A copy, not a reference: the second build changes the board's geometry, and a reference
    // would compare it with itself.
    const BoardGeometry first = board.Geometry();
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    // Two slots of five patterns make ten: one Odlet and nine pairs, 19 shapes.
    EXPECT_EQ(board.GetShapeControllers().size(), 19u);
    EXPECT_EQ(board.Geometry().Size, first.Size);
    EXPECT_NE(board.Geometry().Shapes[0].Shape, first.Shapes[0].Shape);
}

} // namespace
} // namespace odlet
