// Version number of the running build and the shared scene operations.
#include "core/util/ApplicationHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <limits>
#include <string>

#ifndef ODLET_VERSION
#define ODLET_VERSION "0.0.0"
#endif

namespace odlet {

// Turns version text into a number and wraps the scene manager's load and unload calls. The
// version overloads share one digit loop that gives 0 on failure. The scene loaders can swap
// scenes by unloading the active one before they ask for the new one, and both skip the whole
// request when the named scene is already loaded.
int ApplicationHelper::GetAppVersionAsInt() { return GetAppVersionAsInt(ODLET_VERSION); }

int ApplicationHelper::GetAppVersionAsInt(std::string_view versionText) {
    long long value = 0;
    bool anyDigit = false;
    for (char c : versionText) {
        if (c == '.') continue;
        if (c < '0' || c > '9') {
            DebugHelper::LogError("(ApplicationHelper) Unreadable version text \"" + std::string(versionText) + "\"");
            return 0;
        }
        anyDigit = true;
        value = value * 10 + (c - '0');
        // The value is at most 2147483647 before each new digit, so the long long cannot overflow;
        // 2147483648 is refused at its last digit.
        if (value > std::numeric_limits<int>::max()) {
            DebugHelper::LogError("(ApplicationHelper) Version text too long \"" + std::string(versionText) + "\"");
            return 0;
        }
    }
    if (!anyDigit) {
        DebugHelper::LogError("(ApplicationHelper) Empty version text");
        return 0;
    }
    return static_cast<int>(value);
}

// --- scenes --------------------------------------------------------------------

void ApplicationHelper::LoadScene(const std::string& name, bool additive, bool unloadCurrentScene) {
    // Has to precede the unload: otherwise asking for a loaded scene would take the active one
    // away and load nothing.
    if (engine::SceneManager::IsSceneLoaded(name)) return;
    if (unloadCurrentScene) UnloadCurrentSceneAsync();
    engine::SceneManager::LoadScene(name, additive);
}

std::shared_ptr<engine::AsyncOperation> ApplicationHelper::LoadSceneAsync(const std::string& name, bool additive,
                                                                          bool unloadCurrentScene) {
    // A nullptr result means no load was started, so a caller has to test it before waiting on it.
    if (engine::SceneManager::IsSceneLoaded(name)) return nullptr;
    if (unloadCurrentScene) UnloadCurrentSceneAsync();
    return engine::SceneManager::LoadSceneAsync(name, additive);
}

void ApplicationHelper::ReloadScene(const std::string& name) {
    // There is no test for a loaded scene here, because the named scene may be the very one going
    // away and still needs a fresh copy.
    UnloadCurrentSceneAsync();
    engine::SceneManager::LoadScene(name, true);
}

std::shared_ptr<engine::AsyncOperation> ApplicationHelper::UnloadCurrentSceneAsync() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // With no active scene there is nothing to unload; the loaders above ignore this result and go
    // on to load.
    if (active == nullptr) return nullptr;
    return engine::SceneManager::UnloadSceneAsync(active);
}

std::shared_ptr<engine::AsyncOperation> ApplicationHelper::UnloadSceneAsync(const std::string& name) {
    if (!engine::SceneManager::IsSceneLoaded(name)) return nullptr;
    return engine::SceneManager::UnloadSceneAsync(name);
}

bool ApplicationHelper::IsSceneCurrent(const std::string& name) { return GetActiveSceneName() == name; }

void ApplicationHelper::SetActiveScene(engine::Scene* scene) { engine::SceneManager::SetActiveScene(scene); }

std::string ApplicationHelper::GetActiveSceneName() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Without an active scene the name is empty, so IsSceneCurrent is false for any non-empty
    // name.
    return active ? active->Name() : std::string();
}

} // namespace odlet
