// The crash reporter: the log mirror, the two kinds of report and the
// client's per-frame processing.
#include "services/CrashReporter.h"

#include "core/util/DebugHelper.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteConfigManager.h"

#include <cmath>

namespace odlet {

namespace {

// Builds crash and feedback reports and hands them to one shared client. Awake sets up the paths,
// the mirror and the client, which the later calls rely on. Both kinds of report take the same
// path: collect the save files that exist, ask the client for a report, fill it in the callback,
// then send it. Settings are fetched anew at each use because they may not be loaded yet. Remote
// configuration can turn crash reports off, while feedback is still accepted.
constexpr const char* ProjectIdentifier = "odlet-local";

ReportAttachment FileAttachment(const std::string& name, const std::string& contentType) {
    return {name, name, contentType, engine::Files::Join(engine::Paths::PersistentDataPath(), name)};
}

// An empty value counts as missing, so the fallback covers both cases.
std::string MetadataOr(const std::map<std::string, std::string>& metadata, const std::string& key,
                       const std::string& fallback) {
    auto found = metadata.find(key);
    return found == metadata.end() || found->second.empty() ? fallback : found->second;
}

} // namespace

void CrashReporter::Awake() {
    _remoteConfigManager = GetComponent<RemoteConfigManager>();
    _logFilePath = engine::Files::Join(engine::Paths::PersistentDataPath(), LogFilename);
    if (_isLoggingToFile) _mirror.Start(_logFilePath);
    _client.Configure(engine::Files::Join(engine::Paths::PersistentDataPath(), LocalReportClient::ReportsFolderName),
                      ProjectIdentifier);
    // AddCommonParts looks up these same two key names in a report's metadata, so rename them
    // together.
    _client.DeviceMetadata = {{"Platform", engine::Application::PlatformName()},
                              {"Version", engine::Application::Version()}};
    DebugHelper::Log(std::string("(CrashReporter) Local reports: folders in the data folder's reports folder") +
                         (_isLoggingToFile ? ", the log mirrored into " + _logFilePath : ""),
                     true);
}

// With no RemoteConfigManager beside this component, crash reports count as allowed.
bool CrashReporter::IsEnabled() const {
    return _remoteConfigManager == nullptr || _remoteConfigManager->IsCrashReporterEnabled;
}

std::optional<CrashReporterSettings> CrashReporter::Settings() const {
    return SettingsSource ? SettingsSource() : std::nullopt;
}

void CrashReporter::Update() {
    // Settings can arrive after Awake, so each frame asks again until the mirror has its limit.
    if (!_mirror.MaxLength)
        if (auto settings = Settings()) _mirror.MaxLength = settings->MaxLogFileLength;
    // A report already asked for is finished even when crash reports are off
    // (feedback goes through the same client).
    if (IsEnabled() || _client.HasWorkInFlight()) _client.Process();
}

void CrashReporter::OnApplicationQuit() {
    // The game must not end before the report of its last failure is written.
    _client.Process();
}

void CrashReporter::OnDestroy() { _mirror.Stop(); }

std::pair<int, int> CrashReporter::ScreenshotBounds(int screenWidth, int screenHeight) {
    // Also keeps the division below from dividing by zero.
    if (screenWidth <= 0 || screenHeight <= 0) return {0, 0};
    double height = std::min(1080, screenHeight);
    // The cast comes before the division to keep the fraction. 2560 x 1440 gives height 1080 and
    // width 1.777... * 1080 = 1920; whole-number division would give 1080. A 1125 x 2436 screen
    // gives 498.77, rounded to 499.
    double width = static_cast<double>(screenWidth) / screenHeight * height;
    return {static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(height))};
}

std::vector<ReportAttachment> CrashReporter::SaveFileAttachments(const std::vector<std::string>& names) const {
    std::vector<ReportAttachment> attachments;
    for (const std::string& name : names) {
        ReportAttachment attachment = FileAttachment(name, "application/octet-stream");
        // A save file that does not exist yet is left out, and the rest keep the order of the
        // names.
        if (engine::Files::Exists(attachment.SourcePath)) attachments.push_back(attachment);
    }
    return attachments;
}

void CrashReporter::SendUserReportWithSaveFiles() {
    // Counts the request itself, before the settings and the enabled switch are looked at, so a
    // request that yields no report counts too.
    ++_nbReportsRequested;
    std::optional<CrashReporterSettings> settings = Settings();
    if (!settings) {
        DebugHelper::LogWarning("(CrashReporter) No settings yet: the report carries no save files");
        SendUserReport({});
        return;
    }
    std::vector<std::string> names = settings->CrashReportFiles;
    if (!settings->ParkedProgressFile.empty()) names.push_back(settings->ParkedProgressFile);
    SendUserReport(SaveFileAttachments(names));
}

// Call this after the report's attachments are assigned, since that assignment would wipe out the
// log added here. The log goes in front of the save files. With neither metadata value present,
// the dimension reads "Unknown.0.0".
void CrashReporter::AddCommonParts(UserReport& report, bool attachLog) const {
    if (report.ProjectIdentifier.empty())
        DebugHelper::LogWarning("(CrashReporter) The user report's project identifier is not set");
    if (attachLog && engine::Files::Exists(_logFilePath))
        report.Attachments.insert(report.Attachments.begin(), {"Log", LogFilename, "text/plain", _logFilePath});
    report.Dimensions.emplace_back("Platform.Version", MetadataOr(report.DeviceMetadata, "Platform", "Unknown") + "." +
                                                           MetadataOr(report.DeviceMetadata, "Version", "0.0"));
}

void CrashReporter::SendUserReport(std::vector<ReportAttachment> attachments) {
    if (!IsEnabled()) {
        DebugHelper::Log("(CrashReporter) IsCrashReporterEnabled is false ==> no crash report generated");
        return;
    }
    _client.TakeScreenshot();
    _client.Process();
    // The callback owns its attachments, so it does not depend on how long the caller's list
    // lives.
    _client.CreateUserReport("crash", [this, attachments = std::move(attachments)](UserReport& report) {
        DebugHelper::Log("(CrashReporter) Creating User Report....");
        report.Attachments = attachments;
        AddCommonParts(report, _isLoggingToFile);
        _client.SendUserReport(report, [](bool sent) {
            if (sent)
                DebugHelper::Log("(CrashReporter) Report sent successfully", true);
            else
                DebugHelper::LogError("(CrashReporter) Error sending report");
            AnalyticsManager::SetUserProperty("has_submitted_crash", true);
        });
    });
}

// Has no IsEnabled test, unlike SendUserReport: a player's feedback goes out even when crash
// reports are off. Without settings it is still sent, just with no save files.
void CrashReporter::SendFeedbackReport(const std::string& description, const std::string& email, bool attachLog,
                                       std::function<void(bool)> onSent) {
    std::optional<CrashReporterSettings> settings = Settings();
    std::vector<ReportAttachment> files =
        settings ? SaveFileAttachments(settings->FeedbackReportFiles) : std::vector<ReportAttachment>{};
    _client.Process();
    // The lambda is mutable so that it can move onSent on into the send callback. That empties its
    // own capture, so it is good for a single run.
    _client.CreateUserReport("feedback", [this, description, email, attachLog, files,
                                          onSent = std::move(onSent)](UserReport& report) mutable {
        DebugHelper::Log("(CrashReporter) Creating feedback User Report....");
        report.Fields = {{"Description", description}, {"Email", email}};
        report.Attachments = files;
        AddCommonParts(report, attachLog);
        _client.SendUserReport(report, [onSent = std::move(onSent)](bool sent) {
            AnalyticsManager::SetUserProperty("has_submitted_feedback", true);
            // A caller that does not need the outcome may pass an empty function.
            if (onSent) onSent(sent);
        });
    });
}

} // namespace odlet
