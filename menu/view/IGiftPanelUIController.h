// A gift reveal panel as the gift queue sees it: it reveals one gift and
// ends once it has left the screen, takes the player's taps, and relays what
// the menu should animate meanwhile. It is also where the money of a chest
// part flies from.
#pragma once

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "menu/view/IVirtualMoneyFlow.h"
#include "progress/AnimateMenuPanelEventArgs.h"

#include <memory>

namespace odlet {

class IGift;

class IGiftPanelUIController : public IVirtualMoneyFlowOrigin {
public:
    using AnimateEvent = engine::Event<AnimateMenuPanelEventArgs>;

    virtual engine::Routine DoOpenGift(std::shared_ptr<IGift> gift) = 0;
    // The player's tap.
    virtual void AttemptSkipInput() = 0;
    virtual int SubscribeOnRequestAnimateMenuPanelEvent(AnimateEvent::Handler handler) = 0;
    virtual void UnsubscribeOnRequestAnimateMenuPanelEvent(int token) = 0;
};

} // namespace odlet
