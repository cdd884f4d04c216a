// The game screen's press rules: a tap, a drag that becomes a pan past its
// threshold, the pan's end and its return inside the bounds, the double tap
// on empty board that resets the camera (timing, distance, the clock's first
// window, the third tap), the pinch and the wheel.
#include "game/view/GameInputTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace odlet {
namespace {

using engine::Touch;
using engine::TouchPhaseEnum;
using engine::Vec3;

// Stands in for the game behind the tracker: it logs each call by name, and a test scripts the
// answers through NextHit and OutOfBounds. Positions are dropped, so these tests prove which calls
// happen and how often, not where they point.
class FakeTarget : public IGameInputTarget {
public:
    TapHitEnum NextHit = TapHitEnum::Nothing;
    bool OutOfBounds = false;
    std::vector<std::string> Calls;

    TapHitEnum Tap(Vec3) override {
        Calls.push_back("tap");
        return NextHit;
    }
    bool Pan(Vec3, Vec3) override {
        Calls.push_back("pan");
        return OutOfBounds;
    }
    // A zoom by 0 leaves no trace, so a count of "zoom" covers only calls that would change the
    // camera.
    void Zoom(float offset, float) override {
        if (offset != 0) Calls.push_back("zoom");
    }
    void RepanInsideBounds() override { Calls.push_back("repan"); }
    void ResetCamera() override { Calls.push_back("reset"); }
    int Count(const std::string& call) const { return int(std::count(Calls.begin(), Calls.end(), call)); }
};

class GameInputTrackerTest : public ::testing::Test {
protected:
    GameInputTracker tracker;
    FakeTarget target;
    // Starts well past the first window that NoDoubleTapInTheClocksFirstWindow checks, so other
    // tests can double tap at once.
    float clock = 10;

    bool Down(Vec3 at) { return Step(true, true, false, at); }
    bool Hold(Vec3 at) { return Step(false, true, false, at); }
    bool Up(Vec3 at) { return Step(false, false, true, at); }
    // Each frame carries the clock as it stands and only then moves it on by 1/60 s, so
    // consecutive steps are one 60 Hz frame apart. Touches stay empty, which leaves the mouse
    // position as the only pointer.
    bool Step(bool down, bool held, bool up, Vec3 at) {
        PointerFrame frame;
        frame.PrimaryDown = down;
        frame.PrimaryHeld = held;
        frame.PrimaryUp = up;
        frame.Mouse = at;
        frame.Clock = clock;
        clock += 1.0f / 60;
        return tracker.Step(frame, target);
    }
    // Takes two frames, press then release, and so moves the clock by 2/60 s; the gap sum in
    // DoubleTapOnEmptyBoard relies on that.
    void TapAt(Vec3 at) {
        Down(at);
        Up(at);
    }
};

TEST_F(GameInputTrackerTest, APressAndReleaseInPlaceIsATap) {
    TapAt({100, 100, 0});
    EXPECT_EQ(target.Count("tap"), 1);
    EXPECT_FALSE(tracker.HasPressBegun());
}

TEST_F(GameInputTrackerTest, PanThresholds) {
    struct Case {
        const char* Name;
        float Drag;
        int Taps;
        bool Pans;
    };
    // The limit is strict: a drag of 1 pixel stays a tap, and 1.5 pixels turns it into a pan that
    // also cancels the tap.
    for (const Case& c : {Case{"a drag of exactly one pixel is still a tap", 1, 1, false},
                          Case{"a drag beyond one pixel is a pan", 1.5f, 0, true}}) {
        GameInputTracker fresh;
        tracker = fresh;
        target = FakeTarget();
        Down({100, 100, 0});
        Hold({100 + c.Drag, 100, 0});
        EXPECT_EQ(target.Count("pan"), 0) << c.Name << ": no camera move in the frame the pan begins";
        EXPECT_EQ(tracker.IsPanning(), c.Pans) << c.Name;
        Up({100 + c.Drag, 100, 0});
        EXPECT_EQ(target.Count("tap"), c.Taps) << c.Name;
    }
}

TEST_F(GameInputTrackerTest, ThePanMovesTheCameraFromTheNextFrameAndComesBackInsideOnlyWhenOut) {
    for (bool out : {false, true}) {
        tracker = GameInputTracker();
        target = FakeTarget();
        target.OutOfBounds = out;
        // The hold at 110 passes the threshold and only starts the pan; the holds at 120 and 130
        // move the camera once each, hence 2 calls. The target's answer to Pan decides whether the
        // release asks for the way back.
        Down({100, 100, 0});
        Hold({110, 100, 0});
        Hold({120, 100, 0});
        Hold({130, 100, 0});
        EXPECT_EQ(target.Count("pan"), 2);
        Up({130, 100, 0});
        EXPECT_EQ(target.Count("repan"), out ? 1 : 0);
        EXPECT_EQ(target.Count("tap"), 0) << "a pan's release is not a tap";
    }
}

TEST_F(GameInputTrackerTest, DoubleTapOnEmptyBoard) {
    struct Case {
        const char* Name;
        float Gap;      // seconds between the two releases
        float Distance; // pixels between them
        TapHitEnum Hit;
        int Resets;
    };
    // Every failing row differs from the first in one respect, so a broken row names the rule that
    // broke: time, distance or what was hit.
    const Case cases[] = {
        {"quick and close", 0.2f, 2, TapHitEnum::Nothing, 1},
        {"too slow", 0.5f, 2, TapHitEnum::Nothing, 0},
        {"too far apart", 0.2f, 6, TapHitEnum::Nothing, 0},
        {"on a shape", 0.2f, 2, TapHitEnum::Shape, 0},
        {"on an object without a shape", 0.2f, 2, TapHitEnum::OtherObject, 0},
    };
    for (const Case& c : cases) {
        tracker = GameInputTracker();
        target = FakeTarget();
        target.NextHit = c.Hit;
        clock = 10;
        TapAt({200, 200, 0});
        // The first release happens at 10 + 1/60 and the clock then stands at 10 + 2/60. Adding
        // Gap - 2/60 puts the second press at 10 + Gap and its release at 10 + Gap + 1/60, exactly
        // Gap after the first.
        clock += c.Gap - 2.0f / 60;
        TapAt({200 + c.Distance, 200, 0});
        EXPECT_EQ(target.Count("reset"), c.Resets) << c.Name;
    }
}

TEST_F(GameInputTrackerTest, ADoubleTapEndsTheStepAndAThirdTapSoonAfterResetsAgain) {
    TapAt({200, 200, 0});
    Down({200, 200, 0});
    EXPECT_FALSE(Up({200, 200, 0})) << "the wheel and back key are not read after a reset";
    EXPECT_EQ(target.Count("reset"), 1);
    // Three taps make two resets, so a reset must not wipe the memory of the tap that caused it.
    TapAt({201, 200, 0});
    EXPECT_EQ(target.Count("reset"), 2);
}

TEST_F(GameInputTrackerTest, NoDoubleTapInTheClocksFirstWindow) {
    // The releases fall at about 0.067 s and 0.1 s, close enough in time and place to be a double
    // tap later on the clock.
    clock = 0.05f;
    TapAt({200, 200, 0});
    TapAt({200, 200, 0});
    EXPECT_EQ(target.Count("reset"), 0);
}

TEST_F(GameInputTrackerTest, AReleaseWithoutABegunPressIsIgnoredAndEndsTheStep) {
    EXPECT_FALSE(Up({50, 50, 0}));
    EXPECT_EQ(target.Count("tap"), 0);
    Down({50, 50, 0});
    // Drops the press begun one line up, so the release meets the same state as the lone one at
    // the start.
    tracker.ForgetPress();
    Up({50, 50, 0});
    EXPECT_EQ(target.Count("tap"), 0) << "a press begun before listening resumed is not a tap";
}

TEST_F(GameInputTrackerTest, PinchZoomsAndLiftingOneFingerLeavesTheOtherAsReference) {
    PointerFrame frame;
    frame.Touches = {Touch{1, {100, 100}, {0, 0}, TouchPhaseEnum::Began}};
    frame.PrimaryDown = frame.PrimaryHeld = true;
    tracker.Step(frame, target);
    frame.PrimaryDown = false;
    // The deltas put the fingers at 100 and 190 one frame earlier, so their distance grows from 90
    // to 110 and the zoom offset is not 0.
    frame.Touches = {Touch{1, {90, 100}, {-10, 0}, TouchPhaseEnum::Moved},
                     Touch{2, {200, 100}, {10, 0}, TouchPhaseEnum::Moved}};
    tracker.Step(frame, target);
    EXPECT_EQ(target.Count("zoom"), 1);
    EXPECT_TRUE(tracker.IsZooming());
    // The ended finger is still listed in this frame, yet the reference must move to finger 2 at x
    // 200. Left at 90, it would make the remaining finger look as if it had jumped 110 pixels.
    frame.Touches = {Touch{1, {90, 100}, {0, 0}, TouchPhaseEnum::Ended},
                     Touch{2, {200, 100}, {0, 0}, TouchPhaseEnum::Stationary}};
    tracker.Step(frame, target);
    EXPECT_FALSE(tracker.IsZooming());
    EXPECT_FLOAT_EQ(tracker.ReferencePoint().x, 200);
    frame.PrimaryHeld = false;
    frame.PrimaryUp = true;
    frame.Touches = {Touch{2, {200, 100}, {0, 0}, TouchPhaseEnum::Ended}};
    tracker.Step(frame, target);
    EXPECT_EQ(target.Count("tap"), 0) << "lifting the last finger is neither a tap nor a pan end";
    EXPECT_EQ(target.Count("repan"), 0);
}

TEST_F(GameInputTrackerTest, TheWheelZoomsInEveryListeningFrame) {
    PointerFrame frame;
    frame.Wheel = 1;
    tracker.Step(frame, target);
    EXPECT_EQ(target.Count("zoom"), 1);
}

} // namespace
} // namespace odlet
