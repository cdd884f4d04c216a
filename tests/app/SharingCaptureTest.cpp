// The sharing capture in a real (hidden) window: the sharing camera draws the
// board into its render texture, and the saved picture is that texture's size,
// RGB, with the top of the board in its first rows.
#include "core/widgets/PleaseWaitUIController.h"
#include "engine/base/Files.h"
#include "engine/base/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/view/SharingController.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Builds a small scene with a red band above a blue background, runs the share routine on it and
// reads the written picture back to check its size and two pixels. The fixture gives the app its
// own data folder and a hidden window. The scene must be loaded and stepped before the routine
// starts, and the routine must have finished before the picture is read.
class SharingCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp.emplace("sharing-capture");
        temp->UseAsDataFolder();
        engine::ProcessState::Reset();
        engine::AppConfig config;
        engine::WindowOptions window;
        window.Hidden = true;
        window.VSync = false;
        app = engine::ViewPlatform::CreateApp(config, window);
    }

    void TearDown() override {
        // Reverses SetUp: the app goes first, while the process state and the data folder it was
        // created with are still there.
        app.reset();
        engine::ProcessState::Reset();
        temp.reset();
    }

    std::optional<testing_support::TempFolder> temp;
    std::unique_ptr<engine::App> app;
};

TEST_F(SharingCaptureTest, ThePictureIsTheTargetsSizeWithTheTopFirst) {
    odlet::SharingController* sharing = nullptr;
    engine::GameObject* controllers = nullptr;
    // The builder captures both pointers by reference, so they stay null until it has run for the
    // loaded scene.
    engine::SceneManager::Register("Board", [&](engine::Scene& scene) {
        controllers = scene.CreateObject("Global Controllers");
        odlet::PleaseWaitUIController::AddTo(*controllers);
        engine::GameObject* cameraObject = scene.CreateObject("SharingCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->OrthographicSize = 5;
        camera->BackgroundColor = {0, 0, 1, 1};
        // A red band over the top half of the view.
        auto mesh = std::make_shared<engine::Mesh>();
        // The camera sees y from -5 to 5, and at 90 by 160 about 2.8 units to either side, so the
        // band fills the full width from the centre up.
        mesh->SetVertices({{-10, 0, 0}, {10, 0, 0}, {10, 5, 0}, {-10, 5, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        auto material = std::make_shared<engine::Material>("Unlit");
        material->SetColor("_Color", {1, 0, 0, 1});
        auto* renderer = scene.CreateObject("Band")->AddComponent<engine::MeshRenderer>();
        renderer->SharedMesh = mesh;
        renderer->SharedMaterial = material;
        sharing = scene.CreateObject("Sharing")->AddComponent<odlet::SharingController>();
        sharing->SharingCamera = camera;
        sharing->HDWidth = 90;
        sharing->HDHeight = 160;
        sharing->_sharingParent = scene.CreateObject("SharingParent");
    });
    engine::SceneManager::LoadScene("Board");
    app->Step();
    ASSERT_NE(sharing, nullptr);
    engine::RoutineHandle share = sharing->StartRoutine(
        sharing->DoTakeScreenshotAndShare(controllers, odlet::SharingQualityEnum::HD, true, "s", "t"));
    app->RunFrames(4);
    ASSERT_TRUE(share.IsFinished());

    SDL_Surface* loaded = IMG_Load(odlet::SharingController::SharedFilePath().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Fixes the layout at three bytes per pixel, red first, whatever format the loader chose; the
    // pixel reader below relies on it.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->w, 90);
    EXPECT_EQ(rgb->h, 160);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch because a row may be padded beyond its 90 * 3 = 270 bytes.
        const uint8_t* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Row 10 of 160 lies near y = 4.3, inside the band, and row 150 near y = -4.4, on the
    // background; an upside-down picture would swap the two colours.
    EXPECT_EQ(pixel(45, 10), (std::array<int, 3>{255, 0, 0})) << "the board's top is the picture's first rows";
    EXPECT_EQ(pixel(45, 150), (std::array<int, 3>{0, 0, 255}));
    SDL_FreeSurface(rgb);
}

} // namespace
