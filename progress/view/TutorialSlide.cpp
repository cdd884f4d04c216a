// The slides of the tutorial's strip and card.
#include "progress/view/TutorialSlide.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace odlet::tutorial_slide {

// Parks a piece by half the reference height plus half its own, and slides its y. A height of 300
// gives -960 x 1.15625 = -1110. SlideY registers its tween under the rectangle, so the next slide
// replaces it.
float OffsetOutOfScreen(float pieceHeight) { return -ReferenceHeight * 0.5f * (pieceHeight / ReferenceHeight + 1); }

engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

} // namespace odlet::tutorial_slide
