// The two ends of the flying money: an origin the icons leave (a chest, a
// gift panel) and a destination they land on (a chest, a money counter).
// Each plays its own animation over the flow's total time.
#pragma once

#include "engine/base/Vector.h"

namespace odlet {

class IVirtualMoneyFlowOrigin {
public:
    virtual ~IVirtualMoneyFlowOrigin() = default;
    virtual void PlayFlowOriginAnimation(int removedValue, float totalDuration) = 0;
    // The world position the icons start from.
    virtual engine::Vec3 FlowOriginPosition() const = 0;
};

class IVirtualMoneyFlowDestination {
public:
    virtual ~IVirtualMoneyFlowDestination() = default;
    virtual void PlayFlowDestinationAnimation(int offsetValue, float totalDuration) = 0;
    // The world position the icons fly to.
    virtual engine::Vec3 FlowDestinationPosition() const = 0;
};

} // namespace odlet
