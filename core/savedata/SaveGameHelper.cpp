// Storage side of the save system: writing, reading raw bytes, parking, the
// suspension rule and the three error events.
#include "core/savedata/SaveGameHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"

#include <cerrno>

namespace odlet {

// Holds the shared state of the save system and does its storage work: it decides whether a write
// may happen, moves bytes to and from files or the preference store, and turns failures into log
// lines, stored details and events. The header's templates encode a record and pass the bytes to
// Store, or read bytes, decode them and pass a failure to one of the Report methods. Init has to
// run before a save is accepted. Once SuspendSaving has run, saves and deletes are refused until
// ResetState. Failure details and the suspension are set before an event is raised, so handlers
// see them.
engine::Event<engine::NoArgs> SaveGameHelper::OnLoadErrorEvent;
engine::Event<engine::NoArgs> SaveGameHelper::OnLoadErrorLoadedLock;
engine::Event<engine::NoArgs> SaveGameHelper::OnSaveErrorEvent;

namespace {

struct HelperState {
    bool isInitialized = false;
    bool isSavingSuspended = false;
    SaveFailure lastSaveFailure;
    GuardedLoadFailure lastGuardedLoadFailure;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
HelperState& State() {
    static HelperState state;
    return state;
}

} // namespace

void SaveGameHelper::Init() { State().isInitialized = true; }
// Only closes the gate for saves; a suspension and the recorded failures stay until ResetState.
void SaveGameHelper::Exit() { State().isInitialized = false; }
bool SaveGameHelper::IsInitialized() { return State().isInitialized; }
bool SaveGameHelper::IsSavingSuspended() { return State().isSavingSuspended; }

void SaveGameHelper::SuspendSaving(const std::string& reason) {
    // Only the first reason is logged; later calls leave the suspension as it is.
    if (!State().isSavingSuspended) {
        DebugHelper::LogWarning("(SaveGameHelper) Saving suspended for this run: " + reason);
    }
    State().isSavingSuspended = true;
}

// Also clears both recorded failures, but leaves the handlers attached to the three events alone.
void SaveGameHelper::ResetState() { State() = HelperState{}; }

std::string SaveGameHelper::GetSavePath(const std::string& filename) { return engine::Paths::DataFilePath(filename); }

// Refers to the live state, so a later failure or a reset changes what the caller sees; copy it to
// keep it.
const SaveFailure& SaveGameHelper::LastSaveFailure() { return State().lastSaveFailure; }

const GuardedLoadFailure& SaveGameHelper::LastGuardedLoadFailure() { return State().lastGuardedLoadFailure; }

// A used-up quota (EDQUOT) and a file over the size limit (EFBIG) count as lack of space, like a
// full disk. Number 0, which Store passes on when no system call failed, ends up as Other.
SaveFailureCauseEnum SaveGameHelper::CauseOf(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveFailureCauseEnum::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return SaveFailureCauseEnum::NoPermission;
    default: return SaveFailureCauseEnum::Other;
    }
}

namespace {

GuardedLoadFailure MakeGuardedLoadFailure(GuardedLoadFailureEnum kind, const std::string& name,
                                          const std::string& reason) {
    GuardedLoadFailure failure;
    failure.Kind = kind;
    failure.FileName = name;
    // Filled in for every kind, even when nothing was parked; Kind tells what really happened to
    // the file.
    failure.ParkedFileName = name + std::string(SaveGameHelper::LOCK_EXTENSION);
    failure.Folder = engine::Paths::PersistentDataPath();
    failure.Reason = reason;
    return failure;
}

} // namespace

// A refusal here is only logged: it neither replaces the last save failure nor raises
// OnSaveErrorEvent.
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

// The error parameter carries the result of encoding. When it is not empty the write is skipped,
// so the previous record stays, and the failure is reported like a failed write.
bool SaveGameHelper::Store(const std::string& name, SaveGameFormat format, SaveGameContainer container,
                           const std::vector<uint8_t>& bytes, std::string error) {
    int errorNumber = 0;
    if (error.empty()) {
        if (container == SaveGameContainer::File) {
            std::string path = GetSavePath(name);
            if (path.empty()) {
                error = "there is no data folder";
            } else if (!engine::Files::WriteBytesAtomic(path, bytes)) {
                errorNumber = engine::Files::LastError().Number;
                error = "could not write the file: " + engine::Files::LastError().Text();
            }
        } else if (container == SaveGameContainer::PreferenceStore) {
            // Binary data becomes Base64 because the store holds strings, and it is written out at
            // once. For JSON, a true result means only that the entry was set, not that it is on
            // disk.
            if (format == SaveGameFormat::Binary) {
                engine::PreferenceStore::SetString(name, Base64::Encode(bytes));
                if (!engine::PreferenceStore::Save()) {
                    errorNumber = engine::Files::LastError().Number;
                    error = "could not write the preference store: " + engine::Files::LastError().Text();
                }
            } else {
                // JSON entries reach the disk with the store's next flush.
                engine::PreferenceStore::SetString(name, std::string(bytes.begin(), bytes.end()));
            }
        } else {
            error = "container unknown";
        }
    }
    if (error.empty()) return true;
    return ReportSaveFailure(name, error, errorNumber);
}

bool SaveGameHelper::ReportSaveFailure(const std::string& name, const std::string& error, int errorNumber) {
    // Recorded before the event is raised so that a handler can read the cause from
    // LastSaveFailure.
    State().lastSaveFailure = {CauseOf(errorNumber), name, error};
    DebugHelper::LogError("Error while saving " + name + " : " + error);
    OnSaveErrorEvent.Raise(nullptr, {});
    return false;
}

// Uses the same gate as a save, so entries set earlier are not written out by this call while
// saving is suspended.
bool SaveGameHelper::FlushPreferenceStore() {
    if (!CanSave(engine::PreferenceStore::FilePath())) return false;
    if (engine::PreferenceStore::Save()) return true;
    const engine::Files::Error& failure = engine::Files::LastError();
    return ReportSaveFailure("the preference store", "could not write it: " + failure.Text(), failure.Number);
}

bool SaveGameHelper::ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    // Size first: a file far beyond any record is not read into memory at all.
    auto length = engine::Files::Length(path);
    if (!length) {
        error = "could not read the file: " + engine::Files::LastError().Text();
        return false;
    }
    // The limit is 16 << 20 = 16777216 bytes; a file of exactly that size is still accepted.
    if (*length > SaveFileFormat::kMaxFileSize) {
        error = "file too large (" + std::to_string(*length) + " bytes)";
        return false;
    }
    auto contents = engine::Files::ReadBytes(path);
    if (!contents) {
        error = "could not read the file: " + engine::Files::LastError().Text();
        return false;
    }
    bytes = std::move(*contents);
    return true;
}

// The parked file stays where it is, so the next guarded load tries it again before the main file.
void SaveGameHelper::ReportParkedFileUnreadable(const std::string& name, const std::string& error) {
    DebugHelper::LogWarning("Load error while loading lock file " + name + std::string(LOCK_EXTENSION) + " : " + error);
    State().lastGuardedLoadFailure = MakeGuardedLoadFailure(GuardedLoadFailureEnum::ParkedUnreadable, name, error);
    SuspendSaving("the parked " + name + std::string(LOCK_EXTENSION) + " could not be restored");
    OnLoadErrorLoadedLock.Raise(nullptr, {});
}

// Called once the parked file has decoded. The move must not overwrite, because a file under the
// main name may hold newer data; on false, LoadFromFile drops the decoded record and returns
// nullptr.
bool SaveGameHelper::RestoreParkedFile(const std::string& name) {
    std::string parked = name + std::string(LOCK_EXTENSION);
    std::string mainPath = GetSavePath(name);
    std::string parkedPath = GetSavePath(parked);
    if (engine::Files::MoveNoOverwrite(parkedPath, mainPath)) return true;
    engine::Files::Error failure = engine::Files::LastError();
    GuardedLoadFailureEnum kind = GuardedLoadFailureEnum::ParkedNotRestored;
    std::string error;
    if (failure.Number == EEXIST) {
        // A move without renameat2 copies, then removes the source: one cut
        // short between the two leaves the same bytes under both names.
        auto mainBytes = engine::Files::ReadBytes(mainPath);
        auto parkedBytes = engine::Files::ReadBytes(parkedPath);
        // Both reads have to succeed before the bytes are compared, so if either file cannot be
        // read, nothing is deleted.
        if (mainBytes && parkedBytes && *mainBytes == *parkedBytes) {
            DebugHelper::LogWarning("(SaveGameHelper) " + name + " and " + parked +
                                    " are the same bytes (a move cut short); keeping " + name);
            // A failed removal does not fail the load, since the record is already under its main
            // name. The next guarded load finds the leftover and comes through here again.
            if (!engine::Files::Delete(parkedPath))
                DebugHelper::LogWarning("(SaveGameHelper) Could not remove " + parked);
            return true;
        }
        // Both files are left untouched, and the suspension below keeps later saves from replacing
        // the main one.
        kind = GuardedLoadFailureEnum::ParkedBlocked;
        error = "it reads, but a newer " + name + " is in its place";
    } else {
        error = "it reads, but could not be moved back to " + name + ": " + failure.Text();
    }
    DebugHelper::LogWarning("Load error while loading lock file " + parked + " : " + error);
    State().lastGuardedLoadFailure = MakeGuardedLoadFailure(kind, name, error);
    SuspendSaving("the parked " + parked + " could not be restored");
    OnLoadErrorLoadedLock.Raise(nullptr, {});
    return false;
}

// With hasBackup the file is parked and saving is suspended. With only notifyIfException the file
// stays in place, saving is suspended and the event is raised. With neither, the error is just
// logged and saving goes on.
void SaveGameHelper::ReportFileUnreadable(const std::string& name, const std::string& error, bool hasBackup,
                                          bool notifyIfException) {
    DebugHelper::LogError("Error while loading " + name + " : " + error);
    if (hasBackup) {
        std::string parked = name + std::string(LOCK_EXTENSION);
        // Refusing to overwrite protects a file already parked under that name. If the move fails,
        // the unreadable file stays in place and the suspension guards it from later saves.
        if (engine::Files::MoveNoOverwrite(GetSavePath(name), GetSavePath(parked))) {
            DebugHelper::LogWarning("(SaveGameHelper) " + name + " set aside as " + parked + " in " +
                                    engine::Paths::PersistentDataPath());
            State().lastGuardedLoadFailure = MakeGuardedLoadFailure(GuardedLoadFailureEnum::Parked, name, error);
        } else {
            std::string reason = engine::Files::LastError().Text();
            DebugHelper::LogError("(SaveGameHelper) Could not park " + name + " as " + parked + ": " + reason);
            State().lastGuardedLoadFailure =
                MakeGuardedLoadFailure(GuardedLoadFailureEnum::NotParked, name, error + "; not set aside: " + reason);
        }
    } else if (notifyIfException) {
        State().lastGuardedLoadFailure = MakeGuardedLoadFailure(GuardedLoadFailureEnum::NotParked, name, error);
    }
    // Comes before the event so that a handler that tries to save is already refused.
    if (hasBackup || notifyIfException) SuspendSaving(name + " could not be read");
    if (notifyIfException) OnLoadErrorEvent.Raise(nullptr, {});
}

// Nothing is parked for a preference entry, and LastGuardedLoadFailure keeps its earlier value.
// Without notifyIfException, saving goes on and may replace the unreadable entry.
void SaveGameHelper::ReportPreferenceUnreadable(const std::string& key, const std::string& error,
                                                bool notifyIfException) {
    DebugHelper::LogError("Error while loading " + key + " : " + error);
    if (notifyIfException) {
        SuspendSaving(key + " could not be read");
        OnLoadErrorEvent.Raise(nullptr, {});
    }
}

void SaveGameHelper::ReportUnknownContainer() { DebugHelper::LogError("(SaveGameHelper) container unknown"); }

// Checks only the suspension, not Init, so a delete can also run before start-up or after Exit.
bool SaveGameHelper::Delete(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey) {
    if (State().isSavingSuspended) {
        DebugHelper::LogWarning("(SaveGameHelper) Not deleting " + filenameOrPreferenceStoreKey +
                                ": saving is suspended after a load error");
        return false;
    }
    switch (container) {
    case SaveGameContainer::PreferenceStore:
        engine::PreferenceStore::DeleteKey(filenameOrPreferenceStoreKey);
        // The result tells whether the store was written out, not whether the key was there.
        return engine::PreferenceStore::Save();
    case SaveGameContainer::File: {
        std::string path = GetSavePath(filenameOrPreferenceStoreKey);
        return !path.empty() && engine::Files::Delete(path);
    }
    }
    // Both named containers return above, so only a value outside the enum, such as a cast number,
    // gets here.
    ReportUnknownContainer();
    return false;
}

// Works regardless of Init and suspension. It looks for the given name only, so a record that
// exists just as its parked ".lock" file counts as absent.
bool SaveGameHelper::DoesSaveGameExist(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey) {
    switch (container) {
    case SaveGameContainer::PreferenceStore: return engine::PreferenceStore::HasKey(filenameOrPreferenceStoreKey);
    case SaveGameContainer::File: {
        std::string path = GetSavePath(filenameOrPreferenceStoreKey);
        return !path.empty() && engine::Files::Exists(path);
    }
    }
    ReportUnknownContainer();
    return false;
}

namespace {

// Needed for its initialiser, which registers the reset while static objects are built; the value
// itself is never read.
[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::SaveGameHelper", [] { SaveGameHelper::ResetState(); });

} // namespace

} // namespace odlet
