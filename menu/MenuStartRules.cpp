// The menu's one-time requests and the language cycle.
#include "menu/MenuStartRules.h"

#include "core/config/SettingsSO.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

#include <algorithm>

namespace odlet::menu_rules {

// Having 3 skippers of 5 is enough to ask; a full stock with both chests at 0 seconds is not.
bool ShouldAskForNotifications(const NotificationsAskState& s) {
    if (s.AlreadyAsked) return false;
    return s.SkipperCount < s.SkipperStockSize || s.GoldChestSecondsLeft > 0 || s.WoodChestSecondsLeft > 0;
}

bool ShouldAskForRating(const RatingAskState& s) {
    // The index must be known to exist before the next line dereferences it.
    if (s.AlreadyAsked || !s.LevelIndex) return false;
    // The index starts at 0 and the setting counts from 1: with a setting of 2, index 1 is the
    // first to pass.
    if (*s.LevelIndex + 1 < s.AskForRatingLevel) return false;
    // This also keeps the division below from dividing by zero.
    if (s.LevelXPBound <= 0) return false;
    // With a share of 0.5 and a bound of 100, 50 XP does not ask and 51 does.
    return s.AskForRatingXPPct < s.LevelXP / s.LevelXPBound;
}

NotificationsAskState NotificationsAskStateOf(const GameCompletion& record) {
    NotificationsAskState s;
    s.AlreadyAsked = record.UserHasBeenAskedToAllowNotifications();
    s.SkipperCount = record.SkipperStock().CurrentStock();
    s.SkipperStockSize = record.SkipperStock().StockSize();
    s.GoldChestSecondsLeft = record.ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Gold);
    s.WoodChestSecondsLeft = record.ChestCollection().NbSecondsLeftOnChest(VirtualMoneyTypeEnum::Wood);
    return s;
}

RatingAskState RatingAskStateOf(const GameCompletion& record, const SettingsSO* settings, const GameConfigSO* config) {
    RatingAskState s;
    s.AlreadyAsked = record.UserHasBeenAskedForRating();
    // Without settings, the defaults of RatingAskState stay in force.
    if (settings) {
        s.AskForRatingLevel = settings->AskForRatingLevel;
        s.AskForRatingXPPct = settings->AskForRatingXPPct;
    }
    // Without a current level the index stays empty, which ShouldAskForRating takes as a no.
    if (const Level* level = record.LevelCollection().CurrentDeckLevel()) {
        s.LevelIndex = level->Index();
        s.LevelXP = level->XP();
        // The range is checked before the cast to size_t. An index outside the configured levels
        // leaves the bound at 0, so nothing is asked.
        if (config && level->Index() >= 0 && level->Index() < int(config->LevelConfigs.size()))
            s.LevelXPBound = float(config->LevelConfigs[size_t(level->Index())].XPBound);
    }
    return s;
}

MenuBackKeyActionEnum BackKeyActionFor(const MenuBackKeyState& s) {
    using A = MenuBackKeyActionEnum;
    if (s.ReloadObjectiveShown) return A::HideReloadObjective;
    if (s.SettingsShown) return A::HideSettings;
    if (s.ShopOpen) return A::BackFromShop;
    if (s.BrowserShown) return A::CloseBrowser;
    // The rating request is looked at last, so a panel open at the same time still closes.
    return s.RatingShown ? A::Nothing : A::Quit;
}

std::string NextLanguageCode(const std::string& current, const std::vector<std::string>& codes) {
    auto it = std::find(codes.begin(), codes.end(), current);
    // An empty list also ends here, so front() below is called only on a list with at least one
    // code. With en, fr, de, the code after de is en.
    if (it == codes.end()) return {};
    ++it;
    return it == codes.end() ? codes.front() : *it;
}

} // namespace odlet::menu_rules
