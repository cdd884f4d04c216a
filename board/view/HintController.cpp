// The hint ring's breathing and pulses.
#include "board/view/HintController.h"

#include "board/BoardSettings.h"
#include "core/config/SettingsSO.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace odlet {

// Runs the hint ring on two separate animations: an endless scale tween on its transform, and a
// pair of shader sequences that LoopHint starts again after each pulse from the alpha sequence's
// last callback. Display resets the ring before it starts both, and Hide stops both before it
// fades, so no leftover callback can begin another pulse.
void HintController::Display(float hintRadiusInUnit) {
    const SettingsSO& s = BoardSettings();
    ResetAnimation();
    SetColor("_Color", s.HintColor);
    float small = 2 * hintRadiusInUnit - 2 * s.HintMinOffsetInUnit;
    // With a radius of 1 and offsets of 0.1 and 0.2, the diameter swings between 1.8 and 2.4.
    float large = 2 * hintRadiusInUnit + 2 * s.HintMaxOffsetInUnit;
    GetTransform()->SetLocalScale({small, small, small});
    TweenScale(large, s.HintAnimationDuration)->SetLoops(-1, engine::LoopTypeEnum::Yoyo);
    LoopHint(-1, s.HintAnimationDuration, 0);
}

void HintController::LoopHint(int nbLoop, float mintoMaxDuration, float delay) {
    const SettingsSO& s = BoardSettings();
    // A pulse asked for while one plays replaces it instead of fighting it.
    if (_widthTween) _widthTween->Kill();
    if (_alphaTween) _alphaTween->Kill();
    if (nbLoop <= 0 && nbLoop != -1) {
        // The breathing tween loops without end, so it has to stop here or it would fight the
        // shrink.
        engine::TweenManager::KillTarget(GetTransform());
        TweenScale(0, 0.3f);
        _alphaTween = TweenValue("_Alpha", 0, 0.3f);
        return;
    }
    // For ever is kept as 0, so each pulse hands -1 on to the next one.
    int count = nbLoop == -1 ? 0 : nbLoop;
    float d = mintoMaxDuration;

    SetValue("_Width", s.StarterHintStartWidth);
    auto width = engine::TweenManager::NewSequence();
    width->AppendInterval(delay);
    width->Append(TweenValue("_Width", s.StarterHintMinWidth, d)->SetEase(engine::EaseEnum::OutCirc));
    width->Append(TweenValue("_Width", s.StarterHintMaxWidth, d)->SetEase(engine::EaseEnum::InQuint));
    width->SetTarget(_meshRenderer);
    _widthTween = width;

    auto alpha = engine::TweenManager::NewSequence();
    alpha->AppendInterval(delay);
    alpha->Append(TweenValue("_Alpha", s.HintAlpha, 1.2f * d)->SetEase(engine::EaseEnum::OutQuint));
    alpha->Append(TweenValue("_Alpha", 0, 0.8f * d)->SetEase(engine::EaseEnum::InQuint));
    // A count of 2 plays, calls again with 1, plays, then calls with 0 and shrinks away. The width
    // sequence ends at the same moment, as 1.2d + 0.8d is 2d.
    alpha->AppendCallback([this, count, d] { LoopHint(count - 1, d, 0); });
    alpha->SetTarget(_meshRenderer);
    _alphaTween = alpha;
}

void HintController::Hide(float duration) {
    KillRingTweens();
    TweenScale(10 * BoardSettings().HintMaxOffsetInUnit, duration);
    _alphaTween = TweenValue("_Alpha", 0, duration);
}

} // namespace odlet
