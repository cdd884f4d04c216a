// The skipper strip, on the menu and on the game screen: the skipper stock as
// a row of cells, each the skippers one skip costs, and the time to the next
// full cell while the stock is not full. It parks above its place, slides in
// and out, and is refreshed every frame by the screen that shows it.
#pragma once

#include "core/widgets/UIBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
class Transform;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

class SkipperStock;

// A row of cell images; each shows its filling through its fill amount.
class SkipperGaugeUIController : public engine::Component {
public:
    explicit SkipperGaugeUIController(std::vector<engine::Image*> images) : _images(std::move(images)) {}

    int NbCells() const { return int(_images.size()); }
    void SetEmptySkipper(int index);
    void SetSkipperInProgress(int index, float fillAmount);
    void SetFullSkipper(int index);
    engine::Image* Cell(int index) const;

private:
    std::vector<engine::Image*> _images;
};

class SkipperStockPanelUIController : public engine::Component {
public:
    static constexpr float OffsetYOutOfScreen = 240;

    struct Views {
        engine::RectTransform* Panel = nullptr;
        engine::TextLabel* TimerText = nullptr;
        SkipperGaugeUIController* Max9Panel = nullptr;
    };

    // The stock it shows: the record's when none is given.
    SkipperStockPanelUIController(const Views& views, bool positionWithSafeArea, const SkipperStock* stock = nullptr);
    // The strip as both screens show it: the skipper's picture, nine cells and
    // the timer, the whole strip a button when onClick is given; parked and hidden.
    static SkipperStockPanelUIController* Create(engine::Transform* parent, const UIPlacement& placement,
                                                 std::function<void()> onClick, bool positionWithSafeArea = false,
                                                 const SkipperStock* stock = nullptr);
    static constexpr int NbCells = 9;

    engine::Routine DoWaitShow(float duration);
    engine::Routine DoWaitHide();
    void Setup();
    void RefreshView();

    bool IsShown() const;
    float InitialPosY() const { return _initialPosY; }
    SkipperGaugeUIController* CurrentPanel() const { return _currentPanel; }
    bool LastRefreshWasFull() const { return _lastRefreshWasFull; }
    // The number of full redraws, for the tests of a full stock drawn once.
    int NbFullRedraws() const { return _nbFullRedraws; }

protected:
    void Awake() override;

private:
    const SkipperStock& Stock() const;

    Views _views;
    bool _positionWithSafeArea;
    const SkipperStock* _stock;
    bool _lastRefreshWasFull = false;
    SkipperGaugeUIController* _currentPanel = nullptr;
    int _lastKnownStockSize = 0;
    // The last size reported as one the gauge cannot draw, so it is told once.
    int _reportedStockSize = 0;
    float _initialPosY = 0;
    bool _isHiding = false;
    int _nbFullRedraws = 0;
};

} // namespace odlet
