// The tutorial's finger dot headless: it fades in where it appears, glides
// to the shape in 1 s, taps only once a 1.5 s glide is over, a tap shows the
// ring and widens it away while the dot presses, a second tap starts the
// ring afresh, and after a fade-out the object is inactive until the board
// shows it again.
#include "board/view/PatchworkView.h"
#include "board/view/TutorialDotController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <ostream>

namespace odlet {
namespace {

// Plays the dot's appearance, glide, tap and fade-out on simulated time and compares alpha,
// position and scale with the expected timeline at chosen moments. The earlier tests call the
// controller directly, while the one about hiding and showing again goes through a PatchworkView,
// which also switches the object on. Waits within a test add up, so moving one shifts the moments
// checked after it.
constexpr float PositionAlpha = 0.7f; // the shipped defaults
constexpr float TouchAlpha = 1.0f;

class TutorialDotTest : public testing_support::HeadlessSceneTest {
protected:
    void SetUp() override {
        OpenScene("Board", 100);
        container = engine::GameObject::Create("ShapeContainer")->GetTransform();
        engine::GameObject* object = TutorialDotController::Build(container);
        // Switched on by hand, because no board is there to do it when a test calls the controller
        // directly.
        object->SetActive(true);
        dot = object->GetComponent<TutorialDotController>();
    }
    engine::Vec3 Where() const { return dot->GetTransform()->LocalPosition(); }
    // The ring and the dot have separate transforms, which is what lets the ring widen while the
    // dot shrinks.
    float RingScale() const { return dot->TouchTransform()->LocalScale().x; }
    float DotScale() const { return dot->PositionTransform()->LocalScale().x; }

    engine::Transform* container = nullptr;
    TutorialDotController* dot = nullptr;
};

TEST_F(TutorialDotTest, BothElementsStartInvisibleAtScaleOne) {
    EXPECT_FLOAT_EQ(dot->PositionAlpha(), 0);
    EXPECT_FLOAT_EQ(dot->TouchAlpha(), 0);
    EXPECT_FLOAT_EQ(DotScale(), 1);
    EXPECT_FLOAT_EQ(RingScale(), 1);
}

// Where the dot stands and how clear it is along an appearance at (3, 5)
// gliding to (-2, 1): 0.3 s of fade, then 1 s of glide.
struct AppearCheckpoint {
    float Time;
    float Alpha;
    engine::Vec2 Position;
    // Tight where the dot stands still and loose where it may be moving, since a frame more or
    // less then shifts the position.
    float Tolerance;
};
// The test library finds this by argument lookup when it prints a parameter, so it must stay in
// the same namespace as the struct.
void PrintTo(const AppearCheckpoint& c, std::ostream* out) { *out << "at " << c.Time << " s"; }

class TutorialDotAppearTest : public TutorialDotTest, public ::testing::WithParamInterface<AppearCheckpoint> {};

TEST_P(TutorialDotAppearTest, FadesInWhereItAppearsThenGlidesToTheShape) {
    const AppearCheckpoint& c = GetParam();
    dot->AppearAtAndMoveTo({3, 5, 0}, {-2, 1, 0});
    RunSeconds(c.Time);
    EXPECT_NEAR(dot->PositionAlpha(), c.Alpha, 0.03f);
    EXPECT_NEAR(Where().x, c.Position.x, c.Tolerance);
    EXPECT_NEAR(Where().y, c.Position.y, c.Tolerance);
    EXPECT_FLOAT_EQ(Where().z, TutorialDotController::Depth) << "always in front of the board";
}

// The alphas follow a linear fade of 0.3 s: at 0.15 s it is half of 0.7, or 0.35. At 0.8 s the
// glide has run 0.5 s of its 1 s, so the dot is at the midpoint of (3, 5) and (-2, 1), which is
// (0.5, 3). The point at 3 s checks that nothing moves it afterwards.
INSTANTIATE_TEST_SUITE_P(Checkpoints, TutorialDotAppearTest,
                         ::testing::Values(AppearCheckpoint{0, 0, {3, 5}, 1e-4f},
                                           AppearCheckpoint{0.15f, PositionAlpha / 2, {3, 5}, 1e-4f},
                                           AppearCheckpoint{0.3f, PositionAlpha, {3, 5}, 0.05f},
                                           // Half way through an in-out glide: half way there.
                                           AppearCheckpoint{0.8f, PositionAlpha, {0.5f, 3}, 0.15f},
                                           AppearCheckpoint{1.35f, PositionAlpha, {-2, 1}, 1e-3f},
                                           AppearCheckpoint{3, PositionAlpha, {-2, 1}, 1e-4f}));

TEST_F(TutorialDotTest, AMoveAndTouchTapsOnlyOnceTheGlideIsOver) {
    dot->MoveAndTouchAt({4, -1, 0});
    RunSeconds(1.45f);
    EXPECT_FLOAT_EQ(dot->TouchAlpha(), 0) << "still gliding";
    EXPECT_GT(Where().x, 3.5f);
    // The total is now 1.55 s, only 0.05 s into the tap, so the ring has barely begun to show and
    // the check asks for no more than an alpha above zero.
    RunSeconds(0.1f);
    EXPECT_NEAR(Where().x, 4, 1e-4f);
    EXPECT_NEAR(Where().y, -1, 1e-4f);
    EXPECT_GT(dot->TouchAlpha(), 0) << "the tap has begun";
}

TEST_F(TutorialDotTest, ATapShowsTheRingThenWidensItAwayWhileTheDotPresses) {
    dot->Touch();
    EXPECT_FLOAT_EQ(dot->TouchAlpha(), 0);
    // The ring fades in over 0.2 s at scale one, so half of its alpha is due here. The widening
    // starts only once it is fully shown.
    RunSeconds(0.1f);
    EXPECT_NEAR(dot->TouchAlpha(), TouchAlpha / 2, 0.05f);
    EXPECT_FLOAT_EQ(RingScale(), 1);
    RunSeconds(0.1f);
    EXPECT_NEAR(dot->TouchAlpha(), TouchAlpha, 0.05f);
    RunSeconds(0.1f);
    EXPECT_LT(DotScale(), 1) << "the dot presses while the ring widens";
    EXPECT_GT(RingScale(), 1.2f);
    // At 0.52 s in all, the ring has reached its full width and faded out. The dot takes longer
    // and is back to its size by 0.72 s.
    RunSeconds(0.22f);
    EXPECT_NEAR(RingScale(), TutorialDotController::TouchRingScale, 1e-3f);
    EXPECT_NEAR(dot->TouchAlpha(), 0, 1e-3f);
    RunSeconds(0.2f);
    EXPECT_NEAR(DotScale(), 1, 1e-3f) << "back to its size after two half presses";
}

TEST_F(TutorialDotTest, ASecondTapRestartsTheRingFromScaleOneAndClear) {
    dot->Touch();
    RunSeconds(0.35f);
    // These are assertions because the restart would prove nothing if the first tap were not
    // already changing both scales.
    ASSERT_GT(RingScale(), 1.2f) << "the first ring is widening";
    ASSERT_LT(DotScale(), 1);
    dot->Touch();
    EXPECT_FLOAT_EQ(RingScale(), 1);
    EXPECT_FLOAT_EQ(dot->TouchAlpha(), 0);
    EXPECT_FLOAT_EQ(DotScale(), 1) << "the dot stops pressing";
    // The first ring would have finished widening 0.55 s after its tap, which is now. A scale
    // still at one shows that its tween was stopped and not merely reset once.
    RunSeconds(0.2f);
    EXPECT_NEAR(dot->TouchAlpha(), TouchAlpha, 0.02f) << "the second ring fades in from clear";
    EXPECT_FLOAT_EQ(RingScale(), 1) << "the first ring's widening is gone";
    RunSeconds(0.35f);
    EXPECT_NEAR(RingScale(), TutorialDotController::TouchRingScale, 1e-3f);
}

TEST_F(TutorialDotTest, AFadedOutDotIsInactiveUntilTheBoardShowsItAgain) {
    auto* board = engine::GameObject::Create("Board")->AddComponent<PatchworkView>();
    board->SetShapeContainer(container);
    board->TutorialDotAppearAndMoveTo({3, 5, 0}, {1, 1, 0});
    TutorialDotController* boardDot = board->TutorialDot();
    ASSERT_NE(boardDot, nullptr);
    RunSeconds(1.5f);
    board->TutorialDotDisappear();
    // Half of the 0.3 s fade-out, so alpha is 0.7 / 2 = 0.35. The object stays active until the
    // fade ends, as the next wait shows.
    RunSeconds(0.15f);
    EXPECT_NEAR(boardDot->PositionAlpha(), PositionAlpha / 2, 0.03f);
    RunSeconds(0.2f);
    EXPECT_FALSE(boardDot->GetGameObject()->ActiveSelf());
    board->TutorialDotDisappear();
    RunSeconds(0.5f);
    EXPECT_FALSE(boardDot->GetGameObject()->ActiveSelf()) << "hiding a hidden dot does nothing";

    board->TutorialDotAppearAndMoveTo({3, 5, 0}, {2, 2, 0});
    EXPECT_TRUE(boardDot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(board->TutorialDot(), boardDot) << "the same dot comes back";
    RunSeconds(1.5f);
    EXPECT_NEAR(boardDot->PositionAlpha(), PositionAlpha, 1e-3f);
    EXPECT_NEAR(boardDot->GetTransform()->LocalPosition().x, 2, 1e-3f);
}

TEST_F(TutorialDotTest, AnAppearanceDuringAFadeOutKeepsTheDotShown) {
    dot->AppearAtAndMoveTo({0, 0, 0}, {1, 0, 0});
    RunSeconds(1.5f);
    dot->Disappear();
    RunSeconds(0.1f);
    dot->AppearAtAndMoveTo({0, 0, 0}, {2, 0, 0});
    // The interrupted fade-out had about 0.2 s left. Waiting well past that gives its ending the
    // chance to switch the object off, which must not happen.
    RunSeconds(1.5f);
    EXPECT_TRUE(dot->GetGameObject()->ActiveSelf()) << "the old fade-out must not hide the new appearance";
    EXPECT_NEAR(dot->PositionAlpha(), PositionAlpha, 1e-3f);
}

} // namespace
} // namespace odlet
