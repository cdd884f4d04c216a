// The pattern panel's fold states and where the card rests in each. The card
// arrives from the right at set-up and stops folded (only the deck shows),
// unfolds over the whole screen and folds back; presses of the fold button
// while it moves do nothing. The deck is saved when folding starts, through
// the saver handed in (the store writes only a deck that changed).
#pragma once

#include <functional>

namespace odlet {

enum class PatternPanelStateEnum { Hidden = 0, Fold_DeckOnly = 1, Unfolding = 2, Unfold_Collection = 3, Folding = 4 };

// What a press of the fold button starts.
enum class PatternPanelMoveEnum { None, Unfold, Fold };

class PatternPanelStateMachine {
public:
    // The share of the screen width the folded card leaves visible.
    static constexpr float DeckPercentWidth = 0.2f;
    static constexpr float SetupSlideDuration = 0.8f;
    static constexpr float FoldSlideDuration = 0.3f;
    static constexpr float FoldSlideDelay = 0.1f;

    explicit PatternPanelStateMachine(std::function<bool()> saveDeck = {}) : _saveDeck(std::move(saveDeck)) {}

    PatternPanelStateEnum State() const { return _state; }
    bool IsMoving() const {
        return _state == PatternPanelStateEnum::Unfolding || _state == PatternPanelStateEnum::Folding;
    }

    // The move a fold press asks for in the current state.
    PatternPanelMoveEnum MoveOnFoldButton() const;

    // Transitions; each returns false (and changes nothing) from a state it does not leave.
    bool EndSetup();    // Hidden -> Fold_DeckOnly
    bool BeginUnfold(); // Fold_DeckOnly -> Unfolding
    bool EndUnfold();   // Unfolding -> Unfold_Collection
    bool BeginFold();   // Unfold_Collection -> Folding, and the deck is saved
    bool EndFold();     // Folding -> Fold_DeckOnly
    // Whether the last BeginFold's save reported success (true when nothing needed writing).
    bool LastSaveSucceeded() const { return _lastSaveSucceeded; }

    // The card's x targets, from its x when the move starts and the screen width.
    static float SetupTarget(float currentX, float screenWidth) { return currentX - DeckPercentWidth * screenWidth; }
    static float UnfoldTarget(float currentX, float screenWidth) {
        return currentX - (1 - DeckPercentWidth) * screenWidth;
    }
    static float FoldTarget(float currentX, float screenWidth) {
        return currentX + screenWidth - DeckPercentWidth * screenWidth;
    }
    // Where the card is parked before set-up, from its designed x.
    static float ParkedX(float designedX, float screenWidth) { return designedX + screenWidth; }

private:
    bool Move(PatternPanelStateEnum from, PatternPanelStateEnum to);

    std::function<bool()> _saveDeck;
    PatternPanelStateEnum _state = PatternPanelStateEnum::Hidden;
    bool _lastSaveSucceeded = true;
};

} // namespace odlet
