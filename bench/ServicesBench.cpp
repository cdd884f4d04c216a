// The local services' costs: one analytics event through all three sinks
// (JSON Lines appended to their files), one log line mirrored into the log
// file, and one share capture at 1080x1920 (the render texture read back and
// saved as a PNG) in a hidden window. Run under a display (xvfb-run is fine).
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ViewPlatform.h"
#include "services/AnalyticsManager.h"
#include "services/LogFileMirror.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string BenchFolder() {
    static const std::string folder = [] {
        std::string path =
            (std::filesystem::temp_directory_path() / ("odlet-services-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path);
        engine::Paths::SetDataFolder(path);
        engine::Paths::SetCacheFolder(path + "/cache");
        return path;
    }();
    return folder;
}

void AnalyticsEvent(benchmark::State& state) {
    BenchFolder();
    odlet::AnalyticsManager::Init(true, false);
    for (auto _ : state) {
        odlet::AnalyticsManager::LogTutorialStepCompleteEvent(10, "");
        odlet::AnalyticsManager::ClearRecordedCalls();
    }
}
BENCHMARK(AnalyticsEvent);

void MirroredLogLine(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    odlet::LogFileMirror mirror;
    mirror.MaxLength = 500000;
    mirror.Start(BenchFolder() + "/log.log");
    for (auto _ : state) engine::Log::Info("(Bench) One ordinary line of the game's log, about this long.");
    mirror.Stop();
}
BENCHMARK(MirroredLogLine);

void ShareCapture(benchmark::State& state) {
    BenchFolder();
    engine::WindowOptions options;
    options.Hidden = true;
    options.VSync = false;
    static engine::ViewPlatform platform(options);
    engine::RenderTexture target(1080, 1920);
    engine::RenderTexture::SetActive(&target);
    for (auto _ : state) {
        engine::CapturedImage picture = engine::FrameCapture::ReadPixels(0, 0, 1080, 1920);
        benchmark::DoNotOptimize(engine::FrameCapture::SavePng(picture, BenchFolder() + "/cache-sharing-img.png"));
    }
    engine::RenderTexture::SetActive(nullptr);
}
BENCHMARK(ShareCapture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
