// Choosing the board generator.
#include "board/PatchworkPickerController.h"

namespace odlet {

// Maps the chosen board type to one of the two held pointers and changes nothing here, despite its
// name.
BasePatchworkController*
PatchworkPickerController::SetActivePatchworkController(PatchworkTypeEnum patchworkType) const {
    switch (patchworkType) {
    case PatchworkTypeEnum::Phyllotaxie: return _phylloPC;
    case PatchworkTypeEnum::RegularTriangles: return _regularTrianglePC;
    }
    return nullptr;
}

} // namespace odlet
