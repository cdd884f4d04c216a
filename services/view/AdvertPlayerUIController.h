// The in-window advert: a full-window panel naming the network, a countdown
// and a close button. Closing after the countdown has run out has watched the
// advert (Finished); closing before skips it.
#pragma once

#include "engine/scene/Component.h"
#include "services/AdsManager.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class TextLabel;
} // namespace engine

namespace odlet {

class AdvertPlayerUIController : public engine::Component {
public:
    struct Views {
        engine::GameObject* Canvas = nullptr;
        engine::TextLabel* Network = nullptr;
        engine::TextLabel* Countdown = nullptr;
        engine::Button* CloseButton = nullptr;
    };
    explicit AdvertPlayerUIController(const Views& views) : _views(views) {}
    static AdvertPlayerUIController* AddTo(engine::GameObject& owner);

    // The advert's length, in real seconds.
    float Seconds = 5.0f;

    void Play(const std::string& network, std::function<void(AdShowResultEnum)> onClosed);
    void Close();
    bool IsPlaying() const { return static_cast<bool>(_onClosed); }
    float SecondsLeft() const { return _secondsLeft; }
    engine::Button* CloseButton() const { return _views.CloseButton; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowCountdown();

    Views _views;
    float _secondsLeft = 0;
    std::function<void(AdShowResultEnum)> _onClosed;
};

} // namespace odlet
