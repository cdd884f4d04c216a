// The local user-report client: a report is a folder in the data folder's
// "reports" folder, written under a temporary name and renamed once whole:
//   report.json   kind, fields, dimensions, the attachment list, the screenshot
//   screenshot.png
//   attachments/<file name>   a copy of each attached file
// Creating and sending complete in Process, the client's per-frame step, where
// their call-backs run. What a report holds is data: a field's text never
// becomes part of a path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace odlet {

struct ReportAttachment {
    std::string Name;
    std::string FileName;
    std::string ContentType;
    std::string SourcePath;
};

// A picture taken for a report, saved as a PNG when the report is written.
struct ReportScreenshot {
    int Width = 0;
    int Height = 0;
    std::function<bool(const std::string& path)> SavePng;
};

struct UserReport {
    std::string Kind;
    std::string ProjectIdentifier;
    std::vector<std::pair<std::string, std::string>> Fields;
    std::vector<std::pair<std::string, std::string>> Dimensions;
    std::vector<ReportAttachment> Attachments;
    std::optional<ReportScreenshot> Screenshot;
    // The device's metadata ("Platform", "Version"), for the dimensions.
    std::map<std::string, std::string> DeviceMetadata;
};

class LocalReportClient {
public:
    static constexpr const char* ReportsFolderName = "reports";

    // Configuration: where reports go, the project they belong to, and what
    // takes the screenshots (none: reports have no picture).
    void Configure(std::string reportsFolder, std::string projectIdentifier);
    std::function<std::optional<ReportScreenshot>()> ScreenshotSource;
    std::map<std::string, std::string> DeviceMetadata;

    // Takes the picture the next created report carries.
    void TakeScreenshot();
    void CreateUserReport(std::string kind, std::function<void(UserReport&)> onCreated);
    void SendUserReport(UserReport report, std::function<void(bool)> onSent);
    // The per-frame step: creates and sends what is waiting, call-backs included.
    void Process();
    bool HasWorkInFlight() const { return !_toCreate.empty() || !_toSend.empty(); }

    // Writes a report's folder under the reports folder; false leaves nothing.
    bool Write(const UserReport& report, std::string& folder);

private:
    struct Creation {
        std::string Kind;
        std::optional<ReportScreenshot> Screenshot;
        std::function<void(UserReport&)> OnCreated;
    };
    struct Sending {
        UserReport Report;
        std::function<void(bool)> OnSent;
    };

    std::string NextId(const std::string& kind);

    std::string _reportsFolder;
    std::string _projectIdentifier;
    std::optional<ReportScreenshot> _screenshot;
    std::vector<Creation> _toCreate;
    std::vector<Sending> _toSend;
    int _sequence = 0;
};

} // namespace odlet
