// Scene registry, the FIFO of scene operations, the lifecycle phases of a
// frame, and deferred destruction.
#include "engine/scene/SceneManager.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace engine {

std::unordered_map<std::string, SceneManager::SceneBuilder> SceneManager::_builders;
// In load order. Elements are separate allocations, so a Scene pointer survives growth of the
// vector.
std::vector<std::unique_ptr<Scene>> SceneManager::_scenes;
Scene* SceneManager::_activeScene = nullptr;
int SceneManager::_nextHandle = 0;
std::deque<SceneManager::SceneOperation> SceneManager::_operations;
// Scenes waiting for teardown, with the operation to finish afterwards. The operation is null when
// the unload comes from a non-additive load or from UnloadAll.
std::vector<std::pair<Scene*, std::shared_ptr<AsyncOperation>>> SceneManager::_unloading;
// Counts nested BeginBuild calls; objects are woken only when it returns to zero.
int SceneManager::_buildDepth = 0;
Scene* SceneManager::_buildTarget = nullptr;
std::vector<GameObject*> SceneManager::_built;
std::vector<Component*> SceneManager::_startQueue;
// May hold the same object twice; TearDownPending skips one that is already torn down.
std::vector<GameObject*> SceneManager::_destroyQueue;
std::vector<Component*> SceneManager::_componentDestroyQueue;
std::vector<SceneManager::TimedDestroy> SceneManager::_timedDestroys;

namespace {
// Same slack as the routine waits: a delay summed from fixed steps lands a
// hair short of its target.
constexpr double kTimeSlack = 1e-6;
} // namespace

// ---- Registry and loading ----

void SceneManager::Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return _builders.count(name) > 0; }

Scene* SceneManager::LoadScene(const std::string& name, bool additive) { return Build(name, additive); }

// Shared by immediate and queued loads. The new scene counts as loaded before its builder runs, so
// lookups made while building can already find it.
Scene* SceneManager::Build(const std::string& name, bool additive) {
    auto found = _builders.find(name);
    if (found == _builders.end() || !found->second) {
        Log::Error("(SceneManager) No scene registered as \"" + name + "\"");
        return nullptr;
    }
    if (!additive) {
        // Runs before the new scene is added, so that scene cannot mark itself for unloading.
        // Scenes with an unload already requested are skipped, as that earlier request takes care
        // of them.
        for (auto& other : _scenes) {
            if (!other->IsLoaded()) continue;
            other->_unloadRequested = true;
            _unloading.emplace_back(other.get(), nullptr);
        }
    }
    // Handles start at 1, so the default SceneHandle of 0 in an operation matches no scene.
    _scenes.push_back(std::make_unique<Scene>(name, ++_nextHandle));
    Scene* scene = _scenes.back().get();
    scene->_isLoaded = true;
    scene->_loadTime = Time::TimeSinceStart();
    if (!additive || !_activeScene) _activeScene = scene;

    // Build everything, then wake it: creation callbacks may look up any object
    // of the scene. Objects their callbacks create go to the active scene.
    const SceneBuilder builder = found->second; // the builder may re-register names
    BeginBuild();
    // Saved and restored so a builder that loads another scene gets its own target back. In that
    // nested case the inner EndBuild wakes nothing, and the objects of both scenes wake together
    // when the outer build ends.
    Scene* outerTarget = _buildTarget;
    _buildTarget = scene;
    builder(*scene);
    _buildTarget = outerTarget;
    EndBuild();
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    // The name is checked now to fail early, but Build looks it up again when the operation is
    // reached, so a builder registered in between is the one that runs.
    if (!IsRegistered(name)) {
        Log::Error("(SceneManager) Cannot load unknown scene \"" + name + "\"");
        return FailedOperation();
    }
    SceneOperation op;
    op.IsLoad = true;
    op.Name = name;
    op.Additive = additive;
    op.Operation = std::make_shared<AsyncOperation>();
    // The queue stores a copy of op, but both copies share one AsyncOperation, which is how the
    // caller sees progress.
    _operations.push_back(op);
    return op.Operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    // The pointer is searched for among the owned scenes before anything is read through it. A
    // second request for the same scene fails, because the first one already made IsLoaded false.
    auto owned =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (!scene || owned == _scenes.end() || !scene->IsLoaded()) {
        Log::Warning("(SceneManager) Cannot unload a scene that is not loaded");
        return FailedOperation();
    }
    // Hides the scene from the loaded queries at once, while _isLoaded stays true until its
    // teardown runs.
    scene->_unloadRequested = true;
    SceneOperation op;
    op.IsLoad = false;
    op.Name = scene->Name();
    // Kept as a handle, not a pointer, because another unload may free the scene before this
    // operation is reached.
    op.SceneHandle = scene->Handle();
    op.Operation = std::make_shared<AsyncOperation>();
    _operations.push_back(op);
    return op.Operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Warning("(SceneManager) Cannot unload \"" + name + "\": it is not loaded");
        return FailedOperation();
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::FailedOperation() {
    // Failed operations come back done, so nothing waits on them for ever.
    auto op = std::make_shared<AsyncOperation>();
    op->Finish(true);
    return op;
}

// ---- Queries ----

Scene* SceneManager::GetActiveScene() { return _activeScene; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded()) {
        Log::Warning("(SceneManager) Only a loaded scene can be made active");
        return false;
    }
    _activeScene = scene;
    return true;
}

bool SceneManager::IsSceneLoaded(const std::string& name) { return GetSceneByName(name) != nullptr; }

int SceneManager::SceneCount() {
    return static_cast<int>(
        std::count_if(_scenes.begin(), _scenes.end(), [](const std::unique_ptr<Scene>& s) { return s->IsLoaded(); }));
}

// The index counts loaded scenes only. With A unloading and B and C loaded, index 1 skips A, drops
// to 0 at B and returns C. A negative or too large index gives nullptr.
Scene* SceneManager::GetSceneAt(int index) {
    for (auto& scene : _scenes) {
        if (!scene->IsLoaded()) continue;
        if (index-- == 0) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        if ((*it)->IsLoaded() && (*it)->Name() == name) return it->get();
    return nullptr;
}

GameObject* SceneManager::Find(const std::string& name) {
    for (auto& scene : _scenes) {
        if (!scene->IsLoaded()) continue;
        if (GameObject* found = scene->Find(name)) return found;
    }
    return nullptr;
}

// While a builder runs, its scene takes priority over the active one, so an additive load fills
// its own scene.
Scene* SceneManager::CreationScene() { return _buildTarget ? _buildTarget : _activeScene; }

// ---- Building objects ----

void SceneManager::BeginBuild() { ++_buildDepth; }

// Outside a build this does nothing. Inside one, the pending mark keeps the object out of
// LiveComponents until EndBuild wakes it.
void SceneManager::NoteCreated(GameObject* object) {
    if (_buildDepth == 0) return;
    object->_pendingBuild = true;
    _built.push_back(object);
}

void SceneManager::EndBuild() {
    if (--_buildDepth > 0) return;
    std::vector<GameObject*> built;
    // Swapped out so that a build started by an activation callback collects into an empty list.
    built.swap(_built);
    // Wake each built tree from its top, in creation order.
    std::vector<GameObject*> tops;
    // A top is an object whose parent is absent or was not part of this build. If A, its child B
    // and a root C were built, the tops are A and C. The test reads the parents' pending marks, so
    // they are cleared only after this loop, and all of them before the first activation.
    for (GameObject* object : built) {
        Transform* parent = object->GetTransform()->Parent();
        if (!parent || !parent->GetGameObject()->_pendingBuild) tops.push_back(object);
    }
    for (GameObject* object : built) object->_pendingBuild = false;
    for (GameObject* object : tops) object->RunActivation();
}

// ---- Frame phases ----

void SceneManager::ProcessSceneOperations() {
    // Only what was queued before this phase: a load whose scene queues
    // another operation cannot keep this frame busy for ever.
    size_t budget = _operations.size();
    // With two operations queued at the start, a third one queued by the first load's builder
    // waits for the next frame.
    while (budget-- > 0 && !_operations.empty()) {
        SceneOperation& front = _operations.front();
        if (front.IsLoad) {
            if (!front.Ready) {
                front.Ready = true;
                front.Operation->_progress = 0.9f;
            }
            // Held back: it stays in front and everything behind it waits.
            if (!front.Operation->AllowSceneActivation()) break;
            // Copied because pop_front destroys the element that front refers to. It leaves the
            // queue before Build runs any callbacks.
            SceneOperation op = front;
            _operations.pop_front();
            Scene* scene = Build(op.Name, op.Additive);
            // The argument means failed: Build gives null when no usable builder is registered
            // under the name any more.
            op.Operation->Finish(scene == nullptr);
        } else {
            SceneOperation op = front;
            _operations.pop_front();
            // Tests _isLoaded rather than IsLoaded(), which has been false since the unload was
            // requested and would match nothing here.
            auto target = std::find_if(_scenes.begin(), _scenes.end(), [&](const std::unique_ptr<Scene>& s) {
                return s->Handle() == op.SceneHandle && s->_isLoaded;
            });
            if (target == _scenes.end())
                op.Operation->Finish(false); // already gone with another unload
            else
                _unloading.emplace_back(target->get(), op.Operation);
        }
    }
}

// The flag keeps a component from being queued twice before its start runs.
void SceneManager::QueueStart(Component* component) {
    if (component->_startQueued) return;
    component->_startQueued = true;
    _startQueue.push_back(component);
}

// Takes the whole queue first, so starts requested by these callbacks run in the next call. The
// flags are cleared for the full batch before the first RunStart, which lets a component be queued
// again from inside one.
void SceneManager::RunFirstFrameCallbacks() {
    std::vector<Component*> batch;
    batch.swap(_startQueue);
    for (Component* component : batch) component->_startQueued = false;
    for (Component* component : batch) component->RunStart();
}

// Returns a snapshot, so callbacks can create objects or change the hierarchy while the caller
// iterates. Scenes with an unload requested are still walked until their objects are torn down.
std::vector<Component*> SceneManager::LiveComponents(bool startedOnly) {
    std::vector<Component*> list;
    std::vector<Transform*> stack;
    for (auto& scene : _scenes) {
        // Depth-first in sibling order: the same order every frame.
        stack.assign(scene->_roots.rbegin(), scene->_roots.rend());
        while (!stack.empty()) {
            GameObject* object = stack.back()->GetGameObject();
            stack.pop_back();
            // Skipping here also drops the whole branch, since children are pushed further down.
            // That is why testing _activeSelf is enough: the ancestors have already passed.
            if (!object->_activeSelf || object->_tornDown || object->_pendingBuild) continue;
            for (const auto& c : object->_components)
                if (c->IsLive() && (!startedOnly || c->_started)) list.push_back(c.get());
            const auto& children = object->GetTransform()->Children();
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
    return list;
}

void SceneManager::RunUpdates() {
    // Only components whose start has run are updated. Those created during this loop are not in
    // the snapshot and wait for a later frame.
    for (Component* component : LiveComponents(true)) {
        // Skip what an earlier call this frame disabled. Objects whose destroy
        // is pending still update: they live until the end of the frame.
        if (component->IsLive()) component->Update();
    }
}

void SceneManager::BroadcastFocus(bool hasFocus) {
    // Passes false, so components still waiting for their start callback also hear application
    // events.
    for (Component* c : LiveComponents(false))
        if (c->IsLive()) c->OnApplicationFocus(hasFocus);
}

void SceneManager::BroadcastPause(bool isPaused) {
    for (Component* c : LiveComponents(false))
        if (c->IsLive()) c->OnApplicationPause(isPaused);
}

void SceneManager::BroadcastQuit() {
    for (Component* c : LiveComponents(false))
        if (c->IsLive()) c->OnApplicationQuit();
}

// ---- Destruction ----

void SceneManager::RequestDestroy(GameObject* object, double at) {
    // The time is absolute, on the Time::TimeSinceStart clock, and not a delay. Zero or less means
    // the next destroy phase. A timed request leaves _destroyRequested unset until it falls due.
    if (at > 0.0) {
        _timedDestroys.push_back({object, at});
        return;
    }
    object->_destroyRequested = true;
    _destroyQueue.push_back(object);
}

void SceneManager::RequestDestroy(Component* component) {
    component->_destroyRequested = true;
    _componentDestroyQueue.push_back(component);
}

void SceneManager::TearDownObject(GameObject* object) {
    std::vector<GameObject*> all;
    object->CollectSubtree(all);
    std::vector<GameObject*> subtree;
    // Parts torn down earlier are left out, so their callbacks do not run a second time.
    for (GameObject* o : all)
        if (!o->_tornDown) subtree.push_back(o);
    // Marked first, so callbacks see the whole subtree as inactive and can
    // neither re-enable it nor start routines on it.
    for (GameObject* o : subtree) o->_tornDown = true;
    // Every component in the subtree is disabled before the first one is torn down, so no destroy
    // callback meets a component that is still enabled.
    for (GameObject* o : subtree)
        for (Component* c : o->Components()) c->RunDisable(true);
    // Children before parents, so a child's destroy callback can still reach its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (Component* c : o->Components()) c->RunTeardown();
        // Tweens are killed after the object's destroy callbacks, which also catches one started
        // on it from inside them.
        TweenManager::KillTarget(o);
        TweenManager::KillTarget(o->GetTransform());
    }
}

void SceneManager::TearDownScene(Scene& scene) {
    // A scene can be listed in _unloading more than once; the repeat entries stop here. Clearing
    // the flag also lets the loop in TearDownPending end.
    if (!scene._isLoaded) return;
    scene._isLoaded = false;
    // Copied because destroy callbacks can change the scene's root list during the loop.
    const std::vector<Transform*> roots = scene._roots;
    for (Transform* root : roots) TearDownObject(root->GetGameObject());
}

// Only marks and runs callbacks; memory is released later by FreeTornDown. Returns whether there
// was any work, which ProcessDestroys uses to decide on freeing.
bool SceneManager::TearDownPending() {
    bool any = false;
    // Callbacks may ask for more destruction; keep going until nothing is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty() ||
           std::any_of(_unloading.begin(), _unloading.end(), [](auto& u) { return u.first->_isLoaded; })) {
        any = true;
        std::vector<GameObject*> objects;
        // Requests made by callbacks during this pass land in the emptied queue and are handled by
        // the next pass.
        objects.swap(_destroyQueue);
        for (GameObject* o : objects)
            if (!o->_tornDown) TearDownObject(o);
        std::vector<Component*> components;
        components.swap(_componentDestroyQueue);
        for (Component* c : components) c->RunTeardown();
        // A copy, because a callback that loads a scene non-additively appends to _unloading. The
        // original keeps its entries, since FreeTornDown needs them to finish the operations.
        const auto unloading = _unloading;
        for (auto& entry : unloading) TearDownScene(*entry.first);
    }
    return any;
}

void SceneManager::FreeTornDown() {
    // These addresses may already be freed when they are used below, so they are only compared,
    // never dereferenced.
    std::vector<const void*> freed;
    for (auto& scene : _scenes) scene->FreeTornDown(freed);
    if (!freed.empty()) {
        const std::unordered_set<const void*> gone(freed.begin(), freed.end());
        // The start and timed-destroy lists hold plain pointers, so entries for freed objects must
        // go before either list is read again.
        std::erase_if(_startQueue, [&](Component* c) { return gone.count(c) > 0; });
        std::erase_if(_timedDestroys, [&](const TimedDestroy& t) { return gone.count(t.Object) > 0; });
    }
    if (_unloading.empty()) return;
    // Scenes whose teardown ran are gone now; their operations are done.
    const auto unloading = std::move(_unloading);
    // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
    _unloading.clear();
    for (const auto& entry : unloading)
        if (entry.second) entry.second->Finish(false);
    std::erase_if(_scenes, [](const std::unique_ptr<Scene>& s) {
        if (s->_isLoaded) return false;
        // Dropped before the scene is deleted, so the active pointer does not dangle; a
        // replacement is chosen below.
        if (_activeScene == s.get()) _activeScene = nullptr;
        return true;
    });
    if (!_activeScene) {
        for (auto& scene : _scenes)
            if (scene->IsLoaded()) {
                _activeScene = scene.get();
                break;
            }
    }
    // Reached when the scenes that remain all have an unload requested. The first one stays
    // active, so new objects still have a scene until it goes.
    if (!_activeScene && !_scenes.empty()) _activeScene = _scenes.front().get();
}

double SceneManager::SecondsToNextWork() {
    if (!_operations.empty() || !_unloading.empty() || !_startQueue.empty() || !_destroyQueue.empty() ||
        !_componentDestroyQueue.empty())
        return 0.0;
    double next = std::numeric_limits<double>::infinity();
    const double now = Time::TimeSinceStart();
    // An overdue entry counts as 0 instead of a negative time. At time 10, entries for 10.5 and 12
    // give 0.5. A load held back at the front of the queue keeps the result at 0.
    for (const TimedDestroy& t : _timedDestroys) next = std::min(next, std::max(0.0, t.At - now));
    return next;
}

void SceneManager::ProcessDestroys() {
    // Timed destroys whose delay is over join this frame's batch.
    const double now = Time::TimeSinceStart();
    std::vector<GameObject*> due;
    std::erase_if(_timedDestroys, [&](const TimedDestroy& t) {
        // With a target of 2.0, a clock at 1.9999995 already counts as due.
        if (t.At > now + kTimeSlack) return false;
        due.push_back(t.Object);
        return true;
    });
    // The 0.0 sends these to the immediate queue, which the teardown below drains in this same
    // call. The second half of the last condition covers scenes already torn down whose entries in
    // _unloading still need finishing.
    for (GameObject* object : due)
        if (!object->IsDestroyed()) RequestDestroy(object, 0.0);
    // Freeing walks every object of every scene: only after a teardown, so a
    // frame that destroys nothing does not pay for it.
    if (TearDownPending() || !_unloading.empty()) FreeTornDown();
}

void SceneManager::UnloadAll() {
    for (auto& scene : _scenes) {
        // Uses _isLoaded so that scenes with an unload already requested are included too.
        if (!scene->_isLoaded) continue;
        scene->_unloadRequested = true;
        _unloading.emplace_back(scene.get(), nullptr);
    }
    TearDownPending();
    FreeTornDown();
}

void SceneManager::Reset() {
    UnloadAll();
    RoutineScheduler::Reset();
    // Finished as failed so that code holding a queued operation does not wait for ever.
    // _nextHandle is left alone, which keeps handles unique for the whole run.
    for (auto& op : _operations) op.Operation->Finish(true);
    _operations.clear();
    _builders.clear();
    _timedDestroys.clear();
    _startQueue.clear();
    _built.clear();
    _buildDepth = 0;
    _buildTarget = nullptr;
    _activeScene = nullptr;
}

namespace {

// The variable is never read; initialising it performs the registration at program start.
[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::Scenes, "engine::SceneManager", [] { SceneManager::Reset(); });

} // namespace

} // namespace engine
