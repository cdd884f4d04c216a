// The board view tests' window, app, scene and boards.
#include "BoardViewFixture.h"

#include "board/BoardSettings.h"
#include "board/MaterialLibrarySO.h"
#include "board/PatchworkSetupHelper.h"
#include "board/PatternLibrarySO.h"
#include "board/PhyllotaxisGeometry.h"
#include "board/ThemeLibrarySO.h"
#include "board/TriangleGeometry.h"
#include "board/view/BoardMaterials.h"
#include "board/view/GameViewController.h"
#include "board/view/GameZoneBackgroundController.h"
#include "board/view/PatchworkView.h"
#include "board/view/ShapeView.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewPlatform.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "progress/PatternPackSO.h"
#include "tests/support/HiddenTestWindow.h"

#include <cmath>

namespace odlet {

namespace {

// SetUp takes the screen size from this window and Draw reads its pixels back, so both must go
// through the same one.
engine::Window& SharedWindow() { return testing_support::HiddenTestWindow(); }

// The catalogues, loaded once for the whole run.
struct Catalogues {
    // The pointers start null and are filled by Shipped, then lent to ConfigRegistry for the
    // length of each test.
    const ThemeLibrarySO* Themes = nullptr;
    const PatternLibrarySO* Patterns = nullptr;
    const PatternPackLibrarySO* Packs = nullptr;
    const MaterialLibrarySO* Materials = nullptr;
    const SettingsSO* Settings = nullptr;
};

// The static local runs the loads on the first call only. A failed load is therefore reported in
// the test that made that call, and is not tried again for later ones.
const Catalogues& Shipped() {
    static const Catalogues catalogues = [] {
        Catalogues c;
        std::string folder = engine::Files::Join(engine::Paths::AssetsPath(), "config");
        // EXPECT is used because ASSERT returns without a value, which a lambda returning
        // Catalogues can't do.
        EXPECT_TRUE(ConfigRegistry::LoadAsset(folder, "ThemeLibrarySO.json", c.Themes));
        EXPECT_TRUE(ConfigRegistry::LoadAsset(folder, "PatternLibrarySO.json", c.Patterns));
        EXPECT_TRUE(ConfigRegistry::LoadAsset(folder, "PatternPackLibrarySO.json", c.Packs));
        EXPECT_TRUE(ConfigRegistry::LoadAsset(folder, "MaterialLibrarySO.json", c.Materials));
        EXPECT_TRUE(ConfigRegistry::LoadAsset(folder, "SettingsSO.json", c.Settings));
        return c;
    }();
    return catalogues;
}

} // namespace

void BoardViewTest::SetUp() {
    // A fatal failure here skips the rest of SetUp and the test body, but TearDown still runs, so
    // it has to cope with no app and no shapes.
    ASSERT_FALSE(SharedWindow().IsHeadless()) << "board view tests need a display (run under xvfb-run)";
    // The board builders below derive their aspect ratio from this size, so it must be set before
    // they are called.
    engine::Screen::SetSize(SharedWindow().PixelWidth(), SharedWindow().PixelHeight());
    engine::Screen::ClearSafeAreaOverride();
    // Scenes, tweens, the registry and the board materials are global, so leftovers from another
    // test are dropped before anything new is created.
    engine::SceneManager::Reset();
    engine::TweenManager::KillAll();
    ConfigRegistry::MaterialLibrary = Shipped().Materials;
    ConfigRegistry::Settings = Shipped().Settings;
    ConfigRegistry::ThemeLibrary = Shipped().Themes;
    ConfigRegistry::PatternLibrary = Shipped().Patterns;
    ConfigRegistry::PatternPackLibrary = Shipped().Packs;
    BoardMaterials::ReleaseAll();

    engine::AppConfig config;
    config.Headless = true;
    // RunSeconds turns seconds into frames with the same 60 steps per second; change the two
    // together.
    config.FixedDeltaTime = 1.0 / 60.0;
    engine::WindowOptions options;
    options.Headless = true;
    app = engine::ViewPlatform::CreateApp(config, options);
    // The registered scene builds nothing itself; the objects are created by hand below, once it
    // is loaded.
    engine::SceneManager::Register("Board", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Board", true);

    cameraObject = engine::GameObject::Create("BoardCamera");
    // The camera stands 10 units in front of the board, whose points lie at z = 0.
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->IsMain = true;
    camera->BackgroundColor = {0.05f, 0.05f, 0.1f, 1};
    gameView = cameraObject->AddComponent<GameViewController>();
    background = GameZoneBackgroundController::Create(cameraObject->GetTransform());
    // Far behind the board, always in view.
    background->GetTransform()->SetLocalPosition({0, 0, 60});

    engine::GameObject* zone = engine::GameObject::Create("GameZone");
    gameZone = zone->GetTransform();
    // Being a child of the zone, the container follows the shift that framing gives the zone, and
    // ScreenPoint relies on that.
    shapeContainer = engine::GameObject::Create("ShapeContainer", gameZone)->GetTransform();
    patchwork = zone->AddComponent<PatchworkView>();
    patchwork->SetShapeContainer(shapeContainer);
    // The canvas is 1920 units high, two for each pixel of the 960-pixel window.
    gameView->SetUp(gameZone, background, 1920);
}

void BoardViewTest::TearDown() {
    // Shapes outlive the scene here, so they let go of their views before the reset destroys the
    // scene's objects.
    for (auto& shape : shapes) shape->SetView(nullptr);
    engine::SceneManager::Reset();
    engine::TweenManager::KillAll();
    app.reset();
    // Shapes hold raw pointers to the themed patterns, so they go first.
    shapes.clear();
    themedPatterns.clear();
    BoardMaterials::ReleaseAll();
    // Only the registry's pointers are cleared; the catalogues stay loaded in Shipped for the next
    // SetUp.
    ConfigRegistry::MaterialLibrary = nullptr;
    ConfigRegistry::Settings = nullptr;
    ConfigRegistry::ThemeLibrary = nullptr;
    ConfigRegistry::PatternLibrary = nullptr;
    ConfigRegistry::PatternPackLibrary = nullptr;
    engine::Screen::ClearSafeAreaOverride();
}

// An unknown name fails the test, yet a reference must still be returned, so the neutral theme
// stands in and the test runs on.
const ThemeSO& BoardViewTest::Theme(const std::string& name) {
    const ThemeSO* theme = Shipped().Themes->Find(name);
    EXPECT_TRUE(theme) << name;
    return theme ? *theme : Shipped().Themes->NeutralTheme();
}

const PatternSO& BoardViewTest::Pattern(const std::string& name) {
    const PatternSO* pattern = Shipped().Patterns->Find(name);
    EXPECT_TRUE(pattern) << name;
    return pattern ? *pattern : Shipped().Patterns->Patterns().front();
}

std::vector<const PatternSO*> BoardViewTest::PackPatterns(int nbPacks, int firstPack) {
    std::vector<const PatternSO*> patterns;
    const auto& all = Shipped().Patterns->Patterns();
    // A pack is five patterns in a row: 4 packs from pack 2 give patterns 10 to 29. Past the
    // catalogue's end the list is shorter, or empty.
    for (size_t i = size_t(firstPack) * 5; i < all.size() && i < size_t(firstPack + nbPacks) * 5; ++i)
        patterns.push_back(&all[i]);
    return patterns;
}

void BoardViewTest::BuildBoard(const BoardGeometry& board, const std::vector<const PatternSO*>& patterns,
                               const ThemeSO& theme) {
    // Kept because FrameBoard later fits the camera to its size.
    geometry = board;
    shapes.clear();
    themedPatterns.clear();
    size_t nextPattern = 0;
    auto draw = [&] {
        // Patterns are reused from the start once they run out, so the list must not be empty. A
        // board of 9 shapes draws 5 times, once for the Odlet and once for each of 4 pairs, which
        // is exactly one pack.
        const PatternSO* pattern = patterns[nextPattern++ % patterns.size()];
        // Held by unique_ptr so that the raw pointers given to shapes stay valid while the vector
        // grows.
        themedPatterns.push_back(std::make_unique<ThemedPattern>(AvailablePatternController(pattern), &theme));
        return themedPatterns.back().get();
    };
    // The first shape of a pair still waiting for its partner, or null when the next shape starts
    // a new pair.
    ShapeController* previous = nullptr;
    ThemedPattern* current = nullptr;
    for (int id = 0; id < int(board.Shapes.size()); ++id) {
        auto shape = std::make_unique<ShapeController>();
        bool isOdlet = id == 0;
        // Id 0 draws a pattern, id 1 draws the next, id 2 shares it with id 1, and id 3 draws
        // again.
        if (isOdlet || !previous) current = draw();
        shape->Setup(id, current, isOdlet, board.Shapes[size_t(id)].Shape, board.Shapes[size_t(id)].Outline);
        // The link is made both ways. With an even number of shapes the last one is left without a
        // partner.
        if (!isOdlet && previous) {
            shape->SetupDoublon(previous);
            previous->SetupDoublon(shape.get());
            previous = nullptr;
        } else if (!isOdlet) {
            previous = shape.get();
        }
        // Moving the unique_ptr doesn't move the shape, so previous still points to it.
        shapes.push_back(std::move(shape));
    }
    std::vector<ShapeController*> list;
    for (auto& s : shapes) list.push_back(s.get());
    patchwork->BuildBoard(board, list);
}

void BoardViewTest::BuildTiles(const BoardGeometry& board, const std::vector<const PatternSO*>& patterns,
                               const std::vector<const ThemeSO*>& themes) {
    geometry = board;
    shapes.clear();
    themedPatterns.clear();
    std::vector<ShapeController*> list;
    // Stops at the shorter of shapes and patterns; themes must have an entry for each tile built.
    // No tile is an Odlet and none is linked to another.
    for (size_t i = 0; i < board.Shapes.size() && i < patterns.size(); ++i) {
        themedPatterns.push_back(std::make_unique<ThemedPattern>(AvailablePatternController(patterns[i]), themes[i]));
        auto shape = std::make_unique<ShapeController>();
        shape->Setup(int(i), themedPatterns.back().get(), false, board.Shapes[i].Shape, board.Shapes[i].Outline);
        list.push_back(shape.get());
        shapes.push_back(std::move(shape));
    }
    patchwork->BuildBoard(board, list);
}

std::vector<const ThemeSO*> BoardViewTest::PackThemes() {
    std::vector<const ThemeSO*> themes;
    // One entry per pack, repeats included, so positions match the packs even where a missing
    // theme was replaced by the neutral one.
    for (const PatternPackSO& pack : Shipped().Packs->Packs()) themes.push_back(&Theme(pack.PreferredTheme()));
    return themes;
}

// Needs geometry.Size to be set already. The extra 0.1 s gives the zoom a few frames past its end,
// so later measurements see the settled camera.
void BoardViewTest::FrameBoard() {
    gameView->StartRoutine(gameView->DoWaitInitGame(geometry.Size));
    RunSeconds(BoardSettings().SetupGameCameraZoomDuration + 0.1f);
}

void BoardViewTest::RunFrames(int count) { app->RunFrames(count); }

// Rounds up so that a short wait still gets a frame: 0.01 s is 0.6 of a frame and runs as 1.
void BoardViewTest::RunSeconds(float seconds) { app->RunFrames(int(std::ceil(seconds * 60))); }

// Runs no app frames, so the picture shows the state the last RunFrames or RunSeconds left.
engine::CapturedImage BoardViewTest::Draw(const std::string& screenshotName) {
    engine::Window& window = SharedWindow();
    engine::Renderer frame;
    // A fixed shader time keeps time-driven shading the same however long the test has run.
    frame.SetShaderTime(2.0f);
    engine::ViewPlatform::BuildFrame(frame);
    EXPECT_TRUE(frame.EndFrame(true));
    engine::CapturedImage image = engine::FrameCapture::ReadPixels(0, 0, window.PixelWidth(), window.PixelHeight());
    if (!screenshotName.empty()) {
        std::string folder = std::string(ODLET_BUILD_DIR) + "/screenshots";
        engine::Files::CreateDirectories(folder);
        EXPECT_TRUE(engine::FrameCapture::SavePng(image, folder + "/" + screenshotName + ".png"));
    }
    return image;
}

// The result's y counts upwards from the bottom of the window, which is what PixelAt expects.
engine::Vec2 BoardViewTest::ScreenPoint(engine::Vec2 boardPoint) const {
    engine::Vec3 world = shapeContainer->TransformPoint({boardPoint.x, boardPoint.y, 0});
    engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Rgb BoardViewTest::PixelAt(const engine::CapturedImage& image, engine::Vec2 pixel) {
    // A point outside the picture reads the nearest edge pixel instead of memory beyond the
    // buffer.
    int x = std::clamp(int(pixel.x), 0, image.Width - 1);
    int y = std::clamp(int(pixel.y), 0, image.Height - 1);
    // Rows are stored top first while y counts up, so in a 960-pixel-high image y = 0 reads row
    // 959.
    const uint8_t* p =
        &image.Pixels[(size_t(image.Height - 1 - y) * size_t(image.Width) + size_t(x)) * size_t(image.Channels)];
    return {p[0], p[1], p[2]};
}

// Looking around the point forgives a sample that lands on a thin line or an edge. Neighbours
// outside the picture are clamped by PixelAt.
int BoardViewTest::NearestDistance(const engine::CapturedImage& image, engine::Vec2 pixel, Rgb colour) {
    int best = Distance(PixelAt(image, pixel), colour);
    for (engine::Vec2 d : {engine::Vec2{2, 0}, engine::Vec2{-2, 0}, engine::Vec2{0, 2}, engine::Vec2{0, -2}})
        best = std::min(best, Distance(PixelAt(image, pixel + d), colour));
    return best;
}

// The sum of the channel differences, from 0 to 765 for 8-bit colours: (10, 20, 30) and (13, 18,
// 30) are 5 apart.
int BoardViewTest::Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Rounds to the nearest level, so 0.05 gives 12.75 and then 13. Alpha is dropped, and values
// outside 0 to 1 are not clamped.
Rgb BoardViewTest::ToRgb(engine::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

// Null when the shape has no view or one of another type; the index itself is not checked.
ShapeView* BoardViewTest::ViewOf(int index) const { return dynamic_cast<ShapeView*>(shapes[size_t(index)]->View()); }

BoardGeometry BoardViewTest::SquaresBoard(int columns, int rows, float side, float gap) {
    BoardGeometry board;
    float pitch = side + gap;
    // The added gap closes the far side: two columns of side 1 and gap 0.1 make 2 x 1.1 + 0.1 =
    // 2.3.
    board.Size = {columns * pitch + gap, rows * pitch + gap};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            float x = gap + c * pitch, y = gap + r * pitch;
            // Each outline reaches 0.6 of the gap outwards, so those of neighbouring squares
            // overlap by 0.2 of it and leave no strip between them.
            float o = gap * 0.6f;
            board.Shapes.push_back(
                {{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}},
                 {{x - o, y - o}, {x + side + o, y - o}, {x + side + o, y + side + o}, {x - o, y + side + o}}});
        }
    board.Background.push_back({{{0, 0}, {board.Size.x, 0}, board.Size, {0, board.Size.y}}, false});
    return board;
}

BoardGeometry BoardViewTest::TriangleBoard(int nbShapes, uint64_t seed) {
    engine::Random random(seed);
    // The casts matter: 540 / 960 in whole numbers would be 0 instead of 0.5625. The same seed
    // gives the same board only at the same ratio.
    float ratio = float(engine::Screen::Width()) / float(engine::Screen::Height());
    TriangleGeometry grid;
    grid.BuildPatchworkVerticesAndTriangles(PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(nbShapes, ratio),
                                            TriangleParameters{});
    return grid.DrawSomeRandomShapes(nbShapes, BoardSettings().TrianglePatchworkCombinationOdd, random);
}

BoardGeometry BoardViewTest::PhyllotaxisBoard(int nbShapes, uint64_t seed) {
    engine::Random random(seed);
    float ratio = float(engine::Screen::Width()) / float(engine::Screen::Height());
    PhyllotaxisParameters parameters;
    // The angle takes its draws before Generate uses the same generator, so reordering them would
    // change the board a seed gives.
    float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(nbShapes, random);
    PhyllotaxisLayout layout = PhyllotaxisGeometry::PlaceSeeds(nbShapes, ratio, angle, 0, parameters);
    return PhyllotaxisGeometry::Generate(layout, nbShapes, parameters, random);
}

} // namespace odlet
