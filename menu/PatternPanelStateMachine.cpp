// The pattern panel's fold states.
#include "menu/PatternPanelStateMachine.h"

namespace odlet {

// Holds the panel's place in a cycle: hidden, folded, unfolding, unfolded, folding, then folded
// again. MoveOnFoldButton only tells what a press asks for; the state changes when a Begin or End
// method goes through Move.
PatternPanelMoveEnum PatternPanelStateMachine::MoveOnFoldButton() const {
    switch (_state) {
    case PatternPanelStateEnum::Fold_DeckOnly: return PatternPanelMoveEnum::Unfold;
    case PatternPanelStateEnum::Unfold_Collection: return PatternPanelMoveEnum::Fold;
    default: return PatternPanelMoveEnum::None;
    }
}

bool PatternPanelStateMachine::Move(PatternPanelStateEnum from, PatternPanelStateEnum to) {
    if (_state != from) return false;
    _state = to;
    return true;
}

bool PatternPanelStateMachine::EndSetup() {
    return Move(PatternPanelStateEnum::Hidden, PatternPanelStateEnum::Fold_DeckOnly);
}

bool PatternPanelStateMachine::BeginUnfold() {
    return Move(PatternPanelStateEnum::Fold_DeckOnly, PatternPanelStateEnum::Unfolding);
}

bool PatternPanelStateMachine::EndUnfold() {
    return Move(PatternPanelStateEnum::Unfolding, PatternPanelStateEnum::Unfold_Collection);
}

bool PatternPanelStateMachine::BeginFold() {
    // Moves first, so a refused fold neither saves nor touches the last result.
    if (!Move(PatternPanelStateEnum::Unfold_Collection, PatternPanelStateEnum::Folding)) return false;
    // With no saver this counts as success. A failed save does not stop the fold; it only shows in
    // LastSaveSucceeded.
    _lastSaveSucceeded = _saveDeck ? _saveDeck() : true;
    return true;
}

bool PatternPanelStateMachine::EndFold() {
    return Move(PatternPanelStateEnum::Folding, PatternPanelStateEnum::Fold_DeckOnly);
}

} // namespace odlet
