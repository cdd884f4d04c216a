// The time bank of a normal game: the time left above the gauge's dual step
// at each find is banked, and a find that dipped below the step becomes a
// malus (time borrowed from the next Odlet) that the bank may make up. One
// per game, made anew at each initialisation.
#pragma once

#include "game/IGameObserver.h"

namespace odlet {

class TimeMolusController {
public:
    explicit TimeMolusController(IGameObserver* observer = nullptr) : _observer(observer) {}

    // 0, or the negative time left above the dual step at the last find.
    float PreviousMalus = 0;
    float TotalTimeBonus() const { return _totalTimeBonus; }

    // A bomb, a skip and a spoil: no malus carries over.
    void ClearPreviousMalus();
    // At a find: time above the step goes to the bank and clears the malus;
    // 0 or less becomes the malus and leaves the bank as it is.
    void StoreTimeBonus(float previousTimeLeftBeforeDualTime);
    // Pays at most maxNeeded out of the bank; 0 from an empty bank.
    float RetrieveTimeBonus(float maxNeeded);

private:
    void Report(TimeBankOpEnum op, float value) const;

    float _totalTimeBonus = 0;
    IGameObserver* _observer;
};

} // namespace odlet
