// Local reminders and push messages: what each absence leaves in the store,
// the conditions of each reminder, other owners' reminders left alone, a
// damaged store set aside, the spool's messages with and without a
// notification part, and the waiter stopped by its recorded id.
#include "ServicesFixture.h"
#include "engine/app/IAppPlatform.h"
#include "engine/base/Files.h"
#include "services/BackendManager.h"
#include "services/LocalServiceFiles.h"
#include "services/NotificationsManager.h"
#include "services/ReminderWaiter.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace services_test {
namespace {

namespace fs = std::filesystem;
using odlet::LocalReminder;
using odlet::NotificationsManager;
using odlet::ReminderInputs;

// Runs the manager against a fixed clock and a set of inputs that tests change between pauses.
// Results are read from the reminder store, the toasts and the log.
class NotificationsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::WallClock::SetSource([this] { return now; });
        // The three titles differ, so a title alone tells which kind of reminder was stored. Both
        // chests share one message.
        inputs.SkippersRefilledTitle = "Skippers refilled!";
        inputs.SkippersRefilledMessage = "Your skippers are back.";
        inputs.GoldChestReadyTitle = "Gold ready";
        inputs.WoodChestReadyTitle = "Wood ready";
        inputs.TimeToOpenChestMessage = "Open it";
    }

    // The manager beside a backend, started the way Main starts it.
    NotificationsManager* Start(bool withBackend) {
        auto* backend = controllers->AddComponent<odlet::BackendManager>();
        // The manager is started whichever way the check ends, which lets one test run it without
        // a backend.
        backend->ForceCheckFailure = !withBackend;
        backend->Init();
        // The check must have ended before the manager's Init, or the manager would meet a backend
        // still in Checking. It is EXPECT because a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(StepUntil([&] { return backend->Status() != odlet::BackendInitStatusEnum::Checking; }));
        auto* manager = controllers->AddComponent<NotificationsManager>();
        // Returns the fixture's inputs as they are at the moment of the call, so a test can change
        // them after Start and the next pause uses the new values.
        manager->InputsSource = [this] { return inputs; };
        manager->ShowToast = [this](const std::string& text) { toasts.push_back(text); };
        manager->Init();
        app->Step(); // its first frame (which comes back from a pause)
        return manager;
    }

    std::vector<std::string> Titles(NotificationsManager& manager) {
        // Other owners' reminders are left out and the store's order is kept, so comparing with a
        // list also checks which reminder was added first.
        std::vector<std::string> titles;
        for (const LocalReminder& r : manager.Store().Reminders())
            if (r.Owner == NotificationsManager::Owner) titles.push_back(r.Title);
        return titles;
    }

    void Pause(bool paused) {
        // The event is handled in the frame that follows, so when this helper returns the store
        // already shows its effect.
        app->InjectEvent({engine::AppEventKindEnum::Pause, paused});
        app->Step();
    }

    engine::SystemTime now = engine::WallClock::FromUnixMillis(1'800'000'000'000);
    ReminderInputs inputs;
    std::vector<std::string> toasts;
};

TEST_F(NotificationsTest, EachAbsenceLeavesOneReminderOfEachKindAndComingBackWithdrawsThem) {
    inputs.SkipperStock = 1;
    inputs.FullyRestockDateTime = engine::WallClock::AddSeconds(now, 3 * 3600);
    NotificationsManager* manager = Start(true);
    using V = std::vector<std::string>;
    Pause(true);
    EXPECT_EQ(Titles(*manager), V{"Skippers refilled!"});
    Pause(true); // twice in a row: still one
    EXPECT_EQ(Titles(*manager), V{"Skippers refilled!"});
    // A copy, so it stays valid when later events change the store. The checked access throws on
    // an empty list instead of reading past its end.
    LocalReminder reminder = manager->Store().Reminders().at(0);
    // The reminder fires at the restock time itself, three hours after now, with nothing added or
    // taken off.
    EXPECT_EQ(reminder.FireAt, *inputs.FullyRestockDateTime);
    EXPECT_EQ(reminder.Body, "Your skippers are back.");
    EXPECT_EQ(reminder.SmallIcon, "skipper_notif");
    Pause(false);
    EXPECT_TRUE(Titles(*manager).empty()) << "coming back withdraws and schedules nothing";
    // Coming back has just emptied the store, so the one reminder found below can only come from
    // quitting.
    app->Quit();
    app->Step(); // the manager is gone after this: read its store's file
    odlet::LocalNotificationStore store(temp->File(odlet::LocalServiceFiles::Reminders));
    ASSERT_EQ(store.Reminders().size(), 1u) << "quitting leaves them again";
    EXPECT_EQ(store.Reminders()[0].Title, "Skippers refilled!");
}

// The skipper reminder needs fewer than two in stock and a known restock time. A chest reminder
// needs strictly more than a day left: 86400 seconds give none, 86401 give one.
TEST_F(NotificationsTest, EachReminderHasItsCondition) {
    using V = std::vector<std::string>;
    const double day = 24 * 3600;
    struct Case {
        const char* name;
        int stock;
        bool restockKnown;
        double gold, wood;
        // Expected in store order, so the row with both chests also fixes that gold is added
        // before wood.
        V titles;
    } cases[] = {
        {"two skippers in stock", 2, true, 0, 0, {}},
        {"one skipper", 1, true, 0, 0, {"Skippers refilled!"}},
        {"no restock time", 0, false, 0, 0, {}},
        {"a chest in exactly a day", 5, true, day, day, {}},
        {"a chest in a day and a second", 5, true, day + 1, 0, {"Gold ready"}},
        {"both chests, gold first", 5, true, day + 60, day + 1, {"Gold ready", "Wood ready"}},
    };
    // One manager serves all the cases, so each case has to end with the store emptied again.
    NotificationsManager* manager = Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputs.SkipperStock = c.stock;
        inputs.FullyRestockDateTime =
            c.restockKnown ? std::optional(engine::WallClock::AddSeconds(now, 600)) : std::nullopt;
        inputs.GoldChestSecondsLeft = c.gold;
        inputs.WoodChestSecondsLeft = c.wood;
        engine::LogCapture log;
        Pause(true);
        EXPECT_EQ(Titles(*manager), c.titles);
        // The warning is expected only when a reminder was due but had no time. Of these rows that
        // is just the one with stock 0 and no restock time; a full stock must not warn.
        EXPECT_EQ(log.Contains(engine::LogKind::Warning, "ScheduleSkipperStockRefillNotification: datetime is null"),
                  !c.restockKnown && c.stock < 2);
        // Coming back withdraws this case's reminders, so the next one starts from an empty store.
        Pause(false);
    }
}

TEST_F(NotificationsTest, WithdrawingLeavesOtherOwnersAlone) {
    NotificationsManager* manager = Start(true);
    LocalReminder theirs;
    theirs.Owner = "another-game";
    theirs.Title = "Theirs";
    ASSERT_TRUE(manager->Store().Add(theirs));
    inputs.SkipperStock = 0;
    inputs.FullyRestockDateTime = engine::WallClock::AddSeconds(now, 600);
    Pause(true);
    // Checks that there is something of both owners before cancelling; otherwise the count of one
    // afterwards would prove little.
    ASSERT_EQ(manager->Store().Reminders().size(), 2u);
    // Despite its name it removes only the reminders under the manager's own owner.
    manager->CancelAll();
    ASSERT_EQ(manager->Store().Reminders().size(), 1u);
    EXPECT_EQ(manager->Store().Reminders()[0].Title, "Theirs");
}

TEST_F(NotificationsTest, ADamagedStoreIsSetAsideAndStartedAgain) {
    const std::string store = temp->File(odlet::LocalServiceFiles::Reminders);
    // The array and the outer object are never closed, like a file cut off while being written. It
    // is in place before the manager exists, so the damage is what the manager finds.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(store, "{\"reminders\": [{\"id\": 3}"));
    engine::LogCapture log;
    NotificationsManager* manager = Start(true);
    inputs.SkipperStock = 0;
    inputs.FullyRestockDateTime = engine::WallClock::AddSeconds(now, 600);
    Pause(true);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "is damaged"));
    EXPECT_EQ(Titles(*manager), std::vector<std::string>{"Skippers refilled!"});
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(temp->FsPath()))
        asides += entry.path().filename().string().find("reminders.json.damaged-") == 0;
    EXPECT_EQ(asides, 1);
}

TEST_F(NotificationsTest, PushMessagesWithANotificationPartBecomeToasts) {
    struct Case {
        const char* name;
        const char* file;
        // The toast carries the body and not the title, so the first case expects the pack's text
        // and never "News". A message without a notification part shows none.
        std::vector<std::string> toasts;
        // Serves both as the expected log text and as the sign that the message has been handled.
        const char* line;
    } cases[] = {
        {"a body",
         R"({"notification": {"title": "News", "body": "A new pack!"}})",
         {"A new pack!"},
         "Push notification received : A new pack!"},
        {"a body and data",
         R"({"notification": {"body": "Gift"}, "data": {"k": 1, "j": "x"}})",
         {"Gift"},
         "Push notification received: Gift with data dictionary of 2 keys"},
        {"data only", R"({"data": {"k": 1}})", {}, "OnBackendMessageReceived"},
        {"not JSON", "{oops", {}, "set aside"},
    };
    // The backend has to be available here, because without it messages are left in the spool.
    Start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        engine::LogCapture log;
        const std::string file = (fs::path(NotificationsManager::SpoolFolder()) / "push-1.json").string();
        ASSERT_TRUE(engine::Files::WriteTextAtomic(file, c.file));
        // No frame runs between this wait and the checks, so by the end of the frame that logs the
        // line the file must be gone and the toast shown.
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.line); })) << c.line;
        EXPECT_FALSE(engine::Files::Exists(file)) << "taken from the spool";
        EXPECT_EQ(toasts, c.toasts);
    }
    // The malformed message is kept under its old name with a suffix rather than deleted, so its
    // content can still be looked at.
    EXPECT_TRUE(engine::Files::Exists((fs::path(NotificationsManager::SpoolFolder()) / "push-1.json.bad").string()));
}

TEST_F(NotificationsTest, WithoutTheBackendPushesStayInTheSpoolAndRemindersStillWork) {
    NotificationsManager* manager = Start(false);
    EXPECT_TRUE(manager->IsInitialized());
    // The test makes the folder itself and so does not rely on a manager without a backend having
    // done it.
    fs::create_directories(NotificationsManager::SpoolFolder());
    const std::string file = (fs::path(NotificationsManager::SpoolFolder()) / "push.json").string();
    ASSERT_TRUE(engine::Files::WriteTextAtomic(file, R"({"notification": {"body": "Hello"}})"));
    app->RunFrames(30);
    // Frames alone might pass too quickly for a check of the spool that is paced by real time. The
    // pause and the frame after it give such a check its chance as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    app->Step();
    EXPECT_TRUE(engine::Files::Exists(file));
    EXPECT_TRUE(toasts.empty());
    inputs.SkipperStock = 0;
    inputs.FullyRestockDateTime = engine::WallClock::AddSeconds(now, 600);
    Pause(true);
    EXPECT_EQ(Titles(*manager).size(), 1u);
}

TEST_F(NotificationsTest, TheWaiterIsStartedByArgumentsAndStoppedByItsRecordedId) {
    const std::string waiter = std::string(ODLET_BUILD_DIR) + "/services/odlet-reminders";
    ASSERT_TRUE(engine::Files::Exists(waiter));
    NotificationsManager* manager = Start(true);
    // Set before the pause, since leaving the game is what starts the waiter.
    manager->WaiterProgram = waiter;
    inputs.SkipperStock = 0;
    inputs.FullyRestockDateTime = engine::WallClock::AddSeconds(engine::WallClock::Now(), 3600);
    Pause(true);
    // Kept as a copy because coming back clears the record from the store, while its process still
    // has to be asked about afterwards.
    std::optional<odlet::ReminderWaiterRecord> record = manager->Store().Waiter();
    ASSERT_TRUE(record);
    EXPECT_TRUE(odlet::ReminderWaiter::IsRunning(*record)) << "waiting for the reminder's time";
    Pause(false);
    EXPECT_FALSE(odlet::ReminderWaiter::IsRunning(*record));
    EXPECT_FALSE(manager->Store().Waiter());
    EXPECT_FALSE(odlet::ReminderWaiter::IsRunning({record->Pid, "/not/our/waiter"}))
        << "an id is ours only with our program";
}

TEST_F(NotificationsTest, TheWaiterShowsOnlyWhatIsStillInTheStoreAndPassesTextsAsArguments) {
    odlet::LocalNotificationStore store(temp->File("store.json"));
    LocalReminder due;
    due.Owner = NotificationsManager::Owner;
    // A time long past makes the reminder due at once, so Run does not have to wait.
    due.FireAt = engine::WallClock::FromUnixMillis(0); // long past
    // Both texts would do something if a shell ever read them, so they show whether texts stay
    // plain arguments.
    due.Title = "$(touch pwned)";
    due.Body = "; rm -rf /";
    ASSERT_TRUE(store.Add(due));
    // Differs from the first reminder only in its owner, so nothing but the owner can tell the two
    // apart.
    LocalReminder theirs = due;
    theirs.Owner = "another-game";
    ASSERT_TRUE(store.Add(theirs));
    // Copied into a string first, because the pointer from getenv may no longer be valid once
    // setenv has changed the variable.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", temp->Path().c_str(), 1); // no desktop notifier here
    EXPECT_EQ(odlet::ReminderWaiter::Run(store.Path(), NotificationsManager::Owner), 1);
    // Put back for the tests that follow. The check in between is not a fatal one, so this line is
    // reached even when it fails.
    setenv("PATH", path.c_str(), 1);
    std::vector<std::string> arguments = odlet::ReminderWaiter::NotifierArguments("notify-send", due);
    // Each text is one whole element, with no quoting added. The double dash ends the options, so
    // a title that begins with a dash is not taken for one.
    EXPECT_EQ(arguments, (std::vector<std::string>{"notify-send", "--app-name=Odlet", "--icon=", "--", "$(touch pwned)",
                                                   "; rm -rf /"}));
}

} // namespace
} // namespace services_test
