// The pattern pool of one board: the packs the deck brings, each with its
// theme, drawn from one pattern at a time. Made and filled by the board's
// set-up and dropped with the board.
#pragma once

#include "board/AvailablePackController.h"

#include <memory>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace odlet {

struct BoardDeck;
class ThemedPattern;

class AvailableMaterialsController {
public:
    explicit AvailableMaterialsController(engine::Random& random) : _random(random) {}

    // Fills the pool from the player's deck (BoardDeck::FromUserData).
    void Setup(bool isMultitheme, bool isStarterFriendly);
    // Fills the pool from the given deck, slot by slot: a Randomized slot
    // draws one of the free owned packs (never the same twice), a Packed slot
    // brings its pack, Locked and Empty slots nothing. A pack id the
    // catalogue lacks, or a Randomized slot with no free pack left, brings
    // nothing. One theme for the board, or (multitheme) one per slot.
    void Setup(const BoardDeck& deck, bool isMultitheme, bool isStarterFriendly);

    // The patterns pooled by the last Setup; drawing does not lower it.
    int AvailableMaterialCount() const { return _availableMaterialCount; }
    const std::vector<AvailablePackController>& AvailablePacks() const { return _availablePacks; }
    // A pack at a uniform random index, then a pattern of it at a uniform
    // random index (every pack has the same chance at each draw); null once
    // the pool is empty.
    std::unique_ptr<ThemedPattern> PopNextRandomAvailablePattern();

private:
    void PoolPack(const PatternPackSO* pack, const ThemeSO* theme);

    engine::Random& _random;
    int _availableMaterialCount = 0;
    std::vector<AvailablePackController> _availablePacks;
};

} // namespace odlet
