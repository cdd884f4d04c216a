// Where the local services keep what they do, all in the data folder (the
// shared picture excepted, which goes to the cache folder). One list, so the
// tests and the tools that read these files use the same names.
#pragma once

#include <string>

namespace odlet {

class LocalServiceFiles {
public:
    // The remote-configuration "server": a JSON object of key and value.
    static constexpr const char* RemoteConfig = "remote-config.json";
    // The three analytics sinks (JSON Lines) and the backend's user properties.
    static constexpr const char* EngineAnalytics = "analytics-engine.jsonl";
    static constexpr const char* BackendAnalytics = "analytics-backend.jsonl";
    static constexpr const char* GameAnalytics = "analytics-game.jsonl";
    static constexpr const char* UserProperties = "analytics-user-properties.json";
    // The local reminders waiting to be shown, and the folder push messages
    // are dropped into (one JSON file each).
    static constexpr const char* Reminders = "reminders.json";
    static constexpr const char* PushSpool = "push-spool";
    // Every advertising request and consent change (JSON Lines).
    static constexpr const char* AdRequests = "ads-requests.jsonl";
    // The page the privacy link opens.
    static constexpr const char* PrivacyPage = "privacy.html";

    // The path of one of the names above in the current data folder.
    static std::string InDataFolder(const std::string& name);
};

} // namespace odlet
