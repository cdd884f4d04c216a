// The animated backdrop behind every modal panel of the game screen: a dark
// background that fades in, and a column of chevrons that drops in from
// above and settles with a springy closing of their gaps. Hiding fades the
// background and switches the chevrons off a few per step; the end of a
// game sweeps the first three chevrons down across the screen instead.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
class VerticalLayoutGroup;
} // namespace engine

namespace odlet {

struct SettingsSO;

class ChevronsBackPanelUIController : public engine::Component {
public:
    // Where the column starts above its place, and its gaps' travel.
    static constexpr float DropHeight = 800;
    static constexpr float SettleLift = 80;
    static constexpr float OpenSpacing = -134;
    static constexpr float ClosedSpacing = -88;
    static constexpr float SweepDuration = 0.7f;
    // The sweep leaves the screen: its height and a margin.
    static constexpr float SweepDistance = 1920 + 300;
    static constexpr int SweepChevrons = 3;

    ChevronsBackPanelUIController(engine::Transform* chevronsParent, engine::Image* background,
                                  const SettingsSO* settings)
        : _chevronsParent(chevronsParent), _bgImage(background), _settings(settings) {}

    engine::Routine DoWaitDisplayChevrons();
    engine::Routine DoWaitHideChevrons();
    engine::Routine DoWaitQuickChevrons();
    bool IsShown() const;
    int ActiveChevrons() const;
    // Where the column is, in its canvas's units.
    float ColumnY() const;

protected:
    void Awake() override;

private:
    engine::RectTransform* Column() const;
    void DropFromAbove();

    engine::Transform* _chevronsParent;
    engine::Image* _bgImage;
    const SettingsSO* _settings;
    engine::VerticalLayoutGroup* _verticalLayoutGroup = nullptr;
    int _step = 3;
    float _initialY = 0;
};

} // namespace odlet
