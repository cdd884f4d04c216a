// The remote configuration stand-in: local defaults, an immediate fetch and
// the status handling the real service needs.
#include "services/RemoteConfigManager.h"

#include "core/util/AppVersion.h"
#include "core/util/DebugHelper.h"
#include "engine/base/MainThreadDispatcher.h"
#include "services/BackendManager.h"

namespace odlet {

void RemoteConfigManager::Init() {
    if (_isInitialized) return;
    auto* backend = GetComponent<BackendManager>();
    if (backend == nullptr || !backend->IsInitialized()) {
        DebugHelper::LogWarning("(RemoteConfigManager) Not initialized because the backend manager was not");
        return;
    }
    // The local defaults: the installed version never asks for an update.
    _active = Values{AppVersion::AsInt(), true, false};
    DebugHelper::Log("(RemoteConfigManager) Stand-in: no remote service, fetches bring the local values", true);
    DebugHelper::Log("(RemoteConfigManager) Initialized");
    _isInitialized = true;
}

double RemoteConfigManager::CacheDurationFor(std::optional<double> cacheDurationSeconds) {
    constexpr double FourHours = 4 * 3600.0;
    if (DebugHelper::IsDebugBuild()) return 0.0;
    return cacheDurationSeconds.value_or(FourHours);
}

bool RemoteConfigManager::FetchRemoteConfigDataAsync(std::optional<double> cacheDurationSeconds,
                                                     std::function<void()> onFinished) {
    if (!_isInitialized) return false;
    DebugHelper::Log("(RemoteConfigManager) Fetching with a cache of " +
                     std::to_string(CacheDurationFor(cacheDurationSeconds)) + " s");
    std::weak_ptr<bool> alive = _alive;
    engine::MainThreadDispatcher::Post([this, alive, onFinished = std::move(onFinished)] {
        if (alive.expired()) return;
        FetchComplete();
        if (onFinished) onFinished();
    });
    return true;
}

void RemoteConfigManager::FetchComplete() {
    switch (StandInFetchStatus) {
    case RemoteConfigFetchStatusEnum::Pending:
        DebugHelper::Log("(RemoteConfigManager) Latest Fetch call still pending.");
        return;
    case RemoteConfigFetchStatusEnum::Success:
        if (StandInFetchedValues) _active = *StandInFetchedValues;
        GetValues();
        return;
    case RemoteConfigFetchStatusEnum::Throttled:
        DebugHelper::Log("(RemoteConfigManager) Fetch throttled until later");
        GetValues();
        return;
    case RemoteConfigFetchStatusEnum::Error:
        DebugHelper::Log("(RemoteConfigManager) Fetch failed for unknown reason");
        return;
    }
}

void RemoteConfigManager::GetValues() {
    if (!_isInitialized) return;
    MinimumVersion = _active.MinimumVersion;
    IsCrashReporterEnabled = _active.IsCrashReporterEnabled;
    IsUserFeedbackFormEnabled = _active.IsUserFeedbackFormEnabled;
}

void RemoteConfigManager::OnDestroy() { _alive.reset(); }

} // namespace odlet
