// The local report client: queues, and the report folders.
#include "services/LocalReportClient.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>

namespace odlet {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A list of name and value objects keeps the order and any repeated names, which a JSON object
// keyed by name would not.
json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    json list = json::array();
    for (const auto& [name, value] : pairs) list.push_back({{"name", name}, {"value", value}});
    return list;
}

// The copy's name inside the report: the file name alone, never a way out.
std::optional<std::string> CopyName(const std::string& fileName) {
    // "shots/a.png" gives "a.png". A path ending in a separator has no file name and is refused,
    // which makes WriteContents fail.
    std::string name = fs::path(fileName).filename().string();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return name;
}

json Manifest(const UserReport& report, const std::string& id) {
    json attachments = json::array();
    for (const ReportAttachment& a : report.Attachments)
        attachments.push_back({{"name", a.Name}, {"fileName", a.FileName}, {"contentType", a.ContentType}});
    // Stays null when the report has no picture, so the key is always present.
    json screenshot = nullptr;
    if (report.Screenshot)
        screenshot = {
            {"file", "screenshot.png"}, {"width", report.Screenshot->Width}, {"height", report.Screenshot->Height}};
    return {{"id", id},
            {"kind", report.Kind},
            {"projectIdentifier", report.ProjectIdentifier},
            {"time", engine::WallClock::ToUnixMillis(engine::WallClock::Now())},
            {"fields", Pairs(report.Fields)},
            {"dimensions", Pairs(report.Dimensions)},
            {"attachments", attachments},
            {"screenshot", screenshot}};
}

// Any failure ends the work at once and may leave a partly filled folder; Write passes a temporary
// one and removes it.
bool WriteContents(const UserReport& report, const std::string& id, const fs::path& folder) {
    if (!engine::Files::CreateDirectories((folder / "attachments").string())) return false;
    for (const ReportAttachment& a : report.Attachments) {
        std::optional<std::string> name = CopyName(a.FileName);
        if (!name || !engine::Files::Copy(a.SourcePath, (folder / "attachments" / *name).string())) return false;
    }
    // A report without a picture passes, but one whose picture has no SavePng, or whose SavePng
    // fails, is not written.
    if (report.Screenshot &&
        !(report.Screenshot->SavePng && report.Screenshot->SavePng((folder / "screenshot.png").string())))
        return false;
    // The manifest comes last, once the files it lists are in place. Invalid UTF-8 in a field is
    // replaced, where the default handler would throw.
    std::string manifest = Manifest(report, id).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    return engine::Files::WriteTextAtomic((folder / "report.json").string(), manifest);
}

} // namespace

void LocalReportClient::Configure(std::string reportsFolder, std::string projectIdentifier) {
    _reportsFolder = std::move(reportsFolder);
    _projectIdentifier = std::move(projectIdentifier);
}

void LocalReportClient::TakeScreenshot() {
    // Cleared first, so that without a source the next report does not carry an older picture.
    _screenshot.reset();
    if (ScreenshotSource) _screenshot = ScreenshotSource();
}

void LocalReportClient::CreateUserReport(std::string kind, std::function<void(UserReport&)> onCreated) {
    _toCreate.push_back({std::move(kind), std::move(_screenshot), std::move(onCreated)});
    // A moved-from optional still counts as holding a value, so without this reset the next report
    // would seem to have a picture.
    _screenshot.reset();
}

void LocalReportClient::SendUserReport(UserReport report, std::function<void(bool)> onSent) {
    _toSend.push_back({std::move(report), std::move(onSent)});
}

void LocalReportClient::Process() {
    // Call-backs may queue more (a created report is sent at once): take the
    // queues first, and go round until both are empty.
    while (HasWorkInFlight()) {
        std::vector<Creation> creations = std::move(_toCreate);
        // A moved-from vector has no guaranteed content, so it is emptied before call-backs add to
        // it.
        _toCreate.clear();
        for (Creation& c : creations) {
            UserReport report{c.Kind, _projectIdentifier, {}, {}, {}, std::move(c.Screenshot), DeviceMetadata};
            // The call-back gets the report by reference to fill it in. Unless it passes the
            // report to SendUserReport, the report is dropped here.
            if (c.OnCreated) c.OnCreated(report);
        }
        std::vector<Sending> sendings = std::move(_toSend);
        _toSend.clear();
        for (Sending& s : sendings) {
            std::string folder;
            bool sent = Write(s.Report, folder);
            if (s.OnSent) s.OnSent(sent);
        }
    }
}

std::string LocalReportClient::NextId(const std::string& kind) {
    std::string safeKind;
    // The kind becomes part of a folder name, so other characters turn into underscores: "bug/ui"
    // gives an id like bug_ui-1700000000000-1. The cast is needed because isalnum is undefined for
    // negative values.
    for (char c : kind) safeKind += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return safeKind + "-" + std::to_string(engine::WallClock::ToUnixMillis(engine::WallClock::Now())) + "-" +
           std::to_string(++_sequence);
}

bool LocalReportClient::Write(const UserReport& report, std::string& folder) {
    std::string id = NextId(report.Kind);
    fs::path final = fs::path(_reportsFolder) / id;
    // Beside the final folder, so the rename stays within one parent folder and the final name
    // appears only once the contents are complete.
    fs::path temporary = fs::path(_reportsFolder) / ("." + id + ".writing");
    std::error_code ec;
    fs::remove_all(temporary, ec);
    // An empty reports folder is refused, since the paths would then be relative to the working
    // directory.
    bool written = !_reportsFolder.empty() && WriteContents(report, id, temporary);
    if (written) {
        fs::rename(temporary, final, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove_all(temporary, ec);
        DebugHelper::LogWarning("(LocalReportClient) Could not write the report " + id + " into " + _reportsFolder);
        return false;
    }
    // Set only on success; after a failure the caller's text is unchanged.
    folder = final.string();
    return true;
}

} // namespace odlet
