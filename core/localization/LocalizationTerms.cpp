// Each accessor is one lookup of its term key in the current language.
#include "core/localization/LocalizationTerms.h"

#include "engine/localization/Localization.h"

namespace {

// Turns term keys into text through one shared helper, with each accessor supplying a fixed key
// made of its group's name, a slash and its own name. Nothing is cached, so two calls made on
// either side of a language change can return different languages; texts shown together should be
// fetched together. The compiler does not compare a key with the accessor around it, so renaming
// one means changing the other by hand, along with the translations stored under that key.
std::string Term(const char* key) { return engine::Localization::Main().Translate(key); }

} // namespace

// Takes two format arguments in a fixed order, the number of packs first and the mode's title
// second. Swapping them still compiles, because the result is a plain string.
std::string LocalizationTerms::desc::unlimited_game_mode_unlocked() {
    return Term("desc/unlimited_game_mode_unlocked");
}
// The currency argument is itself a translated term, general::gold_plural() or
// general::wood_plural(), so it should be looked up at the same time as this text to keep the
// sentence in one language.
std::string LocalizationTerms::desc::not_enough_game_mode_token() { return Term("desc/not_enough_game_mode_token"); }
std::string LocalizationTerms::desc::timeover_status_picture_send() {
    return Term("desc/timeover_status_picture_send");
}
std::string LocalizationTerms::desc::timeover_status_skipper_refilled() {
    return Term("desc/timeover_status_skipper_refilled");
}
std::string LocalizationTerms::desc::timeover_status_timer_refilled() {
    return Term("desc/timeover_status_timer_refilled");
}
// The caller splits the remaining time before formatting: a wait of 125 seconds is passed as 2 for
// {0} and 5 for {1}.
std::string LocalizationTerms::desc::timeover_status_next_skipper_available_in() {
    return Term("desc/timeover_status_next_skipper_available_in");
}
// The matching title sits in another group, under general/sharing_title, so sharing a text with
// its title takes two lookups.
std::string LocalizationTerms::desc::sharing_content() { return Term("desc/sharing_content"); }
std::string LocalizationTerms::desc::refuse_collectionbrowse_allmysterious() {
    return Term("desc/refuse_collectionbrowse_allmysterious");
}
std::string LocalizationTerms::desc::refuse_collectionbrowse_empty() {
    return Term("desc/refuse_collectionbrowse_empty");
}
// Gold, wood and both together have a term each. A sentence joined from the first two would force
// one word order on all languages, whereas a separate key lets each translation word the combined
// case freely.
std::string LocalizationTerms::desc::refuse_buy_notenoughgold() { return Term("desc/refuse_buy_notenoughgold"); }
std::string LocalizationTerms::desc::refuse_buy_notenoughwood() { return Term("desc/refuse_buy_notenoughwood"); }
std::string LocalizationTerms::desc::refuse_buy_notenoughwoodandgold() {
    return Term("desc/refuse_buy_notenoughwoodandgold");
}
std::string LocalizationTerms::desc::refuse_buypatternpack_incomplete() {
    return Term("desc/refuse_buypatternpack_incomplete");
}
std::string LocalizationTerms::desc::refuse_emptydeckslot_minnumber() {
    return Term("desc/refuse_emptydeckslot_minnumber");
}
std::string LocalizationTerms::desc::refuse_deckslotselection_nomoreownedpack() {
    return Term("desc/refuse_deckslotselection_nomoreownedpack");
}
std::string LocalizationTerms::desc::refuse_buy_maximumreached() { return Term("desc/refuse_buy_maximumreached"); }
std::string LocalizationTerms::desc::refuse_buy_notenoughcoin() { return Term("desc/refuse_buy_notenoughcoin"); }
std::string LocalizationTerms::desc::refuse_booster_bunchofflip_flipleft() {
    return Term("desc/refuse_booster_bunchofflip_flipleft");
}
// An empty translation is a valid result here and is passed through unchanged, so the caller has
// to test for it before showing a toast. The time freeze term below follows the same rule.
std::string LocalizationTerms::desc::refuse_booster_hint_activated() {
    return Term("desc/refuse_booster_hint_activated");
}
std::string LocalizationTerms::desc::refuse_booster_timefreeze_activated() {
    return Term("desc/refuse_booster_timefreeze_activated");
}

// Box texts come in pairs, a _desc term for the body and a _title term for the heading. They are
// independent lookups, and the variants of a body share one title.
std::string LocalizationTerms::error::already_running_desc() { return Term("error/already_running_desc"); }
std::string LocalizationTerms::error::already_running_title() { return Term("error/already_running_title"); }
// The loading_data_desc variants are not interchangeable: the number of arguments and the meaning
// of {0} differ between them. Choose the variant first and then build its argument list, or the
// box may name the wrong file or show an unfilled placeholder.
std::string LocalizationTerms::error::loading_data_desc() { return Term("error/loading_data_desc"); }
std::string LocalizationTerms::error::loading_data_desc_not_parked() {
    return Term("error/loading_data_desc_not_parked");
}
std::string LocalizationTerms::error::loading_data_desc_parked_unreadable() {
    return Term("error/loading_data_desc_parked_unreadable");
}
// Needs three arguments where the unreadable variant needs two; {2} names the newer file that
// stands beside the parked one.
std::string LocalizationTerms::error::loading_data_desc_parked_blocked() {
    return Term("error/loading_data_desc_parked_blocked");
}
// Also needs three arguments, but here {2} is the name the parked file should be given again, not
// a second existing file.
std::string LocalizationTerms::error::loading_data_desc_parked_not_restored() {
    return Term("error/loading_data_desc_parked_not_restored");
}
std::string LocalizationTerms::error::loading_data_title() { return Term("error/loading_data_title"); }
std::string LocalizationTerms::error::no_ad_available() { return Term("error/no_ad_available"); }
std::string LocalizationTerms::error::please_check_connection() { return Term("error/please_check_connection"); }
std::string LocalizationTerms::error::please_update() { return Term("error/please_update"); }
// Fallback for a failed save whose cause is unknown. Of the three saving_data_desc texts, this one
// and the no_permission one take the data folder as {0}, while the no_space one has no argument
// documented.
std::string LocalizationTerms::error::saving_data_desc() { return Term("error/saving_data_desc"); }
std::string LocalizationTerms::error::saving_data_desc_no_space() { return Term("error/saving_data_desc_no_space"); }
std::string LocalizationTerms::error::saving_data_desc_no_permission() {
    return Term("error/saving_data_desc_no_permission");
}
std::string LocalizationTerms::error::saving_data_title() { return Term("error/saving_data_title"); }
std::string LocalizationTerms::error::update_required() { return Term("error/update_required"); }

// The subtitles that go with these two titles are in the tip group, as tip/unlimited_flip_subtitle
// and tip/unlimited_time_subtitle. A change to a mode's wording therefore touches two prefixes.
std::string LocalizationTerms::general::unlimited_flip_title() { return Term("general/unlimited_flip_title"); }
std::string LocalizationTerms::general::unlimited_time_title() { return Term("general/unlimited_time_title"); }
std::string LocalizationTerms::general::level_complete() { return Term("general/level_complete"); }
// Singular and plural are separate keys and no count is passed in, so the caller picks the form:
// wood() for 1, wood_plural() for 5. Gold works the same way.
std::string LocalizationTerms::general::wood() { return Term("general/wood"); }
std::string LocalizationTerms::general::wood_plural() { return Term("general/wood_plural"); }
std::string LocalizationTerms::general::gold() { return Term("general/gold"); }
std::string LocalizationTerms::general::gold_plural() { return Term("general/gold_plural"); }
std::string LocalizationTerms::general::the_odlet() { return Term("general/the_odlet"); }
std::string LocalizationTerms::general::hard_mode() { return Term("general/hard_mode"); }
// The score texts carry no threshold or ranking. Their order here is alphabetical, so it must not
// be read as a scale from worst to best.
std::string LocalizationTerms::general::score_awesome() { return Term("general/score_awesome"); }
std::string LocalizationTerms::general::score_oops() { return Term("general/score_oops"); }
std::string LocalizationTerms::general::score_perfect() { return Term("general/score_perfect"); }
std::string LocalizationTerms::general::score_prettygood() { return Term("general/score_prettygood"); }
std::string LocalizationTerms::general::score_welldone() { return Term("general/score_welldone"); }
std::string LocalizationTerms::general::booster() { return Term("general/booster"); }
std::string LocalizationTerms::general::booster_flipbunch() { return Term("general/booster_flipbunch"); }
std::string LocalizationTerms::general::booster_hint() { return Term("general/booster_hint"); }
std::string LocalizationTerms::general::booster_timefreeze() { return Term("general/booster_timefreeze"); }
std::string LocalizationTerms::general::booster_odletbomb() { return Term("general/booster_odletbomb"); }
std::string LocalizationTerms::general::token() { return Term("general/token"); }
std::string LocalizationTerms::general::coin() { return Term("general/coin"); }
// This is a key of its own, not general/patternpack joined to general/token, so editing either of
// those words leaves this text as it was.
std::string LocalizationTerms::general::patternpack_token() { return Term("general/patternpack_token"); }
std::string LocalizationTerms::general::patternpack() { return Term("general/patternpack"); }
std::string LocalizationTerms::general::new_shard() { return Term("general/new_shard"); }
std::string LocalizationTerms::general::new_slot() { return Term("general/new_slot"); }
std::string LocalizationTerms::general::collectible() { return Term("general/collectible"); }
std::string LocalizationTerms::general::unlocked() { return Term("general/unlocked"); }
std::string LocalizationTerms::general::sharing_title() { return Term("general/sharing_title"); }
std::string LocalizationTerms::general::patternpack_complete() { return Term("general/patternpack_complete"); }

std::string LocalizationTerms::notification::gold_chest_ready() { return Term("notification/gold_chest_ready"); }
// Message and title of one reminder. Both are resolved when called, so a reminder composed in
// advance keeps the language that was current at that moment.
std::string LocalizationTerms::notification::skippers_refilled_message() {
    return Term("notification/skippers_refilled_message");
}
std::string LocalizationTerms::notification::skippers_refilled_title() {
    return Term("notification/skippers_refilled_title");
}
std::string LocalizationTerms::notification::time_to_open_chest() { return Term("notification/time_to_open_chest"); }
std::string LocalizationTerms::notification::wood_chest_ready() { return Term("notification/wood_chest_ready"); }

// {0} is the same quantity as {0} in desc::unlimited_game_mode_unlocked(), the packs needed, but
// this text takes no mode title.
std::string LocalizationTerms::tip::game_mode_unlocked_with() { return Term("tip/game_mode_unlocked_with"); }
std::string LocalizationTerms::tip::max_gamemode_token_reached() { return Term("tip/max_gamemode_token_reached"); }
std::string LocalizationTerms::tip::buy_more_token() { return Term("tip/buy_more_token"); }
std::string LocalizationTerms::tip::unlimited_time_subtitle() { return Term("tip/unlimited_time_subtitle"); }
std::string LocalizationTerms::tip::unlimited_flip_subtitle() { return Term("tip/unlimited_flip_subtitle"); }
std::string LocalizationTerms::tip::normal_mode_subtitle() { return Term("tip/normal_mode_subtitle"); }
// Shares its argument with level_complete_no_objectivevalidation() below: with 3 filled deck
// slots, both are formatted with 3.
std::string LocalizationTerms::tip::level_complete_no_rewards() { return Term("tip/level_complete_no_rewards"); }
// The spelling inside the key is what gets looked up, so it has to stay identical to the one the
// translations are stored under.
std::string LocalizationTerms::tip::platinium_level_reached() { return Term("tip/platinium_level_reached"); }
// The capitals in XP belong to the key and have to be kept when it is copied elsewhere.
std::string LocalizationTerms::tip::gamemode_does_not_grantXP() { return Term("tip/gamemode_does_not_grantXP"); }
std::string LocalizationTerms::tip::use_more_boosters() { return Term("tip/use_more_boosters"); }
std::string LocalizationTerms::tip::chest_is_full() { return Term("tip/chest_is_full"); }
// Hard mode has two subtitles, one for the shorter timer and one for temporary flips, against a
// single title in general::hard_mode(). The caller chooses the one that matches the rule in force.
std::string LocalizationTerms::tip::hard_mode_subtitle_shorter_timer() {
    return Term("tip/hard_mode_subtitle_shorter_timer");
}
std::string LocalizationTerms::tip::hard_mode_subtitle_temporary_flips() {
    return Term("tip/hard_mode_subtitle_temporary_flips");
}
std::string LocalizationTerms::tip::repair_blinking_shape() { return Term("tip/repair_blinking_shape"); }
std::string LocalizationTerms::tip::level_complete_no_objectivevalidation() {
    return Term("tip/level_complete_no_objectivevalidation");
}

// The plain and the double-tap wording are two complete terms, so neither is built by extending
// the other.
std::string LocalizationTerms::tuto::tapagain_to_confirm() { return Term("tuto/tapagain_to_confirm"); }
std::string LocalizationTerms::tuto::tapagain_or_doubletap_to_confirm() {
    return Term("tuto/tapagain_or_doubletap_to_confirm");
}
std::string LocalizationTerms::tuto::explain_odlet_generation() { return Term("tuto/explain_odlet_generation"); }
std::string LocalizationTerms::tuto::this_is_not_the_odlet() { return Term("tuto/this_is_not_the_odlet"); }
std::string LocalizationTerms::tuto::find_tap_odlet() { return Term("tuto/find_tap_odlet"); }
// The order of the explain_flip accessors says nothing about the order in which the messages
// appear; each is an independent lookup and the sequence belongs to the caller.
std::string LocalizationTerms::tuto::explain_flip_startdemo() { return Term("tuto/explain_flip_startdemo"); }
std::string LocalizationTerms::tuto::explain_flip_playerturn() { return Term("tuto/explain_flip_playerturn"); }
std::string LocalizationTerms::tuto::explain_flip_demoflip() { return Term("tuto/explain_flip_demoflip"); }
std::string LocalizationTerms::tuto::explain_flip_playerhaslearned() {
    return Term("tuto/explain_flip_playerhaslearned");
}
std::string LocalizationTerms::tuto::timegoeson_doubletap_nextodlet() {
    return Term("tuto/timegoeson_doubletap_nextodlet");
}
std::string LocalizationTerms::tuto::perfect_doubletap_nextodlet() { return Term("tuto/perfect_doubletap_nextodlet"); }
// The explain_mistake terms mirror the explain_flip ones with their own keys, so rewording a step
// of one demonstration does not alter the other.
std::string LocalizationTerms::tuto::explain_mistake_demomistake() { return Term("tuto/explain_mistake_demomistake"); }
std::string LocalizationTerms::tuto::explain_mistake_playerhaslearned() {
    return Term("tuto/explain_mistake_playerhaslearned");
}
std::string LocalizationTerms::tuto::explain_mistake_playerturn() { return Term("tuto/explain_mistake_playerturn"); }
std::string LocalizationTerms::tuto::explain_mistake_startdemo() { return Term("tuto/explain_mistake_startdemo"); }
// Each reason for refusing a selection has its own full sentence. A new reason needs a declaration
// in the header, an accessor here and a translation under the matching key.
std::string LocalizationTerms::tuto::refuseselection_doublononly_patternmismatch() {
    return Term("tuto/refuseselection_doublononly_patternmismatch");
}
std::string LocalizationTerms::tuto::refuseselection_doublononly_sameshape() {
    return Term("tuto/refuseselection_doublononly_sameshape");
}
std::string LocalizationTerms::tuto::refuseselection_doublononly_notadoublon() {
    return Term("tuto/refuseselection_doublononly_notadoublon");
}
std::string LocalizationTerms::tuto::refuseselection_falseodletonly_notafalseodlet() {
    return Term("tuto/refuseselection_falseodletonly_notafalseodlet");
}
std::string LocalizationTerms::tuto::explain_newpack_play() { return Term("tuto/explain_newpack_play"); }
std::string LocalizationTerms::tuto::explain_twopacks_play() { return Term("tuto/explain_twopacks_play"); }
std::string LocalizationTerms::tuto::explain_newpack_freetoken() { return Term("tuto/explain_newpack_freetoken"); }
std::string LocalizationTerms::tuto::that_was_not_the_odlet() { return Term("tuto/that_was_not_the_odlet"); }
std::string LocalizationTerms::tuto::explain_goldcollected_openchest() {
    return Term("tuto/explain_goldcollected_openchest");
}
// Resolved at each call like the rest, so a repeated reminder follows a language change made
// between two showings.
std::string LocalizationTerms::tuto::remind_flip() { return Term("tuto/remind_flip"); }
