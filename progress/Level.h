// The progress of the games played with one deck size: level i holds the games
// of decks with i + 1 filled slots. It gains XP from normal games up to its
// bound; a level with all its XP opens the next deck slot. Owned by the
// LevelCollection of the progress record and saved with it.
#pragma once

#include "progress/ProgressEnums.h"
#include "progress/SaveFormat.h"

namespace odlet {

class Level {
public:
    Level() = default;
    explicit Level(int index) : _index(index) {}

    // Saved values, read-only outside the record.
    int Index() const { return _index; }
    float XP() const { return _xp; }
    float GainInCoins() const { return _gainInCoins; }
    int NormalGameCounter() const { return _normalGameCounter; }
    int UnlimitedTimeGameCounter() const { return _unlimitedTimeGameCounter; }
    int UnlimitedFlipGameCounter() const { return _unlimitedFlipGameCounter; }
    bool HasGainAllXP() const { return _hasGainAllXP; }

    // Rules derived from the XP and the game rules. The progress is a
    // fraction from 0 to 1, whatever its name says.
    float XPProgressInPercent() const;
    bool HasOdletRush() const;
    bool HasReachedHardMode() const;
    int NbFlipPerOdlet() const;
    int NbPatternLockedByProgress() const;

    // Credit one normal game, or one game of an unlimited mode.
    void IncreaseGameCounter(float xp, float coinGain);
    void IncreaseTokenGameCounter(GameModeEnum tokenGameMode, float coinGain);

    template <class Archive>
    void serialize(Archive& ar) {
        ar(_index, _xp, _gainInCoins, _normalGameCounter, _unlimitedTimeGameCounter, _unlimitedFlipGameCounter,
           _hasGainAllXP);
    }

private:
    int _index = 0;
    float _xp = 0;
    float _gainInCoins = 0;
    int _normalGameCounter = 0;
    int _unlimitedTimeGameCounter = 0;
    int _unlimitedFlipGameCounter = 0;
    bool _hasGainAllXP = false;
};

} // namespace odlet
