// Names of the shape states.
#include "board/UniquenessEnum.h"

namespace odlet {

// The returned strings are literals: they live as long as the program and must not be freed. The
// switch has no default, so a compiler that warns about unhandled enum values can point out a new
// state without a name.
const char* ToString(UniquenessEnum uniqueness) {
    switch (uniqueness) {
    case UniquenessEnum::TrueOdlet: return "TrueOdlet";
    case UniquenessEnum::FalseOdlet: return "FalseOdlet";
    case UniquenessEnum::TemporaryFalseOdlet: return "TemporaryFalseOdlet";
    case UniquenessEnum::Doublon: return "Doublon";
    case UniquenessEnum::Flipped: return "Flipped";
    case UniquenessEnum::FlippedToGenerateTrueOdlet: return "FlippedToGenerateTrueOdlet";
    case UniquenessEnum::FlippedToGenerateFalseOdlet: return "FlippedToGenerateFalseOdlet";
    case UniquenessEnum::FlippedToGenerateTemporaryFalseOdlet: return "FlippedToGenerateTemporaryFalseOdlet";
    case UniquenessEnum::FlippedTrueOdletFound: return "FlippedTrueOdletFound";
    case UniquenessEnum::FlippedTrueOdletSkipped: return "FlippedTrueOdletSkipped";
    case UniquenessEnum::FlippedTrueOdletSpoiled: return "FlippedTrueOdletSpoiled";
    case UniquenessEnum::FlippedFalseOdletSpoiled: return "FlippedFalseOdletSpoiled";
    }
    // Reached by a number outside the named states, such as 12 cast to the enum.
    return "Unknown";
}

} // namespace odlet
