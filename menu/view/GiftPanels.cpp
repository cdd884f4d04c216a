// The default, level-completed and pack gift panels, and what every gift
// panel shares: parking, sliding, the tap gate and the unwrapping.
#include "menu/view/GiftPanels.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "menu/GiftQueueRules.h"
#include "progress/Gifts.h"

namespace odlet {

// Plays a gift's reveal as coroutines: a card parked off screen slides in, pulses until a tap,
// loses its wrapping, steps through the parts and slides out again. Awake has to run first, since
// the slides use the offset and parked height it stores. The panels share the gift, the part index
// and a tap gate: AttemptSkipInput raises _moveNext, and DoWaitForTap clears it and suspends until
// it is raised again. Parts that ask for a menu animation are announced through the event as they
// come into view.
std::string GiftTextOf(const GiftText& text) {
    if (!text.Term.empty()) return engine::Localization::Main().Translate(text.Term);
    return text.Literal;
}

void ShowGiftPicture(engine::Image* image, const std::string& preview) {
    if (!image) return;
    std::string sprite = gift_rules::ResolveSprite(ConfigRegistry::SpriteLibrary, preview);
    std::shared_ptr<engine::Sprite> loaded = sprite.empty() ? nullptr : engine::SpriteLoader::Get(sprite);
    if (loaded) {
        image->SetSprite(loaded);
        // White leaves the sprite its own colours and removes the tint an earlier fallback may
        // have left on this image.
        image->SetColor(game_style::White);
        return;
    }
    // A picture that cannot be drawn leaves a soft disc rather than a white box.
    image->SetSprite(engine::SpriteLoader::Get("circle"));
    image->SetColor(game_style::Sky.WithAlpha(0.55f));
}

// --- shared -----------------------------------------------------------------------------

void BaseGiftPanelUIController::Awake() {
    if (!_panelTransform) return;
    // Parked above the screen, one offset up from its place.
    _offsetYOutOfScreen = ReferenceHeight * 0.5f * (_panelTransform->SizeDelta.y / ReferenceHeight + 1);
    // The offset is half the card's height plus half the reference height: a 960-high card gets
    // 1920 * 0.5 * (0.5 + 1) = 1440.
    _panelTransform->AnchoredPosition.y += _offsetYOutOfScreen;
    // This is the parked height, not the resting one. A card laid out at 0 with an offset of 1440
    // parks at 1440; the slide in subtracts the offset to reach 0, and the slide out adds it,
    // ending at 2880.
    _initialPosY = _panelTransform->AnchoredPosition.y;
}

SoundManager* BaseGiftPanelUIController::Sound() const { return PersistenceManager::SoundManager(); }

void BaseGiftPanelUIController::AttemptSkipInput() {
    if (!_isListeningToMoveNext) return;
    // The click sounds once per wait: a second tap finds _moveNext already set, and a tap between
    // waits finds _isWaitingForTap false.
    if (_isWaitingForTap && !_moveNext)
        if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    _moveNext = true;
}

int BaseGiftPanelUIController::SubscribeOnRequestAnimateMenuPanelEvent(AnimateEvent::Handler handler) {
    return _onRequestAnimateMenuPanelEvent.Subscribe(std::move(handler));
}

void BaseGiftPanelUIController::UnsubscribeOnRequestAnimateMenuPanelEvent(int token) {
    _onRequestAnimateMenuPanelEvent.Unsubscribe(token);
}

engine::Vec3 BaseGiftPanelUIController::FlowOriginPosition() const { return GetTransform()->Position(); }

void BaseGiftPanelUIController::RaiseOnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& eventArgs) {
    if (_onRequestAnimateMenuPanelEvent.HasSubscribers()) _onRequestAnimateMenuPanelEvent.Raise(this, eventArgs);
}

void BaseGiftPanelUIController::RaisePartRequest(const IGiftPart& part) {
    AnimateMenuPanelEventArgs args = part.GetAnimateMenuPanelEventArgs();
    if (args.AnimateMenuPanelType != AnimateMenuPanelEventArgsEnum::None) RaiseOnRequestAnimateMenuPanelEvent(args);
}

// Looks the part up at each call, so a caller that moves the index must ask again. The null past
// the last part ends the tap loops.
const IGiftPart* BaseGiftPanelUIController::CurrentPart() const {
    return _currentGift ? gift_rules::PartAt(*_currentGift, _currentPartIndex) : nullptr;
}

engine::Routine BaseGiftPanelUIController::DoWaitForTap() {
    // A tap made while the panel was busy does not count for this step.
    _moveNext = false;
    _isListeningToMoveNext = true;
    _isWaitingForTap = true;
    co_await engine::WaitUntil([this] { return _moveNext; });
    _isWaitingForTap = false;
}

// Moves from wherever the rect is now, after ending tweens already on it, so two slides don't
// fight over the same y. A null rect gives a null tween, which callers must test before chaining
// onto it.
engine::TweenPtr BaseGiftPanelUIController::SlideY(engine::RectTransform* rect, float y, float duration,
                                                   engine::EaseEnum ease) {
    if (!rect) return nullptr;
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

engine::TweenPtr BaseGiftPanelUIController::ScaleTo(engine::Transform* transform, float scale, float duration,
                                                    engine::EaseEnum ease) {
    if (!transform) return nullptr;
    return engine::TweenManager::To([transform] { return transform->LocalScale(); },
                                    [transform](engine::Vec3 s) { transform->SetLocalScale(s); }, {scale, scale, scale},
                                    duration)
        ->SetEase(ease)
        ->SetTarget(transform);
}

// Reads the colour again at each step and replaces only its alpha, so a tint changed during the
// fade is kept.
engine::TweenPtr BaseGiftPanelUIController::FadeTo(engine::Image* image, float alpha, float duration,
                                                   engine::EaseEnum ease) {
    if (!image) return nullptr;
    return engine::TweenManager::To([image] { return image->GetColor().a; },
                                    [image](float a) { image->SetColor(image->GetColor().WithAlpha(a)); }, alpha,
                                    duration)
        ->SetEase(ease)
        ->SetTarget(image);
}

engine::TweenPtr BaseGiftPanelUIController::Punch(engine::Transform* transform, float amount, float duration) {
    if (!transform) return nullptr;
    return engine::TweenManager::Punch([transform] { return transform->LocalScale(); },
                                       [transform](engine::Vec3 s) { transform->SetLocalScale(s); },
                                       {amount, amount, amount}, duration, 10, 1)
        ->SetTarget(transform);
}

// A punch cut off midway can leave the scale off 1, so killing it alone wouldn't be enough.
void BaseGiftPanelUIController::StopAndReset(engine::Transform* transform) {
    if (!transform) return;
    engine::TweenManager::KillTarget(transform);
    transform->SetLocalScale({1, 1, 1});
}

engine::Routine BaseGiftPanelUIController::DoSlideCardIn(float delay) {
    engine::TweenPtr slide =
        SlideY(_panelTransform, _initialPosY - _offsetYOutOfScreen, SlideDuration, engine::EaseEnum::OutExpo);
    if (slide && delay > 0) slide->SetDelay(delay);
    co_await engine::WaitTween{slide};
}

engine::Routine BaseGiftPanelUIController::DoSlideCardOut() {
    // The pulse is tied to the card's Transform while SlideY kills tweens on its RectTransform, so
    // the pulse is stopped here separately.
    if (_panelTransform) StopAndReset(_panelTransform->GetTransform());
    co_await engine::WaitTween{
        SlideY(_panelTransform, _initialPosY + _offsetYOutOfScreen, SlideDuration, engine::EaseEnum::InExpo)};
}

void BaseGiftPanelUIController::AlertIsReadyForUnwrap() {
    if (!_panelTransform) return;
    engine::Transform* card = _panelTransform->GetTransform();
    StopAndReset(card);
    // Loops without end; DoUnwrap stops it with StopAndReset on the same transform.
    Punch(card, 0.1f, 0.4f)->SetLoops(-1);
}

// Ends the pulse, throws the wrapping off if there is one, then announces the current part. Panels
// call it with the index still at 0, so it raises the first part's request and MoveToNextGiftPart
// the later ones.
engine::Routine BaseGiftPanelUIController::DoUnwrap() {
    if (_panelTransform) StopAndReset(_panelTransform->GetTransform());
    if (_wrapImage) {
        engine::Transform* wrap = _wrapImage->GetTransform();
        auto* rect = _wrapImage->GetComponent<engine::RectTransform>();
        engine::TweenManager::To([wrap] { return wrap->LocalRotationZ(); },
                                 [wrap](float z) { wrap->SetLocalRotationZ(z); }, 180, 0.3f)
            ->SetEase(engine::EaseEnum::OutCirc);
        // Spin and flight run together. The flight starts 0.1 s late and lasts 0.25 s, so it ends
        // at 0.35 s, after the 0.3 s spin, and waiting for it alone covers both.
        engine::TweenPtr fly = engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                                        [rect](float y) { rect->AnchoredPosition.y = y; },
                                                        rect->AnchoredPosition.y + 2 * _offsetYOutOfScreen, 0.25f)
                                   ->SetEase(engine::EaseEnum::InOutCirc)
                                   ->SetDelay(0.1f);
        co_await engine::WaitTween{fly};
    }
    if (SoundManager* sound = Sound()) sound->PlayGiftPartSound();
    if (const IGiftPart* part = CurrentPart()) RaisePartRequest(*part);
}

void BaseGiftPanelUIController::ShowPart(const IGiftPart& part, engine::Image* image, engine::TextLabel* count,
                                         engine::TextLabel* name, engine::TextLabel* tip) {
    ShowGiftPicture(image, part.GetPreview());
    if (count) count->SetText(gift_rules::CountText(part.Count()));
    if (name) name->SetText(GiftTextOf(part.GetName()));
    if (tip) tip->SetText(GiftTextOf(part.GetTip()));
}

// --- the message card ---------------------------------------------------------------------

void GiftMessageCard::Park() {
    if (!Panel) return;
    Panel->GetGameObject()->SetActive(true);
    // Negative, so parking moves the card down, by 960 whatever its own height. Laid out at -700
    // it parks at -1660, slides in to -700 and slides out to -2620.
    OffsetYOutOfScreen = -0.5f * BaseGiftPanelUIController::ReferenceHeight;
    Panel->AnchoredPosition.y += OffsetYOutOfScreen;
    InitialPosY = Panel->AnchoredPosition.y;
}

engine::TweenPtr GiftMessageCard::SlideIn() {
    if (!Panel) return nullptr;
    IsShown = true;
    engine::TweenManager::KillTarget(Panel);
    engine::RectTransform* rect = Panel;
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, InitialPosY - OffsetYOutOfScreen,
                                    BaseGiftPanelUIController::SlideDuration)
        ->SetEase(engine::EaseEnum::OutExpo)
        ->SetTarget(rect);
}

// Returns null when the card isn't shown, so the panels can call it after a part with or without a
// message.
engine::TweenPtr GiftMessageCard::SlideOut() {
    if (!Panel || !IsShown) return nullptr;
    IsShown = false;
    engine::TweenManager::KillTarget(Panel);
    engine::RectTransform* rect = Panel;
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, InitialPosY + OffsetYOutOfScreen,
                                    BaseGiftPanelUIController::SlideDuration)
        ->SetEase(engine::EaseEnum::InExpo)
        ->SetTarget(rect);
}

// --- default --------------------------------------------------------------------------------

void GiftDefaultPanelUIController::Awake() {
    BaseGiftPanelUIController::Awake();
    _message.Park();
}

void GiftDefaultPanelUIController::SetupCurrentGiftPart() {
    if (const IGiftPart* part = CurrentPart()) ShowPart(*part, _part.Image, _part.Count, _part.Name, _part.Tip);
}

// Returns at once for a part without a message. Otherwise it holds the panel for 0.3 s of slide
// and 2.5 s of reading, and taps made in those 2.8 s are cleared by the wait that follows.
engine::Routine GiftDefaultPanelUIController::DoShowMessageIfAny(const IGiftPart& part) {
    GiftText message = part.GetMessage();
    if (message.IsEmpty()) co_return;
    if (_message.Text) _message.Text->SetText(GiftTextOf(message));
    co_await engine::WaitTween{_message.SlideIn()};
    co_await engine::WaitSeconds{MessageWait};
}

engine::Routine GiftDefaultPanelUIController::DoOpenGift(std::shared_ptr<IGift> gift) {
    GetGameObject()->SetActive(true);
    // Keeps the gift alive across the waits below, while references to its parts are in use.
    _currentGift = std::move(gift);
    _currentPartIndex = 0;
    SetupCurrentGiftPart();
    co_await DoSlideCardIn();
    AlertIsReadyForUnwrap();
    co_await DoWaitForTap();
    co_await DoUnwrap();
    if (const IGiftPart* part = CurrentPart()) co_await DoShowMessageIfAny(*part);
    while (true) {
        co_await DoWaitForTap();
        // Moves on before testing, so a tap on the last part leaves the loop. With three parts,
        // the unwrap presents 0, two taps bring 1 and 2, and the next makes the index 3, where
        // CurrentPart is null.
        ++_currentPartIndex;
        if (!CurrentPart()) break;
        // Not awaited: the old message leaves while the picture changes. If the next part has one
        // too, SlideIn ends this slide and brings the card back from where it is.
        _message.SlideOut();
        co_await MoveToNextGiftPart();
    }
    _message.SlideOut();
    co_await DoSlideCardOut();
    GetGameObject()->SetActive(false);
}

// Swaps the part while its picture is shrunk away. The index must already point at the new part;
// past the end nothing happens.
engine::Routine GiftDefaultPanelUIController::MoveToNextGiftPart() {
    DebugHelper::Log("MoveToNextGiftPart");
    const IGiftPart* part = CurrentPart();
    if (!part) co_return;
    engine::Transform* image = _part.Image ? _part.Image->GetTransform() : nullptr;
    // The last step's growth isn't awaited, so a quick tap can find it still running.
    StopAndReset(image);
    ScaleTo(image, 0, 0.15f, engine::EaseEnum::Flash);
    // Matches the length of the shrink, so the new picture goes in at scale 0.
    co_await engine::WaitSeconds{0.15f};
    if (SoundManager* sound = Sound()) sound->PlayGiftPartSound();
    RaisePartRequest(*part);
    ShowPart(*part, _part.Image, _part.Count, _part.Name, _part.Tip);
    ScaleTo(image, 1, 0.15f, engine::EaseEnum::InCirc);
    co_await DoShowMessageIfAny(*part);
}

// --- level completed ----------------------------------------------------------------------

engine::Routine GiftLevelCompletedPanelUIController::DoOpenGift(std::shared_ptr<IGift> gift) {
    GetGameObject()->SetActive(true);
    _currentGift = std::move(gift);
    _currentPartIndex = 0;
    // The first part (the new slot, when the level opens one) shows big, alone.
    if (const IGiftPart* part = CurrentPart()) ShowPart(*part, _slotPartImage, nullptr, _part.Name, _part.Tip);
    // Hidden until the second part, when they take over from the big first picture.
    if (_part.Image) _part.Image->GetTransform()->SetLocalScale({0, 0, 0});
    if (_part.Count) _part.Count->GetTransform()->SetLocalScale({0, 0, 0});
    co_await DoSlideCardIn();
    AlertIsReadyForUnwrap();
    co_await DoWaitForTap();
    co_await DoUnwrap();
    if (SoundManager* sound = Sound()) sound->PlayLevelUpSound();
    while (true) {
        co_await DoWaitForTap();
        ++_currentPartIndex;
        if (!CurrentPart()) break;
        co_await MoveToNextGiftPart();
    }
    co_await DoSlideCardOut();
    GetGameObject()->SetActive(false);
}

engine::Routine GiftLevelCompletedPanelUIController::MoveToNextGiftPart() {
    const IGiftPart* part = CurrentPart();
    if (!part) co_return;
    engine::Transform* image = _part.Image ? _part.Image->GetTransform() : nullptr;
    engine::Transform* count = _part.Count ? _part.Count->GetTransform() : nullptr;
    engine::TweenManager::KillTarget(image);
    engine::TweenManager::KillTarget(count);
    // On the first step only the big picture has to go. The small picture and amount are still at
    // scale 0, and StopAndReset would make them pop up at full size.
    if (_currentPartIndex == 1) {
        if (_slotPartImage) ScaleTo(_slotPartImage->GetTransform(), 0, 0.15f, engine::EaseEnum::Flash);
    } else {
        // From the third part on, the small views still show the previous part, perhaps with a
        // growth cut short.
        StopAndReset(image);
        StopAndReset(count);
        ScaleTo(image, 0, 0.15f, engine::EaseEnum::Flash);
        ScaleTo(count, 0, 0.15f, engine::EaseEnum::Flash);
    }
    co_await engine::WaitSeconds{0.15f};
    if (SoundManager* sound = Sound()) sound->PlayGiftSound();
    RaisePartRequest(*part);
    ShowPart(*part, _part.Image, _part.Count, _part.Name, _part.Tip);
    ScaleTo(image, 1, 0.15f, engine::EaseEnum::InCirc);
    ScaleTo(count, 1, 0.15f, engine::EaseEnum::InCirc);
}

// --- pack -----------------------------------------------------------------------------------

void GiftPatternPackPanelUIController::Awake() {
    BaseGiftPanelUIController::Awake();
    _message.Park();
    if (_darkenBGImage) _darkenBGImage->SetColor(_darkenBGImage->GetColor().WithAlpha(0));
}

engine::Routine GiftPatternPackPanelUIController::DoOpenGift(std::shared_ptr<IGift> gift) {
    GetGameObject()->SetActive(true);
    // Backdrop and card both start after the 1 s delay: the card is in place at 1.3 s and the
    // backdrop reaches its 0.7 at 1.5 s.
    if (engine::TweenPtr fade = FadeTo(_darkenBGImage, DarkenAlpha, 0.5f, engine::EaseEnum::OutExpo))
        fade->SetDelay(ArrivalDelay);
    _currentGift = std::move(gift);
    _currentPartIndex = 0;
    // The pack is presented as a single part: the index stays at 0 and no amount is shown.
    if (const IGiftPart* part = CurrentPart()) ShowPart(*part, _part.Image, nullptr, _part.Name, _part.Tip);
    co_await DoSlideCardIn(ArrivalDelay);
    AlertIsReadyForUnwrap();
    co_await DoWaitForTap();
    co_await DoUnwrap();
    // The message keeps the text its label already has; no gift text is put in it here.
    co_await engine::WaitTween{_message.SlideIn()};
    co_await engine::WaitSeconds{1.5f};
    co_await DoWaitForTap();
    _message.SlideOut();
    // Lasts as long as the card's slide, so both are over when the panel is switched off.
    FadeTo(_darkenBGImage, 0, SlideDuration, engine::EaseEnum::OutExpo);
    co_await DoSlideCardOut();
    GetGameObject()->SetActive(false);
}

} // namespace odlet
