// Transforms (world placement, reparenting, sibling order) and the App's
// clocks, hooks and frame order.
#include "RuntimeFixture.h"

#include <cmath>

using namespace engine;
using runtime_test::Journal;

namespace {

// Makes a scene up front because GameObject::Create returns null when no scene is active, and
// nearly every line below dereferences its result.
class TransformTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        MakeScene();
    }
};

// Compares each component within 1e-4, since rotations go through float trigonometry and rarely
// land on exact values.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesParentRotationScaleAndOffset) {
    Transform* parent = GameObject::Create("P")->GetTransform();
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalRotationZ(90);
    parent->SetLocalScale({2, 3, 1});
    Transform* child = GameObject::Create("C", parent)->GetTransform();
    child->SetLocalPosition({1, 1, 0});
    // Scale (2, 3), then a quarter turn: (1, 1) -> (2, 3) -> (-3, 2).
    ExpectNear(child->Position(), {7, 2, 1});
    EXPECT_FLOAT_EQ(child->RotationZ(), 90);
    ExpectNear(child->WorldScale(), {2, 3, 1});
    // Going to world space and back must return the same point. Unequal scales and a rotation are
    // both in play, so undoing them in the wrong order would show.
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -2, 0})), {0.5f, -2, 0});

    // Setting a world position has to undo the parent's placement. Taking off the offset (10, 0,
    // 1) leaves (0, 5, 0), turning back 90 degrees gives (5, 0, 0), and dividing by the scale
    // gives a local position of (2.5, 0, 0).
    child->SetPosition({10, 5, 1});
    ExpectNear(child->Position(), {10, 5, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    Transform* a = GameObject::Create("A")->GetTransform();
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 1});
    a->SetLocalRotationZ(30);
    Transform* b = GameObject::Create("B")->GetTransform();
    b->SetLocalPosition({1, 2, 0});
    b->SetLocalRotationZ(45);

    // Keeping the world placement rewrites the local values: the local rotation becomes 45 - 30 =
    // 15 degrees and the local scale 1 / 2 = 0.5. The parent's scale is the same in x and y, so no
    // skew gets in the way of an exact answer.
    ASSERT_TRUE(b->SetParent(a, true));
    ExpectNear(b->Position(), {1, 2, 0});
    EXPECT_NEAR(b->RotationZ(), 45, 1e-4);
    ExpectNear(b->WorldScale(), {1, 1, 1});

    // Passing false keeps the local values instead, so the object may jump. Without a parent,
    // local and world positions are the same thing.
    ASSERT_TRUE(b->SetParent(nullptr, false));
    ExpectNear(b->LocalPosition(), b->Position());

    // A zero-scale parent (a panel popping in) must not produce NaN.
    a->SetLocalScale({0, 0, 1});
    // Keeping the world placement means dividing by the parent's scale, which is zero here.
    ASSERT_TRUE(b->SetParent(a, true));
    EXPECT_FALSE(std::isnan(b->LocalPosition().x));
}

TEST_F(TransformTest, HierarchyChangesAreCheckedAndSiblingOrderIsEditable) {
    LogCapture capture;
    Transform* root = GameObject::Create("Root")->GetTransform();
    Transform* a = GameObject::Create("A", root)->GetTransform();
    Transform* b = GameObject::Create("B", root)->GetTransform();
    Transform* c = GameObject::Create("C", root)->GetTransform();
    // The root may not go under its own child. The call is refused with false and one warning, and
    // the hierarchy stays usable for the steps below.
    EXPECT_FALSE(root->SetParent(a)) << "no cycles";
    EXPECT_EQ(capture.Count(LogKind::Warning), 1u);
    EXPECT_EQ(root->GetChild(7), nullptr);

    // The order starts as A, B, C. Moving C first gives C, A, B, and moving B from index 2 to 1
    // gives C, B, A.
    c->SetAsFirstSibling();
    b->SetSiblingIndex(b->GetSiblingIndex() - 1);
    std::vector<std::string> order;
    for (Transform* t : root->Children()) order.push_back(t->GetGameObject()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    // A negative index is clamped to the front.
    a->SetSiblingIndex(-5);
    EXPECT_EQ(root->GetChild(0), a);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesAndBack) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<runtime_test::Recorder>(journal, "Item");
    item->GetTransform()->SetParent(hidden->GetTransform());
    item->GetTransform()->SetParent(nullptr);
    // The move under the inactive parent disables the component and the move out enables it again.
    // Awake is not repeated, as it runs once per component.
    EXPECT_EQ(journal, (Journal{"Item.Awake", "Item.OnEnable", "Item.OnDisable", "Item.OnEnable"}));
}

TEST_F(TransformTest, LookupsFilterByInterfaceAcrossTheHierarchy) {
    // Not derived from Component, so a lookup by this type has to test each component's dynamic
    // type. The virtual destructor makes the type polymorphic.
    struct IMarker {
        virtual ~IMarker() = default;
    };
    struct Marked : Component, IMarker {};
    struct Plain : Component {};
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Plain>();
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    auto* marked = child->AddComponent<Marked>();
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), marked);
    EXPECT_EQ(root->GetComponent<IMarker>(), nullptr);
    EXPECT_NE(marked->GetComponentInParent<Plain>(), nullptr);
    // The count covers Plain on the root and Marked on the child. The transforms do not show up in
    // it.
    EXPECT_EQ(root->GetComponentsInChildren<Component>().size(), 2u);
    child->SetActive(false);
    // Inactive objects are skipped unless the caller passes true, as the next line does.
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IMarker>(true), marked);
}

// Makes no scene in SetUp, so the tests that need one call MakeScene themselves.
class AppTest : public runtime_test::RuntimeTest {};

TEST_F(AppTest, HeadlessClocksAdvanceByTheFixedStep) {
    MakeScene();
    // Each headless frame lasts 1/60 s however long it really takes, so 60 frames give exactly one
    // second on all three clocks, within rounding.
    app->RunFrames(60);
    EXPECT_EQ(Time::FrameCount(), 60u);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0, 1e-9);

    Time::SetTimeScale(0.5f);
    app->Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
    LogCapture capture;
    // A negative scale is refused and the earlier 0.5 stays in force.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(AppTest, StalledFrameIsClampedBeforeScaling) {
    // Drives the clock directly, because the App's headless frames last 1/60 s and do not reach
    // the clamp.
    Time::Reset();
    Time::BeginFrame(2.0, 2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxDeltaTime);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f) << "real time is not clamped";
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2.0);
}

TEST_F(AppTest, PhasesRunInTheDocumentedOrder) {
    MakeScene();
    auto* probe = GameObject::Create("Probe")->AddComponent<runtime_test::Recorder>(journal, "C");
    float value = 0;
    // Ten seconds is far longer than the single Step below, so the tween is still playing and its
    // setter is called once in that frame.
    TweenManager::To([&] { return value; },
                     [&](float v) {
                         value = v;
                         journal.push_back("tween");
                     },
                     1.0f, 10.0f);
    MainThreadDispatcher::Post([&] { journal.push_back("posted"); });
    // The hooks are added in the reverse of their running order, so the journal shows that the
    // phase decides and not the order of adding.
    app->AddHook(AppPhaseEnum::Layout, [&] { journal.push_back("layout"); });
    app->AddHook(AppPhaseEnum::Animate, [&] { journal.push_back("animate"); });
    // The two waits place one journal entry after the tweens and one after layout. Destroying the
    // probe in the last part shows that destruction is still handled in the same frame, after the
    // end-of-frame routines.
    auto routine = [&]() -> Routine {
        co_await NextFrame();
        journal.push_back("routine");
        co_await WaitEndOfFrame();
        journal.push_back("end of frame");
        GameObject::Destroy(probe->GetGameObject());
    };
    probe->StartRoutine(routine());
    // Drops the probe's Awake and OnEnable, which were logged when it was created.
    journal.clear();
    app->Step();
    EXPECT_EQ(journal, (Journal{"posted", "C.Pause:0", "C.Start", "C.Update", "tween", "routine", "animate", "layout",
                                "end of frame", "C.OnDisable", "C.OnDestroy"}));
}

TEST_F(AppTest, RunUntilStopsWhenThePredicateHolds) {
    EXPECT_TRUE(app->RunUntil([] { return Time::FrameCount() == 5; }, 10));
    EXPECT_EQ(Time::FrameCount(), 5u);
    // When the predicate does not come true, all 3 allowed frames run and the count goes from 5 to
    // 8.
    EXPECT_FALSE(app->RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8u);
}

} // namespace
