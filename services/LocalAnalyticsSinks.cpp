// The local analytics sinks' files.
#include "services/LocalAnalyticsSinks.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "services/LocalServiceFiles.h"

namespace odlet {

namespace {

// A missing file counts as an empty object, with no warning. The false argument makes parse return
// a discarded value instead of throwing; that value is not an object either, so bad syntax and a
// wrong top-level type end in the same warning.
nlohmann::json ReadObject(const std::string& path) {
    std::optional<std::string> text = engine::Files::ReadText(path);
    if (!text) return nlohmann::json::object();
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object()) return json;
    DebugHelper::LogWarning("(AnalyticsManager) " + path + " is not a JSON object: it is started again");
    return nlohmann::json::object();
}

} // namespace

std::string LocalAnalyticsSinks::FileOf(AnalyticsSinkEnum sink) {
    switch (sink) {
    case AnalyticsSinkEnum::Engine: return LocalServiceFiles::InDataFolder(LocalServiceFiles::EngineAnalytics);
    case AnalyticsSinkEnum::Backend: return LocalServiceFiles::InDataFolder(LocalServiceFiles::BackendAnalytics);
    case AnalyticsSinkEnum::Game: return LocalServiceFiles::InDataFolder(LocalServiceFiles::GameAnalytics);
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return {};
}

void LocalAnalyticsSinks::Write(AnalyticsSinkEnum sink, const std::string& event, nlohmann::json params,
                                nlohmann::json extra) {
    nlohmann::json line = {{"time", engine::WallClock::ToUnixMillis(engine::WallClock::Now())}, {"event", event}};
    // Null params leave the field out, while an empty object is still written as {}.
    if (!params.is_null()) line["params"] = std::move(params);
    // Extra fields land at the top level beside "time" and "event", so one with the same name
    // replaces the value set above.
    for (auto& [key, value] : extra.items()) line[key] = value;
    // Reports are fire-and-forget: a sink that cannot be written loses the line.
    engine::Files::AppendText(FileOf(sink), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void LocalAnalyticsSinks::SetUserProperty(const std::string& key, const std::string& text) {
    std::string path = LocalServiceFiles::InDataFolder(LocalServiceFiles::UserProperties);
    // The file is replaced as a whole, so the stored properties are read first: writing the new
    // key alone would lose the others.
    nlohmann::json properties = ReadObject(path);
    properties[key] = text;
    engine::Files::WriteTextAtomic(path,
                                   properties.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace odlet
