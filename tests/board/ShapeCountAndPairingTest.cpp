// The shape count from the deck and the pool, and the pairing of a
// generator's polygons with the pool's patterns.
#include "BoardFixture.h"
#include "board/BasePatchworkController.h"
#include "engine/base/Log.h"

#include <map>
#include <set>

namespace odlet {
namespace {

// A generator of the simplest kind: a row of unit squares, one per shape,
// or as many polygons as asked whatever the shape count.
class RowPatchworkController : public BasePatchworkController {
public:
    using BasePatchworkController::BasePatchworkController;
    int NbPolygons = -1; // -1: the shape count

    // Has to run before GenerateNewPatchwork, which reads the ShapeNumber and the size stored
    // here.
    engine::Vec2 Setup(bool isMultitheme, bool isStarterFriendly) override {
        ShapeNumber = SetupPoolAndShapeCount(isMultitheme, isStarterFriendly);
        // Two units of width per shape, so 9 shapes give 18 x 2. The max keeps a board without
        // shapes 2 units wide instead of 0.
        SetPatchworkSize({2.0f * std::max(ShapeNumber, 1), 2});
        return PatchworkSize();
    }
    void GenerateNewPatchwork() override {
        BoardGeometry geometry;
        geometry.Size = PatchworkSize();
        int count = NbPolygons < 0 ? ShapeNumber : NbPolygons;
        for (int i = 0; i < count; ++i) {
            // Squares start at 0, 2, 4 and so on and are one unit wide, which leaves a gap of one
            // unit between neighbours.
            float x = 2.0f * i;
            geometry.Shapes.push_back({{{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, {}});
        }
        BuildShapes(std::move(geometry));
    }
    int ShapeNumber = 0;
};

class ShapeCountAndPairingTest : public BoardTest {
protected:
    // Replaces the board of the previous call, so a reference or shape pointer taken from that one
    // dangles afterwards. The view is kept, and its records carry on from one board to the next.
    RowPatchworkController& MakeBoard(BoardDeck deck) {
        _board = std::make_unique<RowPatchworkController>(_random);
        // The lambda holds its own copy of the deck and hands out a copy per call, so a second
        // Setup on the same board starts from the same deck.
        _board->SetDeckSource([deck] { return deck; });
        _board->SetView(&_view);
        return *_board;
    }
    std::unique_ptr<RowPatchworkController> _board;
    RecordingPatchworkView _view;
};

// The first four fields are the arguments of ShapeCount, in its order.
struct CountCase {
    int Filled, PerSlot, Locked, Pooled;
    int Expected;
};

TEST_F(ShapeCountAndPairingTest, TheShapeCountFollowsTheDeckAndThePooledPatterns) {
    // Each row follows one rule: p usable patterns give one lone shape and p - 1 pairs, so 2p - 1
    // shapes. Ten pooled patterns with 3 locked leave 7, hence 13. With no usable pattern the
    // count is 0, not -1.
    const CountCase cases[] = {
        {1, 5, 0, 5, 9},   {2, 5, 0, 10, 19}, {12, 5, 0, 60, 119},
        {2, 5, 3, 10, 13}, {2, 5, 0, 5, 9}, // one slot's pack brought nothing
        {2, 5, 0, 7, 13},                   // a pack short of patterns
        {1, 5, 0, 0, 0},   {1, 5, 5, 5, 0},   {0, 5, 0, 0, 0},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Filled << " slots, " << c.Locked << " locked, " << c.Pooled << " pooled");
        EXPECT_EQ(BasePatchworkController::ShapeCount(c.Filled, c.PerSlot, c.Locked, c.Pooled), c.Expected);
    }
}

TEST_F(ShapeCountAndPairingTest, LockedPatternsShrinkTheBoard) {
    // Two packs of 5 patterns, less the 3 locked ones, leave 7, and 2 x 7 - 1 is 13.
    RowPatchworkController& board = MakeBoard(Deck({Packed("a"), Packed("b")}, {}, 3));
    board.Setup(false, true);
    EXPECT_EQ(board.ShapeNumber, 13);
}

TEST_F(ShapeCountAndPairingTest, AnUnknownPackMakesASmallerBoardWhereEveryShapeHasAPattern) {
    // The capture must exist before Setup, since the messages checked at the end may be logged
    // from there on.
    engine::LogCapture log;
    RowPatchworkController& board = MakeBoard(Deck({Packed("a"), Packed("pack.gone")}));
    board.Setup(false, true);
    // Only "a" brings its 5 patterns, which make 9 shapes; with both packs 10 patterns would have
    // made 19.
    EXPECT_EQ(board.ShapeNumber, 9);
    board.GenerateNewPatchwork();
    ASSERT_EQ(board.GetShapeControllers().size(), 9u);
    for (const ShapeController* shape : board.GetShapeControllers()) EXPECT_NE(shape->ThemedPattern, nullptr);
    EXPECT_TRUE(log.Contains("pack.gone"));
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "a board of 9 shapes instead of 19"));
}

TEST_F(ShapeCountAndPairingTest, AnOdletFirstThenNeighbouringIdsTwoByTwo) {
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        // The seed is set before Setup as well as before the build, so that a failing seed can be
        // replayed from its trace.
        _random.Seed(seed);
        RowPatchworkController& board = MakeBoard(Deck({Packed("a"), Packed("b")}));
        board.Setup(false, true);
        board.GenerateNewPatchwork();
        const std::vector<ShapeController*>& shapes = board.GetShapeControllers();
        // Fatal on purpose: the loop below reads shapes[i + 1], which stays in range only for an
        // odd count. With 19 shapes the last pair is 17 and 18.
        ASSERT_EQ(shapes.size(), 19u);
        EXPECT_TRUE(shapes[0]->IsTrueOdlet());
        EXPECT_EQ(shapes[0]->Doublon, nullptr);
        // Starts with the Odlet's pattern, so a pair that reuses it fails the insert below just as
        // a pair repeating another pair's pattern does.
        std::set<const ThemedPattern*> patterns{shapes[0]->ThemedPattern};
        int previousId = -1;
        for (size_t i = 1; i < shapes.size(); i += 2) {
            ShapeController* first = shapes[i];
            ShapeController* second = shapes[i + 1];
            EXPECT_TRUE(first->IsDoublon());
            EXPECT_EQ(first->Doublon, second);
            EXPECT_EQ(second->Doublon, first);
            EXPECT_EQ(first->ThemedPattern, second->ThemedPattern);
            EXPECT_TRUE(patterns.insert(first->ThemedPattern).second) << "one pattern per pair";
            // Ids must rise within a pair and from one pair to the next. The Odlet at index 0
            // takes no part in this comparison, and -1 lets the first pair start at id 0.
            EXPECT_LT(previousId, first->Id());
            EXPECT_LT(first->Id(), second->Id());
            previousId = second->Id();
        }
        // One pattern for the Odlet and one for each of the 9 pairs.
        EXPECT_EQ(board.AvailableMaterials()->AvailableMaterialCount(), 10);
        EXPECT_EQ(_view.BuiltShapes, shapes);
    }
}

TEST_F(ShapeCountAndPairingTest, PolygonsThePoolCannotCoverGetNoShape) {
    engine::LogCapture log;
    RowPatchworkController& board = MakeBoard(Deck({Packed("a")}));
    board.Setup(false, true);
    // Set after Setup, so ShapeNumber and the board size still stand for 9 shapes while the
    // generator delivers 14 polygons.
    board.NbPolygons = 14; // more than 5 patterns cover, and an even count
    board.GenerateNewPatchwork();
    const std::vector<ShapeController*>& shapes = board.GetShapeControllers();
    // Five patterns cover 1 + 2 x 4 = 9 polygons. The other 5 are the ones the warning counts.
    EXPECT_EQ(shapes.size(), 9u);
    for (const ShapeController* shape : shapes) {
        EXPECT_NE(shape->ThemedPattern, nullptr);
        if (!shape->IsTrueOdlet()) {
            EXPECT_NE(shape->Doublon, nullptr);
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "5 shapes of the board"));
}

TEST_F(ShapeCountAndPairingTest, AnEmptyDeckBuildsNoShape) {
    RowPatchworkController& board = MakeBoard(Deck({Empty()}));
    board.Setup(false, true);
    EXPECT_EQ(board.ShapeNumber, 0);
    // With a count of 0 the generator still calls BuildShapes, with a geometry that holds no
    // polygon.
    board.GenerateNewPatchwork();
    EXPECT_TRUE(board.GetShapeControllers().empty());
    EXPECT_EQ(board.GetOdletShape(), nullptr);
    EXPECT_TRUE(board.HasNoMoreShapeLeft());
}

TEST_F(ShapeCountAndPairingTest, TheSameSeedBuildsTheSameBoard) {
    // Returns text instead of shapes because the second call destroys the board of the first.
    // Reseeding inside the lambda gives both runs the same draws.
    auto build = [this] {
        _random.Seed(42);
        RowPatchworkController& board = MakeBoard(Deck({Packed("a"), Randomized()}, {"b", "c"}));
        board.Setup(false, false);
        board.GenerateNewPatchwork();
        std::vector<std::string> layout;
        for (const ShapeController* shape : board.GetShapeControllers())
            layout.push_back(std::to_string(shape->Id()) + ":" + shape->ThemedPattern->Pattern.Pattern()->Name() + ":" +
                             shape->ThemedPattern->Theme->Name);
        return layout;
    };
    EXPECT_EQ(build(), build());
}

TEST_F(ShapeCountAndPairingTest, ANewBoardReplacesTheOldOne) {
    RowPatchworkController& board = MakeBoard(Deck({Packed("a")}));
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    // Goes through the same board object again, without MakeBoard. Shapes added to the old ones
    // would give 18 instead of 9.
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    EXPECT_EQ(board.GetShapeControllers().size(), 9u);
    EXPECT_EQ(_view.NbBuilds, 2);
}

} // namespace
} // namespace odlet
