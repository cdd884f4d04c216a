// The progress of a scene load or unload that runs across frames. Shared
// between the caller and SceneManager's queue; routines wait on it with
// WaitAsync. A load whose activation is held back stops at progress 0.9 once
// it is ready and blocks every scene operation queued after it.
#pragma once

#include <memory>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    // 0 until the operation starts, 0.9 when a load is ready to activate, 1 when done.
    float Progress() const { return _progress; }
    bool IsDone() const { return _isDone; }
    // Done without doing its work (unknown scene, scene not loaded); logged when it happened.
    bool HasFailed() const { return _hasFailed; }

    // Whether a load may activate once ready (default true).
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

private:
    friend class SceneManager;
    void Finish(bool failed);

    float _progress = 0.0f;
    bool _isDone = false;
    bool _hasFailed = false;
    bool _allowSceneActivation = true;
};

} // namespace engine
