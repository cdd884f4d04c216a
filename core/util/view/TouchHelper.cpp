// Screen density and interface hit tests for the pointer.
#include "core/util/view/TouchHelper.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace odlet {

namespace {

// A density of 1 is a desktop monitor's classic 96 dots per inch.
constexpr float kDotsPerPoint = 96.0f;
constexpr float kFallbackDpi = 96.0f;
constexpr float kMinDpi = 25.0f;
constexpr float kMaxDpi = 9999.0f;

bool IsOverWorld(engine::Vec2 screen) { return engine::UISystem::RaycastTop(screen) == nullptr; }

} // namespace

float TouchHelper::GetDPI() {
    const float dpi = engine::Screen::PixelDensity() * kDotsPerPoint;
    // NaN fails both comparisons and falls back too.
    return dpi >= kMinDpi && dpi <= kMaxDpi ? dpi : kFallbackDpi;
}

bool TouchHelper::IsTouchOnMultitouchableLayer() {
    if (engine::Input::TouchCount() == 0) return false;
    return IsOverWorld(engine::Input::GetTouch(0).Position);
}

bool TouchHelper::IsMouseOverMultitouchableLayer() { return IsOverWorld(engine::Input::MousePosition().XY()); }

bool TouchHelper::IsOnMultitouchableLayer() {
    return engine::Input::TouchCount() > 0 ? IsTouchOnMultitouchableLayer() : IsMouseOverMultitouchableLayer();
}

} // namespace odlet
