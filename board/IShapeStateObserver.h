// Hears every change of a shape's state, from whichever operation made it,
// after the change. A shape has none unless one is set (a game recorder sets
// one on each shape of its board).
#pragma once

#include "board/UniquenessEnum.h"

namespace odlet {

class ShapeController;

class IShapeStateObserver {
public:
    virtual ~IShapeStateObserver() = default;
    virtual void OnShapeStateChanged(const ShapeController& shape, UniquenessEnum from, UniquenessEnum to) = 0;
};

} // namespace odlet
