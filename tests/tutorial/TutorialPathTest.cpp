// The whole first-time path, headless, on the real app: a fresh profile (an
// empty data folder, the terms accepted) is played from its first tap to the
// end of the tutorial by the two scripted players of PathPlayers.h, over many
// seeds, the menu's lesson presses made at once or late as each seed draws.
//
// Every run must reach main step 6 without stalling: a stretch of game time
// in which neither the step, the screen, the menu's mode, the board nor a
// panel changes fails the run with a line saying where it stood. At each
// change of main step, and at each change of the menu's mode that finds a
// new saved state on disk (a lesson left halfway), the data folder is copied
// as it is; once the run is over each copy is started afresh and must come
// back at the same
// step with the same saved flags, at the start of a lesson (or the card of
// its tutorial game), with no spotlight left over, and must answer the
// press its lesson asks for.
//
// Each case prints the number of games its seeds took to the end, to hold
// against the 8 to 12 games a median player should need.
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "engine/app/App.h"
#include "engine/base/InstanceLock.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "progress/view/TutorialMaskUIController.h"
#include "tests/core/startup/StartupFixture.h"
#include "tests/support/PathPlayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using odlet::MenuInputModeEnum;
using testing_support::PathGame;
using testing_support::PathGameScreen;
using testing_support::PathMenu;

// Most runs step 20 frames a second, a third of a phone's frames, so a run
// costs few frames while every wait of the screens still spans several; a
// phone's 60 frames a second is played by seeds of their own.
constexpr int FastFramesPerSecond = 20;
constexpr int PhoneFramesPerSecond = 60;
// Game time without any progress that counts as a stall.
constexpr double StallSeconds = 150;
// No first-time path is this long (game time), nor takes this many games.
constexpr double PathSecondsCap = 3 * 60 * 60;
constexpr int PathGamesCap = 40;

std::string ActiveSceneName() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->Name() : "";
}

// The tutorial record, once the loading screen has read it (none before).
const odlet::Tutorial* LoadedTutorial() {
    std::string scene = ActiveSceneName();
    if (scene != odlet::SceneNames::Menu && scene != odlet::SceneNames::Game) return nullptr;
    return &odlet::UserDataManager::GameCompletion().Tuto();
}

// The saved part of the tutorial record, to compare across a restart.
std::string SavedFlagsOf(const odlet::Tutorial& t) {
    std::ostringstream out;
    out << "free boosters " << t.HasGivenFreeBoosters << ", level-2 shards " << t.Level2GivenShardCounter
        << ", gold objective given/redeemed " << t.HasGivenCollectGoldObjective << "/"
        << t.HasRedeemedCollectGoldObjective << ", shards objective given/redeemed "
        << t.HasGivenCollectMissingShardsObjective << "/" << t.HasRedeemedCollectMissingShardsObjective
        << ", slot objective given " << t.HasGivenUnlockDeckSlotObjective << ", regular objectives "
        << t.HasUnlockedRegularObjectives << ", rush " << t.HasLearnedAboutOdletRush << ", swap "
        << t.HasLearnedToSwapPackInDeck << ", add " << t.HasLearnedToAddPackInDeck << ", crazy flip "
        << t.HasLearnedAboutCrazyFlip << ", temporary flip " << t.HasLearnedAboutTemporaryFlip << ", gold chest "
        << t.HasLearnedToOpenGoldChest << ", flip reminder " << t.HasBeenRemindedOfFlip;
    return out.str();
}

// The modes a menu visit may start in: a lesson's first mode, or none.
bool IsALessonStart(MenuInputModeEnum mode) {
    switch (mode) {
    case MenuInputModeEnum::NoFilter:
    case MenuInputModeEnum::StartNewGameOnly:
    case MenuInputModeEnum::RedeemObjectiveRewardOnly:
    case MenuInputModeEnum::OpenGoldChestOnly:
    case MenuInputModeEnum::OpenPatternPanelOnly:
    case MenuInputModeEnum::OpenPanelViaNewSlotOnly: return true;
    default: return false;
    }
}

// The data folder as it was on disk when the main step changed.
struct StepCopy {
    int Step = 0;
    std::string Flags;
    std::filesystem::path Folder;
    // Taken when a menu lesson moved on rather than the main step.
    bool MidLesson = false;
};

// The saved records and preferences of a data folder, to tell one saved state from another.
std::string SavedRecordsOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && (entry.path().extension() == ".bin" || file == "preferences.json"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::string all;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        all += file.filename().string() + ":" + std::string(std::istreambuf_iterator<char>(in), {}) + "|";
    }
    return all;
}

struct PathResult {
    bool Reached = false;
    int Games = 0;
    double Seconds = 0;
    int AtOncePresses = 0;
    int LatePresses = 0;
    int PressesBeforeTheSpotlight = 0;
    int GiftTaps = 0;
    testing_support::GamePlayerCounts Play;
    // The gold held and the pack's gold price when the browser first showed.
    int BuyGold = -1;
    int BuyPrice = -1;
    std::string Failure;
    // The first spotlight seen over a mode not its own, once that mode had settled.
    std::string LeftOverSpotlight;
    std::vector<StepCopy> Copies;
};

struct SeedRange {
    uint64_t First;
    int Count;
    int FramesPerSecond = FastFramesPerSecond;
};

void PrintTo(const SeedRange& range, std::ostream* out) {
    *out << "seeds " << range.First << " to " << range.First + static_cast<uint64_t>(range.Count) - 1 << " at "
         << range.FramesPerSecond << " frames a second";
}

class TutorialPathTest : public startup_test::StartupTest, public ::testing::WithParamInterface<SeedRange> {
protected:
    void TearDown() override {
        StartupTest::TearDown();
        for (const std::filesystem::path& folder : _copies) std::filesystem::remove_all(folder);
    }

    // The real start-up on the run's frame step, the data folder being the one in use.
    void StartStepping() {
        StopApp();
        odlet::DebugHelper::SetDebugBuild(true);
        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = FrameStep();
        engine::WindowOptions window;
        window.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, window);
        odlet::GameScenes::Register();
        engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
    }

    // A fresh folder of the build tree, made the data folder.
    std::filesystem::path FreshDataFolder(const std::string& name) {
        StopApp();
        std::filesystem::path folder = _folder / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        _copies.push_back(folder);
        engine::Paths::SetDataFolder(folder.string());
        engine::Paths::SetCacheFolder((folder / "cache").string());
        engine::PreferenceStore::Reload();
        return folder;
    }

    // Copies what is on disk now, without the running instance's lock.
    std::filesystem::path CopyOfDataFolder(const std::filesystem::path& from, const std::string& name) {
        std::filesystem::path to = _folder / name;
        std::filesystem::remove_all(to);
        std::filesystem::create_directories(to);
        _copies.push_back(to);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
            if (entry.path().filename() == engine::InstanceLock::FileName) continue;
            std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
            if (entry.is_directory())
                std::filesystem::create_directories(target);
            else if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
        }
        return to;
    }

    // Where the run stands, for a failure's line.
    static std::string Situation() {
        std::ostringstream out;
        out << "screen " << ActiveSceneName();
        if (auto* transition = odlet::PersistenceManager::TransitionUIController())
            if (transition->IsDoingATransition()) out << " (in a transition)";
        if (odlet::MenuUIController* menu = PathMenu()) {
            out << ", menu mode " << static_cast<int>(menu->UserInputFilter()) << " ("
                << testing_support::ControlOf(menu->UserInputFilter()) << "), gate " << menu->ListenToUserInput();
            int shown = 0;
            for (int m = 1; m < odlet::MenuInputModeCount; ++m) {
                odlet::TutorialMaskUIController* mask = menu->TutorialMask(static_cast<MenuInputModeEnum>(m));
                if (mask && mask->GetGameObject()->ActiveInHierarchy()) {
                    out << (shown++ ? "," : ", spotlights ") << m;
                }
            }
            if (testing_support::PathMenuPlayer::IsGiftWaiting()) out << ", a gift waits";
            if (odlet::PatternPanelUIController* panel = menu->Panels().PatternPanel) {
                out << ", pattern panel state " << static_cast<int>(panel->State()) << ", kinds complete/browsable";
                for (odlet::PackTypeEnum type : {odlet::PackTypeEnum::Wood, odlet::PackTypeEnum::WoodAndGold,
                                                 odlet::PackTypeEnum::Gold, odlet::PackTypeEnum::Special})
                    if (auto* preview = panel->GetCollectionPreview(type))
                        out << " " << preview->HasCompletePack() << "/" << preview->CanBrowse();
            }
            if (odlet::BrowseCollectionPanelUIController* browser = menu->Panels().BrowseCollection;
                browser && menu->IsBrowserShown()) {
                const odlet::PatternPackCollectionItemUIController* selected = browser->SelectedPackItem();
                out << ", the browser is shown (" << browser->PackItems().size() << " packs, the selected one "
                    << (selected && selected->Item() ? static_cast<int>(selected->Item()->State) : -1)
                    << ", buy decision " << static_cast<int>(browser->DecideBuy()) << ", price "
                    << browser->PriceInWood() << " wood " << browser->PriceInGold() << " gold "
                    << browser->PriceInCoin() << " coins, bought " << browser->HasPurchased() << ")";
            }
            const odlet::GameCompletion& record = odlet::UserDataManager::GameCompletion();
            out << ", wood " << record.WoodStock() << ", gold " << record.GoldStock() << ", coins "
                << record.CoinStock() << ", pack tokens " << record.PatternPackTokenStock();
        }
        if (odlet::GameUIController* screen = PathGameScreen()) {
            std::string waiting = testing_support::PathGamePlayer::Waiting();
            out << ", game listening " << screen->IsListening() << ", in progress " << screen->IsGameInProgress()
                << ", filter " << static_cast<int>(screen->SelectionFilter());
            if (!waiting.empty()) out << ", waiting: " << waiting;
            if (odlet::GameController* game = PathGame()) out << ", Odlets found " << game->NbOdletFoundSkipOrSpoiled();
        }
        if (const odlet::Tutorial* tuto = LoadedTutorial())
            out << ", step " << tuto->Step() << ", flags {" << SavedFlagsOf(*tuto) << "}";
        return out.str();
    }

    // What changes when the run moves on; the players' own presses do not count.
    static std::string Progress() {
        std::ostringstream out;
        const odlet::Tutorial* tuto = LoadedTutorial();
        out << ActiveSceneName() << "|" << (tuto ? tuto->Step() : -1);
        if (auto* transition = odlet::PersistenceManager::TransitionUIController())
            out << "|t" << transition->IsDoingATransition();
        if (odlet::MenuUIController* menu = PathMenu()) {
            out << "|m" << static_cast<int>(menu->UserInputFilter()) << menu->ListenToUserInput()
                << testing_support::PathMenuPlayer::IsGiftWaiting() << menu->IsBrowserShown();
            if (menu->Panels().ReceiveGift) out << menu->Panels().ReceiveGift->NbGiftsRevealed();
            if (menu->Panels().PatternPanel) out << static_cast<int>(menu->Panels().PatternPanel->State());
        }
        if (odlet::GameUIController* screen = PathGameScreen()) {
            out << "|g" << screen->IsListening() << screen->IsGameInProgress()
                << static_cast<int>(screen->SelectionFilter()) << testing_support::PathGamePlayer::Waiting();
            if (odlet::GameController* game = PathGame()) {
                out << game->NbOdletFoundSkipOrSpoiled() << "/" << game->NumberOfDoublonOrTemporaryFalseLeft();
                if (game->Board())
                    for (odlet::ShapeController* shape : game->Board()->GetShapeControllers())
                        out << static_cast<int>(shape->Uniqueness());
            }
        }
        return out.str();
    }

    // Plays one seed's first-time path to main step 6.
    PathResult PlayPath(uint64_t seed) {
        PathResult result;
        std::string name = "path-" + std::to_string(seed);
        std::filesystem::path folder = FreshDataFolder(name);
        RememberTermsAccepted();
        StartStepping();
        engine::Random::SeedAll(seed);
        testing_support::PathGamePlayer gamePlayer(seed);
        testing_support::PathMenuPlayer menuPlayer(seed);

        double now = 0;
        int step = -1;
        bool inGame = false;
        std::string progress;
        double progressAt = 0;
        std::string lastCopied;
        auto takeCopy = [&](const odlet::Tutorial& tuto, bool midLesson) {
            StepCopy copy;
            copy.Step = tuto.Step();
            copy.Flags = SavedFlagsOf(tuto);
            copy.MidLesson = midLesson;
            lastCopied = SavedRecordsOf(folder);
            copy.Folder = CopyOfDataFolder(folder, name + "-copy" + std::to_string(result.Copies.size()));
            result.Copies.push_back(copy);
        };
        bool modeSeen = false;
        MenuInputModeEnum mode = MenuInputModeEnum::NoFilter;
        double modeSince = 0;
        while (now < PathSecondsCap && result.Games <= PathGamesCap) {
            app->Step();
            now += FrameStep();
            gamePlayer.Step(now);
            menuPlayer.Step(now);

            // A game counts once it has started.
            odlet::GameUIController* screen = PathGameScreen();
            bool playing = screen && screen->IsGameInProgress();
            if (playing && !inGame) ++result.Games;
            inGame = playing;

            if (odlet::MenuUIController* menu = PathMenu();
                result.BuyGold < 0 && menu && menu->IsBrowserShown() && menu->Panels().BrowseCollection) {
                result.BuyGold = odlet::UserDataManager::GameCompletion().GoldStock();
                result.BuyPrice = menu->Panels().BrowseCollection->PriceInGold();
            }

            const odlet::Tutorial* tuto = LoadedTutorial();
            if (tuto && tuto->Step() != step) {
                step = tuto->Step();
                std::printf("  seed %llu: main step %d after %d games, %.0f s\n", static_cast<unsigned long long>(seed),
                            step, result.Games, now);
                if (step > 0) takeCopy(*tuto, false);
                if (step >= odlet::Tutorial::LastStep) {
                    result.Reached = true;
                    break;
                }
            }

            // A mode that has held for a second shows no other lesson's spotlight.
            if (odlet::MenuUIController* menu = PathMenu()) {
                if (!modeSeen || menu->UserInputFilter() != mode) {
                    modeSeen = true;
                    mode = menu->UserInputFilter();
                    modeSince = now;
                    // A lesson left here, halfway, is taken up again from what is saved.
                    if (tuto && tuto->Step() >= 2 && SavedRecordsOf(folder) != lastCopied) takeCopy(*tuto, true);
                } else if (now - modeSince > 1 && result.LeftOverSpotlight.empty()) {
                    for (int m = 1; m < odlet::MenuInputModeCount; ++m) {
                        odlet::TutorialMaskUIController* mask = menu->TutorialMask(static_cast<MenuInputModeEnum>(m));
                        if (mask && m != static_cast<int>(mode) && mask->GetGameObject()->ActiveInHierarchy()) {
                            result.LeftOverSpotlight = "spotlight " + std::to_string(m) + " after " +
                                                       std::to_string(result.Games) + " games: " + Situation();
                            break;
                        }
                    }
                }
            } else {
                modeSeen = false;
            }

            std::string current = Progress();
            if (current != progress) {
                progress = current;
                progressAt = now;
            } else if (now - progressAt > StallSeconds) {
                result.Failure = "stalled " + std::to_string(int(StallSeconds)) + " s after " +
                                 std::to_string(result.Games) + " games: " + Situation();
                break;
            }
        }
        if (!result.Reached && result.Failure.empty())
            result.Failure = "no end within " + std::to_string(PathGamesCap) + " games: " + Situation();
        result.Seconds = now;
        for (const testing_support::MenuPress& press : menuPlayer.Presses()) {
            (press.Timing == testing_support::PressTimingEnum::AtOnce ? result.AtOncePresses : result.LatePresses)++;
            result.PressesBeforeTheSpotlight += press.BeforeTheSpotlight;
        }
        result.GiftTaps = menuPlayer.GiftTaps();
        result.Play = gamePlayer.Counts();
        StopApp();
        return result;
    }

    // Starts a fresh app on a copy of a step's data folder and checks that it
    // resumes where the copy stood.
    void CheckRestartAt(const StepCopy& copy, uint64_t seed) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", restart at main step " + std::to_string(copy.Step) +
                     (copy.MidLesson ? " halfway through a lesson" : ""));
        std::filesystem::path folder = CopyOfDataFolder(copy.Folder, "restart-" + copy.Folder.filename().string());
        StopApp();
        engine::Paths::SetDataFolder(folder.string());
        engine::Paths::SetCacheFolder((folder / "cache").string());
        engine::PreferenceStore::Reload();
        StartStepping();
        engine::Random::SeedAll(seed);

        auto card = [] {
            odlet::GameUIController* screen = PathGameScreen();
            return screen && screen->ScreenPanels().TutorialCard && screen->ScreenPanels().TutorialCard->IsShown();
        };
        // The record as read from disk, before the screen's first frame can change it.
        ASSERT_TRUE(RunUntil([] { return LoadedTutorial() != nullptr; }, 40 * _framesPerSecond)) << Situation();
        EXPECT_EQ(LoadedTutorial()->Step(), copy.Step);
        EXPECT_EQ(SavedFlagsOf(*LoadedTutorial()), copy.Flags);

        testing_support::PathMenuPlayer menuPlayer(seed + 1000);
        if (copy.Step <= 1) {
            // The first games go straight to their card.
            ASSERT_TRUE(RunUntil(card, 40 * _framesPerSecond)) << Situation();
        } else {
            double now = 0;
            // Gifts left waiting are tapped through on the way to the gate.
            ASSERT_TRUE(RunUntil(
                [&] {
                    now += FrameStep();
                    odlet::MenuUIController* menu = PathMenu();
                    if (menu && menu->ListenToUserInput()) return true;
                    if (testing_support::PathMenuPlayer::IsGiftWaiting()) menuPlayer.Step(now);
                    return false;
                },
                60 * _framesPerSecond))
                << "the menu opens its gate: " << Situation();
        }
        EXPECT_EQ(odlet::UserDataManager::GameCompletion().Tuto().Step(), copy.Step);
        if (copy.Step <= 1) return;

        // A lesson's start: its spotlight, and no other, once the show is due.
        app->RunFrames(2 * _framesPerSecond);
        odlet::MenuUIController* menu = PathMenu();
        ASSERT_NE(menu, nullptr);
        MenuInputModeEnum mode = menu->UserInputFilter();
        EXPECT_TRUE(IsALessonStart(mode)) << "mode " << static_cast<int>(mode) << ": " << Situation();
        if (odlet::TutorialMaskUIController* own = menu->TutorialMask(mode); own && menu->TutorialTarget(mode))
            EXPECT_TRUE(own->GetGameObject()->ActiveInHierarchy()) << "the lesson's spotlight shows: " << Situation();
        for (int m = 1; m < odlet::MenuInputModeCount; ++m) {
            odlet::TutorialMaskUIController* mask = menu->TutorialMask(static_cast<MenuInputModeEnum>(m));
            if (!mask || m == static_cast<int>(mode)) continue;
            EXPECT_FALSE(mask->GetGameObject()->ActiveInHierarchy())
                << "spotlight " << m << " left over: " << Situation();
        }

        // Not a dead screen: the press the lesson asks for moves it on.
        double now = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                now += FrameStep();
                odlet::MenuUIController* current = PathMenu();
                if (!current || ActiveSceneName() != odlet::SceneNames::Menu) return true;
                if (current->UserInputFilter() != mode) return true;
                if (auto* transition = odlet::PersistenceManager::TransitionUIController())
                    if (transition->IsDoingATransition()) return true;
                menuPlayer.Step(now);
                return false;
            },
            60 * _framesPerSecond))
            << "the press for mode " << static_cast<int>(mode) << " (" << testing_support::ControlOf(mode)
            << ") changes nothing: " << Situation();
        StopApp();
    }

    double FrameStep() const { return 1.0 / _framesPerSecond; }

    std::vector<std::filesystem::path> _copies;
    int _framesPerSecond = FastFramesPerSecond;
};

TEST_P(TutorialPathTest, EveryFreshProfileReachesTheEndOfTheTutorialAndEachStepResumesFromDisk) {
    const SeedRange range = GetParam();
    _framesPerSecond = range.FramesPerSecond;
    std::vector<int> games;
    for (int i = 0; i < range.Count; ++i) {
        uint64_t seed = range.First + static_cast<uint64_t>(i);
        PathResult result = PlayPath(seed);
        std::printf("seed %llu: %s after %d games, %.0f s of play (%d taps on boards, %d hints); menu presses %d "
                    "at once / %d late (%d before their spotlight showed), %d gift taps, %d gold held in the browser "
                    "for a price of %d\n",
                    static_cast<unsigned long long>(seed), result.Reached ? "main step 6" : "NOT the end", result.Games,
                    result.Seconds, result.Play.Taps, result.Play.Hints, result.AtOncePresses, result.LatePresses,
                    result.PressesBeforeTheSpotlight, result.GiftTaps, result.BuyGold, result.BuyPrice);
        EXPECT_TRUE(result.Reached) << "seed " << seed << ": " << result.Failure;
        EXPECT_EQ(result.LeftOverSpotlight, "") << "seed " << seed << ": a spotlight left over";
        if (result.Reached) games.push_back(result.Games);
        for (const StepCopy& copy : result.Copies) CheckRestartAt(copy, seed);
        std::printf("seed %llu: %zu restarts from saved folders, %d of them halfway through a lesson\n",
                    static_cast<unsigned long long>(seed), result.Copies.size(),
                    static_cast<int>(std::count_if(result.Copies.begin(), result.Copies.end(),
                                                   [](const StepCopy& copy) { return copy.MidLesson; })));
    }
    if (games.empty()) return;
    std::sort(games.begin(), games.end());
    size_t n = games.size();
    double median = n % 2 ? games[n / 2] : (games[n / 2 - 1] + games[n / 2]) / 2.0;
    std::printf("games to main step 6 over seeds %llu-%llu: median %.1f, min %d, max %d (a median player: 8-12)\n",
                static_cast<unsigned long long>(range.First),
                static_cast<unsigned long long>(range.First + range.Count - 1), median, games.front(), games.back());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialPathTest,
                         ::testing::Values(SeedRange{1, 4}, SeedRange{5, 4}, SeedRange{9, 4}, SeedRange{13, 4},
                                           SeedRange{17, 2, PhoneFramesPerSecond}),
                         [](const ::testing::TestParamInfo<SeedRange>& info) {
                             return "seeds_" + std::to_string(info.param.First) + "_to_" +
                                    std::to_string(info.param.First + info.param.Count - 1) + "_at_" +
                                    std::to_string(info.param.FramesPerSecond) + "_fps";
                         });

} // namespace
