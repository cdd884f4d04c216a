// The local remote-configuration service: its "server" is a JSON object in a
// file ({"MinimumVersion": 1300, "IsCrashReporterEnabled": false}); keys it
// leaves out, and every key while the file is missing, keep their defaults.
// It keeps what a real service keeps: the defaults, the last fetched values,
// the active values (defaults overlaid with the activated fetch), a cache of
// the last fetch, and a fetch limit per hour past which fetches are throttled.
// Plain data and files, no game state: the manager drives it on the main loop.
#pragma once

#include "engine/base/WallClock.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace odlet {

enum class RemoteConfigFetchStatusEnum { Pending, Success, Throttled, Error };

// How a fetch ends beside its status, as a setting (the file decides the rest).
enum class RemoteConfigFetchSettingEnum { Answer, StayPending, Cancel };

using RemoteConfigValue = std::variant<int64_t, bool>;
using RemoteConfigValues = std::map<std::string, RemoteConfigValue>;

struct RemoteConfigFetchResult {
    RemoteConfigFetchStatusEnum Status = RemoteConfigFetchStatusEnum::Pending;
    bool Cancelled = false;
    // Faulted: the file could not be read as values; Error names file and place.
    bool Faulted = false;
    std::string Error;
    engine::SystemTime ThrottledUntil{};
};

class LocalRemoteConfigService {
public:
    // Settings.
    std::string ServerFile;
    int MaxFetchesPerHour = 5;
    RemoteConfigFetchSettingEnum FetchSetting = RemoteConfigFetchSettingEnum::Answer;

    void SetDefaults(RemoteConfigValues defaults);
    // A fetch at `now`: served from the last fetch while it is younger than the
    // cache duration, else read from the file (counted against the hourly limit).
    RemoteConfigFetchResult Fetch(double cacheDurationSeconds, engine::SystemTime now);
    // The last fetched values become the active ones.
    void Activate();
    // The active value of a key (the default until a fetch is activated).
    std::optional<RemoteConfigValue> Active(const std::string& key) const;

    // Reads a server file's values; nullopt and the error's place on bad input.
    static std::optional<RemoteConfigValues> ReadServerFile(const std::string& path, const RemoteConfigValues& known,
                                                            std::string& error);

private:
    RemoteConfigValues _defaults;
    RemoteConfigValues _active;
    std::optional<RemoteConfigValues> _fetched;
    std::optional<engine::SystemTime> _lastFetch;
    std::deque<engine::SystemTime> _fetchesThisHour;
};

} // namespace odlet
