// Shared set-up of the board view tests: one hidden 540x960 window for the
// whole run, a headless app stepping 1/60 s with the view platform's hooks
// (animators and particles), a scene with the board camera, its background,
// the game zone and its shape container with the board view, and the
// shipped pattern, theme and material catalogues. Boards are built from
// geometry the way the game pairs them: the Odlet first, then neighbouring
// ids two by two, each pair with one themed pattern.
#pragma once

#include "board/BoardGeometry.h"
#include "board/PatternSO.h"
#include "board/ShapeController.h"
#include "board/ThemeSO.h"
#include "board/ThemedPattern.h"
#include "engine/app/App.h"
#include "engine/render/FrameCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace odlet {

class GameViewController;
class GameZoneBackgroundController;
class PatchworkView;
class ShapeView;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class BoardViewTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The shipped catalogues (loaded once).
    static const ThemeSO& Theme(const std::string& name);
    static const PatternSO& Pattern(const std::string& name);
    static std::vector<const PatternSO*> PackPatterns(int nbPacks, int firstPack = 0);

    // Builds the board: shape 0 of the geometry is the Odlet, the others pair up in id order.
    void BuildBoard(const BoardGeometry& geometry, const std::vector<const PatternSO*>& patterns, const ThemeSO& theme);
    // Builds a board of unpaired shapes, shape i in patterns[i] and themes[i].
    void BuildTiles(const BoardGeometry& geometry, const std::vector<const PatternSO*>& patterns,
                    const std::vector<const ThemeSO*>& themes);
    // The shipped packs' preferred themes, in pack order.
    static std::vector<const ThemeSO*> PackThemes();
    // Fits the camera to the board and plays the start zoom out.
    void FrameBoard();
    void RunFrames(int count);
    void RunSeconds(float seconds);
    // Draws the scene into the window and reads it back; saved as
    // <build>/screenshots/<name>.png when a name is given.
    engine::CapturedImage Draw(const std::string& screenshotName = "");
    // The pixel where a board point shows.
    engine::Vec2 ScreenPoint(engine::Vec2 boardPoint) const;
    static Rgb PixelAt(const engine::CapturedImage& image, engine::Vec2 pixel);
    // The smallest distance to the colour among the pixel and its four neighbours two pixels away.
    static int NearestDistance(const engine::CapturedImage& image, engine::Vec2 pixel, Rgb colour);
    static int Distance(Rgb a, Rgb b);
    static Rgb ToRgb(engine::Color c);

    // A few small hand-made boards.
    static BoardGeometry SquaresBoard(int columns, int rows, float side, float gap);
    static BoardGeometry TriangleBoard(int nbShapes, uint64_t seed);
    static BoardGeometry PhyllotaxisBoard(int nbShapes, uint64_t seed);

    std::unique_ptr<engine::App> app;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    GameViewController* gameView = nullptr;
    GameZoneBackgroundController* background = nullptr;
    engine::Transform* gameZone = nullptr;
    engine::Transform* shapeContainer = nullptr;
    PatchworkView* patchwork = nullptr;
    BoardGeometry geometry;
    std::vector<std::unique_ptr<ShapeController>> shapes;
    std::vector<std::unique_ptr<ThemedPattern>> themedPatterns;

    ShapeView* ViewOf(int index) const;
};

} // namespace odlet
