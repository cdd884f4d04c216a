// The popup that offers to open a chest still counting down, at once, for
// coins: the chest's content against its size and the price, which falls
// with the minutes left and is worked out again every second. Its card
// slides in from the left; its backdrop covers the whole screen. Its two
// buttons act once per display: as soon as it starts to hide, a press does
// nothing, so the coins are taken once and the chest opens once.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"
#include "progress/ProgressEnums.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

class OpenChestNowPanelUIController : public engine::Component {
public:
    struct Views {
        engine::RectTransform* Panel = nullptr;
        engine::TextLabel* ContentCount = nullptr;
        engine::Image* ContentImage = nullptr;
        engine::TextLabel* NbCoinToAccelerate = nullptr;
        // The card's height for each chest, from its authored place.
        float OffsetYWood = 0;
        float OffsetYGold = 0;
        // The currencies' pictures.
        std::string WoodSprite, GoldSprite;
    };

    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.2f;

    explicit OpenChestNowPanelUIController(Views views);

    engine::Routine DoDisplayPanel(VirtualMoneyTypeEnum chestContentType);
    engine::Routine DoHidePanel();
    // The price for the minutes left; a chest that became ready meanwhile
    // costs nothing and the popup hides itself.
    void RefreshView();
    // The coins are short: the price punches.
    void AlertNotEnoughCoins();
    void StartMonitoringAccelerateChest();
    void StopMonitoringAccelerateChest();

    VirtualMoneyTypeEnum ChestContentType() const { return _chestContentType; }
    int NbCoinsToAccelerate() const { return _nbCoinsToAccelerate; }
    // Shown: active and not hiding.
    bool IsShown() const;
    bool IsHiding() const { return _isHiding; }
    // A press may act: shown, and no press has acted since it showed.
    bool CanAct() const;
    // The first press of a display claims it; later ones, and any while it hides, get false.
    bool TryAct();
    engine::RectTransform* Card() const { return _panelTransform; }
    float ShownX() const { return _initialPosX - _offsetXOutOfScreen; }

protected:
    void Awake() override;

private:
    engine::Routine MonitorAccelerateChest();
    void StartHiding();

    engine::RectTransform* _panelTransform;
    engine::TextLabel* _contentCountText;
    engine::Image* _contentImage;
    engine::TextLabel* _nbCoinToAccelerateText;
    VirtualMoneyTypeEnum _chestContentType = VirtualMoneyTypeEnum::Wood;
    int _nbCoinsToAccelerate = 0;
    float _offsetYWood;
    float _offsetYGold;
    float _initialPosX = 0;
    float _offsetXOutOfScreen = -540;
    float _initialPosY = 0;
    std::string _woodSprite, _goldSprite;
    engine::RoutineHandle _monitorAccelerateChestRoutine;
    engine::WaitSeconds _waitMonitorAccelerateChestInterval{1};
    bool _monitorAccelerateChest = false;
    bool _isHiding = false;
    bool _hasActed = true;
};

} // namespace odlet
