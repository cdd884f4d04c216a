// Lifecycle order of components: creation, enable, first frame, update,
// disable, destroy, and the traps around activation and deferred destruction.
#include "RuntimeFixture.h"

using namespace engine;
using runtime_test::Journal;
using runtime_test::Recorder;

namespace {

// Runs small scenes through the fixture's headless app and compares the journal written by the
// Recorder components with an exact list, so a missing, extra or reordered callback fails the
// test. AddComponent and SetActive write lines at once, while starts, updates and deferred
// destroys need a step of the app, so the journal is often read both before and after one.
// Scripted actions run inside a callback, right after its line is written, and change the scene
// from there. A last fixture covers tweens whose target is destroyed.
class LifecycleTest : public runtime_test::RuntimeTest {};

TEST_F(LifecycleTest, ActiveObjectRunsCreationAndEnableAtOnceThenStartAndUpdateNextFrames) {
    MakeScene();
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(journal, "A");
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));

    app->Step();
    app->Step();
    // Pause:0 comes in the first frame, ahead of Start. Start and the first Update share that
    // frame, and the second frame adds only an Update.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.Pause:0", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    MakeScene();
    GameObject* object = GameObject::Create("A");
    auto* a = object->AddComponent<Recorder>(journal, "A");
    a->Actions["Update"] = [&](Recorder& self) {
        // Removes itself so that only one B is made. Recorder calls a copy of the action, so
        // erasing the map entry doesn't destroy the function that is running.
        self.Actions.erase("Update");
        GameObject::Create("B")->AddComponent<Recorder>(journal, "B");
    };
    app->Step();
    journal.clear();
    app->Step();
    // B was made during the previous frame's update, and its Awake and OnEnable lines were cleared
    // with the journal. Its Start now precedes even A's Update: pending starts run before the
    // frame's updates.
    EXPECT_EQ(Without(journal, "Pause"), (Journal{"B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForFirstActivationAndSetActiveIsSynchronous) {
    MakeScene();
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    // Only the parent is switched off. The child's own flag is untouched, yet its component stays
    // silent, because activity depends on the parent too.
    parent->SetActive(false);
    child->AddComponent<Recorder>(journal, "C");
    app->Step();
    EXPECT_TRUE(journal.empty()) << "nothing runs on an inactive object";

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable"})) << "before SetActive returns";

    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable"})) << "creation runs once";
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartUntilEnabled) {
    MakeScene();
    auto* a = GameObject::Create("A")->AddComponent<Recorder>(journal, "A");
    a->SetEnabled(false);
    app->RunFrames(2);
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    EXPECT_FALSE(a->IsActiveAndEnabled());

    a->SetEnabled(true);
    app->Step();
    EXPECT_EQ(Without(journal, "Pause"),
              (Journal{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroyChildrenFirst) {
    MakeScene();
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(journal, "P");
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    child->AddComponent<Recorder>(journal, "C");
    app->Step();
    journal.clear();

    GameObject::Destroy(parent);
    EXPECT_TRUE(journal.empty()) << "nothing happens before the end of the frame";
    EXPECT_TRUE(parent->IsDestroyed());
    app->Step();
    // Both objects still update in this frame. Disabling then goes parent first and destroying
    // child first, so a parent's OnDestroy runs after its child's.
    EXPECT_EQ(journal, (Journal{"P.Update", "C.Update", "P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}))
        << "an object lives until the end of the frame it is destroyed in";
    EXPECT_EQ(SceneManager::GetActiveScene()->NbObjects(), 0u);
}

TEST_F(LifecycleTest, DestroyNeverAwokenComponentRunsNoDestroyCallback) {
    MakeScene();
    GameObject* object = GameObject::Create("A");
    // Inactive before the component is added, so Awake never runs, and a component that was never
    // awoken gets no OnDestroy.
    object->SetActive(false);
    object->AddComponent<Recorder>(journal, "A");
    GameObject::Destroy(object);
    app->Step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
    MakeScene();
    GameObject* object = GameObject::Create("A");
    auto* a = object->AddComponent<Recorder>(journal, "A");
    a->RecordUpdates = false;
    GameObject::Destroy(object, 0.5f);
    // At 1/60 s a frame, 0.5 s is 30 frames: after 29 (about 0.483 s) the object can still be
    // found, and the 30th removes it.
    app->RunFrames(29);
    EXPECT_EQ(SceneManager::Find("A"), object);
    app->Step();
    EXPECT_EQ(SceneManager::Find("A"), nullptr);
    EXPECT_EQ(journal.back(), "A.OnDestroy");
}

TEST_F(LifecycleTest, MutationsInsideCallbacksAreSafe) {
    MakeScene();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<Recorder>(journal, "A");
    auto* rb = b->AddComponent<Recorder>(journal, "B");
    rb->RecordUpdates = false;
    // A's update deactivates B, destroys itself and adds a component to B.
    ra->Actions["Update"] = [&](Recorder&) {
        // B.OnDisable runs inside this call, and its action asks for B's destruction before the
        // next line asks for A's. That is why B goes first in the expected list.
        b->SetActive(false);
        GameObject::Destroy(a);
        // B is inactive and already due for destruction, so B2 is never awoken and leaves no line
        // at all, not even on teardown.
        b->AddComponent<Recorder>(journal, "B2");
    };
    rb->Actions["OnDisable"] = [&](Recorder&) { GameObject::Destroy(b); };
    app->RunFrames(2);
    EXPECT_EQ(Without(journal, "Pause"),
              (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update",
                       "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}))
        << "destroys run in the order they were asked for";
    EXPECT_EQ(SceneManager::GetActiveScene()->NbObjects(), 0u);
}

TEST_F(LifecycleTest, SceneUnloadTearsDownEveryObject) {
    SceneManager::Register("Level", [&](Scene& scene) {
        GameObject* root = scene.CreateObject("Root");
        root->AddComponent<Recorder>(journal, "Root");
        GameObject::Create("Leaf", root->GetTransform())->AddComponent<Recorder>(journal, "Leaf");
    });
    Scene* scene = SceneManager::LoadScene("Level", true);
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Leaf.Awake", "Leaf.OnEnable"}))
        << "creation after the whole scene is built";
    journal.clear();

    auto op = SceneManager::UnloadSceneAsync(scene);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("Level"));
    // The scene stopped counting as loaded at once, but its objects live through one more frame:
    // they start, update, and are torn down at its end.
    app->Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Without(journal, "Pause"),
              (Journal{"Root.Start", "Leaf.Start", "Root.Update", "Leaf.Update", "Root.OnDisable", "Leaf.OnDisable",
                       "Leaf.OnDestroy", "Root.OnDestroy"}));
    EXPECT_EQ(SceneManager::SceneCount(), 0);
}

TEST_F(LifecycleTest, InstantiateWakesTheTreeOnlyOnceItIsBuilt) {
    MakeScene();
    GameObject* holder = GameObject::Create("Holder");
    bool childSeenInAwake = false;
    GameObject::Template tmpl = [&](Transform* parent) {
        GameObject* root = GameObject::Create("Root", parent);
        root->GetTransform()->SetLocalPosition({1, 2, 0});
        auto* r = root->AddComponent<Recorder>(journal, "Root");
        // Root gets its component before Child exists. Had Awake run inside AddComponent, as it
        // does for an active object made outside a template, FindChild would return null here.
        r->Actions["Awake"] = [&](Recorder& self) {
            childSeenInAwake = self.GetGameObject()->GetTransform()->FindChild("Child") != nullptr;
        };
        GameObject::Create("Child", root->GetTransform());
        return root;
    };
    GameObject* made = GameObject::Instantiate(tmpl, holder->GetTransform());
    EXPECT_TRUE(childSeenInAwake);
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable"}));
    EXPECT_EQ(made->GetTransform()->Parent(), holder->GetTransform());

    GameObject* placed = GameObject::Instantiate(tmpl, Vec3{5, 5, 0}, holder->GetTransform());
    EXPECT_EQ(placed->GetTransform()->Position(), (Vec3{5, 5, 0}));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponentsAndQuitPrecedesTeardown) {
    MakeScene();
    GameObject::Create("A")->AddComponent<Recorder>(journal, "A")->RecordUpdates = false;
    auto* off = GameObject::Create("Off")->AddComponent<Recorder>(journal, "Off");
    off->SetEnabled(false);
    app->Step();
    journal.clear();

    app->InjectEvent({AppEventKindEnum::Focus, false});
    app->InjectEvent({AppEventKindEnum::Pause, true});
    app->Step();
    EXPECT_EQ(journal, (Journal{"A.Focus:0", "A.Pause:1"}));

    journal.clear();
    app->Quit();
    EXPECT_FALSE(app->Step());
    // Off was awoken before it was disabled, so it still gets OnDestroy, but no Quit and no second
    // OnDisable.
    EXPECT_EQ(journal, (Journal{"A.Quit", "A.OnDisable", "A.OnDestroy", "Off.OnDestroy"}));
    EXPECT_FALSE(app->IsRunning());
}

} // namespace

namespace {

class TweenTargetTest : public runtime_test::RuntimeTest {};

TEST_F(TweenTargetTest, DestroyDropsTheTweensOfTheObjectItsTransformAndComponentsSilently) {
    MakeScene();
    GameObject* icon = GameObject::Create("Icon");
    auto* recorder = icon->AddComponent<Recorder>(journal, "Icon");
    recorder->RecordUpdates = false;
    float value = 0;
    int completions = 0;
    // The four tweens differ only in their target. Each lasts 5 s and the test runs two frames, so
    // none can complete by itself; a completion could only come from the destruction.
    auto tweenOn = [&](const void* target) {
        return TweenManager::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f)
            ->SetTarget(target)
            ->OnComplete([&] { ++completions; });
    };
    TweenPtr onObject = tweenOn(icon);
    TweenPtr onTransform = tweenOn(icon->GetTransform());
    TweenPtr onComponent = tweenOn(recorder);
    // A control: this address belongs to no part of the icon, so the tween has to survive.
    TweenPtr unrelated = tweenOn(&value);
    app->Step();
    GameObject::Destroy(icon);
    app->Step();
    EXPECT_FALSE(onObject->IsActive());
    EXPECT_FALSE(onTransform->IsActive());
    EXPECT_FALSE(onComponent->IsActive());
    EXPECT_TRUE(unrelated->IsActive());
    EXPECT_EQ(completions, 0);
}

} // namespace
