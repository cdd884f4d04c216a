// The local games service's first-time question: sign in, yes or no. The
// answer goes to whoever asked.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace odlet {

class SignInPromptUIController : public engine::Component {
public:
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::Button* YesButton = nullptr;
        engine::Button* NoButton = nullptr;
    };
    explicit SignInPromptUIController(const Views& views) : _views(views) {}
    static SignInPromptUIController* AddTo(engine::GameObject& owner);

    // Asks as soon as CanShow allows (at once without one): the question waits
    // for a screen where the player can answer it.
    std::function<bool()> CanShow;
    void Ask(std::function<void(bool)> answer);
    bool IsDisplayed() const;
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Answer(bool yes);

    Views _views;
    std::function<void(bool)> _answer;
};

} // namespace odlet
