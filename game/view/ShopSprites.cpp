// The shared pictures and colours of the buying panels.
#include "game/view/ShopSprites.h"

#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Images.h"
#include "game/view/GameScreenStyle.h"

namespace odlet::shop_look {

namespace {

// Tries the catalogue's name first; an empty name, or one the loader finds nothing for, falls
// through to the fallback. With a null fallback the result can be null, so callers must cope with
// having no sprite.
std::shared_ptr<engine::Sprite> Named(const std::string& name, const char* fallback) {
    if (!name.empty())
        if (auto sprite = engine::SpriteLoader::Get(name)) return sprite;
    return fallback ? engine::SpriteLoader::Get(fallback) : nullptr;
}

} // namespace

// The field is a member pointer such as &SpriteLibrarySO::Check, read from whichever library is
// registered at the time of the call. A null library or field counts as an empty name.
std::shared_ptr<engine::Sprite> SpriteOf(std::string SpriteLibrarySO::*field, const char* fallback) {
    const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary;
    return Named(library && field ? library->*field : std::string(), fallback);
}

void SetSprite(engine::Image* image, std::string SpriteLibrarySO::*field, const char* fallback) {
    if (!image) return;
    // When neither name gives a sprite, the image keeps the picture it already had.
    if (auto sprite = SpriteOf(field, fallback)) image->SetSprite(sprite);
}

std::shared_ptr<engine::Sprite> LevelSprite(int levelIndex, const char* fallback) {
    const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary;
    std::string name;
    // With five level sprites, indexes 0 to 4 read the list, while -1 or 5 leaves the name empty
    // and so takes the fallback.
    if (library && levelIndex >= 0 && levelIndex < int(library->LevelSprites.size()))
        name = library->LevelSprites[size_t(levelIndex)];
    return Named(name, fallback);
}

// This and the colours below look at the settings on each call. A widget coloured before the
// settings load keeps the game_style colour until something colours it again.
engine::Color DarkText() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_DarkText : game_style::Ink;
}
engine::Color DarkTextDisabled() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_DarkText_Disabled : game_style::Greyed;
}
engine::Color XPGauge() { return ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_XPGauge : game_style::Sky; }
engine::Color XPGaugeMax() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->Color_XPGauge_Max : game_style::Sun;
}
engine::Color SkipperHalf() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->SkipperStockHalfFiled : game_style::Greyed;
}
engine::Color SkipperFull() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->SkipperStockFullFiled : game_style::Coral;
}

} // namespace odlet::shop_look
