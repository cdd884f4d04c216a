// The skipper strip.
#include "game/view/SkipperStockPanelUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "core/util/GeneralHelper.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/SkipperGaugeRules.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/ShopSprites.h"
#include "progress/GameCompletion.h"
#include "progress/SkipperStock.h"

namespace odlet {

namespace {

using engine::Vec2;

// Stock consumed by one skip, 2 when no settings are loaded. Setup and RefreshView must use the
// same value, since both the number of cells and their states are worked out from it.
int SkipCost() { return ConfigRegistry::Settings ? ConfigRegistry::Settings->NbSkipperConsumedDefault : 2; }

// Kills the tweens targeting this rect before starting its own, so a show and a hide never pull on
// y together; the last call wins, starting from wherever the panel is. The returned tween lets
// callers wait for the end of the slide.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

// The safe area's bottom edge in the canvas's reference units.
float SafeAreaBottom() {
    // Screen pixels per reference unit. On a screen twice the reference height the scale is 2, so
    // a safe area starting 60 pixels up gives 30 units. A height of zero uses 1, which avoids a
    // zero divisor.
    float scale = engine::Screen::Height() > 0 ? float(engine::Screen::Height()) / engine::Canvas::ReferenceHeight : 1;
    return scale > 0 ? float(engine::Screen::SafeArea().y) / scale : 0;
}

} // namespace

// --- the gauge ---------------------------------------------------------------------------

engine::Image* SkipperGaugeUIController::Cell(int index) const {
    // The one bounds check of the gauge: an index outside the cells gives null, and the three
    // setters below then do nothing.
    return index >= 0 && index < NbCells() ? _images[size_t(index)] : nullptr;
}

// The colour is left alone, since a cell filled to 0 shows none of it; the other two setters set
// both fill and colour when the cell is used again.
void SkipperGaugeUIController::SetEmptySkipper(int index) {
    if (engine::Image* cell = Cell(index)) cell->FillAmount = 0;
}

// Takes a fill from 0 to 1; at 0.25 a quarter of the cell's height is drawn, in the half-filled
// colour, over its track.
void SkipperGaugeUIController::SetSkipperInProgress(int index, float fillAmount) {
    if (engine::Image* cell = Cell(index)) {
        cell->FillAmount = fillAmount;
        cell->SetColor(shop_look::SkipperHalf());
    }
}

void SkipperGaugeUIController::SetFullSkipper(int index) {
    if (engine::Image* cell = Cell(index)) {
        cell->FillAmount = 1;
        cell->SetColor(shop_look::SkipperFull());
    }
}

// --- the strip ---------------------------------------------------------------------------

SkipperStockPanelUIController* SkipperStockPanelUIController::Create(engine::Transform* parent,
                                                                     const UIPlacement& placement,
                                                                     std::function<void()> onClick,
                                                                     bool positionWithSafeArea,
                                                                     const SkipperStock* stock) {
    engine::Image* frame =
        UIBuilder::CreateImage("SkipperStockPanel", parent, placement, game_style::Paper, "round_panel");
    engine::Transform* t = frame->GetTransform();
    // Only a strip with a click handler becomes a button; without one it also ignores raycasts, so
    // it does not catch presses meant for what lies behind it.
    if (onClick) {
        auto* button = frame->GetGameObject()->AddComponent<engine::Button>();
        button->TargetGraphic = frame;
        button->OnClick.AddListener(std::move(onClick));
    } else {
        frame->RaycastTarget = false;
    }
    float w = placement.Size.x, h = placement.Size.y;
    engine::Image* icon =
        UIBuilder::CreateImage("SkipperIcon", t, UIPlacement::Centered({-w / 2 + h * 0.55f, 0}, {h * 0.7f, h * 0.7f}),
                               game_style::Coral, "game_skipper");
    icon->PreserveAspect = true;
    icon->RaycastTarget = false;
    // The cells between the picture and the timer.
    float timerWidth = 170;
    // For a strip of 800 by 100 the icon covers -380 to -310, the cells share -290 to 220, and the
    // timer box covers 218 to 388. Each cell is 8 narrower than its step, so the last one ends at
    // 216, just before the timer.
    float left = -w / 2 + h * 1.1f, right = w / 2 - timerWidth - 10;
    float step = (right - left) / NbCells;
    engine::RectTransform* row = UIBuilder::CreateRect("Max9Panel", t, UIPlacement::Centered({0, 0}, {w, h}));
    std::vector<engine::Image*> cells;
    for (int i = 0; i < NbCells; ++i) {
        Vec2 at{left + step * (i + 0.5f), 0};
        Vec2 size{step - 8, h * 0.62f};
        engine::Image* track =
            UIBuilder::CreateImage("Track" + std::to_string(i), row->GetTransform(), UIPlacement::Centered(at, size),
                                   game_style::PaperShade, "skipper_cell");
        track->RaycastTarget = false;
        // The cell is a child of its track and fills it, so the track shows through wherever the
        // cell is not filled.
        engine::Image* cell =
            UIBuilder::CreateImage("Cell" + std::to_string(i), track->GetTransform(), UIPlacement::FullScreen(),
                                   shop_look::SkipperFull(), "skipper_cell");
        // FillAmount acts on a filled image; this type is what lets the gauge setters draw a
        // partial cell.
        cell->Type = engine::ImageTypeEnum::Filled;
        cell->FillMethod = engine::FillMethodEnum::Vertical;
        cell->RaycastTarget = false;
        // Pushed from left to right, so a gauge index is also the cell's place on screen.
        cells.push_back(cell);
    }
    auto* gauge = row->GetGameObject()->AddComponent<SkipperGaugeUIController>(std::move(cells));
    engine::TextLabel* timer =
        UIBuilder::CreateLabel("TimerText", t, UIPlacement::Centered({w / 2 - timerWidth / 2 - 12, 0}, {timerWidth, h}),
                               "", h * 0.4f, engine::TextAnchorEnum::MiddleCenter, game_style::Ink);
    // Stays hidden until RefreshView meets a stock that is not full and has a time to show.
    timer->GetGameObject()->SetActive(false);
    auto* strip = frame->GetGameObject()->AddComponent<SkipperStockPanelUIController>(
        Views{frame->Rect(), timer, gauge}, positionWithSafeArea, stock);
    // The strip is built inactive; DoWaitShow activates it.
    frame->GetGameObject()->SetActive(false);
    return strip;
}

SkipperStockPanelUIController::SkipperStockPanelUIController(const Views& views, bool positionWithSafeArea,
                                                             const SkipperStock* stock)
    : _views(views), _positionWithSafeArea(positionWithSafeArea), _stock(stock) {}

// Strips made without a stock of their own read the player's saved one, fetched anew on each call
// instead of being kept.
const SkipperStock& SkipperStockPanelUIController::Stock() const {
    return _stock ? *_stock : UserDataManager::GameCompletion().SkipperStock();
}

// Moves the panel from its placed position to its resting place off screen and remembers that y.
// Leaving the safe area aside, a panel placed at 100 with an offset of 150 rests at 250, and
// DoWaitShow takes the offset off again to land on 100.
void SkipperStockPanelUIController::Awake() {
    if (!_views.Panel) _views.Panel = GetComponent<engine::RectTransform>();
    if (_views.Panel) {
        _views.Panel->AnchoredPosition.y += OffsetYOutOfScreen;
        _initialPosY = _views.Panel->AnchoredPosition.y;
        if (_positionWithSafeArea) _initialPosY -= SafeAreaBottom();
        _views.Panel->AnchoredPosition.y = _initialPosY;
    }
    // Makes the first RefreshView see a changed size, and so run Setup, for any stock size other
    // than 0.
    _lastKnownStockSize = 0;
}

engine::Routine SkipperStockPanelUIController::DoWaitShow(float duration) {
    GetGameObject()->SetActive(true);
    // Cleared before the slide so that a hide still waiting finds itself cancelled when it
    // resumes, and IsShown is true from the start of the show.
    _isHiding = false;
    if (!_views.Panel) co_return;
    co_await engine::WaitTween{
        SlideY(_views.Panel, _initialPosY - OffsetYOutOfScreen, duration, engine::EaseEnum::OutExpo)};
}

engine::Routine SkipperStockPanelUIController::DoWaitHide() {
    _isHiding = true;
    if (_views.Panel)
        co_await engine::WaitTween{
            SlideY(_views.Panel, _initialPosY + OffsetYOutOfScreen, 0.2f, engine::EaseEnum::InExpo)};
    // Without this check, a hide overtaken by a show would go on to deactivate the strip that had
    // just come back.
    if (!_isHiding) co_return; // shown again meanwhile
    _isHiding = false;
    // Puts the panel back at its resting place, so the next show starts from there.
    if (_views.Panel) _views.Panel->AnchoredPosition.y = _initialPosY;
    GetGameObject()->SetActive(false);
}

// Turns false as soon as a hide begins, while the strip is still active and sliding.
bool SkipperStockPanelUIController::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

// Binds the gauge to the current stock size. RefreshView calls it when there is no gauge yet or
// the size has changed, so callers need not call it before each refresh.
void SkipperStockPanelUIController::Setup() {
    // Forgets the last full drawing; otherwise RefreshView would skip a stock that is full at its
    // new size too, and leave the old cells on screen.
    _lastRefreshWasFull = false;
    _lastKnownStockSize = Stock().StockSize();
    _currentPanel = _views.Max9Panel;
    if (_currentPanel) _currentPanel->GetGameObject()->SetActive(true);
    int needed = skipper_gauge::NbCellsFor(_lastKnownStockSize, SkipCost());
    int drawn = _currentPanel ? _currentPanel->NbCells() : 0;
    // A mismatch is logged, not fatal: RefreshView passes the number of cells really present to
    // FrameOf.
    if (needed != drawn && _reportedStockSize != _lastKnownStockSize) {
        // Told once per size; the gauge still shows what it can.
        _reportedStockSize = _lastKnownStockSize;
        DebugHelper::LogError(
            "(SkipperStockPanelUIController) SkipperStock size out of range : " + std::to_string(_lastKnownStockSize) +
            " needs " + std::to_string(needed) + " cells, the gauge has " + std::to_string(drawn));
    }
}

// Meant to be called repeatedly. FrameOf decides the state of each cell, and this method draws
// them and the timer; a full stock is drawn once and then skipped until something changes.
void SkipperStockPanelUIController::RefreshView() {
    const SkipperStock& stock = Stock();
    if (!_currentPanel || stock.StockSize() != _lastKnownStockSize) Setup();
    if (!_currentPanel) return;
    skipper_gauge::GaugeFrame frame =
        skipper_gauge::FrameOf(stock.CurrentStock(), _lastKnownStockSize, SkipCost(), _currentPanel->NbCells());
    if (frame.IsFull) {
        // Nothing moves while the stock stays full, so the cells and the hidden timer are left as
        // they are.
        if (_lastRefreshWasFull) return;
        // Even in a full frame some cells may not be marked Full; they are emptied so that no
        // earlier fill stays visible.
        for (int i = 0; i < int(frame.Cells.size()); ++i) {
            if (frame.Cells[size_t(i)] == skipper_gauge::SkipperCellEnum::Full)
                _currentPanel->SetFullSkipper(i);
            else
                _currentPanel->SetEmptySkipper(i);
        }
        if (_views.TimerText) _views.TimerText->GetGameObject()->SetActive(false);
        _lastRefreshWasFull = true;
        ++_nbFullRedraws;
        return;
    }
    // A single progress value serves whichever cell is in progress; the full and empty ones ignore
    // it.
    float progress = stock.GetCurrentProgress(true);
    for (int i = 0; i < int(frame.Cells.size()); ++i) {
        switch (frame.Cells[size_t(i)]) {
        case skipper_gauge::SkipperCellEnum::Full: _currentPanel->SetFullSkipper(i); break;
        case skipper_gauge::SkipperCellEnum::InProgress: _currentPanel->SetSkipperInProgress(i, progress); break;
        case skipper_gauge::SkipperCellEnum::Empty: _currentPanel->SetEmptySkipper(i); break;
        }
    }
    if (_views.TimerText) {
        _views.TimerText->GetGameObject()->SetActive(true);
        _views.TimerText->SetText(
            GeneralHelper::DisplayTimeLeftFormatter(stock.GetTimeSpanLeftBeforeNext(true).count()));
    }
    // Lets the next full frame be drawn, which fills the cells and hides the timer shown here.
    _lastRefreshWasFull = false;
}

} // namespace odlet
