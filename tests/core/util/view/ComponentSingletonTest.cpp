// The component singleton: made on demand, the first instance kept and the
// others destroyed, flags across destruction, and persistence across scenes.
#include "core/util/view/ComponentSingleton.h"

#include "SceneFixture.h"
#include "engine/scene/AsyncOperation.h"

namespace {

using namespace odlet;
using engine::GameObject;
using engine::SceneManager;

// One type per test, since each type keeps its own instance and flags.
class MadeOnDemand : public ComponentSingleton<MadeOnDemand> {};
class SecondOneLeaves : public ComponentSingleton<SecondOneLeaves> {};
class FoundTwice : public ComponentSingleton<FoundTwice> {
protected:
    void Awake() override {} // does not register: see the test
};
class MadeWhileBuilding : public ComponentSingleton<MadeWhileBuilding> {};
class Reborn : public ComponentSingleton<Reborn> {};
class Lasting : public ComponentSingleton<Lasting> {};
class NotARoot : public ComponentSingleton<NotARoot> {};

class ComponentSingletonTest : public util_test::SceneFixture {};

TEST_F(ComponentSingletonTest, InstanceMakesAnObjectNamedAfterTheTypeOnlyOnce) {
    EXPECT_FALSE(MadeOnDemand::Instantiated());
    MadeOnDemand* instance = MadeOnDemand::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetGameObject()->Name(), "MadeOnDemand");
    EXPECT_TRUE(MadeOnDemand::Instantiated());
    EXPECT_EQ(MadeOnDemand::Instance(), instance);
    EXPECT_EQ(scene->NbObjects(), 1u);
}

TEST_F(ComponentSingletonTest, ALaterInstanceDestroysItsOwnObjectAndLeavesTheFirstInPlace) {
    GameObject* first = Make("First");
    auto* kept = first->AddComponent<SecondOneLeaves>();
    GameObject* second = Make("Second");
    second->AddComponent<SecondOneLeaves>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(first->IsDestroyed());
    app->Step(); // the surplus copy is torn down: its destruction must not touch the flags
    EXPECT_TRUE(SecondOneLeaves::Instantiated());
    EXPECT_FALSE(SecondOneLeaves::Destroyed());
    EXPECT_EQ(SecondOneLeaves::Instance(), kept);
    EXPECT_EQ(scene->NbObjects(), 1u) << "no new object was made";
}

TEST_F(ComponentSingletonTest, CreateInstanceKeepsTheFirstFoundAndDestroysTheOthersWithAWarning) {
    // Awake copies that never registered, as happens when a subclass's Awake
    // forgets the base call, leave several instances for the lookup to settle.
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    GameObject* c = Make("C", a);
    for (GameObject* o : {a, b, c}) o->AddComponent<FoundTwice>();
    // A second copy on the kept object's own object goes alone.
    auto* sameObject = a->AddComponent<FoundTwice>();
    engine::LogCapture log;
    FoundTwice* instance = FoundTwice::Instance();
    EXPECT_EQ(instance, a->GetComponents<FoundTwice>().front());
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_TRUE(sameObject->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_TRUE(c->IsDestroyed());
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning,
                             "There is more than one instance of Singleton of type \"FoundTwice\". Keeping the "
                             "first one. Destroying the others."));
    app->Step();
    EXPECT_EQ(FoundTwice::Instance(), instance);
    EXPECT_TRUE(FoundTwice::Instantiated());
}

TEST_F(ComponentSingletonTest, AnInstanceAskedForWhileASceneIsBuiltIsThereAtOnce) {
    MadeWhileBuilding* instance = nullptr;
    SceneManager::Register("Building", [&](engine::Scene&) { instance = MadeWhileBuilding::Instance(); });
    SceneManager::LoadScene("Building", true);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(MadeWhileBuilding::Instance(), instance);
    EXPECT_FALSE(instance->IsDestroyed()) << "waking later, it knows it is the instance";
}

TEST_F(ComponentSingletonTest, DestroyingTheInstanceClearsItAndTheNextCallMakesAnother) {
    Reborn* first = Reborn::Instance();
    GameObject::Destroy(first->GetGameObject());
    app->Step();
    EXPECT_TRUE(Reborn::Destroyed());
    EXPECT_FALSE(Reborn::Instantiated());
    Reborn* second = Reborn::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Reborn::Instantiated());
    EXPECT_FALSE(Reborn::Destroyed());
    EXPECT_FALSE(second->IsDestroyed());
}

TEST_F(ComponentSingletonTest, APersistentInstanceOutlivesTheSceneItWasMadeIn) {
    // The flag is set in the scene before the component wakes.
    GameObject* object = Make("Lasting");
    object->SetActive(false);
    object->AddComponent<Lasting>()->Persistent = true;
    object->SetActive(true);
    EXPECT_NE(object->GetScene(), scene);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene) << "the lasting scene does not take the active place";

    SceneManager::UnloadSceneAsync(scene);
    app->RunFrames(3);
    EXPECT_FALSE(SceneManager::IsSceneLoaded("UtilTest"));
    ASSERT_TRUE(Lasting::Instantiated());
    EXPECT_EQ(Lasting::Instance()->GetGameObject(), object);
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(ComponentSingletonTest, OnlyARootObjectIsMovedOutOfItsScene) {
    GameObject* parent = Make("Parent");
    GameObject* child = Make("Child", parent);
    child->SetActive(false);
    child->AddComponent<NotARoot>()->Persistent = true;
    engine::LogCapture log;
    child->SetActive(true);
    EXPECT_EQ(child->GetScene(), scene);
    EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 1u);
}

} // namespace
