/*
 * Sets up one game test at a time around an app that moves only when a test asks it to step
 * frames. SetUp resets process-wide state, then points the registries and the user-data port at
 * members of the fixture; TearDown undoes this. The set-up helpers edit the config and the record,
 * so they belong before MakeGame, which hands both to the controller by address. StartGame then
 * runs frames until the fake screen listens, after which Claim and Pair tap shapes on it.
 */
#include "tests/game/support/GameFixture.h"

#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "progress/RealTimeClock.h"
#include "services/AnalyticsManager.h"

namespace odlet {

GameConfigSO GameTest::MakeGameTestConfig() {
    GameConfigSO config;
    config.NbPatternPerDeckItem = 5;
    // Bounds run from 1000 to 12000, so index 11 is the last level. SetRush and SetHardMode use
    // that index to put an unlock out of early reach.
    for (int level = 0; level < 12; ++level) {
        LevelConfig row;
        row.XPBound = 1000 * (level + 1);
        config.LevelConfigs.push_back(row);
    }
    config.NbStarterFlips = {5, 6, 7};
    config.TemporaryFlip_WaitDuration = 12;
    config.TemporaryFlip_SpoilDuration = 4;
    config.HintCenter_Precision_InUnit = 2.5f;
    config.StarterHintCenter_Precision_InUnit_Normal = 3;
    config.StarterHintCenter_Precision_InUnit_UnlimitedFlip = 4;
    config.TimerPercentRefillOnFlip_Normal = 0.1f;
    config.OdletRush_IndexToTimer = {2, 2, 2, 2, 2};
    config.OdletRush_IndexToTimer_Soft = {3, 3, 3, 3, 3};
    config.HardModeTimerMultiplier = 0.5f;
    // The index is the number of pairs left, 0 to 40: entry 0 is 10 s, entry 4 is 14 s and entry
    // 40 is 50 s.
    for (int left = 0; left <= 40; ++left) config.Normal_DoublonLeftToTimer_Level1.push_back(10.0f + left);
    config.UnlimitedFlip_AddDurationOnFlip_01 = 2;
    config.UnlimitedFlip_DoublonLeftToTimerCurve_01.Keys = {{0, 8}, {40, 48}};
    config.OdletRushUnlock_LevelIndex = 0;
    config.OdletRushUnlock_LevelXPPercent = -1; // a rush from the first game of the first level
    config.HardModeUnlock_LevelIndex = 11;
    config.HardModeUnlock_LevelXPPercent = 0.5f;
    config.HardModeFrequency = 1;
    return config;
}

// The store gets its record before InitializeOnLoad, because a lookup through the port
// dereferences that pointer. Recorded analytics calls are cleared last, so those made during
// set-up don't count in a test.
void GameTest::SetUp() {
    engine::SceneManager::Reset();
    engine::TweenManager::KillAll();
    engine::Random::SeedAll(1234);
    DebugHelper::SetDebugBuild(true);
    engine::AppConfig appConfig;
    appConfig.Headless = true;
    appConfig.FixedDeltaTime = 1.0 / 60.0;
    _app = std::make_unique<engine::App>(appConfig);
    engine::SceneManager::Register("Game", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Game", true);

    _config = MakeGameTestConfig();
    ConfigRegistry::Settings = &_settings;
    ConfigRegistry::GameConfig = &_config;
    // Real time stands still at 1000 however many frames run.
    RealTimeClock::SetSource([] { return 1000.0; });
    progress_context::SetUserDataPort(&_store);
    _record = std::make_unique<GameCompletion>();
    _store.Record = _record.get();
    _record->InitializeOnLoad(nullptr, nullptr);
    SetTutorialStep(Tutorial::LastStep);
    AnalyticsManager::ClearRecordedCalls();
}

// These statics outlive the fixture, so the addresses of its members must not stay in them.
void GameTest::TearDown() {
    _app.reset();
    engine::SceneManager::Reset();
    engine::TweenManager::KillAll();
    engine::RoutineScheduler::Reset();
    RealTimeClock::SetSource(nullptr);
    ConfigRegistry::Settings = nullptr;
    ConfigRegistry::GameConfig = nullptr;
    progress_context::SetUserDataPort(nullptr);
}

// Going down replaces the record, which drops boosters given earlier and leaves a game already
// made pointing at the old one. Call it before GiveBoosters and MakeGame.
void GameTest::SetTutorialStep(int step) {
    // A record only moves forward; a lower step needs a fresh one.
    if (_record->Tuto().Step() > step) {
        _record = std::make_unique<GameCompletion>();
        _store.Record = _record.get();
        _record->InitializeOnLoad(nullptr, nullptr);
    }
    while (_record->Tuto().Step() < step) _record->Tuto().MoveToNextStep();
    _record->Tuto().HasLearnedAboutOdletRush = step >= 3;
}

void GameTest::SetRush(bool exists) { _config.OdletRushUnlock_LevelIndex = exists ? 0 : 11; }

void GameTest::SetHardMode(bool hard) {
    _config.HardModeUnlock_LevelIndex = hard ? 0 : 11;
    _config.HardModeUnlock_LevelXPPercent = hard ? -1 : 0.5f;
}

void GameTest::GiveBoosters(BoosterTypeEnum booster, int count) {
    CompletionOffset offset;
    switch (booster) {
    case BoosterTypeEnum::TimeFreeze: offset.TimeFreezeBoostOffset = count; break;
    case BoosterTypeEnum::Hint: offset.HintBoostOffset = count; break;
    case BoosterTypeEnum::OdletBomb: offset.OdletBombBoostOffset = count; break;
    case BoosterTypeEnum::FlipBunch: offset.FlipBunchBoostOffset = count; break;
    }
    _record->ApplyCompletionOffset(offset);
}

void GameTest::MakeGame(std::vector<FixedShape> shapes) {
    if (_object) {
        // The previous game of a table goes first, with its routines.
        engine::GameObject::Destroy(_object);
        // The destroyed object gets its frame while the old board still exists, and the journals
        // are emptied afterwards, so nothing the old game reports on its way out lands in the new
        // game's lines.
        Frames(1);
        _observer.Lines.clear();
        _sound.Played.clear();
    }
    _board = std::make_unique<FixedPatchwork>(std::move(shapes));
    GameContext context;
    context.Config = &_config;
    context.Settings = &_settings;
    context.Completion = _record.get();
    context.NbFilledDeckItem = _store.FilledDeckItems;
    context.Random = &engine::Random::Stream("rules");
    context.Sound = &_sound;
    context.Observer = &_observer;
    engine::GameObject* object = engine::GameObject::Create("Game Controllers");
    _object = object;
    _ui = object->AddComponent<FakeGameUI>(*_record, _settings);
    _view = object->AddComponent<FakeGameView>();
    _game = object->AddComponent<GameController>(context);
    // Every pattern type gets this same board; the fixture keeps ownership.
    FixedPatchwork* board = _board.get();
    _game->SetBoardSource([board](PatchworkTypeEnum) { return board; });
    _game->StartRoutine(_game->InitGame());
}

// The mode is set after MakeGame because that call creates the fake screen. A failed assertion
// ends this helper but not the test that called it.
void GameTest::StartGame(std::vector<FixedShape> shapes, GameModeEnum mode) {
    MakeGame(std::move(shapes));
    _ui->ModeToChoose = mode;
    ASSERT_TRUE(RunUntil([this] { return _ui->Listening; })) << "the game never started";
}

void GameTest::Frames(int count) { _app->RunFrames(count); }

// Adding a half rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31.
void GameTest::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

// 7200 frames of 1/60 s make the two-minute limit.
bool GameTest::RunUntil(const std::function<bool()>& predicate) { return _app->RunUntil(predicate, 120 * 60); }

void GameTest::Claim(int id) {
    ASSERT_TRUE(_ui->Tap(Shape(id))) << "first tap on " << id << " refused";
    ASSERT_TRUE(_ui->Tap(Shape(id))) << "second tap on " << id << " refused";
}

// No frame runs between the two taps, so the second must be accepted at once.
void GameTest::Pair(int first, int second) {
    ASSERT_TRUE(_ui->Tap(Shape(first))) << "tap on " << first << " refused";
    ASSERT_TRUE(_ui->Tap(Shape(second))) << "tap on " << second << " refused";
}

} // namespace odlet
