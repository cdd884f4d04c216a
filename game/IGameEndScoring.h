// The end-of-game scoring as the game controller runs it: the reveal, the
// counts, the rewards, the end-of-game transaction and the results. The
// controller starts it once per game, after it has marked the end, and reads
// nothing back; everything it needs it asks of the controller.
#pragma once

#include "engine/routine/Routine.h"

namespace odlet {

class GameController;

class IGameEndScoring {
public:
    virtual ~IGameEndScoring() = default;
    virtual engine::Routine DoScoreEndOfGame(GameController& controller) = 0;
};

} // namespace odlet
