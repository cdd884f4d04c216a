// The menu's decisions that need no window: whether the end of the start
// sequence asks, once, to allow notifications and for a rating, and which
// language the settings' language button picks next.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace odlet {

class GameCompletion;
struct SettingsSO;
class GameConfigSO;

namespace menu_rules {

// What the notifications question reads of the record.
struct NotificationsAskState {
    bool AlreadyAsked = false;
    int SkipperCount = 0;
    int SkipperStockSize = 0;
    float GoldChestSecondsLeft = 0;
    float WoodChestSecondsLeft = 0;
};

// Asked once, and only while the player waits for something: skippers to
// refill, or a chest counting down.
bool ShouldAskForNotifications(const NotificationsAskState& state);

// What the rating question reads: the current deck level (none without a
// filled deck slot), its XP and its bound, and the two settings.
struct RatingAskState {
    bool AlreadyAsked = false;
    std::optional<int> LevelIndex;
    float LevelXP = 0;
    float LevelXPBound = 0;
    int AskForRatingLevel = 2;
    float AskForRatingXPPct = 0.5f;
};

// Asked once, at the configured level or above, once that level's XP is
// strictly past the configured share of its bound. A level without a bound
// (none configured, or 0) has no share and asks nothing.
bool ShouldAskForRating(const RatingAskState& state);

// The record's side of both questions.
NotificationsAskState NotificationsAskStateOf(const GameCompletion& record);
RatingAskState RatingAskStateOf(const GameCompletion& record, const SettingsSO* settings, const GameConfigSO* config);

// What the back key does on the menu: the first shown panel in this order
// closes; with none, the application quits, except while the rating request
// shows, when the key does nothing.
enum class MenuBackKeyActionEnum { HideReloadObjective, HideSettings, BackFromShop, CloseBrowser, Quit, Nothing };
struct MenuBackKeyState {
    bool ReloadObjectiveShown = false;
    bool SettingsShown = false;
    bool ShopOpen = false;
    bool BrowserShown = false;
    bool RatingShown = false;
};
MenuBackKeyActionEnum BackKeyActionFor(const MenuBackKeyState& state);

// The language after `current` in the list, the first after the last; empty
// when `current` is not in the list (the caller clears the choice).
std::string NextLanguageCode(const std::string& current, const std::vector<std::string>& codes);

} // namespace menu_rules
} // namespace odlet
