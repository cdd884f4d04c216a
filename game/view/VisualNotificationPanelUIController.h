// The game screen's animated notices above the bottom bar: "-1" when a pair
// spends a flip, a large fading flip when none is left, the greyed booster
// when its stock is empty, and "+n" when flips are given back. Each notice
// restarts its panel from scale 0 at its parked place, grows, rises and
// fades out; it ends faded, not deactivated.
#pragma once

#include "engine/scene/Component.h"
#include "progress/ProgressEnums.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

enum class VisualNotificationTypeEnum { MinusOneFlip = 0, NoMoreFlip = 1, ReloadFlip = 2, TutorialGiveFlip = 3 };

class VisualNotificationPanelUIController : public engine::Component {
public:
    // One notice: its rectangle and its opacity group (on the same object).
    struct Notice {
        engine::RectTransform* Panel = nullptr;
        engine::CanvasGroup* Group = nullptr;
    };
    struct Views {
        Notice MinusOne;
        Notice NoMoreFlip;
        Notice NoMoreBooster;
        engine::Image* NoMoreBoosterImage = nullptr;
        Notice ReloadFlip;
        engine::TextLabel* ReloadCounterText = nullptr;
    };

    // Rise distances, in the canvas's reference units (1920 high).
    static constexpr float SmallRise = 220;
    static constexpr float LargeRise = 900;
    // The flips the tutorial gives.
    static constexpr int TutorialFlips = 2;

    explicit VisualNotificationPanelUIController(const Views& views) : _views(views) {}

    void Notify(VisualNotificationTypeEnum type);
    void NotifyNoMoreBooster(BoosterTypeEnum type);

    // The disabled sprite's name of a booster, from the sprite library.
    static std::string DisabledSpriteOf(BoosterTypeEnum type);
    float ParkedY(VisualNotificationTypeEnum type) const;
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;

private:
    struct Parked {
        float InitialY = 0;
        float MoveY = 0;
    };
    void Restart(const Notice& notice, const Parked& parked);
    void Rise(const Notice& notice, const Parked& parked, float opacity, float scale, float scaleDuration,
              float riseDuration, float fadeDelay, float fadeDuration, bool large);

    Views _views;
    Parked _minusOne, _noMoreFlip, _noMoreBooster, _reloadFlip;
};

} // namespace odlet
