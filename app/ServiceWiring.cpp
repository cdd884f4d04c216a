// The services' links to the settings and the window.
#include "app/ServiceWiring.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/SaveGameHelper.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Screen.h"
#include "services/CrashReporter.h"

#include <memory>

namespace odlet {

namespace {

std::optional<CrashReporterSettings> ReporterSettings() {
    const SettingsSO* s = ConfigRegistry::Settings;
    if (s == nullptr) return std::nullopt;
    CrashReporterSettings settings;
    settings.MaxLogFileLength = s->MaxLogFileLength;
    settings.CrashReportFiles = {s->SavedDeckFileName, s->SavedGameCompletionFileName,
                                 s->SavedSkipperStockDateTimesFileName, s->SavedChestDateTimesFileName,
                                 s->SavedDailiesFileName};
    settings.FeedbackReportFiles = settings.CrashReportFiles;
    settings.FeedbackReportFiles.push_back(s->SavedUserStatDataFileName);
    settings.ParkedProgressFile = s->SavedGameCompletionFileName + std::string(SaveGameHelper::LOCK_EXTENSION);
    return settings;
}

// The window as it was last drawn, at most the report's bounds.
std::optional<ReportScreenshot> WindowScreenshot() {
    auto [width, height] = CrashReporter::ScreenshotBounds(engine::Screen::Width(), engine::Screen::Height());
    engine::CapturedImage full = engine::FrameCapture::ReadPixels(0, 0, engine::Screen::Width(), engine::Screen::Height());
    if (full.IsEmpty() || width <= 0) return std::nullopt;
    auto image = std::make_shared<engine::CapturedImage>(engine::FrameCapture::Downscale(full, width, height));
    return ReportScreenshot{width, height,
                            [image](const std::string& path) { return engine::FrameCapture::SavePng(*image, path); }};
}

} // namespace

void ServiceWiring::ConfigureCrashReporter(CrashReporter& reporter) {
    reporter.SettingsSource = ReporterSettings;
    reporter.Client().ScreenshotSource = WindowScreenshot;
}

} // namespace odlet
