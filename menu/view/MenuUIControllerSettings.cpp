// The menu's settings and achievements buttons, the settings panel's close,
// and the one-time requests for notifications and a rating at the end of the
// start sequence.
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/scene/GameObject.h"
#include "menu/MenuStartRules.h"
#include "menu/view/AchievementsButtonUIController.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuUIController.h"
#include "progress/GameCompletion.h"
#include "services/NotificationsManager.h"

namespace odlet {

void MenuUIController::OnSettingsButtonClick() {
    if (!PassGate(MenuControlEnum::Settings)) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    if (!_parts.Settings) return;
    _parts.Settings->GetGameObject()->SetActive(true);
    _parts.Settings->DisplayPanel();
}

void MenuUIController::OnAchievementsButtonClick() {
    if (!PassGate(MenuControlEnum::Achievements)) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    if (_parts.Achievements) _parts.Achievements->HandleInputAchievementsButtonClick();
}

void MenuUIController::OnDiscardSettingsPopupButtonClick() {
    if (_parts.Settings) _parts.Settings->HidePanel();
    UserDataManager::SaveUserPreferences();
}

bool MenuUIController::IsSettingsShown() const { return _parts.Settings && _parts.Settings->IsShown(); }

// The rating panel blocks the back key for as long as it is on the screen,
// sliding out included.
bool MenuUIController::IsRatingShown() const {
    return _parts.RateGame && _parts.RateGame->GetGameObject()->ActiveInHierarchy();
}

void MenuUIController::AskForNotificationsOnce() {
    GameCompletion& record = UserDataManager::GameCompletion();
    if (!menu_rules::ShouldAskForNotifications(menu_rules::NotificationsAskStateOf(record))) return;
    if (NotificationsManager* notifications = PersistenceManager::NotificationsManager()) notifications->Init();
    record.TransacUserHasBeenAskedToAllowNotifications();
}

void MenuUIController::AskForRatingOnce() {
    GameCompletion& record = UserDataManager::GameCompletion();
    if (!menu_rules::ShouldAskForRating(
            menu_rules::RatingAskStateOf(record, ConfigRegistry::Settings, ConfigRegistry::GameConfig)))
        return;
    if (_parts.RateGame) {
        _parts.RateGame->GetGameObject()->SetActive(true);
        _parts.RateGame->DisplayPanel();
    }
    record.TransacUserHasBeenAskedForRating();
}

} // namespace odlet
