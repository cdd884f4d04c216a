// Remote configuration over the local service: the defaults, the fetch and
// the status handling.
#include "services/RemoteConfigManager.h"

#include "core/util/AppVersion.h"
#include "core/util/DebugHelper.h"
#include "engine/base/MainThreadDispatcher.h"
#include "services/BackendManager.h"
#include "services/LocalServiceFiles.h"

namespace odlet {

namespace {

// Each key has one type, given by its default in Init and expected again in GetValues; std::get
// throws on another type, so the two must change together.
constexpr const char* MinimumVersionKey = "MinimumVersion";
constexpr const char* CrashReporterKey = "IsCrashReporterEnabled";
constexpr const char* FeedbackFormKey = "IsUserFeedbackFormEnabled";

} // namespace

// Without the backend it returns with _isInitialized unset, so Init can be called again later. The
// defaults go into the service only; the public fields keep their own initial values until
// GetValues copies over them.
void RemoteConfigManager::Init() {
    if (_isInitialized) return;
    auto* backend = GetComponent<BackendManager>();
    if (backend == nullptr || !backend->IsInitialized()) {
        DebugHelper::LogWarning("(RemoteConfigManager) Not initialized because the backend manager was not");
        return;
    }
    // The local defaults: the installed version never asks for an update.
    _service.SetDefaults(
        {{MinimumVersionKey, int64_t(AppVersion::AsInt())}, {CrashReporterKey, true}, {FeedbackFormKey, false}});
    _service.ServerFile = LocalServiceFiles::InDataFolder(LocalServiceFiles::RemoteConfig);
    DebugHelper::Log("(RemoteConfigManager) Local service: fetches read " + _service.ServerFile, true);
    DebugHelper::Log("(RemoteConfigManager) Initialized");
    _isInitialized = true;
}

double RemoteConfigManager::CacheDurationFor(std::optional<double> cacheDurationSeconds) {
    constexpr double FourHours = 4 * 3600.0;
    // A debug build ignores even a duration the caller gave. Otherwise no value means 14400 s,
    // while a given 0 stays 0 and is not replaced by the four hours.
    if (DebugHelper::IsDebugBuild()) return 0.0;
    return cacheDurationSeconds.value_or(FourHours);
}

// True means only that the fetch is queued; the fields still hold the earlier values when this
// returns, so code that needs the new ones belongs in onFinished.
bool RemoteConfigManager::FetchRemoteConfigDataAsync(std::optional<double> cacheDurationSeconds,
                                                     std::function<void()> onFinished) {
    if (!_isInitialized) return false;
    double cache = CacheDurationFor(cacheDurationSeconds);
    DebugHelper::Log("(RemoteConfigManager) Fetching with a cache of " + std::to_string(cache) + " s");
    std::weak_ptr<bool> alive = _alive;
    engine::MainThreadDispatcher::Post([this, alive, cache, onFinished = std::move(onFinished)] {
        // The component may be destroyed before the main loop gets here. Then there is no fetch,
        // and onFinished is not called either.
        if (alive.expired()) return;
        // The settings are copied when the fetch runs, so a change made after the request still
        // counts for it.
        _service.MaxFetchesPerHour = MaxFetchesPerHour;
        _service.FetchSetting = FetchSetting;
        // The result is handled before onFinished is called, so the callback sees the fields
        // already updated.
        FetchComplete(_service.Fetch(cache, engine::WallClock::Now()));
        if (onFinished) onFinished();
    });
    return true;
}

// Cancelled and Faulted only add to the log; the status alone decides what happens to the values.
// Pending and Error leave the fields as they are.
void RemoteConfigManager::FetchComplete(const RemoteConfigFetchResult& result) {
    if (result.Cancelled) DebugHelper::Log("(RemoteConfigManager) Fetch canceled");
    if (result.Faulted) {
        DebugHelper::LogWarning("(RemoteConfigManager) Bad remote values, the last ones are kept: " + result.Error);
        DebugHelper::Log("(RemoteConfigManager) Fetch encountered an error");
    }
    switch (result.Status) {
    case RemoteConfigFetchStatusEnum::Pending:
        DebugHelper::Log("(RemoteConfigManager) Latest Fetch call still pending.");
        return;
    case RemoteConfigFetchStatusEnum::Success:
        // Activation comes first because GetValues reads the active values; the other way round,
        // the fields would lag one fetch behind.
        _service.Activate();
        GetValues();
        return;
    case RemoteConfigFetchStatusEnum::Throttled:
        DebugHelper::Log("(RemoteConfigManager) Fetch throttled until " +
                         engine::WallClock::ToLocalText(result.ThrottledUntil));
        // Nothing new is activated here; the fields are copied again from the values already
        // active.
        GetValues();
        return;
    case RemoteConfigFetchStatusEnum::Error:
        DebugHelper::Log("(RemoteConfigManager) Fetch failed for unknown reason");
        return;
    }
}

void RemoteConfigManager::GetValues() {
    if (!_isInitialized) return;
    // A key with no active value leaves its field unchanged, here and in the two lines below.
    if (auto value = _service.Active(MinimumVersionKey)) MinimumVersion = std::get<int64_t>(*value);
    if (auto value = _service.Active(CrashReporterKey)) IsCrashReporterEnabled = std::get<bool>(*value);
    if (auto value = _service.Active(FeedbackFormKey)) IsUserFeedbackFormEnabled = std::get<bool>(*value);
}

// Expires the weak pointers held by queued fetches, so they return before touching this object.
void RemoteConfigManager::OnDestroy() { _alive.reset(); }

} // namespace odlet
