// The start-up controller: loads the configuration and the player's records,
// starts the services in their order, watches the skipper stock, reacts to
// save-system failures and to the required version, and saves the records
// when the application loses focus or quits. A component of "Global
// Controllers"; the loading screen runs its loading routine.
#pragma once

#include "core/util/BoolEventArgs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace odlet {

class AdsManager;
class BackendManager;
class NotificationsManager;
class RemoteConfigManager;
class SoundManager;

class Main : public engine::Component {
public:
    // Where the configuration assets are read from; the shipped folder unless
    // the scene (or a test) says otherwise.
    std::string ConfigFolder;

    // The loading routine: runs once; later calls end at once.
    engine::Routine DoWaitLoad();
    bool IsLoaded() const { return _isLoaded; }
    // Start-up stopped on missing or damaged shipped data; a box says why.
    bool HasFailedToLoad() const { return _hasFailedToLoad; }

    // The once-a-second refill check of the skipper stock.
    void StartMonitoringSkipperStock();
    void StopMonitoringSkipperStock();
    bool IsMonitoringSkipperStock() const { return _monitorSkipperStock; }

    // The update check against the remote minimum version.
    void CheckForRemoteConfigUpdates();
    // Whether the installed version is below the low 32 bits of the remote
    // minimum, read as a signed number.
    static bool IsUpdateRequired(int appVersion, int64_t minimumVersion);

    // Outcomes of the services and the save system.
    void BackendManager_OnInitializeEvent(const BoolEventArgs& args);
    void OnAchievementsManagerAuthenticateEvent(const BoolEventArgs& args);
    void SaveGameHelper_OnLoadErrorLoadedLock();
    void SaveGameHelper_OnLoadErrorEvent();
    void SaveGameHelper_OnSaveErrorEvent();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool LoadShippedData();
    void StopWithMessage(const std::string& problem);
    // Shows a box after which the run cannot go on: closing it quits, with a
    // non-zero exit status.
    void EndRunWithBox(const std::string& title, const std::string& description);
    void SubscribeToSaveSystem();
    void UnsubscribeFromSaveSystem();
    void StartServices();
    engine::Routine DoOnBackendInitialized();
    void OnDataPrivacyOptOutFetched();
    void StartNotificationsIfAsked();
    void OnRemoteConfigFetched();
    engine::Routine MonitorSkipperStock();
    void ShowLoadErrorAndQuit();
    void SaveRecordsOnStop();
    void ExitServices();
    template <typename T>
    T* Sibling(const char* what);

    bool _isLoaded = false;
    bool _isLoading = false;
    bool _hasFailedToLoad = false;

    // Services, set when each is started: only started ones are stopped.
    BackendManager* _backendManager = nullptr;
    bool _isAnalyticsStarted = false;
    AdsManager* _adsManager = nullptr;
    NotificationsManager* _notificationsManager = nullptr;
    RemoteConfigManager* _remoteConfigManager = nullptr;
    SoundManager* _soundManager = nullptr;
    bool _isAchievementsStarted = false;

    // Subscription tokens (0: not subscribed).
    int _backendSubscription = 0;
    int _authenticateSubscription = 0;
    int _loadErrorLoadedLockSubscription = 0;
    int _loadErrorSubscription = 0;
    int _saveErrorSubscription = 0;

    engine::RoutineHandle _skipperStockRoutine;
    bool _monitorSkipperStock = false;
    // Cleared when Main goes, so a fetch answer still queued finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
