// What the bot's screen asks of the game rules: the game controller's
// requests and the few of its values the screen reads. The game controller
// answers through an adapter, so the screen and its tests do not need a
// whole game.
#pragma once

#include <vector>

#include "progress/ProgressEnums.h"

namespace odlet {
class ShapeController;
}

namespace odlet::bot {

class IGameRequests {
public:
    virtual ~IGameRequests() = default;

    virtual void AttemptInputStartGameMode(GameModeEnum chosenGameMode) = 0;
    virtual void AttemptInputSelectOdletShape(ShapeController* shape) = 0;
    virtual void AttemptInputSelectMatchingShape(ShapeController* firstShape, ShapeController* secondShape) = 0;
    virtual void AttemptInputWillHaveToSkipTrueOdlet() = 0;
    virtual void AttemptInputSkipTrueOdlet(bool isSpoiled) = 0;
    virtual void AttemptInputTimeIsOver() = 0;
    virtual void AttemptInputHint() = 0;
    virtual void AttemptInputTimeFreeze() = 0;
    virtual void AttemptInputValidateOdletRush() = 0;
    virtual void AttemptInputHiddenOdletRushTimerHasReachedEnd() = 0;
    virtual void AttemptInputWaitingForNextTemporaryFlipHasReachedEnd() = 0;
    virtual void AttemptInputWaitingForSpoilingHasReachedEnd() = 0;

    virtual GameModeEnum CurrentGameMode() const = 0;
    virtual bool HasReachedOdletRushMode() const = 0;
    virtual bool CurrentOdletIsTheLast() const = 0;
    // The board's shapes in board order.
    virtual const std::vector<ShapeController*>& Shapes() const = 0;
};

} // namespace odlet::bot
