// One chest of the menu, wood or gold: its picture (empty, counting down or
// ready), a gauge of its content against its size, and the time left while
// it counts down. The look follows the progress record at every refresh.
// Money flies out of it when it opens and into it when a gift fills it, so
// it is both ends of a flow.
#pragma once

#include "engine/scene/Component.h"
#include "menu/ChestStateEnum.h"
#include "menu/view/IVirtualMoneyFlow.h"
#include "progress/ProgressEnums.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Sprite;
class TextLabel;
class Transform;
} // namespace engine

namespace odlet {

class ChestPanelUIController : public engine::Component,
                               public IVirtualMoneyFlowOrigin,
                               public IVirtualMoneyFlowDestination {
public:
    struct Views {
        engine::Image* Gauge = nullptr;
        engine::GameObject* TimerPanel = nullptr;
        engine::TextLabel* TimeLeft = nullptr;
        // "Tap to open", shown only while ready.
        engine::GameObject* ReadyPanel = nullptr;
        engine::Image* Chest = nullptr;
        std::shared_ptr<engine::Sprite> EmptySprite, ReadySprite, WaitingSprite;
    };

    ChestPanelUIController(VirtualMoneyTypeEnum chestContentType, Views views);

    // The whole widget again: the gauge for that content and size, then the look.
    void RefreshView(int content, int size);
    // The look and the countdown from the record's chest.
    void RefreshTimeBasedView();
    // Ready: the picture punches, on and on.
    void AlertIsReady();
    // Full: the gauge's colour flashes, on and on.
    void AlertIsFull();
    // Empty and pressed: one punch.
    void AlertRefuseInputWhenEmpty();
    void StopAllAnimations();

    // Opening: the gauge empties and the chest punches while the money leaves.
    void PlayFlowOriginAnimation(int removedValue, float totalDuration) override;
    engine::Vec3 FlowOriginPosition() const override;
    // Filling: the chest shakes (unless ready) and the gauge grows, capped when full.
    void PlayFlowDestinationAnimation(int offsetValue, float totalDuration) override;
    engine::Vec3 FlowDestinationPosition() const override;

    VirtualMoneyTypeEnum ChestContentType() const { return _chestContentType; }
    ChestStateEnum State() const { return _state; }
    int LastKnownGaugeValue() const { return _lastKnownGaugeValue; }
    // The gauge's fill, 0 to 1 (its x scale).
    float GaugeFill() const;
    engine::Image* ChestImage() const { return _chestImage; }
    engine::Image* GaugeImage() const { return _gaugeImage; }
    engine::GameObject* TimerPanel() const { return _timerPanel; }
    engine::GameObject* ReadyPanel() const { return _readyPanel; }
    engine::TextLabel* TimeLeftText() const { return _timeLeftText; }

protected:
    void Awake() override;

private:
    void ShowLook(ChestStateEnum state);
    void SetGaugeFill(float fill);
    void TweenGaugeFill(float fill, float duration);

    VirtualMoneyTypeEnum _chestContentType;
    engine::Image* _gaugeImage;
    engine::Transform* _gaugeTransform = nullptr;
    engine::GameObject* _timerPanel;
    engine::TextLabel* _timeLeftText;
    engine::GameObject* _readyPanel;
    engine::Image* _chestImage;
    std::shared_ptr<engine::Sprite> _emptySprite, _readySprite, _waitingSprite;
    ChestStateEnum _state = ChestStateEnum::Empty;
    int _lastKnownGaugeValue = 0;
    int _lastKnownGaugeSize = 0;
};

} // namespace odlet
