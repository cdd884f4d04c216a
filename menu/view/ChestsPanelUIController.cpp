// The menu's two chests.
#include "menu/view/ChestsPanelUIController.h"

#include "core/savedata/UserDataManager.h"
#include "menu/view/ChestPanelUIController.h"
#include "progress/GameCompletion.h"

namespace odlet {

// Passes the menu's refreshes on to the wood and gold widgets, skipping one that is null; the full
// refresh reads amounts and sizes from the completion record, while the time-based one leaves the
// reading to the widgets.
ChestPanelUIController* ChestsPanelUIController::Chest(VirtualMoneyTypeEnum vmType) const {
    switch (vmType) {
    case VirtualMoneyTypeEnum::Wood: return _woodChest;
    case VirtualMoneyTypeEnum::Gold: return _goldChest;
    // Other types have no widget here, so callers must test the result for null.
    default: return nullptr;
    }
}

void ChestsPanelUIController::RefreshView() {
    const GameCompletion& record = UserDataManager::GameCompletion();
    const ChestCollection& chests = record.ChestCollection();
    if (_woodChest) _woodChest->RefreshView(chests.NbWoodInChest(), record.ChestSize(VirtualMoneyTypeEnum::Wood));
    if (_goldChest) _goldChest->RefreshView(chests.NbGoldInChest(), record.ChestSize(VirtualMoneyTypeEnum::Gold));
}

void ChestsPanelUIController::RefreshTimeBasedView() {
    if (_woodChest) _woodChest->RefreshTimeBasedView();
    if (_goldChest) _goldChest->RefreshTimeBasedView();
}

} // namespace odlet
