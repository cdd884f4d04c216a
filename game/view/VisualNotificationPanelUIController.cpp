// The game screen's notices.
#include "game/view/VisualNotificationPanelUIController.h"

#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace odlet {

namespace {

using engine::EaseEnum;
using engine::TweenManager;

} // namespace

// Records where each panel rests before any notice moves it. Restart goes back to that y and Rise
// aims at it plus MoveY, so repeated notices do not climb higher each time.
void VisualNotificationPanelUIController::Awake() {
    auto park = [](const Notice& notice, Parked& parked, float rise) {
        if (notice.Panel) parked.InitialY = notice.Panel->AnchoredPosition.y;
        parked.MoveY = rise;
    };
    park(_views.MinusOne, _minusOne, SmallRise);
    park(_views.ReloadFlip, _reloadFlip, SmallRise);
    park(_views.NoMoreFlip, _noMoreFlip, LargeRise);
    park(_views.NoMoreBooster, _noMoreBooster, LargeRise);
}

// The two flip-giving types share one panel and so one place. The booster notice has no type of
// its own here and cannot be asked for.
float VisualNotificationPanelUIController::ParkedY(VisualNotificationTypeEnum type) const {
    switch (type) {
    case VisualNotificationTypeEnum::MinusOneFlip: return _minusOne.InitialY;
    case VisualNotificationTypeEnum::NoMoreFlip: return _noMoreFlip.InitialY;
    case VisualNotificationTypeEnum::ReloadFlip:
    case VisualNotificationTypeEnum::TutorialGiveFlip: return _reloadFlip.InitialY;
    }
    return 0;
}

// Needs a non-null Panel, which Rise checks first. The scale and rise tweens are registered on the
// panel and the fade on the group, so both targets are killed; a leftover tween would go on
// writing over the values reset here.
void VisualNotificationPanelUIController::Restart(const Notice& notice, const Parked& parked) {
    engine::RectTransform* panel = notice.Panel;
    TweenManager::KillTarget(panel);
    TweenManager::KillTarget(notice.Group);
    panel->GetTransform()->SetLocalScale({0, 0, 0});
    panel->AnchoredPosition.y = parked.InitialY;
}

// Runs three tweens side by side: scale, rise and fade. With the small notices' numbers, growth
// and rise take 1 s while the fade waits 0.5 s and lasts 0.6 s, so the notice is gone after 1.1 s.
// The large flag changes only the fade's ease.
void VisualNotificationPanelUIController::Rise(const Notice& notice, const Parked& parked, float opacity, float scale,
                                               float scaleDuration, float riseDuration, float fadeDelay,
                                               float fadeDuration, bool large) {
    if (!notice.Panel) return;
    Restart(notice, parked);
    engine::RectTransform* panel = notice.Panel;
    engine::Transform* t = panel->GetTransform();
    engine::CanvasGroup* group = notice.Group;
    // The previous fade left the group at 0, so the opacity has to be set again or a repeated
    // notice would stay invisible.
    if (group) group->Alpha = opacity;
    // Activated after the reset, so the panel does not appear at the size and place where the last
    // notice ended.
    panel->GetGameObject()->SetActive(true);
    TweenManager::To([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                     {scale, scale, scale}, scaleDuration)
        ->SetEase(EaseEnum::OutCubic)
        ->SetTarget(panel);
    TweenManager::To([panel] { return panel->AnchoredPosition.y; }, [panel](float y) { panel->AnchoredPosition.y = y; },
                     parked.InitialY + parked.MoveY, riseDuration)
        ->SetEase(EaseEnum::OutQuad)
        ->SetTarget(panel);
    // Without a group there is nothing to fade: the notice grows, rises and stays in view at the
    // top.
    if (!group) return;
    TweenManager::To([group] { return group->Alpha; }, [group](float a) { group->Alpha = a; }, 0, fadeDuration)
        ->SetEase(large ? EaseEnum::Linear : EaseEnum::OutSine)
        ->SetDelay(fadeDelay)
        ->SetTarget(group);
}

void VisualNotificationPanelUIController::Notify(VisualNotificationTypeEnum type) {
    switch (type) {
    case VisualNotificationTypeEnum::MinusOneFlip:
        Rise(_views.MinusOne, _minusOne, 0.8f, 1.8f, 1, 1, 0.5f, 0.6f, false);
        return;
    case VisualNotificationTypeEnum::TutorialGiveFlip:
        // Only the tutorial writes the counter here; a plain ReloadFlip shows the text the label
        // already holds.
        if (_views.ReloadCounterText) _views.ReloadCounterText->SetText("+" + std::to_string(TutorialFlips));
        [[fallthrough]];
    case VisualNotificationTypeEnum::ReloadFlip:
        Rise(_views.ReloadFlip, _reloadFlip, 0.9f, 1.8f, 1, 1, 0.5f, 0.6f, false);
        return;
    case VisualNotificationTypeEnum::NoMoreFlip:
        // The large notice fades from the start, over 1 s, while it grows to 8 times its size in
        // 0.8 s.
        Rise(_views.NoMoreFlip, _noMoreFlip, 0.6f, 8, 0.8f, 0.8f, 0, 1, true);
        return;
    }
}

// Returns an empty name when no library is set or the type has no case here; callers must take
// that as no sprite.
std::string VisualNotificationPanelUIController::DisabledSpriteOf(BoosterTypeEnum type) {
    const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary;
    if (!library) return {};
    switch (type) {
    case BoosterTypeEnum::TimeFreeze: return library->Booster_TimeFreeze_Disabled;
    case BoosterTypeEnum::Hint: return library->Booster_Hint_Disabled;
    case BoosterTypeEnum::OdletBomb: return library->Booster_OdletBomb_Disabled;
    case BoosterTypeEnum::FlipBunch: return library->Booster_FlipBunch_Disabled;
    }
    return {};
}

void VisualNotificationPanelUIController::NotifyNoMoreBooster(BoosterTypeEnum type) {
    if (_views.NoMoreBoosterImage) {
        std::string name = DisabledSpriteOf(type);
        // An empty name skips the loader, so a missing name and a sprite that fails to load end in
        // the same warning.
        if (auto sprite = name.empty() ? nullptr : engine::SpriteLoader::Get(name))
            _views.NoMoreBoosterImage->SetSprite(sprite);
        else
            DebugHelper::LogWarning("(VisualNotificationPanelUIController) No disabled sprite for booster " +
                                    std::to_string(int(type)) + "; the notice keeps its last picture");
    }
    // Runs even when no sprite was found, so the player still gets the notice.
    Rise(_views.NoMoreBooster, _noMoreBooster, 0.6f, 8, 0.8f, 0.8f, 0, 1, true);
}

} // namespace odlet
