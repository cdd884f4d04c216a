// The shared widgets on their own: a headless app on the view platform with
// a "Global Controllers" object carrying the message box and the please-wait
// overlay, and a clock in frames of 1/60 s.
#pragma once

#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "core/widgets/PleaseWaitUIController.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace widget_test {

// Each test gets a fresh fixture, app and scene. The engine also keeps state for the whole
// process, so that is reset on both sides of a test.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::Reset();
        odlet::DebugHelper::SetDebugBuild(true);
        engine::AppConfig config;
        config.Headless = true;
        engine::WindowOptions window;
        window.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, window);
        // The builder has to be registered before LoadScene asks for it by name. It fills in box
        // and wait, which tests use without running a frame first.
        engine::SceneManager::Register("GlobalScene", [this](engine::Scene& scene) {
            engine::GameObject* controllers = scene.CreateObject("Global Controllers");
            box = odlet::MessageBoxUIController::AddTo(*controllers);
            wait = odlet::PleaseWaitUIController::AddTo(*controllers);
        });
        engine::SceneManager::LoadScene("GlobalScene");
    }

    void TearDown() override {
        // The app goes first, while the process state it was built on still exists; box and wait
        // must not be used afterwards.
        app.reset();
        engine::ProcessState::Reset();
    }

    // Rounds up to whole frames: 0.35 s is 21 frames, and 0.01 s still runs one.
    void RunSeconds(double seconds) { app->RunFrames(int(std::ceil(seconds * 60.0))); }

    // Every call adds another subscriber, so calling it twice in a test would count each close
    // twice.
    int SubscribeCloseCounter() {
        box->OnCloseEvent.Subscribe([this](const void*, const engine::NoArgs&) { ++closes; });
        return closes;
    }

    std::unique_ptr<engine::App> app;
    odlet::MessageBoxUIController* box = nullptr;
    odlet::PleaseWaitUIController* wait = nullptr;
    int closes = 0;
};

} // namespace widget_test
