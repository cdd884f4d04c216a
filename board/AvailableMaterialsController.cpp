// Filling a board's pattern pool from the deck, and drawing from it.
#include "board/AvailableMaterialsController.h"

#include "board/BoardDeck.h"
#include "board/PatternLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "board/ThemedPattern.h"
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Random.h"
#include "progress/PatternPackSO.h"

#include <algorithm>

namespace odlet {

// Turns a deck into a pool of themed packs and hands out its patterns one at a time. Setup walks
// the slots, chooses a pack and a theme for each, and passes them to PoolPack;
// PopNextRandomAvailablePattern then empties the pool pack by pack. All choices draw on the one
// shared random source, so adding, dropping or reordering a draw changes the results that follow
// it.
void AvailableMaterialsController::Setup(bool isMultitheme, bool isStarterFriendly) {
    Setup(BoardDeck::FromUserData(), isMultitheme, isStarterFriendly);
}

void AvailableMaterialsController::Setup(const BoardDeck& deck, bool isMultitheme, bool isStarterFriendly) {
    // Emptied ahead of the catalogue check, so a Setup that fails leaves an empty pool and not the
    // previous board's.
    _availablePacks.clear();
    _availableMaterialCount = 0;
    const PatternPackLibrarySO* packs = ConfigRegistry::PatternPackLibrary;
    const ThemeLibrarySO* themes = ConfigRegistry::ThemeLibrary;
    if (!packs || !themes || !ConfigRegistry::PatternLibrary) {
        DebugHelper::LogError("(AvailableMaterialsController) The pack, pattern and theme catalogues are not loaded");
        return;
    }
    // A copy, since the deck is const and each pack drawn for a random slot is taken off the list.
    std::vector<std::string> freePackIds = deck.FreeOwnedPackIds;
    const ThemeSO* boardTheme = nullptr;
    std::vector<const ThemeSO*> workingThemes;
    if (!isMultitheme) {
        boardTheme = themes->GetRandom(isStarterFriendly, _random);
        DebugHelper::Log("Theme : " + boardTheme->Name);
    } else {
        workingThemes = themes->GetThemes(isStarterFriendly);
    }

    for (const SavedDeckItem& slot : deck.Slots) {
        const ThemeSO* theme = boardTheme;
        if (isMultitheme) {
            // Themes repeat only once all have been used: with 3 themes, the fourth slot starts a
            // new round. If the refill brings none, the slot gets the neutral theme.
            if (workingThemes.empty()) workingThemes = themes->GetThemes(isStarterFriendly);
            theme = workingThemes.empty() ? &themes->NeutralTheme()
                                          : workingThemes[_random.Range(0, static_cast<int>(workingThemes.size()))];
        }
        if (slot.State == DeckItemStateEnum::Randomized) {
            if (freePackIds.empty()) {
                DebugHelper::LogError("(AvailableMaterialsController) No free owned pack left for a random slot");
            } else {
                int index = _random.Range(0, static_cast<int>(freePackIds.size()));
                std::string packId = freePackIds[index];
                freePackIds.erase(freePackIds.begin() + index);
                PoolPack(packs->Get(packId), theme);
            }
        } else if (slot.State == DeckItemStateEnum::Packed) {
            PoolPack(packs->Get(slot.PatternPackID), theme);
        }
        // Runs for every slot, so Locked and Empty slots use up a theme too.
        if (isMultitheme) std::erase(workingThemes, theme);
    }
}

void AvailableMaterialsController::PoolPack(const PatternPackSO* pack, const ThemeSO* theme) {
    // A pack the catalogue lacks has been logged by the catalogue and brings nothing.
    if (!pack) return;
    AvailablePackController available(*pack, theme, *ConfigRegistry::PatternLibrary);
    _availableMaterialCount += available.AvailableMaterialCount();
    // Packs without a pattern stay out, so a draw from a pooled pack always finds one. The count
    // is read above, before the move empties the object.
    if (available.HasAvailablePatternLeft()) _availablePacks.push_back(std::move(available));
}

std::unique_ptr<ThemedPattern> AvailableMaterialsController::PopNextRandomAvailablePattern() {
    if (_availablePacks.empty()) return nullptr;
    // The chance goes by pack, not by pattern: with packs of 1 and 9 patterns, the lone pattern
    // has a chance of 1/2 and each of the others 1/18.
    int index = _random.Range(0, static_cast<int>(_availablePacks.size()));
    std::unique_ptr<ThemedPattern> pattern = _availablePacks[index].PopNextRandomAvailablePattern(_random);
    if (!_availablePacks[index].HasAvailablePatternLeft()) _availablePacks.erase(_availablePacks.begin() + index);
    return pattern;
}

} // namespace odlet
