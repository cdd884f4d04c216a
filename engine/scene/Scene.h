// One loaded scene: the objects it owns and its ordered root objects. Scenes
// are built from code by the builder registered under their name with
// SceneManager, which owns every Scene. A Scene pointer stays valid until the
// scene has been unloaded (the end of the frame its unload runs in).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Unique for the run: two copies of one scene have different handles.
    int Handle() const { return _handle; }
    // Loaded, and no unload asked for yet.
    bool IsLoaded() const { return _isLoaded && !_unloadRequested; }
    // Scaled time at which the scene finished loading.
    double LoadTime() const { return _loadTime; }

    // A new empty root object at the end of the roots.
    GameObject* CreateObject(std::string name);
    std::vector<GameObject*> RootObjects() const;
    // The first object with that name, depth-first, active ones only.
    GameObject* Find(const std::string& name) const;
    size_t NbObjects() const { return _objects.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    // Hand an object and its descendants over to another scene.
    void MoveSubtree(GameObject* root, Scene* target);
    // Free every torn-down object (links first, then memory); returns them for bookkeeping.
    void FreeTornDown(std::vector<const void*>& freed);

    std::string _name;
    int _handle;
    bool _isLoaded = false;
    bool _unloadRequested = false;
    double _loadTime = 0.0;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
};

} // namespace engine
