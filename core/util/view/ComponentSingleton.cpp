// The type-independent half of the component singleton: scene walks, the
// duplicate warning and the scene that lasts for the whole run.
#include "core/util/view/ComponentSingleton.h"

#include "core/util/DebugHelper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace odlet {

namespace {

// An empty scene, loaded additively the first time a persistent instance
// needs it; nothing ever unloads it by name.
const char* const kLastingSceneName = "PersistentSingletons";

engine::Scene* LastingScene() {
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(kLastingSceneName)) return scene;
    if (!engine::SceneManager::IsRegistered(kLastingSceneName))
        engine::SceneManager::Register(kLastingSceneName, [](engine::Scene&) {});
    // Loading it must not take the active scene's place: new objects of the
    // screens still belong to their own scene.
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Scene* scene = engine::SceneManager::LoadScene(kLastingSceneName, true);
    if (active) engine::SceneManager::SetActiveScene(active);
    return scene;
}

} // namespace

std::vector<engine::GameObject*> ComponentSingletonBase::LoadedRootObjects() {
    std::vector<engine::GameObject*> roots;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->RootObjects()) roots.push_back(root);
    }
    return roots;
}

void ComponentSingletonBase::WarnAboutDuplicates(const std::string& typeName) {
    DebugHelper::LogWarning("There is more than one instance of Singleton of type \"" + typeName +
                            "\". Keeping the first one. Destroying the others.");
}

void ComponentSingletonBase::KeepAcrossScenes(engine::GameObject* object) {
    if (object->GetTransform()->Parent()) {
        DebugHelper::LogWarning("(ComponentSingleton) Only a root object can outlive its scene; \"" + object->Name() +
                                    "\" stays where it is",
                                object->Name());
        return;
    }
    engine::Scene* scene = LastingScene();
    if (!scene || object->GetScene() == scene) return;
    // Parenting under an object of the lasting scene moves the whole tree
    // there; unparenting then leaves it a root of that scene.
    engine::GameObject* anchor = scene->CreateObject("Anchor");
    object->GetTransform()->SetParent(anchor->GetTransform(), true);
    object->GetTransform()->SetParent(nullptr, true);
    engine::GameObject::Destroy(anchor);
}

void ComponentSingletonBase::DestroySurplus(engine::Component* surplus, const engine::Component* kept) {
    if (kept && kept->GetGameObject() == surplus->GetGameObject()) {
        engine::GameObject::Destroy(surplus);
        return;
    }
    engine::GameObject::Destroy(surplus->GetGameObject());
}

} // namespace odlet
