// The feedback form: a multi-line description and an e-mail line, sent as a
// feedback report through the crash reporter's client with the log (under
// the form's own file switch) and the save files. What the player types is
// only ever a report field.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
} // namespace engine

namespace odlet {

class CrashReporter;

class UserFeedbackUIController : public engine::Component {
public:
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::InputField* DescriptionInputField = nullptr;
        engine::InputField* EmailInputField = nullptr;
        engine::Button* SendButton = nullptr;
        engine::Button* CancelButton = nullptr;
    };
    UserFeedbackUIController(const Views& views, bool isLoggingToFile)
        : _views(views), _isLoggingToFile(isLoggingToFile) {}
    static UserFeedbackUIController* AddTo(engine::GameObject& owner, bool isLoggingToFile);

    // The toasts of the outcome (the message box's); none: only the log.
    std::function<void(const std::string& text, bool failed)> ShowToast;

    void Show();
    void HandleSendButtonClick();
    void HandleCancelButtonClick();
    bool IsDisplayed() const;
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;

private:
    void OnSent(bool sent);

    Views _views;
    bool _isLoggingToFile = false;
};

} // namespace odlet
