// A small world for the scoring tests: scoring rules with distinct numbers,
// four packs, a fixed day, a record and a deck size the test sets, and a
// stand-in store that counts the saves.
#pragma once

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/Dailies.h"
#include "engine/base/Random.h"
#include "game/GameScoring.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {

class ScoringStore : public progress_context::UserDataPort {
public:
    GameCompletion* Record = nullptr;
    int FilledDeckItems = 1;
    int NbSaves = 0;

    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return FilledDeckItems; }
    int OwnedPackCount() override { return static_cast<int>(Record->SavedOwnedPatternPackIds().size()); }
    void SaveGameCompletion() override { ++NbSaves; }
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {}
    void IncreaseCompletedObjectiveCounter() override {}
};

class GameScoringTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The player past the tutorial, at a deck of that many slots whose level
    // holds that XP (and so that many locked patterns).
    void PlayAt(int filledSlots, float levelXP = 0);
    // The level of the current deck has all its XP.
    void CompleteCurrentLevel();
    void AddCoinsToCurrentLevel(float coins);
    EndOfGameScore Score(const GameOutcome& outcome);

    GameCompletion& Record() { return *_record; }
    const Level& CurrentLevel() { return *_record->LevelCollection().CurrentDeckLevel(); }

    ScoringStore _store;
    SettingsSO _settings;
    GameConfigSO _config;
    PatternPackLibrarySO _packs;
    ObjectiveLibrarySO _objectives;
    std::unique_ptr<GameCompletion> _record;
    Dailies _dailies;
    engine::Random _random{77};
    int _forcedPacks = -1;
    int _dailiesSaves = 0;
};

// Rules whose numbers tell the terms apart: base 100 a slot, five patterns a
// slot, coin rates 10 and 20, unlimited rates 4 (time) and 6 (flip).
GameConfigSO MakeScoringConfig();

// A normal game's outcome: that many Odlets found, that many turned shapes.
GameOutcome Outcome(int found, int flipped, GameModeEnum mode = GameModeEnum::Normal, int nbDeckItems = 1);

} // namespace odlet
