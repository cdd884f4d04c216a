// What the save system does when the system refuses something: a file system
// without hard links (or without renameat2) under the parking rule, writes
// refused for want of space or permission, no data folder at all. The refusals
// are injected through engine::FileSystemCalls.
#include "SaveTestSupport.h"
#include "engine/base/FileSystemCalls.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

using namespace odlet;
using engine::ScopedFileSystemCalls;
using odlet::testing_support::SampleRecord;
using odlet::testing_support::SaveFolderTest;

// The values differ from those of a default SampleRecord, so a loaded copy that equals this one
// must have come from the file.
const SampleRecord kSample{7, "progress", {4, 5, 6}};

// Follows the convention of link(): -1 with the reason in errno. EPERM is what Linux reports when
// the file system has no hard links.
int RefuseLinks(const char*, const char*) {
    errno = EPERM;
    return -1;
}

// EINVAL is how renameat2 reports that the file system does not support the requested flag. It
// means "try another way", unlike the refusals given by RenameNoReplaceRefused.
int RenameNoReplaceUnsupported(const char*, const char*) {
    errno = EINVAL;
    return -1;
}

// The error number the next injected refusal gives.
int refusal = 0;

// The hooks are plain functions that cannot capture anything, so the error number travels through
// the global, which a test sets before the call that should fail.
int RenameNoReplaceRefused(const char*, const char*) {
    errno = refusal;
    return -1;
}

// Creating a temporary file is refused; everything else goes through.
int OpenRefusingTemporaries(const char* path, int flags, mode_t mode) {
    // "Dailies.bin.tmp" would be refused and "Dailies.bin" would not, so existing files can still
    // be read while new content cannot be written.
    if (std::string(path).ends_with(".tmp")) {
        errno = refusal;
        return -1;
    }
    return ::open(path, flags, mode);
}

// Counts the error events of SaveGameHelper for the length of one test. The events are static and
// outlive the fixture, while the handlers write into _counts, so each subscription made in SetUp
// has to be undone in TearDown.
class SaveFailureTest : public SaveFolderTest {
protected:
    // Gives null when the load fails; the tests then ask LastGuardedLoadFailure() for the reason.
    std::unique_ptr<SampleRecord> LoadGuarded() {
        return SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::File, "Progress.bin", true,
                                                  true);
    }
    // A new run: the state the next start begins with.
    void NextStart() {
        // Reset comes before Init, so that Init begins without anything remembered from the
        // previous run. The counters belong to the fixture and carry on across the two runs.
        SaveGameHelper::ResetState();
        SaveGameHelper::Init();
    }
    int Count(engine::Event<engine::NoArgs>& event) {
        // Creates the counter at zero on first use. The handler keeps a reference to it, which
        // holds because std::map does not move its elements when others are added.
        int& counter = _counts[&event];
        _ids.push_back({&event, event.Subscribe([&counter](const void*, const engine::NoArgs&) { ++counter; })});
        return 0;
    }
    void SetUp() override {
        SaveFolderTest::SetUp();
        Count(SaveGameHelper::OnLoadErrorEvent);
        Count(SaveGameHelper::OnLoadErrorLoadedLock);
        Count(SaveGameHelper::OnSaveErrorEvent);
    }
    void TearDown() override {
        // Done before the fixture goes away; a handler left behind would write to a counter that
        // no longer exists.
        for (auto& [event, id] : _ids) event->Unsubscribe(id);
        SaveFolderTest::TearDown();
    }
    int LoadErrors() { return _counts[&SaveGameHelper::OnLoadErrorEvent]; }
    int LoadedLockErrors() { return _counts[&SaveGameHelper::OnLoadErrorLoadedLock]; }
    int SaveErrors() { return _counts[&SaveGameHelper::OnSaveErrorEvent]; }

    std::map<engine::Event<engine::NoArgs>*, int> _counts;
    std::vector<std::pair<engine::Event<engine::NoArgs>*, int>> _ids;
};

// --- the parking rule without hard links ------------------------------------------------

struct FileSystemKind {
    const char* name;
    bool hasRenameNoReplace;
};

// Runs the parking test with hard links refused in both cases, once with a working rename that
// does not replace and once with that refused as well. The outcome must be the same either way.
class ParkingWithoutLinks : public SaveFailureTest, public ::testing::WithParamInterface<FileSystemKind> {
protected:
    void SetUp() override {
        SaveFailureTest::SetUp();
        // Injected after the base SetUp and removed before the base TearDown, so the fixture's own
        // work on the folder uses the real calls. The optional is what allows the object to start
        // and end at these points.
        _calls.emplace();
        (*_calls)->Link = RefuseLinks;
        if (!GetParam().hasRenameNoReplace) (*_calls)->RenameNoReplace = RenameNoReplaceUnsupported;
    }
    void TearDown() override {
        _calls.reset();
        SaveFailureTest::TearDown();
    }
    std::optional<ScopedFileSystemCalls> _calls;
};

// Covers the whole round trip: a file that cannot be read is moved aside unchanged, and a good
// file under the parked name is moved back at the next start, after which saving works again.
TEST_P(ParkingWithoutLinks, ADamagedFileIsParkedAndAValidParkedFileComesBack) {
    std::vector<uint8_t> damaged{1, 2, 3, 4};
    WriteRaw("Progress.bin", damaged);
    EXPECT_FALSE(LoadGuarded());
    EXPECT_EQ(LoadErrors(), 1);
    EXPECT_FALSE(Exists("Progress.bin"));
    EXPECT_EQ(ReadRaw("Progress.bin.lock"), damaged) << "parked as it was";
    const GuardedLoadFailure& failure = SaveGameHelper::LastGuardedLoadFailure();
    EXPECT_EQ(failure.Kind, GuardedLoadFailureEnum::Parked);
    EXPECT_EQ(failure.ParkedFileName, "Progress.bin.lock");
    EXPECT_EQ(failure.Folder, _folder.string());
    EXPECT_FALSE(_log.Contains("Could not park"));

    // The player puts a good copy in its place; the next start takes it back.
    NextStart();
    auto good = SaveGameHelper::EncodeBinary(kSample);
    WriteRaw("Progress.bin.lock", good);
    auto record = LoadGuarded();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, kSample);
    // The bytes are compared as well as the record, to show that the parked file was moved and not
    // decoded and written anew.
    EXPECT_EQ(ReadRaw("Progress.bin"), good);
    EXPECT_FALSE(Exists("Progress.bin.lock"));
    EXPECT_EQ(LoadedLockErrors(), 0);
    EXPECT_FALSE(SaveGameHelper::IsSavingSuspended());
    EXPECT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Progress.bin"));
}

INSTANTIATE_TEST_SUITE_P(SaveGameHelper, ParkingWithoutLinks,
                         ::testing::Values(FileSystemKind{"WithRenameat2", true},
                                           FileSystemKind{"WithoutRenameat2", false}),
                         [](const ::testing::TestParamInfo<FileSystemKind>& info) {
                             // gtest makes this the end of the test's name, so it must be unique
                             // and hold letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The parked file is valid and nothing stands in its place, yet the move back is refused. Link is
// left real, so the expected failure also shows that a lack of permission does not lead on to
// another way of moving the file.
TEST_F(SaveFailureTest, AParkedFileThatCannotMoveBackSaysWhyAndNotThatAFileIsInTheWay) {
    WriteRaw("Progress.bin.lock", SaveGameHelper::EncodeBinary(kSample));
    ScopedFileSystemCalls calls;
    refusal = EACCES;
    calls->RenameNoReplace = RenameNoReplaceRefused;
    EXPECT_FALSE(LoadGuarded());
    EXPECT_EQ(LoadedLockErrors(), 1);
    EXPECT_TRUE(_log.Contains(engine::LogKind::Warning, std::strerror(EACCES))) << "the system's reason";
    EXPECT_FALSE(_log.Contains("in the way"));
    EXPECT_FALSE(_log.Contains("in its place"));
    EXPECT_EQ(SaveGameHelper::LastGuardedLoadFailure().Kind, GuardedLoadFailureEnum::ParkedNotRestored);
    EXPECT_TRUE(Exists("Progress.bin.lock"));
    EXPECT_FALSE(Exists("Progress.bin"));
}

// Two valid files with different contents: neither may replace the other, so the load fails and
// both stay. When the contents are identical the outcome is different, as the next test shows.
TEST_F(SaveFailureTest, ANewerFileInThePlaceOfAParkedOneIsNamed) {
    WriteRaw("Progress.bin.lock", SaveGameHelper::EncodeBinary(kSample));
    WriteRaw("Progress.bin", SaveGameHelper::EncodeBinary(SampleRecord{1, "newer", {}}));
    EXPECT_FALSE(LoadGuarded());
    EXPECT_EQ(LoadedLockErrors(), 1);
    EXPECT_TRUE(_log.Contains(engine::LogKind::Warning, "a newer Progress.bin is in its place"));
    EXPECT_EQ(SaveGameHelper::LastGuardedLoadFailure().Kind, GuardedLoadFailureEnum::ParkedBlocked);
    EXPECT_TRUE(Exists("Progress.bin.lock"));
    EXPECT_TRUE(Exists("Progress.bin"));
}

// Identical bytes under both names mean that the copy was complete, so the parked one can be
// removed and the load goes on without an error event.
TEST_F(SaveFailureTest, AMoveCutShortAfterItsCopyIsFinishedAtTheNextStart) {
    // A copying move killed between its copy and the removal of the source.
    auto good = SaveGameHelper::EncodeBinary(kSample);
    WriteRaw("Progress.bin.lock", good);
    WriteRaw("Progress.bin", good);
    auto record = LoadGuarded();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, kSample);
    EXPECT_FALSE(Exists("Progress.bin.lock"));
    EXPECT_EQ(ReadRaw("Progress.bin"), good);
    EXPECT_EQ(LoadedLockErrors() + LoadErrors(), 0);
}

// When parking fails, the damaged file is still under the name a save would write to. Saving is
// therefore suspended, or the next save would destroy the player's only copy.
TEST_F(SaveFailureTest, ADamagedFileThatCannotBeParkedStaysWhereItIsAndSaysSo) {
    std::vector<uint8_t> damaged{9, 9, 9};
    WriteRaw("Progress.bin", damaged);
    ScopedFileSystemCalls calls;
    refusal = EROFS;
    calls->RenameNoReplace = RenameNoReplaceRefused;
    EXPECT_FALSE(LoadGuarded());
    EXPECT_EQ(LoadErrors(), 1);
    EXPECT_EQ(ReadRaw("Progress.bin"), damaged);
    EXPECT_FALSE(Exists("Progress.bin.lock"));
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, std::strerror(EROFS)));
    EXPECT_EQ(SaveGameHelper::LastGuardedLoadFailure().Kind, GuardedLoadFailureEnum::NotParked);
    EXPECT_TRUE(SaveGameHelper::IsSavingSuspended()) << "nothing may write over it";
}

// --- writes the system refuses --------------------------------------------------------

struct Refusal {
    const char* name;
    int errorNumber;
    SaveFailureCauseEnum cause;
};

class RefusedSave : public SaveFailureTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSave, NamesTheCauseAndLogsTheSystemsReason) {
    // Goes through before the refusal is set, so there is an old record whose bytes can be
    // compared afterwards.
    ASSERT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Dailies.bin"));
    auto before = ReadRaw("Dailies.bin");
    {
        // The block limits the refusal to the one save; the checks that follow read files with the
        // real calls.
        ScopedFileSystemCalls calls;
        refusal = GetParam().errorNumber;
        calls->Open = OpenRefusingTemporaries;
        EXPECT_FALSE(
            SaveGameHelper::Save(SampleRecord{}, SaveGameFormat::Binary, SaveGameContainer::File, "Dailies.bin"));
    }
    EXPECT_EQ(SaveErrors(), 1);
    // A reference to the helper's record of the last failure, so it is checked here, before the
    // flush below reports a failure of its own.
    const SaveFailure& failure = SaveGameHelper::LastSaveFailure();
    EXPECT_EQ(failure.Cause, GetParam().cause);
    EXPECT_EQ(failure.Name, "Dailies.bin");
    EXPECT_NE(failure.Reason.find(std::strerror(GetParam().errorNumber)), std::string::npos) << failure.Reason;
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error,
                              std::string("Error while saving Dailies.bin : could not write the file: ") +
                                  std::strerror(GetParam().errorNumber)));
    EXPECT_EQ(ReadRaw("Dailies.bin"), before) << "the old record stays";

    // The preference store's flush is reported the same way.
    engine::PreferenceStore::SetInt("x", 1);
    {
        ScopedFileSystemCalls calls;
        // The global still holds the error number set for the first save, so the flush meets the
        // same refusal.
        calls->Open = OpenRefusingTemporaries;
        EXPECT_FALSE(SaveGameHelper::FlushPreferenceStore());
    }
    EXPECT_EQ(SaveErrors(), 2);
    EXPECT_EQ(SaveGameHelper::LastSaveFailure().Cause, GetParam().cause);
}

// A full quota counts as lack of space and a read-only file system as lack of permission. EIO
// stands for the numbers that belong to neither group and end up as Other.
INSTANTIATE_TEST_SUITE_P(SaveGameHelper, RefusedSave,
                         ::testing::Values(Refusal{"NoSpace", ENOSPC, SaveFailureCauseEnum::NoSpace},
                                           Refusal{"OverQuota", EDQUOT, SaveFailureCauseEnum::NoSpace},
                                           Refusal{"NotAllowed", EACCES, SaveFailureCauseEnum::NoPermission},
                                           Refusal{"ReadOnlyFileSystem", EROFS, SaveFailureCauseEnum::NoPermission},
                                           Refusal{"InputOutputError", EIO, SaveFailureCauseEnum::Other}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(SaveFailureTest, WithoutADataFolderNothingIsWrittenAnywhere) {
    // A home that is a file: the desktop's rule finds no folder to make.
    std::string home = PathOf("home");
    WriteRaw("home", {1});
    // An empty optional records that a variable was not set, which differs from being set to an
    // empty text and is undone differently at the end.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"ODLET_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // the environment is changed below.
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    ::unsetenv("ODLET_DATA_DIR");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", home.c_str(), 1);
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    // Working inside the test folder means that a file written by a relative name such as
    // "Deck.bin" would land there, where the listing below would find it.
    ASSERT_EQ(::chdir(_folder.c_str()), 0);
    engine::Paths::SetDataFolder("");

    EXPECT_EQ(SaveGameHelper::GetSavePath("Deck.bin"), "");
    EXPECT_FALSE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Deck.bin"));
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "there is no data folder"));
    EXPECT_FALSE(SaveGameHelper::FlushPreferenceStore());
    EXPECT_FALSE(SaveGameHelper::DoesSaveGameExist(SaveGameContainer::File, "Deck.bin"));
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "cache" || name == "home") << name << " landed in the working folder";
    }

    ASSERT_EQ(::chdir(previous), 0);
    // The environment belongs to the whole process, so variables that were set get their old value
    // back and the others are removed again.
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    engine::Paths::SetDataFolder(_folder.string());
}

} // namespace
