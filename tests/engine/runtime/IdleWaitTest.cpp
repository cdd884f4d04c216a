// A still screen's frame loop: how long an undrawn frame sleeps, what wakes
// it early, and that game time keeps real time across the sleep.
#include "RuntimeFixture.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"

#include <chrono>
#include <limits>
#include <thread>

using namespace engine;

namespace {

// A window that never draws (a still screen) and notes every wait asked of it.
class StillPlatform final : public IAppPlatform {
public:
    void PollEvents(std::vector<AppEvent>&) override {}
    bool IsQuitRequested() const override { return false; }
    void Render() override {}
    void Present() override {}
    bool DrewLastFrame() const override { return Drew; }
    void WaitForEvents(double seconds) override {
        Waits.push_back(seconds);
        if (Sleeps) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    double MaxIdleWait() const override { return MaxIdle; }

    bool Drew = false;
    bool Sleeps = false; // sleep the waits for real, as a window does
    double MaxIdle = 0.5;
    std::vector<double> Waits;
};

class IdleWaitTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app.reset();
        auto owned = std::make_unique<StillPlatform>();
        platform = owned.get();
        AppConfig config; // a real clock, not headless
        app = std::make_unique<App>(config, std::move(owned));
        MakeScene();
        host = GameObject::Create("Host")->AddComponent<runtime_test::Recorder>(journal, "host");
        app->Step(); // the first frame: nothing started yet
        platform->Waits.clear();
    }

    // The wait the next frame asks for (none: a negative value).
    double NextWait() {
        platform->Waits.clear();
        app->Step();
        return platform->Waits.empty() ? -1.0 : platform->Waits.back();
    }

    StillPlatform* platform = nullptr;
    runtime_test::Recorder* host = nullptr;
};

TEST_F(IdleWaitTest, AnUndrawnFrameSleepsUntilTheNextDueMomentAtMostTheLongestIdleWait) {
    // A frame takes some real time itself: the waits are bounds, not values.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        double atLeast, atMost;
    } cases[] = {
        {"nothing due", [] {}, 0.3, 0.5},
        {"a timed wait", [this] { host->StartRoutine([]() -> Routine { co_await WaitSeconds(0.2f); }()); }, 0.1, 0.2},
        {"a real-time wait", [this] { host->StartRoutine([]() -> Routine { co_await WaitRealSeconds(0.25f); }()); },
         0.15, 0.25},
        {"a predicate, checked whenever a frame runs",
         [this] { host->StartRoutine([]() -> Routine { co_await WaitUntil([] { return false; }); }()); }, 0.3, 0.5},
        {"a routine waiting frame after frame",
         [this] {
             host->StartRoutine([]() -> Routine {
                 for (;;) co_await NextFrame();
             }());
         },
         -1.0, App::IdleFrameSeconds},
        {"a running tween",
         [] {
             static float value = 0;
             TweenManager::To([] { return value; }, [](float v) { value = v; }, 1.0f, 5.0f);
         },
         -1.0, App::IdleFrameSeconds},
        {"a tween that loops for ever, alone: its lower rate",
         [] {
             static float value = 0;
             TweenManager::To([] { return value; }, [](float v) { value = v; }, 1.0f, 0.5f)->SetLoops(-1);
         },
         0.0, 1.0 / App::DefaultEndlessTweenFrameRate},
        {"a paused tween: nothing to move",
         [] {
             static float value = 0;
             TweenManager::To([] { return value; }, [](float v) { value = v; }, 1.0f, 5.0f)->Pause();
         },
         0.3, 0.5},
        {"work posted during the frame",
         [this] {
             app->AddHook(AppPhaseEnum::Layout, [] {
                 static bool posted = false;
                 if (!posted) MainThreadDispatcher::Post([] {});
                 posted = true;
             });
         },
         -1.0, App::IdleFrameSeconds},
    };
    for (const auto& c : cases) {
        RoutineScheduler::Reset();
        TweenManager::KillAll();
        c.arrange();
        // Posted work is drained at the next frame's start; the others are
        // looked at after the frame that started them.
        double wait = NextWait();
        EXPECT_GE(wait, c.atLeast) << c.what;
        EXPECT_LE(wait, c.atMost + 1e-9) << c.what;
    }
}

// A screen whose only motion is an endless pulse draws it at the lower rate;
// as soon as a tween that ends plays beside it, every frame steps them all.
TEST_F(IdleWaitTest, EndlessTweensAloneAreSteppedAtTheirLowerRate) {
    app->SetEndlessTweenFrameRate(2); // a step every half second: frames in between are far quicker
    static float pulse = 0, slide = 0;
    pulse = slide = 0;
    TweenManager::To([] { return pulse; }, [](float v) { pulse = v; }, 1.0f, 10.0f)->SetLoops(-1);
    app->Step();
    const float held = pulse;
    for (int i = 0; i < 3; ++i) app->Step();
    EXPECT_EQ(pulse, held) << "frames within the half second leave the pulse where it is";

    TweenManager::To([] { return slide; }, [](float v) { slide = v; }, 1.0f, 10.0f);
    app->Step();
    const float moved = pulse;
    EXPECT_GT(moved, held) << "a tween that ends plays: the pulse is stepped too, with the time it was held";
    EXPECT_GT(slide, 0.0f);
    app->Step();
    EXPECT_GT(pulse, moved) << "and at every frame while it plays";
}

// The menu at rest: two countdowns ticking each second, out of step. The loop
// runs a frame when one of them is due and sleeps through the rest: about
// two frames a second, not sixty, and not one more for each tick.
TEST_F(IdleWaitTest, AStillScreenRunsAFrameOnlyWhenATimerIsDue) {
    platform->Sleeps = true;
    platform->MaxIdle = 1.0;
    int ticks = 0;
    auto countdown = [&ticks](float offset) -> Routine {
        co_await WaitSeconds(offset);
        for (;;) {
            ++ticks;
            co_await WaitSeconds(1.0f);
        }
    };
    host->StartRoutine(countdown(0.05f));
    host->StartRoutine(countdown(0.35f));
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < 2.2) {
        app->Step();
        ++frames;
    }
    EXPECT_GE(ticks, 4) << "both countdowns kept time";
    // 2.2 s: the two starts and four or five ticks, and a frame for a late wake-up.
    EXPECT_LE(frames, ticks + 4) << ticks << " ticks took " << frames << " frames";
}

TEST_F(IdleWaitTest, ADrawnFrameDoesNotWaitForEvents) {
    platform->Drew = true;
    EXPECT_LT(NextWait(), 0.0);
}

TEST_F(IdleWaitTest, TheFrameAfterALongSleepKeepsTheTimeItSleptAndAHitchIsStillClamped) {
    // The fake platform returns at once, so the frame after a sleep is short
    // in fact; the allowance shows in the bound, tested through Time directly.
    Time::Reset();
    Time::BeginFrame(0.45, 0.45, 0.5);
    EXPECT_NEAR(Time::DeltaTime(), 0.45f, 1e-6);
    Time::BeginFrame(2.0, 2.0, 0.5);
    EXPECT_NEAR(Time::DeltaTime(), 0.5f, 1e-6) << "longer than the chosen wait: a hitch";
    Time::BeginFrame(2.0, 2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
}

TEST(RoutineSchedulerDue, NothingWaitingIsNeverDue) {
    RoutineScheduler::Reset();
    EXPECT_EQ(RoutineScheduler::SecondsToNextDue(), std::numeric_limits<double>::infinity());
}

} // namespace
