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

// The user-data store: the loaded record and the deck.
GameCompletion& LoadedGameCompletion();
int NbFilledDeckItem();
int OwnedPackCount();
void SaveGameCompletion();
// Today's count of unlimited-flip token gifts starts again.
void ResetDailyUnlimitedFlipTokenGiftCounter();
// The statistics' completed-objective counter rises by one.
void IncreaseCompletedObjectiveCounter();

} // namespace progress_context

} // namespace odlet
