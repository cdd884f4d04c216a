// The starter-hint ring's single pulse.
#include "board/view/StarterHintController.h"

#include "board/BoardSettings.h"
#include "core/config/SettingsSO.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace odlet {

// Pulses a ring once by running scale, width and alpha tweens side by side over the same duration
// d. The isLast flag swaps in a second set of settings for the same steps. Hide() cuts a pulse
// short and replaces it with its own scale and fade.
void StarterHintController::Display(float hintRadiusInUnit, bool isLast) {
    const SettingsSO& s = BoardSettings();
    ResetAnimation();
    engine::Color colour = isLast ? s.StarterHintLastColor : s.StarterHintColor;
    float alpha = isLast ? s.StarterHintLastAlpha : s.StarterHintAlpha;
    float minOffset = isLast ? s.StarterHintLastMinOffsetInUnit : s.StarterHintMinOffsetInUnit;
    float maxOffset = isLast ? s.StarterHintLastMaxOffsetInUnit : s.StarterHintMaxOffsetInUnit;
    float d = isLast ? s.StarterHintLastAnimationDuration : s.StarterHintAnimationDuration;
    // InQuint holds the last ring near full alpha and drops it late; OutQuint loses most of the
    // alpha at once.
    engine::EaseEnum fade = isLast ? engine::EaseEnum::InQuint : engine::EaseEnum::OutQuint;

    SetColor("_Color", colour);
    // Offsets apply to the radius, so both double: radius 1 with offsets 0.2 and 0.3 grows from
    // 1.6 to 2.6.
    float start = 2 * hintRadiusInUnit - 2 * minOffset;
    GetTransform()->SetLocalScale({start, start, start});
    TweenScale(2 * hintRadiusInUnit + 2 * maxOffset, d)->SetEase(engine::EaseEnum::InExpo);

    SetValue("_Width", s.StarterHintStartWidth);
    _widthTween = TweenValue("_Width", s.StarterHintMinWidth, d)->SetEase(engine::EaseEnum::OutExpo);

    auto fadeInOut = engine::TweenManager::NewSequence();
    // Rise and fall take 0.6 and 0.4 of d, so alpha reaches 0 just as the scale and width tweens
    // end.
    fadeInOut->Append(TweenValue("_Alpha", alpha, 0.6f * d)->SetEase(engine::EaseEnum::Linear));
    fadeInOut->Append(TweenValue("_Alpha", 0, 0.4f * d)->SetEase(fade));
    fadeInOut->SetTarget(_meshRenderer);
    _alphaTween = fadeInOut;
}

void StarterHintController::Hide(float duration) {
    KillRingTweens();
    TweenScale(4 * BoardSettings().StarterHintLastMaxOffsetInUnit, duration);
    _alphaTween = TweenValue("_Alpha", 0, duration);
}

} // namespace odlet
