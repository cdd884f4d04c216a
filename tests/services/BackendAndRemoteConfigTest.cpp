// The backend check and the remote values: outcomes reach the main loop
// through the dispatcher, a component gone before its answer is left alone,
// and each fetch status leaves the values it should.
#include "ServicesFixture.h"
#include "core/util/AppVersion.h"
#include "services/BackendManager.h"
#include "services/RemoteConfigManager.h"

#include <optional>
#include <vector>

namespace services_test {
namespace {

using odlet::BackendInitStatusEnum;
using odlet::BackendManager;
using odlet::RemoteConfigFetchStatusEnum;
using odlet::RemoteConfigManager;

class BackendTest : public ServicesTest {
protected:
    // A backend component that writes each outcome it announces into outcomes.
    BackendManager* MakeBackend(engine::GameObject* host) {
        auto* backend = host->AddComponent<BackendManager>();
        backend->OnInitializeEvent.Subscribe(
            [this](const void*, const odlet::BoolEventArgs& args) { outcomes.push_back(args.Value); });
        return backend;
    }

    std::vector<bool> outcomes;
};

TEST_F(BackendTest, TheOutcomeArrivesOnTheNextFrameAndOnlyOnce) {
    for (bool available : {true, false}) {
        SCOPED_TRACE(available);
        outcomes.clear();
        BackendManager* backend = MakeBackend(engine::GameObject::Create(available ? "Available" : "Missing"));
        backend->StandInDependenciesAvailable = available;
        engine::LogCapture log;

        backend->Init();
        EXPECT_EQ(backend->Status(), BackendInitStatusEnum::Checking) << "the answer is not given inside Init";
        EXPECT_TRUE(outcomes.empty());
        backend->Init(); // a second start does nothing
        app->Step();
        EXPECT_EQ(outcomes, std::vector<bool>{available});
        EXPECT_EQ(backend->IsInitialized(), available);
        EXPECT_EQ(backend->Status(),
                  available ? BackendInitStatusEnum::Initialized : BackendInitStatusEnum::CouldNotInitialize);
        EXPECT_EQ(log.Count(engine::LogKind::Error), available ? 0u : 1u);
        app->RunFrames(3);
        EXPECT_EQ(outcomes.size(), 1u);
    }
}

TEST_F(BackendTest, AnAnswerForAComponentGoneMeanwhileIsDropped) {
    BackendManager* backend = MakeBackend(controllers);
    DuringNextFrame([&] {
        backend->Init();
        engine::GameObject::Destroy(controllers);
    });
    app->RunFrames(3);
    EXPECT_TRUE(outcomes.empty());
}

class RemoteConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        backend = controllers->AddComponent<BackendManager>();
        remote = controllers->AddComponent<RemoteConfigManager>();
    }

    void StartBackend() {
        backend->Init();
        app->Step();
        ASSERT_TRUE(backend->IsInitialized());
    }

    BackendManager* backend = nullptr;
    RemoteConfigManager* remote = nullptr;
};

TEST_F(RemoteConfigTest, NeedsAnInitialisedBackendBesideIt) {
    engine::LogCapture log;
    remote->Init();
    EXPECT_FALSE(remote->IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "backend manager was not"));
    EXPECT_FALSE(remote->FetchRemoteConfigDataAsync(std::nullopt, [] {})) << "no fetch before Init";
    remote->GetValues();
    EXPECT_EQ(remote->MinimumVersion, 0) << "nothing copied before Init";
}

TEST_F(RemoteConfigTest, TheLocalValuesHoldTheInstalledVersionUntilAFetchBringsOthers) {
    StartBackend();
    remote->Init();
    ASSERT_TRUE(remote->IsInitialized());
    remote->GetValues();
    EXPECT_EQ(remote->MinimumVersion, odlet::AppVersion::AsInt());
    EXPECT_TRUE(remote->IsCrashReporterEnabled);
    EXPECT_FALSE(remote->IsUserFeedbackFormEnabled);
}

TEST_F(RemoteConfigTest, EachFetchStatusLeavesTheValuesItShould) {
    const RemoteConfigManager::Values fetched{9999, false, true};
    const int64_t installed = odlet::AppVersion::AsInt();
    struct Case {
        RemoteConfigFetchStatusEnum status;
        int64_t minimumAfter;
    } cases[] = {
        {RemoteConfigFetchStatusEnum::Success, 9999},
        {RemoteConfigFetchStatusEnum::Throttled, installed}, // the active values, copied again
        {RemoteConfigFetchStatusEnum::Error, installed},
        {RemoteConfigFetchStatusEnum::Pending, installed},
    };
    StartBackend();
    remote->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        remote->MinimumVersion = installed;
        remote->StandInFetchedValues = fetched;
        remote->StandInFetchStatus = c.status;
        int finished = 0;
        ASSERT_TRUE(remote->FetchRemoteConfigDataAsync(std::nullopt, [&] { ++finished; }));
        EXPECT_EQ(finished, 0) << "the completion comes through the dispatcher";
        app->Step();
        EXPECT_EQ(finished, 1) << "whatever the outcome";
        EXPECT_EQ(remote->MinimumVersion, c.minimumAfter);
        if (c.status == RemoteConfigFetchStatusEnum::Success) {
            EXPECT_FALSE(remote->IsCrashReporterEnabled);
            EXPECT_TRUE(remote->IsUserFeedbackFormEnabled);
            // The fetched values are the active ones now; later fetches start from them.
            remote->StandInFetchedValues.reset();
            remote->StandInFetchStatus = RemoteConfigFetchStatusEnum::Success;
            remote->FetchRemoteConfigDataAsync(std::nullopt, {});
            app->Step();
            EXPECT_EQ(remote->MinimumVersion, 9999);
            // Back to the local values for the next case.
            remote->StandInFetchedValues = RemoteConfigManager::Values{installed, true, false};
            remote->FetchRemoteConfigDataAsync(std::nullopt, {});
            app->Step();
        }
    }
}

TEST_F(RemoteConfigTest, AFetchAnsweredAfterTheComponentWentCallsNothing) {
    StartBackend();
    remote->Init();
    int finished = 0;
    bool started = false;
    DuringNextFrame([&] {
        started = remote->FetchRemoteConfigDataAsync(std::nullopt, [&] { ++finished; });
        engine::GameObject::Destroy(controllers);
    });
    app->RunFrames(3);
    EXPECT_TRUE(started);
    EXPECT_EQ(finished, 0);
}

TEST(RemoteConfigCache, NoCacheInADebugBuildElseTheGivenOneOrFourHours) {
    odlet::DebugHelper::SetDebugBuild(true);
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(60.0), 0.0);
    odlet::DebugHelper::SetDebugBuild(false);
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(60.0), 60.0);
    EXPECT_EQ(RemoteConfigManager::CacheDurationFor(std::nullopt), 4 * 3600.0);
    engine::ProcessState::Reset();
}

} // namespace
} // namespace services_test
