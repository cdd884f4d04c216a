// The reminder store's file: reading, writing and setting a damaged one aside.
#include "services/LocalNotificationStore.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"

#include <nlohmann/json.hpp>

namespace odlet {

namespace {

using nlohmann::json;

// "fireAtText" is there for a human reader only: FromJson takes the time from "fireAt", so
// changing the text alone moves nothing.
json ToJson(const LocalReminder& r) {
    return {{"id", r.Id},
            {"owner", r.Owner},
            {"fireAt", engine::WallClock::ToUnixMillis(r.FireAt)},
            {"fireAtText", engine::WallClock::ToLocalText(r.FireAt)},
            {"title", r.Title},
            {"body", r.Body},
            {"smallIcon", r.SmallIcon},
            {"largeIcon", r.LargeIcon},
            {"sound", r.Sound},
            {"channel", r.Channel}};
}

// Throws a json::exception on a missing required field or a wrong type; Load catches it and treats
// the whole file as damaged.
LocalReminder FromJson(const json& j) {
    LocalReminder r;
    r.Id = j.at("id").get<std::string>();
    r.Owner = j.at("owner").get<std::string>();
    r.FireAt = engine::WallClock::FromUnixMillis(j.at("fireAt").get<int64_t>());
    r.Title = j.at("title").get<std::string>();
    r.Body = j.at("body").get<std::string>();
    // From here on the fields are optional and read as empty text when absent, but one present
    // with another type still throws.
    r.SmallIcon = j.value("smallIcon", "");
    r.LargeIcon = j.value("largeIcon", "");
    r.Sound = j.value("sound", "");
    r.Channel = j.value("channel", "");
    return r;
}

// The damaged file goes beside itself, never over an earlier damaged one.
void SetAside(const std::string& path, const std::string& why) {
    std::string aside = path + ".damaged-" + std::to_string(engine::WallClock::ToUnixMillis(engine::WallClock::Now()));
    bool moved = engine::Files::MoveNoOverwrite(path, aside);
    DebugHelper::LogWarning("(NotificationsManager) The reminder store " + path + " is damaged (" + why + "): " +
                            (moved ? "set aside as " + aside : "it could not be moved") + ", started again empty");
}

} // namespace

// Nothing is cached: each public read or change comes through here and sees the file as it is now.
// Even a plain read may therefore move a damaged file aside.
LocalNotificationStore::Contents LocalNotificationStore::Load() const {
    Contents contents;
    std::optional<std::string> text = engine::Files::ReadText(_path);
    if (!text) return contents; // no file: nothing waiting
    try {
        json j = json::parse(*text);
        for (const json& r : j.at("reminders")) contents.Reminders.push_back(FromJson(r));
        // An absent waiter and a null one both mean none. Testing contains first also keeps
        // operator[] from inserting the key.
        if (j.contains("waiter") && !j["waiter"].is_null())
            contents.Waiter =
                ReminderWaiterRecord{j["waiter"].at("pid").get<int>(), j["waiter"].at("program").get<std::string>()};
        contents.NextId = j.value("nextId", 1LL);
    } catch (const json::exception& e) {
        SetAside(_path, e.what());
        // Reminders read before the error are dropped with the rest, so callers get either the
        // whole file or an empty store.
        return Contents{};
    }
    return contents;
}

bool LocalNotificationStore::Save(const Contents& contents) const {
    // Starts as an array so that an empty list is written as [], which Load can walk, and not as
    // null.
    json reminders = json::array();
    for (const LocalReminder& r : contents.Reminders) reminders.push_back(ToJson(r));
    json waiter = nullptr;
    if (contents.Waiter) waiter = {{"pid", contents.Waiter->Pid}, {"program", contents.Waiter->Program}};
    json j = {{"reminders", reminders}, {"waiter", waiter}, {"nextId", contents.NextId}};
    bool saved = engine::Files::WriteTextAtomic(_path, j.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
    if (!saved) DebugHelper::LogWarning("(NotificationsManager) Cannot write the reminder store " + _path);
    return saved;
}

std::vector<LocalReminder> LocalNotificationStore::Reminders() const { return Load().Reminders; }

std::optional<std::string> LocalNotificationStore::Add(LocalReminder reminder) {
    Contents contents = Load();
    // The counter is stored with the reminders, so removing some does not free their ids: with
    // NextId 7 the reminder gets "7" and 8 is saved. If the save fails, only this local copy was
    // raised.
    reminder.Id = std::to_string(contents.NextId++);
    contents.Reminders.push_back(reminder);
    if (!Save(contents)) return std::nullopt;
    return reminder.Id;
}

bool LocalNotificationStore::RemoveOwnedBy(const std::string& owner) {
    Contents contents = Load();
    // Nothing to remove is a success and leaves the file untouched.
    if (std::erase_if(contents.Reminders, [&](const LocalReminder& r) { return r.Owner == owner; }) == 0) return true;
    return Save(contents);
}

std::optional<ReminderWaiterRecord> LocalNotificationStore::Waiter() const { return Load().Waiter; }

// Passing nullopt clears the record, which is then stored as null. The reminders and the counter
// are loaded first and written back unchanged.
bool LocalNotificationStore::SetWaiter(std::optional<ReminderWaiterRecord> waiter) {
    Contents contents = Load();
    contents.Waiter = std::move(waiter);
    return Save(contents);
}

} // namespace odlet
