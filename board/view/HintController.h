// The hint ring: placed near the Odlet, it breathes between a little smaller
// and a little larger than the hint radius and pulses its width and alpha
// for as long as the hint is shown.
#pragma once

#include "board/view/HintRingBase.h"

namespace odlet {

class HintController : public HintRingBase {
public:
    // Shows the ring around its current place for a hint radius in board units.
    void Display(float hintRadiusInUnit);
    // Widens and fades the ring out.
    void Hide(float duration);
    // Pulses the ring nbLoop times (-1: for ever), each pulse lasting about
    // two mintoMaxDuration; a count of 0 shrinks and fades it away.
    void LoopHint(int nbLoop, float mintoMaxDuration, float delay);
};

} // namespace odlet
