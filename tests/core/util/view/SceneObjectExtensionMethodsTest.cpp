// Guarded lookups and the tree-wide operations on scene objects: which
// objects each one reaches, and what it reports on bad input.
#include "core/util/view/SceneObjectExtensionMethods.h"

#include "SceneFixture.h"
#include "engine/render/SceneRenderers.h"

#include <cmath>

namespace {

using namespace odlet;
using engine::Color;
using engine::GameObject;
using engine::LogKind;
using engine::MeshRenderer;
using Ext = SceneObjectExtensionMethods;

// Checks the helpers that look up components and change whole object trees: destruction, activity,
// sorting, layers and vertex colours. Tests build small hierarchies in the scene of the shared
// fixture, call one helper, then read each object's own state to see how far the call reached.
// Derived fixtures add a tree with a gap in its renderers and a mesh that is only partly coloured.
// Error handling is checked by capturing the log and counting entries by kind.
class Marker : public engine::Component {};

class SceneObjectExtensionMethodsTest : public util_test::SceneFixture {};

TEST_F(SceneObjectExtensionMethodsTest, SafeGetComponentReportsNullObjectsAndOptionallyMissingComponents) {
    GameObject* bare = Make("Bare");
    GameObject* marked = Make("Marked");
    Marker* marker = marked->AddComponent<Marker>();
    // A null object is an error whether or not the warning is asked for; the flag only governs the
    // report for a component missing from a valid object.
    struct Case {
        const char* name;
        GameObject* object;
        bool warn;
        Marker* expected;
        size_t errors, warnings;
    } cases[] = {
        {"null object", nullptr, true, nullptr, 1, 0},
        {"null object, no warning asked", nullptr, false, nullptr, 1, 0},
        {"missing, warning asked", bare, true, nullptr, 0, 1},
        {"missing, no warning asked", bare, false, nullptr, 0, 0},
        {"present", marked, true, marker, 0, 0},
    };
    for (const Case& c : cases) {
        // The capture lives for one case, so each case's counts start from zero.
        engine::LogCapture log;
        EXPECT_EQ(Ext::SafeGetComponent<Marker>(c.object, c.warn), c.expected) << c.name;
        EXPECT_EQ(log.Count(LogKind::Error), c.errors) << c.name;
        EXPECT_EQ(log.Count(LogKind::Warning), c.warnings) << c.name;
        if (c.errors) {
            EXPECT_TRUE(log.Contains(LogKind::Error, "Couldn't get component on a null game object"));
        }
        if (c.warnings) {
            EXPECT_TRUE(log.Contains(LogKind::Warning, "Marker")) << "names the type";
            EXPECT_TRUE(log.Contains(LogKind::Warning, "\"Bare\"")) << "names the object";
        }
    }
    EXPECT_TRUE(Ext::HasComponent<Marker>(marked));
    EXPECT_FALSE(Ext::HasComponent<Marker>(bare));
    EXPECT_FALSE(Ext::HasComponent<Marker>(nullptr));
}

TEST_F(SceneObjectExtensionMethodsTest, DestroyChildrenTakesOnlyTheDirectChildrenAtTheEndOfTheFrame) {
    GameObject* parent = Make("Parent");
    GameObject* a = Make("A", parent);
    GameObject* b = Make("B", parent);
    Make("A1", a);
    Ext::DestroyChildren(parent);
    // Destruction is marked at once, but the children stay in the hierarchy until the frame ends.
    // That is why the child count is read only after the step.
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_FALSE(parent->IsDestroyed());
    app->Step();
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(scene->NbObjects(), 1u) << "the grandchild goes with its parent";

    engine::LogCapture log;
    Ext::DestroyChildren(nullptr);
    EXPECT_TRUE(log.Contains(LogKind::Error, "Can't destroy children on a null game object"));
}

TEST_F(SceneObjectExtensionMethodsTest, DeactivateAllChildrenExceptLeavesExactlyThatChildActive) {
    GameObject* parent = Make("Parent");
    GameObject* a = Make("A", parent);
    GameObject* b = Make("B", parent);
    GameObject* c = Make("C", parent);
    // The child to keep starts hidden, so the call has to switch it on and not merely skip it.
    b->SetActive(false);
    Ext::DeactivateAllChildrenExcept(parent, b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_TRUE(parent->ActiveSelf());
    // Naming an object that is not a child hides them all.
    Ext::DeactivateAllChildrenExcept(parent, parent);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(SceneObjectExtensionMethodsTest, ActivityIsSetOnTheObjectAndEveryDescendant) {
    GameObject* root = Make("Root");
    GameObject* child = Make("Child", root);
    GameObject* grandchild = Make("Grandchild", child);
    // The grandchild's own flag is cleared first, so activating only the root would leave it
    // hidden and fail the next check.
    grandchild->SetActive(false);

    Ext::ActivateAllChildren(root);
    for (GameObject* o : {root, child, grandchild}) EXPECT_TRUE(o->ActiveInHierarchy()) << o->Name();

    Ext::DeactiveAllChildren(root);
    // The own flag is read here because a hidden root alone would make every descendant inactive
    // in the hierarchy, which would not prove that each was switched off.
    for (GameObject* o : {root, child, grandchild}) EXPECT_FALSE(o->ActiveSelf()) << o->Name();

    // Showing a branch again shows what was hidden below it, not what is above.
    Ext::SetSceneObjectActiveRecursively(child, true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(grandchild->ActiveSelf());
    // The child's own flag is now set, yet it is still not visible in the scene, because the root
    // above it remains off.
    EXPECT_FALSE(root->ActiveSelf());
}

// Root (renderer) -> A (renderer) -> A1 (renderer)
//                 -> B (none)     -> B1 (renderer, inactive)
class RendererTreeTest : public SceneObjectExtensionMethodsTest {
protected:
    // B is left without a renderer on purpose: it is the gap that separates the operations that
    // stop there from those that pass through. B1 is hidden to show whether inactive objects are
    // reached too.
    void SetUp() override {
        SceneObjectExtensionMethodsTest::SetUp();
        root = Make("Root");
        a = Make("A", root);
        a1 = Make("A1", a);
        b = Make("B", root);
        b1 = Make("B1", b);
        for (GameObject* o : {root, a, a1, b1}) o->AddComponent<MeshRenderer>()->SortingOrder = 10;
        b1->SetActive(false);
    }
    // There is no renderer to return for B, so the result may be dereferenced only for the other
    // four objects.
    static MeshRenderer* R(GameObject* o) { return o->GetComponent<MeshRenderer>(); }

    GameObject *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr, *b1 = nullptr;
};

// The walk goes on only below objects that have a renderer. The branch through A is changed down
// to A1, while B1 keeps layer 0 although it has a renderer of its own.
TEST_F(RendererTreeTest, SortingLayerDescentStopsAtAnObjectWithoutARenderer) {
    Ext::SetSceneObjectSortingLayerRecursively(root, 3);
    EXPECT_EQ(R(root)->SortingLayer, 3);
    EXPECT_EQ(R(a)->SortingLayer, 3);
    EXPECT_EQ(R(a1)->SortingLayer, 3);
    EXPECT_EQ(R(b1)->SortingLayer, 0) << "B has no renderer, so nothing below it changes";

    // Starting at an object without a renderer changes nothing at all.
    Ext::SetSceneObjectSortingLayerRecursively(b, 5);
    EXPECT_EQ(R(b1)->SortingLayer, 0);
}

// The value is an offset, not a new order: 10 + 5 = 15 on all four, then 15 - 20 = -5 on A and A1
// only. Unlike the sorting layer, the shift passes through B and reaches the inactive B1.
TEST_F(RendererTreeTest, SortingOrderShiftsEveryRendererOfTheTree) {
    Ext::SetSortingOrderRecursively(root, 5);
    for (GameObject* o : {root, a, a1, b1}) EXPECT_EQ(R(o)->SortingOrder, 15) << o->Name();
    Ext::SetSortingOrderRecursively(a, -20);
    EXPECT_EQ(R(a)->SortingOrder, -5);
    EXPECT_EQ(R(a1)->SortingOrder, -5);
    EXPECT_EQ(R(root)->SortingOrder, 15);
}

TEST_F(RendererTreeTest, LayerGoesToTheWholeTreeOnlyWhenAsked) {
    struct Case {
        bool withChildren;
        int expectedBelow;
    } cases[] = {{false, 0}, {true, 8}};
    for (const Case& c : cases) {
        // Every layer goes back to 0 before each case, so a value of 8 below the root can only
        // come from the call under test.
        for (GameObject* o : {root, a, a1, b, b1}) o->SetLayer(0);
        Ext::SetLayer(root, 8, c.withChildren);
        EXPECT_EQ(root->Layer(), 8);
        // B is included here, since an object's layer does not depend on having a renderer.
        for (GameObject* o : {a, a1, b, b1}) EXPECT_EQ(o->Layer(), c.expectedBelow) << o->Name();
    }
}

TEST_F(SceneObjectExtensionMethodsTest, NullObjectsAreReportedByTheTreeOperations) {
    engine::LogCapture log;
    Ext::DeactivateAllChildrenExcept(nullptr, nullptr);
    Ext::SetSceneObjectActiveRecursively(nullptr, true);
    Ext::SetSceneObjectSortingLayerRecursively(nullptr, 1);
    Ext::SetSortingOrderRecursively(nullptr, 1);
    Ext::SetLayer(nullptr, 1, true);
    // Five calls give five errors, so each operation reports its null object exactly once and
    // returns without crashing.
    EXPECT_EQ(log.Count(LogKind::Error), 5u);
}

// Sets up a three-vertex mesh on a renderer and a separate object to host the routine, so the
// colour change runs independently of the shape's own components. The mesh is shared with the
// fixture, which lets tests read the colours directly.
class VertexColorTest : public SceneObjectExtensionMethodsTest {
protected:
    void SetUp() override {
        SceneObjectExtensionMethodsTest::SetUp();
        shape = Make("Shape");
        mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        // Only the first vertex has a colour; the others read as white.
        mesh->SetColors({Color(1, 0, 0, 1)});
        shape->AddComponent<MeshRenderer>()->SharedMesh = mesh;
        host = Make("Host")->AddComponent<util_test::Host>();
    }
    // Compares channel by channel with a small tolerance, since the blend factor is built from
    // frame times and need not be exactly one half.
    static void ExpectColor(Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
    }

    GameObject* shape = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    util_test::Host* host = nullptr;
};

TEST_F(VertexColorTest, VertexColoursBlendFromTheirOwnStartToTheEndAndLandOnIt) {
    const Color end(0, 0, 1, 0);
    // One second at 60 frames a second: the first step runs inside StartRoutine,
    // with the frame time of the frame it starts in.
    app->Step();
    engine::RoutineHandle handle = host->StartRoutine(Ext::DoChangeVerticesColor(shape, end, 1.0f));
    // The step inside StartRoutine plus these 29 make 30 of 60 frames, a blend of 0.5. The red
    // vertex should then be (0.5, 0, 0.5, 0.5) and a white one (0.5, 0.5, 1, 0.5).
    app->RunFrames(29);
    // The mesh began with one colour for three vertices, so the routine must have filled the list
    // up. Stopping here on a mismatch also protects the indexing below.
    ASSERT_EQ(mesh->Colors().size(), 3u);
    ExpectColor(mesh->Colors()[0], Color::Lerp(Color(1, 0, 0, 1), end, 0.5f), "coloured vertex, halfway");
    ExpectColor(mesh->Colors()[1], Color::Lerp(Color::White(), end, 0.5f), "uncoloured vertex, halfway");
    // That makes 70 frames in all, past the 60 needed, so the blend must hold at the end colour
    // and not run beyond it.
    app->RunFrames(40);
    EXPECT_TRUE(handle.IsFinished());
    for (const Color& c : mesh->Colors()) ExpectColor(c, end, "at the end");
}

TEST_F(VertexColorTest, ZeroDurationLandsAtOnceAndAnObjectWithoutMeshIsReported) {
    app->Step();
    host->StartRoutine(Ext::DoChangeVerticesColor(shape, Color::Black(), 0.0f));
    // No frame is run in between: the routine's first step, taken inside StartRoutine, already
    // writes the end colour.
    for (const Color& c : mesh->Colors()) ExpectColor(c, Color::Black(), "zero duration");

    engine::LogCapture log;
    engine::RoutineHandle handle = host->StartRoutine(Ext::DoChangeVerticesColor(Make("Empty"), Color::Black(), 1));
    // Without a mesh the routine ends in its first step, so the one-second duration is never
    // waited out.
    EXPECT_TRUE(handle.IsFinished());
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
}

} // namespace
