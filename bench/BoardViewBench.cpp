// One frame of the largest board (119 shapes, both kinds): our own CPU work
// (the scene walk that fills the draw list, sorting and the change check,
// then the renderer's pass with no GL behind it) against a whole frame drawn
// in a hidden window with the GL driver, and the first frame after building,
// which uploads every mesh. Run under a display (xvfb-run is fine).
#include "board/BoardGeometry.h"
#include "board/PatchworkSetupHelper.h"
#include "board/PatternLibrarySO.h"
#include "board/PhyllotaxisGeometry.h"
#include "board/ShapeController.h"
#include "board/ThemeLibrarySO.h"
#include "board/ThemedPattern.h"
#include "board/TriangleGeometry.h"
#include "board/view/BoardMaterials.h"
#include "board/view/GameZoneBackgroundController.h"
#include "board/view/PatchworkView.h"
#include "core/config/ConfigRegistry.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace odlet;

namespace {

constexpr int NbShapes = 119; // twelve deck slots

struct Board {
    std::vector<std::unique_ptr<ShapeController>> Shapes;
    std::vector<std::unique_ptr<ThemedPattern>> Patterns;
};

const PatternLibrarySO* patterns = nullptr;
const ThemeLibrarySO* themes = nullptr;

void LoadCatalogues() {
    if (patterns) return;
    std::string folder = engine::Files::Join(engine::Paths::AssetsPath(), "config");
    ConfigRegistry::LoadAsset(folder, "PatternLibrarySO.json", patterns);
    ConfigRegistry::LoadAsset(folder, "ThemeLibrarySO.json", themes);
}

BoardGeometry Geometry(bool triangles) {
    engine::Random random(5);
    float ratio = 540.0f / 960.0f;
    if (triangles) {
        TriangleGeometry grid;
        grid.BuildPatchworkVerticesAndTriangles(
            PatchworkSetupHelper::GetPreferredTrianglePatchworkSize(NbShapes, ratio), TriangleParameters{});
        return grid.DrawSomeRandomShapes(NbShapes, 0.42f, random);
    }
    PhyllotaxisParameters parameters;
    float angle = PhyllotaxisGeometry::ChooseDivergenceAngle(NbShapes, random);
    return PhyllotaxisGeometry::Generate(PhyllotaxisGeometry::PlaceSeeds(NbShapes, ratio, angle, 0, parameters),
                                         NbShapes, parameters, random);
}

// A fresh scene: the camera framing the board over its background, and the
// board built through its view, paired the way the game pairs it.
std::unique_ptr<Board> BuildScene(bool triangles) {
    LoadCatalogues();
    engine::SceneManager::Reset();
    BoardMaterials::ReleaseAll();
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench", true);

    BoardGeometry geometry = Geometry(triangles);
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->GetTransform()->SetPosition({geometry.Size.x / 2, geometry.Size.y / 2, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->OrthographicSize = geometry.Size.y * 0.55f;
    auto* background = GameZoneBackgroundController::Create(cam->GetTransform());
    background->GetTransform()->SetLocalPosition({0, 0, 60});
    background->GetTransform()->SetLocalScale({geometry.Size.x * 2, geometry.Size.y * 1.2f, 1});

    engine::GameObject* zone = engine::GameObject::Create("GameZone");
    auto* view = zone->AddComponent<PatchworkView>();
    view->SetShapeContainer(engine::GameObject::Create("ShapeContainer", zone->GetTransform())->GetTransform());

    auto board = std::make_unique<Board>();
    const ThemeSO* theme = &themes->ColorThemes().front();
    std::vector<ShapeController*> list;
    ShapeController* previous = nullptr;
    for (int id = 0; id < int(geometry.Shapes.size()); ++id) {
        if (id == 0 || !previous) {
            const PatternSO* p = &patterns->Patterns()[board->Patterns.size() % patterns->Patterns().size()];
            board->Patterns.push_back(std::make_unique<ThemedPattern>(AvailablePatternController(p), theme));
        }
        auto shape = std::make_unique<ShapeController>();
        shape->Setup(id, board->Patterns.back().get(), id == 0, geometry.Shapes[size_t(id)].Shape,
                     geometry.Shapes[size_t(id)].Outline);
        if (id > 0 && previous) {
            shape->SetupDoublon(previous);
            previous->SetupDoublon(shape.get());
            previous = nullptr;
        } else if (id > 0) {
            previous = shape.get();
        }
        list.push_back(shape.get());
        board->Shapes.push_back(std::move(shape));
    }
    view->BuildBoard(geometry, list);
    return board;
}

// Our side, no GL: the draw list of the frame and the renderer's pass over it.
void OwnWork(benchmark::State& state, bool triangles) {
    auto board = BuildScene(triangles);
    engine::Renderer renderer;
    for (auto _ : state) {
        engine::ViewPlatform::BuildFrame(renderer);
        benchmark::DoNotOptimize(renderer.EndFrame(true));
    }
    state.counters["draws"] = double(renderer.LastStats().DrawCalls);
    state.counters["triangles"] = double(renderer.LastStats().Triangles);
}

// The draw list alone.
void SceneWalk(benchmark::State& state, bool triangles) {
    auto board = BuildScene(triangles);
    engine::Renderer renderer;
    for (auto _ : state) {
        engine::ViewPlatform::BuildFrame(renderer);
        benchmark::DoNotOptimize(renderer.Passes().size());
    }
}

engine::ViewPlatform& Window() {
    static engine::ViewPlatform platform([] {
        engine::WindowOptions o;
        o.Hidden = true;
        o.VSync = false;
        return o;
    }());
    return platform;
}

// A whole frame in the window, waiting for the driver to finish it.
void WindowFrame(benchmark::State& state, bool triangles) {
    Window();
    engine::Shader::ReleaseAll(); // built without a context in the runs before
    auto board = BuildScene(triangles);
    engine::Renderer renderer;
    // The first frame compiles the shaders and uploads every mesh.
    auto start = std::chrono::steady_clock::now();
    engine::ViewPlatform::BuildFrame(renderer);
    renderer.EndFrame(true);
    glFinish();
    double first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) {
        engine::ViewPlatform::BuildFrame(renderer);
        renderer.EndFrame(true);
        glFinish();
    }
    state.counters["first_frame_ms"] = first;
    state.counters["draws"] = double(renderer.LastStats().DrawCalls);
}

} // namespace

// The runs without a window come first: the window's context, once made, stays.
BENCHMARK_CAPTURE(SceneWalk, triangles, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SceneWalk, phyllotaxis, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OwnWork, triangles, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OwnWork, phyllotaxis, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowFrame, triangles, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WindowFrame, phyllotaxis, false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
