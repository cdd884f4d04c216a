// The names of the game's scenes and of the object that carries the
// long-lived controllers.
#pragma once

namespace odlet {

struct SceneNames {
    // The first scene: the loading bar and the terms consent.
    static constexpr const char* Loading = "LoadingScene";
    // Loaded once beside the others and kept for the whole run.
    static constexpr const char* Global = "GlobalScene";
    static constexpr const char* Menu = "MenuScene";
    static constexpr const char* Game = "GameScene";
    // The object of the global scene that carries Main and the long-lived controllers.
    static constexpr const char* GlobalControllers = "Global Controllers";
};

} // namespace odlet
