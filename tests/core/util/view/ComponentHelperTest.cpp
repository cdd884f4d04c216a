// Delayed calls: scaled time, and nothing once the component has gone.
#include "core/util/view/ComponentHelper.h"

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

// Checks that a delayed call queued on a component fires once after its delay in scaled game time,
// and is dropped when the component's object is deactivated or destroyed. Each test gets its own
// headless app and loaded scene, queues a lambda that raises the fixture's counter, then steps
// frames and reads the counter.
class Host : public engine::Component {};

class ComponentHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::Reset();
        engine::AppConfig config;
        config.Headless = true;
        app = std::make_unique<engine::App>(config);
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        app.reset();
        engine::SceneManager::Reset();
        // One test sets the scale to zero, so it is put back here for whichever test runs next.
        engine::Time::SetTimeScale(1);
    }

    std::unique_ptr<engine::App> app;
    Host* host = nullptr;
    int calls = 0;
};

TEST_F(ComponentHelperTest, TheActionRunsAfterItsScaledSeconds) {
    odlet::ComponentHelper::Invoke(
        host, [this] { ++calls; }, 0.5f);
    app->RunFrames(25);
    EXPECT_EQ(calls, 0);
    // The 25 frames already run count towards the wait. The 60 frames at scale zero add nothing,
    // so the 10 that follow only have to supply what is left of the 0.5 s.
    engine::Time::SetTimeScale(0);
    app->RunFrames(60);
    EXPECT_EQ(calls, 0) << "paused game time holds it";
    engine::Time::SetTimeScale(1);
    app->RunFrames(10);
    EXPECT_EQ(calls, 1);
    app->RunFrames(60);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(ComponentHelperTest, TheActionDiesWithItsComponent) {
    odlet::ComponentHelper::Invoke(
        host, [this] { ++calls; }, 0.2f);
    host->GetGameObject()->SetActive(false);
    app->RunFrames(30);
    EXPECT_EQ(calls, 0) << "deactivation stops the wait";

    host->GetGameObject()->SetActive(true);
    odlet::ComponentHelper::Invoke(
        host, [this] { ++calls; }, 0.2f);
    engine::GameObject::Destroy(host->GetGameObject());
    app->RunFrames(30);
    EXPECT_EQ(calls, 0);
    // A null component gives an empty handle to the caller, even with no delay.
    EXPECT_TRUE(odlet::ComponentHelper::Invoke(
                    nullptr, [this] { ++calls; }, 0)
                    .IsEmpty());
}

} // namespace
