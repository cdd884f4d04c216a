// The gift reveal panels: a card that slides down into view wrapped, pulses
// until the player taps, flies its wrapping off and shows the gift part by
// part, one tap per step, then slides up and away. The default panel shows a
// gift of several parts with an optional message under each; the
// level-completed panel first shows its new deck slot; the pack panel shows
// a whole pack over a darker backdrop with a message of its own. The shard
// panel lives in GiftPatternPackShardPanelUIController.h.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "menu/view/IGiftPanelUIController.h"
#include "progress/GiftParts.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

class SoundManager;

// A gift text in the current language: a term translated, or a literal as it is.
std::string GiftTextOf(const GiftText& text);
// Shows a part's picture (by its sprite-library key or sprite name) on an image.
void ShowGiftPicture(engine::Image* image, const std::string& preview);

class BaseGiftPanelUIController : public engine::Component, public IGiftPanelUIController {
public:
    static constexpr float SlideDuration = 0.3f;
    static constexpr float ReferenceHeight = 1920;

    struct Card {
        engine::RectTransform* Panel = nullptr;
        engine::Image* Wrap = nullptr;
    };
    explicit BaseGiftPanelUIController(const Card& card) : _panelTransform(card.Panel), _wrapImage(card.Wrap) {}

    // IGiftPanelUIController.
    void AttemptSkipInput() override;
    int SubscribeOnRequestAnimateMenuPanelEvent(AnimateEvent::Handler handler) override;
    void UnsubscribeOnRequestAnimateMenuPanelEvent(int token) override;
    void PlayFlowOriginAnimation(int, float) override {}
    engine::Vec3 FlowOriginPosition() const override;

    bool MoveNext() const { return _moveNext; }
    bool IsListeningToMoveNext() const { return _isListeningToMoveNext; }
    // Waiting for the player's tap right now.
    bool IsWaitingForTap() const { return _isWaitingForTap; }
    int CurrentPartIndex() const { return _currentPartIndex; }
    engine::RectTransform* PanelTransform() const { return _panelTransform; }
    float OffsetYOutOfScreen() const { return _offsetYOutOfScreen; }
    float InitialPosY() const { return _initialPosY; }

    // The wrapped card pulses while it waits for the tap.
    void AlertIsReadyForUnwrap();
    engine::Routine DoUnwrap();
    void RaiseOnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& eventArgs);

    // Motion helpers shared by the panels and their cards.
    static engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease);
    static engine::TweenPtr ScaleTo(engine::Transform* transform, float scale, float duration, engine::EaseEnum ease);
    static engine::TweenPtr FadeTo(engine::Image* image, float alpha, float duration, engine::EaseEnum ease);
    static engine::TweenPtr Punch(engine::Transform* transform, float amount, float duration);
    static void StopAndReset(engine::Transform* transform);

protected:
    void Awake() override;

    engine::Routine DoWaitForTap();
    engine::Routine DoSlideCardIn(float delay = 0);
    engine::Routine DoSlideCardOut();
    // The current part; none past the gift's parts.
    const IGiftPart* CurrentPart() const;
    void RaisePartRequest(const IGiftPart& part);
    SoundManager* Sound() const;
    // The part's picture, name and tip (and its amount when a label is given).
    static void ShowPart(const IGiftPart& part, engine::Image* image, engine::TextLabel* count, engine::TextLabel* name,
                         engine::TextLabel* tip);

    engine::RectTransform* _panelTransform;
    engine::Image* _wrapImage;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    std::shared_ptr<IGift> _currentGift;
    int _currentPartIndex = 0;
    bool _moveNext = false;
    bool _isListeningToMoveNext = false;
    bool _isWaitingForTap = false;
    AnimateEvent _onRequestAnimateMenuPanelEvent;
};

// A message card that slides up from below the gift card.
struct GiftMessageCard {
    engine::RectTransform* Panel = nullptr;
    engine::TextLabel* Text = nullptr;
    float OffsetYOutOfScreen = 0;
    float InitialPosY = 0;
    bool IsShown = false;

    void Park();
    engine::TweenPtr SlideIn();
    engine::TweenPtr SlideOut();
};

struct GiftPartDisplay {
    engine::Image* Image = nullptr;
    engine::TextLabel* Count = nullptr;
    engine::TextLabel* Name = nullptr;
    engine::TextLabel* Tip = nullptr;
};

class GiftDefaultPanelUIController : public BaseGiftPanelUIController {
public:
    static constexpr float MessageWait = 2.5f;

    GiftDefaultPanelUIController(const Card& card, const GiftMessageCard& message, const GiftPartDisplay& part)
        : BaseGiftPanelUIController(card), _message(message), _part(part) {}

    engine::Routine DoOpenGift(std::shared_ptr<IGift> gift) override;
    engine::Routine MoveToNextGiftPart();
    const GiftMessageCard& Message() const { return _message; }

protected:
    void Awake() override;

private:
    void SetupCurrentGiftPart();
    engine::Routine DoShowMessageIfAny(const IGiftPart& part);

    GiftMessageCard _message;
    GiftPartDisplay _part;
};

class GiftLevelCompletedPanelUIController : public BaseGiftPanelUIController {
public:
    GiftLevelCompletedPanelUIController(const Card& card, engine::Image* slotPartImage, const GiftPartDisplay& part)
        : BaseGiftPanelUIController(card), _slotPartImage(slotPartImage), _part(part) {}

    engine::Routine DoOpenGift(std::shared_ptr<IGift> gift) override;
    engine::Routine MoveToNextGiftPart();

private:
    engine::Image* _slotPartImage;
    GiftPartDisplay _part;
};

class GiftPatternPackPanelUIController : public BaseGiftPanelUIController {
public:
    static constexpr float DarkenAlpha = 0.7f;
    static constexpr float ArrivalDelay = 1;

    GiftPatternPackPanelUIController(const Card& card, engine::Image* darkenBGImage, const GiftMessageCard& message,
                                     const GiftPartDisplay& part)
        : BaseGiftPanelUIController(card), _darkenBGImage(darkenBGImage), _message(message), _part(part) {}

    engine::Routine DoOpenGift(std::shared_ptr<IGift> gift) override;

protected:
    void Awake() override;

private:
    engine::Image* _darkenBGImage;
    GiftMessageCard _message;
    GiftPartDisplay _part;
};

} // namespace odlet
