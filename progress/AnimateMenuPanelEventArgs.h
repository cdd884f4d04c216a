// What a gift part asks the menu to animate while the gift is revealed, and
// the event argument of a virtual-money purchase that has just succeeded.
#pragma once

#include "progress/ProgressEnums.h"

#include <string>

namespace odlet {

class VirtualMoneyPurchaseSO;

enum class AnimateMenuPanelEventArgsEnum {
    None = 0,
    Chest = 1,
    VirtualMoney = 2,
    UnlockDeckSlot = 3,
    ForcePatternPackInDeck = 4
};

struct AnimateMenuPanelEventArgs {
    AnimateMenuPanelEventArgs(AnimateMenuPanelEventArgsEnum type, VirtualMoneyTypeEnum moneyType, int addedValue,
                              std::string patternPackID)
        : AnimateMenuPanelType(type), VirtualMoneyType(moneyType), AddedValue(addedValue),
          PatternPackID(std::move(patternPackID)) {}

    const AnimateMenuPanelEventArgsEnum AnimateMenuPanelType;
    const VirtualMoneyTypeEnum VirtualMoneyType;
    const int AddedValue;
    const std::string PatternPackID;
};

struct VirtualMoneyPurchaseEventArgs {
    explicit VirtualMoneyPurchaseEventArgs(const VirtualMoneyPurchaseSO* purchase) : VirtualMoneyPurchase(purchase) {}
    const VirtualMoneyPurchaseSO* const VirtualMoneyPurchase;
};

} // namespace odlet
