// Local reminders and push messages. A component of "Global Controllers",
// started by Main (or later by the menu, once the player has been asked).
//
// The local notification service is a store in the data folder
// (reminders.json, LocalNotificationStore) and a waiter process, started by
// argument list when reminders are scheduled, that shows each one at its time
// through the desktop's notification service, if there is one; withdrawing
// the reminders stops the waiter by its recorded id. Push messages are JSON
// files dropped into the data folder's push-spool folder, read off the main
// loop while the backend is up; each one's body is shown as a toast.
#pragma once

#include "engine/base/WallClock.h"
#include "engine/scene/Component.h"
#include "services/LocalNotificationStore.h"
#include "services/PushSpoolWatcher.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

// What the reminders are made of, read from the records, the settings and
// the texts at scheduling time.
struct ReminderInputs {
    int SkipperStock = 0;
    int MaxNbSkippersToTriggerSkipperStockNotification = 2;
    std::optional<engine::SystemTime> FullyRestockDateTime;
    int MinNbMinutesToTriggerOpenChestNotification = 1440;
    double GoldChestSecondsLeft = 0;
    double WoodChestSecondsLeft = 0;
    std::string SkippersRefilledTitle;
    std::string SkippersRefilledMessage;
    std::string GoldChestReadyTitle;
    std::string WoodChestReadyTitle;
    std::string TimeToOpenChestMessage;
};

class NotificationsManager : public engine::Component {
public:
    // Whose reminders these are in the shared store.
    static constexpr const char* Owner = "odlet";

    void Init();
    void Exit();
    bool IsInitialized() const { return _isInitialized; }

    // Wired by the composition root: the reminders' inputs (nullopt before
    // the records are loaded), the toast, and the waiter's program (empty:
    // no waiter, the reminders only wait in the store).
    std::function<std::optional<ReminderInputs>()> InputsSource;
    std::function<void(const std::string& text)> ShowToast;
    std::string WaiterProgram;

    void ScheduleNotifications();
    void CancelAll();
    void OnBackendMessageReceived(const PushMessage& message);

    // The call-back data of the notification that opened the game, if one
    // did. The desktop's notifications here do not open the game, and no
    // reminder carries call-back data, so there is none.
    std::optional<std::string> GetCallback() const { return _launchCallback; }

    LocalNotificationStore& Store() { return _store; }
    // The folder push messages are dropped into.
    static std::string SpoolFolder();

protected:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void ScheduleSkipperStockRefillNotification(const ReminderInputs& inputs);
    void ScheduleChestNotification(const ReminderInputs& inputs, bool gold);
    bool Schedule(engine::SystemTime fireAt, const std::string& title, const std::string& body);
    void StartWaiter();
    void StopWaiter();

    bool _isInitialized = false;
    std::optional<std::string> _launchCallback;
    LocalNotificationStore _store;
    PushSpoolWatcher _spool;
};

} // namespace odlet
