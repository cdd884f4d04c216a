// What the pattern panel, the owned packs and the pack browser share: their
// punches, wiggles and bar openings, the refusal toasts, and pictures by
// sprite name with a placeholder (and one log line per name) when a sprite
// is missing.
#pragma once

#include "engine/base/Vector.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace odlet {
class PatternPackSO;
enum class DeckItemStateEnum;
} // namespace odlet

namespace odlet::pack_view {

// Kills the transform's tweens and puts its rotation and scale back (scale 1).
void ResetMotion(engine::Transform* transform);
// A scale punch by (strength, strength, strength), played `loops` times (-1: without end).
engine::TweenPtr PunchScale(engine::Transform* transform, float strength, float duration, int loops = 1);
// The endless wiggle of what can be picked: a 10-degree rotation punch about
// the view axis over 0.14 s, elastic in and out.
engine::TweenPtr Wiggle(engine::Transform* transform);
// Opens (1) or closes (0) a bar by its x scale.
engine::TweenPtr ScaleXTo(engine::Transform* transform, float x, float duration);
// The same on the y scale (the carrousel's pictures fold flat).
engine::TweenPtr ScaleYTo(engine::Transform* transform, float y, float duration);

// The image shows the named sprite in white; a missing sprite logs once per
// name and leaves the placeholder colour. Returns whether the sprite loaded.
bool ShowSprite(engine::Image* image, const std::string& spriteName);
constexpr engine::Color PlaceholderColor{0.72f, 0.70f, 0.78f, 1};

// The catalogue's pack with that id; an unknown id logs once, naming it, and gives none.
const PatternPackSO* FindPack(const std::string& packID);
// The deck slot sprites of the sprite library (their shipped names when it is not loaded).
std::string DeckSprite(DeckItemStateEnum state);
std::string SelectionSprite(bool randomize);

// A short non-blocking toast at the top of the screen, in the current language.
void Toast(const char* termKey, float delay, float duration);
// The error sound and the button sound, when the sound manager is there.
void PlayErrorSound();
void PlayButtonSound();

} // namespace odlet::pack_view
