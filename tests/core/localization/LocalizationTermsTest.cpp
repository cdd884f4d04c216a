// The shipped texts: every term the code reads exists in every language, reads the
// term it is named after, and keeps the placeholders its callers fill.
#include "core/localization/LocalizationTerms.h"

#include "engine/base/Log.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using engine::Localization;
using engine::LocalizationTable;
using engine::LogCapture;
using engine::LogKind;

using Accessor = std::string (*)();

// Pairs a table key with the function that reads it. The accessor is a plain function pointer
// without a language parameter, so what it returns depends on the current language of
// Localization::Main(), which the test has to set first.
struct Term {
    // Written out by hand as "group/name", so that the test can look the text up in the table
    // without going through the accessor it is checking.
    const char* key;
    Accessor accessor;
};

// One row per accessor to check; the order has no meaning. An accessor gets its key compared only
// if it has a row here, so a new term needs one. The "objective/" keys of kNbArgs have no row, and
// are reached by the tests that walk Table().Keys() instead.
const Term kTerms[] = {
    {"desc/unlimited_game_mode_unlocked", &LocalizationTerms::desc::unlimited_game_mode_unlocked},
    {"desc/not_enough_game_mode_token", &LocalizationTerms::desc::not_enough_game_mode_token},
    {"desc/timeover_status_picture_send", &LocalizationTerms::desc::timeover_status_picture_send},
    {"desc/timeover_status_skipper_refilled", &LocalizationTerms::desc::timeover_status_skipper_refilled},
    {"desc/timeover_status_timer_refilled", &LocalizationTerms::desc::timeover_status_timer_refilled},
    {"desc/timeover_status_next_skipper_available_in",
     &LocalizationTerms::desc::timeover_status_next_skipper_available_in},
    {"desc/sharing_content", &LocalizationTerms::desc::sharing_content},
    {"desc/refuse_collectionbrowse_allmysterious", &LocalizationTerms::desc::refuse_collectionbrowse_allmysterious},
    {"desc/refuse_collectionbrowse_empty", &LocalizationTerms::desc::refuse_collectionbrowse_empty},
    {"desc/refuse_buy_notenoughgold", &LocalizationTerms::desc::refuse_buy_notenoughgold},
    {"desc/refuse_buy_notenoughwood", &LocalizationTerms::desc::refuse_buy_notenoughwood},
    {"desc/refuse_buy_notenoughwoodandgold", &LocalizationTerms::desc::refuse_buy_notenoughwoodandgold},
    {"desc/refuse_buypatternpack_incomplete", &LocalizationTerms::desc::refuse_buypatternpack_incomplete},
    {"desc/refuse_emptydeckslot_minnumber", &LocalizationTerms::desc::refuse_emptydeckslot_minnumber},
    {"desc/refuse_deckslotselection_nomoreownedpack",
     &LocalizationTerms::desc::refuse_deckslotselection_nomoreownedpack},
    {"desc/refuse_buy_maximumreached", &LocalizationTerms::desc::refuse_buy_maximumreached},
    {"desc/refuse_buy_notenoughcoin", &LocalizationTerms::desc::refuse_buy_notenoughcoin},
    {"desc/refuse_booster_bunchofflip_flipleft", &LocalizationTerms::desc::refuse_booster_bunchofflip_flipleft},
    {"desc/refuse_booster_hint_activated", &LocalizationTerms::desc::refuse_booster_hint_activated},
    {"desc/refuse_booster_timefreeze_activated", &LocalizationTerms::desc::refuse_booster_timefreeze_activated},
    {"error/already_running_desc", &LocalizationTerms::error::already_running_desc},
    {"error/already_running_title", &LocalizationTerms::error::already_running_title},
    {"error/loading_data_desc", &LocalizationTerms::error::loading_data_desc},
    {"error/loading_data_desc_not_parked", &LocalizationTerms::error::loading_data_desc_not_parked},
    {"error/loading_data_desc_parked_unreadable", &LocalizationTerms::error::loading_data_desc_parked_unreadable},
    {"error/loading_data_desc_parked_blocked", &LocalizationTerms::error::loading_data_desc_parked_blocked},
    {"error/loading_data_desc_parked_not_restored", &LocalizationTerms::error::loading_data_desc_parked_not_restored},
    {"error/loading_data_title", &LocalizationTerms::error::loading_data_title},
    {"error/no_ad_available", &LocalizationTerms::error::no_ad_available},
    {"error/please_check_connection", &LocalizationTerms::error::please_check_connection},
    {"error/please_update", &LocalizationTerms::error::please_update},
    {"error/saving_data_desc", &LocalizationTerms::error::saving_data_desc},
    {"error/saving_data_desc_no_space", &LocalizationTerms::error::saving_data_desc_no_space},
    {"error/saving_data_desc_no_permission", &LocalizationTerms::error::saving_data_desc_no_permission},
    {"error/saving_data_title", &LocalizationTerms::error::saving_data_title},
    {"error/update_required", &LocalizationTerms::error::update_required},
    {"general/unlimited_flip_title", &LocalizationTerms::general::unlimited_flip_title},
    {"general/unlimited_time_title", &LocalizationTerms::general::unlimited_time_title},
    {"general/level_complete", &LocalizationTerms::general::level_complete},
    {"general/wood", &LocalizationTerms::general::wood},
    {"general/wood_plural", &LocalizationTerms::general::wood_plural},
    {"general/gold", &LocalizationTerms::general::gold},
    {"general/gold_plural", &LocalizationTerms::general::gold_plural},
    {"general/the_odlet", &LocalizationTerms::general::the_odlet},
    {"general/hard_mode", &LocalizationTerms::general::hard_mode},
    {"general/score_awesome", &LocalizationTerms::general::score_awesome},
    {"general/score_oops", &LocalizationTerms::general::score_oops},
    {"general/score_perfect", &LocalizationTerms::general::score_perfect},
    {"general/score_prettygood", &LocalizationTerms::general::score_prettygood},
    {"general/score_welldone", &LocalizationTerms::general::score_welldone},
    {"general/booster", &LocalizationTerms::general::booster},
    {"general/booster_flipbunch", &LocalizationTerms::general::booster_flipbunch},
    {"general/booster_hint", &LocalizationTerms::general::booster_hint},
    {"general/booster_timefreeze", &LocalizationTerms::general::booster_timefreeze},
    {"general/booster_odletbomb", &LocalizationTerms::general::booster_odletbomb},
    {"general/token", &LocalizationTerms::general::token},
    {"general/coin", &LocalizationTerms::general::coin},
    {"general/patternpack_token", &LocalizationTerms::general::patternpack_token},
    {"general/patternpack", &LocalizationTerms::general::patternpack},
    {"general/new_shard", &LocalizationTerms::general::new_shard},
    {"general/new_slot", &LocalizationTerms::general::new_slot},
    {"general/collectible", &LocalizationTerms::general::collectible},
    {"general/unlocked", &LocalizationTerms::general::unlocked},
    {"general/sharing_title", &LocalizationTerms::general::sharing_title},
    {"general/patternpack_complete", &LocalizationTerms::general::patternpack_complete},
    {"notification/gold_chest_ready", &LocalizationTerms::notification::gold_chest_ready},
    {"notification/skippers_refilled_message", &LocalizationTerms::notification::skippers_refilled_message},
    {"notification/skippers_refilled_title", &LocalizationTerms::notification::skippers_refilled_title},
    {"notification/time_to_open_chest", &LocalizationTerms::notification::time_to_open_chest},
    {"notification/wood_chest_ready", &LocalizationTerms::notification::wood_chest_ready},
    {"tip/game_mode_unlocked_with", &LocalizationTerms::tip::game_mode_unlocked_with},
    {"tip/max_gamemode_token_reached", &LocalizationTerms::tip::max_gamemode_token_reached},
    {"tip/buy_more_token", &LocalizationTerms::tip::buy_more_token},
    {"tip/unlimited_time_subtitle", &LocalizationTerms::tip::unlimited_time_subtitle},
    {"tip/unlimited_flip_subtitle", &LocalizationTerms::tip::unlimited_flip_subtitle},
    {"tip/normal_mode_subtitle", &LocalizationTerms::tip::normal_mode_subtitle},
    {"tip/level_complete_no_rewards", &LocalizationTerms::tip::level_complete_no_rewards},
    {"tip/platinium_level_reached", &LocalizationTerms::tip::platinium_level_reached},
    {"tip/gamemode_does_not_grantXP", &LocalizationTerms::tip::gamemode_does_not_grantXP},
    {"tip/use_more_boosters", &LocalizationTerms::tip::use_more_boosters},
    {"tip/chest_is_full", &LocalizationTerms::tip::chest_is_full},
    {"tip/hard_mode_subtitle_shorter_timer", &LocalizationTerms::tip::hard_mode_subtitle_shorter_timer},
    {"tip/hard_mode_subtitle_temporary_flips", &LocalizationTerms::tip::hard_mode_subtitle_temporary_flips},
    {"tip/repair_blinking_shape", &LocalizationTerms::tip::repair_blinking_shape},
    {"tip/level_complete_no_objectivevalidation", &LocalizationTerms::tip::level_complete_no_objectivevalidation},
    {"tuto/tapagain_to_confirm", &LocalizationTerms::tuto::tapagain_to_confirm},
    {"tuto/tapagain_or_doubletap_to_confirm", &LocalizationTerms::tuto::tapagain_or_doubletap_to_confirm},
    {"tuto/explain_odlet_generation", &LocalizationTerms::tuto::explain_odlet_generation},
    {"tuto/this_is_not_the_odlet", &LocalizationTerms::tuto::this_is_not_the_odlet},
    {"tuto/find_tap_odlet", &LocalizationTerms::tuto::find_tap_odlet},
    {"tuto/explain_flip_startdemo", &LocalizationTerms::tuto::explain_flip_startdemo},
    {"tuto/explain_flip_playerturn", &LocalizationTerms::tuto::explain_flip_playerturn},
    {"tuto/explain_flip_demoflip", &LocalizationTerms::tuto::explain_flip_demoflip},
    {"tuto/explain_flip_playerhaslearned", &LocalizationTerms::tuto::explain_flip_playerhaslearned},
    {"tuto/timegoeson_doubletap_nextodlet", &LocalizationTerms::tuto::timegoeson_doubletap_nextodlet},
    {"tuto/perfect_doubletap_nextodlet", &LocalizationTerms::tuto::perfect_doubletap_nextodlet},
    {"tuto/explain_mistake_demomistake", &LocalizationTerms::tuto::explain_mistake_demomistake},
    {"tuto/explain_mistake_playerhaslearned", &LocalizationTerms::tuto::explain_mistake_playerhaslearned},
    {"tuto/explain_mistake_playerturn", &LocalizationTerms::tuto::explain_mistake_playerturn},
    {"tuto/explain_mistake_startdemo", &LocalizationTerms::tuto::explain_mistake_startdemo},
    {"tuto/refuseselection_doublononly_patternmismatch",
     &LocalizationTerms::tuto::refuseselection_doublononly_patternmismatch},
    {"tuto/refuseselection_doublononly_sameshape", &LocalizationTerms::tuto::refuseselection_doublononly_sameshape},
    {"tuto/refuseselection_doublononly_notadoublon", &LocalizationTerms::tuto::refuseselection_doublononly_notadoublon},
    {"tuto/refuseselection_falseodletonly_notafalseodlet",
     &LocalizationTerms::tuto::refuseselection_falseodletonly_notafalseodlet},
    {"tuto/explain_newpack_play", &LocalizationTerms::tuto::explain_newpack_play},
    {"tuto/explain_twopacks_play", &LocalizationTerms::tuto::explain_twopacks_play},
    {"tuto/explain_newpack_freetoken", &LocalizationTerms::tuto::explain_newpack_freetoken},
    {"tuto/that_was_not_the_odlet", &LocalizationTerms::tuto::that_was_not_the_odlet},
    {"tuto/explain_goldcollected_openchest", &LocalizationTerms::tuto::explain_goldcollected_openchest},
    {"tuto/remind_flip", &LocalizationTerms::tuto::remind_flip},
};

// Terms whose callers skip an empty text, so they may ship empty.
const std::set<std::string> kMayBeEmpty = {
    "desc/refuse_booster_hint_activated",
    "desc/refuse_booster_timefreeze_activated",
};

// How many arguments each caller passes; every other term gets none.
const std::map<std::string, size_t> kNbArgs = {
    {"desc/unlimited_game_mode_unlocked", 2},
    {"desc/not_enough_game_mode_token", 2},
    {"desc/timeover_status_next_skipper_available_in", 2},
    {"error/loading_data_desc", 2},
    {"error/loading_data_desc_not_parked", 2},
    {"error/loading_data_desc_parked_unreadable", 2},
    {"error/loading_data_desc_parked_blocked", 3},
    {"error/loading_data_desc_parked_not_restored", 3},
    {"error/saving_data_desc", 1},
    {"error/saving_data_desc_no_permission", 1},
    {"tip/level_complete_no_rewards", 1},
    {"tip/level_complete_no_objectivevalidation", 1},
    {"tip/gamemode_does_not_grantXP", 1},
    {"tip/game_mode_unlocked_with", 1},
    {"objective/collect_wood", 1},
    {"objective/collect_gold", 1},
    {"objective/finish_games", 2},
    {"objective/finish_games_in_mode", 2},
    {"objective/finish_games_hard_mode", 2},
    {"objective/finish_games_no_error", 2},
    {"objective/finish_games_no_booster", 2},
    {"objective/unlock_deck_slot", 2},
    {"objective/use_booster", 2},
    {"objective/do_flips", 1},
    {"objective/open_wood_chests", 1},
    {"objective/open_gold_chests", 1},
    {"objective/flawless_rush_in_a_row", 1},
    {"objective/collect_missing_shards", 1},
};

// The placeholder items of a text ("{0}", "{1:00}"), literal braces skipped.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order but keeps repeats. A translation may therefore turn "{0} of {1}"
    // into "{1}: {0}", while using {0} twice where the English has it once counts as a difference.
    std::multiset<std::string> items;
    for (size_t i = 0; i < text.size(); ++i) {
        // At the last character compare() sees a single character, which cannot equal a pair, so
        // the look-ahead needs no bounds check. "{{0}}" gives no item: the pair at 0 is skipped,
        // '0' is plain text, and the pair at 3 is skipped.
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            // Steps over the second brace of the pair; the loop's own increment steps over the
            // first. Without it the second "{" of "{{" would be taken for the start of a
            // placeholder.
            ++i;
        } else if (text[i] == '{') {
            // A format after the colon is part of the item, because the search runs to the next
            // closing brace. "{1}" and "{1:00}" are thus two different items.
            size_t close = text.find('}', i);
            // The + 1 keeps the closing brace. In "Next in {1:00}" the braces stand at 8 and 13,
            // so 6 characters are taken. A brace that is not closed takes the rest of the text as
            // its item, which makes a broken translation differ from a sound English text.
            items.insert(text.substr(i, close == std::string::npos ? std::string::npos : close - i + 1));
            // The item just added already holds everything up to the end, so there is nothing left
            // to scan.
            if (close == std::string::npos) break;
            // The loop's increment then moves past the closing brace, so that it is not looked at
            // again as the possible first half of a "}}".
            i = close;
        }
    }
    return items;
}

// Loads the shipped table once into the process-wide Localization::Main() and lets the tests share
// it. They read the table without changing it; what they do change is the current language, which
// TearDown clears so that one test's choice does not reach the next.
class ShippedTexts : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. It asserts nothing and stores the outcome
    // instead, so a bad load shows up as a failure of LoadCleanlyInEnglishAndFrench under its own
    // name.
    static void SetUpTestSuite() {
        // Has to exist before LoadFile runs, since the messages to count are the ones logged
        // during the load.
        LogCapture capture;
        _loaded = Localization::Main().LoadFile(Localization::ShippedTablePath());
        // Warnings and errors are added into one number; the test that reads it wants zero of
        // both, so it does not need to tell them apart.
        _warnings = capture.Count(LogKind::Warning) + capture.Count(LogKind::Error);
    }
    // Leave the language as a fresh start would find it.
    void TearDown() override { Localization::Main().ClearCurrentLanguageCode(); }

    const LocalizationTable& Table() const { return Localization::Main().Table(); }

    // Static because SetUpTestSuite has no fixture object to write to, and because gtest builds a
    // new fixture for each test. The starting value false makes a load that did not happen count
    // as failed.
    static inline bool _loaded = false;
    static inline size_t _warnings = 0;
};

TEST_F(ShippedTexts, LoadCleanlyInEnglishAndFrench) {
    EXPECT_TRUE(_loaded);
    EXPECT_EQ(_warnings, 0u) << "the table must load without a warning (duplicate keys, unknown languages)";
    // Vectors compare element by element, so this fixes the order as well as the set: "en" first,
    // then "fr". Adding a language means changing this line.
    EXPECT_EQ(Table().Languages(), (std::vector<std::string>{"en", "fr"}));
}

// Compares two ways to the same text: the accessor, which uses the current language, and a direct
// lookup by key and language. An accessor wired to another key shows up as soon as the two texts
// differ.
TEST_F(ShippedTexts, EveryAccessorReadsItsOwnTermInBothLanguages) {
    // Spans both languages, so the check after the loops covers each lookup made by an accessor or
    // by Find.
    LogCapture capture;
    for (const std::string& language : Table().Languages()) {
        // An assertion rather than an expectation: if the switch failed, the accessors would go on
        // reading another language and the comparisons below would fail for a misleading reason.
        ASSERT_TRUE(Localization::Main().SetCurrentLanguageCode(language));
        for (const Term& term : kTerms) {
            // Find returns a pointer so that a term without a text (null) can be told from a term
            // whose text is empty. The first stops the test, the second is allowed for the keys in
            // kMayBeEmpty.
            const std::string* text = Table().Find(term.key, language);
            ASSERT_NE(text, nullptr) << term.key << " has no " << language << " text";
            EXPECT_EQ(term.accessor(), *text) << term.key << " in " << language;
            if (!kMayBeEmpty.count(term.key)) {
                EXPECT_FALSE(text->empty()) << term.key << " in " << language;
            }
        }
    }
    EXPECT_EQ(capture.Count(LogKind::Warning), 0u);
}

// Walks the keys of the table and not kTerms, so it also covers terms that have no accessor row.
// English serves as the reference for the placeholders, and is compared with itself when its own
// turn comes.
TEST_F(ShippedTexts, EveryTermHasEveryLanguageWithTheSamePlaceholders) {
    for (const std::string& key : Table().Keys()) {
        const std::string* english = Table().Find(key, "en");
        // Must stop the test, because the English text is dereferenced for each language below.
        ASSERT_NE(english, nullptr) << key;
        for (const std::string& language : Table().Languages()) {
            const std::string* text = Table().Find(key, language);
            ASSERT_NE(text, nullptr) << key << " has no " << language << " text";
            // Both sides are multisets, so word order may differ between languages, but each
            // placeholder must appear equally often and with the same format.
            EXPECT_EQ(Placeholders(*text), Placeholders(*english)) << key << " in " << language;
            if (!kMayBeEmpty.count(key)) {
                EXPECT_FALSE(text->empty()) << key << " in " << language;
            }
            // The empty check comes first because front() and back() are undefined on an empty
            // string, and the terms in kMayBeEmpty can get this far with one.
            EXPECT_TRUE(text->empty() || (text->front() != ' ' && text->back() != ' '))
                << key << " in " << language << " has spaces at an end";
        }
    }
}

// Formats each text with as many arguments as its caller passes. The formatted string is dropped;
// what counts is whether formatting logged a warning.
TEST_F(ShippedTexts, FormatWithTheArgumentsTheirCallersPass) {
    for (const std::string& key : Table().Keys()) {
        auto it = kNbArgs.find(key);
        // The value 7 is a filler, and only the number of arguments matters. A key with 2 in
        // kNbArgs gets {7, 7}; a key that is not in the map gets an empty list.
        std::vector<engine::FormatArg> args(it == kNbArgs.end() ? 0 : it->second, engine::FormatArg(7));
        for (const std::string& language : Table().Languages()) {
            // A new capture for each text, so that a warning is reported against the key and
            // language that caused it and is not counted again for the next one.
            LogCapture capture;
            engine::FormatList(*Table().Find(key, language), args.data(), args.size());
            EXPECT_EQ(capture.Count(LogKind::Warning), 0u) << key << " in " << language;
        }
    }
}

// Looks for an ordinary space before the mark. "Bravo !" typed with the space bar is found at 5
// and fails; with a no-break space the bytes differ, nothing matches and it passes. A mark with no
// space at all before it passes too.
TEST_F(ShippedTexts, FrenchPutsANoBreakSpaceBeforeHighPunctuation) {
    for (const std::string& key : Table().Keys()) {
        const std::string& text = *Table().Find(key, "fr");
        for (const char* mark : {" !", " ?", " :", " ;"})
            EXPECT_EQ(text.find(mark), std::string::npos) << key << ": \"" << text << "\"";
    }
}

// Reads the same term twice with a change of language between, which would fail if an accessor
// kept the text of its first call.
TEST_F(ShippedTexts, TheNextLookupAfterALanguageChangeIsInTheNewLanguage) {
    Localization::Main().SetCurrentLanguageCode("en");
    EXPECT_EQ(LocalizationTerms::general::wood(), "Wood");
    Localization::Main().SetCurrentLanguageCode("fr");
    EXPECT_EQ(LocalizationTerms::general::wood(), "Bois");
}

// An accessor hands back the raw text, and filling it is the caller's job. No language is set
// here, so the expected sentence relies on the cleared setting giving English.
TEST_F(ShippedTexts, PlaceholdersComeBackForTheCallerToFill) {
    std::string text = LocalizationTerms::desc::timeover_status_next_skipper_available_in();
    EXPECT_NE(text.find("{0}"), std::string::npos);
    EXPECT_NE(text.find("{1:00}"), std::string::npos);
    // The format "00" pads to two digits, so 4 and 5 become "4" and "05", as minutes and seconds
    // are usually written.
    EXPECT_EQ(engine::Format(text, 4, 5), "Next skippers in 4'05");
}

} // namespace
