// Routines: the synchronous first step, every kind of wait, stopping, and
// the host's lifetime bounding its routines.
#include "RuntimeFixture.h"

using namespace engine;
using runtime_test::Journal;

namespace {

// Starts coroutines on a plain host component, steps the app at 1/60 s a frame and records where
// each one resumes, as journal lines or frame numbers. A routine runs inside StartRoutine up to
// its first wait that isn't ready, then goes on during later steps until it finishes or is
// stopped. The lambdas that make routines are kept in named variables because a coroutine reads
// its captures through the lambda object, which must outlive it. Parameters are copied into the
// coroutine itself and need no such care.
class Host : public Component {};

class RoutineTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        MakeScene();
        hostObject = GameObject::Create("Host");
        host = hostObject->AddComponent<Host>();
    }

    // Steps until the journal has `count` lines; returns the frame it happened in.
    uint64_t FrameWhenJournalReaches(size_t count, int maxFrames = 600) {
        // The frame limit keeps a wait that never ends from hanging the test: the frame count
        // returned then fails the caller's comparison.
        app->RunUntil([&] { return journal.size() >= count; }, maxFrames);
        return Time::FrameCount();
    }

    GameObject* hostObject = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsBeforeStartRoutineReturns) {
    auto routine = [&]() -> Routine {
        journal.push_back("first");
        co_await NextFrame();
        journal.push_back("second");
    };
    RoutineHandle handle = host->StartRoutine(routine());
    journal.push_back("caller");
    EXPECT_EQ(journal, (Journal{"first", "caller"}));
    EXPECT_TRUE(handle.IsRunning());
    app->Step();
    EXPECT_EQ(journal, (Journal{"first", "caller", "second"}));
    EXPECT_TRUE(handle.IsFinished());
}

TEST_F(RoutineTest, RoutineWithoutWaitEndsInsideStartRoutine) {
    auto routine = [&]() -> Routine {
        journal.push_back("ran");
        co_return;
    };
    RoutineHandle handle = host->StartRoutine(routine());
    EXPECT_TRUE(handle.IsFinished());
    // A finished routine is dropped from the host at once, without waiting for a frame.
    EXPECT_EQ(host->NbRoutines(), 0u);
}

// Waits that end after a known number of frames at 60 frames a second,
// started before frame 1.
struct FrameWaitCase {
    const char* Name;
    // Takes the host and journal as arguments because the table is built once, while the host is
    // made anew for every case.
    std::function<void(Component*, Journal&)> Start;
    uint64_t ExpectedFrame;
};

// The wait is taken by value so that the coroutine holds its own copy: the temporary passed in is
// gone long before a later frame resumes it. The journal is a reference and has to outlive the
// routine.
Routine WaitThenNote(Journal& journal, auto awaitable) {
    co_await awaitable;
    journal.push_back("done");
}

TEST_F(RoutineTest, WaitsEndOnTheExpectedFrame) {
    // Seconds turn into frames at 60 to the second: 1 s ends on frame 60, 0.5 s on frame 30, and
    // absolute time 0.25 on frame 15, since time starts at 0 with the app.
    const FrameWaitCase cases[] = {
        {"next frame", [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, NextFrame())); }, 1},
        {"end of frame", [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, WaitEndOfFrame())); }, 1},
        {"one scaled second", [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, WaitSeconds(1))); }, 60},
        {"zero seconds still waits a frame",
         [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, WaitSeconds(0))); }, 1},
        {"half a real second",
         [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, WaitRealSeconds(0.5f))); }, 30},
        {"absolute time 0.25", [](Component* h, Journal& j) { h->StartRoutine(WaitThenNote(j, WaitUntilTime(0.25))); },
         15},
        {"predicate on frame count",
         [](Component* h, Journal& j) {
             h->StartRoutine(WaitThenNote(j, WaitUntil([] { return Time::FrameCount() >= 7; })));
         },
         7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new app for each case puts the clock and the frame count back to their start;
        // otherwise the second case would count on from the first one's last frame.
        TearDown();
        SetUp();
        journal.clear();
        c.Start(host, journal);
        EXPECT_EQ(FrameWhenJournalReaches(1), c.ExpectedFrame);
    }
}

TEST_F(RoutineTest, ReadyWaitsDoNotSuspend) {
    // Nothing steps the app in this test, so a single wait that suspended would leave the journal
    // empty. The four are ready for different reasons: a true predicate, a time already past, no
    // tween, and an empty handle.
    auto routine = [&]() -> Routine {
        co_await WaitUntil([] { return true; });
        co_await WaitUntilTime(-1.0);
        co_await WaitTween(nullptr);
        co_await RoutineHandle();
        journal.push_back("through");
    };
    host->StartRoutine(routine());
    EXPECT_EQ(journal, (Journal{"through"}));
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0.0f);
    host->StartRoutine(WaitThenNote(journal, WaitSeconds(0.1f)));
    host->StartRoutine(WaitThenNote(journal, WaitRealSeconds(0.1f)));
    // 20 frames are about 0.33 s of real time, enough for the real wait of 0.1 s, while scaled
    // time stands still.
    app->RunFrames(20);
    EXPECT_EQ(journal.size(), 1u) << "only the real-time wait ended while paused";
    // Each frame now adds 2/60 s of scaled time, so three frames make up the 0.1 s.
    Time::SetTimeScale(2.0f);
    app->RunFrames(3);
    EXPECT_EQ(journal.size(), 2u) << "0.1 scaled seconds pass in 3 frames at double speed";
}

TEST_F(RoutineTest, AbsoluteTicksDoNotDrift) {
    // Ticks every 0.1 s from 0: frame times are multiples of 1/60, so each tick
    // lands on the first frame at or after n * 0.1, never later.
    std::vector<uint64_t> frames;
    auto ticker = [&]() -> Routine {
        double next = 0.0;
        for (int i = 0; i < 5; ++i) {
            // Builds on the last due time, not on the time of waking, so one late wake-up doesn't
            // delay the ticks after it. At 6 frames to 0.1 s they fall on frames 6, 12, 18, 24 and
            // 30.
            next += 0.1;
            co_await WaitUntilTime(next);
            frames.push_back(Time::FrameCount());
        }
    };
    host->StartRoutine(ticker());
    app->RunFrames(40);
    EXPECT_EQ(frames, (std::vector<uint64_t>{6, 12, 18, 24, 30}));
}

TEST_F(RoutineTest, TwoEndOfFrameWaitsInARowSpanTwoFrames) {
    std::vector<uint64_t> frames;
    auto routine = [&]() -> Routine {
        co_await WaitEndOfFrame();
        frames.push_back(Time::FrameCount());
        // Asked for while the end of frame 1 is being served. It must wait for the next one;
        // served in the same pass, it would record frame 1 twice.
        co_await WaitEndOfFrame();
        frames.push_back(Time::FrameCount());
    };
    host->StartRoutine(routine());
    app->RunFrames(3);
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLayoutAndBeforeDestroys) {
    app->AddHook(AppPhaseEnum::Layout, [&] { journal.push_back("layout"); });
    auto routine = [&]() -> Routine {
        co_await WaitEndOfFrame();
        journal.push_back("end of frame");
    };
    host->StartRoutine(routine());
    app->Step();
    EXPECT_EQ(journal, (Journal{"layout", "end of frame"}));
}

TEST_F(RoutineTest, WaitTweenEndsOnCompletionAndOnKill) {
    float value = 0.0f;
    TweenPtr completes = TweenManager::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    TweenPtr killed = TweenManager::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
    host->StartRoutine(WaitThenNote(journal, WaitTween(completes)));
    auto onKilled = [&]() -> Routine {
        co_await WaitTween(killed);
        journal.push_back("killed");
    };
    host->StartRoutine(onKilled());
    // The first tween takes 0.5 s, or 30 frames, and one more frame leaves room for the resume.
    // The second needs 600 frames, so only Kill can end it here.
    app->RunFrames(31);
    EXPECT_EQ(journal, (Journal{"done"}));
    killed->Kill();
    app->Step();
    EXPECT_EQ(journal, (Journal{"done", "killed"}));
}

TEST_F(RoutineTest, AwaitingARoutineResumesTheMomentItEnds) {
    auto inner = [&]() -> Routine {
        co_await WaitSeconds(0.1f);
        journal.push_back("inner");
    };
    auto outer = [&](RoutineHandle awaited) -> Routine {
        co_await awaited;
        journal.push_back("outer " + std::to_string(Time::FrameCount()));
    };
    RoutineHandle innerHandle = host->StartRoutine(inner());
    host->StartRoutine(outer(innerHandle));
    app->RunFrames(10);
    // The inner wait of 0.1 s ends on frame 6, and the outer routine notes the same frame: it is
    // resumed by the ending itself, not by a check one frame later.
    EXPECT_EQ(journal, (Journal{"inner", "outer 6"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndStopsWithItsCaller) {
    auto child = [&]() -> Routine {
        journal.push_back("child start");
        co_await NextFrame();
        journal.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        journal.push_back("parent start");
        // Awaits the routine itself, not a handle from StartRoutine, so the child runs as part of
        // its caller. Stopping the parent's handle below therefore stops the child at its wait
        // too.
        co_await child();
        journal.push_back("parent end");
    };
    host->StartRoutine(parent());
    EXPECT_EQ(journal, (Journal{"parent start", "child start"}));
    app->Step();
    EXPECT_EQ(journal, (Journal{"parent start", "child start", "child end", "parent end"}));

    journal.clear();
    RoutineHandle second = host->StartRoutine(parent());
    host->StopRoutine(second);
    app->RunFrames(2);
    EXPECT_EQ(journal, (Journal{"parent start", "child start"}));
}

TEST_F(RoutineTest, StopSemantics) {
    // A no-op on empty and finished handles.
    host->StopRoutine(RoutineHandle());
    auto quick = [&]() -> Routine { co_return; };
    RoutineHandle finished = host->StartRoutine(quick());
    host->StopRoutine(finished);
    EXPECT_TRUE(finished.IsFinished());
    // Finished and stopped are separate end states, and a late stop doesn't turn one into the
    // other.
    EXPECT_FALSE(finished.IsStopped());

    // A routine stopping itself indirectly goes on to its next wait, then stops.
    RoutineHandle self;
    auto selfStopping = [&]() -> Routine {
        // This wait has to come first: StartRoutine runs the body up to here before its result is
        // assigned to self. Without it, the stop below would act on an empty handle and do
        // nothing.
        co_await NextFrame();
        host->StopRoutine(self);
        journal.push_back("after stop call");
        co_await NextFrame();
        journal.push_back("never");
    };
    self = host->StartRoutine(selfStopping());

    // Stopping a routine leaves the ones it started running, and the ones
    // waiting for it are never resumed.
    RoutineHandle starter;
    auto started = [&]() -> Routine {
        co_await WaitSeconds(0.05f);
        journal.push_back("started survives");
    };
    auto starterBody = [&]() -> Routine {
        // Started on the host, not awaited, so it is a routine of its own and outlives the one
        // that started it.
        host->StartRoutine(started());
        co_await WaitSeconds(10);
    };
    starter = host->StartRoutine(starterBody());
    auto waiter = [&]() -> Routine {
        co_await starter;
        journal.push_back("waiter resumed");
    };
    // Must come after starter is assigned, because the waiter reads that handle in its first step,
    // inside this call.
    RoutineHandle waiting = host->StartRoutine(waiter());
    host->StopRoutine(starter);

    app->RunFrames(10);
    EXPECT_EQ(journal, (Journal{"after stop call", "started survives"}));
    EXPECT_TRUE(self.IsStopped());
    EXPECT_TRUE(waiting.IsRunning()) << "parked for good, not resumed";
}

TEST_F(RoutineTest, HostLifetimeBoundsItsRoutines) {
    auto forever = [&](std::string tag) -> Routine {
        for (;;) {
            co_await NextFrame();
            journal.push_back(tag);
        }
    };
    // Disabling the component keeps them; deactivating the object stops them.
    RoutineHandle a = host->StartRoutine(forever("a"));
    host->SetEnabled(false);
    app->Step();
    EXPECT_EQ(journal, (Journal{"a"}));
    hostObject->SetActive(false);
    // Checked without a step in between: deactivation stops the routines before SetActive returns.
    EXPECT_TRUE(a.IsStopped());

    // Starting on an inactive host is refused with a warning.
    {
        LogCapture capture;
        RoutineHandle refused = host->StartRoutine(forever("refused"));
        EXPECT_TRUE(refused.IsEmpty());
        EXPECT_TRUE(capture.Contains(LogKind::Warning, "Routine not started"));
    }

    // Destroying the host stops them at the end of the frame.
    hostObject->SetActive(true);
    // The component is still disabled from above, yet the routine starts: StartRoutine needs an
    // active object, not an enabled component.
    RoutineHandle b = host->StartRoutine(forever("b"));
    GameObject::Destroy(hostObject);
    app->RunFrames(3);
    // Destruction waits for the end of the first frame, so b is resumed once and writes one line;
    // the two later frames add nothing.
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    EXPECT_TRUE(b.IsStopped());
}

TEST_F(RoutineTest, RoutinesStopWhenTheirSceneUnloads) {
    SceneManager::Register("Other", [](Scene&) {});
    Scene* other = SceneManager::LoadScene("Other", true);
    // Makes Other the scene that new objects go to, so that the guest is unloaded with it.
    SceneManager::SetActiveScene(other);
    Host* guest = GameObject::Create("Guest")->AddComponent<Host>();
    auto forever = [&]() -> Routine {
        for (;;) co_await NextFrame();
    };
    RoutineHandle handle = guest->StartRoutine(forever());
    SceneManager::UnloadSceneAsync(other);
    app->Step();
    EXPECT_TRUE(handle.IsStopped());
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndStopsIt) {
    LogCapture capture;
    auto throwing = [&]() -> Routine {
        // Moves the throw into a later frame, so the exception is raised while the app steps, not
        // inside StartRoutine. Step has to return normally for the checks below to run.
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    RoutineHandle handle = host->StartRoutine(throwing());
    app->Step();
    EXPECT_TRUE(handle.IsStopped());
    EXPECT_TRUE(capture.Contains(LogKind::Exception, "boom"));
}

} // namespace
