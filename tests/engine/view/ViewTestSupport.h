// Helpers for the view tests: a shared hidden window for the tests that draw,
// screenshots into the build folder, and pixel checks that say what they saw.
#pragma once

#include "engine/render/FrameCapture.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace viewtest {

// One hidden 540x960 window with a GL ES 3.0 context for the whole test run:
// opening a context per test would dominate the run time.
engine::Window& SharedWindow();

// Reads the window back and writes it to <build>/screenshots/<name>.png.
engine::CapturedImage CaptureAndSave(const std::string& name);
// Writes an image to <build>/screenshots/<name>.png.
void SaveScreenshot(const engine::CapturedImage& image, const std::string& name);

// The colour at (x, y) with y from the bottom, as GL and the game count.
struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const engine::CapturedImage& image, int x, int yFromBottom);
// Fails with the colour seen when it is further than tolerance from expected.
::testing::AssertionResult PixelNear(const engine::CapturedImage& image, int x, int yFromBottom, Rgb expected,
                                     int tolerance = 8);

} // namespace viewtest
