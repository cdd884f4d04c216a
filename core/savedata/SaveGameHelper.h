// The one place where records are written to and read from storage: save
// files in the data folder and entries of the preference store.
#pragma once

#include "core/savedata/Base64.h"
#include "core/savedata/SaveArchive.h"
#include "core/savedata/SaveFileFormat.h"
#include "engine/base/Event.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace odlet {

enum class SaveGameFormat { JSON = 0, Binary = 1 };
enum class SaveGameContainer { File = 0, PreferenceStore = 1 };

// What the player can be told about a save that failed.
enum class SaveFailureCauseEnum { None = 0, NoSpace = 1, NoPermission = 2, Other = 3 };
struct SaveFailure {
    SaveFailureCauseEnum Cause = SaveFailureCauseEnum::None;
    std::string Name;   // the file or preference key
    std::string Reason; // the system's words, for the log and the report
};

// What became of the guarded record's files after a failed guarded load.
enum class GuardedLoadFailureEnum {
    None = 0,
    Parked = 1,            // the file could not be read and was set aside under the parked name
    NotParked = 2,         // it could not be read, nor set aside: it is where it was
    ParkedUnreadable = 3,  // a file set aside at an earlier start still cannot be read
    ParkedBlocked = 4,     // the parked file reads, but a newer file has taken its place
    ParkedNotRestored = 5, // the parked file reads, but could not be put back in place
};
struct GuardedLoadFailure {
    GuardedLoadFailureEnum Kind = GuardedLoadFailureEnum::None;
    std::string FileName;       // "GameCompletion.bin"
    std::string ParkedFileName; // "GameCompletion.bin.lock"
    std::string Folder;         // the data folder both are in
    std::string Reason;
};

// A record saved in binary names itself, so that a file of another record
// is refused, either with a member
//     static constexpr std::string_view SaveRecordName = "SavedDeck";
// or with a SaveRecordTraits specialisation (SaveRecordNames.h), and gives
// cereal its fields in declaration order (a serialize template).
template <typename T>
struct SaveRecordTraits {};
template <typename T>
requires requires { T::SaveRecordName; }
struct SaveRecordTraits<T> {
    static constexpr std::string_view Name = T::SaveRecordName;
};
template <typename T>
concept BinarySaveRecord = requires {
    { SaveRecordTraits<T>::Name } -> std::convertible_to<std::string_view>;
};
// A record saved as JSON has nlohmann to_json / from_json functions.
template <typename T>
concept JsonSaveRecord = requires(const T& record, nlohmann::json& json) {
    to_json(json, record);
};

// Static owner of the save rules. Binary files carry our envelope
// (SaveFileFormat): anything truncated, foreign or damaged is a read failure,
// never a crash. Every write is atomic (temporary file, then rename), so a
// crash mid-save leaves the previous record.
//
// One record is guarded (the progress record: loaded with hasBackup): a
// file of it that cannot be read is parked under its name + ".lock" and read
// first at the next start, and its failure raises the load-error events.
// From that moment saving is suspended for the rest of the run: a fresh
// record made to carry on must never overwrite the player's real progress,
// nor may the other records be rewritten from it.
class SaveGameHelper {
public:
    static constexpr std::string_view LOCK_EXTENSION = ".lock";

    // Saving is allowed between Init (start-up) and Exit (the end of quit).
    static void Init();
    static void Exit();
    static bool IsInitialized();
    // Set by a failed guarded load; every save and delete honours it.
    static bool IsSavingSuspended();
    static void SuspendSaving(const std::string& reason);
    // Back to the state of a new run: not initialised, not suspended (tests).
    static void ResetState();

    // The data folder joined with the file name; empty when there is no data
    // folder (nothing can then be written).
    static std::string GetSavePath(const std::string& filename);

    // The last save that failed in this run (Cause None when none did), and
    // how an error number of the system reads for the player.
    static const SaveFailure& LastSaveFailure();
    static SaveFailureCauseEnum CauseOf(int errorNumber);
    // The last guarded load that failed in this run (Kind None when none did).
    static const GuardedLoadFailure& LastGuardedLoadFailure();
    // Writes the preference store out; a failure is reported like a failed save.
    static bool FlushPreferenceStore();

    // Whether a file of the data folder would load: missing, empty or a
    // readable record is fine; false with the reason otherwise. Reads only:
    // nothing is parked, logged or raised (the soak and --check-saves use it).
    template <typename T>
    static bool CheckFile(SaveGameFormat format, const std::string& filename, std::string& error);

    // True when written. Before Init, after Exit or while suspended nothing
    // is written and false comes back with a log line; a failed write also
    // raises OnSaveErrorEvent.
    template <typename T>
    static bool Save(const T& record, SaveGameFormat format, SaveGameContainer container,
                     const std::string& filenameOrPreferenceStoreKey);

    // The record, or nullptr when there is none or it could not be read.
    template <typename T>
    static std::unique_ptr<T> Load(SaveGameFormat format, SaveGameContainer container,
                                   const std::string& filenameOrPreferenceStoreKey, bool hasBackup,
                                   bool notifyIfException);

    // A record from a preference-store value (JSON text or Base64 of binary);
    // nullptr with the reason in error when unreadable.
    template <typename T>
    static std::unique_ptr<T> Deserialize(SaveGameFormat format, const std::string& data, std::string* error = nullptr);

    // A missing file or key counts as deleted. Refused while suspended.
    static bool Delete(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey);
    static bool DoesSaveGameExist(SaveGameContainer container, const std::string& filenameOrPreferenceStoreKey);

    // Raised with no sender: a record was unreadable; a parked file was
    // unreadable or could not go back in place; a record was not written.
    static engine::Event<engine::NoArgs> OnLoadErrorEvent;
    static engine::Event<engine::NoArgs> OnLoadErrorLoadedLock;
    static engine::Event<engine::NoArgs> OnSaveErrorEvent;

    // Encoding and decoding without storage; also what the fuzzer drives.
    template <BinarySaveRecord T>
    static std::vector<uint8_t> EncodeBinary(const T& record);
    // Empty bytes are "no record": true with record left null.
    template <typename T>
    static bool Decode(SaveGameFormat format, const std::vector<uint8_t>& bytes, std::unique_ptr<T>& record,
                       std::string& error);

private:
    // The format as a type, so that overloads pick each format's half.
    template <SaveGameFormat F>
    using FormatTag = std::integral_constant<SaveGameFormat, F>;
    // Runs step with the format's tag when the record has a form in it; false
    // with the reason when it has none, the format is unknown or step throws.
    // Encode and Decode share it, so both refuse and fail in the same words.
    template <typename T, typename Step>
    static bool InRecordForm(SaveGameFormat format, std::string& error, Step step);
    template <typename T>
    static bool Encode(const T& record, SaveGameFormat format, std::vector<uint8_t>& bytes, std::string& error);
    // One format's half of Encode and Decode, picked by the tag.
    template <typename T>
    static bool EncodeIn(FormatTag<SaveGameFormat::Binary>, const T& record, std::vector<uint8_t>& bytes);
    template <typename T>
    static bool EncodeIn(FormatTag<SaveGameFormat::JSON>, const T& record, std::vector<uint8_t>& bytes);
    template <typename T>
    static bool DecodeIn(FormatTag<SaveGameFormat::Binary>, const std::vector<uint8_t>& bytes,
                         std::unique_ptr<T>& record, std::string& error);
    template <typename T>
    static bool DecodeIn(FormatTag<SaveGameFormat::JSON>, const std::vector<uint8_t>& bytes, std::unique_ptr<T>& record,
                         std::string& error);
    template <typename T>
    static std::unique_ptr<T> LoadFromFile(SaveGameFormat format, const std::string& name, bool hasBackup,
                                           bool notifyIfException);
    template <typename T>
    static std::unique_ptr<T> LoadFromPreferenceStore(SaveGameFormat format, const std::string& key,
                                                      bool notifyIfException);
    template <typename T>
    static bool ReadFileRecord(SaveGameFormat format, const std::string& path, std::unique_ptr<T>& record,
                               std::string& error);

    static bool CanSave(const std::string& name);
    static bool Store(const std::string& name, SaveGameFormat format, SaveGameContainer container,
                      const std::vector<uint8_t>& bytes, std::string error);
    static bool ReportSaveFailure(const std::string& name, const std::string& error, int errorNumber);
    // Puts a parked file that read back in place; false after reporting why not.
    static bool RestoreParkedFile(const std::string& name);
    static bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
    static void ReportParkedFileUnreadable(const std::string& name, const std::string& error);
    static void ReportFileUnreadable(const std::string& name, const std::string& error, bool hasBackup,
                                     bool notifyIfException);
    static void ReportPreferenceUnreadable(const std::string& key, const std::string& error, bool notifyIfException);
    static void ReportUnknownContainer();
};

// --- templates ---------------------------------------------------------------

template <BinarySaveRecord T>
std::vector<uint8_t> SaveGameHelper::EncodeBinary(const T& record) {
    std::vector<uint8_t> payload;
    {
        SaveOutputArchive archive(payload);
        archive(record);
    }
    return SaveFileFormat::Wrap(SaveFileFormat::RecordTypeId(SaveRecordTraits<T>::Name), payload);
}

template <typename T, typename Step>
bool SaveGameHelper::InRecordForm(SaveGameFormat format, std::string& error, Step step) {
    try {
        if (format == SaveGameFormat::Binary) {
            if constexpr (BinarySaveRecord<T>) return step(FormatTag<SaveGameFormat::Binary>{});
            error = "record has no binary form";
            return false;
        }
        if (format == SaveGameFormat::JSON) {
            if constexpr (JsonSaveRecord<T>) return step(FormatTag<SaveGameFormat::JSON>{});
            error = "record has no JSON form";
            return false;
        }
        error = "format unknown";
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    return false;
}

template <typename T>
bool SaveGameHelper::Encode(const T& record, SaveGameFormat format, std::vector<uint8_t>& bytes, std::string& error) {
    return InRecordForm<T>(format, error, [&](auto form) { return EncodeIn(form, record, bytes); });
}

template <typename T>
bool SaveGameHelper::EncodeIn(FormatTag<SaveGameFormat::Binary>, const T& record, std::vector<uint8_t>& bytes) {
    bytes = EncodeBinary(record);
    return true;
}

template <typename T>
bool SaveGameHelper::EncodeIn(FormatTag<SaveGameFormat::JSON>, const T& record, std::vector<uint8_t>& bytes) {
    nlohmann::json json;
    to_json(json, record);
    std::string text = json.dump();
    bytes.assign(text.begin(), text.end());
    return true;
}

template <typename T>
bool SaveGameHelper::Decode(SaveGameFormat format, const std::vector<uint8_t>& bytes, std::unique_ptr<T>& record,
                            std::string& error) {
    record.reset();
    return InRecordForm<T>(format, error, [&](auto form) { return DecodeIn(form, bytes, record, error); });
}

template <typename T>
bool SaveGameHelper::DecodeIn(FormatTag<SaveGameFormat::Binary>, const std::vector<uint8_t>& bytes,
                              std::unique_ptr<T>& record, std::string& error) {
    if (bytes.empty()) return true;
    const uint8_t* payload = nullptr;
    size_t payloadSize = 0;
    if (!SaveFileFormat::Unwrap(bytes, SaveFileFormat::RecordTypeId(SaveRecordTraits<T>::Name), payload, payloadSize,
                                error)) {
        return false;
    }
    auto loaded = std::make_unique<T>();
    SaveInputArchive archive(payload, payloadSize);
    archive(*loaded);
    if (archive.BytesLeft() != 0) {
        error = std::to_string(archive.BytesLeft()) + " bytes left after the record";
        return false;
    }
    record = std::move(loaded);
    return true;
}

template <typename T>
bool SaveGameHelper::DecodeIn(FormatTag<SaveGameFormat::JSON>, const std::vector<uint8_t>& bytes,
                              std::unique_ptr<T>& record, std::string&) {
    auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
    auto loaded = std::make_unique<T>();
    from_json(json, *loaded);
    record = std::move(loaded);
    return true;
}

template <typename T>
bool SaveGameHelper::Save(const T& record, SaveGameFormat format, SaveGameContainer container,
                          const std::string& filenameOrPreferenceStoreKey) {
    if (!CanSave(filenameOrPreferenceStoreKey)) return false;
    std::vector<uint8_t> bytes;
    std::string error;
    Encode(record, format, bytes, error);
    return Store(filenameOrPreferenceStoreKey, format, container, bytes, std::move(error));
}

template <typename T>
std::unique_ptr<T> SaveGameHelper::Load(SaveGameFormat format, SaveGameContainer container,
                                        const std::string& filenameOrPreferenceStoreKey, bool hasBackup,
                                        bool notifyIfException) {
    switch (container) {
    case SaveGameContainer::File:
        return LoadFromFile<T>(format, filenameOrPreferenceStoreKey, hasBackup, notifyIfException);
    case SaveGameContainer::PreferenceStore:
        return LoadFromPreferenceStore<T>(format, filenameOrPreferenceStoreKey, notifyIfException);
    }
    ReportUnknownContainer();
    return nullptr;
}

template <typename T>
bool SaveGameHelper::ReadFileRecord(SaveGameFormat format, const std::string& path, std::unique_ptr<T>& record,
                                    std::string& error) {
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, error) && Decode(format, bytes, record, error);
}

template <typename T>
std::unique_ptr<T> SaveGameHelper::LoadFromFile(SaveGameFormat format, const std::string& name, bool hasBackup,
                                                bool notifyIfException) {
    std::string mainPath = GetSavePath(name);
    std::string parkedPath = GetSavePath(name + std::string(LOCK_EXTENSION));
    std::unique_ptr<T> record;
    std::string error;

    // A parked file is the player's real progress from an earlier run: it wins,
    // and goes back in place only if nothing has taken its place meanwhile.
    if (hasBackup && engine::Files::Exists(parkedPath)) {
        if (!ReadFileRecord(format, parkedPath, record, error)) {
            ReportParkedFileUnreadable(name, error);
            return nullptr;
        }
        if (RestoreParkedFile(name)) return record;
        return nullptr;
    }
    if (!engine::Files::Exists(mainPath)) return nullptr;
    if (ReadFileRecord(format, mainPath, record, error)) return record;
    ReportFileUnreadable(name, error, hasBackup, notifyIfException);
    return nullptr;
}

template <typename T>
bool SaveGameHelper::CheckFile(SaveGameFormat format, const std::string& filename, std::string& error) {
    std::string path = GetSavePath(filename);
    if (path.empty()) {
        error = "no data folder";
        return false;
    }
    if (!engine::Files::Exists(path)) return true;
    std::unique_ptr<T> record;
    return ReadFileRecord(format, path, record, error);
}

template <typename T>
std::unique_ptr<T> SaveGameHelper::Deserialize(SaveGameFormat format, const std::string& data, std::string* error) {
    std::string reason;
    std::unique_ptr<T> record;
    std::vector<uint8_t> bytes;
    if (format == SaveGameFormat::Binary) {
        auto decoded = Base64::Decode(data);
        if (!decoded) {
            reason = "not Base64 text";
        } else {
            bytes = std::move(*decoded);
        }
    } else {
        bytes.assign(data.begin(), data.end());
    }
    if (reason.empty()) Decode(format, bytes, record, reason);
    if (error) *error = reason;
    return record;
}

template <typename T>
std::unique_ptr<T> SaveGameHelper::LoadFromPreferenceStore(SaveGameFormat format, const std::string& key,
                                                           bool notifyIfException) {
    if (!engine::PreferenceStore::HasKey(key)) return nullptr;
    std::string error;
    std::unique_ptr<T> record = Deserialize<T>(format, engine::PreferenceStore::GetString(key), &error);
    if (!error.empty()) ReportPreferenceUnreadable(key, error, notifyIfException);
    return record;
}

} // namespace odlet

// Names of the records whose classes live in the progress code.
#include "core/savedata/SaveRecordNames.h"
