// Scene changes behind the cover, from the menu the real start-up reaches:
// refusal while one runs, the cover-at-once variant, reloads, a change to a
// scene already there, and the clean-up of the shared widgets.
#include "StartupFixture.h"
#include "core/startup/TransitionUIController.h"
#include "game/view/GameUIController.h"
#include "menu/view/MenuUIController.h"

namespace startup_test {
namespace {

// Each test starts from the menu that a real start-up reaches. It starts one of the transition
// controller's routines on the active screen's component, steps frames until the controller
// reports that it is idle, then checks which scenes are loaded. The single controller serves every
// change, so overlapping requests have to be refused or cut in.
class TransitionTest : public StartupTest {
protected:
    // The order matters: the record and the accepted terms must be stored before StartApp reads
    // them, and SeedRecord comes first because it stops the app and sets the data folder again.
    // The controller is fetched last, since it belongs to the app that is now running.
    void SetUp() override {
        StartupTest::SetUp();
        // Past the tutorial, the menu stays until asked to change.
        SeedRecord();
        RememberTermsAccepted();
        StartApp();
        ASSERT_TRUE(RunUntil(IsMenuActive));
        transition = odlet::PersistenceManager::TransitionUIController();
    }

    // The screen component of the active scene, which hosts the routines.
    static engine::Component* Screen() {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        for (engine::GameObject* root : active->RootObjects())
            for (engine::Component* component : root->Components())
                if (dynamic_cast<odlet::MenuUIController*>(component) ||
                    dynamic_cast<odlet::GameUIController*>(component))
                    return component;
        // Null means that the active scene has neither screen. The tests use the result without a
        // check, so call this while the menu or the game scene is active.
        return nullptr;
    }

    // Counts over every loaded scene, not just the active one, so a leftover or doubled copy
    // behind the active scene shows up.
    static int CopiesOf(const char* name) {
        int copies = 0;
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
            copies += engine::SceneManager::GetSceneAt(i)->Name() == name;
        return copies;
    }

    // Call this after a transition has started: while the controller is idle the condition already
    // holds and nothing is waited for. A false result means that the change was still running
    // after 240 frames.
    bool RunUntilSettled() {
        return RunUntil([this] { return !transition->IsDoingATransition(); }, 240);
    }

    // Not owned: the object lives in the running app, so the pointer is of no use after StopApp or
    // another StartApp.
    odlet::TransitionUIController* transition = nullptr;
};

TEST_F(TransitionTest, AChangeAskedForDuringAnotherIsDropped) {
    engine::Component* menu = Screen();
    engine::RoutineHandle first =
        menu->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("GameScene"));
    // No frame has run since StartRoutine. The routine's first step runs inside that call and
    // already marks the transition as running.
    EXPECT_TRUE(transition->IsDoingATransition());
    app->RunFrames(3);
    engine::RoutineHandle second = menu->StartRoutine(transition->DoWaitTransitionReloadScene("MenuScene"));
    EXPECT_TRUE(second.IsFinished()) << "refused at once";
    engine::RoutineHandle third =
        menu->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("MenuScene"));
    EXPECT_TRUE(third.IsFinished());

    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(first.IsFinished());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "GameScene");
    // A dropped request that loaded its scene after all would show up here as an extra copy or as
    // a menu that is still loaded.
    EXPECT_EQ(CopiesOf("GameScene"), 1);
    EXPECT_EQ(CopiesOf("MenuScene"), 0);
    EXPECT_FALSE(transition->IsCoverActive());
    EXPECT_FLOAT_EQ(transition->CoverAlpha(), 0);
}

// A transition lasts until the cover has faded back, not just until the new scene is active. This
// test asks in the gap between those two moments.
TEST_F(TransitionTest, TheFadeBackAlsoRefusesANewChange) {
    engine::Component* menu = Screen();
    menu->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("GameScene"));
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->Name() == std::string("GameScene"); }));
    ASSERT_TRUE(transition->IsDoingATransition()) << "the cover is still fading back";
    // The host is looked up again because the active scene is now the game; the menu component
    // from above may have gone with its scene.
    engine::RoutineHandle early =
        Screen()->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("MenuScene"));
    EXPECT_TRUE(early.IsFinished());
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "GameScene");
}

TEST_F(TransitionTest, TheCoverAtOnceVariantCutsInOnARunningFade) {
    engine::Component* menu = Screen();
    menu->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("GameScene"));
    app->RunFrames(3);
    // Without a cover that is still partly clear, the jump to 1 below would prove nothing.
    ASSERT_LT(transition->CoverAlpha(), 1.0f);
    menu->StartRoutine(transition->DoWaitTransitionHideSceneASAPAndLoadScene("GameScene"));
    EXPECT_FLOAT_EQ(transition->CoverAlpha(), 1.0f) << "covered at once";
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "GameScene");
    // Both routines asked for the game scene, so a first one that kept going would leave two
    // copies.
    EXPECT_EQ(CopiesOf("GameScene"), 1);
    EXPECT_EQ(CopiesOf("MenuScene"), 0);
}

TEST_F(TransitionTest, AReloadReplacesTheSceneByAFreshCopy) {
    Screen()->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("GameScene"));
    ASSERT_TRUE(RunUntilSettled());
    // The name is the same before and after a reload, so the handle is what tells the fresh copy
    // from the old one.
    int before = engine::SceneManager::GetActiveScene()->Handle();
    Screen()->StartRoutine(transition->DoWaitTransitionReloadScene("GameScene"));
    ASSERT_TRUE(RunUntilSettled());
    app->RunFrames(2);
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    EXPECT_EQ(active->Name(), "GameScene");
    EXPECT_NE(active->Handle(), before);
    EXPECT_EQ(CopiesOf("GameScene"), 1);
}

TEST_F(TransitionTest, AChangeToALoadedSceneOnlyFadesAndCleansUp) {
    odlet::MessageBoxUIController* box = Box();
    int closes = 0;
    box->OnCloseEvent.Subscribe([&closes](const void*, const engine::NoArgs&) { ++closes; });
    // The box is opened before the change so that the clean-up has something to remove.
    box->Show("Title", "Text");
    int menuHandle = engine::SceneManager::GetActiveScene()->Handle();
    Screen()->StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene("MenuScene"));
    ASSERT_TRUE(RunUntilSettled());
    app->RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Handle(), menuHandle) << "the scenes are as they were";
    EXPECT_EQ(CopiesOf("MenuScene"), 1);
    EXPECT_FALSE(box->IsMessageBoxDisplayed()) << "the clean-up removed the box";
    // A clean-up that went through the box's ordinary close would have raised the event and made
    // this 1.
    EXPECT_EQ(closes, 0) << "without its close event";
}

} // namespace
} // namespace startup_test
