// The menu's settings, rating and achievements buttons, and the one-time
// requests for notifications and a rating at the end of the start sequence.
#include "menu/view/MenuUIController.h"

namespace odlet {

void MenuUIController::OnSettingsButtonClick() { PassGate(MenuControlEnum::Settings); }
void MenuUIController::OnAchievementsButtonClick() { PassGate(MenuControlEnum::Achievements); }
void MenuUIController::OnDiscardSettingsPopupButtonClick() {}
bool MenuUIController::IsSettingsShown() const { return false; }
bool MenuUIController::IsRatingShown() const { return false; }
void MenuUIController::AskForNotificationsOnce() {}
void MenuUIController::AskForRatingOnce() {}

} // namespace odlet
