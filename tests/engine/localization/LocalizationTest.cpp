// The localization table and service: lookups, languages, faults in the table.
#include "engine/localization/Localization.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/PreferenceStore.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/localization/SystemLocale.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using engine::Localization;
using engine::LocalizationTable;
using engine::LogCapture;
using engine::LogKind;

// English is listed first, which makes it both the starting language and the one to fall back on.
// The last three terms are incomplete on purpose: one has empty texts, and the other two each lack
// one language.
const char* kTable = R"({
  "languages": ["en", "fr"],
  "terms": {
    "general/wood": { "en": "Wood", "fr": "Bois" },
    "desc/wait": { "en": "Next in {0}'{1:00}", "fr": "Prochain dans {0}'{1:00}" },
    "desc/silent": { "en": "", "fr": "" },
    "tip/only_english": { "en": "Soon" },
    "tip/only_french": { "fr": "Bientôt" }
  }
})";

// Reads a table that is expected to be good. The flag starts as false, so the check also fails if
// FromText never sets it.
LocalizationTable Table(const std::string& text = kTable) {
    bool ok = false;
    LocalizationTable table = LocalizationTable::FromText(text, "test.json", &ok);
    EXPECT_TRUE(ok);
    return table;
}

class LocalizationFixture : public ::testing::Test {
protected:
    // Sets a table but chooses no language, so these tests start in the table's first one, "en".
    void SetUp() override { _service.SetTable(Table()); }
    Localization _service;
};

TEST_F(LocalizationFixture, TranslatesInTheCurrentLanguageAtEachCall) {
    EXPECT_EQ(_service.CurrentLanguageCode(), "en");
    EXPECT_EQ(_service.Translate("general/wood"), "Wood");
    ASSERT_TRUE(_service.SetCurrentLanguageCode("fr"));
    EXPECT_EQ(_service.Translate("general/wood"), "Bois");
    // The service returns the pattern as it stands, and filling in the numbers is left to the
    // caller.
    EXPECT_EQ(_service.Translate("desc/wait"), "Prochain dans {0}'{1:00}") << "placeholders stay";
}

TEST_F(LocalizationFixture, EmptyAndMissingTermsComeBackEmptyAndMissingOnesLogOnce) {
    LogCapture capture;
    EXPECT_EQ(_service.Translate("desc/silent"), "");
    EXPECT_EQ(capture.Count(LogKind::Warning), 0u) << "an empty text is not a fault";
    EXPECT_EQ(_service.Translate("general/nothing"), "");
    // The same missing key a second time gives the same empty text but adds no warning, so a
    // screen that asks again and again cannot fill the log.
    EXPECT_EQ(_service.Translate("general/nothing"), "");
    EXPECT_EQ(capture.Count(LogKind::Warning), 1u);
    EXPECT_TRUE(capture.Contains("general/nothing"));
}

TEST_F(LocalizationFixture, AnUntranslatedTermShowsTheFirstLanguageText) {
    LogCapture capture;
    _service.SetCurrentLanguageCode("fr");
    // The term exists but has no French text, so the English one is shown. The two calls together
    // leave a single warning.
    EXPECT_EQ(_service.Translate("tip/only_english"), "Soon");
    EXPECT_EQ(_service.Translate("tip/only_english"), "Soon");
    EXPECT_EQ(capture.Count(LogKind::Warning), 1u);

    // Without a text in the first language either, the text is empty and the
    // log says so rather than claiming to show the first language's text.
    capture.Clear();
    _service.SetCurrentLanguageCode("en");
    // The fallback goes to the first language and no further. English is already the first one
    // here, so the French text is not shown in its place.
    EXPECT_EQ(_service.Translate("tip/only_french"), "");
    ASSERT_EQ(capture.Count(LogKind::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogKind::Warning, "its text is empty"));
}

TEST_F(LocalizationFixture, LanguagesCycleInOrderAndClearingFallsBackToTheFirst) {
    EXPECT_EQ(_service.EnabledLanguageCodes(), (std::vector<std::string>{"en", "fr"}));
    int changes = 0;
    // The handler counts through a reference to the local variable, so the checks below can read
    // the running total.
    _service.OnLanguageChangedEvent.Subscribe([&](const void*, const engine::NoArgs&) { ++changes; });

    EXPECT_TRUE(_service.SetCurrentLanguageCode("fr"));
    // The call still succeeds when the language is already set, but it raises no event.
    EXPECT_TRUE(_service.SetCurrentLanguageCode("fr"));
    EXPECT_EQ(changes, 1) << "setting the same language again changes nothing";
    {
        LogCapture capture;
        EXPECT_FALSE(_service.SetCurrentLanguageCode("de"));
        EXPECT_TRUE(capture.Contains(LogKind::Warning, "de"));
    }
    EXPECT_EQ(_service.CurrentLanguageCode(), "fr") << "a refused code keeps the language";

    _service.ClearCurrentLanguageCode();
    EXPECT_EQ(_service.CurrentLanguageCode(), "en");
    EXPECT_EQ(_service.Translate("general/wood"), "Wood");
    // One change came from English to French and one from clearing back to English. The repeated
    // "fr" and the refused "de" added none.
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationFixture, ANewTableWithoutTheCurrentLanguageFallsBackToItsFirst) {
    _service.SetCurrentLanguageCode("fr");
    // The new table replaces the old one while French is current, and it no longer lists French.
    // The service has to move to a language that the new table has.
    _service.SetTable(Table(R"({"languages": ["en"], "terms": {"general/wood": {"en": "Wood"}}})"));
    EXPECT_EQ(_service.CurrentLanguageCode(), "en");
    EXPECT_EQ(_service.Translate("general/wood"), "Wood");
}

TEST(Localization, StartsInTheSystemLanguageWhenEnabledElseTheFirst) {
    // The system language is on the left and the expected start on the right. "de" is not in the
    // table and an empty code means the system names no language, so both start in "en".
    const std::map<std::string, std::string> cases = {{"fr", "fr"}, {"en", "en"}, {"de", "en"}, {"", "en"}};
    for (const auto& [system, expected] : cases) {
        Localization service;
        service.SetTable(Table());
        service.ChooseInitialLanguage(system);
        EXPECT_EQ(service.CurrentLanguageCode(), expected) << "system language " << system;
    }
}

TEST(Localization, RemembersThePlayersPickAcrossStarts) {
    testing_support::TempFolder folder("localization-prefs");
    // The pick is kept in the preference store, so the test works in a folder of its own and
    // leaves the player's real preferences alone.
    folder.UseAsDataFolder();
    {
        // The text is the preference key under which the pick is stored. All three services use
        // the same one, which is how they share it.
        Localization first("TestLanguage");
        first.SetTable(Table());
        first.ChooseInitialLanguage("en");
        // The service is destroyed right after this, so the second one can learn of "fr" from the
        // stored preference alone.
        first.SetCurrentLanguageCode("fr");
    }
    Localization second("TestLanguage");
    second.SetTable(Table());
    second.ChooseInitialLanguage("en");
    EXPECT_EQ(second.CurrentLanguageCode(), "fr") << "the pick wins over the system language";
    // Clearing must also remove the stored pick, and not just change the language of this one
    // object.
    second.ClearCurrentLanguageCode();

    Localization third("TestLanguage");
    third.SetTable(Table());
    third.ChooseInitialLanguage("en");
    EXPECT_EQ(third.CurrentLanguageCode(), "en") << "a cleared pick is forgotten";
    // The store is static, so the key is removed to keep it out of later tests.
    engine::PreferenceStore::DeleteKey("TestLanguage");
}

TEST(SystemLocale, ReadsTheLanguageOfTheFirstSetVariable) {
    // A made-up environment and the language code it should give, where an empty code means that
    // no language is named.
    struct Row {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES, which goes before LANG, and a variable with an empty value
    // is passed over as if unset. The code is the part before "_", "-", "." or "@", in lower case,
    // so "FR@euro" gives "fr" and "pt-BR" gives "pt". "C" and "POSIX" stand for no language.
    const Row rows[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_CA"}, {"LANG", "en_US"}}, "fr"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "pt-BR"}}, "pt"},
        {{{"LANG", "FR@euro"}}, "fr"},
        {{}, ""},
    };
    for (const Row& row : rows) {
        auto getEnv = [&](const char* name) -> const char* {
            auto it = row.env.find(name);
            // The returned pointer belongs to the row's map, which does not change and outlives
            // the call.
            return it == row.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(engine::SystemLocale::LanguageCode(getEnv), row.expected);
    }
}

// A faulty table and the part of it that the error must name, so that a translator can find the
// mistake.
struct MalformedCase {
    const char* name;
    const char* text;
    const char* place; // what the error must point at
};

TEST(LocalizationTable, AMalformedFileLogsWhereAndGivesTheEmptyTable) {
    // In the first row the third line is two spaces, the quoted word, a colon, a space, a brace
    // and a space, 13 characters in all. The bad word therefore starts at column 14. In the last
    // row the byte C3 opens a two-byte UTF-8 character, but a quote follows instead of the second
    // byte.
    const MalformedCase cases[] = {
        {"bad json", "{\n  \"languages\": [\"en\"],\n  \"terms\": { oops }\n}", "line 3, column 14"},
        {"not an object", "[1, 2]", "top level"},
        {"no languages", R"({"terms": {}})", "languages"},
        {"empty languages", R"({"languages": [], "terms": {}})", "languages"},
        {"language twice", R"({"languages": ["en", "en"], "terms": {}})", "languages[1]"},
        {"language not a text", R"({"languages": ["en", 3], "terms": {}})", "languages[1]"},
        {"no terms", R"({"languages": ["en"]})", "terms"},
        {"term not an object", R"({"languages": ["en"], "terms": {"a/b": "x"}})", "terms.\"a/b\""},
        {"text not a text", R"({"languages": ["en"], "terms": {"a/b": {"en": 1}}})", "terms.\"a/b\".en"},
        {"bad utf-8", "{\"languages\": [\"en\"], \"terms\": {\"a/b\": {\"en\": \"\xC3\"}}}", "line 1"},
    };
    for (const MalformedCase& c : cases) {
        LogCapture capture;
        // Starts as true, the opposite of the expected answer, so a reader that forgets to set the
        // flag is noticed.
        bool ok = true;
        LocalizationTable table = LocalizationTable::FromText(c.text, "broken.json", &ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(table.NbTerm(), 0u) << c.name;
        // Even the empty table lists "en", so a service that holds it still has a current
        // language.
        EXPECT_EQ(table.Languages(), std::vector<std::string>{"en"}) << c.name;
        EXPECT_TRUE(capture.Contains(LogKind::Error, "broken.json")) << c.name;
        // Both the file and the place must appear in errors. If this check fails, the last
        // captured message is printed, guarded for the case where nothing was logged.
        EXPECT_TRUE(capture.Contains(LogKind::Error, c.place))
            << c.name << ": " << (capture.Entries().empty() ? "" : capture.Entries().back().Message);
    }
}

TEST(LocalizationTable, WarnsAboutDuplicateKeysAndUnknownLanguages) {
    LogCapture capture;
    bool ok = false;
    LocalizationTable table = LocalizationTable::FromText(
        R"({"languages": ["en"], "terms": {"a/b": {"en": "1"}, "a/b": {"en": "2", "xx": "3"}}})", "dup.json", &ok);
    // Both faults are warnings and the table still loads, unlike the malformed files above.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(capture.Contains(LogKind::Warning, "\"a/b\" is written twice"));
    EXPECT_TRUE(capture.Contains(LogKind::Warning, "\"xx\""));
    // The text for a language outside the list is dropped as well as reported, so looking it up
    // gives null.
    EXPECT_EQ(table.Find("a/b", "xx"), nullptr);
}

TEST(Localization, AMissingOrBrokenFileLeavesEveryTextEmpty) {
    testing_support::TempFolder folder("localization-files");
    std::string broken = folder.File("broken.json");
    // The text stops inside the terms, as a file cut off while being written would.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(broken, "{\"languages\": [\"en\"], \"terms\": {"));
    for (const std::string& path : {broken, folder.File("absent.json")}) {
        LogCapture capture;
        Localization service;
        // The service starts with a good table, so the empty text below proves that a failed load
        // replaces it and does not leave the old texts in place.
        service.SetTable(Table());
        EXPECT_FALSE(service.LoadFile(path));
        // The error must quote the path in both cases, whether the file is broken or absent.
        EXPECT_TRUE(capture.Contains(LogKind::Error, path));
        EXPECT_EQ(service.Translate("general/wood"), "");
        EXPECT_EQ(service.CurrentLanguageCode(), "en");
    }
}

} // namespace
