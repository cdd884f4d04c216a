// The global rank and the crediting of games to the current deck's level.
#include "progress/LevelCollection.h"

#include "core/util/DebugHelper.h"
#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace odlet {

namespace {

// Whole coins crossed when coinGain is added to a running fractional total.
int WholeCoinsCrossed(float old, float coinGain) {
    // Adding in float, as Level does for its own total, keeps the coins paid out in step with the
    // stored sum. From 2.75, a gain of 0.5 gives 3.25 - 2 = 1.25, so 1 coin; from 2.25 it gives 0.
    float sum = old + coinGain;
    return static_cast<int>(std::trunc(static_cast<double>(sum) - std::trunc(static_cast<double>(old))));
}

} // namespace

LevelCollection::LevelCollection() { _levels.emplace_back(0); }

void LevelCollection::CalculateGlobalRank() {
    float summed = 0;
    for (const Level& level : _levels) summed += level.XP();
    // The fractions of all levels are summed before the cut: 10.5 and 5.5 XP count as 16, not 15.
    int left = static_cast<int>(std::trunc(summed));

    // The rank counts the level bounds that the summed XP covers, whichever
    // levels earned it.
    const GameConfigSO& config = progress_context::GameConfig();
    int rank = 0;
    int nbSlots = progress_context::NbSlotInDeck();
    // With bounds of 100 and 200, a sum of 150 covers the first and stops at the second: rank 1
    // with 50 XP towards the next. Stopping at the slot count also keeps the lookup to levels that
    // have a slot.
    while (rank < nbSlots) {
        int bound = config.GetLevelConfig(rank).XPBound;
        if (left < bound) break;
        left -= bound;
        ++rank;
    }
    _rank = rank;
    _rankXP = left;
}

const Level* LevelCollection::CurrentDeckLevel() const {
    int filled = progress_context::NbFilledDeckItem();
    // The number of filled slots picks the level, so 3 filled slots use index 2. A deck with more
    // filled slots than unlocked levels has none.
    if (filled <= 0 || filled > static_cast<int>(_levels.size())) return nullptr;
    return &_levels[static_cast<size_t>(filled - 1)];
}

Level* LevelCollection::MutableCurrentDeckLevel() {
    // Casting const away is valid here because this method is not const, so neither are the levels
    // it points into.
    return const_cast<Level*>(std::as_const(*this).CurrentDeckLevel());
}

bool LevelCollection::IsCurrentDeckPlatinium() const {
    const Level* level = CurrentDeckLevel();
    // This looks at the full deck's own level, whereas IsRankPlatinium depends on the XP summed
    // over all levels.
    return progress_context::NbFilledDeckItem() == progress_context::NbSlotInDeck() && level && level->HasGainAllXP();
}

bool LevelCollection::WillCurrentDeckGrantXP() const {
    const Level* level = CurrentDeckLevel();
    // False covers two cases, no current level and a level with all its XP.
    return level && !level->HasGainAllXP();
}

bool LevelCollection::WillCurrentDeckTriggerOdletRush() const {
    const Level* level = CurrentDeckLevel();
    return level && level->HasOdletRush();
}

int LevelCollection::NbPatternLockedByProgressInCurrentDeck() const {
    const Level* level = CurrentDeckLevel();
    return level ? level->NbPatternLockedByProgress() : 0;
}

bool LevelCollection::WillAdditionnalXPInCurrentDeckCompleteLevel(float xp) const {
    // This also rules out a null level, which the lines below rely on.
    if (!WillCurrentDeckGrantXP()) return false;
    const Level* level = CurrentDeckLevel();
    return level->XP() + xp > static_cast<float>(progress_context::GameConfig().GetLevelConfig(level->Index()).XPBound);
}

bool LevelCollection::AttemptUnlockLevel(int levelIndex) {
    int count = static_cast<int>(_levels.size());
    // Levels can only be appended in order: a collection of 3 accepts index 3 and nothing else.
    // This keeps each index equal to its position.
    if (levelIndex != count) {
        DebugHelper::Log("ERROR Unlocking level index " + std::to_string(levelIndex) + " : level collection contains " +
                         std::to_string(count) + " levels, it should contains level index - 1 items.");
        return false;
    }
    for (const Level& level : _levels) {
        if (level.Index() == levelIndex) {
            DebugHelper::Log("ERROR Unlocking level index " + std::to_string(levelIndex) +
                             " : this level is already in the collection");
            return false;
        }
    }
    // Growing the vector can move the levels, so pointers from CurrentDeckLevel must not be kept
    // across this call. The new level has no XP, so the rank needs no update.
    _levels.emplace_back(levelIndex);
    return true;
}

int LevelCollection::IncreaseCurrentDeckGameCounter(float xp, float coinGain) {
    Level* level = MutableCurrentDeckLevel();
    if (!level) return 0;
    // A full deck keeps earning coins at platinum; a level that has all its
    // XP below that only counts the game.
    if (WillCurrentDeckGrantXP() || progress_context::NbFilledDeckItem() >= progress_context::NbSlotInDeck()) {
        // Must come before the credit, which changes the total that the crossing is measured from.
        int whole = WholeCoinsCrossed(level->GainInCoins(), coinGain);
        level->IncreaseGameCounter(xp, coinGain);
        // The rank depends on the summed XP, so it is refreshed after the level has changed.
        CalculateGlobalRank();
        return whole;
    }
    if (xp != 0 || coinGain != 0) {
        std::ostringstream message;
        message << "ERROR: trying to give xp (" << xp << ") or Coins (" << coinGain
                << ") when current deck should not Grant XP !!";
        DebugHelper::Log(message.str());
    }
    // The gains are dropped and no XP changes, so the rank stays valid without a new calculation.
    level->IncreaseGameCounter(0, 0);
    return 0;
}

int LevelCollection::IncreaseCurrentDeckTokenGameCounter(GameModeEnum tokenGameMode, float coinGain) {
    Level* level = MutableCurrentDeckLevel();
    if (!level) return 0;
    // Token games earn coins whether or not the level still grants XP, and leave the rank alone
    // because they give none.
    int whole = WholeCoinsCrossed(level->GainInCoins(), coinGain);
    level->IncreaseTokenGameCounter(tokenGameMode, coinGain);
    return whole;
}

void LevelCollection::CheckLoadedLevels() const {
    if (_levels.empty()) throw cereal::Exception("A level collection without levels");
    // CurrentDeckLevel finds levels by position while the configuration is looked up by index, so
    // the two must agree.
    for (size_t i = 0; i < _levels.size(); ++i)
        if (_levels[i].Index() != static_cast<int>(i)) throw cereal::Exception("Level indexes out of order");
}

} // namespace odlet
