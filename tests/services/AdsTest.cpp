// Rewarded videos over the local networks: what each request carries with
// privacy on and off, loads after the delay, forced failures and the retry, a
// show with nothing loaded, and the order of the events of each show.
#include "ServicesFixture.h"
#include "engine/base/Files.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalServiceFiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <vector>

namespace services_test {
namespace {

using nlohmann::json;
using odlet::AdShowResultEnum;
using odlet::AdsManager;
using V = std::vector<std::string>;

class AdsTest : public ServicesTest {
protected:
    // A manager on an object of its own, so each case starts afresh.
    AdsManager* Make(bool privacy) {
        // The counter gives each manager's object its own name. The request file, events and
        // shownOn are shared by the managers of one test, so a test that makes several must clear
        // them or compare with an earlier count.
        auto* ads = engine::GameObject::Create("Ads " + std::to_string(++made))->AddComponent<AdsManager>();
        ads->DataPrivacySource = [privacy] { return privacy; };
        ads->LoadDelaySeconds = 0.5f;
        // Notes the network and closes the video at once with playResult, so no frames have to run
        // between a show and its result. Set playResult before the show.
        ads->Player = [this](const std::string& network, std::function<void(AdShowResultEnum)> onClosed) {
            shownOn.push_back(network);
            onClosed(playResult);
        };
        // The four events go into one list under short names, which makes their relative order
        // testable. Each handler keeps its own copy of the name because it outlives the loop.
        for (auto [event, name] : {std::pair{&ads->RewardedAdFinishedEvent, "Finished"},
                                   {&ads->RewardedAdClosedEvent, "Closed"},
                                   {&ads->RewardedAdSkippedEvent, "Skipped"},
                                   {&ads->RewardedAdErrorEvent, "Error"}})
            event->Subscribe(
                [this, name = std::string(name)](const void*, const engine::NoArgs&) { events.push_back(name); });
        return ads;
    }

    // The file holds one JSON object per line. A missing file reads as no requests, and a line
    // that does not parse throws and fails the test.
    static std::vector<json> Requests() {
        std::vector<json> lines;
        std::istringstream text(
            engine::Files::ReadText(odlet::LocalServiceFiles::InDataFolder(odlet::LocalServiceFiles::AdRequests))
                .value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
        return lines;
    }

    // Picks one network's lines of one kind, in file order. The kind is told by the key a line
    // carries, such as "request" or "metadata". Each line must have a "network" entry, since a
    // const lookup of an absent key is not allowed.
    static std::vector<json> Lines(const std::string& network, const std::string& key) {
        std::vector<json> found;
        for (const json& line : Requests())
            if (line["network"] == network && line.contains(key)) found.push_back(line);
        return found;
    }

    int made = 0;
    AdShowResultEnum playResult = AdShowResultEnum::Finished;
    V shownOn;
    V events;
};

TEST_F(AdsTest, RequestsCarryTheTestDevicesAndThePlayersPrivacyChoice) {
    // Privacy on adds npa "1" and sends consent "false"; privacy off sends no extras and consent
    // "true". Consent is compared as text, not as a boolean.
    struct Case {
        bool privacy;
        json extras;
        const char* consent;
    } cases[] = {{true, {{"npa", "1"}}, "false"}, {false, json::object(), "true"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privacy);
        // Starts the file afresh, so that the count of one below belongs to this case's manager
        // alone.
        std::filesystem::remove(odlet::LocalServiceFiles::InDataFolder(odlet::LocalServiceFiles::AdRequests));
        AdsManager* ads = Make(c.privacy);
        ads->Init();
        ads->Init(); // both start paths call it
        std::vector<json> requests = Lines(AdsManager::PrimaryNetworkName, "request");
        // One request after two Init calls shows that the second adds none. The assert also guards
        // the index that follows.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0]["testDevices"].size(), 4u);
        EXPECT_EQ(requests[0]["extras"], c.extras);
        EXPECT_EQ(requests[0]["unit"], "local-primary-rewarded-android");
        std::vector<json> consent = Lines(AdsManager::VideoNetworkName, "metadata");
        ASSERT_EQ(consent.size(), 1u);
        EXPECT_EQ(consent[0]["metadata"]["gdpr"]["consent"], c.consent);
        engine::GameObject::Destroy(ads->GetGameObject());
    }
}

TEST_F(AdsTest, SwitchingPrivacyOffChangesOnlyTheFollowingRequests) {
    AdsManager* ads = Make(true);
    ads->Init();
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedVideoAdAvailable(); }));
    // Tracking on means privacy off. The first request was written before this and keeps its npa
    // entry; the one made when the video closes is the first to go without it.
    ads->SetTrackingEnablement(true);
    ads->ShowRewardedVideoAd(); // a new request follows the close
    std::vector<json> requests = Lines(AdsManager::PrimaryNetworkName, "request");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["extras"], json({{"npa", "1"}}));
    EXPECT_EQ(requests[1]["extras"], json::object());
    EXPECT_EQ(Lines(AdsManager::VideoNetworkName, "metadata").back()["metadata"]["gdpr"]["consent"], "true");
}

TEST_F(AdsTest, AVideoIsAvailableOnlyOnceLoaded) {
    AdsManager* ads = Make(false);
    ads->Init();
    EXPECT_FALSE(ads->IsRewardedVideoAdAvailable()) << "loading takes a while";
    // The half second set in Make lies between 10 and 40 frames: the video is still loading after
    // these ten and ready after thirty more.
    app->RunFrames(10);
    EXPECT_FALSE(ads->IsRewardedVideoAdAvailable());
    app->RunFrames(30);
    EXPECT_TRUE(ads->IsRewardedVideoAdAvailable());
}

TEST_F(AdsTest, AShowWithNothingLoadedReportsItAndRaisesNothing) {
    AdsManager* ads = Make(false);
    // Both networks have to fail, since either one alone could still serve the show.
    ads->ForcePrimaryLoadFailure = true;
    ads->ForceVideoLoadFailure = true;
    ads->Init();
    app->RunFrames(40);
    // The failed loads raise errors of their own; clearing them leaves the list to the show alone.
    events.clear();
    engine::LogCapture log;
    ads->ShowRewardedVideoAd();
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "(AdsManager) No rewarded video ad available"));
    EXPECT_EQ(odlet::AnalyticsManager::RecordedCalls().back(),
              (odlet::AnalyticsCall{"LogEvent", "ad_unavailable", "RewardedVideo", "type"}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(shownOn.empty());
}

TEST_F(AdsTest, AFailedPrimaryLoadIsAnErrorRetriedAfterTheDelayWhileTheVideoNetworkServes) {
    AdsManager* ads = Make(false);
    ads->ForcePrimaryLoadFailure = true;
    // The retry counts from the failure, not from Init. The load fails after 0.5 s and is asked
    // again 1 s later, about 1.5 s in: after the first 40 frames and within the 70 that follow.
    ads->_primaryAdNetworkDelayBeforeRetryingIfError = 1.0f;
    ads->Init();
    app->RunFrames(40);
    EXPECT_EQ(events, V{"Error"});
    EXPECT_EQ(Lines(AdsManager::PrimaryNetworkName, "request").size(), 1u);
    app->RunFrames(70);
    EXPECT_EQ(Lines(AdsManager::PrimaryNetworkName, "request").size(), 2u) << "asked again after the delay";
    events.clear();
    // The primary network still has nothing to show, so the video network takes over.
    ads->ShowRewardedVideoAd();
    EXPECT_EQ(shownOn, V{AdsManager::VideoNetworkName});
}

TEST_F(AdsTest, EachShowRaisesItsEventsWithClosedLast) {
    // The networks differ on a skipped video: the primary raises only Closed, while the video
    // network raises Skipped and then Closed. Failed is tried on the video network only, and there
    // Closed still follows Error.
    struct Case {
        bool primary;
        AdShowResultEnum result;
        V events;
    } cases[] = {
        {true, AdShowResultEnum::Finished, {"Finished", "Closed"}},
        {true, AdShowResultEnum::Skipped, {"Closed"}},
        {false, AdShowResultEnum::Finished, {"Finished", "Closed"}},
        {false, AdShowResultEnum::Skipped, {"Skipped", "Closed"}},
        {false, AdShowResultEnum::Failed, {"Error", "Closed"}},
    };
    for (const Case& c : cases) {
        // The trace number is the result's value, plus 10 for the primary network.
        SCOPED_TRACE(static_cast<int>(c.result) + (c.primary ? 10 : 0));
        AdsManager* ads = Make(false);
        // Has to be set before Init, which starts the loading.
        ads->_usePrimaryAdNetwork = c.primary;
        ads->Init();
        ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedVideoAdAvailable(); }));
        // Cleared after the load and just before the show, so that both lists hold this show only.
        events.clear();
        shownOn.clear();
        playResult = c.result;
        // The request file is not removed between cases, so the test compares growth: one more
        // line after a primary show, none after a video network show.
        size_t requestsBefore = Lines(AdsManager::PrimaryNetworkName, "request").size();
        ads->ShowRewardedVideoAd();
        EXPECT_EQ(shownOn, V{c.primary ? AdsManager::PrimaryNetworkName : AdsManager::VideoNetworkName});
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Lines(AdsManager::PrimaryNetworkName, "request").size(), requestsBefore + (c.primary ? 1 : 0))
            << "a closed primary video is requested again at once";
        engine::GameObject::Destroy(ads->GetGameObject());
    }
}

} // namespace
} // namespace services_test
