// The slide-in panels' shared tweens.
#include "core/widgets/SlideInPanel.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace odlet::slide_in {

// Computes the parking offset and starts tweens that read the live value first, so a new move or
// fade continues from where the last one stopped. A panel 960 high waits at -960 x 1.5 = -1440,
// half the screen plus half the panel.
float OffsetOutOfScreen(float panelHeight) { return -ReferenceHeight * 0.5f * (panelHeight / ReferenceHeight + 1); }

engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

engine::TweenPtr FadeGroup(engine::CanvasGroup* group, float alpha, float duration) {
    if (!group) return engine::TweenManager::To([] { return 0.0f; }, [](float) {}, 0, duration);
    engine::TweenManager::KillTarget(group);
    return engine::TweenManager::To([group] { return group->Alpha; }, [group](float v) { group->Alpha = v; }, alpha,
                                    duration)
        ->SetTarget(group);
}

} // namespace odlet::slide_in
