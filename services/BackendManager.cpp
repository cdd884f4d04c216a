// The backend start-up stand-in: an immediate dependency check posted back to
// the main loop.
#include "services/BackendManager.h"

#include "core/util/DebugHelper.h"
#include "engine/base/MainThreadDispatcher.h"

namespace odlet {

void BackendManager::Init() {
    if (_backendInitStatus != BackendInitStatusEnum::NotInitialized) return;
    _backendInitStatus = BackendInitStatusEnum::Checking;
    DebugHelper::Log("(BackendManager) Stand-in: no backend client on this platform, the check answers at once", true);
    bool available = StandInDependenciesAvailable;
    std::weak_ptr<bool> alive = _alive;
    // The real client answers on its own thread; the answer always goes
    // through the dispatcher so that it is handled on the main loop.
    engine::MainThreadDispatcher::Post([this, alive, available] {
        if (alive.expired()) return;
        CompleteCheck(available);
    });
}

void BackendManager::CompleteCheck(bool available) {
    if (available) {
        _backendInitStatus = BackendInitStatusEnum::Initialized;
    } else {
        DebugHelper::LogError("(BackendManager) Could not resolve all backend dependencies: Unavailable");
        _backendInitStatus = BackendInitStatusEnum::CouldNotInitialize;
    }
    RaiseOnInitializeEvent(available);
}

void BackendManager::RaiseOnInitializeEvent(bool success) {
    DebugHelper::Log(std::string("(BackendManager) Initialized. success=") + (success ? "True" : "False"));
    if (OnInitializeEvent.HasSubscribers()) OnInitializeEvent.Raise(this, BoolEventArgs(success));
}

void BackendManager::OnDestroy() { _alive.reset(); }

} // namespace odlet
