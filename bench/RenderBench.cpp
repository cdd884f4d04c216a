// CPU cost of a frame: 2,000 interface quads and 200 meshes of 60 triangles
// laid out, batched and drawn in a hidden window; and the time from process
// start to the first drawn frame. Run under a display (xvfb-run is fine).
#include "engine/render/SceneRenderers.h"
#include "engine/render/Shader.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>

using namespace engine;

namespace {

// Draws one scene of 200 meshes and 2,000 quads in two ways: once, from the process start to the
// first presented frame, and repeatedly, for the steady cost of a frame. Both share one window,
// rebuild the scene, then lay out the interface, fill a Renderer, end its frame and present. This
// clock value is taken during static initialisation, ahead of main, and the first-frame counter is
// measured from it.
const auto processStart = std::chrono::steady_clock::now();

ViewPlatform& Platform() {
    // Built at the first call and shared after that. BM_FirstFrame makes that call inside its
    // timed loop, so creating the window counts; the steady benchmark calls it ahead of the loop
    // to keep it out.
    static ViewPlatform platform([] {
        WindowOptions o;
        o.Hidden = true;
        o.VSync = false;
        return o;
    }());
    return platform;
}

void BuildScene() {
    SceneManager::Reset();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadScene("Bench", true);
    GameObject* cam = GameObject::Create("Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->OrthographicSize = 10;
    auto material = std::make_shared<Material>("Unlit");
    for (int m = 0; m < 200; ++m) {
        // A 30-segment fan: 60 triangles once doubled into a ring.
        auto mesh = std::make_shared<Mesh>();
        std::vector<Vec3> v{{0, 0, 0}};
        std::vector<uint32_t> idx;
        // Vertex 0 is the centre and 1 to 61 the rim, 0.1047 radians (about 6 degrees) apart; the
        // last, at 6.282, lands almost on the first and closes the disc.
        for (int i = 0; i <= 60; ++i) v.push_back({std::cos(i * 0.1047f) * 0.4f, std::sin(i * 0.1047f) * 0.4f, 0});
        for (uint32_t i = 1; i <= 60; ++i) idx.insert(idx.end(), {0, i, i + 1});
        mesh->SetVertices(v);
        mesh->SetTriangles(idx);
        GameObject* o = GameObject::Create("Mesh");
        o->GetTransform()->SetPosition({float(m % 20) - 10, float(m / 20) - 5, 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->SharedMesh = mesh;
        r->SharedMaterial = material;
    }
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (int q = 0; q < 2000; ++q) {
        GameObject* o = GameObject::Create("Quad", canvas->GetTransform());
        auto* rt = o->AddComponent<RectTransform>();
        // 40 columns by 50 rows: q = 85 is column 5, row 2, at (-375, -830). Steps of 25 by 35
        // leave gaps of 5 between quads of 20 by 30.
        rt->AnchoredPosition = {float(q % 40) * 25 - 500, float(q / 40) * 35 - 900};
        rt->SizeDelta = {20, 30};
        o->AddComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    }
}

void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Platform();
        Shader::WarmUpAll();
        BuildScene();
        UISystem::Layout(0);
        Renderer renderer;
        ViewPlatform::BuildFrame(renderer);
        renderer.EndFrame(true);
        Platform().GetWindow().Present();
        state.counters["ms_from_process_start"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
    }
}
// One iteration only: the window is built once per process, so a second pass would no longer time
// a start.
BENCHMARK(BM_FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Frame2000Quads200Meshes(benchmark::State& state) {
    Platform();
    BuildScene();
    Renderer renderer;
    for (auto _ : state) {
        UISystem::Layout(0);
        ViewPlatform::BuildFrame(renderer);
        renderer.EndFrame(true);
        Platform().GetWindow().Present();
    }
    state.counters["draw_calls"] = renderer.LastStats().DrawCalls;
}
BENCHMARK(BM_Frame2000Quads200Meshes)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

// "--idle=N" instead runs an empty window for N seconds, for measuring the
// idle CPU and memory of a still screen with /usr/bin/time -v.
int main(int argc, char** argv) {
    std::string idle = "--idle=";
    // rfind from position 0 can match only there, which makes this a prefix test; "--idle=5" then
    // leaves "5" for stod.
    if (argc > 1 && std::string(argv[1]).rfind(idle, 0) == 0) {
        double seconds = std::stod(std::string(argv[1]).substr(idle.size()));
        AppConfig config;
        auto app = ViewPlatform::CreateApp(config, WindowOptions{});
        SceneManager::Register("Empty", [](Scene&) {});
        SceneManager::LoadScene("Empty", true);
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) app->Step();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
