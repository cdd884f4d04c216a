// Storage side of the save system: writing, reading raw bytes, parking, the
// suspension rule and the three error events.
#include "core/savedata/SaveGameHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"

namespace odlet {

engine::Event<engine::NoArgs> SaveGameHelper::OnLoadErrorEvent;
engine::Event<engine::NoArgs> SaveGameHelper::OnLoadErrorLoadedLock;
engine::Event<engine::NoArgs> SaveGameHelper::OnSaveErrorEvent;

namespace {

struct HelperState {
    bool isInitialized = false;
    bool isSavingSuspended = false;
};

HelperState& State() {
    static HelperState state;
    return state;
}

} // namespace

void SaveGameHelper::Init() { State().isInitialized = true; }
void SaveGameHelper::Exit() { State().isInitialized = false; }
bool SaveGameHelper::IsInitialized() { return State().isInitialized; }
bool SaveGameHelper::IsSavingSuspended() { return State().isSavingSuspended; }

void SaveGameHelper::SuspendSaving(const std::string& reason) {
    if (!State().isSavingSuspended) {
        DebugHelper::LogWarning("(SaveGameHelper) Saving suspended for this run: " + reason);
    }
    State().isSavingSuspended = true;
}

void SaveGameHelper::ResetState() { State() = HelperState{}; }

std::string SaveGameHelper::GetSavePath(const std::string& filename) {
    return engine::Files::Join(engine::Paths::PersistentDataPath(), filename);
}

bool SaveGameHelper::CanSave(const std::string& name) {
    if (!State().isInitialized) {
        DebugHelper::LogError("SaveGameHelper is not initialized but we're trying to save an object (" + name + ")");
        return false;
    }
    if (State().isSavingSuspended) {
        DebugHelper::LogWarning("(SaveGameHelper) Not saving " + name + ": saving is suspended after a load error");
        return false;
    }
    return true;
}

bool SaveGameHelper::Store(const std::string& name, SaveGameFormat format, SaveGameContainer container,
                           const std::vector<uint8_t>& bytes, std::string error) {
    if (error.empty()) {
        if (container == SaveGameContainer::File) {
            if (!engine::Files::WriteBytesAtomic(GetSavePath(name), bytes)) error = "could not write the file";
        } else if (container == SaveGameContainer::PreferenceStore) {
            if (format == SaveGameFormat::Binary) {
                engine::PreferenceStore::SetString(name, Base64::Encode(bytes));
                if (!engine::PreferenceStore::Save()) error = "could not write the preference store";
            } else {
                // JSON entries reach the disk with the store's next flush.
                engine::PreferenceStore::SetString(name, std::string(bytes.begin(), bytes.end()));
            }
        } else {
            error = "container unknown";
        }
    }
    if (error.empty()) return true;
    DebugHelper::LogError("Error while saving " + name + " : " + error);
    OnSaveErrorEvent.Raise(nullptr, {});
    return false;
}

bool SaveGameHelper::ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    // Size first: a file far beyond any record is not read into memory at all.
    auto length = engine::Files::Length(path);
    if (!length) {
        error = "could not read the file";
        return false;
    }
    if (*length > SaveFileFormat::kMaxFileSize) {
        error = "file too large (" + std::to_string(*length) + " bytes)";
        return false;
    }
    auto contents = engine::Files::ReadBytes(path);
    if (!contents) {
        error = "could not read the file";
        return false;
    }
    bytes = std::move(*contents);
    return true;
}

void SaveGameHelper::ReportParkedFileUnreadable(const std::string& name, const std::string& error) {
    DebugHelper::LogWarning("Load error while loading lock file " + name + std::string(LOCK_EXTENSION) + " : " + error);
    SuspendSaving("the parked " + name + std::string(LOCK_EXTENSION) + " could not be restored");
    OnLoadErrorLoadedLock.Raise(nullptr, {});
}

void SaveGameHelper::ReportFileUnreadable(const std::string& name, const std::string& error, bool hasBackup,
                                          bool notifyIfException) {
    DebugHelper::LogError("Error while loading " + name + " : " + error);
    if (hasBackup) {
        std::string parked = name + std::string(LOCK_EXTENSION);
        if (!engine::Files::MoveNoOverwrite(GetSavePath(name), GetSavePath(parked))) {
            DebugHelper::LogError("(SaveGameHelper) Could not park " + name + " as " + parked);
        }
    }
    if (hasBackup || notifyIfException) SuspendSaving(name + " could not be read");
    if (notifyIfException) OnLoadErrorEvent.Raise(nullptr, {});
}

void SaveGameHelper::ReportPreferenceUnreadable(const std::string& key, const std::string& error,
                                                bool notifyIfException) {
    DebugHelper::LogError("Error while loading " + key + " : " + error);
    if (notifyIfException) {
        SuspendSaving(key + " could not be read");
        OnLoadErrorEvent.Raise(nullptr, {});
    }
}

void SaveGameHelper::ReportUnknownContainer() { DebugHelper::LogError("(SaveGameHelper) container unknown"); }

bool SaveGameHelper::Delete(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey) {
    if (State().isSavingSuspended) {
        DebugHelper::LogWarning("(SaveGameHelper) Not deleting " + filenameOrPreferenceStoreKey +
                                ": saving is suspended after a load error");
        return false;
    }
    switch (container) {
    case SaveGameContainer::PreferenceStore:
        engine::PreferenceStore::DeleteKey(filenameOrPreferenceStoreKey);
        return engine::PreferenceStore::Save();
    case SaveGameContainer::File:
        return engine::Files::Delete(GetSavePath(filenameOrPreferenceStoreKey));
    }
    ReportUnknownContainer();
    return false;
}

bool SaveGameHelper::DoesSaveGameExist(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey) {
    switch (container) {
    case SaveGameContainer::PreferenceStore: return engine::PreferenceStore::HasKey(filenameOrPreferenceStoreKey);
    case SaveGameContainer::File: return engine::Files::Exists(GetSavePath(filenameOrPreferenceStoreKey));
    }
    ReportUnknownContainer();
    return false;
}

namespace {

[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::SaveGameHelper", [] { SaveGameHelper::ResetState(); });

} // namespace

} // namespace odlet
