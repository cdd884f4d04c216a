// The save system: round trips, the parking rule of the guarded record,
// damaged files, the suspension after a load error and failed writes.
#include "SaveTestSupport.h"
#include "core/savedata/Dailies.h"
#include "engine/base/FileSystemCalls.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>

namespace {

using namespace odlet;
using odlet::testing_support::OtherRecord;
using odlet::testing_support::SampleRecord;
using odlet::testing_support::SaveFolderTest;

// Drives SaveGameHelper through whole saves and loads, and feeds its decoder damaged or hand-built
// bytes. The fixture inherits a fresh data folder and an initialized save system, subscribes
// counters to the helper's three static events, and captures the log, so a test can tell a silent
// refusal from a logged one and from one that raises an event. The parameterized part lays a main
// file and its .lock neighbour on disk, runs one guarded load and compares what it returned,
// raised and left behind. Save suspension is state of the helper and not of a record, so a guarded
// load that fails affects the saves after it in the same test.
struct SamplePreferences {
    bool IsOn = true;
    int Level = 3;
};
void to_json(nlohmann::json& json, const SamplePreferences& p) { json = {{"IsOn", p.IsOn}, {"Level", p.Level}}; }
// A key that is absent keeps the value already in p, so a partial object still loads with defaults
// for the rest. A key that is present with the wrong type makes value() throw instead; the
// damaged-entry test uses {"IsOn": 3} to reach that path.
void from_json(const nlohmann::json& json, SamplePreferences& p) {
    p.IsOn = json.value("IsOn", p.IsOn);
    p.Level = json.value("Level", p.Level);
}

const SampleRecord kSample{42, "deck", {1, 2, 3}};

// Counts raised events for the lifetime of a test.
struct EventCounts {
    // The handlers capture this, so the object must stay where it was built. As a fixture member
    // it subscribes before SetUp runs, which means the subscriptions have to outlast the
    // ProcessState::Reset call made there.
    EventCounts() {
        _ids[0] =
            SaveGameHelper::OnLoadErrorEvent.Subscribe([this](const void*, const engine::NoArgs&) { ++LoadError; });
        _ids[1] = SaveGameHelper::OnLoadErrorLoadedLock.Subscribe(
            [this](const void*, const engine::NoArgs&) { ++LoadedLock; });
        _ids[2] =
            SaveGameHelper::OnSaveErrorEvent.Subscribe([this](const void*, const engine::NoArgs&) { ++SaveError; });
    }
    // The events are static and outlive the test. Without these calls, an event raised by a later
    // test would increment counters in a destroyed fixture.
    ~EventCounts() {
        SaveGameHelper::OnLoadErrorEvent.Unsubscribe(_ids[0]);
        SaveGameHelper::OnLoadErrorLoadedLock.Unsubscribe(_ids[1]);
        SaveGameHelper::OnSaveErrorEvent.Unsubscribe(_ids[2]);
    }
    int LoadError = 0, LoadedLock = 0, SaveError = 0;

private:
    int _ids[3] = {};
};

class SaveGameHelperTest : public SaveFolderTest {
protected:
    // The two trailing true arguments make this the guarded load, the one that may park a file and
    // suspend saving. Loads of ordinary records in these tests pass false for both.
    std::unique_ptr<SampleRecord> LoadGuarded() {
        return SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::File, "Progress.bin", true,
                                                  true);
    }
    EventCounts _events;
};

TEST_F(SaveGameHelperTest, RecordsComeBackFromEveryFormatAndContainer) {
    ASSERT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin"));
    auto fromFile =
        SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin", false, false);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(*fromFile, kSample);

    ASSERT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::PreferenceStore, "SampleKey"));
    auto fromStore = SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::PreferenceStore,
                                                        "SampleKey", false, false);
    ASSERT_TRUE(fromStore);
    EXPECT_EQ(*fromStore, kSample);

    // Both values differ from the defaults of true and 3, so a load that merely returned a
    // default-constructed record would fail the checks below.
    SamplePreferences preferences{false, 7};
    ASSERT_TRUE(SaveGameHelper::Save(preferences, SaveGameFormat::JSON, SaveGameContainer::PreferenceStore, "Prefs"));
    // The stored text is parsed before it is compared, so key order and white space do not matter,
    // only the names and values.
    EXPECT_EQ(nlohmann::json::parse(engine::PreferenceStore::GetString("Prefs")),
              nlohmann::json({{"IsOn", false}, {"Level", 7}}))
        << "JSON records are one object of their member names";
    auto loaded = SaveGameHelper::Load<SamplePreferences>(SaveGameFormat::JSON, SaveGameContainer::PreferenceStore,
                                                          "Prefs", false, false);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->IsOn);
    EXPECT_EQ(loaded->Level, 7);

    ASSERT_TRUE(SaveGameHelper::Save(preferences, SaveGameFormat::JSON, SaveGameContainer::File, "Prefs.json"));
    EXPECT_TRUE(SaveGameHelper::Load<SamplePreferences>(SaveGameFormat::JSON, SaveGameContainer::File, "Prefs.json",
                                                        false, false));
    EXPECT_EQ(_log.Count(engine::LogKind::Error), 0u);
}

// What lies on disk before a guarded load, and what the load must do.
// Newer: a valid record other than the one parked.
enum class FileStateEnum { Missing, Empty, Valid, Newer, Corrupt, Foreign };

// One row of the parking table. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct ParkingCase {
    const char* name;
    // States of Progress.bin and of Progress.bin.lock before the load.
    FileStateEnum main, parked;
    bool expectRecord;
    // Expected counts of OnLoadErrorEvent and OnLoadErrorLoadedLock, in that order.
    int loadErrors, loadedLockErrors;
    bool mainAfter, parkedAfter, suspended;
};

class ParkingRuleTest : public SaveGameHelperTest, public ::testing::WithParamInterface<ParkingCase> {
protected:
    // Writes straight to disk instead of through Save, because Save could not produce the damaged
    // states. Missing needs no work, since the folder is new for each test.
    void Lay(const std::string& name, FileStateEnum state) {
        switch (state) {
        case FileStateEnum::Missing: break;
        case FileStateEnum::Empty: WriteRaw(name, {}); break;
        case FileStateEnum::Valid: WriteRaw(name, SaveGameHelper::EncodeBinary(kSample)); break;
        // Counter 43 instead of 42 is enough to make the bytes differ from the parked record,
        // which separates this state from a move that was cut short.
        case FileStateEnum::Newer: WriteRaw(name, SaveGameHelper::EncodeBinary(SampleRecord{43, "newer", {}})); break;
        case FileStateEnum::Corrupt: {
            auto bytes = SaveGameHelper::EncodeBinary(kSample);
            // XOR with a single set bit is certain to change the byte, whatever it holds. The
            // length stays the same, so the damage cannot be noticed from the file size.
            bytes[bytes.size() / 2] ^= 0x10;
            WriteRaw(name, bytes);
            break;
        }
        // The bytes are intact and the fields are the same as in SampleRecord. Only the record
        // name they were encoded under is different, so that alone must cause the refusal.
        case FileStateEnum::Foreign: WriteRaw(name, SaveGameHelper::EncodeBinary(OtherRecord{1, "x", {}})); break;
        }
    }
};

// Both files are laid before the single load, and everything is checked after it. For
// CorruptFileIsParked the load returns null and raises one load error, Progress.bin is gone,
// Progress.bin.lock exists and saving is suspended.
TEST_P(ParkingRuleTest, GuardedLoad) {
    const ParkingCase& c = GetParam();
    Lay("Progress.bin", c.main);
    Lay("Progress.bin.lock", c.parked);
    auto record = LoadGuarded();
    EXPECT_EQ(record != nullptr, c.expectRecord);
    // In the rows that expect a record it is kSample, whichever of the two names it came from. The
    // newer record is not an acceptable result: its row expects null.
    if (record) {
        EXPECT_EQ(*record, kSample);
    }
    EXPECT_EQ(_events.LoadError, c.loadErrors);
    EXPECT_EQ(_events.LoadedLock, c.loadedLockErrors);
    EXPECT_EQ(Exists("Progress.bin"), c.mainAfter);
    EXPECT_EQ(Exists("Progress.bin.lock"), c.parkedAfter);
    EXPECT_EQ(SaveGameHelper::IsSavingSuspended(), c.suspended);
}

using F = FileStateEnum;
// Saving is suspended in exactly the rows that raise an event, and those rows raise one event, not
// both. OnLoadErrorEvent belongs to a bad main file with nothing parked, which is then moved to
// the .lock name. OnLoadErrorLoadedLock belongs to a parked file that cannot be read or whose
// place is taken by different bytes; both files then stay where they were. An empty file is not an
// error under either name, it simply gives no record.
INSTANTIATE_TEST_SUITE_P(
    SaveGameHelper, ParkingRuleTest,
    ::testing::Values(
        ParkingCase{"NothingSaved", F::Missing, F::Missing, false, 0, 0, false, false, false},
        ParkingCase{"EmptyFileIsNoRecord", F::Empty, F::Missing, false, 0, 0, true, false, false},
        ParkingCase{"ValidFile", F::Valid, F::Missing, true, 0, 0, true, false, false},
        ParkingCase{"CorruptFileIsParked", F::Corrupt, F::Missing, false, 1, 0, false, true, true},
        ParkingCase{"ForeignFileIsParked", F::Foreign, F::Missing, false, 1, 0, false, true, true},
        ParkingCase{"ParkedFileComesBack", F::Missing, F::Valid, true, 0, 0, true, false, false},
        ParkingCase{"EmptyParkedFileComesBack", F::Missing, F::Empty, false, 0, 0, true, false, false},
        ParkingCase{"ParkedFileBlockedByANewOne", F::Newer, F::Valid, false, 0, 1, true, true, true},
        // The same bytes under both names: a copying move cut short before it
        // removed its source. It is finished.
        ParkingCase{"SameBytesUnderBothNamesIsAMoveCutShort", F::Valid, F::Valid, true, 0, 0, true, false, false},
        ParkingCase{"ParkedFileUnreadable", F::Missing, F::Corrupt, false, 0, 1, false, true, true},
        ParkingCase{"ParkedFileUnreadableBesideANewOne", F::Corrupt, F::Corrupt, false, 0, 1, true, true, true}),
    [](const ::testing::TestParamInfo<ParkingCase>& info) { return std::string(info.param.name); });

TEST_F(SaveGameHelperTest, TheNextStartReadsTheParkedFileBack) {
    auto bytes = SaveGameHelper::EncodeBinary(kSample);
    WriteRaw("Progress.bin.lock", bytes);
    auto record = LoadGuarded();
    ASSERT_TRUE(record);
    // Comparing raw bytes shows that the parked file itself was moved back, not decoded and
    // written again in some other form.
    EXPECT_EQ(ReadRaw("Progress.bin"), bytes) << "the parked file is the progress file again";
    EXPECT_TRUE(LoadGuarded()) << "and loads normally afterwards";
}

TEST_F(SaveGameHelperTest, AnUnguardedDamagedFileIsLoggedAndLeftWhereItIs) {
    auto bytes = SaveGameHelper::EncodeBinary(kSample);
    // Cutting three bytes off the end imitates a write that stopped early.
    bytes.resize(bytes.size() - 3);
    WriteRaw("Deck.bin", bytes);
    EXPECT_FALSE(
        SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::File, "Deck.bin", false, false));
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "Error while loading Deck.bin : "));
    EXPECT_EQ(_events.LoadError, 0);
    EXPECT_TRUE(Exists("Deck.bin"));
    EXPECT_FALSE(SaveGameHelper::IsSavingSuspended()) << "only the guarded record stops saving";
    // The damaged file does not block its own name: with saving still allowed, a new record simply
    // takes its place.
    EXPECT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Deck.bin"))
        << "the next save replaces it";
}

TEST_F(SaveGameHelperTest, ADamagedPreferenceEntryIsLoggedWithoutEvent) {
    engine::PreferenceStore::SetString("Prefs", "{\"IsOn\": tru");
    // The asterisk is outside the Base64 alphabet, so this entry fails before there are any record
    // bytes to check. The entry above fails as JSON text that breaks off inside a word.
    engine::PreferenceStore::SetString("Binary", "not*base64");
    EXPECT_FALSE(SaveGameHelper::Load<SamplePreferences>(SaveGameFormat::JSON, SaveGameContainer::PreferenceStore,
                                                         "Prefs", false, false));
    EXPECT_FALSE(SaveGameHelper::Load<SampleRecord>(SaveGameFormat::Binary, SaveGameContainer::PreferenceStore,
                                                    "Binary", false, false));
    // Well-formed JSON this time, so parsing succeeds and the failure comes from reading the
    // number 3 as a bool in from_json.
    engine::PreferenceStore::SetString("Prefs", "{\"IsOn\": 3}");
    EXPECT_FALSE(SaveGameHelper::Load<SamplePreferences>(SaveGameFormat::JSON, SaveGameContainer::PreferenceStore,
                                                         "Prefs", false, false))
        << "a member of the wrong type";
    // One logged error for each of the three failed loads, and no event, because none of them was
    // guarded.
    EXPECT_EQ(_log.Count(engine::LogKind::Error), 3u);
    EXPECT_EQ(_events.LoadError, 0);
}

TEST_F(SaveGameHelperTest, EveryTruncationAndBitFlipIsAReadFailure) {
    auto bytes = SaveGameHelper::EncodeBinary(kSample);
    std::unique_ptr<SampleRecord> record;
    std::string error;
    // Starts at 1 because a file of no bytes counts as no record rather than a damaged one, as the
    // EmptyFileIsNoRecord row shows.
    for (size_t length = 1; length < bytes.size(); ++length) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(SaveGameHelper::Decode(SaveGameFormat::Binary, cut, record, error)) << length;
        EXPECT_FALSE(record);
    }
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        auto flipped = bytes;
        // Bit 13, for example, is byte 1 with mask 0x20, since 13 / 8 is 1 and 13 % 8 is 5.
        flipped[bit / 8] ^= uint8_t(1u << (bit % 8));
        EXPECT_FALSE(SaveGameHelper::Decode(SaveGameFormat::Binary, flipped, record, error)) << bit;
    }
    // Surplus bytes are refused as well, so a record must fill its file exactly and a longer file
    // with a good beginning does not pass.
    auto padded = bytes;
    padded.push_back(0);
    EXPECT_FALSE(SaveGameHelper::Decode(SaveGameFormat::Binary, padded, record, error));
    // The control: the untouched bytes still decode, into the same variables the failures used.
    // Without it, a decoder that refused everything would pass this test.
    EXPECT_TRUE(SaveGameHelper::Decode(SaveGameFormat::Binary, bytes, record, error)) << error;
}

TEST_F(SaveGameHelperTest, AHostileLengthInsideAValidEnvelopeAllocatesNothing) {
    // Counter, then a text claiming 2^40 characters, with a correct checksum.
    std::vector<uint8_t> payload(4, 0);
    // Writes the length as eight bytes, lowest first. 2^40 has only bit 40 set, so the byte at
    // index 5 is 1 and the other seven are 0.
    for (int i = 0; i < 8; ++i) payload.push_back(uint8_t((1ull << 40) >> (8 * i)));
    auto file = SaveFileFormat::Wrap(SaveFileFormat::RecordTypeId("SampleRecord"), payload);
    std::unique_ptr<SampleRecord> record;
    std::string error;
    EXPECT_FALSE(SaveGameHelper::Decode(SaveGameFormat::Binary, file, record, error));
    // The wording of the error pins down which check refused the bytes. A failure of the envelope
    // would also return false, but would not show that the length was compared with the data left.
    EXPECT_NE(error.find("entries"), std::string::npos) << error;
}

TEST_F(SaveGameHelperTest, ValuesNoFieldCanHoldAreReadFailuresEvenWithAValidChecksum) {
    // A per-day record laid out by hand: day in ms, three flags, a counter.
    auto dailies = [](int64_t millis, uint8_t firstFlag) {
        std::vector<uint8_t> payload;
        // The cast to unsigned comes before the shift, so a negative day is written as its plain
        // two's complement bytes, lowest first.
        for (int i = 0; i < 8; ++i) payload.push_back(uint8_t(uint64_t(millis) >> (8 * i)));
        // Three flag bytes, 0 or 1 when readable, then the counter 2 as four bytes, lowest first.
        // With the day the payload is 15 bytes long.
        payload.insert(payload.end(), {firstFlag, 0, 1, 2, 0, 0, 0});
        return SaveFileFormat::Wrap(SaveFileFormat::RecordTypeId(Dailies::SaveRecordName), payload);
    };
    // INT64_MAX / 2 is about 4.6e18 milliseconds. In a 64-bit clock that counts microseconds or
    // finer this would need at least 4.6e21 ticks, while the type ends near 9.2e18, so the
    // conversion must be refused before it overflows. INT64_MIN / 2 is the same case on the
    // negative side.
    struct Case {
        const char* name;
        int64_t millis;
        uint8_t flag;
        bool readable;
    } cases[] = {
        {"a plain record", 1'780'000'000'000, 1, true},
        {"a flag byte of 2", 1'780'000'000'000, 2, false},
        {"a day beyond the clock", INT64_MAX / 2, 0, false},
        {"a day before the clock", INT64_MIN / 2, 0, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Dailies> record;
        std::string error;
        EXPECT_EQ(SaveGameHelper::Decode(SaveGameFormat::Binary, dailies(c.millis, c.flag), record, error), c.readable)
            << c.name << ": " << error;
        EXPECT_EQ(record != nullptr, c.readable) << c.name;
    }
}

TEST_F(SaveGameHelperTest, AFileTooLargeToBeARecordIsNotRead) {
    // The file has to exist before resize_file can stretch it. One byte over the limit is the
    // smallest size that must be refused.
    WriteRaw("Progress.bin", {});
    std::filesystem::resize_file(PathOf("Progress.bin"), SaveFileFormat::kMaxFileSize + 1);
    EXPECT_FALSE(LoadGuarded());
    // The content would fail to decode too, so the log text is what shows that the size was the
    // reason.
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "too large"));
}

TEST_F(SaveGameHelperTest, NothingIsSavedOutsideInitAndExit) {
    SaveGameHelper::Exit();
    EXPECT_FALSE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin"));
    EXPECT_TRUE(
        _log.Contains(engine::LogKind::Error, "SaveGameHelper is not initialized but we're trying to save an object"));
    EXPECT_FALSE(Exists("Sample.bin"));
    EXPECT_EQ(_events.SaveError, 0) << "a save after quit is a programming slip, not a player-facing failure";
    // Init is called twice on purpose: a repeated call must leave the helper ready to save.
    SaveGameHelper::Init();
    SaveGameHelper::Init();
    EXPECT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin"));
}

TEST_F(SaveGameHelperTest, AfterAGuardedLoadErrorNothingIsWrittenOrDeletedForTheRun) {
    // Three bytes that are no record, so the load below parks them and suspends saving.
    WriteRaw("Progress.bin", {1, 2, 3});
    ASSERT_FALSE(LoadGuarded());
    ASSERT_TRUE(Exists("Progress.bin.lock"));
    auto parked = ReadRaw("Progress.bin.lock");

    // A fresh record under the progress file's own name is the dangerous case: if it were written,
    // the next start would find a new file blocking the parked one. The calls after it show that
    // other files, the preference store and deletion are stopped too.
    EXPECT_FALSE(SaveGameHelper::Save(SampleRecord{}, SaveGameFormat::Binary, SaveGameContainer::File, "Progress.bin"));
    EXPECT_FALSE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Deck.bin"));
    EXPECT_FALSE(
        SaveGameHelper::Save(SamplePreferences{}, SaveGameFormat::JSON, SaveGameContainer::PreferenceStore, "Prefs"));
    EXPECT_FALSE(SaveGameHelper::Delete(SaveGameContainer::File, "Progress.bin.lock"));
    EXPECT_FALSE(Exists("Progress.bin"));
    EXPECT_FALSE(Exists("Deck.bin"));
    EXPECT_FALSE(engine::PreferenceStore::HasKey("Prefs"));
    EXPECT_EQ(ReadRaw("Progress.bin.lock"), parked);
    // Refusals during suspension raise no save error; the load error has already been reported.
    EXPECT_EQ(_events.SaveError, 0);
}

TEST_F(SaveGameHelperTest, AFailedWriteIsReportedAndLeavesTheOldRecord) {
    ASSERT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin"));
    auto before = ReadRaw("Sample.bin");
    {
        // The last step refused: the rename over the old record (every
        // refusal the system can give is in SaveFailureTest).
        engine::ScopedFileSystemCalls calls;
        // Only the rename is replaced, so the new record is fully written under its temporary name
        // before the save fails. This is the latest point at which the old file can still be lost.
        calls->Rename = [](const char*, const char*) {
            errno = EIO;
            return -1;
        };
        EXPECT_FALSE(SaveGameHelper::Save(SampleRecord{1, "new", {}}, SaveGameFormat::Binary, SaveGameContainer::File,
                                          "Sample.bin"));
    }
    EXPECT_EQ(_events.SaveError, 1);
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "Error while saving Sample.bin : "));
    EXPECT_EQ(ReadRaw("Sample.bin"), before);
    // Looks through the whole folder because the temporary name is chosen by the file layer and is
    // not known here.
    for (const auto& entry : std::filesystem::directory_iterator(_folder))
        EXPECT_FALSE(engine::Files::IsTemporaryName(entry.path().filename().string())) << "the temporary file went too";
}

TEST_F(SaveGameHelperTest, DeleteAndExistenceInBothContainers) {
    EXPECT_TRUE(SaveGameHelper::Delete(SaveGameContainer::File, "Missing.bin")) << "a missing file counts as deleted";
    ASSERT_TRUE(SaveGameHelper::Save(kSample, SaveGameFormat::Binary, SaveGameContainer::File, "Sample.bin"));
    EXPECT_TRUE(SaveGameHelper::DoesSaveGameExist(SaveGameContainer::File, "Sample.bin"));
    EXPECT_TRUE(SaveGameHelper::Delete(SaveGameContainer::File, "Sample.bin"));
    EXPECT_FALSE(SaveGameHelper::DoesSaveGameExist(SaveGameContainer::File, "Sample.bin"));

    ASSERT_TRUE(
        SaveGameHelper::Save(SamplePreferences{}, SaveGameFormat::JSON, SaveGameContainer::PreferenceStore, "Prefs"));
    EXPECT_TRUE(SaveGameHelper::DoesSaveGameExist(SaveGameContainer::PreferenceStore, "Prefs"));
    EXPECT_TRUE(SaveGameHelper::Delete(SaveGameContainer::PreferenceStore, "Prefs"));
    // Reading the store again discards what is only in memory, so a removal that had not reached
    // the disk would bring the key back.
    engine::PreferenceStore::Reload();
    EXPECT_FALSE(SaveGameHelper::DoesSaveGameExist(SaveGameContainer::PreferenceStore, "Prefs"))
        << "the removal was flushed";

    // A value that names neither container must be answered with false and a logged error, not
    // treated as one of the two.
    EXPECT_FALSE(SaveGameHelper::DoesSaveGameExist(static_cast<SaveGameContainer>(7), "Prefs"));
    EXPECT_FALSE(SaveGameHelper::Delete(static_cast<SaveGameContainer>(7), "Prefs"));
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "container unknown"));
}

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    // Lengths 0 to 7 cover the empty input and all three remainders modulo 3, and so every amount
    // of padding: none, one or two signs.
    for (size_t n = 0; n < 8; ++n) {
        std::vector<uint8_t> bytes;
        // High byte values reach the end of the alphabet: the top six bits of 250 are 62. At i = 6
        // the sum is 256, which wraps to 0.
        for (size_t i = 0; i < n; ++i) bytes.push_back(uint8_t(250 + i));
        auto decoded = Base64::Decode(Base64::Encode(bytes));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
    }
    EXPECT_EQ(Base64::Encode({'M', 'a', 'n'}), "TWFu");
    // In order: a length that is not a multiple of four, data after padding, a single symbol whose
    // 6 bits cannot fill a byte, a symbol outside the alphabet, and padding at the start.
    for (const char* bad : {"TWF", "TW=u", "T===", "TWFu*A==", "=AAA"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

} // namespace
