// The analytics sinks: which of the three files each report reaches with the
// backend up or down, the player's privacy choice and the engine's opt-out,
// and the form each value takes in each file.
#include "ServicesFixture.h"
#include "engine/app/Application.h"
#include "engine/base/Files.h"
#include "services/AnalyticsManager.h"
#include "services/LocalAnalyticsSinks.h"
#include "services/LocalServiceFiles.h"

#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace services_test {
namespace {

using nlohmann::json;
using odlet::AnalyticsManager;
using odlet::AnalyticsSinkEnum;

class AnalyticsTest : public ServicesTest {
protected:
    // Every line of a sink's file, parsed.
    static std::vector<json> Lines(AnalyticsSinkEnum sink) {
        std::vector<json> lines;
        // A sink that was never written to has no file and gives an empty list, which the cases
        // below read as nothing sent.
        std::istringstream text(engine::Files::ReadText(odlet::LocalAnalyticsSinks::FileOf(sink)).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
        return lines;
    }

    static std::vector<std::string> Events(AnalyticsSinkEnum sink) {
        std::vector<std::string> events;
        for (const json& line : Lines(sink)) events.push_back(line["event"]);
        return events;
    }

    // Unlike the sinks, the user properties are one JSON object and not a line per report. No file
    // gives an empty object, so a lookup simply finds nothing.
    static json UserProperties() {
        auto text =
            engine::Files::ReadText(odlet::LocalServiceFiles::InDataFolder(odlet::LocalServiceFiles::UserProperties));
        return text ? json::parse(*text) : json::object();
    }

    // A few reports of each kind.
    static void Report() {
        // Mixes kinds because the sinks treat them differently. The tutorial start is
        // "tutorial_start" for the engine and the game but "tutorial_begin" for the backend, the
        // achievement also has two names, and the game sink takes only the tutorial start of these
        // four.
        AnalyticsManager::LogEvent("unlock_slot", "slotIndex", 3);
        AnalyticsManager::SetUserProperty("nb_coin", 120);
        AnalyticsManager::LogTutorialStartEvent("main");
        AnalyticsManager::LogUnlockAchievementEvent("Rank2");
    }
};

TEST_F(AnalyticsTest, EachSinkHearsOnlyWhatItsReadinessAllows) {
    using V = std::vector<std::string>;
    // Without the backend the engine sink stays silent too, and only the game sink hears the
    // tutorial start. Privacy stops the backend and the user property, and Init then adds a
    // "settings" event of its own ahead of the engine's others. The opt-out silences the engine
    // sink alone.
    struct Case {
        const char* name;
        bool init;
        bool backend;
        bool privacy;
        bool engineOptOut;
        V engine;
        V backendEvents;
        V game;
        bool property;
    } cases[] = {
        {"before Init", false, false, false, false, {}, {}, {}, false},
        {"without the backend", true, false, false, false, {}, {}, {"tutorial_start"}, false},
        {"everything ready",
         true,
         true,
         false,
         false,
         {"unlock_slot", "tutorial_start", "achievement_unlocked"},
         {"unlock_slot", "tutorial_begin", "unlock_achievement"},
         {"tutorial_start"},
         true},
        {"privacy on",
         true,
         true,
         true,
         false,
         {"settings", "unlock_slot", "tutorial_start", "achievement_unlocked"},
         {},
         {"tutorial_start"},
         false},
        {"engine opted out",
         true,
         true,
         false,
         true,
         {},
         {"unlock_slot", "tutorial_begin", "unlock_achievement"},
         {"tutorial_start"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ProcessState::Reset();
        // c refers into the array, so the pointer difference is the case's index, 0 to 4. A new
        // folder per case keeps the lines of one case out of the next.
        temp.emplace(std::string("analytics-") + std::to_string(&c - cases));
        temp->UseAsDataFolder();
        // Set after the reset and before Init, so that it already holds for whatever Init itself
        // reports.
        AnalyticsManager::SetEngineOptOut(c.engineOptOut);
        if (c.init) AnalyticsManager::Init(c.backend, c.privacy);
        Report();
        EXPECT_EQ(Events(AnalyticsSinkEnum::Engine), c.engine);
        EXPECT_EQ(Events(AnalyticsSinkEnum::Backend), c.backendEvents);
        EXPECT_EQ(Events(AnalyticsSinkEnum::Game), c.game);
        EXPECT_EQ(UserProperties().contains("nb_coin"), c.property);
        // The record in memory does not depend on the sinks: the call counts once in each case,
        // even before Init.
        EXPECT_EQ(AnalyticsManager::CountCalls("LogEvent", "unlock_slot"), 1) << "the call record keeps everything";
    }
}

TEST_F(AnalyticsTest, TheBackendGetsTextAndTheEngineTheValueAsItIs) {
    AnalyticsManager::Init(true, false);
    // Eight calls make six lines in the engine and backend files, because the two user properties
    // go to their own file. Index 3 is therefore the comparable event, 4 the tutorial step and 5
    // the spending; a call added in between shifts the indexes checked below.
    AnalyticsManager::LogEvent("unlock_slot", "slotIndex", 3);
    AnalyticsManager::LogEvent("buy_pattern_pack", "type", "wood");
    AnalyticsManager::LogEvent("settings", "data_privacy", false);
    AnalyticsManager::LogComparableEvent("booster_used", "hint");
    AnalyticsManager::SetUserProperty("has_shared", true);
    AnalyticsManager::SetUserProperty("nb_gold", 7);
    AnalyticsManager::LogTutorialStepCompleteEvent(35, "");
    AnalyticsManager::LogVirtualCurrencySpendEvent("open_chest", 40.0f, "Coin");

    std::vector<json> engineLines = Lines(AnalyticsSinkEnum::Engine);
    std::vector<json> backendLines = Lines(AnalyticsSinkEnum::Backend);
    ASSERT_EQ(engineLines.size(), 6u);
    ASSERT_EQ(backendLines.size(), 6u);
    EXPECT_EQ(engineLines[0]["params"], json({{"slotIndex", 3}}));
    EXPECT_EQ(backendLines[0]["params"], json({{"slotIndex", "3"}}));
    EXPECT_EQ(backendLines[1]["params"], json({{"type", "wood"}}));
    EXPECT_EQ(engineLines[2]["params"], json({{"data_privacy", false}}));
    // Booleans reach the backend as text with a capital, "False" here and "True" in the user
    // properties, while the engine keeps a real boolean.
    EXPECT_EQ(backendLines[2]["params"], json({{"data_privacy", "False"}}));
    EXPECT_EQ(engineLines[3]["event"], "comparable_event");
    // The engine gets the name as the parameter's key. The backend gets a fixed event instead,
    // with the name and the value in two separate parameters.
    EXPECT_EQ(engineLines[3]["params"], json({{"booster_used", "hint"}}));
    EXPECT_EQ(backendLines[3]["event"], "select_content");
    EXPECT_EQ(backendLines[3]["params"], json({{"content_type", "booster_used"}, {"item_id", "hint"}}));
    // The step stays a number for the backend as well, unlike the values passed through LogEvent,
    // and the empty name is still sent.
    EXPECT_EQ(backendLines[4]["params"], json({{"tutorial_step", 35}, {"tutorial_name", ""}}));
    EXPECT_EQ(backendLines[5]["event"], "spend_virtual_currency");
    // Compares the whole object, so an extra property would fail the test too.
    EXPECT_EQ(UserProperties(), json({{"has_shared", "True"}, {"nb_gold", "7"}}));

    std::vector<json> game = Lines(AnalyticsSinkEnum::Game);
    // Of the eight calls only the tutorial step and the spending reach the game sink, the latter
    // as a resource flow.
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["event"], "tutorial_steop_complete") << "the dashboards' own name";
    EXPECT_EQ(game[0]["value"], 35);
    EXPECT_EQ(game[1]["flow"], "sink");
    EXPECT_EQ(game[1]["itemType"], "VirtualCurrency");
    EXPECT_EQ(game[1]["itemId"], "open_chest");
}

TEST_F(AnalyticsTest, SwitchingTrackingOffStopsTheBackendBeforeItsOwnReport) {
    AnalyticsManager::Init(true, false);
    engine::LogCapture log;
    // The switch reports itself as "settings". The engine hears that, but the backend must already
    // be off by then, so its file stays empty.
    AnalyticsManager::SetTrackingEnablement(false);
    AnalyticsManager::LogEvent("open_store_page_the_odlet");
    EXPECT_TRUE(log.Contains("(AnalyticsManager) Tracking set to off"));
    EXPECT_EQ(Events(AnalyticsSinkEnum::Engine), (std::vector<std::string>{"settings", "open_store_page_the_odlet"}));
    EXPECT_TRUE(Events(AnalyticsSinkEnum::Backend).empty());
    AnalyticsManager::SetTrackingEnablement(true);
    AnalyticsManager::LogEvent("open_store_page_the_odlet");
    // Only the event logged after switching back on arrives; what was logged while off is not sent
    // later.
    EXPECT_EQ(Events(AnalyticsSinkEnum::Backend), std::vector<std::string>{"open_store_page_the_odlet"});
}

TEST_F(AnalyticsTest, AdReportsSkipTheFlagButNeverReportABanner) {
    using Ad = AnalyticsManager::AdType;
    // Init has not run in this test. The ad start is written all the same, the banner is left out
    // because of its type, and the unavailable report goes the way of ordinary events, which wait
    // for Init.
    AnalyticsManager::LogAdStartEvent(Ad::RewardedVideo, "LocalVideoNetwork");
    AnalyticsManager::LogAdCompleteEvent(Ad::Banner, "LocalVideoNetwork");
    AnalyticsManager::LogAdUnavailable(Ad::RewardedVideo);
    std::vector<json> lines = Lines(AnalyticsSinkEnum::Engine);
    ASSERT_EQ(lines.size(), 1u)
        << "before Init only the ad start gets through; the unavailable report waits for the flag";
    EXPECT_EQ(lines[0]["event"], "ad_start");
    EXPECT_EQ(lines[0]["params"], json({{"rewarded", true}, {"network", "LocalVideoNetwork"}}));
    // Dropped from the file, yet still in the call record as the latest call.
    EXPECT_EQ(AnalyticsManager::RecordedCalls().back(),
              (odlet::AnalyticsCall{"LogEvent", "ad_unavailable", "RewardedVideo", "type"}));
}

TEST_F(AnalyticsTest, ThePrivacyPageIsALocalFileOpenedThroughTheBrowserHandOff) {
    std::string url = AnalyticsManager::DataPrivacyPageUrl();
    EXPECT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_TRUE(engine::Files::Exists(url.substr(7)));
    std::vector<std::string> opened;
    // Collects the addresses instead of starting a browser, and returns true to report success.
    engine::Application::SetUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    EXPECT_TRUE(AnalyticsManager::OpenDataPrivacyPage());
    // A missing file and a relative path are both refused before the opener is reached, so opened
    // ends with the privacy page alone.
    EXPECT_FALSE(engine::Application::OpenLocalPage(temp->File("absent.html"))) << "only a page that is there";
    EXPECT_FALSE(engine::Application::OpenLocalPage("relative.html"));
    // The opener holds a reference to the local list, so it has to be removed before the test
    // returns.
    engine::Application::SetUrlOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{url});
}

} // namespace
} // namespace services_test
