// The local remote-configuration service: the file read, the cache and the
// hourly limit.
#include "services/LocalRemoteConfigService.h"

#include "engine/base/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace odlet {

namespace {

constexpr double OneHour = 3600.0;

// "line 3, column 7" of a byte offset in the text (offsets count from 1).
std::string PlaceOf(const std::string& text, size_t offset) {
    int line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The value of a known key, of the same type as its default.
std::optional<RemoteConfigValue> ReadValue(const nlohmann::json& value, const RemoteConfigValue& like) {
    // The default's type decides: a bool default takes only true or false, an integer default only
    // a whole number, so 1 is refused for a bool and 2.0 for an integer.
    if (std::holds_alternative<bool>(like)) {
        if (value.is_boolean()) return value.get<bool>();
        return std::nullopt;
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    return std::nullopt;
}

} // namespace

// Call this before Fetch, because the defaults also tell it which keys are known and of which
// type. It puts the active values back to the defaults; a fetch already held needs Activate again.
void LocalRemoteConfigService::SetDefaults(RemoteConfigValues defaults) {
    _defaults = std::move(defaults);
    _active = _defaults;
}

std::optional<RemoteConfigValues>
LocalRemoteConfigService::ReadServerFile(const std::string& path, const RemoteConfigValues& known, std::string& error) {
    // No file is a valid answer with no values, not an error.
    if (!engine::Files::Exists(path)) return RemoteConfigValues{};
    std::error_code notRegular;
    std::optional<std::string> text;
    // Something that exists but is not a regular file, such as a folder, is reported as
    // unreadable. The error_code overload keeps the test from throwing.
    if (std::filesystem::is_regular_file(path, notRegular)) text = engine::Files::ReadText(path);
    if (!text) {
        error = FileName(path) + ": cannot be read";
        return std::nullopt;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        error = FileName(path) + ": " + PlaceOf(*text, e.byte) + ": not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = FileName(path) + ": line 1, column 1: not an object of values";
        return std::nullopt;
    }
    RemoteConfigValues values;
    for (const auto& [key, value] : json.items()) {
        auto like = known.find(key);
        if (like == known.end()) continue; // a key this version does not know
        std::optional<RemoteConfigValue> read = ReadValue(value, like->second);
        if (!read) {
            error = FileName(path) + ": key \"" + key + "\": wrong type";
            // One wrong value refuses the whole file, so a fetch is never applied in part.
            return std::nullopt;
        }
        values[key] = *read;
    }
    return values;
}

RemoteConfigFetchResult LocalRemoteConfigService::Fetch(double cacheDurationSeconds, engine::SystemTime now) {
    RemoteConfigFetchResult result;
    if (FetchSetting == RemoteConfigFetchSettingEnum::StayPending) return result;
    if (FetchSetting == RemoteConfigFetchSettingEnum::Cancel) {
        result.Cancelled = true;
        return result;
    }
    // The cache is tested before the limit, so a cached answer uses up none of the hour's fetches.
    if (_fetched && _lastFetch && engine::WallClock::SecondsBetween(*_lastFetch, now) < cacheDurationSeconds) {
        result.Status = RemoteConfigFetchStatusEnum::Success;
        return result;
    }
    // Times are in order, oldest first. With a limit of 5 and fetches at 0, 600, 1200, 1800 and
    // 2400 seconds, one at 3000 is throttled until 3600; at 3600 the first is dropped and a fetch
    // passes.
    while (!_fetchesThisHour.empty() && engine::WallClock::SecondsBetween(_fetchesThisHour.front(), now) >= OneHour)
        _fetchesThisHour.pop_front();
    if (static_cast<int>(_fetchesThisHour.size()) >= MaxFetchesPerHour) {
        result.Status = RemoteConfigFetchStatusEnum::Throttled;
        result.ThrottledUntil = engine::WallClock::AddSeconds(_fetchesThisHour.front(), OneHour);
        return result;
    }
    // Counted before the read, so a failed read uses up a fetch too. It leaves the last good
    // values and their time as they were.
    _fetchesThisHour.push_back(now);
    std::optional<RemoteConfigValues> values = ReadServerFile(ServerFile, _defaults, result.Error);
    if (!values) {
        result.Faulted = true;
        result.Status = RemoteConfigFetchStatusEnum::Error;
        return result;
    }
    _fetched = std::move(values);
    _lastFetch = now;
    result.Status = RemoteConfigFetchStatusEnum::Success;
    return result;
}

void LocalRemoteConfigService::Activate() {
    if (!_fetched) return;
    // Rebuilt from the defaults, so a key the newest fetch leaves out returns to its default
    // instead of keeping an older fetched value.
    _active = _defaults;
    for (const auto& [key, value] : *_fetched) _active[key] = value;
}

std::optional<RemoteConfigValue> LocalRemoteConfigService::Active(const std::string& key) const {
    auto found = _active.find(key);
    if (found == _active.end()) return std::nullopt;
    return found->second;
}

} // namespace odlet
