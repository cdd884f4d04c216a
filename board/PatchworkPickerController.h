// Hands the game the board generator of the chosen board type.
#pragma once

#include "progress/ProgressEnums.h"

namespace odlet {

class BasePatchworkController;

class PatchworkPickerController {
public:
    // The two generators of the game scene; not owned (either may be null).
    PatchworkPickerController(BasePatchworkController* regularTrianglePC, BasePatchworkController* phylloPC)
        : _regularTrianglePC(regularTrianglePC), _phylloPC(phylloPC) {}

    // Phyllotaxie gives the phyllotaxis generator, RegularTriangles the
    // triangle one, any other value none (null).
    BasePatchworkController* SetActivePatchworkController(PatchworkTypeEnum patchworkType) const;

private:
    BasePatchworkController* _regularTrianglePC = nullptr;
    BasePatchworkController* _phylloPC = nullptr;
};

} // namespace odlet
