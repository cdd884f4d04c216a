// The per-day record: flags and a counter that start again on each new local
// calendar day.
#pragma once

#include "engine/base/WallClock.h"

#include <cereal/cereal.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace odlet {

// Owned by UserDataManager (UserDataManager::Dailies) and saved in
// "Dailies.bin". Reset lazily: the first read of any value on a new local day
// clears them all, whether or not anything was saved since.
class Dailies {
public:
    static constexpr std::string_view SaveRecordName = "Dailies";

    // A new record belongs to today.
    Dailies();

    // Reads: each first checks the day.
    bool HasAskedAFriend();
    bool HasReceivedUnlimitedTimeGameBonus();
    bool HasReceivedUnlimitedFlipGameBonus();
    int UnlimitedFlipTokenGiftCounter();
    // Writes: only store.
    void SetHasAskedAFriend(bool value) { _hasAskedAFriend = value; }
    void SetHasReceivedUnlimitedTimeGameBonus(bool value) { _hasReceivedUnlimitedTimeGameBonus = value; }
    void SetHasReceivedUnlimitedFlipGameBonus(bool value) { _hasReceivedUnlimitedFlipGameBonus = value; }
    void SetUnlimitedFlipTokenGiftCounter(int value) { _unlimitedFlipTokenGiftCounter = value; }

    // Resets when the record's day is not today's local date.
    void CheckDate();
    // Today, both flags and the bonus flags false, the counter 0.
    void Reset();
    engine::SystemTime LastKnownDate() const { return _lastKnownDate; }

    template <class Archive>
    void save(Archive& ar) const {
        ar(engine::WallClock::ToUnixMillis(_lastKnownDate), _hasAskedAFriend, _hasReceivedUnlimitedTimeGameBonus,
           _hasReceivedUnlimitedFlipGameBonus, _unlimitedFlipTokenGiftCounter);
    }
    template <class Archive>
    void load(Archive& ar) {
        int64_t millis = 0;
        ar(millis, _hasAskedAFriend, _hasReceivedUnlimitedTimeGameBonus, _hasReceivedUnlimitedFlipGameBonus,
           _unlimitedFlipTokenGiftCounter);
        // A date the clock cannot hold is a damaged file, not a date to convert.
        constexpr int64_t kMaxMillis =
            std::chrono::duration_cast<std::chrono::milliseconds>(engine::SystemTime::duration::max()).count();
        if (millis > kMaxMillis || millis < -kMaxMillis) {
            throw cereal::Exception("day " + std::to_string(millis) + " ms is out of the clock's range");
        }
        _lastKnownDate = engine::WallClock::FromUnixMillis(millis);
    }

private:
    // Stored as a UTC instant; its local date is what counts.
    engine::SystemTime _lastKnownDate;
    bool _hasAskedAFriend = false;
    bool _hasReceivedUnlimitedTimeGameBonus = false;
    bool _hasReceivedUnlimitedFlipGameBonus = false;
    int _unlimitedFlipTokenGiftCounter = 0;
};

} // namespace odlet
