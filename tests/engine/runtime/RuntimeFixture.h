// Shared set-up for the runtime tests: a headless App stepping 1/60 s, a clean
// scene manager, and a component that writes every callback it gets into a
// journal (and can run a scripted action from any of them).
#pragma once

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/ProcessState.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runtime_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    // Scripted actions, keyed by callback name ("Awake", "Update", ...).
    std::map<std::string, std::function<void(Recorder&)>> Actions;
    bool RecordUpdates = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (RecordUpdates)
            Note("Update");
        else
            Run("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool v) override { Note(std::string("Focus:") + (v ? "1" : "0")); }
    void OnApplicationPause(bool v) override { Note(std::string("Pause:") + (v ? "1" : "0")); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& what) {
        _journal.push_back(_tag + "." + what);
        Run(what);
    }
    void Run(const std::string& what) {
        auto it = Actions.find(what);
        if (it == Actions.end()) return;
        // A copy: the action may remove itself from the map.
        const auto action = it->second;
        action(*this);
    }

    Journal& _journal;
    std::string _tag;
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::Reset();
        engine::AppConfig config;
        config.Headless = true;
        config.FixedDeltaTime = 1.0 / 60.0;
        app = std::make_unique<engine::App>(config);
    }
    void TearDown() override {
        app.reset();
        engine::ProcessState::Reset();
    }

    // Register and load an empty scene to put objects in.
    engine::Scene* MakeScene(const std::string& name = "Test") {
        engine::SceneManager::Register(name, [](engine::Scene&) {});
        return engine::SceneManager::LoadScene(name, true);
    }
    // Keep only the journal lines that start with a prefix (e.g. drop Pause:0).
    static Journal Without(const Journal& lines, const std::string& needle) {
        Journal kept;
        for (const auto& line : lines)
            if (line.find(needle) == std::string::npos) kept.push_back(line);
        return kept;
    }

    std::unique_ptr<engine::App> app;
    Journal journal;
};

} // namespace runtime_test
