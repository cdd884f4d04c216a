// Everything the progress code reads from outside its own records, in one
// place: the configuration assets, the deck and the per-day record of the
// user-data store, and the save of the progress record.
#pragma once

namespace odlet {

class GameConfigSO;
class PatternPackLibrarySO;
class ObjectiveLibrarySO;
class VirtualMoneyPurchaseLibrarySO;
class GameCompletion;

namespace progress_context {

// Configuration assets.
const GameConfigSO& GameConfig();
const PatternPackLibrarySO& PatternPackLibrary();
const ObjectiveLibrarySO& ObjectiveLibrary();

// Application settings the progress rules read.
int NbSlotInDeck();
int NbSkipperStockSize();
float NbSecondsToRefillOneSkipper();
int MaximumNbBoostersAllowed();
int SaveDataVersion();

// The user-data store: the loaded record and the deck, through the port below.
GameCompletion& LoadedGameCompletion();
int NbFilledDeckItem();
int OwnedPackCount();
void SaveGameCompletion();
// Today's count of unlimited-flip token gifts starts again.
void ResetDailyUnlimitedFlipTokenGiftCounter();
// The statistics' completed-objective counter rises by one.
void IncreaseCompletedObjectiveCounter();

// What the user-data calls above reach. The store (UserDataManager, a layer
// above this one) installs its own port when it is linked; tests install a
// stand-in of their own so that a record can be exercised without the
// store's files. With neither, a record in memory stands in and the first
// call says so in the log.
class UserDataPort {
public:
    virtual ~UserDataPort() = default;
    virtual GameCompletion& LoadedGameCompletion() = 0;
    virtual int NbFilledDeckItem() = 0;
    virtual int OwnedPackCount() = 0;
    virtual void SaveGameCompletion() = 0;
    virtual void ResetDailyUnlimitedFlipTokenGiftCounter() = 0;
    virtual void IncreaseCompletedObjectiveCounter() = 0;
};
// A stand-in over the store's port; nullptr goes back to the store. The
// caller keeps it alive. ProcessState::Reset drops it.
void SetUserDataPort(UserDataPort* port);
// The store's own port, installed by the store once for the process.
void SetStoreUserDataPort(UserDataPort* port);

} // namespace progress_context

} // namespace odlet
