// A small world for the progress tests: default settings, hand-made rules,
// packs and objectives, a controllable wall clock and real-time clock, and a
// fresh progress record.
#pragma once

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "progress/RealTimeClock.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace odlet {

// Opens the record's private fields to the tests that need a particular state.
class GameCompletionTestAccess {
public:
    static void SetVersion(GameCompletion& record, int version) { record._versionNumber = version; }
    static void SetTutorialStep(GameCompletion& record, int step) {
        while (record._tuto.Step() < step) record._tuto.MoveToNextStep();
    }
    static ShardCollection& Shards(GameCompletion& record) { return record._shardCollection; }
};

// Stands in for the user-data store: the test's own record, a deck size the
// test sets, and counts of what the record asked of the store.
class TestingStore : public progress_context::UserDataPort {
public:
    GameCompletion* Record = nullptr;
    int FilledDeckItems = 1;
    std::function<int()> OwnedPacks;
    int NbSaves = 0;
    int NbDailyResets = 0;
    int NbCompletedObjectives = 0;

    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return FilledDeckItems; }
    int OwnedPackCount() override { return OwnedPacks ? OwnedPacks() : 0; }
    void SaveGameCompletion() override { ++NbSaves; }
    void ResetDailyUnlimitedFlipTokenGiftCounter() override { ++NbDailyResets; }
    void IncreaseCompletedObjectiveCounter() override { ++NbCompletedObjectives; }
};

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Let real time and the wall clock pass together.
    void Advance(double seconds);
    // Money and boosters through the record's own inner operation.
    void Give(const CompletionOffset& offset) { Record().ApplyCompletionOffset(offset); }
    CompletionOffset Money(int wood, int gold, int coins);
    // An offset with some fields set.
    template <typename Fill>
    static CompletionOffset With(Fill fill) {
        CompletionOffset offset;
        fill(offset);
        return offset;
    }

    GameCompletion& Record() { return *_record; }
    TestingStore& Store() { return _store; }
    int Saves() const { return _store.NbSaves; }
    void SetFilledDeckItems(int nb) { _store.FilledDeckItems = nb; }
    // Replace the record by a fresh one (after changing the rules, say).
    void ResetRecord();

    TestingStore _store;
    SettingsSO _settings;
    GameConfigSO _config;
    PatternPackLibrarySO _packs;
    ObjectiveLibrarySO _objectives;
    std::unique_ptr<GameCompletion> _record;
    double _realTime = 1000;
    engine::SystemTime _wallTime;
};

// Rules small enough to reason about in a test.
GameConfigSO MakeTestGameConfig();
// Six packs of five patterns: two starters, one of each normal kind, and a special one.
PatternPackLibrarySO MakeTestPackLibrary();
ObjectiveLibrarySO MakeTestObjectiveLibrary();

} // namespace odlet
