// The shared message box and toast: their look, their tweens and the rules
// that keep one of each at a time.
#include "core/widgets/MessageBoxUIController.h"

#include "audio/SoundManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/LocalizedText.h"
#include "core/widgets/UIBuilder.h"
#include "engine/app/App.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

namespace odlet {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float BoxFadeInSeconds = 0.6f;
constexpr float BoxScaleSeconds = 0.2f;
constexpr float BoxHideSeconds = 0.2f;
constexpr float ToastSlideSeconds = 0.2f;
// Room around the toast's text, and its height when the text is one short line.
constexpr float ToastPadding = 40;
constexpr float ToastMinHeight = 140;
constexpr float ToastWidth = 980;
// The box grows with its texts, up to most of the screen's height; a text
// still too long for that is set smaller.
constexpr float BoxWidth = 900;
constexpr float BoxTextWidth = 800;
constexpr float BoxPadding = 60;
constexpr float BoxGap = 40;
constexpr float BoxButtonHeight = 140;
constexpr float BoxMinTextHeight = 200;
constexpr float BoxMaxHeight = 1700;
// Tried from largest to smallest, so the first size that fits is the largest that does.
constexpr float BoxTextSizes[] = {46, 40, 34, 30};

// The image is the tween's target, so KillTarget on the image stops the fade. The tween starts
// from the current alpha, which lets a fade out take over from a half-finished fade in.
engine::TweenPtr FadeImage(engine::Image* image, float alpha, float seconds) {
    return engine::TweenManager::To([image] { return image->GetAlpha(); }, [image](float a) { image->SetAlpha(a); },
                                    alpha, seconds)
        ->SetTarget(image);
}

// The target is passed apart from the transform: the box uses its own transform, while the toast
// uses its inner rectangle, so that KillToastTweens stops its scaling and its slides alike.
engine::TweenPtr ScaleTo(engine::Transform* transform, float scale, float seconds, const void* target) {
    return engine::TweenManager::To([transform] { return transform->LocalScale(); },
                                    [transform](Vec3 s) { transform->SetLocalScale(s); }, Vec3{scale, scale, scale},
                                    seconds)
        ->SetTarget(target);
}

engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float seconds) {
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, seconds)
        ->SetTarget(rect);
}

// Puts both anchors and the pivot on one point, so AnchoredPosition measures the distance between
// the matching edges of the rectangle and its parent.
void Anchor(engine::RectTransform* rect, Vec2 point) {
    rect->AnchorMin = point;
    rect->AnchorMax = point;
    rect->Pivot = point;
}

} // namespace

// --- building ------------------------------------------------------------------

MessageBoxUIController* MessageBoxUIController::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("MessageBoxCanvas", owner.GetTransform(), UISortOrder::MessageBox);
    engine::Transform* root = canvas->GetTransform();

    // The backdrop takes every tap, so nothing under a box can be used.
    engine::Image* background = UIBuilder::CreateImage("Background", root, UIPlacement::FullScreen(), {0, 0, 0, 0});

    engine::Image* panel = UIBuilder::CreateImage("MessageBox", root, UIPlacement::Centered({0, 0}, {900, 760}),
                                                  UIColors::Panel, "round_panel");
    engine::Transform* box = panel->GetTransform();
    UIPlacement titlePlacement = UIPlacement::Centered({0, 250}, {800, 140});
    engine::TextLabel* title = UIBuilder::CreateLabel("Title", box, titlePlacement, "", 64,
                                                      engine::TextAnchorEnum::MiddleCenter, UIColors::DarkText);
    engine::TextLabel* description =
        UIBuilder::CreateLabel("Description", box, UIPlacement::Centered({0, 20}, {800, 320}), "", 46,
                               engine::TextAnchorEnum::MiddleCenter, UIColors::DarkText);
    engine::Button* close =
        UIBuilder::CreateButton("CloseButton", box, UIPlacement::Centered({0, -270}, {420, 140}), "OK", {});
    LocalizedText::Bind(close, "ui/ok");

    engine::RectTransform* toast = UIBuilder::CreateRect("Toast", root, UIPlacement::FullScreen());
    engine::Image* inner = UIBuilder::CreateImage("ToastInnerPanel", toast->GetTransform(),
                                                  UIPlacement::Centered({0, 0}, {ToastWidth, ToastMinHeight}),
                                                  {0.16f, 0.16f, 0.2f, 0.94f}, "round_panel");
    UIPlacement textPlacement = UIPlacement::FullScreen();
    // Insets the text from the panel: -2 * 40 - 120 = -200 leaves 780 of the 980 width, and -80
    // matches the padding that ToastHeight adds.
    textPlacement.Size = {-2 * ToastPadding - 120, -2 * ToastPadding};
    engine::TextLabel* toastText = UIBuilder::CreateLabel("ToastText", inner->GetTransform(), textPlacement, "", 44,
                                                          engine::TextAnchorEnum::MiddleCenter, UIColors::LightText);
    UIPlacement discardPlacement = UIPlacement::Centered({-70, 0}, {100, 100});
    discardPlacement.AnchorMin = discardPlacement.AnchorMax = {1, 0.5f};
    engine::Button* discard =
        UIBuilder::CreateButton("ToastDiscardButton", inner->GetTransform(), discardPlacement, "X", {});

    // Filled by position, so the order must follow the members of Views. Several are game object
    // pointers, and two swapped ones would still compile.
    Views views{canvas->GetGameObject(), background,    panel->GetGameObject(),   title,    description, close,
                toast->GetGameObject(),  inner->Rect(), discard->GetGameObject(), toastText};
    auto* controller = owner.AddComponent<MessageBoxUIController>(views);
    // The component is created before the buttons are wired because the listeners capture its
    // pointer.
    close->OnClick.AddListener([controller] { controller->Hide(); });
    discard->OnClick.AddListener([controller] { controller->HideToast(); });
    return controller;
}

MessageBoxUIController::MessageBoxUIController(const Views& views)
    : _canvas(views.Canvas), _backgroundImage(views.BackgroundImage), _messageBoxPanel(views.MessageBoxPanel),
      _messageBoxTitle(views.MessageBoxTitle), _messageBoxDescription(views.MessageBoxDescription),
      _closeButton(views.CloseButton), _toastPanel(views.ToastPanel),
      _toastInnerPanelRectTransform(views.ToastInnerPanel), _toastDiscardButton(views.ToastDiscardButton),
      _toastDescription(views.ToastDescription) {}

void MessageBoxUIController::Awake() {
    // Looked up on the owner itself; when it has no SoundManager the pointer is null and
    // PlayToastAppearSound stays silent.
    _soundManager = GetComponent<SoundManager>();
    _messageBoxPanel->SetActive(false);
    _toastPanel->SetActive(false);
    _canvas->SetActive(false);
    _toastState = ToastStateEnum::Hidden;
}

// --- the box -------------------------------------------------------------------

void MessageBoxUIController::Show(const std::string& title, const std::string& description) {
    // The flag stays true until the closing tween ends, so a box is also refused while the
    // previous one is still shrinking.
    if (_isMessageBoxDisplayed) {
        DebugHelper::Log("Messagebox was not displayed because another one is already displayed. Title was : " + title +
                         ". Description was : " + description);
        return;
    }
    Display(title, description);
}

void MessageBoxUIController::ShowAndQuitOnClose(const std::string& title, const std::string& description) {
    // Only another quitting box stands in the way; an ordinary one is replaced in place.
    if (_isMessageBoxDisplayed && _quitOnClose) {
        DebugHelper::Log("Messagebox was not displayed because another one is already displayed. Title was : " + title +
                         ". Description was : " + description);
        return;
    }
    // The run ends with this box, so it must be the one the player reads:
    // it replaces an ordinary box, even one that is closing.
    _quitOnClose = true;
    Display(title, description);
}

void MessageBoxUIController::FitBoxToTexts() {
    engine::RectTransform* titleRect = _messageBoxTitle->Rect();
    engine::RectTransform* textRect = _messageBoxDescription->Rect();
    auto* panel = _messageBoxPanel->GetComponent<engine::RectTransform>();
    auto* button = _closeButton->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!titleRect || !textRect || !panel || !button) return;
    // Measured at the box's width, with a height they cannot overflow.
    titleRect->SizeDelta = {BoxTextWidth, BoxMaxHeight};
    textRect->SizeDelta = {BoxTextWidth, BoxMaxHeight};
    // The width set above decides how the texts wrap, so it has to be in place before the sizes
    // are read. A shorter title still takes 90.
    float titleHeight = std::max(90.0f, _messageBoxTitle->PreferredSize().y);
    float textHeight = 0;
    for (float size : BoxTextSizes) {
        _messageBoxDescription->FontSize = size;
        textHeight = std::max(BoxMinTextHeight, _messageBoxDescription->PreferredSize().y);
        // The fixed part is 2 * 60 + 2 * 40 + 140 = 340. With a title of 90 the text may take up
        // to 1700 - 340 - 90 = 1270 before a smaller size is tried.
        float height = 2 * BoxPadding + titleHeight + 2 * BoxGap + textHeight + BoxButtonHeight;
        if (height <= BoxMaxHeight) break;
    }
    float height = 2 * BoxPadding + titleHeight + 2 * BoxGap + textHeight + BoxButtonHeight;
    // Positions are measured from the box's centre. With a title of 90 and a text of 200 the
    // height is 630: top is 255, the title sits at 210, the text at 25 and the button at -185,
    // which leaves 40 between text and button.
    float top = height / 2 - BoxPadding;
    panel->SizeDelta = {BoxWidth, height};
    titleRect->SizeDelta = {BoxTextWidth, titleHeight};
    titleRect->AnchoredPosition = {0, top - titleHeight / 2};
    textRect->SizeDelta = {BoxTextWidth, textHeight};
    textRect->AnchoredPosition = {0, top - titleHeight - BoxGap - textHeight / 2};
    button->AnchoredPosition = {0, -height / 2 + BoxPadding + BoxButtonHeight / 2};
}

void MessageBoxUIController::Display(const std::string& title, const std::string& description) {
    _messageBoxTitle->SetText(title);
    _messageBoxDescription->SetText(description);
    // Needs the new texts in place, since it measures them.
    FitBoxToTexts();
    _isMessageBoxDisplayed = true;
    _messageBoxPanel->SetActive(true);

    _backgroundImage->SetEnabled(true);
    engine::TweenManager::KillTarget(_backgroundImage);
    FadeImage(_backgroundImage, UIColors::Backdrop.a, BoxFadeInSeconds);

    engine::Transform* box = _messageBoxPanel->GetTransform();
    // Set on each display, because Hide leaves the box at scale 0.
    box->SetLocalScale({0.5f, 0.5f, 0.5f});
    _canvas->SetActive(true);
    // Killing a closing tween also drops its OnComplete, so FinishClosing cannot shut the new box
    // when ShowAndQuitOnClose replaces one that is on its way out.
    engine::TweenManager::KillTarget(box);
    ScaleTo(box, 1, BoxScaleSeconds, box)->SetEase(engine::EaseEnum::OutCirc);
    PlayToastAppearSound();
}

void MessageBoxUIController::Hide() {
    if (!_isMessageBoxDisplayed) return;
    engine::TweenManager::KillTarget(_backgroundImage);
    FadeImage(_backgroundImage, 0, BoxHideSeconds);
    engine::Transform* box = _messageBoxPanel->GetTransform();
    engine::TweenManager::KillTarget(box);
    // The box counts as displayed until this completes. A second Hide meanwhile kills this tween
    // and starts another, so FinishClosing still runs once.
    ScaleTo(box, 0, BoxHideSeconds, box)->OnComplete([this] { FinishClosing(); });
}

void MessageBoxUIController::FinishClosing() {
    _messageBoxPanel->SetActive(false);
    _isMessageBoxDisplayed = false;
    // A toast that is still up shares this canvas, which then stays on; ResetToast turns it off
    // later.
    if (_toastState == ToastStateEnum::Hidden) _canvas->SetActive(false);
    // Read and cleared before the event, as a listener may open another box: the new box's own
    // quit flag then survives, and this one's still counts.
    bool quit = _quitOnClose;
    _quitOnClose = false;
    OnCloseEvent.Raise(this, {});
    if (quit) {
        DebugHelper::Log("(MessageBoxUIController) The box that ends the run was closed: quitting", true);
        if (engine::App* app = engine::App::Current()) app->Quit();
    }
}

void MessageBoxUIController::KillBoxTweens() {
    engine::TweenManager::KillTarget(_backgroundImage);
    engine::TweenManager::KillTarget(_messageBoxPanel->GetTransform());
}

// --- the toast -----------------------------------------------------------------

void MessageBoxUIController::Toast(const std::string& message, ToastTypeEnum type, ToastPositionEnum position,
                                   float delay, float duration) {
    // Drops the handles of finished toasts, so the list holds only what Cleanup may need to stop.
    std::erase_if(_toastRoutines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    engine::RoutineHandle handle = StartRoutine(DoToast(message, type, position, delay, duration));
    if (handle.IsRunning()) _toastRoutines.push_back(handle);
}

// The message is taken by value, because the routine lives on past the call and a reference could
// outlast the caller's string.
engine::Routine MessageBoxUIController::DoToast(std::string message, ToastTypeEnum type, ToastPositionEnum position,
                                                float delay, float duration) {
    // Refuses only when a toast is up at the moment of the request. Two requests made while
    // hidden, with delays of 1 and 0 seconds, both pass, and the later one to land replaces the
    // other if it is still there.
    if (_toastState != ToastStateEnum::Hidden) {
        DebugHelper::Log("Toast was not displayed because another one is already displayed. Message was : " + message);
        co_return;
    }
    co_await engine::WaitSeconds(delay);

    // Another accepted request may have landed first and still be on screen
    // or leaving it: this one takes its place. Its tweens stop, so a hide in
    // flight cannot clear this toast once it is up.
    if (_toastState != ToastStateEnum::Hidden) {
        KillToastTweens();
        // Done by hand because the killed hide tween will not reach the ResetToast in its
        // OnComplete.
        ResetToast();
    }
    _toastState = ToastStateEnum::Toasting;
    _toastPosition = position;
    // Numbers each toast put up, so this routine can recognise its own after the waits below.
    int shown = ++_toastNumber;
    // A toast has no full-screen backdrop of its own.
    if (!_isMessageBoxDisplayed) _backgroundImage->SetEnabled(false);
    _canvas->SetActive(true);
    _toastDescription->SetText(message);
    // The text's size is known once the frame has been laid out.
    co_await engine::WaitEndOfFrame();

    PlaceToast(position, type);
    co_await engine::WaitSeconds(ToastSlideSeconds);
    // Until this point HideToast does nothing, as it accepts only Toasted, so a press cannot
    // dismiss a toast while it slides in.
    _toastState = ToastStateEnum::Toasted;

    // A blocking toast has no timer: it stays until its discard button calls HideToast, Cleanup
    // runs or another accepted request takes its place.
    if (type == ToastTypeEnum::Blocking) co_return;
    co_await engine::WaitSeconds(duration);
    // Only the toast this routine put up: once it was hidden early, the
    // timer must not cut the next toast short.
    if (shown == _toastNumber) HideToast();
}

void MessageBoxUIController::PlaceToast(ToastPositionEnum position, ToastTypeEnum type) {
    engine::RectTransform* inner = _toastInnerPanelRectTransform;
    // Measured before the switch, since the height sets how far off screen the top and bottom
    // forms start.
    inner->SizeDelta.y = ToastHeight();
    float h = inner->SizeDelta.y;
    switch (position) {
    case ToastPositionEnum::Top:
        Anchor(inner, {0.5f, 1});
        _toastPanel->SetActive(true);
        // Slides down from just above the top edge.
        inner->AnchoredPosition.y = h;
        SlideY(inner, -engine::Screen::SafeArea().y, ToastSlideSeconds);
        break;
    case ToastPositionEnum::Center:
        // Not re-anchored: this form relies on the first build or ResetToast having left the panel
        // in the middle with no offset.
        KillToastTweens();
        inner->GetTransform()->SetLocalScale({0, 0, 0});
        _toastPanel->SetActive(true);
        ScaleTo(inner->GetTransform(), 1, ToastSlideSeconds, inner);
        break;
    case ToastPositionEnum::Bottom:
        Anchor(inner, {0.5f, 0});
        _toastPanel->SetActive(true);
        inner->AnchoredPosition.y = -h;
        SlideY(inner, 0, ToastSlideSeconds);
        break;
    }
    _toastDiscardButton->SetActive(type == ToastTypeEnum::Blocking);
    PlayToastAppearSound();
}

float MessageBoxUIController::ToastHeight() const {
    float text = _toastDescription->PreferredSize().y;
    // A text of 50 gives 130 and is raised to 140; a text of 100 gives 180.
    return std::max(ToastMinHeight, text + 2 * ToastPadding);
}

void MessageBoxUIController::HideToast() {
    // Calls during Toasting, Hiding and Hidden are ignored, so a late timer or a second press does
    // not start a second hide.
    if (_toastState != ToastStateEnum::Toasted) return;
    _toastState = ToastStateEnum::Hiding;
    engine::RectTransform* inner = _toastInnerPanelRectTransform;
    float h = inner->SizeDelta.y;
    engine::TweenPtr tween;
    switch (_toastPosition) {
    case ToastPositionEnum::Top: tween = SlideY(inner, h, ToastSlideSeconds); break;
    case ToastPositionEnum::Bottom: tween = SlideY(inner, -h, ToastSlideSeconds); break;
    case ToastPositionEnum::Center:
        KillToastTweens();
        tween = ScaleTo(inner->GetTransform(), 0, ToastSlideSeconds, inner);
        break;
    }
    // The toast stays in Hiding until the tween ends, so requests made meanwhile are refused.
    tween->OnComplete([this] { ResetToast(); });
}

void MessageBoxUIController::ResetToast() {
    // The canvas is shared: with a box open, only the toast panel goes.
    if (!_isMessageBoxDisplayed) _canvas->SetActive(false);
    _toastPanel->SetActive(false);
    _toastDescription->SetText("");
    engine::RectTransform* inner = _toastInnerPanelRectTransform;
    // A centred toast leaves by shrinking to 0; without this the next one sliding in from an edge
    // would be invisible.
    inner->GetTransform()->SetLocalScale({1, 1, 1});
    Anchor(inner, {0.5f, 0.5f});
    inner->AnchoredPosition = {0, 0};
    _toastState = ToastStateEnum::Hidden;
}

void MessageBoxUIController::KillToastTweens() { engine::TweenManager::KillTarget(_toastInnerPanelRectTransform); }

// --- scene changes ---------------------------------------------------------------

void MessageBoxUIController::Cleanup() {
    // A toast routine left running would bring the toast back on the next screen.
    for (const engine::RoutineHandle& handle : _toastRoutines) StopRoutine(handle);
    _toastRoutines.clear();
    KillToastTweens();
    // A box that ends the run is kept across the scene change, tweens included, so the quit still
    // happens once it is closed.
    if (!_quitOnClose) {
        // Killed tweens never complete, so a box that was closing raises no event.
        KillBoxTweens();
        _messageBoxPanel->SetActive(false);
        _isMessageBoxDisplayed = false;
    }
    // Comes after the box is settled, because it reads _isMessageBoxDisplayed to decide whether
    // the canvas goes.
    ResetToast();
    if (!_isMessageBoxDisplayed) _canvas->SetActive(false);
}

// --- queries ---------------------------------------------------------------------

std::string MessageBoxUIController::Title() const { return _messageBoxTitle->GetText(); }

std::string MessageBoxUIController::Description() const { return _messageBoxDescription->GetText(); }

std::string MessageBoxUIController::ToastText() const { return _toastDescription->GetText(); }

// Also false while the toast panel or the canvas is inactive, whatever the button's own flag says.
bool MessageBoxUIController::IsToastDiscardButtonShown() const { return _toastDiscardButton->ActiveInHierarchy(); }

bool MessageBoxUIController::IsCanvasActive() const { return _canvas->ActiveSelf(); }

engine::Button* MessageBoxUIController::ToastDiscardButton() const {
    return _toastDiscardButton->GetComponent<engine::Button>();
}

void MessageBoxUIController::PlayToastAppearSound() {
    if (_soundManager) _soundManager->PlayToastAppearSound();
}

} // namespace odlet
