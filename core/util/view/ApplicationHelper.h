// Application-level helpers: the version number the update check compares,
// and the scene operations the start-up and the screens share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AsyncOperation;
class Scene;
} // namespace engine

namespace odlet {

class ApplicationHelper {
public:
    // This build's version number for the update check (see AppVersion,
    // which the libraries without scenes use).
    static int GetAppVersionAsInt();
    static int GetAppVersionAsInt(std::string_view versionText);

    // Loading. A scene that is already loaded is never loaded twice: the call
    // does nothing (and the asynchronous form gives nullptr). Otherwise, when
    // unloadCurrentScene is set, the active scene starts unloading first.
    static void LoadScene(const std::string& name, bool additive, bool unloadCurrentScene);
    static std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(const std::string& name, bool additive,
                                                                  bool unloadCurrentScene);
    // Starts unloading the active scene and loads a fresh copy of the named
    // one additively, even when it is the scene going away.
    static void ReloadScene(const std::string& name);

    // Unloading. Both give nullptr when there is nothing to unload.
    static std::shared_ptr<engine::AsyncOperation> UnloadCurrentSceneAsync();
    static std::shared_ptr<engine::AsyncOperation> UnloadSceneAsync(const std::string& name);

    // The active scene, where new root objects go.
    static bool IsSceneCurrent(const std::string& name);
    static void SetActiveScene(engine::Scene* scene);
    static std::string GetActiveSceneName();
};

} // namespace odlet
