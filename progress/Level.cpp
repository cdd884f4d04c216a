// One level's rules: rush, hard mode, flips, locked patterns, and crediting.
#include "progress/Level.h"

#include "core/util/DebugHelper.h"
#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

#include <sstream>

namespace odlet {

namespace {

// Works out what a level allows from its index, its XP and its game counters, and credits played
// games to those values. The rules store no result, so a credited game shows in the next answer.
// XP stops at the configured bound, which keeps the progress fraction that several rules compare
// from passing 1.
const GameConfigSO& Config() { return progress_context::GameConfig(); }

} // namespace

float Level::XPProgressInPercent() const {
    int bound = Config().GetLevelConfig(_index).XPBound;
    // A zero bound is a broken file; such a level counts as fully earned.
    return bound > 0 ? _xp / static_cast<float>(bound) : 1.0f;
}

bool Level::HasOdletRush() const {
    const GameConfigSO& config = Config();
    if (_index > config.OdletRushUnlock_LevelIndex) return true;
    if (_index < config.OdletRushUnlock_LevelIndex) return false;
    float progress = XPProgressInPercent();
    std::ostringstream message;
    message << "Obtain Odlet Rush at " << config.OdletRushUnlock_LevelXPPercent << "%, currently at " << progress
            << "%";
    DebugHelper::Log(message.str());
    // The progress is a fraction, so the threshold is compared on that scale: 25 XP of a bound of
    // 100 gives 0.25, which passes 0.2 but not 0.25.
    return progress > config.OdletRushUnlock_LevelXPPercent;
}

bool Level::HasReachedHardMode() const {
    const GameConfigSO& config = Config();
    if (config.HardModeFrequency <= 0) return false; // a modulo by zero would crash
    bool onBeat = _normalGameCounter % config.HardModeFrequency == 0;
    // With a frequency of 5, later levels answer yes at 10, 15 or 20 normal games; the first test
    // leaves out 0 and 5.
    if (_index > config.HardModeUnlock_LevelIndex) return _normalGameCounter > config.HardModeFrequency && onBeat;
    // At the unlock level itself a count of 5 is enough, provided the XP is past the threshold.
    if (_index == config.HardModeUnlock_LevelIndex)
        return XPProgressInPercent() > config.HardModeUnlock_LevelXPPercent && onBeat;
    return false;
}

int Level::NbFlipPerOdlet() const {
    if (_index <= 3) return 1;
    if (_index <= 5) return 2;
    if (_index <= 8) return 3;
    return 4;
}

int Level::NbPatternLockedByProgress() const {
    // The newest slot's patterns open one by one as the level gains XP.
    if (_index == 0) return 0;
    // With 5 patterns per item and 10 XP of a bound of 100, the progress of 0.1 leaves 5 - 3 = 2
    // locked.
    float progress = XPProgressInPercent();
    int patterns = Config().NbPatternPerDeckItem;
    if (progress < 0.03f) return patterns - 1;
    if (progress < 0.08f) return patterns - 2;
    if (progress < 0.15f) return patterns - 3;
    if (progress < 0.24f) return patterns - 4;
    return 0;
}

void Level::IncreaseGameCounter(float xp, float coinGain) {
    ++_normalGameCounter;
    _gainInCoins += coinGain;
    // Games and coins still add up once the XP is full; only the XP stops.
    if (_hasGainAllXP) return;
    _xp += xp;
    float bound = static_cast<float>(Config().GetLevelConfig(_index).XPBound);
    // The bound must be passed, not just met: with a bound of 100, going from 95 to 100 leaves the
    // flag unset. WillAdditionnalXPInCurrentDeckCompleteLevel uses the same comparison and must
    // change with it.
    if (_xp > bound) {
        _hasGainAllXP = true;
        _xp = bound;
    }
    AnalyticsManager::SetUserProperty("normal_game_counter", _normalGameCounter);
}

void Level::IncreaseTokenGameCounter(GameModeEnum tokenGameMode, float coinGain) {
    // Every mode other than UnlimitedTime counts as unlimited flip, so callers must not pass a
    // normal game.
    if (tokenGameMode == GameModeEnum::UnlimitedTime) {
        ++_unlimitedTimeGameCounter;
        AnalyticsManager::SetUserProperty("unlimited_time_counter", _unlimitedTimeGameCounter);
    } else {
        ++_unlimitedFlipGameCounter;
        AnalyticsManager::SetUserProperty("unlimited_flip_counter", _unlimitedFlipGameCounter);
    }
    _gainInCoins += coinGain;
}

} // namespace odlet
