// The board camera on small fixed boards: the fit by width or by height, the
// zoom limits, pans inside, on and past the bounds, zooms, the refit for the
// game screen's panels and the framing inside the safe area.
#include "board/view/GameViewController.h"

#include "BoardViewFixture.h"
#include "board/BoardSettings.h"
#include "core/config/SettingsSO.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace odlet {

namespace {

class GameViewControllerTest : public BoardViewTest {
protected:
    void Fit(engine::Vec2 size) {
        geometry = SquaresBoard(1, 1, 1, 0);
        geometry.Size = size;
        FrameBoard();
    }
    engine::Vec3 CameraPosition() const { return cameraObject->GetTransform()->Position(); }
    void PlaceCamera(float x, float y) { cameraObject->GetTransform()->SetPosition({x, y, -10}); }
    // A drag of dx, dy screen pixels, the camera's tween played out.
    bool Drag(float dx, float dy) {
        bool out = gameView->PanCamera({200 + dx, 400 + dy, 0}, {200, 400, 0});
        RunSeconds(BoardSettings().CameraPanTweenDuration + 0.05f);
        return out;
    }
    // The world move of a drag at the fitted zoom: the fraction of the screen times the pan speed.
    static float DragUnits(float pixels, float screenPixels) {
        return pixels / screenPixels * BoardSettings().CameraPanSpeed;
    }
};

struct FitCase {
    const char* Name;
    engine::Vec2 Board;
    float ExpectedSize; // half the visible height, on the 540x960 window
};

class CameraFit : public GameViewControllerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFit, FitsTheBoardWithItsMargin) {
    const FitCase& c = GetParam();
    Fit(c.Board);
    EXPECT_NEAR(gameView->InitialOrthoSize(), c.ExpectedSize, 1e-3f);
    EXPECT_NEAR(camera->OrthographicSize, c.ExpectedSize, 1e-3f) << "the start zoom ends on the fit";
    EXPECT_NEAR(gameView->MinZoom(), c.ExpectedSize / 2, 1e-3f);
    EXPECT_NEAR(gameView->MaxZoom(), c.ExpectedSize * 2, 1e-3f);
    engine::Vec3 zone = gameZone->LocalPosition();
    EXPECT_FLOAT_EQ(zone.x, -c.Board.x / 2);
    EXPECT_FLOAT_EQ(zone.y, -c.Board.y / 2);
    EXPECT_FLOAT_EQ(gameView->BoundsX().y, c.Board.x / 2);
    EXPECT_FLOAT_EQ(gameView->BoundsY().x, -c.Board.y / 2);
}

// 540x960: aspect 0.5625; margins 15 %.
INSTANTIATE_TEST_SUITE_P(Boards, CameraFit,
                         ::testing::Values(FitCase{"WiderThanTheScreenFitsByWidth", {10, 10}, 0.5f * 11.5f / 0.5625f},
                                           FitCase{"TallerFitsByHeight", {4, 20}, 0.5f * 23}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameViewControllerTest, TheStartZoomBeginsCloserAndEndsOnTheFit) {
    geometry.Size = {4, 20};
    gameView->StartRoutine(gameView->DoWaitInitGame(geometry.Size));
    EXPECT_NEAR(camera->OrthographicSize, 11.5f * BoardSettings().SetupGameCameraZoomInitialPercent, 1e-3f);
    RunSeconds(BoardSettings().SetupGameCameraZoomDuration + 0.1f);
    EXPECT_NEAR(camera->OrthographicSize, 11.5f, 1e-3f);
}

TEST_F(GameViewControllerTest, APanInsideTheBoardMovesByTheWholeDrag) {
    Fit({10, 10});
    PlaceCamera(0, 0);
    EXPECT_FALSE(Drag(-54, 0));
    EXPECT_NEAR(CameraPosition().x, DragUnits(54, 540), 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 0, 1e-4f);
}

TEST_F(GameViewControllerTest, ADragEndingExactlyOnABoundIsOutButNotDamped) {
    Fit({10, 10});
    float d = DragUnits(54, 540);
    PlaceCamera(5 - d, 0);
    EXPECT_TRUE(Drag(-54, 0));
    EXPECT_NEAR(CameraPosition().x, 5, 1e-3f);
}

TEST_F(GameViewControllerTest, ADragPastBothAxesIsDampedByTheVerticalOvershootAlone) {
    Fit({10, 10});
    float resist = BoardSettings().CameraOutOfBoundsPanResist;
    float dx = DragUnits(54, 540), dy = DragUnits(96, 960);
    // From (8, 6) the target overshoots by 3 + dx across and 1 + dy up.
    PlaceCamera(8, 6);
    EXPECT_TRUE(Drag(-54, -96));
    float damping = 1 + (1 + dy) * resist;
    EXPECT_NEAR(CameraPosition().x, 8 + dx / damping, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 6 + dy / damping, 1e-3f);
}

TEST_F(GameViewControllerTest, RepanningBringsTheCameraBackInsideTheBounds) {
    Fit({10, 10});
    PlaceCamera(9, -7);
    gameView->RepanCameraInsideBounds();
    RunSeconds(BoardSettings().CameraPanTweenDuration + 0.05f);
    EXPECT_NEAR(CameraPosition().x, 5, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, -5, 1e-3f);
}

TEST_F(GameViewControllerTest, ZoomingStopsAtTheLimitsAndAZeroOffsetDoesNothing) {
    Fit({10, 10});
    gameView->ZoomCamera(0, 5);
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(camera), 0);
    gameView->ZoomCamera(100, 1);
    RunSeconds(BoardSettings().CameraZoomTweenDuration + 0.05f);
    EXPECT_NEAR(camera->OrthographicSize, gameView->MinZoom(), 1e-3f);
    gameView->ZoomCamera(-100, 1);
    RunSeconds(BoardSettings().CameraZoomTweenDuration + 0.05f);
    EXPECT_NEAR(camera->OrthographicSize, gameView->MaxZoom(), 1e-3f);
    gameView->ResetCamera();
    RunSeconds(0.2f);
    EXPECT_NEAR(camera->OrthographicSize, gameView->InitialOrthoSize(), 1e-3f);
}

TEST_F(GameViewControllerTest, PanelsTakingAQuarterOfTheScreenMakeTheFitFourThirds) {
    Fit({4, 20});
    float bare = gameView->InitialOrthoSize();
    engine::Vec3 before = CameraPosition();
    gameView->AdjustCameraForPanels(0, 1920 * 0.25f, 0);
    RunSeconds(BoardSettings().SetupGameCameraZoomDuration + 0.1f);
    EXPECT_NEAR(gameView->InitialOrthoSize(), bare * 4 / 3, 1e-3f);
    EXPECT_NEAR(camera->OrthographicSize, bare * 4 / 3, 1e-3f);
    // Down by half the panel's world height.
    EXPECT_NEAR(CameraPosition().y, before.y - bare * 4 / 3 * 0.25f, 1e-3f);
}

TEST_F(GameViewControllerTest, PanelsCoveringTheWholeScreenKeepAUsableView) {
    Fit({4, 20});
    float bare = gameView->InitialOrthoSize();
    gameView->AdjustCameraForPanels(0, 1920, 0);
    RunSeconds(BoardSettings().SetupGameCameraZoomDuration + 0.1f);
    EXPECT_NEAR(camera->OrthographicSize, bare, 1e-3f);
}

// The framed board (the board and its margin) on screen after the refit for
// the panels: inside the band the gauge and the bottom bar leave in the safe
// area, centred in it, and touching it on one axis.
struct PanelCase {
    const char* Name;
    engine::Vec2 Board;
    engine::PixelRect Safe; // empty: the whole 540x960 window
    float Top, Bottom;      // canvas units (1920 high, so 2 per pixel)
    float Banner;           // pixels
};

class CameraPanels : public GameViewControllerTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(CameraPanels, TheFramedBoardStaysClearOfThePanels) {
    const PanelCase& c = GetParam();
    if (c.Safe.height > 0) engine::Screen::SetSafeAreaOverride(c.Safe);
    Fit(c.Board);
    gameView->AdjustCameraForPanels(c.Top, c.Bottom, c.Banner);
    RunSeconds(BoardSettings().SetupGameCameraZoomDuration + 0.1f);
    engine::PixelRect safe = c.Safe.height > 0 ? c.Safe : engine::PixelRect{0, 0, 540, 960};
    float freeBottom = safe.y + c.Bottom / 2 + c.Banner;
    float freeTop = safe.y + safe.height - c.Top / 2;
    engine::Vec2 margin = BoardSettings().CameraBoardMarginPct;
    engine::Vec2 extra{c.Board.x * margin.x / 2, c.Board.y * margin.y / 2};
    engine::Vec2 low = ScreenPoint({-extra.x, -extra.y});
    engine::Vec2 high = ScreenPoint({c.Board.x + extra.x, c.Board.y + extra.y});
    EXPECT_GE(low.y, freeBottom - 0.5f) << "clear of the bottom bar";
    EXPECT_LE(high.y, freeTop + 0.5f) << "clear of the gauge";
    EXPECT_GE(low.x, safe.x - 0.5f);
    EXPECT_LE(high.x, safe.x + safe.width + 0.5f);
    EXPECT_NEAR((low.y + high.y) / 2, (freeBottom + freeTop) / 2, 0.5f) << "centred between the panels";
    EXPECT_NEAR((low.x + high.x) / 2, safe.x + safe.width / 2, 0.5f);
    bool fillsHeight = std::abs((high.y - low.y) - (freeTop - freeBottom)) < 0.5f;
    bool fillsWidth = std::abs((high.x - low.x) - safe.width) < 0.5f;
    EXPECT_TRUE(fillsHeight || fillsWidth) << "as large as the free band allows";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CameraPanels,
    ::testing::Values(PanelCase{"TallBoardUnderTheGameScreensPanels", {4, 20}, {}, 178, 270, 0},
                      PanelCase{"WideBoardUnderTheGameScreensPanels", {10, 10}, {}, 178, 270, 0},
                      PanelCase{"SquareBoardThatTheBandsMakeFitByHeight", {10, 14}, {}, 400, 500, 0},
                      PanelCase{"GaugeAloneUnderANotch", {4, 20}, {0, 0, 540, 864}, 178, 0, 0},
                      PanelCase{"BarAndBannerAboveARoundedBottom", {4, 20}, {0, 40, 540, 920}, 0, 270, 50}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameViewControllerTest, TheBoardIsCentredInTheSafeArea) {
    // A notch takes the top 96 pixels.
    engine::Screen::SetSafeAreaOverride({0, 0, 540, 864});
    Fit({4, 20});
    engine::Vec3 centre = camera->WorldToScreenPoint(shapeContainer->TransformPoint({2, 10, 0}));
    EXPECT_NEAR(centre.x, 270, 0.5f);
    EXPECT_NEAR(centre.y, 432, 0.5f);
    // The framed height fills the safe area, not the whole screen.
    EXPECT_NEAR(gameView->InitialOrthoSize(), 0.5f * 23 * 960 / 864, 1e-3f);
}

} // namespace

} // namespace odlet
