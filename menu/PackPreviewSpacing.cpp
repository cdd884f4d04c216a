// The breathing of a pack's large preview.
#include "menu/PackPreviewSpacing.h"

namespace odlet {

// Moves a spacing value back and forth between the authored value and a turning point. Step clamps
// at the end it passes, turns the direction round and stops itself, so nothing moves again until
// Resume.
void PackPreviewSpacing::Setup(float initialSpacing, int nbPatterns) {
    _initial = initialSpacing;
    _current = initialSpacing;
    // A pack without patterns has nothing to spread.
    _max = nbPatterns > 0 ? initialSpacing / nbPatterns * (nbPatterns - 1) : initialSpacing;
    _goingUp = true;
    _animating = true;
}

PackPreviewSpacing::StepEnum PackPreviewSpacing::Step() {
    if (!_animating) return StepEnum::None;
    if (_goingUp) {
        _current += SpacingSpeed;
        // From -10 with 5 patterns the limit is -8, about ten steps away.
        if (_current > _max) {
            _current = _max;
            _animating = false;
            _goingUp = false;
            return StepEnum::ReachedTop;
        }
        return StepEnum::None;
    }
    _current -= SpacingSpeed;
    if (_current < _initial) {
        _animating = false;
        _goingUp = true;
        _current = _initial;
        return StepEnum::ReachedBottom;
    }
    return StepEnum::None;
}

void PackPreviewSpacing::Stop() {
    // The direction is kept: stopped while shrinking, a Resume without Setup reports ReachedBottom
    // on its first step.
    _current = _initial;
    _animating = false;
}

} // namespace odlet
