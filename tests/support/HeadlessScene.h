// The fixture of the headless view tests: a fresh process, a headless app on
// a fixed step, one empty scene loaded and active, and (when asked for) a
// host object whose component runs the test's routines.
#pragma once

#include "engine/app/App.h"
#include "engine/base/ProcessState.h"
#include "engine/render/ViewPlatform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace testing_support {

class HeadlessSceneTest : public ::testing::Test {
protected:
    class Host : public engine::Component {};

    // The app stepping 1/framesPerSecond s a frame, and the named empty scene active.
    void OpenScene(const char* name, int framesPerSecond = 60) {
        _framesPerSecond = framesPerSecond;
        engine::ProcessState::Reset();
        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / framesPerSecond;
        engine::WindowOptions window;
        window.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, window);
        engine::SceneManager::Register(name, [](engine::Scene&) {});
        engine::SceneManager::LoadScene(name, true);
    }

    // The object whose component Run starts routines on.
    void AddHost() { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }

    void TearDown() override {
        app.reset();
        engine::ProcessState::Reset();
    }

    void Run(engine::Routine routine) { host->StartRoutine(std::move(routine)); }
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * _framesPerSecond + 0.5f)); }

    std::unique_ptr<engine::App> app;
    Host* host = nullptr;

private:
    int _framesPerSecond = 60;
};

} // namespace testing_support
