// The four scenes of the game, built in code: the loading scene, the global
// scene with "Global Controllers", the menu and the game. This is the
// composition root: the one place that knows every subsystem and puts them
// together. Register() makes the scenes known to the scene manager under
// their names (SceneNames) and gives start-up the subsystems' configuration
// (GameAssets); the app then loads the loading scene and start-up does the
// rest.
#pragma once

#include <string>

namespace engine {
class Scene;
} // namespace engine

namespace odlet {

class GameScenes {
public:
    static void Register();

    // The builders, for tests that wrap one (to adjust a stand-in service
    // before its Awake, say) and register it themselves.
    static void BuildLoadingScene(engine::Scene& scene);
    static void BuildGlobalScene(engine::Scene& scene);
    static void BuildMenuScene(engine::Scene& scene);
    static void BuildGameScene(engine::Scene& scene);

    // Where each game scene writes its game log (replacing the file); none
    // when empty, as by default.
    static void SetGameLogPath(const std::string& path);
    static const std::string& GameLogPath();
};

} // namespace odlet
