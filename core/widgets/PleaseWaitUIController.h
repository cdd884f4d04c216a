// The blocking please-wait overlay shown while the game waits on something
// the player cannot hurry (a purchase, a video). A component of "Global
// Controllers"; its canvas is a child of that object.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace odlet {

class PleaseWaitUIController : public engine::Component {
public:
    // Builds the overlay under the owner and adds the controller to it.
    static PleaseWaitUIController* AddTo(engine::GameObject& owner);

    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::CanvasGroup* CanvasGroup = nullptr;
    };
    explicit PleaseWaitUIController(const Views& views);

    // Show covers the screen at once; Hide fades it out in 0.2 s. A Show
    // during that fade stops it, so the overlay stays up.
    void Show();
    void Hide();

    bool IsDisplayed() const { return _isDisplayed; }
    bool IsCanvasActive() const;
    float Alpha() const;

protected:
    void Awake() override;

private:
    engine::GameObject* _canvas;
    engine::CanvasGroup* _canvasGroup;
    bool _isDisplayed = false;
};

} // namespace odlet
