// Where the hint rings go, the fallback when no angle fits, and the view
// calls of the hints and the tutorial dot.
#include "BoardFixture.h"
#include "board/ListPatchworkController.h"
#include "engine/base/Log.h"

#include <cmath>
#include <numbers>

namespace odlet {
namespace {

using U = UniquenessEnum;

class HintTest : public BoardTest {
protected:
    // A board of the given size with its Odlet at a point and one pair.
    ListPatchworkController& MakeBoard(engine::Vec2 size, engine::Vec2 odlet) {
        // The middle value is the index of the twin in this list: shapes 1 and 2 point at each
        // other, and the Odlet has -1.
        _board = std::make_unique<ListPatchworkController>(
            size, std::vector<ListedShape>{{U::TrueOdlet, -1, odlet}, {U::Doublon, 2, {1, 1}}, {U::Doublon, 1, {1, 3}}},
            _random);
        _board->Setup(false, true);
        _board->GenerateNewPatchwork();
        // Attached after the build, so the view's journal starts with the calls the test itself
        // makes.
        _board->SetView(&_view);
        return *_board;
    }

    std::unique_ptr<ListPatchworkController> _board;
    RecordingPatchworkView _view;
};

// With both radii at 2 the distance is fixed and only the angle varies. From (0.5, 0.5), 45
// degrees lands inside at about (1.91, 1.91), while 180 degrees would give x = -1.5, off the
// board.
TEST_F(HintTest, AnOdletInACornerGetsAPointInsideAtAWholeDegree) {
    ListPatchworkController& board = MakeBoard({10, 10}, {0.5f, 0.5f});
    for (int seed = 0; seed < 50; ++seed) {
        _random.Seed(seed);
        engine::Vec3 point = board.CalculateHintCenter({0.5f, 0.5f, 0}, 2, 2);
        EXPECT_GT(point.x, 0);
        EXPECT_LT(point.x, 10);
        EXPECT_GT(point.y, 0);
        EXPECT_LT(point.y, 10);
        float dx = point.x - 0.5f, dy = point.y - 0.5f;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 2, 1e-4);
        double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
        // atan2 returns negative angles for the lower half: -10 becomes 350.
        if (degrees < 0) degrees += 360;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-2);
        // For whole degrees this lets 358 through and refuses 359. The board checks above would
        // not catch 359, since y would still be about 0.47.
        EXPECT_LT(degrees, 358.5);
    }
}

// From the centre of a 2 by 2 board the corners are about 1.41 away, so no angle at radius 5 stays
// inside.
TEST_F(HintTest, ARadiusLargerThanTheBoardFallsBackToTheOdletWithALogLine) {
    ListPatchworkController& board = MakeBoard({2, 2}, {1, 1});
    engine::LogCapture log;
    engine::Vec3 point = board.CalculateHintCenter({1, 1, 0}, 5, 5);
    EXPECT_EQ(point, engine::Vec3(1, 1, 0));
    EXPECT_TRUE(log.Contains("OK CA MARCHE PAS DU TOUT !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!"));
}

// The Odlet is 10 from every side, so a radius of up to 3 fits at any angle. A fallback to the
// Odlet itself would give distance 0 and fail the lower bound.
TEST_F(HintTest, AHintRingIsCentredBetweenOneAndItsRadiusFromTheOdlet) {
    MakeBoard({20, 20}, {10, 10});
    for (int i = 0; i < 30; ++i) _board->DisplayHint(3);
    ASSERT_EQ(_view.HintPoints.size(), 30u);
    for (size_t i = 0; i < _view.HintPoints.size(); ++i) {
        engine::Vec3 p = _view.HintPoints[i];
        float distance = std::sqrt((p.x - 10) * (p.x - 10) + (p.y - 10) * (p.y - 10));
        EXPECT_GE(distance, 1 - 1e-4);
        EXPECT_LE(distance, 3 + 1e-4);
        EXPECT_EQ(p.z, 0);
        EXPECT_EQ(_view.HintRadii[i], 3);
    }
}

TEST_F(HintTest, TheSameSeedPlacesTheSameHint) {
    MakeBoard({20, 20}, {10, 10});
    // The source is reseeded before each call, since the first hint draws from it and moves it on.
    _random.Seed(99);
    _board->DisplayHint(3);
    _random.Seed(99);
    _board->DisplayHint(3);
    EXPECT_EQ(_view.HintPoints[0], _view.HintPoints[1]);
}

TEST_F(HintTest, HintsAndTheTutorialDotGoToTheView) {
    MakeBoard({20, 20}, {10, 10});
    ShapeController* pairShape = _board->GetShapeControllers()[1];
    _board->DisplayStarterHint(2, false);
    _board->DisplayStarterHint(2, true);
    _board->RemoveHint();
    _board->RemoveStarterHint();
    _board->TutorialDotAppearAndMoveTo(pairShape);
    _board->TutorialDotMoveAndTouchAt(_board->GetOdletShape());
    _board->TutorialDotTouch();
    _board->TutorialDotDisappear();
    // Comparing the whole journal checks the order too, and that no extra call was made. The pair
    // shape appears as 1,1 and the Odlet as 10,10, the positions given to MakeBoard.
    EXPECT_EQ(_view.Calls,
              (Journal{"StarterHint", "StarterHint:last", "RemoveHint:0.300000", "RemoveStarterHint:0.300000",
                       "DotAppear:3,5>1,1", "DotMoveTouch:10,10", "DotTouch", "DotDisappear"}));
}

TEST_F(HintTest, ABoardWithoutOdletShowsNoHint) {
    MakeBoard({20, 20}, {10, 10});
    // Turns the Odlet over so that the board has none left to ring; the hint must then log an
    // error and leave the view alone.
    _board->GetOdletShape()->FlipTrueOdletSkipped();
    engine::LogCapture log;
    _board->DisplayHint(3);
    EXPECT_TRUE(_view.Calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "(BasePatchworkController)"));
}

TEST_F(HintTest, AHeadlessBoardPlacesHintsWithoutAView) {
    MakeBoard({20, 20}, {10, 10});
    // The recording view still exists but is detached, so its empty journal shows that the board
    // no longer calls it; the calls must also return normally without one.
    _board->SetView(nullptr);
    _board->DisplayHint(3);
    _board->RemoveHint();
    _board->TutorialDotAppearAndMoveTo(_board->GetOdletShape());
    EXPECT_TRUE(_view.Calls.empty());
}

} // namespace
} // namespace odlet
