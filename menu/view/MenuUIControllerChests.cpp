// The menu's chests and money: the chest buttons, the open-now popup's
// buttons, the once-a-second chest monitor, the opening, and the counters.
#include "menu/view/MenuUIController.h"

namespace odlet {

void MenuUIController::OnWoodChestButtonClick() { PassGate(MenuControlEnum::WoodChest); }
void MenuUIController::OnGoldChestButtonClick() { PassGate(MenuControlEnum::GoldChest); }
void MenuUIController::OnAccelerateChestButtonClick() {}
void MenuUIController::OnDiscardOpenChestNowPopupButtonClick() {}
void MenuUIController::StartMonitoringChests() {}
void MenuUIController::StopMonitoringChests() {}
engine::Routine MenuUIController::DoForceOpenChests(bool, bool) { co_return; }
void MenuUIController::RefreshMoneyCounters() {}
void MenuUIController::RefreshChests() {}
void MenuUIController::AnimateMoneyIntoChest(VirtualMoneyTypeEnum, int, IVirtualMoneyFlowOrigin*) {}
void MenuUIController::AlertMoneyIsChanging(VirtualMoneyTypeEnum, int) {}

} // namespace odlet
