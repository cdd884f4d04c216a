// Playing bot games.
#include "tools/bot/BotSession.h"

#include "board/BasePatchworkController.h"
#include "board/PhylloPatchworkController.h"
#include "board/ShapeController.h"
#include "board/TrianglePatchworkController.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/app/App.h"
#include "engine/base/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "game/GameController.h"
#include "game/GameEndScoring.h"
#include "game/trace/GameTraceRecorder.h"
#include "progress/GameConfigSO.h"

#include "tools/bot/BotBalance.h"
#include "tools/bot/BotGameScreen.h"
#include "tools/bot/BotGameView.h"
#include "tools/bot/BotWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace odlet::bot {

namespace {

// The generator of the chosen board, reading the bot's deck.
std::unique_ptr<BasePatchworkController> MakeBoard(BotWorld& world, PatchworkTypeEnum type) {
    // The board draws from its own named stream, apart from the "rules" and "scoring" streams
    // PlayBotGame hands out. PlayBotGame seeds the streams before it calls this, so the seed fixes
    // the layout.
    engine::Random& random = engine::Random::Stream("board");
    std::unique_ptr<BasePatchworkController> board;
    if (type == PatchworkTypeEnum::Phyllotaxie)
        board = std::make_unique<PhylloPatchworkController>(random);
    else
        board = std::make_unique<TrianglePatchworkController>(random);
    BoardDeck deck = world.Deck();
    // The source captures the deck by value, so the board keeps seeing the deck as it stood when
    // the game began. Packs that the scoring adds through ForceAcquirePackInDeck reach a board
    // only in a later game.
    board->SetDeckSource([deck] { return deck; });
    return board;
}

// The board's rules at a checkpoint, as failure lines.
void CheckBoard(IPatchworkController& board, bool isEnd, double now, std::vector<std::string>& failures) {
    // One pass gathers three counts, and the checks after the loop choose between them. A twin
    // mismatch is reported inside the loop, so a pair whose themed patterns differ gives two
    // lines, one from each shape.
    int odlets = 0, inPlay = 0, unpaired = 0;
    for (const ShapeController* shape : board.GetShapeControllers()) {
        if (shape->IsTrueOdlet()) ++odlets;
        if (IsInPlay(shape->Uniqueness())) ++inPlay;
        // A shape without a twin is no failure by itself, since a board holds exactly one. Only
        // the total is judged, after the loop.
        if (!shape->Doublon) {
            ++unpaired;
        } else if (shape->Doublon->Doublon != shape || shape->Doublon->ThemedPattern != shape->ThemedPattern) {
            failures.push_back("shape " + std::to_string(shape->Id()) + " and its twin disagree");
        }
    }
    std::string at = " at " + std::to_string(now) + " s";
    // The twin count holds at every checkpoint. The two checks below split on isEnd: a playable
    // board must show one true Odlet, and a finished one must have nothing left in play.
    if (unpaired != 1) failures.push_back(std::to_string(unpaired) + " shapes without a twin" + at);
    if (!isEnd && odlets != 1) failures.push_back(std::to_string(odlets) + " true Odlets at a playable Odlet" + at);
    if (isEnd && inPlay != 0) failures.push_back(std::to_string(inPlay) + " shapes still in play after the reveal");
}

// The recorder calls this through the lambda PlayBotGame gives it, so the board, mode, deck size
// and hard flag are those of the controller at that moment, not at the recorder's creation.
GameTraceHeader HeaderOf(const GameController& controller, BotWorld& world, const BotOptions& options, uint64_t seed) {
    GameTraceHeaderSource source;
    source.Config = ConfigRegistry::GameConfig;
    source.Settings = ConfigRegistry::Settings;
    source.Record = &world.Record();
    source.Daily = &world.Daily();
    source.Board = controller.Board();
    source.Mode = controller.CurrentGameMode();
    source.BoardType = options.Board;
    source.Seed = seed;
    source.Dt = static_cast<float>(options.FrameStep);
    source.NbDeckItems = controller.NbDeckItems();
    source.IsHard = controller.NormalIsHard();
    source.RushExists = controller.OdletRushExistsInCurrentGame();
    return MakeGameTraceHeader(source);
}

// Each game starts from a clean engine: scenes, tweens and routines.
void ResetEngine() {
    // These are static engine services, so whatever a game leaves in them would carry into the
    // next one. PlayBotGame therefore calls this both before it builds its app and after it has
    // dropped it.
    engine::SceneManager::Reset();
    engine::TweenManager::KillAll();
    engine::RoutineScheduler::Reset();
}

} // namespace

// Sets up the engine, board, player, rules and scoring for one game, steps the app until the
// screen reports an end or the cap is hit, then copies the figures out before tearing it all down.
// The world's record is not reset here, so the caller decides whether games share progress.
BotGameResult PlayBotGame(BotWorld& world, const BotOptions& options, uint64_t seed, std::ostream* trace) {
    BotGameResult result;
    ResetEngine();
    // Seeding has to come before the board is made and before the "rules" and "scoring" streams
    // are handed out, or the same seed would not give the same game.
    engine::Random::SeedAll(seed);
    engine::AppConfig appConfig;
    appConfig.Headless = true;
    appConfig.FixedDeltaTime = options.FrameStep;
    auto app = std::make_unique<engine::App>(appConfig);
    // The scene's builder is empty: the game's objects are created by hand further down, once the
    // things they depend on exist.
    engine::SceneManager::Register("BotGame", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("BotGame", true);

    // Both stay null without a trace, so each later use of the recorder checks it first. The
    // recorder refers to the writer and is declared after it, which means it is destroyed before
    // it.
    std::unique_ptr<GameTraceWriter> writer;
    std::unique_ptr<GameTraceRecorder> recorder;
    if (trace) {
        writer = std::make_unique<GameTraceWriter>(*trace);
        recorder = std::make_unique<GameTraceRecorder>(
            *writer, [&](const GameController& controller) { return HeaderOf(controller, world, options, seed); });
    }
    std::unique_ptr<BasePatchworkController> board = MakeBoard(world, options.Board);
    // The bot's seed is derived from the game's, so a repeated seed also repeats the player. The
    // unsigned product wraps around on overflow, which is well defined, and seed 0 gives 1.
    BotPlayer player(BotPlayerProfile::Of(options.Player), seed * 0x9E3779B97F4A7C15ull + 1);

    GameContext context;
    context.Config = ConfigRegistry::GameConfig;
    context.Settings = ConfigRegistry::Settings;
    context.Completion = &world.Record();
    // This is the number of filled slots before the game. A first game's award can raise the
    // world's count later on.
    context.NbFilledDeckItem = world.NbFilledDeckItem();
    context.PatchworkType = options.Board;
    context.Random = &engine::Random::Stream("rules");
    context.Observer = recorder.get();

    GameScoringContext scoringContext;
    scoringContext.Config = ConfigRegistry::GameConfig;
    scoringContext.Record = &world.Record();
    scoringContext.Daily = &world.Daily();
    scoringContext.Random = &engine::Random::Stream("scoring");
    // The award goes to the world and not just to this game, so when games follow one another on
    // the same record the next one is dealt from the larger deck.
    scoringContext.ForceAcquirePackInDeck = [&world](int nb) { world.ForceAcquirePackInDeck(nb); };
    GameEndScoring scoring(scoringContext);
    // This hook only feeds the log. The result reads its score from the scoring object after the
    // loop, so a game without a trace loses nothing by the early return.
    scoring.OnScored = [&](const GameOutcome&, const EndOfGameScore& score) {
        if (!recorder) return;
        if (score.IsFirstGame)
            recorder->OnFirstGameEnded(score.XP);
        else
            recorder->OnScoreDisplayed(score, world.Record().Tuto().HasLearnedAboutOdletRush);
    };

    engine::GameObject* object = engine::GameObject::Create("Game Controllers");
    auto* screen = object->AddComponent<BotGameScreen>(player, world.Record(), *ConfigRegistry::Settings, options.Mode,
                                                       recorder.get());
    object->AddComponent<BotGameView>();
    auto* game = object->AddComponent<GameController>(context);
    // The controller gets a plain pointer while this function keeps ownership, so the board must
    // outlive the controller. The source ignores the type it is asked for, as the board was
    // already made from options.Board.
    BasePatchworkController* boardPointer = board.get();
    game->SetBoardSource([boardPointer](PatchworkTypeEnum) { return boardPointer; });
    game->SetEndOfGameScoring(&scoring);
    // The callback holds references to locals of this function, including the result it adds
    // failure lines to. It must not run after the function returns, and the object that owns the
    // screen is destroyed before that.
    screen->OnCheckpoint = [&](bool isEnd) { CheckBoard(*boardPointer, isEnd, screen->Now(), result.Failures); };
    // The game's setup runs as a routine, so it needs the frame loop below to carry it on.
    game->StartRoutine(game->InitGame());

    // The cap becomes a whole number of frames: a step of 0.5 s gives 3600 / 0.5 = 7200. The step
    // has to be above zero.
    const int maxFrames = static_cast<int>(BotGameTimeCap / options.FrameStep);
    int frame = 0;
    // The end is tested before each step, so a game that ends during frame 99 leaves the loop with
    // frame at 100, the number of frames played.
    while (!screen->End() && frame < maxFrames) {
        // The clock is set before the step so that what happens in it is logged under this frame
        // and its start time. Frame 0 is at 0 s. EndFrame has to follow the step to close that
        // same frame.
        if (recorder) recorder->SetClock(frame, frame * options.FrameStep);
        app->Step();
        if (recorder) recorder->EndFrame();
        ++frame;
    }
    result.Ended = screen->End().has_value();
    result.Frames = frame;
    result.Seconds = frame * options.FrameStep;
    // End() is empty when the cap stopped the game, so it is read only once Ended is known to be
    // true.
    result.IsFirstGame = result.Ended && screen->End()->IsFirstGame;
    // The first Odlet and each next one.
    result.Odlets = game->NbOdletFoundSkipOrSpoiled() + 1;
    result.TimeOvers = screen->TimeOvers();
    result.NoSkipperPanels = screen->NoSkipperPanels();
    // Without a score, Scored stays false and Outcome and Score keep their default values, so
    // check the flag before using them.
    if (scoring.LastScore()) {
        result.Scored = true;
        result.Outcome = *scoring.LastOutcome();
        result.Score = *scoring.LastScore();
    }
    // Hitting the cap counts as a failure like a broken board rule, and so turns the session's
    // exit code to 1.
    if (!result.Ended) result.Failures.push_back("the game did not end within the time cap");

    // The object goes first, while the board, scoring, player and recorder its components use are
    // still alive. The extra step is not counted, since Frames and Seconds are already stored. The
    // app is dropped before the static services are reset.
    engine::GameObject::Destroy(object);
    app->Step();
    app.reset();
    ResetEngine();
    return result;
}

namespace {

void PrintGame(int index, uint64_t seed, const BotGameResult& result, std::ostream& out) {
    out << "game " << index << " seed " << seed << ": ";
    // The order of the cases matters: an unfinished game has no end to describe, and a first game
    // reports only its XP and time.
    if (!result.Ended) {
        out << "unfinished after " << result.Seconds << " s\n";
        return;
    }
    if (result.IsFirstGame) {
        out << "first game, " << result.Score.XP << " XP, " << result.Seconds << " s\n";
        return;
    }
    const EndOfGameScore& s = result.Score;
    out << "xp " << s.XP << " of " << s.BaseXP << (s.IsPerfect ? " (perfect)" : "") << ", coins " << s.CoinGain
        << ", wood " << s.Wood << ", gold " << s.Gold << ", " << result.Odlets << " Odlets, " << result.TimeOvers
        << " time overs, " << result.Seconds << " s\n";
}

// Null means either that no log was asked for or that the file could not be opened. The caller
// treats both alike and plays the game without a log, so a bad path prints an error but does not
// change the exit code.
std::unique_ptr<std::ofstream> OpenTrace(const BotOptions& options, int game, std::ostream& err) {
    std::string path = TraceFileOfGame(options, game);
    if (path.empty()) return nullptr;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // An error in making the folder is dropped because opening the file then fails too, and that
    // is reported below. A bare file name has an empty parent and needs no folder.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    auto file = std::make_unique<std::ofstream>(path);
    if (!*file) {
        err << "odlet-bot: cannot write " << path << "\n";
        return nullptr;
    }
    return file;
}

} // namespace

namespace {

// Games of one kind, each from the prepared record; failures counts the games
// that broke a rule.
std::vector<BotGameResult> PlayPrepared(BotWorld& world, const BotOptions& options, int games, uint64_t firstSeed,
                                        int& failures) {
    std::vector<BotGameResult> results;
    for (int i = 0; i < games; ++i) {
        world.Prepare(options);
        // The list can be shorter than asked, even empty, when hard mode is not reached. Callers
        // must cope with no results.
        if (options.Hard && !world.NextGameIsHard()) break;
        // Game i plays seed firstSeed + i, so a caller can repeat a run exactly. No log is written
        // for these games.
        results.push_back(PlayBotGame(world, options, firstSeed + static_cast<uint64_t>(i), nullptr));
        failures += results.back().Failures.empty() ? 0 : 1;
    }
    return results;
}

double FirstGameSeconds(BotWorld& world, const BotOptions& options, int games, int& failures) {
    BotOptions first = options;
    // A deck of 0 makes Prepare stop at a fresh record, so each game measured is the tutorial's
    // first one, whatever deck the options named.
    first.Deck = 0;
    double seconds = 0;
    std::vector<BotGameResult> results = PlayPrepared(world, first, games, options.Seed + 1000000, failures);
    for (const BotGameResult& result : results) seconds += result.Seconds;
    // With no results the average is 0, which avoids a division by zero.
    return results.empty() ? 0 : seconds / static_cast<double>(results.size());
}

} // namespace

// Without a deck: the first tutorial game, every deck size at its level's
// middle (2000 median games in all, or --games), half as many in hard mode
// where it is unlocked and of the careless player, and the normal games from
// the first rank to platinum they add up to (levels 2 to 12: the first game's
// award fills the first).
int RunProgressionBalance(const BotOptions& options, std::ostream& out, std::ostream& err) {
    // With the default, 2000 / 12 gives 166 games a deck size and 83 for the hard and careless
    // runs. Anything from 2 to 12 games gives 1 a deck size, and half of that is 0, so those two
    // runs are then empty.
    const int perDeck = std::max(options.Games <= 1 ? 2000 : options.Games, 12) / 12;
    BotProgressionBalance progression;
    int failures = 0;
    BotWorld world;
    const BotPrices prices = BotPrices::FromCatalogue();
    progression.FirstGameSeconds = FirstGameSeconds(world, options, perDeck, failures);
    for (int deck = 1; deck <= 12; ++deck) {
        BotOptions deckOptions = options;
        deckOptions.Deck = deck;
        deckOptions.LevelProgress = 0.5f;
        // Levels count from 0, so deck size 1 reads level 0.
        const int bound = ConfigRegistry::GameConfig->GetLevelConfig(deck - 1).XPBound;
        // Each run has its own seeds: on top of options.Seed, deck 3 starts at 300000, its hard
        // games at 350000 and its careless ones at 375000. These ranges stay apart while perDeck
        // is at most 50000.
        uint64_t seed = options.Seed + static_cast<uint64_t>(deck * 100000);
        progression.ByDeck.push_back(
            ComputeBotBalance(PlayPrepared(world, deckOptions, perDeck, seed, failures), bound, prices));
        BotOptions hard = deckOptions;
        hard.Hard = true;
        progression.HardByDeck.push_back(
            ComputeBotBalance(PlayPrepared(world, hard, perDeck / 2, seed + 50000, failures), bound, prices));
        BotOptions careless = deckOptions;
        careless.Player = BotPlayerKindEnum::Careless;
        progression.CarelessByDeck.push_back(
            ComputeBotBalance(PlayPrepared(world, careless, perDeck / 2, seed + 75000, failures), bound, prices));
        // The first game's award fills the first level.
        if (deck > 1) progression.GamesToPlatinum += progression.ByDeck.back().GamesPerLevel;
        out << "--- " << deck << (deck == 1 ? " slot\n" : " slots\n");
        PrintBotBalance(progression.ByDeck.back(), out);
        // Deck sizes where no hard game was played still have an entry in HardByDeck, which keeps
        // the three lists in step, but they print no section.
        if (progression.HardByDeck.back().Games > 0) {
            out << "--- " << deck << " slots, hard mode\n";
            PrintBotBalance(progression.HardByDeck.back(), out);
        }
    }
    out << "--- normal games from the first rank to platinum, after the first game: " << progression.GamesToPlatinum
        << "\n";
    PrintBotBalanceTargets(progression, out);
    if (failures > 0) err << "odlet-bot: " << failures << " games broke a rule\n";
    return failures == 0 ? 0 : 1;
}

int RunBotSession(const BotOptions& options, std::ostream& out, std::ostream& err) {
    std::string error;
    // The rules come first because worlds, decks and games all read them from the registry. Exit
    // code 1 stands for rules that did not load or a game that failed, and 2 for options that
    // cannot be met.
    if (!BotWorld::LoadShippedRules(error)) {
        err << "odlet-bot: " << error << "\n";
        return 1;
    }
    // The progression run makes its own world, so it has to return before the one below exists:
    // worlds share a single user-data port, and the destructor of either would clear it.
    if (options.Balance && options.Deck <= 0) return RunProgressionBalance(options, out, err);
    BotWorld world;
    // Preparing before the loop lets an unreachable hard mode be refused before any game is
    // played. Game 0 then uses this same record, which is why the loop prepares again only from
    // the second game on.
    world.Prepare(options);
    if (options.Hard && !world.NextGameIsHard()) {
        err << "odlet-bot: hard mode is not unlocked at this deck size and level\n";
        return 2;
    }
    // The tutorial games follow one another on the same record; other
    // games each start again from the prepared record.
    const bool carriesOn = options.Deck <= 0;
    const int games = options.Balance && options.Games <= 1 ? 2000 : options.Games;
    std::vector<BotGameResult> results;
    int failures = 0;
    for (int i = 0; i < games; ++i) {
        if (i > 0 && !carriesOn) world.Prepare(options);
        // Game i plays seed options.Seed + i. With a deck, the printed seed is enough to play that
        // game again alone; a tutorial game also depends on the games before it.
        uint64_t seed = options.Seed + static_cast<uint64_t>(i);
        std::unique_ptr<std::ofstream> trace = options.Balance ? nullptr : OpenTrace(options, i, err);
        BotGameResult result = PlayBotGame(world, options, seed, trace.get());
        for (const std::string& failure : result.Failures)
            err << "game " << i << " seed " << seed << ": " << failure << "\n";
        failures += result.Failures.empty() ? 0 : 1;
        if (!options.Balance) PrintGame(i, seed, result, out);
        // The result is moved away here, so it must be reported above this line.
        results.push_back(std::move(result));
    }
    if (options.Balance) {
        // The level index is one less than the filled slots, so 5 slots read level 4, and the
        // lower limit of 1 keeps the index from going below 0.
        int level = std::max(world.NbFilledDeckItem(), 1) - 1;
        PrintBotBalance(ComputeBotBalance(results, ConfigRegistry::GameConfig->GetLevelConfig(level).XPBound,
                                          BotPrices::FromCatalogue()),
                        out);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace odlet::bot
