// One money counter of the menu's header: the currency's icon and the
// number. When money arrives or leaves, the icon and the number shake and
// the number rolls one unit at a time to its new value; the progress record
// has already changed, so a refresh at any time shows the record's value at
// once. Flying money lands on its icon.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/view/IVirtualMoneyFlow.h"

namespace engine {
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class VirtualMoneyStockUIController : public engine::Component, public IVirtualMoneyFlowDestination {
public:
    VirtualMoneyStockUIController(engine::TextLabel* stockText, engine::Image* image)
        : _stockText(stockText), _image(image) {}

    // Stops any animation and shows the value.
    void RefreshView(int stockValue);
    // Stops the count and the shakes; icon and number back to their size.
    void StopAllAnimations();
    // Icon and number shake for the duration while the number rolls by the offset.
    void AlertValueIsChanging(int offsetValue, float duration);
    // The rolling count: one unit per |duration / offset| seconds (at least a
    // frame each), the first at once, after the delay.
    engine::Routine DoAnimateCounterOffset(int offsetValue, float duration, float delay);

    // Flying money lands: the icon shakes from a quarter of the flow on and
    // the number rolls over the rest.
    void PlayFlowDestinationAnimation(int offsetValue, float totalDuration) override;
    engine::Vec3 FlowDestinationPosition() const override;

    int LastKnownValue() const { return _lastKnownValue; }
    bool IsCounting() const { return _animateCounterOffsetRoutine.IsRunning(); }
    engine::TextLabel* StockText() const { return _stockText; }
    engine::Image* Icon() const { return _image; }

private:
    void ShowValue();
    void StartCount(int offsetValue, float duration, float delay);

    engine::TextLabel* _stockText;
    engine::Image* _image;
    int _lastKnownValue = 0;
    engine::RoutineHandle _animateCounterOffsetRoutine;
};

} // namespace odlet
