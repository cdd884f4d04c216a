// The end of a game as the game controller runs it: the reveal of what was
// left on the board, the counts, the scoring and its transaction (GameScoring)
// and the results handed to the screen. The first tutorial game skips the
// reveal and the results and starts a new game.
#pragma once

#include "engine/routine/Routine.h"
#include "game/GameScoring.h"
#include "game/IGameEndScoring.h"

#include <functional>
#include <optional>

namespace odlet {

class GameController;
class IPatchworkController;

class GameEndScoring : public IGameEndScoring {
public:
    explicit GameEndScoring(GameScoringContext context) : _context(std::move(context)) {}

    engine::Routine DoScoreEndOfGame(GameController& controller) override;

    // What the controller's state and the board say at the end, after the reveal.
    static GameOutcome OutcomeOf(const GameController& controller);

    // The last game scored here; none before.
    const std::optional<GameOutcome>& LastOutcome() const { return _lastOutcome; }
    const std::optional<EndOfGameScore>& LastScore() const { return _lastScore; }
    // Told of each scored game before the screen gets its results (tools).
    std::function<void(const GameOutcome&, const EndOfGameScore&)> OnScored;

private:
    engine::Routine DoWaitAnimationHasReachedEndOfGame(GameController& controller);
    void ReportScore(GameController& controller, const EndOfGameScore& score) const;

    GameScoringContext _context;
    std::optional<GameOutcome> _lastOutcome;
    std::optional<EndOfGameScore> _lastScore;
};

} // namespace odlet
