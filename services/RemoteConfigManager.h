// The three values the game's operators can change without a release, with
// the local values that hold until a fetch succeeds. A component of "Global
// Controllers", started by Main once the backend is up.
//
// The service is the local one (LocalRemoteConfigService): its "server" is
// remote-config.json in the data folder. A fetch is answered on the main loop
// through the dispatcher, the frame after it is asked for.
#pragma once

#include "engine/scene/Component.h"
#include "services/LocalRemoteConfigService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace odlet {

class RemoteConfigManager : public engine::Component {
public:
    // The values the game reads, as copied from the service by GetValues.
    int64_t MinimumVersion = 0;
    bool IsCrashReporterEnabled = true;
    bool IsUserFeedbackFormEnabled = false;

    // Settings of the local service: fetches an hour before throttling, and
    // whether fetches answer, stay pending or are cancelled.
    int MaxFetchesPerHour = 5;
    RemoteConfigFetchSettingEnum FetchSetting = RemoteConfigFetchSettingEnum::Answer;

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

protected:
    void OnDestroy() override;

private:
    void FetchComplete(const RemoteConfigFetchResult& result);

    bool _isInitialized = false;
    LocalRemoteConfigService _service;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
