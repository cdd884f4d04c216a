/*
 * Keeps a bank of spare time and the last malus, and reports each change to the optional observer.
 */
#include "game/TimeMolusController.h"

#include <algorithm>

namespace odlet {

void TimeMolusController::ClearPreviousMalus() {
    PreviousMalus = 0;
    Report(TimeBankOpEnum::Clear, 0);
}

void TimeMolusController::StoreTimeBonus(float previousTimeLeftBeforeDualTime) {
    if (previousTimeLeftBeforeDualTime > 0) {
        _totalTimeBonus += previousTimeLeftBeforeDualTime;
        PreviousMalus = 0;
    } else {
        // Kept with its sign: -1.5 is stored as -1.5.
        PreviousMalus = previousTimeLeftBeforeDualTime;
    }
    Report(TimeBankOpEnum::Store, previousTimeLeftBeforeDualTime);
}

float TimeMolusController::RetrieveTimeBonus(float maxNeeded) {
    if (_totalTimeBonus <= 0) return 0;
    float paid = std::min(_totalTimeBonus, maxNeeded);
    // Taken off before the report, so the observer sees the new total: 3 banked and 5 needed pays
    // 3 and reports 0 left.
    _totalTimeBonus -= paid;
    Report(TimeBankOpEnum::Pay, paid);
    return paid;
}

void TimeMolusController::Report(TimeBankOpEnum op, float value) const {
    if (_observer) _observer->OnTimeBankChanged(op, value, _totalTimeBonus, PreviousMalus);
}

} // namespace odlet
