// Loading, repairing and saving the player's records.
#include "core/savedata/UserDataManager.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/PreferenceStore.h"
#include "engine/base/ProcessState.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/PatternPackSO.h"
#include "progress/ProgressContext.h"
#include "services/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace odlet {

// Keeps the player's records in one process-wide holder, fills it from disk, and hands out
// references through accessors that make a missing record on demand. Loading settles the progress
// record first, because the deck repair measures the slots against its unlocked index and owned
// packs. A change made through an accessor stays in memory until the matching save is called.
// Static initialisers at the end connect the progress code to these records and register their
// reset.
PatchworkTypeEnum UserDataManager::LastChosenPatchworkType = PatchworkTypeEnum::RegularTriangles;

namespace {

// A null pointer means the record is not loaded or could not be; the accessors below turn it into
// a fresh one.
struct Records {
    std::unique_ptr<odlet::GameCompletion> gameCompletion;
    std::unique_ptr<odlet::UserStatData> userStatData;
    std::unique_ptr<SavedDeck> deck;
    std::unique_ptr<odlet::Dailies> dailies;
    std::unique_ptr<odlet::UserPreferences> userPreferences;
};

// Being a function-local static, the holder is built at the first call, so it is ready even for
// code that runs during static initialisation.
Records& TheRecords() {
    static Records records;
    return records;
}

// Tools and tests may run without loaded settings; the defaults are the
// shipped file names and counts.
const SettingsSO& Settings() {
    // The registry is asked at each call, so settings loaded later replace the defaults from then
    // on.
    static const SettingsSO defaults;
    return ConfigRegistry::Settings ? *ConfigRegistry::Settings : defaults;
}

// The reference stays good only while the holder keeps this record: a later Load() or Unload()
// destroys it, so callers should ask again rather than store it.
template <typename T>
T& OrFresh(std::unique_ptr<T>& record) {
    if (!record) record = std::make_unique<T>();
    return *record;
}

// guarded feeds both trailing switches of the load, so they are on or off together. Only the
// progress record turns them on.
template <typename T>
std::unique_ptr<T> LoadBinaryFile(const std::string& fileName, bool guarded = false) {
    return SaveGameHelper::Load<T>(SaveGameFormat::Binary, SaveGameContainer::File, fileName, guarded, guarded);
}

template <typename T>
bool SaveBinaryFile(const T& record, const std::string& fileName) {
    return SaveGameHelper::Save(record, SaveGameFormat::Binary, SaveGameContainer::File, fileName);
}

// A Randomized slot counts as filled although it names no pack, so the filled count can be higher
// than the number of pack ids in the deck.
bool IsFilled(const SavedDeckItem& item) {
    return item.State == DeckItemStateEnum::Packed || item.State == DeckItemStateEnum::Randomized;
}

} // namespace

// --- records -----------------------------------------------------------------

odlet::GameCompletion& UserDataManager::GameCompletion() { return OrFresh(TheRecords().gameCompletion); }
odlet::UserStatData& UserDataManager::UserStatData() { return OrFresh(TheRecords().userStatData); }
SavedDeck& UserDataManager::Deck() { return OrFresh(TheRecords().deck); }
odlet::Dailies& UserDataManager::Dailies() { return OrFresh(TheRecords().dailies); }
odlet::UserPreferences& UserDataManager::UserPreferences() { return OrFresh(TheRecords().userPreferences); }

// Assigning an empty holder destroys every record at once without saving; unsaved changes are lost
// and references taken earlier dangle.
void UserDataManager::Unload() {
    TheRecords() = Records{};
    LastChosenPatchworkType = PatchworkTypeEnum::RegularTriangles;
}

// --- loading -------------------------------------------------------------------

void UserDataManager::Load() {
    const SettingsSO& settings = Settings();
    // This must come first. A progress reset deletes the deck, dailies and statistics files too,
    // so loading those earlier would keep data that belongs to the dropped progress.
    LoadGameCompletionAndTimedStocks();

    TheRecords().deck = LoadBinaryFile<SavedDeck>(settings.SavedDeckFileName);
    // Resizing goes before the check so that added slots are checked as well. A 10-slot file with
    // a setting of 12 gains slots 10 and 11 as Locked; with unlocked index 10, the check then
    // opens slot 10 as Empty and leaves 11 Locked.
    Deck().Resize(settings.NbSlotInDeck);
    ValidateDeckIntegrity();

    TheRecords().dailies = LoadBinaryFile<odlet::Dailies>(settings.SavedDailiesFileName);
    CheckDailiesDate();

    TheRecords().userStatData = LoadBinaryFile<odlet::UserStatData>(settings.SavedUserStatDataFileName);
    // Called only for its effect: if the load gave nothing, a fresh record is made here.
    UserStatData();

    TheRecords().userPreferences =
        SaveGameHelper::Load<odlet::UserPreferences>(SaveGameFormat::JSON, SaveGameContainer::PreferenceStore,
                                                     settings.UserPreferencesPreferenceStoreKey, false, false);
    UserPreferences();
}

void UserDataManager::LoadGameCompletionAndTimedStocks() {
    const SettingsSO& settings = Settings();
    // A fresh record always initialises, so a second round is the last.
    for (int round = 0; round < 2; ++round) {
        Records& records = TheRecords();
        records.gameCompletion = LoadBinaryFile<odlet::GameCompletion>(settings.SavedGameCompletionFileName, true);
        // Going through the accessor replaces a null load result, so there is a record to
        // initialise even without a file.
        odlet::GameCompletion& record = GameCompletion();
        auto skipperDates = LoadBinaryFile<SkipperStockDateTimes>(settings.SavedSkipperStockDateTimesFileName);
        auto chestDates = LoadBinaryFile<ChestDateTimes>(settings.SavedChestDateTimesFileName);
        // Either pointer is null when its dates could not be loaded. The date objects die at the
        // end of the round.
        auto status = record.InitializeOnLoad(skipperDates.get(), chestDates.get());
        if (status != GameCompletionInitializationStatusEnum::ResetAllAndReload) return;
        // Reached when the reload after the deletion still asks for a reset, for instance if the
        // old file could not be removed. Stopping here keeps the loop from deleting again.
        if (round == 1) {
            DebugHelper::LogError("(UserDataManager) A new progress record asked to be reset; keeping it");
            return;
        }
        DebugHelper::Log("(UserDataManager) Progress record too old to migrate: starting again", true);
        DeleteProgressFiles();
    }
}

// The preferences are not in this list, so they survive a progress reset. The results of the
// deletions are not looked at.
void UserDataManager::DeleteProgressFiles() {
    const SettingsSO& s = Settings();
    for (const std::string* name :
         {&s.SavedGameCompletionFileName, &s.SavedDeckFileName, &s.SavedSkipperStockDateTimesFileName,
          &s.SavedChestDateTimesFileName, &s.SavedDailiesFileName, &s.SavedUserStatDataFileName}) {
        SaveGameHelper::Delete(SaveGameContainer::File, *name);
    }
}

// --- checking the saved files --------------------------------------------------------

namespace {

template <typename T>
UserDataManager::SavedFileCheck CheckBinaryFile(const std::string& fileName) {
    UserDataManager::SavedFileCheck check{fileName, true, {}};
    check.Loads = SaveGameHelper::CheckFile<T>(SaveGameFormat::Binary, fileName, check.Error);
    return check;
}

// The preferences are JSON text stored as a string inside another JSON file, so the check parses
// twice: first the outer object, then the entry's own text.
UserDataManager::SavedFileCheck CheckPreferenceFile(const std::string& preferencesKey) {
    std::string path = engine::PreferenceStore::FilePath();
    UserDataManager::SavedFileCheck check{"preferences.json", true, {}};
    // No store file simply means nothing was saved yet, which counts as loading well. A missing
    // key below is treated the same way.
    if (path.empty() || !engine::Files::Exists(path)) return check;
    auto text = engine::Files::ReadText(path);
    if (!text) return {check.FileName, false, "could not read it: " + engine::Files::LastError().Text()};
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the next test catches both cases.
    auto values = nlohmann::json::parse(*text, nullptr, false);
    if (!values.is_object()) return {check.FileName, false, "not a JSON object"};
    auto entry = values.find(preferencesKey);
    if (entry == values.end()) return check;
    if (!entry->is_string()) return {check.FileName, false, preferencesKey + " is not a text"};
    std::string error;
    if (!SaveGameHelper::Deserialize<odlet::UserPreferences>(SaveGameFormat::JSON, entry->get<std::string>(), &error))
        return {check.FileName, false, preferencesKey + ": " + error};
    return check;
}

} // namespace

std::vector<UserDataManager::SavedFileCheck> UserDataManager::CheckSavedFiles() {
    const SettingsSO& s = Settings();
    std::vector<SavedFileCheck> checks;
    checks.push_back(CheckBinaryFile<odlet::GameCompletion>(s.SavedGameCompletionFileName));
    std::string parked = s.SavedGameCompletionFileName + std::string(SaveGameHelper::LOCK_EXTENSION);
    // This entry appears only when the parked file exists, so the list has seven or eight entries
    // and a caller should find them by name, not position.
    if (SaveGameHelper::DoesSaveGameExist(SaveGameContainer::File, parked))
        checks.push_back({parked, false, "a progress file set aside after a load error is waiting"});
    checks.push_back(CheckBinaryFile<SavedDeck>(s.SavedDeckFileName));
    checks.push_back(CheckBinaryFile<SkipperStockDateTimes>(s.SavedSkipperStockDateTimesFileName));
    checks.push_back(CheckBinaryFile<ChestDateTimes>(s.SavedChestDateTimesFileName));
    checks.push_back(CheckBinaryFile<odlet::Dailies>(s.SavedDailiesFileName));
    checks.push_back(CheckBinaryFile<odlet::UserStatData>(s.SavedUserStatDataFileName));
    checks.push_back(CheckPreferenceFile(s.UserPreferencesPreferenceStoreKey));
    return checks;
}

// Walks the slots in order and changes only those that break a rule, since each setter marks the
// deck for saving. Earlier slots win: with 2 owned packs and open slots Packed A, Randomized,
// Packed B, the first two are kept and B is emptied because both packs are accounted for.
void UserDataManager::ValidateDeckIntegrity() {
    odlet::GameCompletion& record = GameCompletion();
    const PatternPackLibrarySO* library = ConfigRegistry::PatternPackLibrary;
    if (library == nullptr) DebugHelper::LogError("(UserDataManager) No pack library: deck packs are not checked");

    // The index is inclusive: a value of 2 opens slots 0, 1 and 2 and locks the rest.
    const int unlocked = record.UnlockedDeckSlotIndex();
    const size_t owned = static_cast<size_t>(OwnedPackCount());
    std::vector<std::string> kept; // ids of the Packed slots kept so far
    size_t keptRandom = 0;
    std::vector<SavedDeckItem>& slots = Deck().DeckItems;
    for (size_t i = 0; i < slots.size(); ++i) {
        SavedDeckItem& slot = slots[i];
        if (static_cast<int>(i) > unlocked) {
            if (slot.State != DeckItemStateEnum::Locked || !slot.PatternPackID.empty()) slot.SetAsLocked(true);
            continue;
        }
        // Each kept slot stands for one owned pack; no more may be filled than that.
        bool full = kept.size() + keptRandom >= owned;
        switch (slot.State) {
        case DeckItemStateEnum::Locked: slot.SetAsEmpty(); break;
        case DeckItemStateEnum::Empty:
            // A leftover id must go even though the state is right, because ContainsPack compares
            // ids without looking at the state and would report the pack as in use.
            if (!slot.PatternPackID.empty()) slot.SetAsEmpty();
            break;
        case DeckItemStateEnum::Packed: {
            const std::string& id = slot.PatternPackID;
            // Without a library only the existence test is skipped; ownership, duplicates and the
            // owned count still apply.
            bool valid = !id.empty() && (library == nullptr || library->Find(id) != nullptr) && record.OwnsPack(id) &&
                         std::find(kept.begin(), kept.end(), id) == kept.end() && !full;
            if (valid) {
                kept.push_back(id);
            } else {
                slot.SetAsEmpty();
            }
            break;
        }
        case DeckItemStateEnum::Randomized:
            if (full) {
                slot.SetAsEmpty();
                break;
            }
            // Clears a leftover id but keeps the slot random, so that pack is not withheld from
            // the available ones.
            if (!slot.PatternPackID.empty()) slot.SetAsRandom();
            ++keptRandom;
            break;
        }
    }
}

// A missing record is replaced by a new one, so the holder is never null after this.
void UserDataManager::CheckDailiesDate() {
    Records& records = TheRecords();
    if (records.dailies) {
        records.dailies->CheckDate();
    } else {
        records.dailies = std::make_unique<odlet::Dailies>();
    }
}

// --- queries -------------------------------------------------------------------

bool UserDataManager::PlayerHasEnoughPackInItsDeckToPlay(GameModeEnum mode) {
    const GameConfigSO* config = ConfigRegistry::GameConfig;
    // Without a configuration there is no minimum to compare with, so every mode passes.
    if (config == nullptr) return true;
    switch (mode) {
    case GameModeEnum::UnlimitedTime: return NbFilledDeckItem() >= config->NbMinDeckItemToPlayUnlimitedTime;
    case GameModeEnum::UnlimitedFlip: return NbFilledDeckItem() >= config->NbMinDeckItemToPlayUnlimitedFlip;
    default: return true;
    }
}

bool UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(GameModeEnum mode) {
    switch (mode) {
    case GameModeEnum::Normal: return true;
    case GameModeEnum::UnlimitedTime:
    case GameModeEnum::UnlimitedFlip: {
        const auto& tokens = GameCompletion().GameModeTokenCollection();
        GameModeTokenEnum token = TokenOfGameMode(mode);
        // A permanent right is enough by itself; otherwise at least one token must be in stock.
        // Nothing is spent here.
        return tokens.HasUnlimitedGameModeForever(token) || tokens.TokenStock(token) > 0;
    }
    // Unlisted modes are refused here, while the deck test above lets them through.
    default: return false;
    }
}

int UserDataManager::NbFilledDeckItem() {
    const auto& slots = Deck().DeckItems;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), IsFilled));
}

// Randomized slots use up a pack in this count. With 3 owned and 2 filled the answer is true; with
// 3 filled it is false.
bool UserDataManager::OwnsMorePackThanFilledDeckItem() { return NbFilledDeckItem() < OwnedPackCount(); }

int UserDataManager::OwnedPackCount() { return static_cast<int>(GameCompletion().SavedOwnedPatternPackIds().size()); }

bool UserDataManager::PlayerOwnsPack(const std::string& packID) { return GameCompletion().OwnsPack(packID); }

// Randomized slots hold no id, so they take nothing out of this list.
std::vector<std::string> UserDataManager::GetAvailableRandomizedPackIDs() {
    std::vector<std::string> available;
    for (const std::string& id : GameCompletion().SavedOwnedPatternPackIds()) {
        if (!Deck().ContainsPack(id)) available.push_back(id);
    }
    return available;
}

bool UserDataManager::PlayerHasAwaitingGift() { return GameCompletion().GiftCollection().GetAwaitingGift() != nullptr; }

// --- saves -----------------------------------------------------------------------

bool UserDataManager::SaveGameCompletion() {
    odlet::GameCompletion& record = GameCompletion();
    bool saved = SaveBinaryFile(record, Settings().SavedGameCompletionFileName);
    // The stocks are reported whether or not the write succeeded, so they follow the record in
    // memory.
    AnalyticsManager::SetUserProperty("nb_coin", record.CoinStock());
    AnalyticsManager::SetUserProperty("nb_gold", record.GoldStock());
    AnalyticsManager::SetUserProperty("nb_wood", record.WoodStock());
    return saved;
}

bool UserDataManager::SaveDeck() {
    SavedDeck& deck = Deck();
    // An unchanged deck returns true without touching the file, so true means nothing is left to
    // write.
    if (!deck.HasChanges()) return true;
    if (!SaveBinaryFile(deck, Settings().SavedDeckFileName)) return false;
    deck.AcceptChanges();
    return true;
}

// The dates are taken from the live stock at the moment of saving and go to their own file; the
// next load hands them back to the progress record's initialisation.
bool UserDataManager::SaveSkipperStockDateTimes() {
    SkipperStockDateTimes dates = GameCompletion().SkipperStock().GetDateTimesBeforeSaving();
    return SaveBinaryFile(dates, Settings().SavedSkipperStockDateTimesFileName);
}

bool UserDataManager::SaveChestDateTimes() {
    ChestDateTimes dates = GameCompletion().ChestCollection().GetDateTimesBeforeSaving();
    return SaveBinaryFile(dates, Settings().SavedChestDateTimesFileName);
}

bool UserDataManager::SaveDailies() { return SaveBinaryFile(Dailies(), Settings().SavedDailiesFileName); }

bool UserDataManager::SaveUserStatData() {
    return SaveBinaryFile(UserStatData(), Settings().SavedUserStatDataFileName);
}

bool UserDataManager::SaveUserPreferences() {
    // This is the first of two steps, and the flush is tried only if it succeeds. The caller gets
    // true only when both do.
    if (!SaveGameHelper::Save(UserPreferences(), SaveGameFormat::JSON, SaveGameContainer::PreferenceStore,
                              Settings().UserPreferencesPreferenceStoreKey)) {
        return false;
    }
    // The menu's switches save one at a time; flush so a switch survives the
    // game being killed before the next focus loss.
    return SaveGameHelper::FlushPreferenceStore();
}

// --- deck transaction -----------------------------------------------------------

void UserDataManager::TransacForceAcquirePackInDeck(int nbDesiredPackInDeck) {
    odlet::GameCompletion& record = GameCompletion();
    std::vector<SavedDeckItem>& slots = Deck().DeckItems;
    // A fixed 12, the shipped slot count, bounded by the deck actually there.
    const int target = std::min({nbDesiredPackInDeck, 12, static_cast<int>(slots.size())});
    // Filled slots are counted once, then stepped, because each full pass fills exactly one. With
    // 1 filled and a target of 3 there are two passes.
    for (int filled = NbFilledDeckItem(); filled < target; ++filled) {
        // Asked again in each pass, since the pack placed in the pass before is no longer
        // available.
        std::vector<std::string> available = GetAvailableRandomizedPackIDs();
        std::string packID = available.empty() ? std::string() : available.front();
        if (packID.empty()) {
            packID = record.GetRandomMysteriousStarterPack();
            // The pack must be owned before it goes in a slot, or the next integrity check would
            // empty that slot.
            if (!packID.empty()) record.AddNewOwnedPack(packID);
        }
        // A slot is never Packed without a pack: with nothing left to give, stop.
        if (packID.empty()) {
            DebugHelper::LogError("(UserDataManager) No pack left to put in the deck");
            break;
        }
        // The first slot not yet filled; a filled slot is never overwritten.
        auto free = std::find_if_not(slots.begin(), slots.end(), IsFilled);
        // A free slot surely exists: the loop runs only while fewer slots are filled than the
        // target, which is at most the deck's size.
        int index = static_cast<int>(free - slots.begin());
        // Opens one slot at most. If slot 0 is filled and the unlocked index is 0, the free slot
        // is 1 and one unlock should reach it; the second test stops the filling if it did not.
        if (record.UnlockedDeckSlotIndex() < index) record.UnlockNextSlot(false);
        if (record.UnlockedDeckSlotIndex() < index) {
            DebugHelper::LogError("(UserDataManager) Could not unlock deck slot " + std::to_string(index));
            break;
        }
        free->SetAsPacked(packID);
    }
    // Raises the purchase count to match the granted packs. For a target of 3, a count of 0
    // becomes 2, while 3 or more is left alone. The target is used even if the loop stopped early.
    if (record.NbNormalPatternPackBought() < target) record.ForceNbNormalPatternPackBought(target - 1);
    // Progress is saved before the deck. If the game stopped in between, the new packs would be
    // owned but unplaced; in the other order, the deck would name packs the progress file does not
    // know.
    SaveGameCompletion();
    SaveDeck();
}

// --- the store as the progress code reaches it ----------------------------------

namespace {

// The progress code sits below the store and reaches it only through this
// port, installed when this file is linked (that is, whenever the store is).
class StoreUserDataPort final : public progress_context::UserDataPort {
public:
    // Each call goes through the accessors and the port keeps no reference, so it still works
    // after the records are dropped or loaded again.
    odlet::GameCompletion& LoadedGameCompletion() override { return UserDataManager::GameCompletion(); }
    int NbFilledDeckItem() override { return UserDataManager::NbFilledDeckItem(); }
    int OwnedPackCount() override { return UserDataManager::OwnedPackCount(); }
    // A refused or failed write has been logged and reported by the save system.
    void SaveGameCompletion() override { UserDataManager::SaveGameCompletion(); }
    // Changes the record in memory only; SaveDailies must be called for it to reach the disk. The
    // objective counter below likewise needs SaveUserStatData.
    void ResetDailyUnlimitedFlipTokenGiftCounter() override {
        UserDataManager::Dailies().SetUnlimitedFlipTokenGiftCounter(0);
    }
    void IncreaseCompletedObjectiveCounter() override {
        UserDataManager::UserStatData().IncreaseCompletedObjectiveCounter();
    }
};

// The port is static because its address is handed out and must outlive this call. The return
// value exists only so that a constant's initialiser can run the function.
bool InstallStorePort() {
    static StoreUserDataPort port;
    progress_context::SetStoreUserDataPort(&port);
    return true;
}

[[maybe_unused]] const bool kStorePortInstalled = InstallStorePort();

// Registers Unload for the process reset, so the records start afresh. The port stays installed,
// and its next call makes new records.
[[maybe_unused]] const bool kProcessReset = engine::ProcessState::RegisterReset(
    engine::ResetStageEnum::GameOwners, "odlet::UserDataManager", [] { UserDataManager::Unload(); });

} // namespace

} // namespace odlet
