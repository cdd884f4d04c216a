// The progress record living in the user-data store with the shipped data:
// its transactions save through the store's files, read the real deck, and
// reach the per-day record and the statistics; the first game's deck filling
// never packs a slot without a pack.
#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "tests/core/savedata/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

const std::string kConfigFolder = std::string(ODLET_ASSETS_DIR) + "/config/";

class StoreWiringTest : public testing_support::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Random::SeedAll(77);
        ASSERT_TRUE(ConfigReader::LoadFile(kConfigFolder + "SettingsSO.json", _settings));
        ASSERT_TRUE(ConfigReader::LoadFile(kConfigFolder + "GameConfigSO.json", _rules));
        ASSERT_TRUE(ConfigReader::LoadFile(kConfigFolder + "PatternPackLibrarySO.json", _packs));
        ASSERT_TRUE(ConfigReader::LoadFile(kConfigFolder + "ObjectiveLibrarySO.json", _objectives));
        ConfigRegistry::Settings = &_settings;
        ConfigRegistry::GameConfig = &_rules;
        ConfigRegistry::PatternPackLibrary = &_packs;
        ConfigRegistry::ObjectiveLibrary = &_objectives;
        UserDataManager::Load();
    }

    static GameCompletion& Record() { return UserDataManager::GameCompletion(); }
    static void Restart() {
        UserDataManager::Unload();
        UserDataManager::Load();
    }
    // The first game: its fixed award, then the deck filled up to two packs.
    static void PlayFirstGame() {
        Record().TransacEndOfNormalGame(5000, 0, nullptr, false, 0);
        UserDataManager::TransacForceAcquirePackInDeck(2);
    }
    static std::vector<std::string> PackedIds() {
        std::vector<std::string> ids;
        for (const SavedDeckItem& slot : UserDataManager::Deck().DeckItems)
            if (slot.State == DeckItemStateEnum::Packed) ids.push_back(slot.PatternPackID);
        return ids;
    }

    SettingsSO _settings;
    GameConfigSO _rules;
    PatternPackLibrarySO _packs;
    ObjectiveLibrarySO _objectives;
};

TEST_F(StoreWiringTest, TheFirstGameFillsTwoSlotsWithShippedStartersAndSurvivesARestart) {
    UserDataManager::TransacForceAcquirePackInDeck(1);
    ASSERT_EQ(UserDataManager::NbFilledDeckItem(), 1);
    PlayFirstGame();

    std::vector<std::string> packed = PackedIds();
    ASSERT_EQ(packed.size(), 2u);
    for (const std::string& id : packed) {
        const PatternPackSO* pack = _packs.Find(id);
        ASSERT_NE(pack, nullptr) << id;
        EXPECT_TRUE(pack->CanBeStarterPack()) << id;
    }
    EXPECT_NE(packed[0], packed[1]);
    EXPECT_EQ(Record().LevelCollection().Rank(), 1) << "the first game's award covers the first bound";
    EXPECT_TRUE(Exists(_settings.SavedGameCompletionFileName));

    Restart();
    EXPECT_EQ(PackedIds(), packed);
    EXPECT_EQ(Record().SavedOwnedPatternPackIds().size(), 2u);
    EXPECT_EQ(Record().UnlockedDeckSlotIndex(), 1);
    EXPECT_EQ(Record().LevelCollection().Rank(), 1);
    EXPECT_EQ(UserDataManager::NbFilledDeckItem(), 2);
}

TEST_F(StoreWiringTest, ForcingMorePacksThanTheStartersStopsAtTheLastStarter) {
    // Twelve wanted, but only the shipped starter packs can be given.
    UserDataManager::TransacForceAcquirePackInDeck(12);
    int starters = 0;
    for (const PatternPackSO& pack : _packs.Packs()) starters += pack.CanBeStarterPack() && !pack.IsObsolete();
    EXPECT_EQ(static_cast<int>(PackedIds().size()), starters);
    for (const SavedDeckItem& slot : UserDataManager::Deck().DeckItems)
        EXPECT_FALSE(slot.State == DeckItemStateEnum::Packed && slot.PatternPackID.empty());
    EXPECT_TRUE(_log.Contains(engine::LogKind::Error, "No pack left"));

    // The repaired deck stays whole across a restart.
    Restart();
    EXPECT_EQ(static_cast<int>(PackedIds().size()), starters);
    for (const std::string& id : PackedIds()) EXPECT_TRUE(Record().OwnsPack(id)) << id;
}

TEST_F(StoreWiringTest, RecordTransactionsReachTheStoresOtherRecords) {
    UserDataManager::TransacForceAcquirePackInDeck(1);
    PlayFirstGame();
    // Opening a slot starts the day's token-gift count again.
    UserDataManager::Dailies().SetUnlimitedFlipTokenGiftCounter(2);
    Record().UnlockNextSlot(false);
    EXPECT_EQ(UserDataManager::Dailies().UnlimitedFlipTokenGiftCounter(), 0);

    // The first tutorial objective, completed by the gold of a game, counts in the statistics.
    Record().TransacCheckForNewObjective();
    IObjective* objective = Record().ObjectiveCollection().ActiveObjective();
    ASSERT_NE(objective, nullptr);
    int target =
        _objectives.Tuto_CollectGoldObjective().CountPerRank[static_cast<size_t>(Record().LevelCollection().Rank())];
    Record().TransacEndOfNormalGame(0, 0, nullptr, true, target);
    EXPECT_EQ(UserDataManager::UserStatData().CompletedObjectiveCounter, 1);
    EXPECT_NE(Record().ObjectiveCollection().CompletedObjective(), nullptr);

    // What the transactions saved is what the next start reads.
    Restart();
    ASSERT_NE(Record().ObjectiveCollection().CompletedObjective(), nullptr);
    EXPECT_TRUE(Record().Tuto().HasGivenCollectGoldObjective);
    EXPECT_EQ(Record().UnlockedDeckSlotIndex(), 2);
}

} // namespace
} // namespace odlet
