// Shared window and screenshot helpers for the view tests.
#include "ViewTestSupport.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"
#include "tests/support/HiddenTestWindow.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

namespace viewtest {

// The function-local statics are set up once, on the first call, in the order written: the folder,
// then the path, then the window. The cache path must be in place before the window is requested,
// because whatever opens or links after that may use it.
engine::Window& SharedWindow() {
    // What these tests keep in the cache folder (the linked programs) goes to a
    // folder of this run, never to the user's cache.
    static testing_support::TempFolder cache("view-tests-cache");
    // The comma expression drops whatever the call returns and yields true, so the call can serve
    // as a static's initialiser and runs only once however many tests ask for the window.
    [[maybe_unused]] static const bool pointed = (engine::Paths::SetCacheFolder(cache.Path()), true);
    return testing_support::HiddenTestWindow();
}

void SaveScreenshot(const engine::CapturedImage& image, const std::string& name) {
    std::string folder = std::string(ODLET_BUILD_DIR) + "/screenshots";
    engine::Files::CreateDirectories(folder);
    EXPECT_TRUE(engine::FrameCapture::SavePng(image, folder + "/" + name + ".png"));
}

engine::CapturedImage CaptureAndSave(const std::string& name) {
    auto& window = SharedWindow();
    engine::CapturedImage image = engine::FrameCapture::ReadPixels(0, 0, window.PixelWidth(), window.PixelHeight());
    SaveScreenshot(image, name);
    return image;
}

// Reads without any bounds check, so the caller must pass a point inside a non-empty image with at
// least three channels; PixelNear checks the point first.
Rgb PixelAt(const engine::CapturedImage& image, int x, int yFromBottom) {
    // Rows are stored from the top down, so y is flipped: in a picture 960 high, yFromBottom 0
    // reads row 959 and 959 reads row 0.
    int row = image.Height - 1 - yFromBottom;
    const uint8_t* p = &image.Pixels[(size_t(row) * image.Width + x) * image.Channels];
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult PixelNear(const engine::CapturedImage& image, int x, int yFromBottom, Rgb expected,
                                     int tolerance) {
    if (image.IsEmpty()) return ::testing::AssertionFailure() << "no picture was read back";
    if (x < 0 || yFromBottom < 0 || x >= image.Width || yFromBottom >= image.Height)
        return ::testing::AssertionFailure() << "(" << x << ", " << yFromBottom << ") is outside the picture";
    Rgb seen = PixelAt(image, x, yFromBottom);
    // The tolerance is inclusive and applies to each channel on its own: with 8, an expected 100
    // accepts 92 to 108, and one channel outside its range fails the pixel.
    if (std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
        std::abs(seen.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << yFromBottom << ") is (" << seen.r << ", "
                                         << seen.g << ", " << seen.b << "), expected (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ")";
}

} // namespace viewtest
