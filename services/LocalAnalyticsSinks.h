// The three local analytics sinks: each report is one JSON line
// ({"time": <Unix ms>, "event": ..., "params": {...}}) appended to its sink's
// file in the data folder; the backend's user properties are one JSON object,
// rewritten whole at each change.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace odlet {

enum class AnalyticsSinkEnum { Engine, Backend, Game };

class LocalAnalyticsSinks {
public:
    // Appends {"time", "event", "params"} (and any extra fields) to the sink.
    static void Write(AnalyticsSinkEnum sink, const std::string& event, nlohmann::json params,
                      nlohmann::json extra = nlohmann::json::object());
    static void SetUserProperty(const std::string& key, const std::string& text);
    static std::string FileOf(AnalyticsSinkEnum sink);
};

} // namespace odlet
