/*
 * Checks a preference store kept in a file, and events whose handlers change or destroy the event
 * while it is being raised. The fixture points the static data folder at a temporary one and
 * reloads, so a test does not see another test's values. Setters change the values in memory, Save
 * writes them out, and Reload forgets them so that the next read comes from the file. The event
 * tests need no fixture, because each makes its own event.
 */
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PreferenceStore;
using testing_support::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(_dir.Path());
        PreferenceStore::Reload();
    }
    // Runs while the temporary folder still exists, and drops the test's values so that the static
    // store does not carry them into the next test.
    void TearDown() override { PreferenceStore::Reload(); }
    TempFolder _dir{"prefs"};
};

TEST_F(PreferenceStoreTest, ValuesSurviveASaveAndReload) {
    PreferenceStore::SetInt("LatestTermsOfServiceVersionAccepted", 3);
    PreferenceStore::SetString("UserPreferences", R"({"IsSoundOn":true})");
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetInt("LatestTermsOfServiceVersionAccepted", -1), 3);
    EXPECT_EQ(PreferenceStore::GetString("UserPreferences"), R"({"IsSoundOn":true})");
}

TEST_F(PreferenceStoreTest, MissingKeysAndWrongTypesGiveTheDefault) {
    PreferenceStore::SetString("name", "text");
    EXPECT_EQ(PreferenceStore::GetInt("absent", -1), -1);
    // The key exists but holds a text, and asking for a number gives the caller's default instead
    // of a conversion.
    EXPECT_EQ(PreferenceStore::GetInt("name", -1), -1);
    EXPECT_FALSE(PreferenceStore::HasKey("absent"));
    PreferenceStore::DeleteKey("name");
    EXPECT_FALSE(PreferenceStore::HasKey("name"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsReportedAndStartsEmpty) {
    ASSERT_TRUE(engine::Files::WriteTextAtomic(PreferenceStore::FilePath(), "{not json"));
    PreferenceStore::Reload();
    // Starting the capture after Reload is enough because the file is read at the first question,
    // which is the GetInt below.
    engine::LogCapture log;
    EXPECT_EQ(PreferenceStore::GetInt("anything", 5), 5);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Unreadable preference file"));
}

TEST(Event, AHandlerMayUnsubscribeItselfAndOthersDuringDispatch) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    int second = 0;
    // The handler captures both ids by reference. They get their values when Subscribe returns,
    // which is before the first Raise reads them.
    int first = event.Subscribe([&](const void*, const int& v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(first);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&](const void*, const int&) { calls.push_back("second"); });
    event.Raise(nullptr, 1);
    event.Raise(nullptr, 2);
    // The second handler was subscribed when the first Raise began, yet it must not run once it
    // has been removed. The second Raise finds nobody.
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AHandlerMayDestroyTheEventsOwnerAndTheOthersStillRun) {
    struct Owner {
        engine::Event<int> Changed;
    };
    auto* owner = new Owner;
    std::vector<std::string> calls;
    owner->Changed.Subscribe([&](const void*, const int&) {
        calls.push_back("closes");
        // This destroys the event in the middle of its own Raise. The handler after it must still
        // run and see 3, so the dispatch cannot depend on the event object being alive.
        delete owner;
    });
    owner->Changed.Subscribe([&](const void*, const int& v) { calls.push_back("sees " + std::to_string(v)); });
    owner->Changed.Raise(nullptr, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"closes", "sees 3"}));
}

} // namespace
