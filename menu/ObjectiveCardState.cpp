// The objective card's headless rules.
#include "menu/ObjectiveCardState.h"

#include "progress/ObjectiveCollection.h"

namespace odlet::objective_card {

// Works out what the objective card and the change panel show, and the card's resting heights.
// CardOf and ReloadOf only read the collection and start from the view structs' defaults, so each
// branch sets just what differs. An active objective wins over a completed one in both.
CardView CardOf(const ObjectiveCollection& objectives) {
    CardView view;
    IObjective* active = objectives.ActiveObjective();
    IObjective* completed = objectives.CompletedObjective();
    if (!active && !completed) return view;
    // Past the early return, no active objective means completed is non-null, so the order of this
    // test keeps the dereference valid.
    view.IsEmpty = !active && completed->IsRedeemed();
    view.Show = view.IsEmpty ? ShowEnum::Peek : ShowEnum::Full;
    if (view.IsEmpty) {
        view.NoMoreObjectiveText = true;
        view.ReloadButton = true;
    } else if (active) {
        view.ObjectiveView = true;
        view.ReloadButton = active->CanBeReloaded();
    } else {
        view.RewardButton = true;
    }
    return view;
}

ReloadView ReloadOf(const ObjectiveCollection& objectives) {
    ReloadView view;
    IObjective* active = objectives.ActiveObjective();
    if (!active) return view;
    view.IsEmpty = false;
    view.NoMoreObjectiveText = false;
    view.ObjectiveView = true;
    view.FreePart = active->IsOldEnough();
    view.BuyPart = !view.FreePart;
    return view;
}

CardRest CardRest::Park(float authoredY, bool safeAreaIsShorter, float offset) {
    CardRest rest;
    rest.OffsetYOutOfScreen = offset - (safeAreaIsShorter ? ShortSafeAreaShift : 0);
    // The shift cancels here and returns in ShownY: authored 100 on a shorter safe area gives
    // offset -260, parked -140, shown 120 and peeking 47.2.
    rest.InitialPosY = authoredY + rest.OffsetYOutOfScreen + (safeAreaIsShorter ? ShortSafeAreaShift : 0);
    return rest;
}

float CardRest::ShownY(bool isEmpty) const { return InitialPosY - (isEmpty ? PeekShare : 1.0f) * OffsetYOutOfScreen; }

} // namespace odlet::objective_card
