/*
 * Checks sequences, which place tweens, pauses and callbacks on one timeline and play them as a
 * single tween. Each test builds a sequence, advances it with Run in steps of 0.25 s, and compares
 * the fixture's values and the callback counts with hand-computed times. Looping, killing,
 * completing early and nesting are covered in turn. The last test covers what a sequence refuses,
 * including additions once it has begun to play.
 */
#include "TweenFixture.h"
#include "engine/base/Log.h"

#include <vector>

namespace {

using engine::LoopTypeEnum;
using engine::TweenManager;

TEST_F(TweenTest, SequencePlaysItsTimelineOfTweensIntervalsAndCallbacks) {
    std::vector<float> calls; // value seen by the call-back
    int completions = 0;
    auto sequence = TweenManager::NewSequence();
    // The timeline is: first tween 0 to 1 s, pause to 1.5 s, callback at 1.5 s, second tween 1.5
    // to 2.5 s. Join starts along with that second tween and ends at 2 s, and Insert sits at 0.5
    // s, so neither makes the whole longer than 2.5 s.
    sequence->Append(TweenValue(1, 1))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { calls.push_back(value); })
        ->Append(TweenValue(3, 1)) // starts from 1, where the first left the value
        ->Join(TweenOther(1, 0.5f))
        ->Insert(0.5f, TweenManager::To([] { return 0.0f; }, [](float) {}, 1, 0.25f));
    sequence->OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    EXPECT_EQ(TweenManager::NbActiveTweens(), 1) << "the sequence plays its tweens, not the manager";

    Run(2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(3); // 1.25 s: in the interval
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(calls.empty());
    Run(1);
    EXPECT_EQ(calls, std::vector<float>{1.0f});
    // The second tween is half way from 1 to 3, while the joined one has just ended.
    Run(2); // 2 s
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_FLOAT_EQ(other, 1.0f);
    EXPECT_TRUE(sequence->IsActive());
    Run(2);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, RestartLoopsReplayTheTimelineFromItsStart) {
    int calls = 0, completions = 0;
    auto sequence = TweenManager::NewSequence();
    sequence->AppendCallback([&] { ++calls; })->Append(TweenValue(1, 1))->AppendCallback([&] { ++calls; });
    sequence->SetLoops(3)->OnComplete([&] { ++completions; });
    // The first loop has run both callbacks and the second loop has run its opening one, which
    // makes 3. Two full loops and the rest of this one bring it to 6 at 3 s.
    Run(5); // 1.25 s: second loop
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(calls, 3);
    Run(7);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoSequencePlaysBackToItsStart) {
    auto sequence = TweenManager::NewSequence();
    sequence->Append(TweenValue(1, 1))->Append(TweenValue(2, 1));
    sequence->SetLoops(2, LoopTypeEnum::Yoyo);
    Run(10); // 2.5 s: half way back through the second tween
    EXPECT_FLOAT_EQ(value, 1.5f);
    // At 3.5 s the sequence is half way back through the first tween, so the value is 0.5.
    Run(4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(2);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, EndlessSequenceOfAShakeAndAPauseKeepsReturningToRest) {
    point = {1, 1, 1};
    auto sequence = TweenManager::NewSequence();
    sequence->Append(TweenManager::Shake(GetPoint(), SetPoint(), 1, 0.2f))->AppendInterval(2);
    sequence->SetLoops(-1);
    for (int loop = 0; loop < 4; ++loop) {
        // One loop is 12 steps: 4 for the shake and 8 for the pause. Checking as the shake ends
        // shows that no offset builds up from loop to loop.
        Run(4);
        EXPECT_EQ(point, (engine::Vec3{1, 1, 1})) << "loop " << loop;
        Run(8);
    }
    EXPECT_TRUE(sequence->IsActive());
}

TEST_F(TweenTest, KillingASequenceStopsItAndItsTweensWithoutCallbacks) {
    int calls = 0;
    auto inner = TweenValue(1, 1)->OnComplete([&] { ++calls; });
    auto sequence = TweenManager::NewSequence();
    sequence->Append(inner)->AppendCallback([&] { ++calls; })->OnComplete([&] { ++calls; });
    Run(2);
    // Kill without an argument leaves the value where it is, at 0.5 after 0.5 s, and runs neither
    // the inner nor the outer callbacks.
    sequence->Kill();
    Run(8);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(inner->IsActive()) << "a wait on a tween of a killed sequence must end";
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftOfItsTimeline) {
    std::vector<int> calls;
    auto sequence = TweenManager::NewSequence();
    sequence->Append(TweenValue(1, 1))
        ->AppendCallback([&] { calls.push_back(1); })
        ->Append(TweenOther(2, 1))
        ->OnComplete([&] { calls.push_back(2); });
    Run(1);
    // Kill(true) plays the remaining 1.75 s at once and in order: the first tween ends, its
    // callback runs, the second tween ends, and OnComplete comes last.
    sequence->Kill(true);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 2.0f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, KillingATargetInsideASequenceLeavesTheRestPlaying) {
    int icon = 0, doneCalls = 0;
    auto sequence = TweenManager::NewSequence();
    // The address serves as the key by which KillTarget later finds the tween.
    sequence->Append(TweenValue(1, 1))->Append(TweenOther(1, 1)->SetTarget(&icon))->AppendCallback([&] {
        ++doneCalls;
    });
    Run(2);
    EXPECT_EQ(TweenManager::KillTarget(&icon), 1); // the icon is destroyed mid-flight
    // The timeline continues past the killed tween, so the closing callback still runs.
    Run(10);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 0.0f) << "a dead target is never written again";
    EXPECT_EQ(doneCalls, 1);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, ZeroDurationTweenInASequenceWaitsForItsTurn) {
    auto sequence = TweenManager::NewSequence();
    sequence->AppendInterval(0.5f)->Append(TweenValue(5, 0));
    // Adding the tween must not write its end value yet. It applies at 0.5 s, after the pause.
    EXPECT_EQ(value, 0.0f);
    Run(1);
    EXPECT_EQ(value, 0.0f);
    Run(1);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, SequenceOfOnlyACallbackRunsItAtTheNextUpdate) {
    int calls = 0;
    auto sequence = TweenManager::NewSequence();
    sequence->AppendCallback([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(TweenTest, NestedSequencesReplayWithTheirParentsLoops) {
    int calls = 0;
    auto inner = TweenManager::NewSequence();
    inner->Append(TweenValue(1, 0.5f))->AppendCallback([&] { ++calls; });
    auto outer = TweenManager::NewSequence();
    outer->AppendInterval(0.5f)->Append(inner);
    // One loop is 0.5 s of pause and 0.5 s of inner sequence. The delay comes once, before the
    // first loop, so the first four steps reach 0.75 s of the timeline.
    outer->SetLoops(2)->SetDelay(0.25f);
    Run(4); // 0.75 s of the outer: 0.25 into the inner
    EXPECT_FLOAT_EQ(value, 0.5f);
    Run(2); // 0.25 s into the second loop
    EXPECT_EQ(value, 0.0f) << "back at the start";
    EXPECT_EQ(calls, 1);
    Run(4);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(TweenTest, SequenceRefusesWhatItCannotPlay) {
    engine::LogCapture log;
    auto sequence = TweenManager::NewSequence();
    auto endless = TweenValue(1, 1)->SetLoops(-1);
    sequence->Append(endless);
    // An endless tween would leave the sequence without an end, so its loop count is cut to 1 and
    // it is still accepted.
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "plays once"));
    EXPECT_EQ(endless->Loops(), 1);

    auto other = TweenManager::NewSequence();
    // Gives three errors: the tween already belongs to another sequence, the second is null, and
    // the third is the sequence itself.
    other->Append(endless)->Append(nullptr)->Append(other);
    auto played = TweenOther(1, 1);
    // This step starts both the free tween and the first sequence, so the two additions below come
    // too late and log the fourth and fifth errors.
    Run(1);
    other->Append(played);
    sequence->Append(TweenOther(2, 1));
    EXPECT_EQ(other->NbTweens(), 0);
    EXPECT_EQ(sequence->NbTweens(), 1) << "a sequence takes nothing once it plays";
    EXPECT_EQ(log.Count(engine::LogKind::Error), 5u);
}

} // namespace
