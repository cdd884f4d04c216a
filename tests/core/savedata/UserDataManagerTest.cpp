// The user-data store: first start, deck repair, the per-day reset, the deck's
// change marks, the reset of an outdated progress record, the deck transaction
// and the rule that nothing is saved after a progress load error.
#include "core/savedata/UserDataManager.h"

#include "SaveTestSupport.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/FileSystemCalls.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"

#include <cerrno>
#include <ctime>

namespace {

using namespace odlet;
using odlet::testing_support::SaveFolderTest;
using State = DeckItemStateEnum;

// A local time, so that day changes happen at the player's midnight.
engine::SystemTime LocalTime(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 2026 becomes 126 and March becomes 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that day. A
    // fixed 0 or 1 could shift the result by an hour, enough to move a time near midnight into
    // another day.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class UserDataManagerTest : public SaveFolderTest {
protected:
    // The base set-up comes first, as it resets the process state and starts the save system. The
    // registry pointers are set before a test calls Load, and they point at members of this
    // fixture, so a test can change a setting in place and the store sees it.
    void SetUp() override {
        SaveFolderTest::SetUp();
        ASSERT_TRUE(ConfigReader::LoadFile(std::string(ODLET_ASSETS_DIR) + "/config/SettingsSO.json", _settings));
        _config.LevelConfigs.resize(12);
        // The bounds run from 1000 for the first level to 12000 for the twelfth.
        for (int i = 0; i < 12; ++i) _config.LevelConfigs[i].XPBound = 1000 * (i + 1);
        _config.RankConfigs.resize(12);
        // Four packs alike but for the last argument, which is true for pack.c alone and makes it
        // the only starter pack. The tests that force packs into the deck depend on there being
        // just one.
        for (const char* id : {"pack.a", "pack.b", "pack.c", "pack.d"})
            _library.Add(PatternPackLibrarySO::MakePack(id, PackTypeEnum::Wood, 5, std::string(id) == "pack.c"));
        ConfigRegistry::Settings = &_settings;
        ConfigRegistry::GameConfig = &_config;
        ConfigRegistry::PatternPackLibrary = &_library;
        ConfigRegistry::ObjectiveLibrary = &_objectives;
    }

    // A progress record owning these packs with slots 0..unlocked open.
    static void Own(std::initializer_list<const char*> packs, int unlocked) {
        // The loop below opens one slot per call until the index reaches the wanted one. A fresh
        // record stands at 0, so asking for 0 opens nothing and asking for 1 makes one call.
        GameCompletion& record = UserDataManager::GameCompletion();
        for (const char* id : packs) record.AddNewOwnedPack(id);
        while (record.UnlockedDeckSlotIndex() < unlocked) record.UnlockNextSlot(false);
    }
    // Lays out the first slots without change marks.
    static void Lay(std::vector<std::pair<State, std::string>> slots) {
        // Sets state and id directly instead of through SetAsPacked or SetAsRandom, so that it can
        // build combinations those calls would not give, such as an empty slot that still has an
        // id. Slots past the end of the list keep what they had.
        SavedDeck& deck = UserDataManager::Deck();
        for (size_t i = 0; i < slots.size(); ++i) {
            deck.DeckItems[i].State = slots[i].first;
            deck.DeckItems[i].PatternPackID = slots[i].second;
        }
        // Clears the marks this layout may have caused. Marks found later then come from the code
        // under test.
        deck.AcceptChanges();
    }

    SettingsSO _settings;
    GameConfigSO _config;
    PatternPackLibrarySO _library;
    ObjectiveLibrarySO _objectives;
};

TEST_F(UserDataManagerTest, AFirstStartMakesFreshRecords) {
    UserDataManager::Load();
    const SavedDeck& deck = UserDataManager::Deck();
    ASSERT_EQ(deck.DeckItems.size(), 12u);
    EXPECT_EQ(deck.DeckItems[0].State, State::Empty);
    // On a first start slot 0 goes to Empty and carries a mark, while the eleven locked slots
    // carry none. That one mark is what makes SaveDeck write a file for a new player.
    EXPECT_TRUE(deck.DeckItems[0].HasChanges()) << "so that the first save writes the deck";
    for (size_t i = 1; i < 12; ++i) {
        EXPECT_EQ(deck.DeckItems[i].State, State::Locked);
        EXPECT_FALSE(deck.DeckItems[i].HasChanges()) << "integrity changes nothing more";
    }
    // Compared as local calendar dates, since the exact moment of the load is not known to the
    // test.
    EXPECT_EQ(engine::WallClock::LocalDate(UserDataManager::Dailies().LastKnownDate()), engine::WallClock::Today());
    EXPECT_EQ(UserDataManager::UserStatData().LastKnownRank, 0);
    EXPECT_EQ(UserDataManager::UserStatData().CompletedObjectiveCounter, 0);
    EXPECT_TRUE(UserDataManager::UserPreferences().IsSoundOn);
    EXPECT_TRUE(UserDataManager::UserPreferences().IsMusicOn);
    EXPECT_FALSE(UserDataManager::UserPreferences().IsDataPrivacyEnabled);
    EXPECT_EQ(UserDataManager::LastChosenPatchworkType, PatchworkTypeEnum::RegularTriangles);
    EXPECT_EQ(_log.Count(engine::LogKind::Error), 0u);
}

TEST_F(UserDataManagerTest, EveryRecordComesBackAfterARestart) {
    UserDataManager::Load();
    Own({"pack.a", "pack.b"}, 1);
    // Values away from their defaults are set in every record that is checked after the restart,
    // so a record that was silently replaced by a fresh one would show.
    UserDataManager::Deck().DeckItems[0].SetAsPacked("pack.b");
    UserDataManager::Deck().DeckItems[1].SetAsRandom();
    UserDataManager::Dailies().SetHasAskedAFriend(true);
    UserDataManager::Dailies().SetUnlimitedFlipTokenGiftCounter(2);
    UserDataManager::UserStatData().UpdateLastKnownRank(3);
    UserDataManager::UserPreferences().IsMusicOn = false;
    // The whole list is evaluated, in order, before the loop looks at the first result. One failed
    // save therefore does not keep the others from being tried.
    for (bool saved : {UserDataManager::SaveGameCompletion(), UserDataManager::SaveDeck(),
                       UserDataManager::SaveSkipperStockDateTimes(), UserDataManager::SaveChestDateTimes(),
                       UserDataManager::SaveDailies(), UserDataManager::SaveUserStatData(),
                       UserDataManager::SaveUserPreferences()}) {
        EXPECT_TRUE(saved);
    }
    UserDataManager::Unload();
    // Unload drops the records and this drops the preference values held in memory, so what the
    // next Load finds must have been written to disk.
    engine::PreferenceStore::Reload();

    UserDataManager::Load();
    EXPECT_EQ(UserDataManager::OwnedPackCount(), 2);
    EXPECT_EQ(UserDataManager::GameCompletion().UnlockedDeckSlotIndex(), 1);
    const SavedDeck& deck = UserDataManager::Deck();
    EXPECT_EQ(deck.DeckItems[0].State, State::Packed);
    EXPECT_EQ(deck.DeckItems[0].PatternPackID, "pack.b");
    EXPECT_EQ(deck.DeckItems[1].State, State::Randomized);
    EXPECT_FALSE(deck.HasChanges());
    EXPECT_TRUE(UserDataManager::Dailies().HasAskedAFriend());
    EXPECT_EQ(UserDataManager::Dailies().UnlimitedFlipTokenGiftCounter(), 2);
    EXPECT_EQ(UserDataManager::UserStatData().LastKnownRank, 3);
    EXPECT_FALSE(UserDataManager::UserPreferences().IsMusicOn);
    // Two packs are owned and pack.b already sits in slot 0, so only pack.a is left for a
    // randomized slot to draw.
    EXPECT_EQ(UserDataManager::GetAvailableRandomizedPackIDs(), std::vector<std::string>{"pack.a"});
    // A randomized slot counts as filled just like a packed one. That makes two filled slots for
    // two owned packs, and so the next check is false.
    EXPECT_EQ(UserDataManager::NbFilledDeckItem(), 2);
    EXPECT_FALSE(UserDataManager::OwnsMorePackThanFilledDeckItem());
}

struct IntegrityCase {
    const char* name;
    std::vector<const char*> owned;
    // Index of the last open slot, not a number of slots: 2 means that slots 0, 1 and 2 are open.
    int unlocked;
    // Only as many slots as after lists are compared, so before and after should be given the same
    // length, and marked at least that length.
    std::vector<std::pair<State, std::string>> before, after;
    std::vector<bool> marked;
};

class DeckIntegrityTest : public UserDataManagerTest, public ::testing::WithParamInterface<IntegrityCase> {};

TEST_P(DeckIntegrityTest, Repairs) {
    const IntegrityCase& c = GetParam();
    // Packs and slots are set up before Lay, because Lay ends by clearing the change marks. In the
    // other order, marks left by the set-up could be taken for repairs.
    GameCompletion& record = UserDataManager::GameCompletion();
    for (const char* id : c.owned) record.AddNewOwnedPack(id);
    while (record.UnlockedDeckSlotIndex() < c.unlocked) record.UnlockNextSlot(false);
    Lay(c.before);
    UserDataManager::ValidateDeckIntegrity();
    const SavedDeck& deck = UserDataManager::Deck();
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(deck.DeckItems[i].State, c.after[i].first) << "slot " << i;
        EXPECT_EQ(deck.DeckItems[i].PatternPackID, c.after[i].second) << "slot " << i;
        // Checks that the repair marks the slots it changed and no others: a missing mark would
        // keep the repair from being saved, and a needless one would cause a write. The cast turns
        // the proxy of vector<bool> into a plain bool.
        EXPECT_EQ(deck.DeckItems[i].HasChanges(), bool(c.marked[i])) << "slot " << i;
    }
}

// Repairs run against the owned packs, the open slots and the slots before the current one. With
// two packs owned, one packed and two randomized slots make three filled, so the last is emptied.
// With only slot 0 open, slot 2 was already locked but held a stray id; losing the id is a change
// and is marked. The row of removed packs has an id the library lacks, a pack that exists but is
// not owned, and an empty id, and all three slots end up Empty because they are open.
INSTANTIATE_TEST_SUITE_P(
    UserDataManager, DeckIntegrityTest,
    ::testing::Values(
        IntegrityCase{"NothingToRepair",
                      {"pack.a", "pack.b"},
                      2,
                      {{State::Packed, "pack.a"}, {State::Randomized, ""}, {State::Empty, ""}, {State::Locked, ""}},
                      {{State::Packed, "pack.a"}, {State::Randomized, ""}, {State::Empty, ""}, {State::Locked, ""}},
                      {false, false, false, false}},
        IntegrityCase{"PackBeyondTheUnlockedSlotsIsLocked",
                      {"pack.a", "pack.b"},
                      0,
                      {{State::Packed, "pack.a"}, {State::Packed, "pack.b"}, {State::Locked, "pack.b"}},
                      {{State::Packed, "pack.a"}, {State::Locked, ""}, {State::Locked, ""}},
                      {false, true, true}},
        IntegrityCase{"DuplicatePackEmptiesTheSecondSlot",
                      {"pack.a", "pack.b"},
                      1,
                      {{State::Packed, "pack.a"}, {State::Packed, "pack.a"}},
                      {{State::Packed, "pack.a"}, {State::Empty, ""}},
                      {false, true}},
        IntegrityCase{"MoreFilledSlotsThanOwnedPacks",
                      {"pack.a", "pack.b"},
                      2,
                      {{State::Packed, "pack.a"}, {State::Randomized, ""}, {State::Randomized, ""}},
                      {{State::Packed, "pack.a"}, {State::Randomized, ""}, {State::Empty, ""}},
                      {false, false, true}},
        IntegrityCase{
            "UnknownUnownedOrMissingPacksAreRemoved",
            {"pack.a"},
            3,
            {{State::Packed, "pack.zzz"}, {State::Packed, "pack.b"}, {State::Packed, ""}, {State::Packed, "pack.a"}},
            {{State::Empty, ""}, {State::Empty, ""}, {State::Empty, ""}, {State::Packed, "pack.a"}},
            {true, true, true, false}},
        IntegrityCase{"StrayIdsAndLockedOpenSlotsAreCleaned",
                      {"pack.a", "pack.b"},
                      2,
                      {{State::Locked, ""}, {State::Empty, "pack.a"}, {State::Randomized, "pack.b"}},
                      {{State::Empty, ""}, {State::Empty, ""}, {State::Randomized, ""}},
                      {true, true, true}}),
    [](const ::testing::TestParamInfo<IntegrityCase>& info) { return std::string(info.param.name); });

TEST_F(UserDataManagerTest, TheDeckIsWrittenOnlyWhenASlotChanged) {
    UserDataManager::Load();
    // This first save does write, because slot 0 of a fresh deck carries a change mark. A
    // successful save clears the marks.
    ASSERT_TRUE(UserDataManager::SaveDeck());
    ASSERT_TRUE(Exists("Deck.bin"));
    // Deleting the file behind the store's back makes a write visible: if the next save wrote
    // anything, the file would be there again. SaveDeck still returns true, as having nothing to
    // write is not a failure.
    std::filesystem::remove(_folder / "Deck.bin");
    EXPECT_TRUE(UserDataManager::SaveDeck());
    EXPECT_FALSE(Exists("Deck.bin")) << "a second save with no change writes nothing";

    UserDataManager::Deck().DeckItems[0].SetAsRandom();
    EXPECT_TRUE(UserDataManager::SaveDeck());
    EXPECT_TRUE(Exists("Deck.bin"));
}

TEST_F(UserDataManagerTest, AFailedDeckSaveKeepsTheChangeMarks) {
    UserDataManager::Load();
    {
        // The disk is full for this save.
        engine::ScopedFileSystemCalls calls;
        // Every write fails with a full disk while calls is in scope. The return type is spelled
        // out because the lambda would otherwise return int instead of ssize_t.
        calls->Write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        EXPECT_FALSE(UserDataManager::SaveDeck());
    }
    // Marks may be cleared only after the file is written. If they were dropped on failure, the
    // next SaveDeck would see no change, return true and lose the player's edit.
    EXPECT_TRUE(UserDataManager::Deck().HasChanges()) << "the change must be written by the next save";
    EXPECT_TRUE(UserDataManager::SaveDeck());
    EXPECT_FALSE(UserDataManager::Deck().HasChanges());
    EXPECT_TRUE(Exists("Deck.bin"));
}

TEST_F(UserDataManagerTest, TheDailiesStartAgainAtLocalMidnightEvenUnsaved) {
    engine::SystemTime now = LocalTime(2026, 3, 14, 23, 58);
    // The clock reads now by reference, so the plain assignments below are enough to move the
    // time.
    engine::WallClock::SetSource([&] { return now; });
    // A record on its own, without Load or any save, which shows that the daily reset does not
    // depend on the store.
    Dailies dailies;
    dailies.SetHasAskedAFriend(true);
    dailies.SetHasReceivedUnlimitedTimeGameBonus(true);
    dailies.SetHasReceivedUnlimitedFlipGameBonus(true);
    dailies.SetUnlimitedFlipTokenGiftCounter(3);

    now = LocalTime(2026, 3, 14, 23, 59);
    EXPECT_TRUE(dailies.HasAskedAFriend()) << "same day";
    EXPECT_EQ(dailies.UnlimitedFlipTokenGiftCounter(), 3);

    // Only three minutes after the values were set, but on another calendar day. The reset follows
    // the local date and not a span of 24 hours.
    now = LocalTime(2026, 3, 15, 0, 1);
    EXPECT_FALSE(dailies.HasAskedAFriend());
    now = LocalTime(2026, 3, 15, 0, 2);
    // Moving on by another minute must not bring anything back: the values not read until now are
    // already cleared.
    EXPECT_FALSE(dailies.HasReceivedUnlimitedTimeGameBonus()) << "one read on the new day cleared every value";
    EXPECT_FALSE(dailies.HasReceivedUnlimitedFlipGameBonus());
    EXPECT_EQ(dailies.UnlimitedFlipTokenGiftCounter(), 0);
}

TEST_F(UserDataManagerTest, ADailiesFileFromYesterdayIsResetAtLoad) {
    engine::SystemTime now = LocalTime(2026, 7, 1, 20, 0);
    engine::WallClock::SetSource([&] { return now; });
    UserDataManager::Load();
    UserDataManager::Dailies().SetHasAskedAFriend(true);
    ASSERT_TRUE(UserDataManager::SaveDailies());
    // Dropping the records makes the Load below read the file saved on the evening before.
    UserDataManager::Unload();

    now = LocalTime(2026, 7, 2, 8, 0);
    UserDataManager::Load();
    // The date is checked before the flag because reading a daily value can itself start the new
    // day, and this test is about what Load does. Twelve hours have passed, and again it is the
    // changed date that counts.
    EXPECT_EQ(engine::WallClock::LocalDate(UserDataManager::Dailies().LastKnownDate()),
              (engine::CalendarDate{2026, 7, 2}));
    EXPECT_FALSE(UserDataManager::Dailies().HasAskedAFriend());
}

TEST_F(UserDataManagerTest, AfterAProgressLoadErrorNoRecordIsSavedForTheRun) {
    // Ten bytes of plain text, which cannot be a record.
    WriteRaw("GameCompletion.bin", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'});
    // Read now, because the load moves the file to its .lock name. The copy is compared with the
    // parked file at the end.
    auto parked = ReadRaw("GameCompletion.bin");
    int loadErrors = 0;
    // The handler refers to a local variable, so it is removed right after the one call that
    // should raise the event.
    int id = SaveGameHelper::OnLoadErrorEvent.Subscribe([&](const void*, const engine::NoArgs&) { ++loadErrors; });
    UserDataManager::Load();
    SaveGameHelper::OnLoadErrorEvent.Unsubscribe(id);
    EXPECT_EQ(loadErrors, 1);
    EXPECT_EQ(UserDataManager::OwnedPackCount(), 0) << "a fresh record carries the run";

    // Gives the deck a change to write. Without one SaveDeck would return true even now, since it
    // then has no reason to save.
    UserDataManager::Deck().DeckItems[0].SetAsRandom();
    EXPECT_FALSE(UserDataManager::SaveGameCompletion());
    EXPECT_FALSE(UserDataManager::SaveDeck());
    EXPECT_TRUE(UserDataManager::Deck().HasChanges());
    EXPECT_FALSE(UserDataManager::SaveSkipperStockDateTimes());
    EXPECT_FALSE(UserDataManager::SaveChestDateTimes());
    EXPECT_FALSE(UserDataManager::SaveDailies());
    EXPECT_FALSE(UserDataManager::SaveUserStatData());
    EXPECT_FALSE(UserDataManager::SaveUserPreferences());
    // A transaction reports nothing to its caller, so its effect is checked on disk: the saves it
    // makes must leave no file either.
    UserDataManager::TransacForceAcquirePackInDeck(2);

    for (const char* name : {"GameCompletion.bin", "Deck.bin", "SkipperStockDateTimes.bin", "ChestDateTimes.bin",
                             "Dailies.bin", "StatData.bin"}) {
        EXPECT_FALSE(Exists(name)) << name;
    }
    EXPECT_EQ(ReadRaw("GameCompletion.bin.lock"), parked) << "the real progress waits untouched for the next start";
    // The preferences live in the preference store and not in a file, so they need a check of
    // their own.
    EXPECT_FALSE(engine::PreferenceStore::HasKey("UserPreferences"));
}

TEST_F(UserDataManagerTest, AnOutdatedProgressRecordResetsTheSixFilesButNotThePreferences) {
    // A record of version 0 whose first slot is the only one ever unlocked.
    _settings.SaveDataVersion = 0;
    UserDataManager::Load();
    UserDataManager::GameCompletion().AddNewOwnedPack("pack.a");
    UserDataManager::UserStatData().UpdateLastKnownRank(4);
    UserDataManager::UserPreferences().IsSoundOn = false;
    ASSERT_TRUE(UserDataManager::SaveGameCompletion());
    ASSERT_TRUE(UserDataManager::SaveDeck());
    ASSERT_TRUE(UserDataManager::SaveUserStatData());
    ASSERT_TRUE(UserDataManager::SaveDailies());
    ASSERT_TRUE(UserDataManager::SaveUserPreferences());
    UserDataManager::Unload();

    // The record on disk carries version 0, and raising the wanted version to 1 makes it outdated.
    // Load then discards the progress along with the records that belong to it.
    _settings.SaveDataVersion = 1;
    UserDataManager::Load();
    EXPECT_EQ(UserDataManager::OwnedPackCount(), 0) << "a new progress record";
    EXPECT_EQ(UserDataManager::GameCompletion().VersionNumber(), 1);
    EXPECT_EQ(UserDataManager::UserStatData().LastKnownRank, 0);
    // These are the files written above, and they must be gone from disk and not just ignored. The
    // fresh records that replace them exist only in memory until their next save.
    for (const char* name : {"GameCompletion.bin", "Deck.bin", "Dailies.bin", "StatData.bin"})
        EXPECT_FALSE(Exists(name)) << name;
    EXPECT_FALSE(UserDataManager::UserPreferences().IsSoundOn) << "the preferences survive";
}

TEST_F(UserDataManagerTest, ForcingPacksUnlocksAndFillsSlotsWithStarterPacks) {
    UserDataManager::Load();
    Own({"pack.a"}, 0);
    UserDataManager::Deck().DeckItems[0].SetAsPacked("pack.a");
    // The argument is the number of packs the deck should end up with, not a number to add. One
    // slot is already packed, so one more slot is opened and one more pack is given.
    UserDataManager::TransacForceAcquirePackInDeck(2);

    const SavedDeck& deck = UserDataManager::Deck();
    EXPECT_EQ(UserDataManager::GameCompletion().UnlockedDeckSlotIndex(), 1);
    EXPECT_EQ(deck.DeckItems[1].State, State::Packed);
    EXPECT_EQ(deck.DeckItems[1].PatternPackID, "pack.c") << "the only starter pack";
    EXPECT_TRUE(UserDataManager::PlayerOwnsPack("pack.c"));
    // Counts the forced pack.c only. pack.a was added directly by Own and does not count as
    // bought.
    EXPECT_EQ(UserDataManager::GameCompletion().NbNormalPatternPackBought(), 1);
    // The transaction saves both records itself, and the deck's marks are gone because that save
    // succeeded.
    EXPECT_TRUE(Exists("GameCompletion.bin"));
    EXPECT_TRUE(Exists("Deck.bin"));
    EXPECT_FALSE(deck.HasChanges());
}

TEST_F(UserDataManagerTest, ForcingPacksNeverPacksASlotWithoutAPack) {
    UserDataManager::Load();
    Own({"pack.a", "pack.c"}, 0); // the only starter pack is already owned
    // Three packs are wanted, but only two are owned. Those two fill slots 0 and 1; for slot 2
    // nothing remains, because pack.b and pack.d are not starters, so the transaction logs an
    // error and leaves the slot unpacked.
    UserDataManager::TransacForceAcquirePackInDeck(3);
    const SavedDeck& deck = UserDataManager::Deck();
    EXPECT_EQ(deck.DeckItems[0].PatternPackID, "pack.a");
    EXPECT_EQ(deck.DeckItems[1].PatternPackID, "pack.c");
    EXPECT_NE(deck.DeckItems[2].State, State::Packed) << "nothing was left to give";
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "No pack left"));
}

TEST_F(UserDataManagerTest, ModesNeedTheirDeckSizeAndAreOpenForEver) {
    UserDataManager::Load();
    // Set after Load, which works because the limits are read from the configuration when the
    // question is asked.
    _config.NbMinDeckItemToPlayUnlimitedTime = 1;
    _config.NbMinDeckItemToPlayUnlimitedFlip = 2;
    Own({"pack.a"}, 0);
    UserDataManager::Deck().DeckItems[0].SetAsPacked("pack.a");
    // One packed slot meets the limit of 1 for the first mode and misses the limit of 2 for the
    // second.
    EXPECT_TRUE(UserDataManager::PlayerHasEnoughPackInItsDeckToPlay(GameModeEnum::UnlimitedTime));
    EXPECT_FALSE(UserDataManager::PlayerHasEnoughPackInItsDeckToPlay(GameModeEnum::UnlimitedFlip));
    EXPECT_TRUE(UserDataManager::PlayerHasEnoughPackInItsDeckToPlay(GameModeEnum::Normal));
    EXPECT_TRUE(UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(GameModeEnum::Normal));
    // True although the deck is too small for this mode: tokens or time and deck size are separate
    // conditions, and neither call looks at the other.
    EXPECT_TRUE(UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(GameModeEnum::UnlimitedFlip));
    EXPECT_FALSE(UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(GameModeEnum::Multiplayer));
    EXPECT_FALSE(UserDataManager::PlayerHasAwaitingGift());
}

TEST_F(UserDataManagerTest, AnUnreadablePreferenceEntryGivesFreshPreferences) {
    // Valid JSON with text where a bool belongs, so the entry parses and fails only when the
    // member is read.
    engine::PreferenceStore::SetString("UserPreferences", R"({"IsSoundOn": "yes"})");
    UserDataManager::Load();
    EXPECT_TRUE(UserDataManager::UserPreferences().IsSoundOn);
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "Error while loading UserPreferences"));
    // The preferences are not the guarded record, so an unreadable entry costs the player only
    // those settings and saving goes on.
    EXPECT_FALSE(SaveGameHelper::IsSavingSuspended());
}

} // namespace
