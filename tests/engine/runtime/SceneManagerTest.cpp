// Scene operations: synchronous and queued loads, activation held back at
// 0.9, FIFO order with a held load blocking, unloads, reloads, the active
// scene and lookups across scenes.
#include "RuntimeFixture.h"

using namespace engine;
using runtime_test::Journal;
using runtime_test::Recorder;

namespace {

// Registers four scene builders before each test but loads none of them, so every test picks its
// own scenes and load order. The journal collects entries of the form "scene.event" from the
// Recorder in each scene, and the order checks compare those entries.
class SceneManagerTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Each scene holds one object named after it, plus a shared name.
        for (const char* name : {"Loading", "Global", "Menu", "Game"}) {
            // The builder runs later, at each load, so the name is captured by value. The pointer
            // stays valid because it points to a string literal.
            SceneManager::Register(name, [this, name](Scene& scene) {
                scene.CreateObject(std::string(name) + " Root")->AddComponent<Recorder>(journal, name);
                scene.CreateObject("Shared");
            });
        }
    }
};

TEST_F(SceneManagerTest, SynchronousLoadBuildsInsideTheCallAndSetsTheFirstSceneActive) {
    Scene* loading = SceneManager::LoadScene("Loading", true);
    // Awake and OnEnable fire inside the builder, as the component is added. Start is missing from
    // the journal because it waits for the next frame.
    EXPECT_EQ(journal, (Journal{"Loading.Awake", "Loading.OnEnable"}));
    Scene* global = SceneManager::LoadScene("Global", true);
    EXPECT_EQ(SceneManager::GetActiveScene(), loading) << "additive loads keep the active scene";
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1), global);
    EXPECT_EQ(SceneManager::Find("Global Root")->GetScene(), global);
    EXPECT_EQ(SceneManager::Find("Shared")->GetScene(), loading) << "scenes are searched in load order";
    EXPECT_EQ(SceneManager::Find("Nobody"), nullptr);

    SceneManager::Find("Global Root")->SetActive(false);
    EXPECT_EQ(SceneManager::Find("Global Root"), nullptr) << "only active objects are found";
}

TEST_F(SceneManagerTest, SingleModeLoadUnloadsTheOthersAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Loading", true);
    Scene* menu = SceneManager::LoadScene("Menu", false);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    // The old scene stops counting as loaded as soon as the call returns, although its objects are
    // torn down later, during the Step below.
    EXPECT_FALSE(SceneManager::IsSceneLoaded("Loading"));
    app->Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Loading.OnDestroy"), journal.end());
}

TEST_F(SceneManagerTest, HeldBackLoadStopsAtPointNineAndBlocksTheOperationsBehindIt) {
    Scene* loading = SceneManager::LoadScene("Loading", true);
    auto menu = SceneManager::LoadSceneAsync("Menu", true);
    // This has to come before the first frame: a load that is not held back finishes within a
    // single Step, as OperationsRunInTheOrderTheyWereQueued shows.
    menu->SetAllowSceneActivation(false);
    EXPECT_EQ(menu->Progress(), 0.0f);

    // Three frames are more than a free load needs, so a progress still at 0.9 shows the hold and
    // not a slow load.
    app->RunFrames(3);
    EXPECT_FLOAT_EQ(menu->Progress(), 0.9f);
    EXPECT_FALSE(menu->IsDone());
    EXPECT_FALSE(SceneManager::IsSceneLoaded("Menu"));

    // The loading scene's own unload queues behind the held load...
    auto unload = SceneManager::UnloadSceneAsync(loading);
    app->RunFrames(3);
    EXPECT_FALSE(unload->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene(), loading);

    // ...so once activation is allowed the menu activates first, then the
    // loading scene goes at the end of that same frame.
    menu->SetAllowSceneActivation(true);
    app->Step();
    EXPECT_TRUE(menu->IsDone());
    EXPECT_FALSE(menu->HasFailed());
    EXPECT_TRUE(unload->IsDone());
    ASSERT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Menu") << "the first remaining scene becomes active";
}

TEST_F(SceneManagerTest, OperationsRunInTheOrderTheyWereQueued) {
    auto game = SceneManager::LoadSceneAsync("Game", true);
    auto menu = SceneManager::LoadSceneAsync("Menu", true);
    app->Step();
    // An assert, because the lines below dereference both scenes and would crash if a load had not
    // finished.
    ASSERT_TRUE(game->IsDone() && menu->IsDone());
    EXPECT_EQ(SceneManager::GetSceneAt(0)->Name(), "Game");
    EXPECT_EQ(SceneManager::GetSceneAt(1)->Name(), "Menu");
    // One Step covers both loads and the frame's own work. Game is fully built before Menu, but
    // then both Starts run before the first Update. Pause entries are filtered out because a
    // recorder also logs Pause:0 ahead of its Start.
    EXPECT_EQ(Without(journal, "Pause"), (Journal{"Game.Awake", "Game.OnEnable", "Menu.Awake", "Menu.OnEnable",
                                                  "Game.Start", "Menu.Start", "Game.Update", "Menu.Update"}));
}

TEST_F(SceneManagerTest, ReloadLoadsAFreshCopyWhileTheOldOneUnloads) {
    Scene* first = SceneManager::LoadScene("Game", true);
    app->Step();
    journal.clear();

    // The unload is only queued here. Two scenes named "Game" therefore exist until the Step
    // below, and the first pointer is still valid when its handle is read.
    SceneManager::UnloadSceneAsync(first);
    Scene* second = SceneManager::LoadScene("Game", true);
    EXPECT_NE(first->Handle(), second->Handle());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), second) << "name queries see the copy that stays";
    EXPECT_EQ(SceneManager::Find("Game Root")->GetScene(), second);

    app->Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), second);
    // The two Updates come from the two copies: the old one still gets its last frame before
    // OnDisable and OnDestroy. Awake, OnEnable and Start belong to the new copy, since the journal
    // was cleared after the old one had started.
    EXPECT_EQ(Without(journal, "Pause"), (Journal{"Game.Awake", "Game.OnEnable", "Game.Start", "Game.Update",
                                                  "Game.Update", "Game.OnDisable", "Game.OnDestroy"}));
}

TEST_F(SceneManagerTest, RoutineWaitsForAnAsyncLoad) {
    Scene* loading = SceneManager::LoadScene("Loading", true);
    auto* host = SceneManager::Find("Loading Root")->GetComponent<Recorder>();
    std::shared_ptr<AsyncOperation> op;
    // A coroutine reads its captures through the lambda object, so the lambda and the captured
    // locals must outlive the routine. Calling a temporary lambda instead would leave the resumed
    // routine with dangling references.
    auto routine = [&]() -> Routine {
        op = SceneManager::LoadSceneAsync("Global", true);
        co_await WaitAsync(*op);
        journal.push_back("loaded " + std::to_string(SceneManager::IsSceneLoaded("Global")));
    };
    host->StartRoutine(routine());
    journal.clear();
    app->Step();
    // One Step is enough for the load to finish and the waiting routine to resume, which happens
    // after Start. The filters drop the Update entries and those of the new scene, leaving only
    // the host's events and the routine's own line.
    EXPECT_EQ(Without(Without(journal, "Update"), "Global."),
              (Journal{"Loading.Pause:0", "Loading.Start", "loaded 1"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), loading);
}

TEST_F(SceneManagerTest, BadRequestsFailSoftly) {
    LogCapture capture;
    EXPECT_EQ(SceneManager::LoadScene("Nowhere", true), nullptr);
    auto load = SceneManager::LoadSceneAsync("Nowhere", true);
    // A refused load reports done as well as failed, so callers must check HasFailed to tell it
    // from a success.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->HasFailed());
    // "Menu" is registered but not loaded at this point, so there is nothing to unload.
    auto unload = SceneManager::UnloadSceneAsync("Menu");
    EXPECT_TRUE(unload->HasFailed());
    Scene* menu = SceneManager::LoadScene("Menu", true);
    SceneManager::UnloadSceneAsync(menu);
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(menu)->HasFailed()) << "a second unload of one scene";
    // Four requests fail above, two loads of an unknown name and two unloads, and together they
    // log two errors and two warnings.
    EXPECT_EQ(capture.Count(LogKind::Error), 2u);
    EXPECT_EQ(capture.Count(LogKind::Warning), 2u);
    app->Step();
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    // New objects go into the active scene. The last scene went in the Step above, so there is
    // nowhere to put this one.
    EXPECT_EQ(GameObject::Create("Orphan"), nullptr);
}

TEST_F(SceneManagerTest, ObjectsFollowTheirParentIntoAnotherScene) {
    Scene* menu = SceneManager::LoadScene("Menu", true);
    Scene* global = SceneManager::LoadScene("Global", true);
    // Panel lands in the menu scene, which was loaded first and stayed active through the second
    // load.
    GameObject* panel = GameObject::Create("Panel");
    GameObject::Create("Label", panel->GetTransform());
    EXPECT_EQ(panel->GetScene(), menu);
    panel->GetTransform()->SetParent(SceneManager::Find("Global Root")->GetTransform());
    EXPECT_EQ(panel->GetScene(), global);
    EXPECT_EQ(panel->GetTransform()->GetChild(0)->GetGameObject()->GetScene(), global);

    // Unloading the old scene checks that ownership really moved: a Label still owned by the menu
    // scene would be destroyed with it.
    SceneManager::UnloadSceneAsync(menu);
    app->Step();
    EXPECT_NE(SceneManager::Find("Label"), nullptr) << "moved objects survive their old scene";
}

} // namespace
