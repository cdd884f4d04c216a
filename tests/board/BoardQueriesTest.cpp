// The board's queries on small fixed boards.
#include "BoardFixture.h"
#include "board/ListPatchworkController.h"
#include "board/ThemedPattern.h"

#include <algorithm>
#include <memory>

namespace odlet {
namespace {

using U = UniquenessEnum;

// A board of the listed states and twins, laid in a row.
std::unique_ptr<ListPatchworkController> Board(const std::vector<std::pair<U, int>>& shapes, engine::Random& random) {
    // The number in each pair is the index of the shape's twin in this same list, or -1 for none.
    // Shape i is centred at (1 + 2i, 1) on a board 2 high and 2 wide per shape: three shapes sit
    // at x = 1, 3 and 5 on a width of 6.
    std::vector<ListedShape> listed;
    for (size_t i = 0; i < shapes.size(); ++i) listed.push_back({shapes[i].first, shapes[i].second, {1.0f + 2 * i, 1}});
    auto board = std::make_unique<ListPatchworkController>(engine::Vec2(2.0f * shapes.size(), 2), listed, random);
    board->Setup(false, true);
    board->GenerateNewPatchwork();
    return board;
}

std::vector<int> Ids(const std::vector<ShapeController*>& shapes) {
    std::vector<int> ids;
    for (const ShapeController* shape : shapes) ids.push_back(shape->Id());
    return ids;
}

using BoardQueriesTest = BoardTest;

// One board with the three answers it must give. The counts are separate from NoMoreShapeLeft
// because no pair left does not mean that the board is finished.
struct CountCase {
    const char* Name;
    std::vector<std::pair<U, int>> Shapes;
    int PairsLeft;
    int IncorrectFlipped;
    bool NoMoreShapeLeft;
};

TEST_F(BoardQueriesTest, CountsOfWhatIsLeftAndWhatWentWrong) {
    // Twins must name each other: in the first case shape 1 names 2 and shape 2 names 1. In the
    // spoiled case, shapes 1 and 2 make one mistake together, and shape 3 with its flipped twin 4
    // makes the second. The false Odlet case and the last one have no pair left, yet a shape is
    // still to be claimed, so NoMoreShapeLeft stays false.
    const CountCase cases[] = {
        {"an Odlet and two pairs",
         {{U::TrueOdlet, -1}, {U::Doublon, 2}, {U::Doublon, 1}, {U::Doublon, 4}, {U::Doublon, 3}},
         2,
         0,
         false},
        {"three doublons: one pair and a shape whose twin changed",
         {{U::TrueOdlet, -1}, {U::Doublon, 2}, {U::Doublon, 1}, {U::Doublon, 4}, {U::FlippedToGenerateFalseOdlet, 3}},
         1,
         1,
         false},
        {"a temporary false Odlet is a pair to find",
         {{U::Flipped, 1}, {U::Flipped, 0}, {U::TemporaryFalseOdlet, 3}, {U::FlippedToGenerateTemporaryFalseOdlet, 2}},
         1,
         0,
         false},
        {"a spoiled decoy pair counts once, a spoiled decoy with a flipped twin once",
         {{U::FlippedTrueOdletFound, -1},
          {U::FlippedFalseOdletSpoiled, 2},
          {U::FlippedFalseOdletSpoiled, 1},
          {U::FlippedFalseOdletSpoiled, 4},
          {U::Flipped, 3}},
         0,
         2,
         true},
        {"a false Odlet is still to claim",
         {{U::FlippedTrueOdletFound, -1}, {U::FalseOdlet, 2}, {U::FlippedToGenerateFalseOdlet, 1}},
         0,
         1,
         false},
        {"every shape out of play", {{U::FlippedTrueOdletSkipped, -1}, {U::Flipped, 2}, {U::Flipped, 1}}, 0, 0, true},
        {"only the true Odlet left", {{U::TrueOdlet, -1}, {U::Flipped, 2}, {U::Flipped, 1}}, 0, 0, false},
    };
    for (const CountCase& c : cases) {
        // Adds the case's name to each failure, since all the cases share the same checks.
        SCOPED_TRACE(c.Name);
        auto board = Board(c.Shapes, _random);
        EXPECT_EQ(board->GetNumberOfDoublonOrTemporaryFalseLeft(), c.PairsLeft);
        EXPECT_EQ(board->GetNumberOfIncorrectFlippedDoublon(), c.IncorrectFlipped);
        EXPECT_EQ(board->HasNoMoreShapeLeft(), c.NoMoreShapeLeft);
    }
}

// Only pairs with both shapes in the plain Flipped state count. Shapes 1 and 4 give 1, and 5 and 6
// give 5; 2 and 3 are still in play, and 7 is left out because its twin 8 was spoiled.
TEST_F(BoardQueriesTest, FlippedPairsAreNamedByTheirEarlierShape) {
    auto board = Board({{U::TrueOdlet, -1},
                        {U::Flipped, 4},
                        {U::Doublon, 3},
                        {U::Doublon, 2},
                        {U::Flipped, 1},
                        {U::Flipped, 6},
                        {U::Flipped, 5},
                        {U::Flipped, 8},
                        {U::FlippedFalseOdletSpoiled, 7}},
                       _random);
    EXPECT_EQ(Ids(board->GetFlippedDoublonShapes()), (std::vector<int>{1, 5}));
}

// Five are asked for, but only two pairs are in play (1 with 2, 3 with 4), so two shapes come
// back: a short answer is a valid one. Shapes 5 and 6 are flipped and must not be used to fill up.
TEST_F(BoardQueriesTest, XRandomDoublonsTakeAtMostOnePerPair) {
    for (int seed = 0; seed < 20; ++seed) {
        // Reseeding in each round tries twenty different draws, while each one stays repeatable.
        _random.Seed(seed);
        auto board = Board({{U::TrueOdlet, -1},
                            {U::Doublon, 2},
                            {U::Doublon, 1},
                            {U::Doublon, 4},
                            {U::Doublon, 3},
                            {U::Flipped, 6},
                            {U::Flipped, 5}},
                           _random);
        std::vector<ShapeController*> chosen = board->GetXRandomDoublonShapes(5);
        // Must stop the test on failure, as the next line reads both entries.
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_NE(chosen[0]->Doublon, chosen[1]);
        for (const ShapeController* shape : chosen) EXPECT_TRUE(shape->IsDoublon());
    }
}

TEST_F(BoardQueriesTest, ShapesByStateAreFoundOrNone) {
    auto board = Board({{U::Flipped, 1},
                        {U::Flipped, 0},
                        {U::TrueOdlet, -1},
                        {U::TemporaryFalseOdlet, 4},
                        {U::FlippedToGenerateTemporaryFalseOdlet, 3},
                        {U::Doublon, 6},
                        {U::Doublon, 5}},
                       _random);
    EXPECT_EQ(board->GetOdletShape()->Id(), 2);
    EXPECT_EQ(board->GetAnyFlippedToGenerateTemporaryFalseOdlet()->Id(), 4);
    // Shapes 5 and 6 both qualify; the one earlier in the list is expected.
    EXPECT_EQ(board->GetNextAvailableDoublonShape()->Id(), 5);
    // The choice is random, so it is drawn ten times to give a wrong state the chance to turn up.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(board->GetRandomNextAvailableDoublonShape()->IsDoublon());

    // With nothing left to find, queries for a single shape answer null and the query for several
    // answers an empty list; callers must test for null before using a shape.
    auto none = Board({{U::FlippedTrueOdletFound, -1}, {U::Flipped, 2}, {U::Flipped, 1}}, _random);
    EXPECT_EQ(none->GetOdletShape(), nullptr);
    EXPECT_EQ(none->GetAnyFlippedToGenerateTemporaryFalseOdlet(), nullptr);
    EXPECT_EQ(none->GetNextAvailableDoublonShape(), nullptr);
    EXPECT_EQ(none->GetRandomNextAvailableDoublonShape(), nullptr);
    EXPECT_TRUE(none->GetXRandomDoublonShapes(3).empty());
}

TEST_F(BoardQueriesTest, ClearingATemporaryFalseOdletPutsThePairBackInPlay) {
    auto board =
        Board({{U::TrueOdlet, -1}, {U::TemporaryFalseOdlet, 2}, {U::FlippedToGenerateTemporaryFalseOdlet, 1}}, _random);
    // Both halves return to Doublon, not just the one that showed as an Odlet.
    board->ClearAnyTemporaryFalseOdlet();
    const auto& shapes = board->GetShapeControllers();
    EXPECT_TRUE(shapes[1]->IsDoublon());
    EXPECT_TRUE(shapes[2]->IsDoublon());
    // Shape 2 was the flipped half, so it also needs its collider on to be tapped again.
    EXPECT_TRUE(shapes[2]->IsColliderOn());
    EXPECT_EQ(board->GetAnyFlippedToGenerateTemporaryFalseOdlet(), nullptr);
}

TEST_F(BoardQueriesTest, UnifyingTheThemeGivesEveryShapeTheFirstShapesTheme) {
    auto board = Board({{U::TrueOdlet, -1}, {U::Doublon, 2}, {U::Doublon, 1}}, _random);
    const auto& shapes = board->GetShapeControllers();
    // Shapes 0 and 1 are given different themes first, so the result shows that shape 0 decides.
    shapes[0]->ThemedPattern->ChangeTheme(&_themes.ColorThemes()[0]);
    shapes[1]->ThemedPattern->ChangeTheme(&_themes.ColorThemes()[2]);
    board->UnifyTheme();
    // Compares addresses: each shape must point to the same theme object in the library, not to a
    // copy with equal colours.
    for (const ShapeController* shape : shapes) EXPECT_EQ(shape->ThemedPattern->Theme, &_themes.ColorThemes()[0]);
}

TEST_F(BoardQueriesTest, TheRowFixtureIsAnOdletAndNeighbouringPairs) {
    // The argument counts pairs: three pairs and the Odlet make 2 x 3 + 1 = 7 shapes.
    auto board = ListPatchworkController::Row(3, _random);
    board.Setup(false, true);
    board.GenerateNewPatchwork();
    const auto& shapes = board.GetShapeControllers();
    ASSERT_EQ(shapes.size(), 7u);
    EXPECT_TRUE(shapes[0]->IsTrueOdlet());
    EXPECT_EQ(shapes[1]->Doublon, shapes[2]);
    // Twins share a single themed pattern, so a change of theme made through one shows on the
    // other; the next line checks that separate pairs do not share theirs.
    EXPECT_EQ(shapes[1]->ThemedPattern, shapes[2]->ThemedPattern);
    EXPECT_NE(shapes[1]->ThemedPattern, shapes[3]->ThemedPattern);
    EXPECT_EQ(board.GetNumberOfDoublonOrTemporaryFalseLeft(), 3);
}

} // namespace
} // namespace odlet
