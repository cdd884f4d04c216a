// The static owner of everything the game knows about the player: the
// progress record, the deck, the per-day record, the statistics and the
// preferences, with their load at start-up and their saves.
#pragma once

#include "core/savedata/Dailies.h"
#include "core/savedata/SavedDeck.h"
#include "core/savedata/UserPreferences.h"
#include "core/savedata/UserStatData.h"
#include "progress/ProgressEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace odlet {

class GameCompletion;

// Load() fills every record once, in a fixed order, and repairs the deck
// against the progress record; from then on every part of the game reads and
// changes the records through these accessors (no copies are made). The
// records are saved on request, each through SaveGameHelper; while the save
// system is suspended after a progress load error, every save is refused.
class UserDataManager {
public:
    // The records. Before Load() each accessor makes a fresh record.
    static odlet::GameCompletion& GameCompletion();
    static odlet::UserStatData& UserStatData();
    static SavedDeck& Deck();
    static odlet::Dailies& Dailies();
    static odlet::UserPreferences& UserPreferences();
    // Board type for the next game; never saved, RegularTriangles at each start.
    static PatchworkTypeEnum LastChosenPatchworkType;

    // Loading and repair. Load is called once, by start-up.
    static void Load();
    static void ValidateDeckIntegrity();
    static void CheckDailiesDate();
    // Drops every record, as at a new start (tests and tools).
    static void Unload();

    // Whether every saved file of the data folder would load, without loading
    // anything into the game, parking or writing: one entry per file the game
    // reads (a missing file is fine), plus a parked progress file when one
    // waits (that is never fine). For `odlet --check-saves` and the soak.
    struct SavedFileCheck {
        std::string FileName;
        bool Loads = true;
        std::string Error;
    };
    static std::vector<SavedFileCheck> CheckSavedFiles();

    // Questions about the deck and the modes.
    static bool PlayerHasEnoughPackInItsDeckToPlay(GameModeEnum mode);
    static bool PlayerHasEnoughGameModeTokenOrTimeLeft(GameModeEnum mode);
    static int NbFilledDeckItem();
    static bool OwnsMorePackThanFilledDeckItem();
    static int OwnedPackCount();
    static bool PlayerOwnsPack(const std::string& packID);
    // Owned packs that no slot holds, in owned-list order.
    static std::vector<std::string> GetAvailableRandomizedPackIDs();
    static bool PlayerHasAwaitingGift();

    // Saves; each returns whether its record was written.
    static bool SaveGameCompletion();
    // Writes only when a slot changed; the marks are cleared only once the
    // write succeeded, so a failed save is tried again next time.
    static bool SaveDeck();
    static bool SaveSkipperStockDateTimes();
    static bool SaveChestDateTimes();
    static bool SaveDailies();
    static bool SaveUserStatData();
    static bool SaveUserPreferences();

    // Fills the first slots with packs up to nbDesiredPackInDeck (at most 12):
    // owned packs first, then random starter packs; saves both records.
    static void TransacForceAcquirePackInDeck(int nbDesiredPackInDeck);

private:
    static void LoadGameCompletionAndTimedStocks();
    static void DeleteProgressFiles();
};

} // namespace odlet
