// The menu's gifts and objectives: the gift queue's reveal, its requests to
// animate the menu, the objective card, its reward and its reload panel.
#include "menu/view/MenuUIController.h"

#include "engine/routine/Waits.h"

namespace odlet {

engine::Routine MenuUIController::DoWaitReceiveGift() { co_await engine::NextFrame{}; }
void MenuUIController::ReceiveGiftPanel_OnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs&) {}
void MenuUIController::OnReloadObjectiveButtonClick() { PassGate(MenuControlEnum::ReloadObjective); }
void MenuUIController::OnGetObjectiveRewardButtonClick() { PassGate(MenuControlEnum::GetObjectiveReward); }
void MenuUIController::OnCancelReloadObjectiveButtonClick() {}
void MenuUIController::OnReplaceObjectiveForFreeButtonClick() {}
engine::Routine MenuUIController::DoShowReloadObjectivePanel(bool) { co_return; }
engine::Routine MenuUIController::DoWaitRedeemObjectiveReward() { co_return; }
void MenuUIController::StartObjectivesShow(float) {}
bool MenuUIController::IsReloadObjectivePanelShown() const { return false; }

} // namespace odlet
