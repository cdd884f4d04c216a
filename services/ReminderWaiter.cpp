// Starting, stopping and running the reminder waiter.
#include "services/ReminderWaiter.h"

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"
#include "services/ProcessLauncher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace odlet {

namespace {

// The first argument the process was started with, from /proc.
std::optional<std::string> ProgramOf(int pid) {
    // The arguments in this file are separated by zero bytes, so "waiter\0store\0" gives "waiter".
    // It reads as empty for a process that has ended but is not yet reaped, which then counts as
    // not running.
    std::optional<std::string> cmdline = engine::Files::ReadText("/proc/" + std::to_string(pid) + "/cmdline");
    if (!cmdline || cmdline->empty()) return std::nullopt;
    return cmdline->substr(0, cmdline->find('\0'));
}

} // namespace

std::optional<int> ReminderWaiter::Start(const std::string& program, const std::string& storePath) {
    return ProcessLauncher::Start({program, storePath});
}

bool ReminderWaiter::IsRunning(const ReminderWaiterRecord& waiter) {
    // To kill, zero and negative ids mean process groups, so they must not get past this check.
    if (waiter.Pid <= 0) return false;
    std::optional<std::string> program = ProgramOf(waiter.Pid);
    // The match is on the exact text, so the record must hold the program just as it was passed to
    // Start; another spelling of the same path would not match.
    return program && *program == waiter.Program;
}

void ReminderWaiter::Stop(const ReminderWaiterRecord& waiter) {
    if (!IsRunning(waiter)) return; // gone, or the id now belongs to another process
    ::kill(waiter.Pid, SIGTERM);
    // Reaped when it is our child (the same run); another run's waiter is not.
    ::waitpid(waiter.Pid, nullptr, 0);
}

std::vector<std::string> ReminderWaiter::NotifierArguments(const std::string& notifier, const LocalReminder& reminder) {
    // The "--" ends the options, so a title such as "-50%" is taken as text.
    return {notifier, "--app-name=Odlet", "--icon=" + reminder.LargeIcon, "--", reminder.Title, reminder.Body};
}

std::optional<std::string> ReminderWaiter::FindNotifier() { return ProcessLauncher::FindOnPath("notify-send"); }

int ReminderWaiter::RunAndWait(const std::vector<std::string>& arguments) {
    return ProcessLauncher::RunAndWait(arguments);
}

// Takes its list once, then asks the store again before each reminder, so a withdrawal takes
// effect while one added later is not picked up.
int ReminderWaiter::Run(const std::string& storePath, const std::string& owner) {
    LocalNotificationStore store(storePath);
    std::vector<LocalReminder> reminders = store.Reminders();
    std::erase_if(reminders, [&](const LocalReminder& r) { return r.Owner != owner; });
    // The loop sleeps for one reminder after another, so they must be in time order: with 18:00
    // before 12:00, the second would be shown six hours late. A time already past does not wait.
    std::sort(reminders.begin(), reminders.end(),
              [](const LocalReminder& a, const LocalReminder& b) { return a.FireAt < b.FireAt; });
    std::optional<std::string> notifier = FindNotifier();
    int shown = 0;
    for (const LocalReminder& reminder : reminders) {
        std::this_thread::sleep_until(reminder.FireAt);
        // Withdrawn meanwhile: not shown.
        std::vector<LocalReminder> now = store.Reminders();
        if (std::none_of(now.begin(), now.end(), [&](const LocalReminder& r) { return r.Id == reminder.Id; })) continue;
        if (notifier) RunAndWait(NotifierArguments(*notifier, reminder));
        // Counts each reminder that was still in the store when due, also when there is no
        // notifier to show it.
        ++shown;
    }
    return shown;
}

} // namespace odlet
