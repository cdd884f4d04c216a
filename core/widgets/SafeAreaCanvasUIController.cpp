// The safe-area fit.
#include "core/widgets/SafeAreaCanvasUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace odlet {

// Turns the safe area from pixels into anchors between 0 and 1 and keeps the listed rectangles at
// them. The last screen readings are static, so the instances share one set: the first Awake fills
// it, CheckScreen compares it with the screen and, on a difference, stores the new reading and has
// the whole list fitted again. The size queries answer from the same list, so its order matters.
engine::Event<engine::NoArgs> SafeAreaCanvasUIController::OnOrientationChangedEvent;
engine::Event<engine::NoArgs> SafeAreaCanvasUIController::OnResolutionChangedEvent;

namespace {

// The events are static and outlive the instances, so their subscribers are dropped at a process
// reset. The constant exists only to run the registration during static initialisation.
[[maybe_unused]] const bool kProcessReset =
    engine::ProcessState::RegisterReset(engine::ResetStageEnum::GameOwners, "odlet::SafeAreaCanvasUIController", [] {
        SafeAreaCanvasUIController::OnOrientationChangedEvent.Clear();
        SafeAreaCanvasUIController::OnResolutionChangedEvent.Clear();
    });

engine::Vec2 ScreenPixels() { return {float(engine::Screen::Width()), float(engine::Screen::Height())}; }

} // namespace

engine::Transform* SafeAreaCanvasUIController::CreateFitted(engine::Transform* parent, const std::string& name,
                                                            bool dontApplyOnBottom) {
    engine::RectTransform* rect = UIBuilder::CreateRect(name, parent, UIPlacement::FullScreen());
    // Awake reads neither of the two fields set next, so filling them after AddComponent is early
    // enough.
    auto* fit = rect->GetGameObject()->AddComponent<SafeAreaCanvasUIController>();
    fit->SafeAreaTransform = rect;
    fit->DontApplyOnBottom = dontApplyOnBottom;
    // Fitted at once, so a screen measured before its first frame is right too.
    fit->ApplySafeArea();
    return rect->GetTransform();
}

// On a 1000 x 2000 screen, a safe area at y 100 with size 1000 x 1800 gives anchors (0, 0.05) to
// (1, 0.95). With dontApplyOnBottom the height becomes 1900 and y 0, so the anchors run from (0,
// 0) to (1, 0.95).
void SafeAreaCanvasUIController::AnchorsFor(engine::PixelRect safe, engine::Vec2 screen, bool dontApplyOnBottom,
                                            engine::Vec2& anchorMin, engine::Vec2& anchorMax) {
    // An empty screen or safe area gives the full stretch, which also keeps the divisions below
    // away from zero.
    if (screen.x <= 0 || screen.y <= 0 || safe.width <= 0 || safe.height <= 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        return;
    }
    if (dontApplyOnBottom) {
        // The height must grow before y is cleared: that keeps the top edge where it was.
        safe.height += safe.y;
        safe.y = 0;
    }
    anchorMin = {std::clamp(safe.x / screen.x, 0.0f, 1.0f), std::clamp(safe.y / screen.y, 0.0f, 1.0f)};
    anchorMax = {std::clamp((safe.x + safe.width) / screen.x, 0.0f, 1.0f),
                 std::clamp((safe.y + safe.height) / screen.y, 0.0f, 1.0f)};
}

void SafeAreaCanvasUIController::Awake() {
    if (std::find(_instances.begin(), _instances.end(), this) == _instances.end()) _instances.push_back(this);
    _rectTransform = GetComponent<engine::RectTransform>();
    // Only the first instance takes the readings. If a later one refreshed them, CheckScreen would
    // miss a change made in between and the older instances would keep their old fit.
    if (!_hasRead) {
        _hasRead = true;
        _lastOrientation = engine::Screen::Orientation();
        _lastResolution = ScreenPixels();
        _lastResolutionVersion = engine::Screen::ResolutionVersion();
        _lastSafeArea = engine::Screen::SafeArea();
        _isLandscape = _lastOrientation == engine::ScreenOrientationEnum::Landscape;
    }
}

void SafeAreaCanvasUIController::Start() { ApplySafeArea(); }

void SafeAreaCanvasUIController::OnDestroy() {
    // Erasing keeps the order of the rest, so when the first instance goes, the next oldest takes
    // over the watching.
    _instances.erase(std::remove(_instances.begin(), _instances.end(), this), _instances.end());
    // The next screen reads the screen afresh.
    if (_instances.empty()) _hasRead = false;
}

void SafeAreaCanvasUIController::ApplySafeArea() {
    if (!SafeAreaTransform) return;
    engine::Vec2 min, max;
    AnchorsFor(engine::Screen::SafeArea(), ScreenPixels(), DontApplyOnBottom, min, max);
    SafeAreaTransform->AnchorMin = min;
    SafeAreaTransform->AnchorMax = max;
    // With no extra size and no offset, the rectangle coincides exactly with its anchors.
    SafeAreaTransform->SizeDelta = {0, 0};
    SafeAreaTransform->AnchoredPosition = {0, 0};
}

void SafeAreaCanvasUIController::Update() {
    if (_instances.empty() || _instances.front() != this) return;
    CheckScreen();
}

void SafeAreaCanvasUIController::CheckScreen() {
    bool refit = false;
    engine::ScreenOrientationEnum orientation = engine::Screen::Orientation();
    if (orientation != _lastOrientation) {
        _lastOrientation = orientation;
        _isLandscape = orientation == engine::ScreenOrientationEnum::Landscape;
        OnOrientationChangedEvent.Raise(nullptr, {});
        refit = true;
    }
    if (engine::Screen::ResolutionVersion() != _lastResolutionVersion) {
        _lastResolutionVersion = engine::Screen::ResolutionVersion();
        _lastResolution = ScreenPixels();
        // After a resolution change the shape decides instead of the reported orientation: 1280 x
        // 720 is landscape, while a square 800 x 800 is not.
        _isLandscape = _lastResolution.x > _lastResolution.y;
        OnResolutionChangedEvent.Raise(nullptr, {});
        refit = true;
    }
    // A window resized on a desktop moves its safe area too: the fit follows
    // the safe area whatever the platform, or it would stay at the old size.
    engine::PixelRect safe = engine::Screen::SafeArea();
    if (!(safe == _lastSafeArea)) {
        _lastSafeArea = safe;
        refit = true;
    }
    if (!refit) return;
    for (SafeAreaCanvasUIController* instance : _instances) instance->ApplySafeArea();
}

engine::Vec2 SafeAreaCanvasUIController::GetCanvasSize() {
    if (_instances.empty() || !_instances.front()->_rectTransform) return {};
    // The parent is preferred because a rectangle made by CreateFitted is itself shrunk to the
    // safe area and would give too small a canvas.
    engine::RectTransform* parent = _instances.front()->_rectTransform->ParentRect();
    return parent ? parent->Size() : _instances.front()->_rectTransform->Size();
}

engine::Vec2 SafeAreaCanvasUIController::GetSafeAreaSize() {
    for (SafeAreaCanvasUIController* instance : _instances)
        if (instance->SafeAreaTransform) return instance->SafeAreaTransform->Size();
    return GetCanvasSize();
}

} // namespace odlet
