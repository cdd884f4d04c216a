// The tutorial's overlays drawn in a hidden window over a stand-in screen:
// the card of each lesson, the strip with a message, and a spotlight whose
// hole shows the screen while the dark layer covers the rest. Each picture
// goes to <build>/screenshots/.
#include "core/widgets/UIBuilder.h"
#include "engine/base/Files.h"
#include "engine/base/ProcessState.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewPlatform.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "engine/ui/UISystem.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "tests/support/HiddenTestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace odlet {
namespace {

// Both the drawing and the pixel reading go through this one window.
engine::Window& SharedWindow() { return testing_support::HiddenTestWindow(); }

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class TutorialOverlaysScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so nothing is drawn without a
        // real window; TearDown still runs and finds an empty app pointer.
        ASSERT_FALSE(SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
        engine::ProcessState::Reset();
        // Set after the reset, which comes first, and before the app and canvas exist, so that
        // they are built for the window's real pixel size.
        engine::Screen::SetSize(SharedWindow().PixelWidth(), SharedWindow().PixelHeight());
        engine::AppConfig config;
        // The app itself steps headless although the window is real; frames reach the window
        // through Draw alone.
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / 60.0;
        engine::WindowOptions options;
        options.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, options);
        engine::SceneManager::Register("Overlays", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Overlays", true);
        canvas = UIBuilder::CreateCanvas("Canvas", nullptr, UISortOrder::Screen);
        // A bright stand-in screen the overlays darken.
        UIBuilder::CreateImage("Screen", canvas->GetTransform(), UIPlacement::FullScreen(), ScreenColour);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        app.reset();
        engine::ProcessState::Reset();
    }
    // Matches the fixed step of 1/60 s, and the half rounds to the nearest frame: 0.4 s gives 24.
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }
    // Lays out the canvas, renders one frame into the shared window and reads it back. The name
    // becomes the file name of the picture, so two draws with the same name would overwrite each
    // other.
    engine::CapturedImage Draw(const std::string& name) {
        engine::UISystem::Layout(0);
        engine::Renderer frame;
        engine::ViewPlatform::BuildFrame(frame);
        EXPECT_TRUE(frame.EndFrame(true));
        engine::Window& window = SharedWindow();
        // Read after the frame has ended, when its drawing is complete.
        engine::CapturedImage image = engine::FrameCapture::ReadPixels(0, 0, window.PixelWidth(), window.PixelHeight());
        std::string folder = std::string(ODLET_BUILD_DIR) + "/screenshots";
        engine::Files::CreateDirectories(folder);
        EXPECT_TRUE(engine::FrameCapture::SavePng(image, folder + "/" + name + ".png"));
        return image;
    }
    // The pixel at a reference point (1080 x 1920, from the centre).
    static Rgb At(const engine::CapturedImage& image, float x, float y) {
        // The reference width maps onto the image's width: on an image 1080 wide, x = 200 gives
        // pixel 740. The point must lie inside the picture, with x below 540 and y below 960,
        // because nothing clamps it.
        int px = int((x / 1080 + 0.5f) * float(image.Width));
        // Counted upwards from the bottom, while the image's rows start at the top, hence the flip
        // in the index below. At a height of 1920, y = 400 gives 1360, which is row 559 from the
        // top.
        int py = int((y / 1920 + 0.5f) * float(image.Height));
        const uint8_t* p =
            &image.Pixels[(size_t(image.Height - 1 - py) * size_t(image.Width) + size_t(px)) * size_t(image.Channels)];
        return {p[0], p[1], p[2]};
    }
    // Runs from 0 for black to 765 for white.
    static int Brightness(Rgb c) { return c.r + c.g + c.b; }

    // Its brightness is about 242 + 217 + 102 = 561. That is above the 500 asked of an uncovered
    // screen and below the 600 asked of the card's paper, so a missing card cannot pass.
    static constexpr engine::Color ScreenColour{0.95f, 0.85f, 0.4f, 1};
    class Host : public engine::Component {};
    std::unique_ptr<engine::App> app;
    engine::Canvas* canvas = nullptr;
    Host* host = nullptr;
};

TEST_F(TutorialOverlaysScreenshot, EachLessonsCardShowsItsPictureAndText) {
    auto* card = TutorialStartOrContinuePanelUIController::Create(canvas->GetTransform());
    // One card goes through all the modes without being hidden in between, so each picture also
    // shows that the previous lesson is gone.
    for (int m = 0; m < NbTutorialStartOrContinuePanelModes; ++m) {
        auto mode = TutorialStartOrContinuePanelModeEnum(m);
        host->StartRoutine(card->DoDisplayPanel(mode, 0));
        RunSeconds(0.4f);
        engine::CapturedImage image =
            Draw(std::string("tutorial_card_") + TutorialStartOrContinuePanelUIController::ModeName(mode));
        Rgb centre = At(image, 0, 0);
        EXPECT_GT(Brightness(centre), 600) << "the card's paper at its centre";
    }
}

TEST_F(TutorialOverlaysScreenshot, TheStripShowsItsMessageAtTheBottom) {
    auto* strip = TutorialBottomPanelUIController::Create(canvas->GetTransform());
    host->StartRoutine(
        strip->DoDisplayNewMessage("Every shape has a twin except one: the Odlet. Find it and tap it!", 0));
    RunSeconds(1);
    engine::CapturedImage image = Draw("tutorial_strip_message");
    // The point lies 160 units above the bottom edge and left of the centre.
    EXPECT_LT(Brightness(At(image, -400, -960 + 60 + 100)), 200) << "the dark strip near the bottom";
    EXPECT_GT(Brightness(At(image, 0, 300)), 500) << "the screen above it is untouched";
}

TEST_F(TutorialOverlaysScreenshot, TheSpotlightDarkensAllButItsHole) {
    auto* mask = TutorialMaskUIController::Create(canvas->GetTransform());
    mask->PlaceAt({200, 400}, 300);
    host->StartRoutine(mask->DoShow(0));
    // Long enough for the dark layer to finish fading in before the picture is taken.
    RunSeconds(1.2f);
    engine::CapturedImage image = Draw("tutorial_spotlight");
    Rgb hole = At(image, 200, 400);
    // About 1030 units from the centre of the hole, far beyond its size of 300.
    Rgb outside = At(image, -300, -500);
    EXPECT_GT(Brightness(hole), 500) << "the screen shows through the hole";
    // Relative to the hole: if that shows the plain 561, the covered point must stay below 187.
    EXPECT_LT(Brightness(outside), Brightness(hole) / 3) << "the dark layer covers the rest";
}

} // namespace
} // namespace odlet
