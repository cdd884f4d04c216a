/*
 * Steps the tween manager by hand and compares the animated fields with values worked out from
 * ease, duration, delay and loops. The tests bind getters and setters to fixture fields or locals,
 * chain options onto the new tween, then let time pass with Run, mostly in quarter seconds, so
 * four frames play a one-second tween. The manager is static state shared by the tests, so the
 * fixture's Reset before and after each one keeps a leftover tween, ease or time scale from
 * leaking. Exact comparisons are used where a tween must land on its end or leave a value
 * untouched, tolerant ones for points along the way.
 */
#include "TweenFixture.h"
#include "engine/base/Log.h"

#include <cmath>
#include <limits>

namespace {

using engine::EaseEnum;
using engine::LoopTypeEnum;
using engine::TweenManager;

// A plain TEST on purpose: the fixture's SetUp sets the ease and the time scale itself and would
// hide the values the library starts with.
TEST(TweenManagerStart, DefaultEaseIsLinearBeforeAnyoneSetsIt) {
    // Each test runs in its own process, so this sees the library as the game starts it.
    EXPECT_EQ(TweenManager::DefaultEase(), EaseEnum::Linear);
    EXPECT_EQ(TweenManager::TimeScale, 1.0f);
}

TEST_F(TweenTest, NewTweensTakeTheDefaultEaseOfTheirMoment) {
    auto before = TweenValue(1, 1);
    TweenManager::SetDefaultEase(EaseEnum::OutQuad);
    auto after = TweenOther(1, 1);
    EXPECT_EQ(before->Ease(), EaseEnum::Linear);
    EXPECT_EQ(after->Ease(), EaseEnum::OutQuad);
    EXPECT_EQ(TweenManager::NewSequence()->Ease(), EaseEnum::Linear) << "the default is for values, not timelines";
    Run(2); // half way
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, where linear gives 0.5, so the later
    // default did not reach the tween made before it.
    EXPECT_FLOAT_EQ(other, 0.75f);
}

TEST_F(TweenTest, PlaysToItsEndAndCompletesOnce) {
    int completions = 0;
    auto tween = TweenValue(10, 1)->SetEase("in-quad")->OnComplete([&] { ++completions; });
    Run(2);
    // In-quad at half time is 0.5 * 0.5 = 0.25 of the way to 10.
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.5f);
    // This makes 1.25 s in all, one frame past the end, so a second completion would show in the
    // count.
    Run(3);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenManager::NbActiveTweens(), 0);
}

TEST_F(TweenTest, LandsExactlyOnItsEndWhateverTheRounding) {
    for (float start : {0.1f, 0.3f, -7.77f}) {
        for (float end : {0.7f, 0.9f, 1e-3f}) {
            value = start;
            TweenValue(end, 0.3f)->SetEase(EaseEnum::OutCubic);
            // Two frames make 0.5 s, past the 0.3 s duration. The comparison is exact because
            // start + (end - start) in floats can miss end by a rounding step.
            Run(2);
            EXPECT_EQ(value, end) << start << " -> " << end;
        }
    }
}

TEST_F(TweenTest, ATweenWithoutAccessorsLogsAndAnimatesNothing) {
    engine::LogCapture log;
    // The setter is valid and only the getter is empty, so any write would show in value. The
    // capture starts before the tween is made, to catch an error logged at creation or during an
    // update.
    auto tween = TweenManager::To(
        engine::Getter<float>{}, [this](float v) { value = v; }, 1, 0.5f);
    Run(3);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "without a getter or a setter"));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    auto tween = TweenValue(10, 1)->SetDelay(0.5f);
    Run(1);
    value = 4; // someone else moves the value during the delay
    // The second quarter uses up the 0.5 s delay, and the start is then read as 4. Half the
    // duration later the value is 4 + (10 - 4) / 2 = 7, and Elapsed counts 0.5 s because the delay
    // is left out.
    Run(1);
    EXPECT_EQ(value, 4.0f) << "nothing is written during the delay";
    Run(2);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartItReads) {
    value = 3;
    TweenValue(2, 1)->SetRelative()->SetDelay(0.25f);
    // Changed after the tween was made but before its delay ends, so the offset applies to 5 and
    // not to 3: 5 + 2 = 7. Five frames cover the 0.25 s delay and the 1 s of play.
    value = 5;
    Run(5);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, FromJumpsAtOnceAndPlaysBackToTheCurrentValue) {
    value = 8;
    TweenValue(2, 1)->From()->SetDelay(0.5f);
    EXPECT_EQ(value, 2.0f) << "the target shows the from value during the delay";
    // One second is the 0.5 s delay plus half the duration, so the value is midway between 2 and
    // 8.
    Run(4);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Run(2);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, SnappingWritesWholeNumbers) {
    TweenValue(1, 1)->SetSnapping();
    // At a quarter the raw value 0.25 is written as 0, and at three quarters 0.75 is written as 1:
    // snapping rounds to the nearest whole number and does not truncate.
    Run(1);
    EXPECT_EQ(value, 0.0f);
    Run(2);
    EXPECT_EQ(value, 1.0f);
}

struct LoopCase {
    LoopTypeEnum Type;
    // -1 loops without end, so such a case is still active however long it plays.
    int Loops;
    int Quarters; // time played, in quarter seconds, of a 0 -> 10 tween lasting 1 s
    float Expected;
    bool Active;
    // Counts each loop end reached, the last one included, while OnComplete runs only when the
    // whole tween ends.
    int StepCompletions;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, LandWhereTheLoopTypeSays) {
    const LoopCase& c = GetParam();
    int steps = 0, completions = 0;
    auto tween = TweenValue(10, 1)->SetLoops(c.Loops, c.Type)->OnStepComplete([&] { ++steps; })->OnComplete([&] {
        ++completions;
    });
    Run(c.Quarters);
    EXPECT_FLOAT_EQ(value, c.Expected);
    EXPECT_EQ(tween->IsActive(), c.Active);
    EXPECT_EQ(steps, c.StepCompletions);
    EXPECT_EQ(completions, c.Active ? 0 : 1);
}

// Five quarters are one full loop and a quarter of the next. Restart is then at 2.5, Yoyo on its
// way back at 10 - 2.5 = 7.5, and Incremental, whose second loop starts from 10, at 12.5. A
// finished Yoyo rests at 0 after an even number of loops and at 10 after an odd one. The endless
// Restart case plays 10.25 s: ten loop ends, then 2.5.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{LoopTypeEnum::Restart, 2, 5, 2.5f, true, 1},
                                           LoopCase{LoopTypeEnum::Restart, 2, 8, 10, false, 2},
                                           LoopCase{LoopTypeEnum::Yoyo, 2, 5, 7.5f, true, 1},
                                           LoopCase{LoopTypeEnum::Yoyo, 2, 8, 0, false, 2},
                                           LoopCase{LoopTypeEnum::Yoyo, 3, 12, 10, false, 3},
                                           LoopCase{LoopTypeEnum::Incremental, 2, 5, 12.5f, true, 1},
                                           LoopCase{LoopTypeEnum::Incremental, 3, 12, 30, false, 3},
                                           LoopCase{LoopTypeEnum::Restart, -1, 41, 2.5f, true, 10},
                                           LoopCase{LoopTypeEnum::Yoyo, -1, 13, 7.5f, true, 3},
                                           // A big frame crosses several loop ends at once.
                                           LoopCase{LoopTypeEnum::Restart, 5, 1000, 10, false, 5}));

TEST_F(TweenTest, KillByTargetStopsItsTweensWithoutCompletion) {
    // Only the addresses of a and b matter: a target is a key for finding tweens, and the ints are
    // never animated.
    int a = 0, b = 0;
    int completions = 0;
    TweenValue(10, 1)->SetTarget(&a)->OnComplete([&] { ++completions; });
    TweenOther(10, 1)->SetTarget(&a)->SetLoops(-1)->OnComplete([&] { ++completions; });
    auto survivor = TweenManager::To([] { return 0.0f; }, [](float) {}, 1, 1)->SetTarget(&b);
    Run(2);
    // The result is the number of tweens killed, here the plain one and the endless one, both half
    // way at 5.
    EXPECT_EQ(TweenManager::KillTarget(&a), 2);
    Run(4);
    EXPECT_FLOAT_EQ(value, 5.0f) << "a killed tween stays where it was";
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(survivor->IsActive()) << "the other target's tween ran to its end";
    EXPECT_EQ(TweenManager::KillTarget(nullptr), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCallback) {
    int target = 0;
    int completions = 0;
    value = 1;
    auto delayed = TweenValue(10, 1)->SetDelay(5)->SetTarget(&target)->OnComplete([&] { ++completions; });
    auto forever =
        TweenOther(4, 1)->SetLoops(-1, LoopTypeEnum::Yoyo)->SetTarget(&target)->OnComplete([&] { ++completions; });
    Run(5); // the yoyo is in its backward loop
    // After 1.25 s the first tween is still in its 5 s delay and has written nothing, yet it must
    // land on 10. The yoyo is heading back to 0 and must still finish on 4.
    EXPECT_EQ(TweenManager::KillTarget(&target, true), 2);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(other, 4.0f) << "an endless yoyo completes on its end value";
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(delayed->IsActive());
    delayed->Kill(true);
    EXPECT_EQ(completions, 2) << "an ended tween completes only once";
}

TEST_F(TweenTest, CompletionCallbackMayStartTheNextTweenOnTheSameTarget) {
    int target = 0;
    engine::TweenPtr loop;
    TweenValue(1, 0.5f)->SetTarget(&target)->OnComplete([&] {
        // Runs inside the ending tween's own callback. It must find nothing to kill there, and the
        // tween started on the next line must survive the rest of this update.
        TweenManager::KillTarget(&target); // the ending tween is already inactive
        loop = TweenValue(0, 0.5f)->SetTarget(&target)->SetLoops(-1, LoopTypeEnum::Yoyo);
    });
    Run(2);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->IsActive());
    EXPECT_EQ(value, 1.0f) << "a tween made during an update first plays at the next";
    // A quarter second is half of the 0.5 s loop from 1 to 0, counted from this update on.
    Run(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TweenTimeScaleSpeedsEveryTweenAndIndependentOnesUseUnscaledTime) {
    auto scaled = TweenValue(1, 1);
    // SetUpdate(true) makes the tween follow the second argument of Update, the unscaled time.
    // TimeScale multiplies both: 0.125 * 3 = 0.375 and 0.25 * 3 = 0.75.
    auto independent = TweenOther(1, 1)->SetUpdate(true);
    TweenManager::TimeScale = 3;
    TweenManager::Update(0.125f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.375f);
    EXPECT_FLOAT_EQ(other, 0.75f);
    TweenManager::Update(0, 0); // the engine is paused: only time passing moves tweens
    EXPECT_FLOAT_EQ(value, 0.375f);
    for (float broken : {-2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        TweenManager::TimeScale = broken;
        TweenManager::Update(0.125f, 0.125f);
        // A NaN written to value would fail here too, since any comparison with NaN is false.
        EXPECT_GE(value, 0.375f) << "a broken time scale never plays backwards";
    }
}

TEST_F(TweenTest, ZeroDurationLandsAtOnceAndCompletesAtTheNextUpdate) {
    int completions = 0;
    // OnComplete is attached after the value has landed. Completing at creation would come too
    // early for the callback, so completion waits for the next update.
    auto tween = TweenValue(6, 0)->OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 6.0f);
    EXPECT_TRUE(tween->IsActive());
    Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, ZeroDurationWithADelayWaitsForIt) {
    value = 1;
    // TweenValue has already written 6 when SetDelay is called, so adding the delay has to restore
    // the 1 read before.
    TweenValue(6, 0)->SetDelay(0.5f);
    EXPECT_EQ(value, 1.0f) << "the value it landed on is put back";
    Run(1);
    EXPECT_EQ(value, 1.0f);
    Run(1);
    EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    auto tween = TweenValue(1, 1)->Pause();
    Run(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsActive());
    // The two paused frames do not count: the next two bring the tween to half way, not to its
    // end.
    tween->Play();
    Run(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, KillAllDuringAnUpdateIsSafeAndNestedUpdatesAreRefused) {
    engine::LogCapture log;
    // This tween is made first and so updated first. Its callback asks for a nested update, which
    // must be refused, then kills everything while the manager is still in the middle of its pass,
    // before the second tween has moved.
    TweenValue(1, 1)->OnUpdate([] {
        TweenManager::Update(1, 1);
        TweenManager::KillAll();
    });
    TweenOther(1, 1);
    Run(1);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "inside a tween update"));
    EXPECT_EQ(other, 0.0f) << "killed before its turn";
    EXPECT_EQ(TweenManager::NbActiveTweens(), 0);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    engine::Color colour = engine::Color::White();
    engine::Vec2 size{0, 10};
    TweenManager::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color::Clear(), 1);
    TweenManager::To([&] { return size; }, [&](engine::Vec2 v) { size = v; }, engine::Vec2{4, 0}, 1);
    TweenManager::To(GetPoint(), SetPoint(), engine::Vec3{2, 4, 6}, 1);
    Run(2);
    EXPECT_EQ(colour, (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(size, (engine::Vec2{2, 5}));
    EXPECT_EQ(point, (engine::Vec3{1, 2, 3}));
}

TEST_F(TweenTest, BlendableMovesAddUpWithEachOtherAndWithDirectChanges) {
    TweenManager::BlendableBy(GetPoint(), SetPoint(), {1, 0, 0}, 1);
    Run(2);
    // The first move has added 0.5 to x when this one starts. Each adds only its own steps to
    // whatever the point holds, so x ends at 1 + 1 = 2 and the z set by hand survives. A tween
    // writing start plus progress would undo both.
    TweenManager::BlendableBy(GetPoint(), SetPoint(), {1, 2, 0}, 1);
    point.z = 5; // a direct change while both move
    Run(6);
    EXPECT_FLOAT_EQ(point.x, 2.0f);
    EXPECT_FLOAT_EQ(point.y, 2.0f);
    EXPECT_FLOAT_EQ(point.z, 5.0f);
}

} // namespace
