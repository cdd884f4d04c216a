// The backend start-up: one check, at start-up, that everything the backend
// needs is there, and one announcement of the outcome. A component of "Global
// Controllers", driven by Main.
//
// The local backend's dependencies are the data folder (it must take a file)
// and the remote-configuration file (when present it must be readable). The
// check runs on a worker thread and its outcome reaches the main loop through
// the dispatcher; ForceCheckFailure makes it fail whatever it finds.
#pragma once

#include "core/util/BoolEventArgs.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <thread>

namespace odlet {

enum class BackendInitStatusEnum { NotInitialized = 0, Checking = 1, Initialized = 2, CouldNotInitialize = 3 };

// What the dependency check found.
enum class BackendCheckResultEnum { Available, DataFolderNotWritable, RemoteFileUnreadable, DisabledBySetting };
const char* ToString(BackendCheckResultEnum result);

class BackendManager : public engine::Component {
public:
    ~BackendManager() override;

    // Starts the check once; later calls do nothing.
    void Init();
    bool IsInitialized() const { return _backendInitStatus == BackendInitStatusEnum::Initialized; }
    BackendInitStatusEnum Status() const { return _backendInitStatus; }

    // Raised once, on the main loop, with the outcome (true when available).
    engine::Event<BoolEventArgs> OnInitializeEvent;
    void RaiseOnInitializeEvent(bool success);

    // Setting: the check fails whatever it finds (a run without the backend).
    bool ForceCheckFailure = false;

    // The check itself, as the worker runs it: plain files, no game state.
    static BackendCheckResultEnum CheckDependencies(const std::string& dataFolder, const std::string& remoteFile,
                                                    bool forceFailure);

protected:
    void OnDestroy() override;

private:
    void CompleteCheck(BackendCheckResultEnum result);
    void JoinWorker();

    BackendInitStatusEnum _backendInitStatus = BackendInitStatusEnum::NotInitialized;
    std::thread _worker;
    // Cleared when the component goes, so a call-back still queued finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
