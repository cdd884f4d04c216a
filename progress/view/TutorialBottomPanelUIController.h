// The tutorial's message strip at the bottom of the game and menu screens.
// It slides up with a message and stays up between messages: a new message
// slides it down, changes the text and slides it up again, and one asked for
// while another is switching cuts that switch short and starts over from
// wherever the strip stands. A blocking message also raises, for a moment,
// a button over the screen that takes every tap.
//
// The strip parks below the screen when created; only DoHideMessagePanel
// takes it away (and deactivates the object).
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

class SoundManager;

class TutorialBottomPanelUIController : public engine::Component {
public:
    struct Views {
        engine::Button* BlockingButton = nullptr;
        engine::RectTransform* MessagePanel = nullptr;
        engine::TextLabel* MessageText = nullptr;
    };

    static constexpr float SlideOutDuration = 0.3f;
    static constexpr float SlideInDuration = 0.5f;
    static constexpr float HideDuration = 0.2f;
    static constexpr float StripHeight = 300;

    // The strip over the whole parent: the blocking button and the message
    // strip, which rests `lift` reference units above its usual place near the
    // bottom edge (a screen whose bottom holds the control a lesson points at
    // lifts it clear). Up to MaxLift it still parks out of sight.
    static TutorialBottomPanelUIController* Create(engine::Transform* parent, float lift = 0);
    static constexpr float MaxLift = 700;

    explicit TutorialBottomPanelUIController(const Views& views);

    // Switches the strip to the message (the text shown, already translated),
    // waiting `delay` seconds while it is down. Ends when the strip is up
    // with it, or at its next step once a newer message (or a hide) cuts it.
    engine::Routine DoDisplayNewMessage(std::string message, float delay);
    // The message, with every tap taken for `duration` seconds while it
    // slides in; a duration of 0 or less shows nothing.
    engine::Routine DoDisplayNewBlockingMessage(std::string message, float duration);
    // Slides the strip away and deactivates it; nothing when it is inactive.
    engine::Routine DoHideMessagePanel();

    bool IsSwitching() const { return _isSwitching; }
    bool IsBlocking() const;
    // The text on the strip.
    std::string Message() const;
    engine::RectTransform* MessagePanel() const { return _messagePanelTransform; }
    float ParkedY() const { return _initialMessagePanelPosY; }
    float ShownY() const { return _initialMessagePanelPosY - _offsetYOutOfScreen; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine DoSwitchMessage(std::string message, float delay, int counter);
    engine::Routine DoWaitBlockUI(float duration);
    void CutSwitch();
    void SetBlocking(bool blocking);

    engine::Button* _blockingButton;
    engine::RectTransform* _messagePanelTransform;
    engine::TextLabel* _messageText;
    float _offsetYOutOfScreen = 0;
    float _initialMessagePanelPosY = 0;
    SoundManager* _soundManager = nullptr;
    // Counts the messages asked for (and the hides): a switch goes on only
    // while it is the latest, and a hide cut short by a newer message does
    // not take that message away. A block's end belongs to the block that
    // started it.
    int _messageCounter = 0;
    bool _isSwitching = false;
    int _blockCounter = 0;
};

} // namespace odlet
