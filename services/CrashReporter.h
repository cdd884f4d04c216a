// Crash and feedback reports with the log file and the save files. A
// component of "Global Controllers"; start-up asks it for a report when the
// save system fails, and the feedback form sends its reports through it.
//
// It mirrors the log into "log.log" in the data folder while its file switch
// is on, and its report client is the local one: each report becomes a folder
// in the data folder (LocalReportClient). The client's per-frame processing
// runs while remote configuration allows crash reports, and whenever a report
// is in flight; a report still in flight when the game quits is finished
// before the game goes.
#pragma once

#include "engine/scene/Component.h"
#include "services/LocalReportClient.h"
#include "services/LogFileMirror.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

class RemoteConfigManager;

// What the reporter needs from the settings, once they are loaded.
struct CrashReporterSettings {
    int64_t MaxLogFileLength = 500000;
    // Save-file names in the data folder, in their attachment order.
    std::vector<std::string> CrashReportFiles;
    std::vector<std::string> FeedbackReportFiles;
    // The progress file parked by a failed load, attached after the others.
    std::string ParkedProgressFile;
};

class CrashReporter : public engine::Component {
public:
    static constexpr const char* LogFilename = "log.log";

    explicit CrashReporter(bool isLoggingToFile = false) : _isLoggingToFile(isLoggingToFile) {}

    // The settings once loaded (nullopt before); set by whoever builds the scene.
    std::function<std::optional<CrashReporterSettings>()> SettingsSource;

    // The crash report of a save-system failure.
    void SendUserReportWithSaveFiles();
    void SendUserReport(std::vector<ReportAttachment> attachments);
    // A feedback report: the two texts are fields, nothing more. onSent gets
    // the outcome on the main loop.
    void SendFeedbackReport(const std::string& description, const std::string& email, bool attachLog,
                            std::function<void(bool)> onSent);

    // The largest screenshot for a screen: at most 1080 (or the screen's
    // height) high, the screen's proportions, halves rounded to even.
    static std::pair<int, int> ScreenshotBounds(int screenWidth, int screenHeight);

    LocalReportClient& Client() { return _client; }
    const std::string& LogFilePath() const { return _logFilePath; }
    bool IsLoggingToFile() const { return _isLoggingToFile; }
    // Reports asked for since start-up.
    int NbReportsRequested() const { return _nbReportsRequested; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::optional<CrashReporterSettings> Settings() const;
    bool IsEnabled() const;
    std::vector<ReportAttachment> SaveFileAttachments(const std::vector<std::string>& names) const;
    void AddCommonParts(UserReport& report, bool attachLog) const;

    bool _isLoggingToFile = false;
    std::string _logFilePath;
    RemoteConfigManager* _remoteConfigManager = nullptr;
    LogFileMirror _mirror;
    LocalReportClient _client;
    int _nbReportsRequested = 0;
};

} // namespace odlet
