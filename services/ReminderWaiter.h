// The waiter: a small process the game starts when it leaves reminders in the
// store; it shows each reminder of ours at its time through the desktop's
// notification service ("notify-send", when there is one) and ends after the
// last. Started and stopped by argument lists and process ids, never a shell;
// a recorded id is stopped only while it is still our waiter.
#pragma once

#include "services/LocalNotificationStore.h"

#include <optional>
#include <string>
#include <vector>

namespace odlet {

class ReminderWaiter {
public:
    // Starts `program <store>`; its process id, or nullopt.
    static std::optional<int> Start(const std::string& program, const std::string& storePath);
    // Stops the recorded waiter if that process is still running it.
    static void Stop(const ReminderWaiterRecord& waiter);
    static bool IsRunning(const ReminderWaiterRecord& waiter);

    // The waiter's own work: wait for each reminder, show it if it is still
    // in the store. Returns the number shown.
    static int Run(const std::string& storePath, const std::string& owner);
    // The desktop notifier's arguments for one reminder (texts as arguments).
    static std::vector<std::string> NotifierArguments(const std::string& notifier, const LocalReminder& reminder);
    // The desktop's notifier on the PATH, if any.
    static std::optional<std::string> FindNotifier();
    // Runs a program by argument list and waits for it; its exit status.
    static int RunAndWait(const std::vector<std::string>& arguments);
};

} // namespace odlet
