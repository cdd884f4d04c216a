// The per-day record and its day change.
#include "core/savedata/Dailies.h"

namespace odlet {

// Holds daily values that each getter clears first if the local day has changed. Setters skip that
// check, so read a value before updating it; otherwise the next read may discard the update.
Dailies::Dailies() { Reset(); }

bool Dailies::HasAskedAFriend() {
    CheckDate();
    return _hasAskedAFriend;
}

bool Dailies::HasReceivedUnlimitedTimeGameBonus() {
    CheckDate();
    return _hasReceivedUnlimitedTimeGameBonus;
}

bool Dailies::HasReceivedUnlimitedFlipGameBonus() {
    CheckDate();
    return _hasReceivedUnlimitedFlipGameBonus;
}

int Dailies::UnlimitedFlipTokenGiftCounter() {
    CheckDate();
    return _unlimitedFlipTokenGiftCounter;
}

void Dailies::CheckDate() {
    // Compares calendar dates, not elapsed time, so a clock set back a day also resets.
    if (engine::WallClock::LocalDate(_lastKnownDate) != engine::WallClock::Today()) Reset();
}

void Dailies::Reset() {
    _lastKnownDate = engine::WallClock::Now();
    _hasAskedAFriend = false;
    _hasReceivedUnlimitedTimeGameBonus = false;
    _hasReceivedUnlimitedFlipGameBonus = false;
    _unlimitedFlipTokenGiftCounter = 0;
}

} // namespace odlet
