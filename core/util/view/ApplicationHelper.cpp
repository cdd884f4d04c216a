// Version number of the running build and the shared scene operations.
#include "core/util/view/ApplicationHelper.h"

#include "core/util/AppVersion.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <string>

namespace odlet {

int ApplicationHelper::GetAppVersionAsInt() { return AppVersion::AsInt(); }

int ApplicationHelper::GetAppVersionAsInt(std::string_view versionText) { return AppVersion::AsInt(versionText); }

// --- scenes --------------------------------------------------------------------

void ApplicationHelper::LoadScene(const std::string& name, bool additive, bool unloadCurrentScene) {
    if (engine::SceneManager::IsSceneLoaded(name)) return;
    if (unloadCurrentScene) UnloadCurrentSceneAsync();
    engine::SceneManager::LoadScene(name, additive);
}

std::shared_ptr<engine::AsyncOperation> ApplicationHelper::LoadSceneAsync(const std::string& name, bool additive,
                                                                          bool unloadCurrentScene) {
    if (engine::SceneManager::IsSceneLoaded(name)) return nullptr;
    if (unloadCurrentScene) UnloadCurrentSceneAsync();
    return engine::SceneManager::LoadSceneAsync(name, additive);
}

void ApplicationHelper::ReloadScene(const std::string& name) {
    UnloadCurrentSceneAsync();
    engine::SceneManager::LoadScene(name, true);
}

std::shared_ptr<engine::AsyncOperation> ApplicationHelper::UnloadCurrentSceneAsync() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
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
    return active ? active->Name() : std::string();
}

} // namespace odlet
