// The starter-hint ring: one pulse that closes in on the Odlet's area, in a
// normal and a last variant (the last of a game's starter hints).
#pragma once

#include "board/view/HintRingBase.h"

namespace odlet {

class StarterHintController : public HintRingBase {
public:
    void Display(float hintRadiusInUnit, bool isLast);
    void Hide(float duration);
};

} // namespace odlet
