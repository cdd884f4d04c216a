// The end of a game in numbers: from what the board shows after the reveal and
// what the player did, the XP, coins, wood and gold of the game, the gifts it
// earns and its share of the active objective, committed to the progress
// record in one end-of-game transaction. The very first tutorial game ends
// instead with a fixed award and a deck of two packs.
//
// Everything outside the game comes in through a GameScoringContext, so the
// rules can be exercised on a test record and by the bot as well as by the
// game controller.
#pragma once

#include "game/GameEnums.h"
#include "progress/Gifts.h"
#include "progress/ProgressEnums.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace odlet {

class Dailies;
class GameCompletion;
class GameConfigSO;
class IObjective;

// The board's shapes counted by their final state, after the reveal.
struct EndOfGameShapeCounts {
    int SpoiledTrueOdlets = 0;  // spoiled, crushed or missed Odlets, and pairs lost in the rush
    int SpoiledFalseOdlets = 0; // shapes of spoiled false Odlets
    int Skipped = 0;
    int Found = 0;   // bombed Odlets included
    int Flipped = 0; // turned shapes
};

// How often the player continued and used each booster in this game.
struct GameBoosterCounters {
    int Continue = 0;
    int TimeFreeze = 0;
    int Hint = 0;
    int AutoHint = 0;
    int OdletBomb = 0;
    int FlipBunch = 0;
};

// What the game controller knows at the end of a game.
struct GameOutcome {
    GameModeEnum Mode = GameModeEnum::Normal;
    // Filled deck slots when the game was loaded.
    int NbDeckItems = 1;
    bool IsHard = false;
    bool OdletRushExists = false;
    bool HasReachedOdletRush = false;
    int OdletRushFound = 0;
    int OdletRushMissed = 0;
    int OdletRushShrinked = 0;
    int SucceededFlips = 0;
    EndOfGameShapeCounts Counts;
    GameBoosterCounters Counters;
};

// The results of one game, as handed to the results panel, plus what the
// game log and the tests look at.
struct EndOfGameScore {
    // The first tutorial game: only the fixed award was given.
    bool IsFirstGame = false;
    EndOfGameModeEnum EndMode = EndOfGameModeEnum::Normal;
    // -1 when the game grants no XP.
    float BaseXP = -1;
    float XP = 0;
    // -1 in unlimited games, which have no booster share.
    float BoosterXP = 0;
    bool IsPerfect = false;
    // The level's fractional coins before this game.
    float PreviousCoins = 0;
    float CoinGain = 0;
    int WholeCoins = 0;
    int Wood = 0;
    int Gold = 0;
    bool HasReceivedDailyBonus = false;
    bool HasLearnedOdletRush = false;

    // The gifts queued, in order: level completion, wood and gold, shard.
    std::vector<std::shared_ptr<IGift>> Gifts;
    bool HasLevelGift = false;
    int CompletedLevelIndex = -1;
    bool UnlocksNextSlot = false;
    bool HasWoodAndGoldGift = false;
    bool HasFlipToken = false;
    bool HasShardGift = false;

    // The share of the active objective.
    bool CountTowardActiveObjective = false;
    int ActiveObjectiveCounterOffset = 0;
};

// Everything the scoring reads and changes outside the game. The deck size
// and owned packs are the progress context's (the same the record reads).
struct GameScoringContext {
    const GameConfigSO* Config = nullptr;
    GameCompletion* Record = nullptr;
    Dailies* Daily = nullptr;
    // The draws of the flip token and the shard.
    engine::Random* Random = nullptr;
    // Fills the deck up to that many packs and saves (the first game's award).
    std::function<void(int nbDesiredPackInDeck)> ForceAcquirePackInDeck;
    // Saves the dailies, whose bonus flags and token counter a game changes.
    std::function<void()> SaveDailies;

    // The game's own: the configuration registry, the user-data store and
    // the rules' random stream.
    static GameScoringContext FromUserData();
};

class GameScoring {
public:
    // The XP the first tutorial game gives, whatever happened on the board.
    static constexpr float FirstGameXP = 5000;

    explicit GameScoring(GameScoringContext context) : _context(std::move(context)) {}

    // Scores the game and commits it in one end-of-game transaction.
    EndOfGameScore ScoreAndCommit(const GameOutcome& outcome);

private:
    EndOfGameScore ScoreFirstGame();
    void NoteRushLearned(const GameOutcome& outcome, EndOfGameScore& score);
    bool ComputesXP(const GameOutcome& outcome) const;
    void ComputeXP(const GameOutcome& outcome, EndOfGameScore& score) const;
    void ComputeBoosterShareAndCoins(const GameOutcome& outcome, EndOfGameScore& score) const;
    void AddLevelCompletedGift(EndOfGameScore& score) const;
    void ComputeWoodAndGold(const GameOutcome& outcome, EndOfGameScore& score);
    bool DrawFlipToken();
    void AddShardGift(const GameOutcome& outcome, EndOfGameScore& score);
    bool ShouldGiveLevel2Shard(float xp) const;
    void AddCommonShard(EndOfGameScore& score) const;
    void ComputeObjectiveShare(const GameOutcome& outcome, EndOfGameScore& score) const;
    void CommitTokenGame(const GameOutcome& outcome, EndOfGameScore& score);
    void CommitNormalGame(EndOfGameScore& score);

    int NbFilledDeckItem() const;
    const GameConfigSO& Config() const { return *_context.Config; }
    GameCompletion& Record() const { return *_context.Record; }

    GameScoringContext _context;
};

// The share of the active objective of a scored game: (count toward, offset).
struct ObjectiveShare {
    bool Counts = false;
    int Offset = 0;
};
ObjectiveShare ObjectiveShareOfGame(const IObjective* active, const GameOutcome& outcome, const EndOfGameScore& score);

} // namespace odlet
