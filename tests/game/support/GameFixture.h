// A small world for the game controller's tests: a headless app stepping
// 1/60 s, rules small enough to reason about, a fresh progress record behind
// a stand-in user-data store, a fixed board, and the game object with the
// fake screen, the fake camera and the controller, watched by a recording
// observer and a sound journal.
#pragma once

#include "core/config/SettingsSO.h"
#include "engine/app/App.h"
#include "game/GameController.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ProgressContext.h"
#include "tests/game/support/FakeGameSound.h"
#include "tests/game/support/FakeGameUI.h"
#include "tests/game/support/FakeGameView.h"
#include "tests/game/support/FixedPatchwork.h"
#include "tests/game/support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace odlet {

// The user-data store as the progress record sees it: the test's record and deck size.
class GameTestStore : public progress_context::UserDataPort {
public:
    GameCompletion* Record = nullptr;
    int FilledDeckItems = 1;
    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return FilledDeckItems; }
    int OwnedPackCount() override { return FilledDeckItems; }
    void SaveGameCompletion() override {}
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {}
    void IncreaseCompletedObjectiveCounter() override {}
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rules of the tests: one deck slot, a rush at 4 pairs left from the
    // first level on, timers by pairs left 10 s + 1 s per pair, rush steps
    // of 3 s (soft list), 12 s and 4 s temporary flips.
    static GameConfigSO MakeGameTestConfig();

    // --- set-up before the game ---
    void SetTutorialStep(int step);
    void SetRush(bool exists);
    void SetHardMode(bool hard);
    void GiveBoosters(BoosterTypeEnum booster, int count);

    // --- the game ---
    // Builds the game object on a board and runs its initialisation.
    void MakeGame(std::vector<FixedShape> shapes);
    // MakeGame, then the mode start up to the first playable Odlet.
    void StartGame(std::vector<FixedShape> shapes, GameModeEnum mode = GameModeEnum::Normal);
    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until the predicate holds (at most 2 min of game time).
    bool RunUntil(const std::function<bool()>& predicate);
    // A second tap on a shape, or two taps on two shapes.
    void Claim(int id);
    void Pair(int first, int second);

    ShapeController* Shape(int id) const { return _board->Shape(id); }
    std::string States() const { return _board->StatesText(); }
    int Lines(const std::string& line) const { return _observer.Count(line); }

    std::unique_ptr<engine::App> _app;
    SettingsSO _settings;
    GameConfigSO _config;
    GameTestStore _store;
    std::unique_ptr<GameCompletion> _record;
    FakeGameSound _sound;
    RecordingObserver _observer;
    std::unique_ptr<FixedPatchwork> _board;
    engine::GameObject* _object = nullptr;
    FakeGameUI* _ui = nullptr;
    FakeGameView* _view = nullptr;
    GameController* _game = nullptr;
};

} // namespace odlet
