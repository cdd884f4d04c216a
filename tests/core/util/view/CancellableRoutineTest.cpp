// Value-giving routines started on a component: their value, their waits,
// cancellation, failures kept for the caller, and the host bounding them.
#include "SceneFixture.h"
#include "core/util/view/ComponentExtensionMethods.h"
#include "engine/routine/Waits.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace odlet;
using Journal = std::vector<std::string>;

// The host component carries the routines, and the journal records which parts of a body ran and
// in what order. Tests compare it with the expected entries, so a step that runs too early, twice
// or after a stop shows up.
class CancellableRoutineTest : public util_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        host = Make("Host")->AddComponent<util_test::Host>();
    }

    // What is yielded decides what happens: an engine wait suspends the body, while an int becomes
    // the routine's value and ends it. The last entry must therefore stay out of every journal.
    // The arguments are taken by value because the body outlives the call that creates it.
    ValueRoutine<int> WaitThenGive(float seconds, int value) {
        journal.push_back("begin");
        co_yield engine::WaitSeconds(seconds);
        journal.push_back("after wait");
        co_yield value;
        journal.push_back("never: the value ends the body");
    }

    template <typename T>
    static std::string ExceptionText(const CancellableRoutine<T>& routine) {
        try {
            (void)routine.Value();
        } catch (const std::exception& e) {
            // The text is copied into the returned string before the exception object goes away.
            return e.what();
        }
        // An empty text means that Value() returned without throwing.
        return "";
    }

    util_test::Host* host = nullptr;
    Journal journal;
};

TEST_F(CancellableRoutineTest, FirstStepRunsAtOnceAndTheValueArrivesAfterTheWait) {
    auto routine = ComponentExtensionMethods::StartRoutine(host, WaitThenGive(0.5f, 42));
    EXPECT_EQ(journal, Journal{"begin"});
    // Until the body yields its value, reading gives the type's default, so 0 alone does not tell
    // a pending routine from one that gave 0.
    EXPECT_EQ(routine->Value(), 0) << "no value yet";
    EXPECT_TRUE(routine->GetRoutine().IsRunning());
    app->RunUntil([&] { return !routine->GetRoutine().IsRunning(); }, 120);
    EXPECT_EQ(routine->Value(), 42);
    EXPECT_EQ(journal, (Journal{"begin", "after wait"}));
    EXPECT_TRUE(routine->GetRoutine().IsFinished());
    EXPECT_FALSE(routine->GetException());
}

TEST_F(CancellableRoutineTest, AValueYieldedAtOnceIsThereWhenStartRoutineReturns) {
    auto body = []() -> ValueRoutine<std::string> { co_yield std::string("ready"); };
    auto routine = ComponentExtensionMethods::StartRoutine(host, body());
    EXPECT_EQ(routine->Value(), "ready");
    EXPECT_TRUE(routine->GetRoutine().IsFinished());
}

// Cancelling sets a state that takes effect when the body would next resume. Until then the
// routine still counts as running, and afterwards it is finished without the code behind the wait
// having run.
TEST_F(CancellableRoutineTest, CancellingStopsTheBodyAtItsNextStepAndTheValueThrows) {
    auto routine = ComponentExtensionMethods::StartRoutine(host, WaitThenGive(0.1f, 7));
    routine->Cancel();
    EXPECT_TRUE(routine->IsCancelled());
    EXPECT_TRUE(routine->GetRoutine().IsRunning()) << "the current wait still runs out";
    app->RunFrames(30);
    EXPECT_EQ(journal, Journal{"begin"}) << "the body went no further";
    EXPECT_TRUE(routine->GetRoutine().IsFinished());
    EXPECT_THROW((void)routine->Value(), RoutineCancelledException);
    EXPECT_NE(ExceptionText(*routine).find("cancelled"), std::string::npos);
}

TEST_F(CancellableRoutineTest, AFailingBodyEndsTheRoutineAndItsFailureReachesOnlyTheValueReader) {
    auto body = []() -> ValueRoutine<int> {
        // Waiting a frame first makes the body throw during a later frame step and not inside
        // StartRoutine.
        co_yield engine::NextFrame();
        throw std::runtime_error("board data missing");
    };
    engine::LogCapture log;
    auto routine = ComponentExtensionMethods::StartRoutine(host, body());
    app->RunFrames(2);
    EXPECT_TRUE(routine->GetRoutine().IsFinished()) << "ended normally, not torn down by the scheduler";
    // An empty exception log shows that the failure was kept for whoever reads the value and not
    // reported on the way.
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 0u);
    EXPECT_EQ(ExceptionText(*routine), "board data missing");
}

TEST_F(CancellableRoutineTest, YieldingAnotherCancellableRoutineWaitsForIt) {
    auto inner = ComponentExtensionMethods::StartRoutine(host, WaitThenGive(0.5f, 20));
    // The captures live in the lambda object, not in the coroutine's frame, so outerBody must stay
    // alive until the routine has finished. Passing a temporary lambda would leave the references
    // dangling when the body resumes.
    auto outerBody = [&]() -> ValueRoutine<int> {
        co_yield inner;
        journal.push_back("outer resumes");
        co_yield inner->Value() + 1;
    };
    auto outer = ComponentExtensionMethods::StartRoutine(host, outerBody());
    app->RunFrames(10);
    EXPECT_TRUE(outer->GetRoutine().IsRunning());
    app->RunUntil([&] { return outer->GetRoutine().IsFinished(); }, 120);
    // The inner value is there by the time the outer body resumes, so the result is 20 + 1.
    EXPECT_EQ(outer->Value(), 21);
    EXPECT_EQ(journal, (Journal{"begin", "after wait", "outer resumes"}));
}

// Finishing without a value is not a failure: Value() does not throw and gives 0, the default for
// int.
TEST_F(CancellableRoutineTest, ABodyThatEndsWithoutAValueLeavesTheDefault) {
    auto body = []() -> ValueRoutine<int> {
        co_yield engine::NextFrame();
        co_return;
    };
    auto routine = ComponentExtensionMethods::StartRoutine(host, body());
    app->RunFrames(2);
    EXPECT_TRUE(routine->GetRoutine().IsFinished());
    EXPECT_EQ(routine->Value(), 0);
}

TEST_F(CancellableRoutineTest, TheHostBoundsTheRoutine) {
    auto routine = ComponentExtensionMethods::StartRoutine(host, WaitThenGive(0.1f, 5));
    // Switching the host's object off stops the routine at once, unlike Cancel, which lets the
    // current wait run out. Value() then gives the default instead of throwing.
    host->GetGameObject()->SetActive(false);
    EXPECT_TRUE(routine->GetRoutine().IsStopped());
    app->RunFrames(30);
    EXPECT_EQ(journal, Journal{"begin"});
    EXPECT_EQ(routine->Value(), 0) << "stopped: neither a value nor a failure";

    engine::LogCapture log;
    // The host is still inactive here, so no routine starts and the handle stays empty. The caller
    // still gets an object back and can query it without a null check.
    auto refused = ComponentExtensionMethods::StartRoutine(host, WaitThenGive(0.1f, 5));
    EXPECT_TRUE(refused->GetRoutine().IsEmpty());
    auto hostless = ComponentExtensionMethods::StartRoutine<int>(nullptr, WaitThenGive(0.1f, 5));
    EXPECT_TRUE(hostless->GetRoutine().IsEmpty());
    // The two refusals together log a single error.
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    // "begin" is the first statement of the body, so a journal with just the one earlier entry
    // shows that neither refused body was entered.
    EXPECT_EQ(journal, Journal{"begin"}) << "a refused body never runs";
}

} // namespace
