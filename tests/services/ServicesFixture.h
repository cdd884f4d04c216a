// The services on their own: a headless app stepping 1/60 s with a "Global
// Controllers" object to put the service components on, a fresh data folder
// for the files they write, debug lines written, and every static owner back
// to its start around each test.
#pragma once

#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/runtime/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace services_test {

class ServicesTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        temp.emplace("services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        temp->UseAsDataFolder();
        odlet::DebugHelper::SetDebugBuild(true);
        MakeScene("GlobalScene");
        controllers = engine::GameObject::Create("Global Controllers");
    }

    // Runs the action once, from inside the next frame's updates: work it
    // posts then waits for the frame after, and an object it destroys is gone
    // by then, as when a scene goes away before a service answers.
    void DuringNextFrame(std::function<void()> action) {
        auto* driver = engine::GameObject::Create("Driver")->AddComponent<runtime_test::Recorder>(journal, "driver");
        driver->Actions["Update"] = [action](runtime_test::Recorder& self) {
            self.Actions.erase("Update");
            action();
        };
    }

    void TearDown() override {
        RuntimeTest::TearDown();
        temp.reset();
    }

    // Steps frames until the condition holds, for answers that come from a
    // worker thread; false when it still fails after a few seconds.
    bool StepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // How many captured lines hold the text.
    static int Lines(const engine::LogCapture& log, const std::string& text) {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.Message.find(text) != std::string::npos;
        return count;
    }

    std::optional<testing_support::TempFolder> temp;
    engine::GameObject* controllers = nullptr;
};

} // namespace services_test
