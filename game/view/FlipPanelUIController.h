// The flip counter in the bottom bar: the flips left for this Odlet, or
// unlimited, and off once the rush begins.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class FlipPanelUIController : public engine::Component {
public:
    FlipPanelUIController(engine::TextLabel* count, engine::Image* badge) : _count(count), _badge(badge) {}

    // nbStarterFlip -1 means unlimited.
    void Setup(int nbStarterFlip);
    bool HasAvailableFlip() const { return !_isDisabled && (_isUnlimited || _flipsLeft > 0); }
    void ConsumeFlip();
    // A flip bunch: the counter back to its starting flips.
    void RefillFlipBunch();
    void DisableFlip();
    void DoAlertNoFlipAvailable();
    void DoAlertUnlimitedFlipMode(float delay);
    int FlipsLeft() const { return _flipsLeft; }
    bool IsUnlimited() const { return _isUnlimited; }
    bool IsDisabled() const { return _isDisabled; }

private:
    void RefreshView();
    void Punch(float strength, float duration);

    engine::TextLabel* _count;
    engine::Image* _badge;
    int _starterFlips = 0;
    int _flipsLeft = 0;
    bool _isUnlimited = false;
    bool _isDisabled = false;
};

} // namespace odlet
