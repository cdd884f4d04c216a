// The menu header's three money counters: wood, gold and coins, as the
// progress record holds them.
#pragma once

#include "engine/scene/Component.h"
#include "progress/ProgressEnums.h"

namespace odlet {

class VirtualMoneyStockUIController;

class VirtualMoneyStocksUIController : public engine::Component {
public:
    // The change of value a gift or a purchase announces rolls over this long.
    static constexpr float AlertDuration = 0.6f;

    VirtualMoneyStocksUIController(VirtualMoneyStockUIController* woodStock, VirtualMoneyStockUIController* goldStock,
                                   VirtualMoneyStockUIController* coinStock)
        : _woodStock(woodStock), _goldStock(goldStock), _coinStock(coinStock) {}

    // The three counters show the record's stocks, wood, gold, then coins.
    void RefreshView();
    // The counter of that currency; none for anything else.
    VirtualMoneyStockUIController* VirtualMoneyStock(VirtualMoneyTypeEnum vmType) const;
    // That counter shakes and rolls by the offset; another value does nothing.
    void AlertValueIsChanging(VirtualMoneyTypeEnum vmType, int offsetValue);

protected:
    void Start() override;

private:
    VirtualMoneyStockUIController* _woodStock;
    VirtualMoneyStockUIController* _goldStock;
    VirtualMoneyStockUIController* _coinStock;
};

} // namespace odlet
