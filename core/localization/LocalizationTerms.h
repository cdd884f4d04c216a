// The term keys of the texts the game's code shows, one accessor per term.
#pragma once

#include <string>

// A static catalogue with one group per key prefix: LocalizationTerms::general::wood()
// is the text of "general/wood". Each call looks the text up again in the current
// language (engine::Localization::Main()), so a text read after a language change is
// in the new language. Placeholders come back unfilled; callers format them with
// engine::Format. Labels set up in the scenes translate their own keys.
struct LocalizationTerms {
    // Descriptions and refusal messages.
    struct desc {
        static std::string unlimited_game_mode_unlocked(); // {0} packs needed, {1} the mode's title
        static std::string
        not_enough_game_mode_token(); // {0} the mode's title, {1} its currency (gold_plural or wood_plural)
        static std::string timeover_status_picture_send();
        static std::string timeover_status_skipper_refilled();
        static std::string timeover_status_timer_refilled();
        static std::string timeover_status_next_skipper_available_in(); // {0} minutes, {1} seconds
        static std::string sharing_content();
        static std::string refuse_collectionbrowse_allmysterious();
        static std::string refuse_collectionbrowse_empty();
        static std::string refuse_buy_notenoughgold();
        static std::string refuse_buy_notenoughwood();
        static std::string refuse_buy_notenoughwoodandgold();
        static std::string refuse_buypatternpack_incomplete();
        static std::string refuse_emptydeckslot_minnumber();
        static std::string refuse_deckslotselection_nomoreownedpack();
        static std::string refuse_buy_maximumreached();
        static std::string refuse_buy_notenoughcoin();
        static std::string refuse_booster_bunchofflip_flipleft();
        static std::string refuse_booster_hint_activated();       // may be empty: no toast then
        static std::string refuse_booster_timefreeze_activated(); // may be empty: no toast then
    };

    // Titles and texts of the error boxes.
    struct error {
        static std::string already_running_desc();
        static std::string already_running_title();
        // {0} the file kept, {1} its folder; the other variants after it say
        // what became of the progress file when it could not be read.
        static std::string loading_data_desc();
        static std::string loading_data_desc_not_parked();        // {0} the file, {1} its folder
        static std::string loading_data_desc_parked_unreadable(); // {0} the parked file, {1} its folder
        static std::string
        loading_data_desc_parked_blocked(); // {0} the parked file, {1} the folder, {2} the newer file
        static std::string
        loading_data_desc_parked_not_restored(); // {0} the parked file, {1} the folder, {2} the file name it goes back to
        static std::string loading_data_title();
        static std::string no_ad_available();
        static std::string please_check_connection();
        static std::string please_update();
        static std::string saving_data_desc(); // {0} the data folder; a cause the game cannot tell
        static std::string saving_data_desc_no_space();
        static std::string saving_data_desc_no_permission(); // {0} the data folder
        static std::string saving_data_title();
        static std::string update_required();
    };

    // Names of things and titles.
    struct general {
        static std::string unlimited_flip_title();
        static std::string unlimited_time_title();
        static std::string level_complete();
        static std::string wood();
        static std::string wood_plural();
        static std::string gold();
        static std::string gold_plural();
        static std::string the_odlet();
        static std::string hard_mode();
        static std::string score_awesome();
        static std::string score_oops();
        static std::string score_perfect();
        static std::string score_prettygood();
        static std::string score_welldone();
        static std::string booster();
        static std::string booster_flipbunch();
        static std::string booster_hint();
        static std::string booster_timefreeze();
        static std::string booster_odletbomb();
        static std::string token();
        static std::string coin();
        static std::string patternpack_token();
        static std::string patternpack();
        static std::string new_shard();
        static std::string new_slot();
        static std::string collectible();
        static std::string unlocked();
        static std::string sharing_title();
        static std::string patternpack_complete();
    };

    // Local reminders sent while the game is away.
    struct notification {
        static std::string gold_chest_ready();
        static std::string skippers_refilled_message();
        static std::string skippers_refilled_title();
        static std::string time_to_open_chest();
        static std::string wood_chest_ready();
    };

    // Hints and subtitles.
    struct tip {
        static std::string game_mode_unlocked_with(); // {0} packs needed
        static std::string max_gamemode_token_reached();
        static std::string buy_more_token();
        static std::string unlimited_time_subtitle();
        static std::string unlimited_flip_subtitle();
        static std::string normal_mode_subtitle();
        static std::string level_complete_no_rewards(); // {0} filled deck slots
        static std::string platinium_level_reached();
        static std::string gamemode_does_not_grantXP(); // {0} the mode's title
        static std::string use_more_boosters();
        static std::string chest_is_full();
        static std::string hard_mode_subtitle_shorter_timer();
        static std::string hard_mode_subtitle_temporary_flips();
        static std::string repair_blinking_shape();
        static std::string level_complete_no_objectivevalidation(); // {0} filled deck slots
    };

    // Tutorial messages.
    struct tuto {
        static std::string tapagain_to_confirm();
        static std::string tapagain_or_doubletap_to_confirm();
        static std::string explain_odlet_generation();
        static std::string this_is_not_the_odlet();
        static std::string find_tap_odlet();
        static std::string explain_flip_startdemo();
        static std::string explain_flip_playerturn();
        static std::string explain_flip_demoflip();
        static std::string explain_flip_playerhaslearned();
        static std::string timegoeson_doubletap_nextodlet();
        static std::string perfect_doubletap_nextodlet();
        static std::string explain_mistake_demomistake();
        static std::string explain_mistake_playerhaslearned();
        static std::string explain_mistake_playerturn();
        static std::string explain_mistake_startdemo();
        static std::string refuseselection_doublononly_patternmismatch();
        static std::string refuseselection_doublononly_sameshape();
        static std::string refuseselection_doublononly_notadoublon();
        static std::string refuseselection_falseodletonly_notafalseodlet();
        static std::string explain_newpack_play();
        static std::string explain_twopacks_play();
        static std::string explain_newpack_freetoken();
        static std::string that_was_not_the_odlet();
        static std::string explain_goldcollected_openchest();
        static std::string remind_flip();
    };
};
