// A headless app stepping 1/60 s with one empty scene loaded, for the helpers
// that work on scene objects, routines and tweens.
#pragma once

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace util_test {

// A component that only hosts routines.
class Host : public engine::Component {};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::Reset();
        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / 60.0;
        app = std::make_unique<engine::App>(config);
        engine::SceneManager::Register("UtilTest", [](engine::Scene&) {});
        scene = engine::SceneManager::LoadScene("UtilTest", true);
    }
    void TearDown() override {
        app.reset();
        engine::ProcessState::Reset();
    }

    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    }

    std::unique_ptr<engine::App> app;
    engine::Scene* scene = nullptr;
};

} // namespace util_test
