// The levels of the unlocked deck slots and the global rank they add up to
// (0 to 12, 12 being platinum). Part of the progress record; the rank is never
// saved but recomputed after loading and after each credited normal game.
#pragma once

#include "progress/Level.h"
#include "progress/ProgressEnums.h"
#include "progress/SaveFormat.h"

#include <vector>

namespace odlet {

class LevelCollection {
public:
    // The rank that covers every level bound.
    static constexpr int PlatinumRank = 12;

    // A new collection holds the level of the first slot.
    LevelCollection();

    // Rank.
    int Rank() const { return _rank; }
    int RankXP() const { return _rankXP; }
    bool IsRankPlatinium() const { return _rank == PlatinumRank; }
    // The row of the per-rank tables: the platinum rank uses row 11.
    int RankRow() const { return IsRankPlatinium() ? PlatinumRank - 1 : _rank; }
    void CalculateGlobalRank();

    // The level of the current deck (none without a filled slot) and what it
    // implies for the next game. Those asking about the current deck are only
    // used around a game, which cannot start without a filled slot.
    const std::vector<Level>& Levels() const { return _levels; }
    const Level* CurrentDeckLevel() const;
    bool IsCurrentDeckPlatinium() const;
    bool WillCurrentDeckGrantXP() const;
    bool WillCurrentDeckTriggerOdletRush() const;
    int NbPatternLockedByProgressInCurrentDeck() const;
    bool WillAdditionnalXPInCurrentDeckCompleteLevel(float xp) const;

    // Growth and crediting; the credits return the whole coins to add to the stock.
    bool AttemptUnlockLevel(int levelIndex);
    int IncreaseCurrentDeckGameCounter(float xp, float coinGain);
    int IncreaseCurrentDeckTokenGameCounter(GameModeEnum tokenGameMode, float coinGain);

    template <class Archive>
    void serialize(Archive& ar) {
        save_format::List(ar, _levels);
        if constexpr (save_format::IsLoading<Archive>) CheckLoadedLevels();
    }

private:
    Level* MutableCurrentDeckLevel();
    // Level i must have index i; anything else is a damaged record.
    void CheckLoadedLevels() const;

    int _rank = 0;
    int _rankXP = 0;
    std::vector<Level> _levels;
};

} // namespace odlet
