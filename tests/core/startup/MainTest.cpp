// Main's part of start-up: the order services start and stop in, the
// backend's two outcomes, the version check, the saves at focus loss and
// quit, and what bad data or a damaged save does to the run.
#include "StartupFixture.h"
#include "core/localization/LocalizationTerms.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/view/ApplicationHelper.h"
#include "engine/app/Application.h"
#include "engine/base/FileSystemCalls.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/localization/Format.h"
#include "progress/GameCompletion.h"
#include "services/BackendManager.h"
#include "services/CrashReporter.h"
#include "services/LocalServiceFiles.h"
#include "services/RemoteConfigManager.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace startup_test {
namespace {

// Where a line first appears in the captured log, or -1.
int LineOf(const engine::LogCapture& log, const std::string& text) {
    // The search matches any part of a message, so a short marker is enough. A text that is not
    // found gives -1, which is smaller than any index; callers that compare positions must keep
    // that in mind.
    const auto& entries = log.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Message.find(text) != std::string::npos) return int(i);
    return -1;
}

// Meant for the callback that StartApp runs while the scene is being built. It lets a test set
// fields on a component before start-up reads them, which would be too late once the app is
// stepping.
template <typename T>
T* OnGlobalControllers(engine::Scene& scene) {
    // During the build nothing is active yet, so look among the roots by name.
    for (engine::GameObject* root : scene.RootObjects())
        if (root->Name() == odlet::SceneNames::GlobalControllers) return root->GetComponent<T>();
    // ADD_FAILURE marks the test as failed but does not leave the function, so the caller still
    // gets a null pointer.
    ADD_FAILURE() << "no Global Controllers";
    return nullptr;
}

class MainTest : public StartupTest {
protected:
    // A failed ASSERT returns only from this helper. The calling test carries on with the failure
    // recorded, so its later checks may fail as a consequence.
    void ReachMenu() { ASSERT_TRUE(RunUntil(IsMenuActive)); }

    // What the remote-configuration "server" in the data folder will answer.
    void WriteRemoteMinimumVersion(int64_t minimum) {
        // Call this before StartApp, so that the answer is on disk when start-up fetches it. A
        // minimum of 124 is written as {"MinimumVersion": 124}.
        ASSERT_TRUE(engine::Files::WriteTextAtomic(DataFile(odlet::LocalServiceFiles::RemoteConfig),
                                                   "{\"MinimumVersion\": " + std::to_string(minimum) + "}"));
    }

    // A first run that asks the player about notifications, then quits.
    void AskAboutNotificationsOnce() {
        // The answer has to survive into the next run, so the record is changed only once the menu
        // is reached and the run then ends through a normal quit. The calling tests depend on
        // their second StartApp finding it.
        StartApp();
        ReachMenu();
        odlet::UserDataManager::GameCompletion().TransacUserHasBeenAskedToAllowNotifications();
        QuitApp();
    }
};

TEST_F(MainTest, ServicesStartAndStopInTheirOrder) {
    RememberTermsAccepted();
    // Capturing begins before the app starts, so the earliest start-up lines are included.
    engine::LogCapture log;
    StartApp();
    ReachMenu();
    app->RunFrames(3);
    std::vector<std::string> starts{"(AchievementsManager) Local games service",
                                    "(BackendManager) Local backend",
                                    "(BackendManager) Initialized. success=True",
                                    "(AnalyticsManager) Local sinks",
                                    "(AnalyticsManager) Initialized",
                                    "(AdsManager) Local networks",
                                    "(RemoteConfigManager) Local service",
                                    "Remote Config Values"};
    for (size_t i = 0; i < starts.size(); ++i) {
        // Presence is asserted before order, because a missing line gives -1 and would pass as
        // coming before everything else in the comparison of the next round.
        ASSERT_GE(LineOf(log, starts[i]), 0) << starts[i];
        // Each marker is compared with the one before it: at i = 1, "Local games service" must
        // come before "Local backend". Checking neighbours is enough to fix the whole order.
        if (i > 0) {
            EXPECT_LT(LineOf(log, starts[i - 1]), LineOf(log, starts[i])) << starts[i];
        }
    }
    EXPECT_LT(LineOf(log, "(ConfigRegistry) Loaded"), LineOf(log, "(AchievementsManager) Local games service"))
        << "the records and configuration come before any service";
    EXPECT_EQ(LineOf(log, "(NotificationsManager) Local reminders"), -1) << "the player was never asked about them";
    EXPECT_TRUE(odlet::PersistenceManager::Main()->IsMonitoringSkipperStock());

    // Emptying the log makes the positions below count from the quit alone.
    log.Clear();
    QuitApp();
    // Stopping does not follow the starting order: advertising starts after analytics but stops
    // before it.
    std::vector<std::string> stops{"(AchievementsManager) Exit", "(AdsManager) Exit", "(AnalyticsManager) Exit"};
    for (size_t i = 1; i < stops.size(); ++i) {
        EXPECT_LT(LineOf(log, stops[i - 1]), LineOf(log, stops[i])) << stops[i];
    }
    EXPECT_EQ(LineOf(log, "(NotificationsManager) Exit"), -1) << "a service never started is not stopped";
    EXPECT_FALSE(odlet::SaveGameHelper::IsInitialized()) << "the save system is closed last";
}

TEST_F(MainTest, NotificationsStartWithTheOthersOnceThePlayerWasAsked) {
    RememberTermsAccepted();
    AskAboutNotificationsOnce();

    // Created after the first run has quit, so only the second run's lines are searched.
    engine::LogCapture log;
    StartApp();
    ReachMenu();
    app->RunFrames(3);
    // A missing reminders line would give -1, and no position is below -1, so this comparison also
    // proves that the line was logged.
    EXPECT_LT(LineOf(log, "(RemoteConfigManager) Initialized"), LineOf(log, "(NotificationsManager) Local reminders"));
}

// With the backend check forced to fail, advertising still starts, while analytics and remote
// configuration stay uninitialized and leave neither log lines nor files behind.
TEST_F(MainTest, WithoutTheBackendOnlyAdvertisingStarts) {
    RememberTermsAccepted();
    engine::LogCapture log;
    StartApp([](engine::Scene& scene) { OnGlobalControllers<odlet::BackendManager>(scene)->ForceCheckFailure = true; });
    ReachMenu();
    app->RunFrames(3);
    EXPECT_GE(LineOf(log, "(AdsManager) Local networks"), 0);
    EXPECT_FALSE(odlet::AnalyticsManager::IsInitialized());
    // The manager can be reached even though it was never initialized, so its fields can still be
    // read below.
    auto* remote = odlet::PersistenceManager::RemoteConfigManager();
    EXPECT_FALSE(remote->IsInitialized());
    EXPECT_EQ(LineOf(log, "Remote Config Values"), -1) << "no version check without the backend";
    EXPECT_EQ(LineOf(log, "(RemoteConfigManager) Fetching"), -1) << "no fetch";
    EXPECT_FALSE(engine::Files::Exists(DataFile(odlet::LocalServiceFiles::BackendAnalytics)));
    EXPECT_FALSE(engine::Files::Exists(DataFile(odlet::LocalServiceFiles::EngineAnalytics)));
    // With nothing fetched, these are the values the rest of the game sees: crash reporting on and
    // the feedback form off.
    EXPECT_TRUE(remote->IsCrashReporterEnabled);
    EXPECT_FALSE(remote->IsUserFeedbackFormEnabled);
}

// Reminders need only the player's earlier answer, not the backend. The push side is skipped
// instead, with a log line that gives the reason.
TEST_F(MainTest, LocalRemindersStartEvenWithoutTheBackend) {
    RememberTermsAccepted();
    AskAboutNotificationsOnce();

    engine::LogCapture log;
    StartApp([](engine::Scene& scene) { OnGlobalControllers<odlet::BackendManager>(scene)->ForceCheckFailure = true; });
    ReachMenu();
    app->RunFrames(3);
    // Checked first because the comparison that follows would also pass against -1, had the
    // failure line never been logged.
    EXPECT_GE(LineOf(log, "(BackendManager) Initialized. success=False"), 0);
    EXPECT_GT(LineOf(log, "(NotificationsManager) Local reminders"),
              LineOf(log, "(BackendManager) Initialized. success=False"));
    EXPECT_EQ(LineOf(log, "(AnalyticsManager) Initialized"), -1);
    EXPECT_GE(LineOf(log, "Push notifications not initialized because the backend manager was not"), 0);
}

TEST_F(MainTest, ALoadRunsOnce) {
    RememberTermsAccepted();
    engine::LogCapture log;
    StartApp();
    ReachMenu();
    odlet::Main* main = odlet::PersistenceManager::Main();
    // No frame is run between starting the routine and asking whether it finished, so it must end
    // before its first wait.
    engine::RoutineHandle again = main->StartRoutine(main->DoWaitLoad());
    EXPECT_TRUE(again.IsFinished()) << "a second load ends at once";
    app->RunFrames(2);
    int loads = 0;
    // Each comparison adds 0 or 1. The log covers the start-up load and the repeated one, so a
    // second real load would make the count 2.
    for (const auto& entry : log.Entries()) loads += entry.Message.find("(ConfigRegistry) Loaded") != std::string::npos;
    EXPECT_EQ(loads, 1);
}

// An update is required only when the reduced minimum is strictly greater than the app's version:
// 123 against 123 passes and 123 against 124 does not. With 7 * 2^32 + 100, only 100 remains after
// the cut, so version 123 is let through although the full number is far larger.
TEST(VersionCheck, ComparesWithTheLowThirtyTwoBitsOfTheMinimumAsASignedNumber) {
    struct Case {
        int app;
        int64_t minimum;
        bool update;
    } cases[] = {
        {123, 123, false},
        {123, 124, true},
        {123, 0, false},
        {123, -5, false},
        {123, (int64_t(1) << 32) + 200, true}, // the high bits are dropped
        {123, (int64_t(7) << 32) + 100, false},
        {123, 0xFFFFFFFFll, false}, // reads as -1
        {123, 0x7FFFFFFFll, true},
        {123, 0x80000000ll, false}, // reads as the lowest int
    };
    for (const Case& c : cases)
        EXPECT_EQ(odlet::Main::IsUpdateRequired(c.app, c.minimum), c.update) << c.app << " against " << c.minimum;
}

TEST_F(MainTest, AHigherMinimumVersionBlocksTheGameBehindABoxThatQuits) {
    RememberTermsAccepted();
    int installed = odlet::ApplicationHelper::GetAppVersionAsInt();
    // One above the installed version is the smallest minimum that must block the game.
    WriteRemoteMinimumVersion(installed + 1);
    StartApp();
    // Box() can be null before the global objects exist, so the condition tests the pointer first.
    // The same guard is used wherever a test waits for a box.
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsMessageBoxDisplayed(); }));
    EXPECT_EQ(Box()->Title(), ::LocalizationTerms::error::update_required());
    EXPECT_EQ(Box()->Description(), ::LocalizationTerms::error::please_update());
    // The version box does not halt start-up: the menu still becomes active behind it, unlike
    // after missing configuration.
    ReachMenu();
    // Scene changes do not clear it away.
    odlet::PersistenceManager::TransitionUIController()->CleanupGlobalComponents();
    EXPECT_TRUE(Box()->IsMessageBoxDisplayed());
    Box()->Hide();
    // The app does not have to stop within the Hide call itself, so the test keeps running it for
    // a limited time.
    EXPECT_TRUE(RunUntil([this] { return !app->IsRunning(); }, 60)) << "closing the box quits";
}

TEST_F(MainTest, AnEqualMinimumVersionShowsNothing) {
    RememberTermsAccepted();
    int installed = odlet::ApplicationHelper::GetAppVersionAsInt();
    WriteRemoteMinimumVersion(installed);
    StartApp();
    ReachMenu();
    app->RunFrames(10);
    // Without this check, the absence of a box could simply mean that the minimum had not been
    // read yet.
    EXPECT_EQ(odlet::PersistenceManager::RemoteConfigManager()->MinimumVersion, installed) << "the fetch came in";
    EXPECT_FALSE(Box()->IsMessageBoxDisplayed());
}

TEST_F(MainTest, FocusLossAndQuitSaveTheRecords) {
    RememberTermsAccepted();
    StartApp();
    ReachMenu();
    const char* saved[] = {"SkipperStockDateTimes.bin", "ChestDateTimes.bin", "StatData.bin", "Dailies.bin"};
    // Start-up may already have written these files, so they are deleted first. Any that exist
    // later must come from the save under test.
    for (const char* file : saved) std::filesystem::remove(DataFile(file));
    engine::PreferenceStore::DeleteKey("UserPreferences");

    // The flag tells focus gained (true) from focus lost (false). The injected event is handled
    // during the following Step.
    app->InjectEvent({engine::AppEventKindEnum::Focus, true});
    app->Step();
    for (const char* file : saved)
        EXPECT_FALSE(engine::Files::Exists(DataFile(file))) << "regaining focus saves nothing";

    app->InjectEvent({engine::AppEventKindEnum::Focus, false});
    app->Step();
    for (const char* file : saved) EXPECT_TRUE(engine::Files::Exists(DataFile(file))) << file;
    EXPECT_TRUE(engine::PreferenceStore::HasKey("UserPreferences"));

    // Deleted again so that the files written at focus loss cannot pass for the ones written at
    // quit.
    for (const char* file : saved) std::filesystem::remove(DataFile(file));
    QuitApp();
    for (const char* file : saved) EXPECT_TRUE(engine::Files::Exists(DataFile(file))) << file << " at quit";
}

// The error number a write of Dailies.bin is refused with.
int dailiesRefusal = 0;

// Stands in for the system's open and keeps its parameters, so the error to report comes through
// dailiesRefusal. The match is on part of the path, so a temporary name containing "Dailies.bin"
// is refused as well. Other paths go to the real call, which keeps the failure to this one record.
int OpenRefusingDailies(const char* path, int flags, mode_t mode) {
    if (std::string(path).find("Dailies.bin") != std::string::npos) {
        errno = dailiesRefusal;
        return -1;
    }
    return ::open(path, flags, mode);
}

struct SaveRefusal {
    const char* name;
    int errorNumber;
    // A function rather than a string, so the localized text is looked up when the test runs and
    // not when the cases are registered.
    std::string (*description)();
    // True when the text has a place for the data folder, which the test fills in before
    // comparing.
    bool namesTheFolder;
};

class FailedSaveTest : public MainTest, public ::testing::WithParamInterface<SaveRefusal> {};

TEST_P(FailedSaveTest, IsReportedBehindAnOrdinaryBoxThatNamesTheCause) {
    RememberTermsAccepted();
    StartApp();
    ReachMenu();
    // Started only after the menu is reached, so the errors found below belong to the refused
    // save.
    engine::LogCapture log;
    {
        // The replacement lasts until the end of this block. The real open must be back before
        // SaveDailies is tried at the end of the test.
        engine::ScopedFileSystemCalls calls;
        dailiesRefusal = GetParam().errorNumber;
        calls->Open = OpenRefusingDailies;
        app->InjectEvent({engine::AppEventKindEnum::Focus, false});
        app->Step();
    }
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Error while saving data"));
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, std::strerror(GetParam().errorNumber))) << "the system's reason";
    auto* reporter = odlet::PersistenceManager::GlobalControllers()->GetComponent<odlet::CrashReporter>();
    EXPECT_EQ(reporter->NbReportsRequested(), 1);
    ASSERT_TRUE(Box()->IsMessageBoxDisplayed());
    EXPECT_EQ(Box()->Title(), ::LocalizationTerms::error::saving_data_title());
    std::string folder = engine::Paths::PersistentDataPath();
    std::string expected = GetParam().description();
    // The no-space text is compared as it stands. The other three cases have the folder's path
    // formatted in first.
    if (GetParam().namesTheFolder) expected = engine::Format(expected, folder);
    EXPECT_EQ(Box()->Description(), expected);
    // A failed save is not fatal, so closing this box must leave the game running, unlike the box
    // for a damaged progress file.
    EXPECT_FALSE(Box()->IsQuitOnClose());

    app->RunFrames(40);
    Box()->Hide();
    app->RunFrames(30);
    EXPECT_FALSE(Box()->IsMessageBoxDisplayed());
    EXPECT_TRUE(app->IsRunning()) << "the game goes on";
    EXPECT_TRUE(odlet::UserDataManager::SaveDailies()) << "and later saves are still made";
}

// A missing permission and a read-only file system share one text, while EIO stands for errors
// without a text of their own. The last argument turns each case's name into the end of its test
// name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MainTest, FailedSaveTest,
    ::testing::Values(SaveRefusal{"NoSpace", ENOSPC, &::LocalizationTerms::error::saving_data_desc_no_space, false},
                      SaveRefusal{"NoPermission", EACCES, &::LocalizationTerms::error::saving_data_desc_no_permission,
                                  true},
                      SaveRefusal{"ReadOnly", EROFS, &::LocalizationTerms::error::saving_data_desc_no_permission, true},
                      SaveRefusal{"Other", EIO, &::LocalizationTerms::error::saving_data_desc, true}),
    [](const ::testing::TestParamInfo<SaveRefusal>& info) { return std::string(info.param.name); });

TEST_F(MainTest, MissingConfigurationStopsStartUpWithABoxNamingTheFile) {
    // The folder exists but holds no files, so the failure comes from the missing SettingsSO.json
    // and not from a missing folder.
    std::string empty = (_folder / "no-config").string();
    std::filesystem::create_directories(empty);
    engine::LogCapture log;
    StartApp([empty](engine::Scene& scene) { OnGlobalControllers<odlet::Main>(scene)->ConfigFolder = empty; });
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsMessageBoxDisplayed(); }));
    EXPECT_NE(Box()->Description().find("SettingsSO.json"), std::string::npos) << Box()->Description();
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "SettingsSO.json"));
    // Gives start-up ample time to go on by mistake before the test checks that the menu was not
    // loaded.
    app->RunFrames(120);
    EXPECT_FALSE(engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Menu)) << "start-up stopped";
    EXPECT_FALSE(odlet::PersistenceManager::Main()->IsLoaded());

    // Nothing was loaded, so nothing is written, at focus loss or at quit.
    app->InjectEvent({engine::AppEventKindEnum::Focus, false});
    app->Step();
    // Closing this box ends the run, which takes the test through the quit path as well.
    // Dailies.bin must still be absent after both chances to save.
    Box()->Hide();
    EXPECT_TRUE(RunUntil([this] { return !app->IsRunning(); }, 60));
    EXPECT_FALSE(engine::Files::Exists(DataFile("Dailies.bin")));
}

TEST_F(MainTest, ADamagedProgressFileEndsTheRunBehindABoxThatOutlivesSceneChanges) {
    RememberTermsAccepted();
    // The file has to be in place before StartApp, since the progress is read during start-up. Its
    // 64 bytes do not form a readable record, so loading fails and the file is moved to
    // GameCompletion.bin.lock.
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(DataFile("GameCompletion.bin"), std::vector<uint8_t>(64, 0xAB)));
    engine::LogCapture log;
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsMessageBoxDisplayed(); }));
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Error while loading data"));
    EXPECT_EQ(Box()->Title(), ::LocalizationTerms::error::loading_data_title());
    // It says what happened and where the file is kept, not that a backup came back.
    EXPECT_EQ(Box()->Description(), engine::Format(::LocalizationTerms::error::loading_data_desc(),
                                                   "GameCompletion.bin.lock", engine::Paths::PersistentDataPath()));
    EXPECT_TRUE(engine::Files::Exists(DataFile("GameCompletion.bin.lock")));
    // The status is already set while the box is still open; it does not wait for the player to
    // close it.
    EXPECT_EQ(engine::Application::ExitStatus(), 1) << "a run that cannot go on exits non-zero";
    EXPECT_EQ(
        odlet::PersistenceManager::GlobalControllers()->GetComponent<odlet::CrashReporter>()->NbReportsRequested(), 1);

    // The fresh record starts the tutorial: the menu hands over to the first game by itself.
    ReachMenu();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::IsSceneLoaded(odlet::SceneNames::Game); }));
    app->RunFrames(30);
    EXPECT_TRUE(Box()->IsMessageBoxDisplayed()) << "the transition's clean-up leaves it";
    Box()->Hide();
    EXPECT_TRUE(RunUntil([this] { return !app->IsRunning(); }, 60));
    // The exit status belongs to the whole process, so it is put back to keep this expected
    // failure from reaching later tests or the test program's own result.
    engine::Application::SetExitStatus(0);
}

TEST_F(MainTest, TheNextStartSaysTheParkedFileStillCannotBeRead) {
    RememberTermsAccepted();
    // Only the parked copy exists here, as an earlier failed load would leave it. The box must
    // then use a different text from the one shown when the damage is first found.
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(DataFile("GameCompletion.bin.lock"), std::vector<uint8_t>(64, 0xAB)));
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsMessageBoxDisplayed(); }));
    EXPECT_EQ(Box()->Description(), engine::Format(::LocalizationTerms::error::loading_data_desc_parked_unreadable(),
                                                   "GameCompletion.bin.lock", engine::Paths::PersistentDataPath()));
    EXPECT_TRUE(Box()->IsQuitOnClose());
    engine::Application::SetExitStatus(0);
}

TEST_F(MainTest, ADamagedProgressFileIsReportedWithItsParkedCopyBeforeTheRunEnds) {
    RememberTermsAccepted();
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(DataFile("GameCompletion.bin"), std::vector<uint8_t>(64, 0xAB)));
    StartApp();
    ASSERT_TRUE(RunUntil([] { return Box() && Box()->IsMessageBoxDisplayed(); }));
    // Closing the box immediately leaves the least time for the crash report, which must still be
    // complete on disk when the app stops.
    Box()->Hide(); // at once
    EXPECT_TRUE(RunUntil([this] { return !app->IsRunning(); }, 60));
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(_folder / "reports")) reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u) << "written before the game went";
    // The searches below include the quotation marks, so a longer file name that merely contains
    // the expected one does not match.
    std::string manifest = *engine::Files::ReadText((reports[0] / "report.json").string());
    EXPECT_NE(manifest.find("\"GameCompletion.bin.lock\""), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("\"log.log\""), std::string::npos) << "a desktop build mirrors its log";
    // Being listed in the manifest is not enough: the damaged file itself must have been copied
    // into the report.
    EXPECT_TRUE(std::filesystem::exists(reports[0] / "attachments" / "GameCompletion.bin.lock"));
}

} // namespace
} // namespace startup_test
