// The tutorial's finger dot drawn over a board, the way the demonstrations
// show it: the dot standing on a shape and its tap ring widening round it.
#include "BoardViewFixture.h"
#include "board/view/PatchworkView.h"
#include "board/view/PolygonMesh.h"
#include "board/view/ShapeView.h"
#include "board/view/TutorialDotController.h"

namespace odlet {
namespace {

TEST_F(BoardViewTest, TheFingerDotStandsOnTheShapeItTaps) {
    BuildBoard(TriangleBoard(19, 41), PackPatterns(2), Theme("Lagoon"));
    FrameBoard();
    engine::Vec2 target = PolygonMesh::InnerPoint(shapes[3]->ShapePolygon());
    patchwork->TutorialDotAppearAndMoveTo({3, 5, 0}, {target.x, target.y, 0});
    RunSeconds(1.5f);
    patchwork->TutorialDotTouch();
    RunSeconds(0.3f);
    engine::CapturedImage image = Draw("tutorial_dot_touch");
    TutorialDotController* dot = patchwork->TutorialDot();
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(dot->GetTransform()->LocalPosition().x, target.x, 1e-3f);
    // The dot's pale face lies over the shape at its centre.
    Rgb seen = PixelAt(image, ScreenPoint(target));
    EXPECT_GT(seen.r + seen.g + seen.b, 450) << "the dot shows over the shape";
}

} // namespace
} // namespace odlet
