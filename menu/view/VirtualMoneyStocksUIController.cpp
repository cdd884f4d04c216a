// The header's money counters.
#include "menu/view/VirtualMoneyStocksUIController.h"

#include "core/savedata/UserDataManager.h"
#include "menu/view/VirtualMoneyStockUIController.h"
#include "progress/GameCompletion.h"

namespace odlet {

// Filling the counters here means they show the record's stocks from the start, before any gift or
// purchase announces a change.
void VirtualMoneyStocksUIController::Start() { RefreshView(); }

void VirtualMoneyStocksUIController::RefreshView() {
    const GameCompletion& record = UserDataManager::GameCompletion();
    // A counter may be null; the others still refresh. Reading all three from one record keeps
    // them consistent with each other.
    if (_woodStock) _woodStock->RefreshView(record.WoodStock());
    if (_goldStock) _goldStock->RefreshView(record.GoldStock());
    if (_coinStock) _coinStock->RefreshView(record.CoinStock());
}

VirtualMoneyStockUIController* VirtualMoneyStocksUIController::VirtualMoneyStock(VirtualMoneyTypeEnum vmType) const {
    switch (vmType) {
    case VirtualMoneyTypeEnum::Wood: return _woodStock;
    case VirtualMoneyTypeEnum::Gold: return _goldStock;
    case VirtualMoneyTypeEnum::Coin: return _coinStock;
    }
    // Reached when the value matches none of the three cases, so callers must test for null.
    return nullptr;
}

void VirtualMoneyStocksUIController::AlertValueIsChanging(VirtualMoneyTypeEnum vmType, int offsetValue) {
    // A null here means either an unknown currency or a counter that was never given, and both are
    // ignored.
    if (VirtualMoneyStockUIController* stock = VirtualMoneyStock(vmType))
        stock->AlertValueIsChanging(offsetValue, AlertDuration);
}

} // namespace odlet
