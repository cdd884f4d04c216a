// The state of one shape in a game. The numbers never change: the game's
// rules, its tutorial script and the tests name shapes by them.
#pragma once

namespace odlet {

enum class UniquenessEnum {
    TrueOdlet = 0,                            // the one shape without a twin in play: the shape to find
    FalseOdlet = 1,                           // a decoy: its twin has been turned over
    TemporaryFalseOdlet = 2,                  // a hard-mode decoy for a while: its twin is half turned over
    Doublon = 3,                              // one shape of a pair still in play
    Flipped = 4,                              // turned over and out of play
    FlippedToGenerateTrueOdlet = 5,           // turned over so that its twin becomes the next true Odlet
    FlippedToGenerateFalseOdlet = 6,          // turned over so that its twin becomes a false Odlet
    FlippedToGenerateTemporaryFalseOdlet = 7, // half turned over in hard mode; its twin is a temporary false Odlet
    FlippedTrueOdletFound = 8,                // the true Odlet, found
    FlippedTrueOdletSkipped = 9,              // the true Odlet, skipped
    FlippedTrueOdletSpoiled = 10,             // the true Odlet, spoiled by a wrong pair
    FlippedFalseOdletSpoiled = 11,            // a decoy taken out of play, or the turned-over twin of one
};

constexpr int NbUniquenessEnum = 12;

// States 0 to 3 are in play: a tap may hit the shape. Entering any other
// state turns the shape's tap collider off.
constexpr bool IsInPlay(UniquenessEnum uniqueness) {
    return static_cast<int>(uniqueness) <= static_cast<int>(UniquenessEnum::Doublon);
}

// "TrueOdlet", "Doublon", ... for logs and test names.
const char* ToString(UniquenessEnum uniqueness);

} // namespace odlet
