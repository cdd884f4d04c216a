// Scenes by name: registration of their builders, synchronous and queued
// loads and unloads, the active scene, lookups across loaded scenes, and the
// per-frame lifecycle phases the App drives. A static engine service.
//
// Queued operations run FIFO in the App's scene phase. A load becomes ready
// the first frame it reaches the front (progress 0.9); if its activation is
// held back it stays at the front and blocks everything queued behind it. An
// unload, once reached, takes the scene out of the loaded set at once and
// tears it down at the end of that frame, without blocking the queue, so a
// fresh copy of the same scene may load while the old one goes.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AsyncOperation;
class Component;
class GameObject;
class Scene;

class SceneManager {
public:
    // A builder makes the scene's objects; their creation and enable
    // callbacks run after it returns, in creation order.
    using SceneBuilder = std::function<void(Scene& scene)>;
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);

    // Build a scene now: creation and enable callbacks run inside the call,
    // first-frame callbacks next frame. Not additive: every other loaded scene
    // is unloaded at the end of the frame. Unknown names log an error and give nullptr.
    static Scene* LoadScene(const std::string& name, bool additive = false);
    // Queue a load or an unload (see above). Failures log and come back done and failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // The active scene: new root objects go there. The first scene loaded
    // becomes active; when the active scene unloads, the first remaining one does.
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);

    // Loaded scenes (unloads asked for are left out), in load order.
    static bool IsSceneLoaded(const std::string& name);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    // The most recently loaded copy with that name, or nullptr.
    static Scene* GetSceneByName(const std::string& name);
    // The first active object with that name, scenes in load order.
    static GameObject* Find(const std::string& name);

    // Frame phases, called by the App in its documented order.
    static void ProcessSceneOperations();
    static void RunFirstFrameCallbacks();
    static void RunUpdates();
    static void ProcessDestroys();
    // Game-time seconds until the next frame has scene work to do: 0 while an
    // operation, a start or a destroy waits; the nearest timed destroy
    // otherwise; infinity when there is none.
    static double SecondsToNextWork();
    // Application events, to every active and enabled component.
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool isPaused);
    static void BroadcastQuit();

    // Tear every scene down now (disable, then destroy callbacks) and free it.
    static void UnloadAll();
    // UnloadAll, then forget builders and queued operations (tests).
    static void Reset();

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    struct SceneOperation {
        bool IsLoad = true;
        std::string Name;
        bool Additive = true;
        int SceneHandle = 0;
        bool Ready = false;
        std::shared_ptr<AsyncOperation> Operation;
    };
    struct TimedDestroy {
        GameObject* Object;
        double At;
    };

    // Used by GameObject and Component.
    static void BeginBuild();
    static void EndBuild();
    static void NoteCreated(GameObject* object);
    static void QueueStart(Component* component);
    static void RequestDestroy(GameObject* object, double at);
    static void RequestDestroy(Component* component);

    static Scene* CreationScene();
    static std::shared_ptr<AsyncOperation> FailedOperation();
    static Scene* Build(const std::string& name, bool additive);
    static void TearDownObject(GameObject* object);
    static void TearDownScene(Scene& scene);
    static bool TearDownPending();
    static void FreeTornDown();
    static std::vector<Component*> LiveComponents(bool startedOnly);

    static std::unordered_map<std::string, SceneBuilder> _builders;
    static std::vector<std::unique_ptr<Scene>> _scenes;
    static Scene* _activeScene;
    static int _nextHandle;
    static std::deque<SceneOperation> _operations;
    static std::vector<std::pair<Scene*, std::shared_ptr<AsyncOperation>>> _unloading;
    static int _buildDepth;
    static Scene* _buildTarget;
    static std::vector<GameObject*> _built;
    static std::vector<Component*> _startQueue;
    static std::vector<GameObject*> _destroyQueue;
    static std::vector<Component*> _componentDestroyQueue;
    static std::vector<TimedDestroy> _timedDestroys;
};

} // namespace engine
