// The silent stand-ins and the recording facades: each says once what it is,
// the recorders keep what the game reports in order, and the one process
// reset forgets it all.
#include "ServicesFixture.h"
#include "services/AchievementsManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CrashReporter.h"
#include "services/NotificationsManager.h"

#include <vector>

namespace services_test {
namespace {

using odlet::AchievementsManager;
using odlet::AnalyticsCall;
using odlet::AnalyticsManager;

// Both components get Init twice. The second call must not repeat the start-up line, and the
// notifications manager answers it with its own "Already initialized." line, so each of the three
// counts is exactly one.
TEST_F(ServicesTest, AdvertisingAndNotificationsStartOnceAndOfferNothing) {
    auto* ads = controllers->AddComponent<odlet::AdsManager>();
    auto* notifications = controllers->AddComponent<odlet::NotificationsManager>();
    engine::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        ads->Init();
        notifications->Init();
    }
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_TRUE(notifications->IsInitialized());
    EXPECT_FALSE(ads->IsRewardedVideoAvailable()) << "no advertising network on this platform";
    EXPECT_EQ(Lines(log, "(AdsManager) Local networks"), 1);
    EXPECT_EQ(Lines(log, "(NotificationsManager) Local reminders"), 1);
    EXPECT_EQ(Lines(log, "(NotificationsManager) Already initialized."), 1);
}

// The request is counted at once, while the success line waits for the next frame. The second
// request is never stepped, yet the count reads 2, because it follows requests and not finished
// reports.
TEST_F(ServicesTest, ACrashReportIsCountedAndWrittenOnTheNextFrame) {
    auto* reporter = controllers->AddComponent<odlet::CrashReporter>();
    engine::LogCapture log;
    reporter->SendUserReportWithSaveFiles();
    EXPECT_FALSE(log.Contains("Report sent successfully"));
    app->Step();
    EXPECT_EQ(Lines(log, "(CrashReporter) Report sent successfully"), 1);
    reporter->SendUserReportWithSaveFiles();
    EXPECT_EQ(reporter->NbReportsRequested(), 2);
}

// Each recorded call holds the method, the name, the value as text and then the parameter name or
// currency, so the value comes before the parameter that the caller passed first. Booleans become
// "True", integers their digits, and the amount 40.7 becomes "40": it is cut, not rounded to 41.
TEST_F(ServicesTest, AnalyticsRecordsEachCallInOrderWithTheNamesTheCallerGives) {
    AnalyticsManager::LogEvent("buy_pattern_pack", "type", "special");
    AnalyticsManager::LogEvent("unlock_slot", "slotIndex", 3);
    AnalyticsManager::SetUserProperty("has_learned_crazy_flip", true);
    AnalyticsManager::SetUserProperty("nb_coin", 120);
    AnalyticsManager::LogObjectiveCompletedEvent("OpenAChest");
    AnalyticsManager::LogVirtualCurrencySpendEvent("hint", 40.7f, "coin");
    std::vector<AnalyticsCall> expected{
        {"LogEvent", "buy_pattern_pack", "special", "type"},
        {"LogEvent", "unlock_slot", "3", "slotIndex"},
        {"SetUserProperty", "has_learned_crazy_flip", "True", ""},
        {"SetUserProperty", "nb_coin", "120", ""},
        {"LogEvent", "objective_complete", "OpenAChest", "ObjectiveType"},
        {"LogVirtualCurrencySpendEvent", "hint", "40", "coin"},
    };
    EXPECT_EQ(AnalyticsManager::RecordedCalls(), expected);
    // Both the method and the name must match: four LogEvent entries were recorded, but only one
    // is named unlock_slot.
    EXPECT_EQ(AnalyticsManager::CountCalls("LogEvent", "unlock_slot"), 1);
    EXPECT_EQ(AnalyticsManager::CountCalls("LogEvent", "nothing"), 0);
}

TEST_F(ServicesTest, TheSignInFailsOnTheNextFrameAndMilestonesAreRecorded) {
    std::vector<bool> signIns;
    // Subscribed before Init, so that an outcome raised during Init itself would be caught by the
    // empty check below.
    AchievementsManager::OnAuthenticateEvent.Subscribe(
        [&](const void*, const odlet::BoolEventArgs& args) { signIns.push_back(args.Value); });
    AchievementsManager::Init();
    EXPECT_TRUE(signIns.empty()) << "the outcome comes through the dispatcher";
    app->Step();
    // Comparing the whole vector proves one answer and no repeat, as well as its value.
    EXPECT_EQ(signIns, std::vector<bool>{false});

    AchievementsManager::CompleteAchievementOwnPatternPacks(3);
    AchievementsManager::CompleteAchievementCompletedObjective(1);
    AchievementsManager::CompleteAchievementReachedRank(5);
    EXPECT_EQ(AchievementsManager::RecordedCalls(),
              (std::vector<std::string>{"OwnPatternPacks 3", "CompletedObjective 1", "ReachedRank 5"}));
}

TEST_F(ServicesTest, TheProcessResetForgetsWhatTheFacadesHold) {
    AnalyticsManager::Init(true, false);
    AnalyticsManager::SetUserProperty("nb_gold", 7);
    AchievementsManager::CompleteAchievementReachedRank(2);
    // The capture opens after the set-up calls, so the check for an Exit line at the end sees just
    // what the reset itself writes.
    engine::LogCapture log;
    engine::ProcessState::Reset();
    EXPECT_FALSE(AnalyticsManager::IsInitialized()) << "a run stopped without quitting is not left started";
    EXPECT_TRUE(AnalyticsManager::RecordedCalls().empty());
    EXPECT_TRUE(AchievementsManager::RecordedCalls().empty());
    EXPECT_FALSE(log.Contains("(AnalyticsManager) Exit")) << "the reset stops nothing: it forgets";
}

} // namespace
} // namespace services_test
