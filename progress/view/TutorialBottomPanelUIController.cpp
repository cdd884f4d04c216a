// The tutorial's message strip.
#include "progress/view/TutorialBottomPanelUIController.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/SlideInPanel.h"
#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>

namespace odlet {

// Builds the message strip with its blocking button and runs its slides as coroutines. Awake moves
// the strip from its authored place to the parked one; each message then goes down, changes the
// text, waits if asked and comes up. Overlapping calls are settled by counters: a routine keeps
// the number it started with and, after a wait, goes on only if that number is still the latest.
// Messages and hides share _messageCounter, while blocks count on their own, so a new plain
// message does not shorten a running block.
TutorialBottomPanelUIController* TutorialBottomPanelUIController::Create(engine::Transform* parent, float lift) {
    engine::RectTransform* root = UIBuilder::CreateRect("TutorialBottomPanel", parent, UIPlacement::FullScreen());
    // The blocking button covers the whole screen, unseen.
    engine::Image* blocker =
        UIBuilder::CreateImage("BlockingButton", root->GetTransform(), UIPlacement::FullScreen(), {0, 0, 0, 0});
    auto* button = blocker->GetGameObject()->AddComponent<engine::Button>();

    UIPlacement strip;
    strip.AnchorMin = strip.AnchorMax = {0.5f, 0};
    strip.Pivot = {0.5f, 0};
    // This is the shown place, measured from the bottom edge to the strip's bottom. A lift of 900
    // is cut to 700 and gives y = 740; a negative lift counts as 0 and gives 40.
    strip.Position = {0, 40 + std::clamp(lift, 0.0f, MaxLift)};
    strip.Size = {1020, StripHeight};
    engine::RectTransform* panel = UIBuilder::CreateRect("MessagePanel", root->GetTransform(), strip);
    UIBuilder::CreateImage("Shadow", panel->GetTransform(), UIPlacement::Centered({0, -12}, strip.Size),
                           {0, 0, 0, 0.35f}, "round_panel")
        ->RaycastTarget = false;
    engine::Image* card = UIBuilder::CreateImage("Strip", panel->GetTransform(), UIPlacement::FullScreen(),
                                                 {0.16f, 0.14f, 0.24f, 0.96f}, "round_panel");
    card->RaycastTarget = false;
    // With a strip 1020 wide the accent is centred at x = -510 + 26 = -484, so it spans -492 to
    // -476. The message box, 900 wide around x = 10, starts at -440 and stays clear of it.
    UIBuilder::CreateImage("Accent", panel->GetTransform(),
                           UIPlacement::Centered({-strip.Size.x / 2 + 26, 0}, {16, StripHeight - 70}),
                           {1.0f, 0.76f, 0.23f, 1}, "round_panel")
        ->RaycastTarget = false;
    engine::TextLabel* label = UIBuilder::CreateLabel(
        "Message", panel->GetTransform(), UIPlacement::Centered({10, 0}, {strip.Size.x - 120, StripHeight - 60}), "",
        48, engine::TextAnchorEnum::MiddleCenter, {1, 1, 1, 1});
    label->RaycastTarget = false;
    return root->GetGameObject()->AddComponent<TutorialBottomPanelUIController>(Views{button, panel, label});
}

TutorialBottomPanelUIController::TutorialBottomPanelUIController(const Views& views)
    : _blockingButton(views.BlockingButton), _messagePanelTransform(views.MessagePanel),
      _messageText(views.MessageText) {}

void TutorialBottomPanelUIController::Awake() {
    _soundManager = PersistenceManager::SoundManager();
    // Comes before the null check, so the button starts switched off even without a strip.
    SetBlocking(false);
    if (!_messagePanelTransform) return;
    // Reads the height and the authored place, so both must be set before Awake runs. The parked y
    // is saved after the shift, which lets ShownY get the authored y back by subtracting the
    // offset.
    _offsetYOutOfScreen = slide_in::OffsetOutOfScreen(_messagePanelTransform->SizeDelta.y);
    _messagePanelTransform->AnchoredPosition.y += _offsetYOutOfScreen;
    _initialMessagePanelPosY = _messagePanelTransform->AnchoredPosition.y;
}

void TutorialBottomPanelUIController::OnDisable() {
    // A block cut short by a hide must not leave the screen blocked once the
    // strip comes back.
    ++_blockCounter;
    SetBlocking(false);
    CutSwitch();
}

void TutorialBottomPanelUIController::SetBlocking(bool blocking) {
    if (!_blockingButton) return;
    _blockingButton->Interactable = blocking;
    _blockingButton->GetGameObject()->SetActive(blocking);
}

// Tests the whole hierarchy, so a hidden strip never counts as blocking.
bool TutorialBottomPanelUIController::IsBlocking() const {
    return _blockingButton && _blockingButton->GetGameObject()->ActiveInHierarchy() && _blockingButton->Interactable;
}

std::string TutorialBottomPanelUIController::Message() const { return _messageText ? _messageText->GetText() : ""; }

void TutorialBottomPanelUIController::CutSwitch() {
    // The running switch sees it is no longer the latest and ends at its
    // next step; killing the strip's tweens ends the slide it waits on.
    ++_messageCounter;
    _isSwitching = false;
    if (_messagePanelTransform) engine::TweenManager::KillTarget(_messagePanelTransform);
}

engine::Routine TutorialBottomPanelUIController::DoDisplayNewMessage(std::string message, float delay) {
    GetGameObject()->SetActive(true);
    // The cut comes before the counter is passed on: the new switch gets the raised number, while
    // older switches and a running hide hold a smaller one and stop.
    CutSwitch();
    co_await DoSwitchMessage(std::move(message), delay, _messageCounter);
}

// The text changes only between the two slides, while the strip is down. With a delay of 1 the
// whole switch takes about 0.3 + 1 + 0.5 = 1.8 seconds.
engine::Routine TutorialBottomPanelUIController::DoSwitchMessage(std::string message, float delay, int counter) {
    if (!_messagePanelTransform) co_return;
    _isSwitching = true;
    // Down first (an already parked strip takes the time too).
    co_await engine::WaitTween{
        slide_in::SlideY(_messagePanelTransform, _initialMessagePanelPosY, SlideOutDuration, engine::EaseEnum::InExpo)};
    // A cut also ends the wait above, so this line is reached early. Without the check the old
    // text would overwrite the newer message.
    if (counter != _messageCounter) co_return;
    if (_messageText) _messageText->SetText(message);
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Killing tweens does not end a timed wait: a switch cut during its delay wakes here later and
    // must neither play the sound nor raise the strip.
    if (counter != _messageCounter) co_return;
    if (_soundManager) _soundManager->PlayTutorialToastAppearSound();
    co_await engine::WaitTween{
        slide_in::SlideY(_messagePanelTransform, ShownY(), SlideInDuration, engine::EaseEnum::OutExpo)};
    // A switch that was cut leaves the flag alone, because it may already belong to the newer one.
    if (counter == _messageCounter) _isSwitching = false;
}

engine::Routine TutorialBottomPanelUIController::DoDisplayNewBlockingMessage(std::string message, float duration) {
    GetGameObject()->SetActive(true);
    if (duration <= 0) co_return;
    // The switch runs as its own routine beside the block, so this method ends with the block and
    // not with the slide. A duration of 0.5 gives the screen back while the strip, needing about
    // 0.8 seconds, is still rising.
    StartRoutine(DoDisplayNewMessage(std::move(message), 0));
    co_await DoWaitBlockUI(duration);
}

engine::Routine TutorialBottomPanelUIController::DoWaitBlockUI(float duration) {
    // Take a block of 3 seconds and another of 3 seconds started at second 2: the first wakes at
    // 3, finds the counter moved on and does nothing, and the second unblocks at 5.
    int counter = ++_blockCounter;
    SetBlocking(true);
    co_await engine::WaitSeconds{duration};
    // A later block keeps the screen until its own end.
    if (counter == _blockCounter) SetBlocking(false);
}

engine::Routine TutorialBottomPanelUIController::DoHideMessagePanel() {
    if (!GetGameObject()->ActiveInHierarchy()) co_return;
    CutSwitch();
    // Must be read after CutSwitch, which raises the counter itself. Read before it, the hide
    // would take its own cut for a newer message and never deactivate the object.
    int counter = _messageCounter;
    if (_messagePanelTransform)
        co_await engine::WaitTween{
            slide_in::SlideY(_messagePanelTransform, _initialMessagePanelPosY, HideDuration, engine::EaseEnum::InExpo)};
    // A message asked for meanwhile keeps the strip.
    if (counter == _messageCounter) GetGameObject()->SetActive(false);
}

} // namespace odlet
