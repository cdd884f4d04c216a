// What the slide-in panels share: the parking offset below the screen and the
// tweens of a slide and a fade, each on its own target so a new one stops the
// last.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace odlet::slide_in {

// The canvas's reference height, which the offsets follow.
constexpr float ReferenceHeight = 1920;

// How far below its designed place a panel of that height waits, negative:
// -(screen height) / 2 x (height / screen height + 1), so it starts just off
// the screen's bottom edge.
float OffsetOutOfScreen(float panelHeight);

// Moves the rectangle's y to `y`, stopping its earlier moves.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease);
// Fades the group's alpha to `alpha`, stopping its earlier fades; a missing
// group gives a tween of that length that animates nothing.
engine::TweenPtr FadeGroup(engine::CanvasGroup* group, float alpha, float duration);

} // namespace odlet::slide_in
