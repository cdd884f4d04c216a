// The single modal message box and the single toast every screen shares. A
// component of "Global Controllers" (it lives for the whole run), reached
// through PersistenceManager::MessageBoxUIController(); its canvas is a child
// of that object. Texts passed in are already translated.
#pragma once

#include "core/widgets/IGlobalComponent.h"
#include "core/widgets/ToastEnums.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

class SoundManager;

class MessageBoxUIController : public engine::Component, public IGlobalComponent {
public:
    enum class ToastStateEnum { Hidden = 0, Toasting = 1, Toasted = 2, Hiding = 3 };

    // Builds the box and toast canvas under the owner and adds the controller
    // to it, wired to what it built.
    static MessageBoxUIController* AddTo(engine::GameObject& owner);

    // The objects the controller drives, made by AddTo.
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::Image* BackgroundImage = nullptr;
        engine::GameObject* MessageBoxPanel = nullptr;
        engine::TextLabel* MessageBoxTitle = nullptr;
        engine::TextLabel* MessageBoxDescription = nullptr;
        engine::Button* CloseButton = nullptr;
        engine::GameObject* ToastPanel = nullptr;
        engine::RectTransform* ToastInnerPanel = nullptr;
        engine::GameObject* ToastDiscardButton = nullptr;
        engine::TextLabel* ToastDescription = nullptr;
    };
    explicit MessageBoxUIController(const Views& views);

    // The box. One at a time: a request while one is displayed is dropped with
    // a log line (its close subscribers are still called when the first closes).
    void Show(const std::string& title, const std::string& description);
    // A box after which the run cannot go on (damaged save, update required).
    // No scene change removes it, and closing it quits the application: the
    // quit belongs to the box, so it can never fire for another one. It takes
    // the place of an ordinary box already displayed.
    void ShowAndQuitOnClose(const std::string& title, const std::string& description);
    // Closes the box (its button); OnCloseEvent follows once it has shrunk away.
    void Hide();
    engine::Event<engine::NoArgs> OnCloseEvent;

    // The toast. A request while another toast appears, shows or hides is
    // dropped with a log line; the test is made when asked, not after the delay.
    void Toast(const std::string& message, ToastTypeEnum type, ToastPositionEnum position, float delay, float duration);
    void HideToast();
    void ResetToast();

    // At a scene change: the box and the toast go without their close event.
    // A box that quits on close stays.
    void Cleanup() override;

    // State, for the screens and tests.
    bool IsMessageBoxDisplayed() const { return _isMessageBoxDisplayed; }
    bool IsQuitOnClose() const { return _quitOnClose; }
    ToastStateEnum ToastState() const { return _toastState; }
    ToastPositionEnum ToastPosition() const { return _toastPosition; }
    std::string Title() const;
    std::string Description() const;
    std::string ToastText() const;
    bool IsToastDiscardButtonShown() const;
    bool IsCanvasActive() const;
    engine::Button* CloseButton() const { return _closeButton; }
    engine::Button* ToastDiscardButton() const;
    engine::RectTransform* ToastInnerPanel() const { return _toastInnerPanelRectTransform; }

protected:
    void Awake() override;

private:
    void Display(const std::string& title, const std::string& description);
    // Sizes the box to its title and text, and sets the text smaller when
    // even the tallest box would not hold it.
    void FitBoxToTexts();
    engine::Routine DoToast(std::string message, ToastTypeEnum type, ToastPositionEnum position, float delay,
                            float duration);
    void PlaceToast(ToastPositionEnum position, ToastTypeEnum type);
    void FinishClosing();
    void KillBoxTweens();
    void KillToastTweens();
    float ToastHeight() const;
    void PlayToastAppearSound();

    // Built by AddTo.
    engine::GameObject* _canvas = nullptr;
    engine::Image* _backgroundImage = nullptr;
    engine::GameObject* _messageBoxPanel = nullptr;
    engine::TextLabel* _messageBoxTitle = nullptr;
    engine::TextLabel* _messageBoxDescription = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::GameObject* _toastPanel = nullptr;
    engine::RectTransform* _toastInnerPanelRectTransform = nullptr;
    engine::GameObject* _toastDiscardButton = nullptr;
    engine::TextLabel* _toastDescription = nullptr;

    bool _isMessageBoxDisplayed = false;
    bool _quitOnClose = false;
    ToastStateEnum _toastState = ToastStateEnum::Hidden;
    ToastPositionEnum _toastPosition = ToastPositionEnum::Top;
    SoundManager* _soundManager = nullptr;
    // Counts the toasts put on screen, so a routine knows whether the toast
    // showing is still its own.
    int _toastNumber = 0;
    // Toast routines still running, stopped by Cleanup so none of them can
    // bring a cleaned toast back.
    std::vector<engine::RoutineHandle> _toastRoutines;
};

} // namespace odlet
