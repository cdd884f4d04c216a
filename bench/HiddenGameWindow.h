// What the benchmarks of whole screens share: the real game in a hidden,
// unpaced window on real time, started at its loading scene.
#pragma once

#include "app/GameScenes.h"
#include "core/startup/SceneNames.h"
#include "engine/app/App.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/SceneManager.h"

#include <memory>

namespace bench_support {

// Opens the window, makes the app on it and loads the loading scene; `view`
// is the window's platform, which the app owns.
inline std::unique_ptr<engine::App> StartHiddenGameWindow(engine::ViewPlatform*& view) {
    engine::AppConfig config;
    engine::WindowOptions window;
    window.Hidden = true;
    window.VSync = false;
    auto platform = std::make_unique<engine::ViewPlatform>(window);
    view = platform.get();
    auto app = std::make_unique<engine::App>(config, std::move(platform));
    view->InstallHooks(*app);
    odlet::GameScenes::Register();
    engine::SceneManager::LoadScene(odlet::SceneNames::Loading);
    return app;
}

} // namespace bench_support
