// The menu's one-time requests, its back key and the language cycle, as
// tables of cases; and the shipped outside addresses.
#include "menu/MenuStartRules.h"

#include "core/config/ConfigReader.h"
#include "core/config/LinksSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace odlet {
namespace {

using namespace menu_rules;

// Menu decisions are checked as functions of a small state passed in whole, so no menu has to be
// running. Most tests loop over a table of named rows and stream the name into the failure; as
// they use EXPECT, one failing row does not hide the rest. The links test works differently: it
// loads the shipped JSON through ConfigReader and so needs ODLET_ASSETS_DIR to point at the
// assets.
struct NotificationsCase {
    const char* Name;
    // Filled by position: already asked, skippers owned, skippers in all, then the gold and the
    // wood chest countdown. Swapping two of the integers would still compile.
    NotificationsAskState State;
    bool Asked;
};

TEST(MenuStartRules, NotificationsAreAskedOnceAndOnlyWhileThePlayerWaits) {
    // One reason to wait is enough: 17 of 18 skippers, or a single countdown above zero.
    // Countdowns of -1 and -5 count as ready, so the comparison must be "greater than zero" and
    // not "different from zero".
    const NotificationsCase cases[] = {
        {"waits for nothing", {false, 18, 18, 0, 0}, false},
        {"skippers missing", {false, 17, 18, 0, 0}, true},
        {"no skipper at all", {false, 0, 18, 0, 0}, true},
        {"gold chest counts down", {false, 18, 18, 30, 0}, true},
        {"wood chest counts down", {false, 18, 18, 0, 1}, true},
        {"a chest that is ready waits for nothing", {false, 18, 18, -1, -5}, false},
        {"already asked, skippers missing", {true, 3, 18, 0, 0}, false},
        {"already asked, both chests count down", {true, 18, 18, 40, 40}, false},
    };
    for (const NotificationsCase& c : cases) EXPECT_EQ(ShouldAskForNotifications(c.State), c.Asked) << c.Name;
}

struct RatingCase {
    const char* Name;
    // By position: already asked, current level, score, the level's bound, asking level, share.
    // The current level counts from 0 and is nullopt without a filled deck slot, while the asking
    // level counts from 1, so index 1 is level 2.
    RatingAskState State;
    bool Asked;
};

TEST(MenuStartRules, RatingIsAskedOnceAtTheLevelPastTheShareOfItsBound) {
    // With a bound of 1000 and a share of 0.5 the score must be above 500: 600 asks, 500 and 400
    // do not. A bound of 0 needs its own check, since a score of 100 would otherwise pass a
    // threshold of 0.
    const RatingCase cases[] = {
        {"no filled deck slot: no current level", {false, std::nullopt, 0, 0, 2, 0.5f}, false},
        {"level 1 of 2 is below the asking level", {false, 0, 900, 1000, 2, 0.5f}, false},
        {"level 2, past half its bound", {false, 1, 600, 1000, 2, 0.5f}, true},
        {"level 2, exactly half: strictly less is needed", {false, 1, 500, 1000, 2, 0.5f}, false},
        {"level 2, below half", {false, 1, 400, 1000, 2, 0.5f}, false},
        {"a higher level past its share", {false, 7, 800, 1000, 2, 0.5f}, true},
        {"already asked", {true, 3, 999, 1000, 2, 0.5f}, false},
        {"asking from the first level", {false, 0, 10, 100, 1, 0.05f}, true},
        {"a level without a bound asks nothing", {false, 4, 100, 0, 2, 0.5f}, false},
    };
    for (const RatingCase& c : cases) EXPECT_EQ(ShouldAskForRating(c.State), c.Asked) << c.Name;
}

TEST(MenuStartRules, TheBackKeyClosesTheFirstShownPanelAndNothingWhileTheRatingShows) {
    using A = MenuBackKeyActionEnum;
    struct Case {
        const char* Name;
        // Filled by position: reload panel, settings, shop, browser, rating.
        MenuBackKeyState State;
        A Action;
    };
    // The panel rows leave the panels further down the order shown as well, so they test the
    // priority and not just the mapping. The last row shows that the rating does not block a panel
    // above it: settings still close.
    const Case cases[] = {
        {"nothing shown: quit", {}, A::Quit},
        {"reload panel first", {true, true, true, true, false}, A::HideReloadObjective},
        {"settings before the shop", {false, true, true, true, false}, A::HideSettings},
        {"shop before the browser", {false, false, true, true, false}, A::BackFromShop},
        {"browser", {false, false, false, true, false}, A::CloseBrowser},
        {"rating shown: nothing", {false, false, false, false, true}, A::Nothing},
        {"settings over the rating", {false, true, false, false, true}, A::HideSettings},
    };
    for (const Case& c : cases) EXPECT_EQ(BackKeyActionFor(c.State), c.Action) << c.Name;
}

TEST(MenuStartRules, TheLanguageButtonGoesToTheNextLanguageAndFromTheLastToTheFirst) {
    const std::vector<std::string> two{"en", "fr"};
    const std::vector<std::string> three{"en", "fr", "de"};
    struct Case {
        std::string Current;
        // Points at one of the two lists above, which must outlive the rows.
        const std::vector<std::string>* Codes;
        std::string Next;
    };
    const Case cases[] = {
        {"en", &two, "fr"},
        {"fr", &two, "en"},
        {"fr", &three, "de"},
        {"de", &three, "en"},
        // Not in the list: the choice is cleared.
        {"it", &two, ""},
        {"", &two, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NextLanguageCode(c.Current, *c.Codes), c.Next) << c.Current;
    EXPECT_EQ(NextLanguageCode("en", {"en"}), "en") << "one language cycles to itself";
    // With no language to go to the answer is empty, the same as for a code that is not in the
    // list.
    EXPECT_EQ(NextLanguageCode("en", {}), "");
}

TEST(Links, TheShippedAddressesAreWebPagesAndTheHowToPlayPageFollowsTheLanguage) {
    LinksSO links;
    ConfigLoadResult result = ConfigReader::LoadFile(std::string(ODLET_ASSETS_DIR) + "/config/LinksSO.json", links);
    // Stops the test here, because the checks below would otherwise read addresses that were never
    // loaded.
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_TRUE(result.Warnings.empty());
    // Searching with rfind from position 0 can match only at the very start, which makes it a
    // prefix test. An empty address fails it too.
    for (const std::string* url :
         {&links.WebsiteURL, &links.SocialPage1URL, &links.SocialPage2URL, &links.SocialPage3URL, &links.SocialPage4URL,
          &links.HowToPlayBaseURL, &links.PrivacyPolicyURL, &links.StorePageURL})
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
    EXPECT_EQ(links.HowToPlayURL("fr"), "https://example.invalid/how_to_play/fr.html");
    // Replaces the loaded base, so this last check no longer depends on the shipped file.
    links.HowToPlayBaseURL = "https://example.invalid";
    EXPECT_EQ(links.HowToPlayURL("en"), "https://example.invalid/how_to_play/en.html") << "the page folder is added";
}

} // namespace
} // namespace odlet
