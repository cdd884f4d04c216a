// What the pattern panel, the owned packs and the pack browser share.
#include "menu/view/PackViewMotion.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/SavedDeck.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "progress/PatternPackSO.h"

#include <set>

namespace odlet::pack_view {

namespace {

// Offers small helpers for motion, sprites, pack lookup, toasts and sounds to the menu's pack
// views. The tween helpers set the transform as the tween's target, which is how ResetMotion and
// the callers' own KillTarget calls stop them. Lookups that fail log a warning once for a name and
// give a placeholder or null, and the toast and sound helpers do nothing when their service is
// absent.
engine::Vec3 WithRotation(float degrees) { return {0, 0, degrees}; }

} // namespace

// Kills first, because a live tween would overwrite the reset values. The rest pose is fixed at
// rotation 0 and scale 1, so a transform authored with another pose would lose it.
void ResetMotion(engine::Transform* transform) {
    if (!transform) return;
    engine::TweenManager::KillTarget(transform);
    transform->SetLocalRotationZ(0);
    transform->SetLocalScale({1, 1, 1});
}

// Punches the three axes equally around the current scale. A null transform gives a null tween, so
// a caller that chains on the result must pass a real one. The tween keeps the bare pointer and
// has to be killed before the transform goes away.
engine::TweenPtr PunchScale(engine::Transform* transform, float strength, float duration, int loops) {
    if (!transform) return nullptr;
    return engine::TweenManager::Punch([transform] { return transform->LocalScale(); },
                                       [transform](engine::Vec3 s) { transform->SetLocalScale(s); },
                                       {strength, strength, strength}, duration, 10, 1)
        ->SetLoops(loops)
        ->SetTarget(transform);
}

engine::TweenPtr Wiggle(engine::Transform* transform) {
    if (!transform) return nullptr;
    // Punch works on vectors, so the angle travels in z, with x and y unused.
    return engine::TweenManager::Punch([transform] { return WithRotation(transform->LocalRotationZ()); },
                                       [transform](engine::Vec3 r) { transform->SetLocalRotationZ(r.z); }, {0, 0, 10},
                                       0.14f, 0, 1)
        ->SetEase(engine::EaseEnum::InOutElastic)
        ->SetLoops(-1)
        ->SetTarget(transform);
}

engine::TweenPtr ScaleXTo(engine::Transform* transform, float x, float duration) {
    if (!transform) return nullptr;
    return engine::TweenManager::To([transform] { return transform->LocalScale().x; },
                                    [transform](float v) {
                                        // Reads the scale afresh at each step, so y and z keep
                                        // whatever they have at that moment.
                                        engine::Vec3 s = transform->LocalScale();
                                        transform->SetLocalScale({v, s.y, s.z});
                                    },
                                    x, duration)
        ->SetTarget(transform);
}

// The vertical counterpart of ScaleXTo, with an ease that is slow at both ends. Both share one
// target, so KillTarget on the transform stops either.
engine::TweenPtr ScaleYTo(engine::Transform* transform, float y, float duration) {
    if (!transform) return nullptr;
    return engine::TweenManager::To([transform] { return transform->LocalScale().y; },
                                    [transform](float v) {
                                        engine::Vec3 s = transform->LocalScale();
                                        transform->SetLocalScale({s.x, v, s.z});
                                    },
                                    y, duration)
        ->SetEase(engine::EaseEnum::InOutCirc)
        ->SetTarget(transform);
}

// Returns whether the real sprite shows. It sets the colour in both cases, so a caller's tint or
// greying has to come after it.
bool ShowSprite(engine::Image* image, const std::string& spriteName) {
    if (!image) return false;
    std::shared_ptr<engine::Sprite> sprite = spriteName.empty() ? nullptr : engine::SpriteLoader::Get(spriteName);
    if (!sprite) {
        static std::set<std::string> reported;
        // An empty name gets the placeholder without a warning; a missing sprite is logged the
        // first time its name is asked for.
        if (!spriteName.empty() && reported.insert(spriteName).second)
            DebugHelper::LogWarning("(PackView) the sprite \"" + spriteName + "\" is missing: a placeholder shows");
        // Clearing the old sprite matters beyond the look: callers test GetSprite to tell a loaded
        // picture from a placeholder.
        image->SetSprite(nullptr);
        image->SetColor(PlaceholderColor);
        return false;
    }
    image->SetSprite(sprite);
    image->PreserveAspect = true;
    image->SetColor({1, 1, 1, 1});
    return true;
}

// Null when the library is not registered or lacks the ID, so the result must be tested. The
// warning comes once for an ID, however often it is asked for.
const PatternPackSO* FindPack(const std::string& packID) {
    const PatternPackLibrarySO* library = ConfigRegistry::PatternPackLibrary;
    const PatternPackSO* pack = library ? library->Find(packID) : nullptr;
    if (!pack) {
        static std::set<std::string> reported;
        if (reported.insert(packID).second)
            DebugHelper::LogWarning("(PackView) the pack \"" + packID + "\" is not in the catalogue: skipped");
    }
    return pack;
}

std::string DeckSprite(DeckItemStateEnum state) {
    const SpriteLibrarySO* sprites = ConfigRegistry::SpriteLibrary;
    switch (state) {
    case DeckItemStateEnum::Empty: return sprites ? sprites->PatternDeckItem_Empty : "menu_deck_empty";
    case DeckItemStateEnum::Randomized: return sprites ? sprites->PatternDeckItem_Randomized : "menu_deck_randomized";
    // States other than Empty and Randomized get the locked picture. The literal names serve when
    // no sprite library is registered.
    default: return sprites ? sprites->PatternDeckItem_Locked : "menu_deck_locked";
    }
}

std::string SelectionSprite(bool randomize) {
    const SpriteLibrarySO* sprites = ConfigRegistry::SpriteLibrary;
    if (randomize) return sprites ? sprites->PatternDeckItem_SelectionRandomize : "menu_deck_selection_randomize";
    return sprites ? sprites->PatternDeckItem_SelectionRemove : "menu_deck_selection_remove";
}

void Toast(const char* termKey, float delay, float duration) {
    if (!termKey) return;
    std::string text = engine::Localization::Main().Translate(termKey);
    // A term without a translation shows its key rather than an empty box.
    if (text.empty()) text = termKey;
    // Without a message box the toast is dropped silently.
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, delay, duration);
}

void PlayErrorSound() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayErrorSound();
}

void PlayButtonSound() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
}

} // namespace odlet::pack_view
