// The guided tutorial's record: the main step (0 to 6, 6 being done) and the
// flags of what was given, learned or shown. Owned by the progress record and
// saved with it, except the six first-games lessons, which hold for one run so
// that an interrupted tutorial game teaches them again.
#pragma once

namespace odlet {

class Tutorial {
public:
    // The last main step; the tutorial is over there.
    static constexpr int LastStep = 6;

    int Step() const { return _step; }
    // Advance the main step and report it; the caller's transaction saves.
    void MoveToNextStep();
    // Forget the in-game lessons of a tutorial game about to be played again.
    void ResetStep(int stepIndex);

    // Saved flags and counter.
    bool HasGivenFreeBoosters = false;
    int Level2GivenShardCounter = 0;
    bool HasGivenCollectGoldObjective = false;
    bool HasRedeemedCollectGoldObjective = false;
    bool HasGivenCollectMissingShardsObjective = false;
    bool HasRedeemedCollectMissingShardsObjective = false;
    bool HasGivenUnlockDeckSlotObjective = false;
    bool HasUnlockedRegularObjectives = false;
    bool HasLearnedAboutOdletRush = false;
    bool HasLearnedToSwapPackInDeck = false;
    bool HasLearnedToAddPackInDeck = false;
    bool HasLearnedAboutCrazyFlip = false;
    bool HasLearnedAboutTemporaryFlip = false;
    bool HasLearnedToOpenGoldChest = false;
    bool HasBeenRemindedOfFlip = false;

    // Lessons of the first games, never saved.
    bool HasLearnedTrueOdletSelection = false;
    bool HasLearnedNewOdletGeneration = false;
    bool HasLearnedTrueOdletDoubleTap = false;
    bool HasTrainedTrueOdletDoubleTap = false;
    bool HasLearnedToRepairMistake = false;
    bool HasLearnedFlip = false;

    template <class Archive>
    void serialize(Archive& ar);

private:
    int _step = 0;
};

} // namespace odlet

#include "progress/SaveFormat.h"

namespace odlet {

template <class Archive>
void Tutorial::serialize(Archive& ar) {
    ar(_step, HasGivenFreeBoosters, Level2GivenShardCounter, HasGivenCollectGoldObjective,
       HasRedeemedCollectGoldObjective, HasGivenCollectMissingShardsObjective, HasRedeemedCollectMissingShardsObjective,
       HasGivenUnlockDeckSlotObjective, HasUnlockedRegularObjectives, HasLearnedAboutOdletRush,
       HasLearnedToSwapPackInDeck, HasLearnedToAddPackInDeck, HasLearnedAboutCrazyFlip, HasLearnedAboutTemporaryFlip,
       HasLearnedToOpenGoldChest, HasBeenRemindedOfFlip);
    // A damaged step would make the tutorial replay or skip whole games.
    if constexpr (save_format::IsLoading<Archive>) {
        if (_step < 0 || _step > LastStep) throw cereal::Exception("Tutorial step out of range");
    }
}

} // namespace odlet
