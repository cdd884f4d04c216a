// The menu's two chests side by side: wood, then gold.
#pragma once

#include "engine/scene/Component.h"
#include "progress/ProgressEnums.h"

namespace odlet {

class ChestPanelUIController;

class ChestsPanelUIController : public engine::Component {
public:
    ChestsPanelUIController(ChestPanelUIController* woodChest, ChestPanelUIController* goldChest)
        : _woodChest(woodChest), _goldChest(goldChest) {}

    // The wood or gold widget; none for coins.
    ChestPanelUIController* Chest(VirtualMoneyTypeEnum vmType) const;
    // Both widgets redrawn from the record's contents and sizes, wood first.
    void RefreshView();
    // Both looks and countdowns, wood first.
    void RefreshTimeBasedView();

private:
    ChestPanelUIController* _woodChest;
    ChestPanelUIController* _goldChest;
};

} // namespace odlet
