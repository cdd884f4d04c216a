// Local reminders in the store, the waiter that shows them, and push messages
// from the spool.
#include "services/NotificationsManager.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "services/BackendManager.h"
#include "services/LocalServiceFiles.h"
#include "services/ReminderWaiter.h"

namespace odlet {

// The store gets its path here and not in Init, because OnApplicationPause calls CancelAll whether
// or not Init has run.
void NotificationsManager::Awake() { _store.SetPath(LocalServiceFiles::InDataFolder(LocalServiceFiles::Reminders)); }

std::string NotificationsManager::SpoolFolder() {
    return LocalServiceFiles::InDataFolder(LocalServiceFiles::PushSpool);
}

// Reminders do not need the backend, so without it only the push part is left out and the manager
// still counts as initialized. A second call stops at the first check, so the backend has to be up
// before the first one for push messages to be read.
void NotificationsManager::Init() {
    if (_isInitialized) {
        DebugHelper::LogWarning("(NotificationsManager) Already initialized.");
        return;
    }
    DebugHelper::Log(
        "(NotificationsManager) Local reminders in " + _store.Path() + ", push messages from " + SpoolFolder(), true);
    auto* backend = GetComponent<BackendManager>();
    if (backend != nullptr && backend->IsInitialized()) {
        // The worker may find a file before Init ends, but the message is posted to the main loop,
        // so the handler runs after _isInitialized is set below.
        _spool.Start(SpoolFolder(), [this](const PushMessage& message) { OnBackendMessageReceived(message); });
    } else {
        DebugHelper::LogWarning("(NotificationsManager) Push notifications not initialized because the backend manager "
                                "was not");
    }
    _isInitialized = true;
    DebugHelper::Log("(NotificationsManager) Initialized");
}

// Ends the push messages only: _isInitialized stays set and the store is untouched, so a later
// pause or quit still schedules reminders.
void NotificationsManager::Exit() {
    _spool.Stop();
    DebugHelper::Log("(NotificationsManager) Exit", true);
}

// The waiter comes last because it reads its list of reminders once, when it starts; one added
// after that would not be shown by it.
void NotificationsManager::ScheduleNotifications() {
    if (!_isInitialized) return;
    std::optional<ReminderInputs> inputs = InputsSource ? InputsSource() : std::nullopt;
    if (!inputs) return;
    ScheduleSkipperStockRefillNotification(*inputs);
    ScheduleChestNotification(*inputs, true);
    ScheduleChestNotification(*inputs, false);
    StartWaiter();
}

void NotificationsManager::ScheduleSkipperStockRefillNotification(const ReminderInputs& inputs) {
    // The threshold is exclusive: with the default of 2, a stock of 0 or 1 gets a reminder and a
    // stock of 2 does not.
    if (inputs.SkipperStock >= inputs.MaxNbSkippersToTriggerSkipperStockNotification) return;
    if (!inputs.FullyRestockDateTime) {
        DebugHelper::LogWarning("(NotificationsManager) ScheduleSkipperStockRefillNotification: datetime is null");
        return;
    }
    if (Schedule(*inputs.FullyRestockDateTime, inputs.SkippersRefilledTitle, inputs.SkippersRefilledMessage))
        DebugHelper::Log("(NotificationsManager) Skipper Stock notification scheduled at " +
                         engine::WallClock::ToLocalText(*inputs.FullyRestockDateTime));
}

void NotificationsManager::ScheduleChestNotification(const ReminderInputs& inputs, bool gold) {
    // One reading of the clock serves both sides of the comparison below, so it compares the
    // durations alone. With the default 1440 minutes (86400 s), a chest with 86400 s left is
    // skipped and one with 86401 s left is scheduled.
    engine::SystemTime now = engine::WallClock::Now();
    engine::SystemTime fireAt =
        engine::WallClock::AddSeconds(now, gold ? inputs.GoldChestSecondsLeft : inputs.WoodChestSecondsLeft);
    // A chest that opens within a day of leaving the game gets no reminder.
    if (engine::WallClock::AddSeconds(now, inputs.MinNbMinutesToTriggerOpenChestNotification * 60.0) >= fireAt) return;
    if (Schedule(fireAt, gold ? inputs.GoldChestReadyTitle : inputs.WoodChestReadyTitle, inputs.TimeToOpenChestMessage))
        DebugHelper::Log(std::string("(NotificationsManager) ") + (gold ? "Gold" : "Wood") +
                         " Chest : notification scheduled at  " + engine::WallClock::ToLocalText(fireAt));
}

bool NotificationsManager::Schedule(engine::SystemTime fireAt, const std::string& title, const std::string& body) {
    if (!_isInitialized) {
        DebugHelper::LogWarning("Trying to Schedule a local notification but NotificationsManager is not initialized "
                                "==> initializing it now...");
        Init();
        return false;
    }
    LocalReminder reminder;
    // The owner is the mark by which CancelAll removes our reminders and the waiter picks them
    // out; one stored without it would be neither shown nor withdrawn.
    reminder.Owner = Owner;
    reminder.FireAt = fireAt;
    reminder.Title = title;
    reminder.Body = body;
    reminder.SmallIcon = "skipper_notif";
    reminder.LargeIcon = "app_icon";
    reminder.Sound = "notif";
    reminder.Channel = Owner;
    return _store.Add(reminder).has_value();
}

// The waiter is stopped before the store is emptied, so it does not go on showing reminders while
// they are being withdrawn. Other owners' reminders stay.
void NotificationsManager::CancelAll() {
    StopWaiter();
    _store.RemoveOwnedBy(Owner);
    DebugHelper::Log("(NotificationsManager) Local notifications cancelled");
}

void NotificationsManager::StartWaiter() {
    if (WaiterProgram.empty() || _store.Reminders().empty()) return;
    // The id is kept in the store, not in a field, because the waiter is meant to outlive the
    // game: the next run finds it there and can stop it. The program goes with it so that a reused
    // id can be told from our waiter.
    if (std::optional<int> pid = ReminderWaiter::Start(WaiterProgram, _store.Path()))
        _store.SetWaiter(ReminderWaiterRecord{*pid, WaiterProgram});
}

void NotificationsManager::StopWaiter() {
    std::optional<ReminderWaiterRecord> waiter = _store.Waiter();
    if (!waiter) return;
    ReminderWaiter::Stop(*waiter);
    // Cleared even when the process had already ended by itself, so an old id is not looked up
    // again.
    _store.SetWaiter(std::nullopt);
}

void NotificationsManager::OnApplicationPause(bool isPaused) {
    // Coming back withdraws what the last absence left, started or not.
    CancelAll();
    // The withdrawal above also matters on the way out: two pauses in a row leave one set of
    // reminders and one waiter, not two.
    if (isPaused) ScheduleNotifications();
}

void NotificationsManager::OnApplicationQuit() {
    if (!_isInitialized) return;
    // A pause may have scheduled already; without this, the quit would add the same reminders
    // again and overwrite the record of a waiter that still runs.
    CancelAll();
    ScheduleNotifications();
}

void NotificationsManager::OnBackendMessageReceived(const PushMessage& message) {
    DebugHelper::Log("(NotificationsManager) OnBackendMessageReceived");
    // A message with data alone is accepted but shows nothing, as there is no body for a toast.
    if (!_isInitialized || !message.HasNotification) return;
    if (!message.Data.empty())
        DebugHelper::Log("(NotificationsManager) Push notification received: " + message.Body +
                         " with data dictionary of " + std::to_string(message.Data.size()) + " keys");
    else
        DebugHelper::Log("(NotificationsManager) Push notification received : " + message.Body);
    if (ShowToast) ShowToast(message.Body);
}

void NotificationsManager::OnDestroy() { _spool.Stop(); }

} // namespace odlet
