// What the tutorial's sliding pieces share: the offset that parks a piece
// below the screen and the vertical slide of its rectangle.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace odlet::tutorial_slide {

// The canvas's reference height, which the parking offset follows.
constexpr float ReferenceHeight = 1920;

// How far below its authored place a piece of that height parks:
// -(reference height) / 2 x (height / 1920 + 1).
float OffsetOutOfScreen(float pieceHeight);

// Kills the rectangle's tweens and slides its y to the value.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease);

} // namespace odlet::tutorial_slide
