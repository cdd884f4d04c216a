// The flip routines headless: when each changes the state and the collider,
// and after how many frames of a 60-frames-a-second headless app it hands its
// visual half to the view, so a headless game keeps the window's timing.
#include "BoardFixture.h"
#include "board/ShapeController.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <memory>

namespace odlet {
namespace {

using U = UniquenessEnum;

// Adds no behaviour of its own; it is there because StartRoutine is called on a component.
class Host : public engine::Component {};

struct RoutineCase {
    const char* Name;
    U From;
    // A factory, not a routine: the shape it works on is created later, inside the loop over the
    // cases.
    std::function<engine::Routine(ShapeController&)> Routine;
    U StateAtStart; // right after StartRoutine returns
    bool ColliderAtStart;
    Journal CallsAtStart;
    U StateAtEnd;
    bool ColliderAtEnd;
    std::string LastCall; // the view call that ends the wait
    // Frames are counted from the App that SetUp creates. At 60 frames a second, 15 frames are a
    // quarter of a second and 30 are half a second.
    uint64_t LastCallFrame;
    uint64_t EndFrame; // the frame in which the routine has ended
};

class ShapeRoutineTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The scene manager and the tween manager are used through static calls, so what an
        // earlier test left in them would otherwise carry over into this one.
        engine::SceneManager::Reset();
        engine::TweenManager::KillAll();
        engine::AppConfig config;
        config.Headless = true;
        // A fixed step makes the frame counts exact, whatever the speed of the machine that runs
        // the test.
        config.FixedDeltaTime = 1.0 / 60.0;
        _app = std::make_unique<engine::App>(config);
        // The scene's builder adds nothing, so the Host below is the object the tests work with.
        engine::SceneManager::Register("Board", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Board", true);
        _host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The app goes before the managers are reset, and the base fixture is torn down last, the
        // reverse of SetUp.
        _app.reset();
        engine::SceneManager::Reset();
        engine::TweenManager::KillAll();
        BoardTest::TearDown();
    }

    std::unique_ptr<engine::App> _app;
    // Not owned by the fixture. It is stale after TearDown until the next SetUp assigns it again.
    Host* _host = nullptr;
};

TEST_F(ShapeRoutineTest, StatesChangeWhenTheRoutineSaysAndTheViewWaitsTheFlipTime) {
    const RoutineCase cases[] = {
        {"DoFlipDoublon",
         U::Doublon,
         [](ShapeController& s) { return s.DoFlipDoublon(); },
         U::Flipped,
         false,
         {"Collider:off", "StartFlip"},
         U::Flipped,
         false,
         "EndFlip:1",
         15,
         15},
        {"DoUnFlipDoublon",
         U::Flipped,
         [](ShapeController& s) { return s.DoUnFlipDoublon(); },
         U::Doublon,
         true,
         {"Collider:on", "StartFlip:reverse"},
         U::Doublon,
         true,
         "EndFlip:0",
         15,
         15},
        {"FlipTrueOdletFound",
         U::TrueOdlet,
         [](ShapeController& s) { return s.FlipTrueOdletFound(); },
         U::FlippedTrueOdletFound,
         false,
         {"Collider:off", "StartFlip"},
         U::FlippedTrueOdletFound,
         false,
         "EndFlip:3",
         15,
         15},
        {"FlipToGenerateTemporaryFalseOdlet",
         U::Doublon,
         [](ShapeController& s) { return s.FlipToGenerateTemporaryFalseOdlet(); },
         U::Doublon,
         true,
         {"Effect:0"},
         U::FlippedToGenerateTemporaryFalseOdlet,
         false,
         "Overlay:1",
         30,
         30},
        {"DoFoundOdletAnimation",
         U::FlippedTrueOdletFound,
         [](ShapeController& s) { return s.DoFoundOdletAnimation(); },
         U::FlippedTrueOdletFound,
         false,
         {"Effect:2"},
         U::FlippedTrueOdletFound,
         false,
         "Grow:Found Odlet",
         24,
         25},
    };
    for (const RoutineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new app per case restarts the frame count, on which the expected frames rely. The
        // calls stay balanced: the test framework's SetUp is matched by the first TearDown here,
        // and the last SetUp here by the framework's TearDown.
        TearDown();
        SetUp();
        Journal journal;
        RecordingShapeView view(journal);
        ShapeController shape;
        // The state is restored before the view is attached, so that nothing the restoring does
        // can reach the journal, which is compared as a whole below.
        shape.RestoreState(c.From);
        shape.SetView(&view);
        // The half turn of hard mode needs its twin to be the temporary decoy.
        ShapeController twin;
        twin.RestoreState(U::TemporaryFalseOdlet);
        shape.SetupDoublon(&twin);

        // The routine runs up to its first wait inside this call. The checks that follow therefore
        // see its first changes before a single frame has run: a flipped Doublon already has its
        // collider off.
        engine::RoutineHandle handle = _host->StartRoutine(c.Routine(shape));
        EXPECT_EQ(shape.Uniqueness(), c.StateAtStart);
        EXPECT_EQ(shape.IsColliderOn(), c.ColliderAtStart);
        EXPECT_EQ(journal, c.CallsAtStart);

        // The limit of 120 frames keeps a routine that never makes the call from hanging the test;
        // the frame check then fails instead.
        _app->RunUntil([&] { return !journal.empty() && journal.back() == c.LastCall; }, 120);
        EXPECT_EQ(engine::Time::FrameCount(), c.LastCallFrame);
        // Read when the last view call arrives, which can be before the routine ends:
        // DoFoundOdletAnimation makes that call in frame 24 and ends in frame 25.
        EXPECT_EQ(shape.Uniqueness(), c.StateAtEnd);
        EXPECT_EQ(shape.IsColliderOn(), c.ColliderAtEnd);
        _app->RunUntil([&] { return handle.IsFinished(); }, 120);
        EXPECT_EQ(engine::Time::FrameCount(), c.EndFrame);
    }
}

TEST_F(ShapeRoutineTest, AHeadlessShapeWaitsJustAsLong) {
    // No view is attached, yet the waits must match the end frames of the table above.
    ShapeController shape;
    engine::RoutineHandle flip = _host->StartRoutine(shape.DoFlipDoublon());
    engine::RoutineHandle found = _host->StartRoutine(shape.DoFoundOdletAnimation());
    _app->RunUntil([&] { return flip.IsFinished(); }, 120);
    EXPECT_EQ(engine::Time::FrameCount(), 15u);
    // Both routines started at frame 0 and run side by side, so 25 is the total count and not 25
    // frames after the flip's end.
    _app->RunUntil([&] { return found.IsFinished(); }, 120);
    EXPECT_EQ(engine::Time::FrameCount(), 25u);
}

TEST_F(ShapeRoutineTest, AHalfTurnWhosePairChangedDuringItsDelayLeavesTheShapeAsItIs) {
    // What the game did to the pair between the start of the half turn and its end.
    struct Case {
        const char* name;
        std::function<void(ShapeController& shape, ShapeController& twin)> meanwhile;
        U shapeAfter;
    } cases[] = {
        {"repaired", [](ShapeController&, ShapeController& twin) { twin.SetBackAsDoublon(); }, U::Doublon},
        {"made the next Odlet",
         [](ShapeController& shape, ShapeController& twin) {
             twin.SetBackAsDoublon();
             shape.SetAsTrueOdlet();
         },
         U::TrueOdlet},
        {"spoiled into a false Odlet",
         [](ShapeController& shape, ShapeController& twin) {
             twin.SetAsFalseOdlet();
             shape.FlipToGenerateFalseOdlet();
         },
         U::FlippedToGenerateFalseOdlet},
        {"left alone", [](ShapeController&, ShapeController&) {}, U::FlippedToGenerateTemporaryFalseOdlet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeController shape;
        ShapeController twin;
        // The pair is linked both ways, and the twin becomes the decoy before the half turn
        // starts.
        shape.SetupDoublon(&twin);
        twin.SetupDoublon(&shape);
        twin.SetAsTemporaryFalseOdlet();
        engine::RoutineHandle handle = _host->StartRoutine(shape.FlipToGenerateTemporaryFalseOdlet());
        // Runs after the routine's first step and before any frame, so the change falls inside the
        // delay.
        c.meanwhile(shape, twin);
        _app->RunUntil([&] { return handle.IsFinished(); }, 120);
        EXPECT_EQ(shape.Uniqueness(), c.shapeAfter);
    }
}

TEST_F(ShapeRoutineTest, ARoutineOfAShapeThatIsGoneEndsWithoutTouchingIt) {
    Journal journal;
    RecordingShapeView view(journal);
    auto shape = std::make_unique<ShapeController>();
    shape->SetView(&view);
    engine::RoutineHandle flip = _host->StartRoutine(shape->DoFlipDoublon());
    engine::RoutineHandle found = _host->StartRoutine(shape->DoFoundOdletAnimation());
    engine::RoutineHandle temporary = _host->StartRoutine(shape->FlipToGenerateTemporaryFalseOdlet());
    // Drops the calls made at the start, so that anything found at the end was made after the
    // shape had gone.
    journal.clear();
    // Destroys the shape while its three routines are waiting. The view and the journal live on,
    // so a late call would be recorded.
    shape.reset();
    // Longer than the longest of the three waits, which is 30 frames.
    _app->RunFrames(40);
    EXPECT_TRUE(flip.IsFinished());
    EXPECT_TRUE(found.IsFinished());
    EXPECT_TRUE(temporary.IsFinished());
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace odlet
