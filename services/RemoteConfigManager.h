// The three values the game's operators can change without a release, with
// the local values that hold until a fetch succeeds. A component of "Global
// Controllers", started by Main once the backend is up.
//
// Stand-in: there is no remote service here. The "service" is the StandIn
// fields below: the values a fetch would bring and the status it ends with,
// which tests set to play each outcome. Fetches complete at once and their
// completion reaches the main loop through the dispatcher.
#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace odlet {

enum class RemoteConfigFetchStatusEnum { Pending, Success, Throttled, Error };

class RemoteConfigManager : public engine::Component {
public:
    // The values the game reads, as copied from the service by GetValues.
    int64_t MinimumVersion = 0;
    bool IsCrashReporterEnabled = true;
    bool IsUserFeedbackFormEnabled = false;

    // Once, and only when the backend beside it is initialised.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    void Exit() {}

    // Starts a fetch; onFinished runs on the main loop after the fetch's own
    // completion, whatever its outcome. False (no fetch) before Init.
    bool FetchRemoteConfigDataAsync(std::optional<double> cacheDurationSeconds, std::function<void()> onFinished);
    // The cache duration a fetch asks for: none in a debug build, else the
    // given one or four hours.
    static double CacheDurationFor(std::optional<double> cacheDurationSeconds);
    // Copies the active values into the fields (nothing before Init).
    void GetValues();

    // The stand-in service: what the next fetch brings and how it ends.
    struct Values {
        int64_t MinimumVersion = 0;
        bool IsCrashReporterEnabled = true;
        bool IsUserFeedbackFormEnabled = false;
    };
    std::optional<Values> StandInFetchedValues;
    RemoteConfigFetchStatusEnum StandInFetchStatus = RemoteConfigFetchStatusEnum::Success;

protected:
    void OnDestroy() override;

private:
    void FetchComplete();

    bool _isInitialized = false;
    // The service's active values: the local defaults until a fetch is activated.
    Values _active;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
