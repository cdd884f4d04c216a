// Touch phases, the mouse following touches, quick taps and the wheel scale.
#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Input is static state, so a finger or button still held at the end of one test would carry into
// the next without the reset on both sides.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesAndDrivesThePrimaryButton) {
    Input::BeginFrame();
    // 7 is the finger's id, while GetTouch takes an index into the current touches, so this finger
    // is read at 0.
    Input::InjectTouch(7, TouchPhaseEnum::Began, {100, 200});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Began);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 7);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vec3(100, 200, 0));

    // A new frame ends the one-frame signals: Began becomes Stationary and the button is no longer
    // newly down, though it is still held.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::BeginFrame();
    Input::InjectTouch(7, TouchPhaseEnum::Moved, {110, 195});
    Input::InjectTouch(7, TouchPhaseEnum::Moved, {120, 190});
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Moved);
    // The two moves are (10, -5) each, so the frame's delta is (20, -10). Keeping only the last
    // one would lose half the motion.
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vec2(20, -10)) << "deltas add up over the frame";
    EXPECT_EQ(Input::MousePosition(), Vec3(120, 190, 0)) << "the mouse follows the touch";

    Input::BeginFrame();
    Input::InjectTouch(7, TouchPhaseEnum::Ended, {120, 190});
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // An ended touch stays readable for the rest of its frame and is dropped when the next one
    // begins.
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Code that polls once a frame would miss a press and release arriving together, so the press
// shows in this frame and the release is held back until the next. The touch and the second mouse
// button follow the same rule.
TEST_F(InputTest, ATapWithinOneFrameIsSeenOverTwo) {
    Input::BeginFrame();
    Input::InjectTouch(1, TouchPhaseEnum::Began, {5, 5});
    Input::InjectTouch(1, TouchPhaseEnum::Ended, {5, 5});
    Input::InjectMouseButton(1, true, {5, 5});
    Input::InjectMouseButton(1, false, {5, 5});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));

    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Ended);
}

TEST_F(InputTest, TheButtonIsHeldUntilTheLastFingerLifts) {
    Input::BeginFrame();
    Input::InjectTouch(1, TouchPhaseEnum::Began, {0, 0});
    Input::BeginFrame();
    Input::InjectTouch(2, TouchPhaseEnum::Began, {50, 0});
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::BeginFrame();
    Input::InjectTouch(1, TouchPhaseEnum::Ended, {0, 0});
    // Finger 2 is still down, so the primary button is not released yet.
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Once finger 1 is dropped, finger 2 moves to index 0 and the mouse jumps to its position.
    EXPECT_EQ(Input::MousePosition(), Vec3(50, 0, 0)) << "the remaining finger is now the first";
    Input::InjectTouch(2, TouchPhaseEnum::Ended, {50, 0});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, SdlEventsArrivePixelFlippedAndWheelNotchesAreATenth) {
    const int height = 960;
    const float density = 2;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 30; // points from the top
    Input::BeginFrame();
    Input::HandleEvent(e, height, density);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Points become pixels first, 10 * 2 = 20 and 30 * 2 = 60, then y is flipped to count from the
    // bottom: 960 - 60 = 900. The height passed in is therefore in pixels, not points.
    EXPECT_EQ(Input::MousePosition(), Vec3(20, 900, 0));

    // SDL's mouse copies of touches are ignored: touches drive the mouse themselves.
    SDL_Event copy = e;
    // Reuses the press as a release marked as coming from a touch. If it were accepted, it would
    // let go of the left button.
    copy.type = SDL_MOUSEBUTTONUP;
    copy.button.which = SDL_TOUCH_MOUSEID;
    Input::HandleEvent(copy, height, density);
    // The press came in this same frame, so an accepted release would show only in the next one.
    // Checking before this call would prove nothing.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    Input::HandleEvent(wheel, height, density);
    // Two notches down at a tenth each give -0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);

    SDL_Event back{};
    back.type = SDL_KEYUP;
    back.key.keysym.sym = SDLK_AC_BACK;
    Input::HandleEvent(back, height, density);
    // The release is reported for one frame only; the next BeginFrame clears it together with the
    // wheel movement.
    EXPECT_TRUE(Input::IsBackKeyReleased());
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsBackKeyReleased());
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, TheMouseCanActAsOneFinger) {
    Input::SetMouseActsAsTouch(true);
    Input::BeginFrame();
    Input::InjectMouseButton(0, true, {30, 40});
    // With the setting on, the left button alone makes a touch. It then goes through the same
    // phases as a finger, and letting go both ends the touch and releases the button.
    ASSERT_EQ(Input::TouchCount(), 1);
    Input::BeginFrame();
    Input::InjectMouseMove({35, 40});
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Moved);
    Input::BeginFrame();
    Input::InjectMouseButton(0, false, {35, 40});
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhaseEnum::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

} // namespace
