// The local notification service's store: the reminders waiting to be shown,
// in one JSON file ({"reminders": [{"id", "owner", "fireAt", "title", "body",
// ...}], "waiter": {"pid", "program"}}). Other applications' reminders may
// share it: each reminder names its owner, and removing ours leaves theirs.
// A damaged file is logged, set aside beside itself and started again empty.
#pragma once

#include "engine/base/WallClock.h"

#include <optional>
#include <string>
#include <vector>

namespace odlet {

struct LocalReminder {
    std::string Id;
    std::string Owner;
    engine::SystemTime FireAt{};
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Sound;
    std::string Channel;
};

// The process started to show the reminders at their time.
struct ReminderWaiterRecord {
    int Pid = 0;
    std::string Program;
};

class LocalNotificationStore {
public:
    explicit LocalNotificationStore(std::string path = {}) : _path(std::move(path)) {}
    void SetPath(std::string path) { _path = std::move(path); }
    const std::string& Path() const { return _path; }

    std::vector<LocalReminder> Reminders() const;
    // Adds a reminder under a new identifier, which it returns.
    std::optional<std::string> Add(LocalReminder reminder);
    // Removes every reminder of this owner; the others stay.
    bool RemoveOwnedBy(const std::string& owner);

    std::optional<ReminderWaiterRecord> Waiter() const;
    bool SetWaiter(std::optional<ReminderWaiterRecord> waiter);

private:
    struct Contents {
        std::vector<LocalReminder> Reminders;
        std::optional<ReminderWaiterRecord> Waiter;
        long long NextId = 1;
    };
    Contents Load() const;
    bool Save(const Contents& contents) const;

    std::string _path;
};

} // namespace odlet
