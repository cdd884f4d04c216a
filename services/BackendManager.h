// The backend start-up: one check, at start-up, that everything the backend
// client needs is there, and one announcement of the outcome. A component of
// "Global Controllers", driven by Main.
//
// Stand-in: this platform has no backend client library, so the check is
// answered at once (available unless StandInDependenciesAvailable is off) and
// the outcome reaches the main loop through the dispatcher, as the real
// library's call-back would.
#pragma once

#include "core/util/BoolEventArgs.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>

namespace odlet {

enum class BackendInitStatusEnum { NotInitialized = 0, Checking = 1, Initialized = 2, CouldNotInitialize = 3 };

class BackendManager : public engine::Component {
public:
    // Starts the check once; later calls do nothing.
    void Init();
    bool IsInitialized() const { return _backendInitStatus == BackendInitStatusEnum::Initialized; }
    BackendInitStatusEnum Status() const { return _backendInitStatus; }

    // Raised once, on the main loop, with the outcome (true when available).
    engine::Event<BoolEventArgs> OnInitializeEvent;
    void RaiseOnInitializeEvent(bool success);

    // What the stand-in's dependency check answers (tests force the failure path).
    bool StandInDependenciesAvailable = true;

protected:
    void OnDestroy() override;

private:
    void CompleteCheck(bool available);

    BackendInitStatusEnum _backendInitStatus = BackendInitStatusEnum::NotInitialized;
    // Cleared when the component goes, so a call-back still queued finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
