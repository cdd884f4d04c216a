// The player a bot plays as: the shipped rules, a progress record behind a
// stand-in user-data store (nothing is written to disk), the day's record,
// and the deck size. Made fresh (the tutorial's first game is next) or past
// the tutorial at a deck size and a level progress.
#pragma once

#include "board/BoardDeck.h"
#include "core/savedata/Dailies.h"
#include "progress/GameCompletion.h"
#include "progress/ProgressContext.h"

#include "tools/bot/BotOptions.h"

#include <memory>

namespace odlet::bot {

class BotStore : public progress_context::UserDataPort {
public:
    GameCompletion* Record = nullptr;
    int FilledDeckItems = 1;
    int NbSaves = 0;
    GameCompletion& LoadedGameCompletion() override { return *Record; }
    int NbFilledDeckItem() override { return FilledDeckItems; }
    // Every filled slot holds an owned pack.
    int OwnedPackCount() override { return FilledDeckItems; }
    void SaveGameCompletion() override { ++NbSaves; }
    void ResetDailyUnlimitedFlipTokenGiftCounter() override;
    void IncreaseCompletedObjectiveCounter() override {}
    Dailies* Daily = nullptr;
};

class BotWorld {
public:
    BotWorld();
    ~BotWorld();
    BotWorld(const BotWorld&) = delete;
    BotWorld& operator=(const BotWorld&) = delete;

    // Loads the shipped rules into the registry; false with the reason.
    static bool LoadShippedRules(std::string& error);

    // A record as the options ask: fresh without a deck, else past the tutorial.
    void Prepare(const BotOptions& options);
    // The level's next normal game is in hard mode.
    bool NextGameIsHard() const;
    // What the board reads of the deck: the catalogue's normal packs in the filled slots.
    BoardDeck Deck() const;
    // The first game's award: the deck filled up to that many packs.
    void ForceAcquirePackInDeck(int nbDesiredPackInDeck);

    GameCompletion& Record() { return *_record; }
    Dailies& Daily() { return _daily; }
    int NbFilledDeckItem() const { return _store.FilledDeckItems; }
    int NbSaves() const { return _store.NbSaves; }

private:
    void MoveToTheHardBeat();

    BotStore _store;
    std::unique_ptr<GameCompletion> _record;
    Dailies _daily;
};

} // namespace odlet::bot
