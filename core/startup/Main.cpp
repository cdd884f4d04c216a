// Start-up, service order, the version check, the skipper monitor and the
// saves at focus loss and quit.
#include "core/startup/Main.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/localization/LocalizationTerms.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/StartupData.h"
#include "core/util/DebugHelper.h"
#include "core/util/view/ApplicationHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/base/Paths.h"
#include "engine/localization/Format.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"
#include "progress/GameCompletion.h"
#include "services/AchievementsManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "services/CrashReporter.h"
#include "services/NotificationsManager.h"
#include "services/RemoteConfigManager.h"

#include <cstdint>

namespace odlet {

namespace {

// Words for the log line, where std::to_string would print 1 or 0.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The exit status of a run that ended on a box saying it cannot go on.
constexpr int ExitStatusCannotGoOn = 1;

// What the load-error box says: what became of the progress file, and where
// what is kept is.
std::string LoadErrorDescription(const GuardedLoadFailure& failure) {
    using Terms = LocalizationTerms::error;
    const std::string& parked = failure.ParkedFileName;
    const std::string& folder = failure.Folder;
    switch (failure.Kind) {
    case GuardedLoadFailureEnum::NotParked:
        // This text gets the progress file's own name; the other cases start with the parked name.
        return engine::Format(Terms::loading_data_desc_not_parked(), failure.FileName, folder);
    case GuardedLoadFailureEnum::ParkedUnreadable:
        return engine::Format(Terms::loading_data_desc_parked_unreadable(), parked, folder);
    case GuardedLoadFailureEnum::ParkedBlocked:
        // Here and in the next case the text names both files, the parked one and the one it came
        // from.
        return engine::Format(Terms::loading_data_desc_parked_blocked(), parked, folder, failure.FileName);
    case GuardedLoadFailureEnum::ParkedNotRestored:
        return engine::Format(Terms::loading_data_desc_parked_not_restored(), parked, folder, failure.FileName);
    // These kinds leave the switch for the general text below, so a failure without a more precise
    // kind still gets a description.
    case GuardedLoadFailureEnum::Parked:
    case GuardedLoadFailureEnum::None: break;
    }
    return engine::Format(Terms::loading_data_desc(), parked, folder);
}

// What the save-error box says: the cause the system gave, as far as the
// player can act on it.
std::string SaveErrorDescription(const SaveFailure& failure) {
    using Terms = LocalizationTerms::error;
    const std::string& folder = engine::Paths::PersistentDataPath();
    switch (failure.Cause) {
    // The only cause whose text takes no folder.
    case SaveFailureCauseEnum::NoSpace: return Terms::saving_data_desc_no_space();
    case SaveFailureCauseEnum::NoPermission: return engine::Format(Terms::saving_data_desc_no_permission(), folder);
    case SaveFailureCauseEnum::Other:
    case SaveFailureCauseEnum::None: break;
    }
    return engine::Format(Terms::saving_data_desc(), folder);
}

} // namespace

// Finds a component on Main's own game object. A missing one is logged and comes back as null, so
// callers assign and test in one condition and skip that service while the rest of start-up goes
// on.
template <typename T>
T* Main::Sibling(const char* what) {
    T* found = GetComponent<T>();
    if (found == nullptr) DebugHelper::LogError(std::string("(Main) No ") + what + " beside Main: it is not started");
    return found;
}

// --- loading -------------------------------------------------------------------

engine::Routine Main::DoWaitLoad() {
    // The waiting caller gets no result of its own: it has to ask IsLoaded() afterwards, as the
    // loading screen does, because the first load may have failed.
    if (_isLoading) {
        // A second caller waits for the first load instead of running it again.
        co_await engine::WaitUntil([this] { return !_isLoading; });
        co_return;
    }
    // A failed load is final too: running it again would put up a second box for the same problem.
    if (_isLoaded || _hasFailedToLoad) co_return;
    _isLoading = true;

    DebugHelper::Log(std::string(engine::Application::ProductName()) + " - Version: " + engine::Application::Version() +
                         " - " + engine::Application::PlatformName() + " - Resolution: " +
                         std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height()),
                     true);
    // Comes first because the steps below rely on it: the frame rate is read from the settings,
    // and the save-error boxes use translated texts.
    if (!LoadShippedData()) {
        _isLoading = false;
        _hasFailedToLoad = true;
        co_return;
    }
    // Phones and tablets cap the frame rate to save the battery; a desktop
    // window follows the display's refresh.
    if (engine::Application::IsMobilePlatform())
        if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(ConfigRegistry::Settings->TargetFPS);

    SaveGameHelper::Init();
    // Must come before the records are loaded, or an error raised during that load would find no
    // handler and the player would see no box.
    SubscribeToSaveSystem();
    // Every record is loaded before any service starts.
    UserDataManager::Load();
    // Services read the records as they start: analytics takes the privacy switch, and
    // notifications ask whether the player has been asked.
    StartServices();
    StartMonitoringSkipperStock();
    engine::TweenManager::SetDefaultEase(engine::EaseEnum::Linear);

    // Both flags are settled before the wait below, so a caller arriving during that frame returns
    // at once. From here on, focus loss and quit also write the records.
    _isLoaded = true;
    _isLoading = false;
    co_await engine::WaitEndOfFrame();
}

bool Main::LoadShippedData() {
    // An empty ConfigFolder means the shipped folder; a scene or test has to set the field before
    // the load starts.
    std::string folder = ConfigFolder.empty() ? StartupData::DefaultConfigFolder() : ConfigFolder;
    ConfigLoadResult config = StartupData::LoadConfiguration(folder);
    // Logged before the result is tested, so warnings show up even when the configuration then
    // fails.
    for (const std::string& warning : config.Warnings) DebugHelper::LogWarning("(Main) " + warning);
    if (!config) {
        StopWithMessage(config.Error);
        return false;
    }
    std::string error;
    // Reached only with a good configuration, so one run reports at most one of the two problems.
    if (!StartupData::LoadLocalization(error)) {
        StopWithMessage(error);
        return false;
    }
    return true;
}

void Main::StopWithMessage(const std::string& problem) {
    DebugHelper::LogError("(Main) Cannot start: " + problem);
    // Without the shipped data there are no translated texts either, so the
    // box says it in plain words and names the file.
    EndRunWithBox("Odlet cannot start", "Its data is damaged or missing: " + problem);
}

void Main::EndRunWithBox(const std::string& title, const std::string& description) {
    // Set before either way of ending, so the run reports status 1 whether the box is closed or
    // Quit is called here.
    engine::Application::SetExitStatus(ExitStatusCannotGoOn);
    if (auto* box = GetComponent<MessageBoxUIController>()) {
        box->ShowAndQuitOnClose(title, description);
    } else {
        // Without a box nothing could end the run later: it ends now.
        DebugHelper::LogError("(Main) No message box to say: " + title + ": " + description);
        engine::Application::Quit();
    }
}

void Main::SubscribeToSaveSystem() {
    // The handlers capture this as a plain pointer, so they must be unsubscribed before Main goes.
    // They ignore the event's arguments and read the details from SaveGameHelper.
    _loadErrorLoadedLockSubscription = SaveGameHelper::OnLoadErrorLoadedLock.Subscribe(
        [this](const void*, const engine::NoArgs&) { SaveGameHelper_OnLoadErrorLoadedLock(); });
    _loadErrorSubscription = SaveGameHelper::OnLoadErrorEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { SaveGameHelper_OnLoadErrorEvent(); });
    _saveErrorSubscription = SaveGameHelper::OnSaveErrorEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { SaveGameHelper_OnSaveErrorEvent(); });
}

void Main::UnsubscribeFromSaveSystem() {
    SaveGameHelper::OnLoadErrorLoadedLock.Unsubscribe(_loadErrorLoadedLockSubscription);
    SaveGameHelper::OnLoadErrorEvent.Unsubscribe(_loadErrorSubscription);
    SaveGameHelper::OnSaveErrorEvent.Unsubscribe(_saveErrorSubscription);
    // Back to 0, the mark for not subscribed, since this runs at quit and again on destruction.
    _loadErrorLoadedLockSubscription = _loadErrorSubscription = _saveErrorSubscription = 0;
}

// --- services ------------------------------------------------------------------

void Main::StartServices() {
    // Subscribed before Init, so an answer given while Init is still running is not missed.
    _authenticateSubscription = AchievementsManager::OnAuthenticateEvent.Subscribe(
        [this](const void*, const BoolEventArgs& args) { OnAchievementsManagerAuthenticateEvent(args); });
    AchievementsManager::Init();
    _isAchievementsStarted = true;

    if ((_backendManager = Sibling<BackendManager>("backend manager"))) {
        // The remaining services wait for this event: its handler decides which of them start. As
        // above, the subscription comes before Init.
        _backendSubscription = _backendManager->OnInitializeEvent.Subscribe(
            [this](const void*, const BoolEventArgs& args) { BackendManager_OnInitializeEvent(args); });
        _backendManager->Init();
    }
    if ((_soundManager = Sibling<SoundManager>("sound manager"))) _soundManager->Init();
}

void Main::BackendManager_OnInitializeEvent(const BoolEventArgs& args) {
    // Handles one answer only: a second one would start the dependent services again.
    if (_backendManager) _backendManager->OnInitializeEvent.Unsubscribe(_backendSubscription);
    _backendSubscription = 0;
    if (!args.Value) {
        // Advertising and local reminders need no backend; analytics, remote
        // values and push messages do.
        if ((_adsManager = Sibling<AdsManager>("ads manager"))) _adsManager->Init();
        StartNotificationsIfAsked();
        return;
    }
    // Run as a routine because the work is spread over more than one frame.
    StartRoutine(DoOnBackendInitialized());
}

engine::Routine Main::DoOnBackendInitialized() {
    // Analytics and ads start first; remote values and notifications follow a frame later.
    OnDataPrivacyOptOutFetched();
    co_await engine::WaitEndOfFrame();
    if ((_remoteConfigManager = Sibling<RemoteConfigManager>("remote configuration manager"))) {
        _remoteConfigManager->Init();
        // Asks for the values right after Init; the check itself returns without fetching if the
        // manager is not initialized.
        CheckForRemoteConfigUpdates();
    }
    StartNotificationsIfAsked();
}

void Main::StartNotificationsIfAsked() {
    // Until the player has been asked, the manager is not even looked up, and its pointer stays
    // null, so ExitServices skips it.
    if (!UserDataManager::GameCompletion().UserHasBeenAskedToAllowNotifications()) return;
    if ((_notificationsManager = Sibling<NotificationsManager>("notifications manager"))) _notificationsManager->Init();
}

void Main::OnDataPrivacyOptOutFetched() {
    // Analytics is told both whether the backend is up and what the player chose about data
    // privacy, which is why the records must be loaded by now.
    AnalyticsManager::Init(_backendManager && _backendManager->IsInitialized(),
                           UserDataManager::UserPreferences().IsDataPrivacyEnabled);
    _isAnalyticsStarted = true;
    // The counterpart of the start in the failure branch: a backend answer takes one path or the
    // other, so it starts ads once.
    if ((_adsManager = Sibling<AdsManager>("ads manager"))) _adsManager->Init();
}

void Main::OnAchievementsManagerAuthenticateEvent(const BoolEventArgs& args) {
    AchievementsManager::OnAuthenticateEvent.Unsubscribe(_authenticateSubscription);
    _authenticateSubscription = 0;
    // Completed achievements are looked through only after a successful sign-in; a failed one just
    // ends the subscription.
    if (args.Value) AchievementsManager::CheckForAlreadyCompletedAchievements();
}

// --- the version check -----------------------------------------------------------

void Main::CheckForRemoteConfigUpdates() {
    // The method is public, so it may be called before the manager exists or is ready; it then
    // does nothing.
    if (_remoteConfigManager == nullptr || !_remoteConfigManager->IsInitialized()) return;
    // A weak copy travels with the callback. OnDestroy drops the only owner, so a late answer sees
    // it expired and returns before touching this.
    std::weak_ptr<bool> alive = _alive;
    _remoteConfigManager->FetchRemoteConfigDataAsync(std::nullopt, [this, alive] {
        if (!alive.expired()) OnRemoteConfigFetched();
    });
}

// An equal version passes: 5 against 5 needs no update, 4 against 5 does. For large values,
// 4294967297 keeps only its low bits and counts as 1, while 2147483648 becomes -2147483648, which
// no positive version is below.
bool Main::IsUpdateRequired(int appVersion, int64_t minimumVersion) {
    // Only the low 32 bits count, read as a signed number, so a value the
    // operators typed too large wraps instead of locking every player out.
    auto minimum = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(minimumVersion) & 0xFFFFFFFFu));
    return appVersion < minimum;
}

void Main::OnRemoteConfigFetched() {
    const RemoteConfigManager& values = *_remoteConfigManager;
    DebugHelper::Log("Remote Config Values : MinimumVersion=" + std::to_string(values.MinimumVersion) +
                     ", IsCrashReporterEnabled=" + TrueFalse(values.IsCrashReporterEnabled) +
                     ", IsUserFeedbackFormEnabled=" + TrueFalse(values.IsUserFeedbackFormEnabled));
    // The values are logged first, so the log shows them even when no update is needed.
    if (!IsUpdateRequired(ApplicationHelper::GetAppVersionAsInt(), values.MinimumVersion)) return;
    DebugHelper::LogWarning("User should update the app");
    EndRunWithBox(LocalizationTerms::error::update_required(), LocalizationTerms::error::please_update());
}

// --- the skipper stock -------------------------------------------------------------

void Main::StartMonitoringSkipperStock() {
    // Ends an earlier monitor first, so calling this twice does not leave two loops updating the
    // stock.
    StopRoutine(_skipperStockRoutine);
    _monitorSkipperStock = true;
    _skipperStockRoutine = StartRoutine(MonitorSkipperStock());
}

void Main::StopMonitoringSkipperStock() {
    // The flag ends the loop's condition and StopRoutine ends a wait in progress;
    // IsMonitoringSkipperStock() reports the flag.
    _monitorSkipperStock = false;
    StopRoutine(_skipperStockRoutine);
    _skipperStockRoutine.Reset();
}

engine::Routine Main::MonitorSkipperStock() {
    const engine::WaitSeconds interval(1);
    while (_monitorSkipperStock) {
        // Waits before updating, so the first check comes a second after the start rather than at
        // once.
        co_await interval;
        // The record is asked for again on each lap instead of being kept across the wait.
        UserDataManager::GameCompletion().SkipperStock().UpdateSkipperStock();
    }
}

// --- save-system failures ------------------------------------------------------------

void Main::SaveGameHelper_OnLoadErrorLoadedLock() {
    DebugHelper::LogError("Error while loading data, loaded lock backup instead");
    // Same ending as a plain load error; only the log line tells that the lock backup was loaded.
    ShowLoadErrorAndQuit();
}

void Main::SaveGameHelper_OnLoadErrorEvent() {
    DebugHelper::LogError("Error while loading data");
    ShowLoadErrorAndQuit();
}

void Main::ShowLoadErrorAndQuit() {
    const GuardedLoadFailure& failure = SaveGameHelper::LastGuardedLoadFailure();
    // The technical reason goes to the log only; the box gets the player's wording.
    if (!failure.Reason.empty()) DebugHelper::LogError("(Main) " + failure.FileName + ": " + failure.Reason);
    EndRunWithBox(LocalizationTerms::error::loading_data_title(), LoadErrorDescription(failure));
    // Sent after the box is up; a missing reporter is logged and the box still ends the run.
    if (auto* reporter = Sibling<CrashReporter>("crash reporter")) reporter->SendUserReportWithSaveFiles();
}

void Main::SaveGameHelper_OnSaveErrorEvent() {
    DebugHelper::LogError("Error while saving data");
    if (auto* reporter = Sibling<CrashReporter>("crash reporter")) reporter->SendUserReportWithSaveFiles();
    // Show, unlike ShowAndQuitOnClose, does not tie closing the box to quitting: a failed save
    // does not end the run. Without a box the failure is only logged and reported.
    if (auto* box = GetComponent<MessageBoxUIController>())
        box->Show(LocalizationTerms::error::saving_data_title(),
                  SaveErrorDescription(SaveGameHelper::LastSaveFailure()));
}

// --- focus loss and quit ---------------------------------------------------------------

void Main::SaveRecordsOnStop() {
    // The progress record is not among them: each of its changes saved it.
    UserDataManager::SaveDeck();
    // The time records are written here because the once-a-second monitor may have changed the
    // stock since the last save.
    UserDataManager::SaveSkipperStockDateTimes();
    UserDataManager::SaveChestDateTimes();
    UserDataManager::SaveUserPreferences();
    UserDataManager::SaveUserStatData();
    UserDataManager::SaveDailies();
}

void Main::OnApplicationFocus(bool hasFocus) {
    // Gaining focus saves nothing, and neither does losing it before the records are loaded, when
    // defaults could replace the player's files.
    if (!hasFocus && _isLoaded) SaveRecordsOnStop();
}

void Main::ExitServices() {
    // The flag stands in for a pointer, as AchievementsManager is used through static calls;
    // analytics has one for the same reason.
    if (_isAchievementsStarted) {
        AchievementsManager::OnAuthenticateEvent.Unsubscribe(_authenticateSubscription);
        _authenticateSubscription = 0;
        AchievementsManager::Exit();
        _isAchievementsStarted = false;
    }
    // A null pointer means the service was not started or has already been stopped.
    if (_soundManager) _soundManager->Exit();
    if (_remoteConfigManager) _remoteConfigManager->Exit();
    if (_adsManager) _adsManager->Exit();
    if (_notificationsManager) _notificationsManager->Exit();
    if (_isAnalyticsStarted) AnalyticsManager::Exit();
    // Cleared so that a second call finds nothing left to stop.
    _soundManager = nullptr;
    _remoteConfigManager = nullptr;
    _adsManager = nullptr;
    _notificationsManager = nullptr;
    _isAnalyticsStarted = false;
    // After this, a late backend answer no longer reaches Main and cannot start services that were
    // just stopped.
    if (_backendManager) _backendManager->OnInitializeEvent.Unsubscribe(_backendSubscription);
    _backendSubscription = 0;
}

void Main::OnApplicationQuit() {
    ExitServices();
    // Stopped before the records are written, so the monitor makes no further change to the stock
    // behind the save.
    StopMonitoringSkipperStock();
    // Records that were never loaded (start-up stopped early) are not written
    // over the player's files.
    if (_isLoaded) SaveRecordsOnStop();
    // Comes after the saves, so an error in one of them still reaches its handler, and before the
    // save system itself is shut down.
    UnsubscribeFromSaveSystem();
    SaveGameHelper::Exit();
}

void Main::OnDestroy() {
    // Expires the weak copies held by pending fetch callbacks.
    _alive.reset();
    // Static events must not keep handlers of a Main that is gone.
    UnsubscribeFromSaveSystem();
    AchievementsManager::OnAuthenticateEvent.Unsubscribe(_authenticateSubscription);
    // Clears the shared pointer only if it still names this object, so a newer \"Global
    // Controllers\" registered in the meantime stays in place.
    if (PersistenceManager::GlobalControllers() == GetGameObject()) PersistenceManager::SetGlobalControllers(nullptr);
}

} // namespace odlet
