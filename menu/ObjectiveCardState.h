// What the objective card and the change panel show, from the held
// objective alone, and where the card rests: the rules that need no window.
#pragma once

namespace odlet {

class IObjective;
class ObjectiveCollection;

namespace objective_card {

// How the card shows: not at all (no objective held), in full (an objective
// to work on or a reward to take), or peeking (done for today).
enum class ShowEnum { Hidden, Full, Peek };

// The controls of the card.
struct CardView {
    ShowEnum Show = ShowEnum::Hidden;
    // The held objective is complete and redeemed.
    bool IsEmpty = false;
    bool NoMoreObjectiveText = false;
    bool ReloadButton = false;
    bool RewardButton = false;
    bool ObjectiveView = false;
};
CardView CardOf(const ObjectiveCollection& objectives);

// The change panel's parts.
struct ReloadView {
    // No objective is active.
    bool IsEmpty = true;
    bool NoMoreObjectiveText = true;
    bool ObjectiveView = false;
    // The paid change, or the free one once the objective is old enough.
    bool BuyPart = true;
    bool FreePart = false;
};
ReloadView ReloadOf(const ObjectiveCollection& objectives);

// The card's parking: it waits one offset below its authored place (further
// on a screen whose safe area is shorter than the screen, and then rests a
// little higher so it clears the rounded corners).
struct CardRest {
    static constexpr float DefaultOffset = -240;
    static constexpr float ShortSafeAreaShift = 20;
    static constexpr float PeekShare = 0.72f;

    float OffsetYOutOfScreen = DefaultOffset;
    float InitialPosY = 0;

    static CardRest Park(float authoredY, bool safeAreaIsShorter, float offset = DefaultOffset);
    float ShownY(bool isEmpty) const;
    float HiddenY() const { return InitialPosY + OffsetYOutOfScreen; }
};

} // namespace objective_card

} // namespace odlet
