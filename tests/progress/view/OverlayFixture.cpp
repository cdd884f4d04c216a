/*
 * Builds the surroundings of an overlay test anew each time: process-wide state is reset, a
 * headless app is created, and an empty scene receives a canvas and a host for routines.
 */
#include "OverlayFixture.h"

#include "core/widgets/UIBuilder.h"
#include "engine/base/ProcessState.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace odlet {

void OverlayTest::SetUp() {
    engine::ProcessState::Reset();
    engine::AppConfig config;
    config.Headless = true;
    config.FixedDeltaTime = 1.0 / 100.0;
    engine::WindowOptions window;
    window.Headless = true;
    app = engine::ViewPlatform::CreateApp(config, window);
    engine::SceneManager::Register("Overlays", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Overlays", true);
    canvas = UIBuilder::CreateCanvas("Canvas", nullptr, UISortOrder::Screen);
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
}

void OverlayTest::TearDown() {
    // The app is destroyed before the reset, while the process-wide state it was running on is
    // still in place.
    app.reset();
    engine::ProcessState::Reset();
}

engine::Transform* OverlayTest::Root() const { return canvas->GetTransform(); }

} // namespace odlet
