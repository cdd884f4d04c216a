// The breathing of a pack's large preview, a row of its pattern pictures:
// the row's spacing grows a little each frame up to a turning point, rests,
// then shrinks back to its authored spacing, where the last picture moves to
// the front and the row breathes again. The turning point lies at the
// authored spacing / N x (N - 1) for N patterns, so the phases last several
// frames only with a negative (overlapping) authored spacing.
#pragma once

namespace odlet {

class PackPreviewSpacing {
public:
    // Spacing change per frame.
    static constexpr float SpacingSpeed = 0.2f;
    // The rest at the turning point, and the pause before the last picture moves.
    static constexpr float PaletteWait = 2.2f;
    static constexpr float LastSiblingWait = 0.25f;
    static constexpr float LastSiblingShrink = 0.4f;

    enum class StepEnum {
        None,          // not animating, or still on its way
        ReachedTop,    // the turning point: rest, then Resume
        ReachedBottom, // back at the authored spacing: move the last picture, then Resume
    };

    // Starts growing from the authored spacing for a pack of that many patterns.
    void Setup(float initialSpacing, int nbPatterns);
    // One frame of the animation.
    StepEnum Step();
    void Resume() { _animating = true; }
    // Back to the authored spacing, not animating (the row was hidden).
    void Stop();

    float Current() const { return _current; }
    float Max() const { return _max; }
    float Initial() const { return _initial; }
    bool IsAnimating() const { return _animating; }
    bool IsGoingUp() const { return _goingUp; }

private:
    float _initial = 0;
    float _current = 0;
    float _max = 0;
    bool _animating = false;
    bool _goingUp = true;
};

} // namespace odlet
