// The pictures and colours the buy buttons, the shop and the mode panels
// share: a sprite of the interface's catalogue when its file ships, else our
// own drawing of it, and the text and gauge colours of the settings.
#pragma once

#include "engine/base/Vector.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace odlet {

class SpriteLibrarySO;

namespace shop_look {

// The catalogue's sprite named by that field, or the fallback drawing when
// the catalogue is not loaded or its file is missing (reported once by the loader).
std::shared_ptr<engine::Sprite> SpriteOf(std::string SpriteLibrarySO::*field, const char* fallback);
void SetSprite(engine::Image* image, std::string SpriteLibrarySO::*field, const char* fallback);
// A level's picture (its index in the catalogue's list), or the fallback.
std::shared_ptr<engine::Sprite> LevelSprite(int levelIndex, const char* fallback);

// The settings' colours, with the game screen's own when no settings are loaded.
engine::Color DarkText();
engine::Color DarkTextDisabled();
engine::Color XPGauge();
engine::Color XPGaugeMax();
engine::Color SkipperHalf();
engine::Color SkipperFull();

} // namespace shop_look
} // namespace odlet
