// The service stand-ins on their own: a headless app stepping 1/60 s with a
// "Global Controllers" object to put the service components on, debug lines
// written, and every static owner back to its start around each test.
#pragma once

#include "core/util/DebugHelper.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/runtime/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace services_test {

class ServicesTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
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

    // How many captured lines hold the text.
    static int Lines(const engine::LogCapture& log, const std::string& text) {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.Message.find(text) != std::string::npos;
        return count;
    }

    engine::GameObject* controllers = nullptr;
};

} // namespace services_test
