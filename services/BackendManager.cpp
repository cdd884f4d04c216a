// The local backend start-up: a dependency check on a worker thread, its
// outcome posted back to the main loop.
#include "services/BackendManager.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/Paths.h"
#include "services/LocalServiceFiles.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace odlet {

// Init moves the status from NotInitialized to Checking and hands the check to the worker, which
// works on copied values and leaves the status alone. Its result travels through the dispatcher to
// CompleteCheck, which joins the thread, settles the status and raises the event. Teardown can
// come at any point in between, so the posted call tests _alive before it touches the component.
const char* ToString(BackendCheckResultEnum result) {
    switch (result) {
    case BackendCheckResultEnum::Available: return "Available";
    case BackendCheckResultEnum::DataFolderNotWritable: return "DataFolderNotWritable";
    case BackendCheckResultEnum::RemoteFileUnreadable: return "RemoteFileUnreadable";
    case BackendCheckResultEnum::DisabledBySetting: return "DisabledBySetting";
    }
    return "Unknown";
}

BackendManager::~BackendManager() { JoinWorker(); }

void BackendManager::Init() {
    if (_backendInitStatus != BackendInitStatusEnum::NotInitialized) return;
    _backendInitStatus = BackendInitStatusEnum::Checking;
    DebugHelper::Log("(BackendManager) Local backend: checks the data folder and the remote file on a worker thread",
                     true);
    // The worker gets plain values: it reads no shared state.
    std::string dataFolder = engine::Paths::PersistentDataPath();
    std::string remoteFile = engine::Files::Join(dataFolder, LocalServiceFiles::RemoteConfig);
    bool force = ForceCheckFailure;
    std::weak_ptr<bool> alive = _alive;
    // CheckDependencies is static, so the worker merely carries this along for the posted call.
    // The weak pointer lets that call see that the component has gone without keeping the flag
    // alive itself.
    _worker = std::thread([this, alive, dataFolder, remoteFile, force] {
        BackendCheckResultEnum result = CheckDependencies(dataFolder, remoteFile, force);
        engine::MainThreadDispatcher::Post([this, alive, result] {
            if (alive.expired()) return;
            CompleteCheck(result);
        });
    });
}

BackendCheckResultEnum BackendManager::CheckDependencies(const std::string& dataFolder, const std::string& remoteFile,
                                                         bool forceFailure) {
    if (forceFailure) return BackendCheckResultEnum::DisabledBySetting;
    // The process id keeps two running copies that share a data folder from deleting each other's
    // probe.
    std::string probe = engine::Files::Join(dataFolder, ".backend-probe-" + std::to_string(::getpid()));
    if (!engine::Files::CreateDirectories(dataFolder) || !engine::Files::AppendText(probe, "probe") ||
        !engine::Files::Delete(probe))
        return BackendCheckResultEnum::DataFolderNotWritable;
    std::error_code error;
    // An absent file passes; a directory under that name does not. The error_code overloads report
    // failure without throwing, and an exception leaving the worker would end the program.
    if (std::filesystem::exists(remoteFile, error) &&
        (!std::filesystem::is_regular_file(remoteFile, error) || !std::ifstream(remoteFile).good()))
        return BackendCheckResultEnum::RemoteFileUnreadable;
    return BackendCheckResultEnum::Available;
}

void BackendManager::CompleteCheck(BackendCheckResultEnum result) {
    JoinWorker();
    bool available = result == BackendCheckResultEnum::Available;
    if (available) {
        _backendInitStatus = BackendInitStatusEnum::Initialized;
    } else {
        DebugHelper::LogError(std::string("(BackendManager) Could not resolve all backend dependencies: ") +
                              ToString(result));
        _backendInitStatus = BackendInitStatusEnum::CouldNotInitialize;
    }
    // The status is settled first, so a subscriber that asks IsInitialized gets the answer it was
    // just sent.
    RaiseOnInitializeEvent(available);
}

void BackendManager::RaiseOnInitializeEvent(bool success) {
    DebugHelper::Log(std::string("(BackendManager) Initialized. success=") + (success ? "True" : "False"));
    if (OnInitializeEvent.HasSubscribers()) OnInitializeEvent.Raise(this, BoolEventArgs(success));
}

void BackendManager::JoinWorker() {
    if (_worker.joinable()) _worker.join();
}

void BackendManager::OnDestroy() {
    // Expire the flag before waiting: the worker may still post during the join, and that call
    // must find the component gone.
    _alive.reset();
    JoinWorker();
}

} // namespace odlet
