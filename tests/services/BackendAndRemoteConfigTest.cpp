// The backend check and the remote values: the check's outcome comes once, on
// the main loop, with one line for a failure; a component gone before its
// answer is left alone; the remote file's values, the cache, the hourly limit
// and each fetch status leave the values they should.
#include "ServicesFixture.h"
#include "core/util/AppVersion.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/WallClock.h"
#include "services/BackendManager.h"
#include "services/LocalServiceFiles.h"
#include "services/RemoteConfigManager.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace services_test {
namespace {

using odlet::BackendCheckResultEnum;
using odlet::BackendInitStatusEnum;
using odlet::BackendManager;
using odlet::RemoteConfigFetchSettingEnum;
using odlet::RemoteConfigManager;

// Tests call Init themselves after MakeBackend, so they can set a field such as ForceCheckFailure
// before the check starts.
class BackendTest : public ServicesTest {
protected:
    // A backend component that writes each outcome it announces into outcomes.
    BackendManager* MakeBackend(engine::GameObject* host) {
        auto* backend = host->AddComponent<BackendManager>();
        // Subscribed before Init is called, so no announcement can come too early to be recorded.
        backend->OnInitializeEvent.Subscribe(
            [this](const void*, const odlet::BoolEventArgs& args) { outcomes.push_back(args.Value); });
        return backend;
    }

    // One entry per announcement, so its size shows a repeated answer as well as its value. A test
    // that runs several cases has to clear it between them.
    std::vector<bool> outcomes;
};

TEST_F(BackendTest, TheOutcomeArrivesOnceThroughTheDispatcherWithOneLineForAFailure) {
    struct Case {
        const char* name;
        bool force;
        bool dataFolderUnderAFile;
        // Text that the single error line has to contain. A null pointer also selects the expected
        // status and the expected outcome below.
        const char* failure; // nullptr: available
    } cases[] = {
        {"available", false, false, nullptr},
        {"forced", true, false, "DisabledBySetting"},
        {"no data folder", false, true, "DataFolderNotWritable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        if (c.dataFolderUnderAFile) {
            // A regular file cannot have a folder beneath it, so creating the data folder fails
            // whatever the permissions of the user running the tests.
            engine::Files::WriteTextAtomic(temp->File("plain-file"), "x");
            engine::Paths::SetDataFolder(temp->File("plain-file") + "/data");
        }
        BackendManager* backend = MakeBackend(engine::GameObject::Create(c.name));
        backend->ForceCheckFailure = c.force;
        // Made anew in each case, so the exact counts below start from nothing.
        engine::LogCapture log;

        backend->Init();
        EXPECT_EQ(backend->Status(), BackendInitStatusEnum::Checking) << "the answer is not given inside Init";
        EXPECT_TRUE(outcomes.empty());
        backend->Init(); // a second start does nothing
        // The number of frames the check takes is not fixed, so this waits for the answer and
        // gives up through the assertion if none comes.
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        bool available = c.failure == nullptr;
        // Comparing whole vectors checks number and value together: {true} for the first case,
        // {false} for the other two.
        EXPECT_EQ(outcomes, std::vector<bool>{available});
        EXPECT_EQ(backend->Status(),
                  available ? BackendInitStatusEnum::Initialized : BackendInitStatusEnum::CouldNotInitialize);
        EXPECT_EQ(log.Count(engine::LogKind::Error), available ? 0u : 1u);
        if (!available) {
            EXPECT_TRUE(log.Contains(engine::LogKind::Error, c.failure));
        }
        // The text stops before the value because this line is expected after a failed check too.
        EXPECT_EQ(Lines(log, "(BackendManager) Initialized. success="), 1);
        // Gives a late second answer, for instance from the repeated Init, time to show up.
        app->RunFrames(3);
        EXPECT_EQ(outcomes.size(), 1u);
        // Undoes the folder under the plain file, so a case placed after that one would not
        // inherit it.
        temp->UseAsDataFolder();
    }
}

TEST_F(BackendTest, ARemoteFileThatCannotBeReadIsAMissingDependency) {
    // A folder at the file's path exists but cannot be read as text, which separates this case
    // from the absent file below.
    std::filesystem::create_directories(temp->File(odlet::LocalServiceFiles::RemoteConfig));
    EXPECT_EQ(
        BackendManager::CheckDependencies(temp->Path(), temp->File(odlet::LocalServiceFiles::RemoteConfig), false),
        BackendCheckResultEnum::RemoteFileUnreadable);
    EXPECT_EQ(BackendManager::CheckDependencies(temp->Path(), temp->File("absent.json"), false),
              BackendCheckResultEnum::Available)
        << "a missing remote file only serves no values";
}

TEST_F(BackendTest, AnAnswerForAComponentGoneMeanwhileIsDropped) {
    BackendManager* backend = MakeBackend(controllers);
    // Starting and destroying inside one frame leaves no frame between them in which the answer
    // could arrive. The subscriber belongs to the fixture, which outlives the component, so a
    // wrongly delivered outcome would appear in outcomes. The backend pointer must not be used
    // afterwards.
    DuringNextFrame([&] {
        backend->Init();
        engine::GameObject::Destroy(controllers);
    });
    app->RunFrames(3);
    EXPECT_TRUE(outcomes.empty());
}

// Puts both components on one object, uninitialised, because one test needs the remote side to
// meet a backend that never started. The others go through StartRemote.
class RemoteConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        backend = controllers->AddComponent<BackendManager>();
        remote = controllers->AddComponent<RemoteConfigManager>();
        // The source reads the member at every call, so assigning now moves the clock at once and
        // no test has to wait for real time.
        engine::WallClock::SetSource([this] { return now; });
    }

    void StartBackend() {
        backend->Init();
        // Waiting for the end of Checking and then asserting success tells a check that never
        // answers from one that answers with a failure. A fatal assertion in a helper ends only
        // the helper, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return backend->Status() != BackendInitStatusEnum::Checking; }));
        ASSERT_TRUE(backend->IsInitialized());
    }

    void StartRemote() {
        StartBackend();
        // Has to follow the finished backend check, since Init refuses to start beside an
        // uninitialised backend.
        remote->Init();
        ASSERT_TRUE(remote->IsInitialized());
    }

    // Replaces the whole file in the data folder that plays the server. A fetch sees the new text
    // only if it really reads the file again.
    void WriteServer(const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic(temp->File(odlet::LocalServiceFiles::RemoteConfig), text));
    }

    // One fetch, answered on the next frame.
    void Fetch(std::optional<double> cache = std::nullopt) {
        // The callback holds a reference to this local, so the answer has to arrive within the
        // single Step below, before the function returns.
        int finished = 0;
        ASSERT_TRUE(remote->FetchRemoteConfigDataAsync(cache, [&] { ++finished; }));
        EXPECT_EQ(finished, 0) << "the completion comes through the dispatcher";
        app->Step();
        EXPECT_EQ(finished, 1) << "whatever the outcome";
    }

    // A fixed start keeps the results independent of the machine's clock.
    engine::SystemTime now = engine::WallClock::FromUnixMillis(1'800'000'000'000);
    BackendManager* backend = nullptr;
    RemoteConfigManager* remote = nullptr;
    const int64_t installed = odlet::AppVersion::AsInt();
    // Marks table rows that expect the installed version, which is known only at run time. The
    // comparison swaps it for the member installed, so it must stay a number no row expects
    // literally.
    static constexpr int64_t Installed = -1;
};

TEST_F(RemoteConfigTest, NeedsAnInitialisedBackendBesideIt) {
    engine::LogCapture log;
    remote->Init();
    EXPECT_FALSE(remote->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "backend manager was not"));
    EXPECT_FALSE(remote->FetchRemoteConfigDataAsync(std::nullopt, [] {})) << "no fetch before Init";
    remote->GetValues();
    // Zero is the field's value before any copy. It differs from the local default, the installed
    // version, so the two states can be told apart.
    EXPECT_EQ(remote->MinimumVersion, 0) << "nothing copied before Init";
}

// A missing file counts as a successful fetch without values, so the defaults are copied in. A
// fetch that fails, is cancelled or stays pending copies nothing on a new component, so
// MinimumVersion stays 0. The two flags look the same in both states: true and false.
TEST_F(RemoteConfigTest, TheServerFileGivesTheValuesAndItsGapsKeepTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> file; // nullopt: no file
        RemoteConfigFetchSettingEnum setting;
        int64_t minimum; // Installed: the local default; 0: nothing copied yet
        bool crashReporter;
        bool feedbackForm;
        // Each text must appear in the log, but further lines do not fail the case. Positions
        // count from one: in the malformed file the second line starts with two spaces, so the
        // first bad character is at column 3.
        std::vector<std::string> lines;
    } cases[] = {
        {"no file", std::nullopt, RemoteConfigFetchSettingEnum::Answer, Installed, true, false, {}},
        {"every key",
         R"({"MinimumVersion": 9999, "IsCrashReporterEnabled": false, "IsUserFeedbackFormEnabled": true})",
         RemoteConfigFetchSettingEnum::Answer,
         9999,
         false,
         true,
         {}},
        {"one key and one unknown",
         R"({"IsUserFeedbackFormEnabled": true, "Later": 3})",
         RemoteConfigFetchSettingEnum::Answer,
         Installed,
         true,
         true,
         {}},
        {"not JSON",
         "{\"MinimumVersion\": 9999,\n  oops}",
         RemoteConfigFetchSettingEnum::Answer,
         0,
         true,
         false,
         {"remote-config.json: line 2, column 3", "Fetch encountered an error", "Fetch failed for unknown reason"}},
        {"a wrong type",
         R"({"MinimumVersion": "high"})",
         RemoteConfigFetchSettingEnum::Answer,
         0,
         true,
         false,
         {"remote-config.json: key \"MinimumVersion\": wrong type", "Fetch failed for unknown reason"}},
        {"not an object", "[1, 2]", RemoteConfigFetchSettingEnum::Answer, 0, true, false, {"not an object"}},
        {"pending",
         R"({"MinimumVersion": 9999})",
         RemoteConfigFetchSettingEnum::StayPending,
         0,
         true,
         false,
         {"Latest Fetch call still pending."}},
        {"cancelled",
         R"({"MinimumVersion": 9999})",
         RemoteConfigFetchSettingEnum::Cancel,
         0,
         true,
         false,
         {"Fetch canceled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error, so this also works for the first case.
        std::filesystem::remove(temp->File(odlet::LocalServiceFiles::RemoteConfig));
        if (c.file) WriteServer(*c.file);
        // Each case starts from the local values.
        auto* fresh = engine::GameObject::Create(c.name);
        fresh->AddComponent<BackendManager>()->Init();
        // The fixture's pointers move to the new pair because Fetch and StartBackend act through
        // them. Reusing one component would let a failing case keep the values of the case before.
        remote = fresh->AddComponent<RemoteConfigManager>();
        backend = fresh->GetComponent<BackendManager>();
        ASSERT_TRUE(StepUntil([&] { return backend->IsInitialized(); }));
        remote->Init();
        remote->FetchSetting = c.setting;
        // Starts after both Init calls, so the expected lines can only come from the fetch.
        engine::LogCapture log;
        Fetch();
        EXPECT_EQ(remote->MinimumVersion, c.minimum == Installed ? installed : c.minimum);
        EXPECT_EQ(remote->IsCrashReporterEnabled, c.crashReporter);
        EXPECT_EQ(remote->IsUserFeedbackFormEnabled, c.feedbackForm);
        for (const std::string& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(RemoteConfigTest, ABadFileKeepsTheValuesActivatedBefore) {
    StartRemote();
    WriteServer(R"({"MinimumVersion": 4242})");
    Fetch();
    ASSERT_EQ(remote->MinimumVersion, 4242);
    // A lone brace ends the input at column 2, the position the warning names. The clock has not
    // moved since the first fetch, so this test depends on no cache duration being in force.
    WriteServer("{");
    engine::LogCapture log;
    Fetch();
    EXPECT_EQ(remote->MinimumVersion, 4242);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "remote-config.json: line 1, column 2"));
}

TEST_F(RemoteConfigTest, TheCacheDurationOfEachBuildDecidesWhenTheFileIsReadAgain) {
    struct Case {
        bool debugBuild;
        std::optional<double> given;
        double later; // seconds until the second fetch
        // 1 means the cached values were served, 2 that the file was read again. With the default
        // of four hours, three hours later gives 1 and exactly four hours gives 2, so a cache
        // expires at its full age and not just after it.
        int64_t seen; // what the second fetch leaves
    } cases[] = {
        {true, std::nullopt, 1, 2},         // no cache in a debug build
        {true, 600.0, 1, 2},                // even when one is given
        {false, std::nullopt, 3 * 3600, 1}, // four hours by default
        {false, std::nullopt, 4 * 3600, 2},
        {false, 60.0, 30, 1},
        {false, 60.0, 61, 2},
    };
    StartRemote();
    // Keeps the hourly limit from deciding a result that should depend on the cache alone.
    remote->MaxFetchesPerHour = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.debugBuild) + " " + std::to_string(c.later));
        odlet::DebugHelper::SetDebugBuild(c.debugBuild);
        now = engine::WallClock::AddSeconds(now, 24 * 3600); // well past any cache
        WriteServer(R"({"MinimumVersion": 1})");
        Fetch(c.given);
        // The case before may have left 2 in the field, so this proves that the first fetch read
        // the new file and that a later 1 comes from the cache.
        ASSERT_EQ(remote->MinimumVersion, 1);
        WriteServer(R"({"MinimumVersion": 2})");
        now = engine::WallClock::AddSeconds(now, c.later);
        Fetch(c.given);
        EXPECT_EQ(remote->MinimumVersion, c.seen);
    }
}

TEST_F(RemoteConfigTest, PastTheHourlyLimitAFetchIsThrottledAndStillFillsTheFields) {
    StartRemote();
    remote->MaxFetchesPerHour = 2;
    WriteServer(R"({"MinimumVersion": 7})");
    Fetch();
    Fetch();
    ASSERT_EQ(remote->MinimumVersion, 7);
    WriteServer(R"({"MinimumVersion": 8})");
    // Clearing the field separates three results of the throttled fetch: 0 if it copied nothing, 8
    // if it read the file, and 7 if it copied the active values.
    remote->MinimumVersion = 0;
    engine::LogCapture log;
    Fetch();
    EXPECT_TRUE(log.Contains("(RemoteConfigManager) Fetch throttled until "));
    EXPECT_EQ(remote->MinimumVersion, 7) << "the active values, copied again";
    // One second more than an hour, so the two fetches that used up the limit no longer count.
    now = engine::WallClock::AddSeconds(now, 3601);
    Fetch();
    EXPECT_EQ(remote->MinimumVersion, 8);
}

TEST_F(RemoteConfigTest, AFetchAnsweredAfterTheComponentWentCallsNothing) {
    StartRemote();
    int finished = 0;
    bool started = false;
    DuringNextFrame([&] {
        // The returned value shows that the fetch was accepted. Without it, a refused fetch would
        // also leave finished at 0 and the test would pass for the wrong reason.
        started = remote->FetchRemoteConfigDataAsync(std::nullopt, [&] { ++finished; });
        engine::GameObject::Destroy(controllers);
    });
    app->RunFrames(3);
    EXPECT_TRUE(started);
    EXPECT_EQ(finished, 0);
}

TEST(RemoteConfigCache, NoCacheInADebugBuildElseTheGivenOneOrFourHours) {
    odlet::DebugHelper::SetDebugBuild(true);
    // The given 60 seconds are ignored in a debug build, so a developer's change to the file shows
    // at the next fetch.
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(60.0), 0.0);
    odlet::DebugHelper::SetDebugBuild(false);
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(60.0), 60.0);
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(std::nullopt), 4 * 3600.0);
    // The build flag is process-wide and this test has no fixture, so it has to put the state back
    // itself.
    engine::ProcessState::Reset();
}

} // namespace
} // namespace services_test
