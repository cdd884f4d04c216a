// A headless app stepping 1/100 s with one scene and a canvas, for the
// tutorial's overlays; Run starts a routine on a host of the test's own.
#pragma once

#include "engine/app/App.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
class Canvas;
class Transform;
} // namespace engine

namespace odlet {

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::RoutineHandle Run(engine::Routine routine) { return host->StartRoutine(std::move(routine)); }
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 100 + 0.5f)); }
    void RunFrames(int frames) { app->RunFrames(frames); }
    engine::Transform* Root() const;

    class Host : public engine::Component {};
    std::unique_ptr<engine::App> app;
    engine::Canvas* canvas = nullptr;
    Host* host = nullptr;
};

} // namespace odlet
