// What the results panel shows at the end of a game: whether the game granted
// XP, and if not, why.
#pragma once

namespace odlet {

enum class EndOfGameModeEnum {
    Normal = 0,
    NbDeckItemDoesNotGrantXP = 1,
    UnlimitedTimeDoesNotGrantXP = 2,
    UnlimitedFlipDoesNotGrantXP = 3,
    PlatiniumDoesNotGrantXP = 4,
};

} // namespace odlet
