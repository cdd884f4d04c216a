// The menu's busy moments in a real window (run under a display; xvfb-run is
// fine), at real time: the main thread's CPU time per frame while the gift
// queue reveals gifts, while the pattern panel unfolds and rests unfolded,
// while the pack browser opens and shows, while the shop opens and shows,
// while a ready chest's money flies into the stocks, and while the
// tutorial's spotlight and message strip are shown over the menu; with
// `--tutorial-board`, while the finger dot and the strip are shown over the
// first tutorial game's board.
//
// Each benchmark iteration is one such moment from the press to its end (or
// to a second of rest after it); the time reported is the mean CPU per frame
// of the moment, and the counters say how many frames it took, the worst
// frame, the share of frames drawn and the frames a second of wall time.
#include "app/GameScenes.h"
#include "bench/HiddenGameWindow.h"
#include "board/IPatchworkController.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/LoadingScreen.h"
#include "core/startup/SceneNames.h"
#include "engine/app/App.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameController.h"
#include "game/view/GameUIController.h"
#include "game/view/IPurchaseController.h"
#include "menu/PatternPanelStateMachine.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "services/AchievementsManager.h"
#include "tests/support/SeededRecord.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using odlet::PatternPanelStateEnum;

constexpr int GiftsWaiting = 4;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

odlet::MenuUIController* Menu() {
    engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
    return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
}
odlet::PatternPanelUIController* Panel() { return Menu() ? Menu()->Panels().PatternPanel : nullptr; }
odlet::ReceiveGiftPanelUIController* Queue() { return Menu() ? Menu()->Panels().ReceiveGift : nullptr; }
odlet::BaseGiftPanelUIController* CurrentGift() {
    return Queue() ? dynamic_cast<odlet::BaseGiftPanelUIController*>(Queue()->CurrentGiftPanelUIController()) : nullptr;
}
odlet::GameUIController* Screen() {
    engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
    return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
}
odlet::GameController* Game() {
    engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
    return object ? object->GetComponent<odlet::GameController>() : nullptr;
}
bool MenuListens() { return Menu() && Menu()->ListenToUserInput(); }

// What one moment took: its frames, each one's CPU, and the wall time.
struct Moment {
    int Frames = 0, Drawn = 0;
    double Cpu = 0, Worst = 0, Wall = 0;
};

struct World {
    std::optional<testing_support::TempFolder> Temp;
    engine::ViewPlatform* View = nullptr;
    std::unique_ptr<engine::App> App;

    // One timed frame, added to the moment.
    void Frame(Moment& m) {
        double before = ThreadCpuSeconds();
        App->Step();
        double cpu = ThreadCpuSeconds() - before;
        m.Cpu += cpu;
        m.Worst = std::max(m.Worst, cpu);
        ++m.Frames;
        if (View->DrewLastFrame()) ++m.Drawn;
    }
    // Timed frames until `done` (or the time is up), then `rest` more seconds of them.
    Moment Measure(const std::function<bool()>& done, double limit, double rest) {
        Moment m;
        Clock::time_point start = Clock::now();
        while (!done() && SecondsSince(start) < limit) Frame(m);
        Clock::time_point end = Clock::now();
        while (SecondsSince(end) < rest) Frame(m);
        m.Wall = SecondsSince(start);
        return m;
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        Clock::time_point start = Clock::now();
        while (SecondsSince(start) < seconds) {
            App->Step();
            if (done()) return true;
        }
        return false;
    }
    void Wait(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    bool Start(bool tutorialBoard) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Temp.emplace("menu-busy-bench");
        Temp->UseAsDataFolder();
        engine::ProcessState::Reset();
        engine::Random::SeedAll(1913);
        engine::PreferenceStore::SetInt(odlet::LoadingScreen::LatestTermsOfServiceVersionAcceptedKey, 1000);
        engine::PreferenceStore::SetInt(odlet::AchievementsManager::GAMES_SERVICE_AUTH_PREFERENCE_KEY, 0);
        engine::PreferenceStore::Save();
        std::string problem;
        auto seed = [](odlet::GameCompletion& record) {
            odlet::Tutorial& tutorial = record.Tuto();
            tutorial.HasLearnedAboutOdletRush = tutorial.HasLearnedAboutCrazyFlip = true;
            tutorial.HasLearnedAboutTemporaryFlip = tutorial.HasBeenRemindedOfFlip = true;
            // Every shard of a wood-and-gold pack, so that kind can be browsed.
            for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
                if (pack.PackType() == odlet::PackTypeEnum::WoodAndGold && !record.OwnsPack(pack.ID())) {
                    for (int i = 0; i < int(pack.Patterns().size()); ++i) {
                        odlet::CompletionOffset shard;
                        shard.PatternPackShard = odlet::CollectedShard{pack.ID(), i};
                        record.ApplyCompletionOffset(shard);
                    }
                    break;
                }
            odlet::CompletionOffset money;
            money.WoodOffset = money.GoldOffset = money.CoinOffset = 5000;
            record.ApplyCompletionOffset(money);
            // A wood chest filled after the date file was written: ready at the start.
            odlet::ChestCollection& chests = record.ChestCollection();
            int rank = record.LevelCollection().Rank();
            chests.FillChests(0, 0, rank);
            odlet::UserDataManager::SaveChestDateTimes();
            chests.FillChests(20, 0, rank);
            for (int i = 0; i < GiftsWaiting; ++i)
                record.GiftCollection().AddGift(std::make_shared<odlet::DefaultGift>(odlet::GiftPartList{
                    std::make_shared<odlet::VirtualMoneyGiftPart>(odlet::VirtualMoneyTypeEnum::Coin, 40, true),
                    std::make_shared<odlet::BoosterGiftPart>(odlet::BoosterTypeEnum::Hint, 2),
                    std::make_shared<odlet::GameModeTokenGiftPart>(odlet::GameModeTokenEnum::UnlimitedFlip, 1)}));
        };
        bool seeded = tutorialBoard ? testing_support::SeedRecord({}, 0, 0, &problem)
                                    : testing_support::SeedRecord(seed, odlet::Tutorial::LastStep, 3, &problem);
        if (!seeded) {
            std::fprintf(stderr, "cannot seed the record: %s\n", problem.c_str());
            return false;
        }
        Temp->UseAsDataFolder();
        App = bench_support::StartHiddenGameWindow(View);
        if (tutorialBoard) return StartTutorialGame();
        // The queue comes in the menu's start sequence, before its gate opens.
        if (!RunUntil([] { return CurrentGift() != nullptr; }, 60)) {
            std::fprintf(stderr, "menu busy bench: the gift queue never showed\n");
            return false;
        }
        return true;
    }

    // A new player's start goes straight to the first tutorial game: its card
    // is let through and the game runs until it listens to the player.
    bool StartTutorialGame() {
        auto card = [] { return Screen() ? Screen()->ScreenPanels().TutorialCard : nullptr; };
        if (!RunUntil([&card] { return card() && card()->IsShown(); }, 60)) {
            std::fprintf(stderr, "menu busy bench: the first tutorial game's card never showed\n");
            return false;
        }
        Wait(0.5);
        Screen()->OnTutorialStartOrContinueButtonClick();
        if (!RunUntil([] { return Screen()->IsListening(); }, 60)) {
            std::fprintf(stderr, "menu busy bench: the first tutorial game never listens\n");
            return false;
        }
        Wait(1);
        return true;
    }
};

World* world = nullptr;

void Report(benchmark::State& state, const Moment& all, int moments) {
    state.counters["frames"] = double(all.Frames) / std::max(moments, 1);
    state.counters["worst_ms"] = all.Worst * 1000;
    state.counters["drawn_share"] = all.Frames ? double(all.Drawn) / all.Frames : 0;
    state.counters["frames_per_s"] = all.Wall > 0 ? all.Frames / all.Wall : 0;
}
void Add(Moment& all, const Moment& m) {
    all.Frames += m.Frames;
    all.Drawn += m.Drawn;
    all.Cpu += m.Cpu;
    all.Wall += m.Wall;
    all.Worst = std::max(all.Worst, m.Worst);
}
void SetTime(benchmark::State& state, const Moment& m) { state.SetIterationTime(m.Frames ? m.Cpu / m.Frames : 0); }

// The queue reveals every waiting gift, each panel skipped on as soon as it
// waits for a tap: one iteration is the whole queue.
void BM_GiftQueueReveal(benchmark::State& state) {
    Moment all;
    for (auto _ : state) {
        Moment m;
        Clock::time_point start = Clock::now();
        while (!MenuListens() && SecondsSince(start) < 60) {
            if (CurrentGift() && CurrentGift()->IsWaitingForTap()) Queue()->OnSkipButtonClick();
            world->Frame(m);
        }
        m.Wall = SecondsSince(start);
        SetTime(state, m);
        Add(all, m);
    }
    Report(state, all, int(state.iterations()));
    state.counters["gifts_revealed"] = Queue() ? Queue()->NbGiftsRevealed() : 0;
    state.counters["listening"] = MenuListens();
    world->Wait(0.5);
}

// The pattern panel unfolds and then rests unfolded for a second; folded
// back between iterations, untimed.
void BM_PatternPanelUnfolded(benchmark::State& state) {
    Moment all;
    for (auto _ : state) {
        Menu()->OnPatternPanel_FoldButtonClick();
        Moment m = world->Measure([] { return Panel()->State() == PatternPanelStateEnum::Unfold_Collection; }, 5, 1);
        SetTime(state, m);
        Add(all, m);
        state.PauseTiming();
        Menu()->OnPatternPanel_FoldButtonClick();
        world->RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }, 5);
        world->Wait(0.3);
        state.ResumeTiming();
    }
    Report(state, all, int(state.iterations()));
}

// The pack browser (the wood-and-gold kind) opens over the unfolded panel
// and shows for a second; closed between iterations, untimed.
void BM_PackBrowserOpen(benchmark::State& state) {
    Menu()->OnPatternPanel_FoldButtonClick();
    world->RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Unfold_Collection; }, 5);
    world->Wait(0.3);
    Moment all;
    for (auto _ : state) {
        Menu()->OnBrowseWoodAndGoldCollectionButtonClick();
        Moment m = world->Measure([] { return Menu()->IsBrowserShown(); }, 5, 1);
        SetTime(state, m);
        Add(all, m);
        state.PauseTiming();
        Menu()->OnCloseBrowseCollectionButtonClick();
        world->RunUntil([] { return !Menu()->IsBrowserShown(); }, 5);
        world->Wait(0.3);
        state.ResumeTiming();
    }
    Report(state, all, int(state.iterations()));
    Menu()->OnPatternPanel_FoldButtonClick();
    world->RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }, 5);
    world->Wait(0.3);
}

// The shop opens (every section) and shows for a second; closed between
// iterations, untimed.
void BM_ShopOpen(benchmark::State& state) {
    Moment all;
    for (auto _ : state) {
        Menu()->OnShopButtonClick();
        Moment m = world->Measure([] { return Menu()->IsShopOpen(); }, 5, 1);
        SetTime(state, m);
        Add(all, m);
        state.PauseTiming();
        if (odlet::IPurchaseController* purchases = odlet::IPurchaseController::Find()) purchases->CloseShop();
        world->RunUntil([] { return !Menu()->IsShopOpen() && MenuListens(); }, 5);
        world->Wait(0.6);
        state.ResumeTiming();
    }
    Report(state, all, int(state.iterations()));
}

// The ready wood chest pressed: the chest opens and its money flies into
// the stock, until the menu's gate opens again. The chest is empty after, so
// once only.
void BM_ChestOpeningMoneyFlow(benchmark::State& state) {
    bool ready =
        odlet::UserDataManager::GameCompletion().ChestCollection().IsChestReady(odlet::VirtualMoneyTypeEnum::Wood);
    Moment all;
    for (auto _ : state) {
        Menu()->OnWoodChestButtonClick();
        Moment m;
        Clock::time_point start = Clock::now();
        // The gate closes at the press and opens when the flow is done.
        while ((m.Frames == 0 || !MenuListens()) && SecondsSince(start) < 20) world->Frame(m);
        m.Wall = SecondsSince(start);
        SetTime(state, m);
        Add(all, m);
    }
    Report(state, all, int(state.iterations()));
    state.counters["chest_was_ready"] = ready;
    world->Wait(0.5);
}

// The tutorial's spotlight (its ring, hole and dark layer) and message strip
// over the menu, shown as the tutorial shows them: the ring closes in and
// pulses, the strip slides in, then two seconds shown.
void BM_TutorialOverlaysOverTheMenu(benchmark::State& state) {
    engine::GameObject* canvas = engine::SceneManager::Find("MenuCanvas");
    if (!canvas) {
        state.SkipWithError("no menu canvas");
        return;
    }
    Moment all;
    for (auto _ : state) {
        odlet::TutorialMaskUIController* mask = odlet::TutorialMaskUIController::Create(canvas->GetTransform());
        odlet::TutorialBottomPanelUIController* strip =
            odlet::TutorialBottomPanelUIController::Create(canvas->GetTransform());
        mask->PlaceAt({0, 300});
        mask->Show();
        strip->StartRoutine(strip->DoDisplayNewMessage("Tap the play button to start your first game.", 0));
        Moment m = world->Measure([] { return false; }, 2.5, 0);
        SetTime(state, m);
        Add(all, m);
        state.PauseTiming();
        engine::GameObject::Destroy(mask->GetGameObject());
        engine::GameObject::Destroy(strip->GetGameObject());
        world->Wait(0.3);
        state.ResumeTiming();
    }
    Report(state, all, int(state.iterations()));
}

// The finger dot over the first tutorial game's board, as the mistake
// lesson shows it (it glides to a shape, taps it twice and fades), with a
// message in the strip at the bottom.
void BM_TutorialDotOverTheBoard(benchmark::State& state) {
    odlet::TutorialBottomPanelUIController* strip = Screen()->ScreenPanels().TutorialMessage;
    Moment all;
    for (auto _ : state) {
        Game()->StartRoutine(Game()->DoAttemptInputStartMistakeDemonstration());
        if (strip) strip->StartRoutine(strip->DoDisplayNewMessage("Tap a shape twice to let it go.", 0));
        Moment m = world->Measure([] { return false; }, 3.8, 0);
        SetTime(state, m);
        Add(all, m);
        state.PauseTiming();
        world->Wait(0.5);
        state.ResumeTiming();
    }
    Report(state, all, int(state.iterations()));
    state.counters["shapes"] = Game()->Board() ? double(Game()->Board()->GetShapeControllers().size()) : 0;
}

void RegisterMenuMoments() {
    benchmark::RegisterBenchmark("BM_GiftQueueReveal", BM_GiftQueueReveal)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_PatternPanelUnfolded", BM_PatternPanelUnfolded)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_PackBrowserOpen", BM_PackBrowserOpen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_ShopOpen", BM_ShopOpen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_ChestOpeningMoneyFlow", BM_ChestOpeningMoneyFlow)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_TutorialOverlaysOverTheMenu", BM_TutorialOverlaysOverTheMenu)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace

// `--tutorial-board` measures the finger dot in the first tutorial game
// instead of the menu (a new player's start, so another run).
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool tutorialBoard = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--tutorial-board") tutorialBoard = true;
    if (tutorialBoard)
        benchmark::RegisterBenchmark("BM_TutorialDotOverTheBoard", BM_TutorialDotOverTheBoard)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    else
        RegisterMenuMoments();
    World w;
    world = &w;
    if (!w.Start(tutorialBoard)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    w.App.reset();
    engine::ProcessState::Reset();
    return 0;
}
