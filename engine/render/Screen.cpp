// Screen size and safe area bookkeeping.
#include "engine/render/Screen.h"

#include "engine/base/ProcessState.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    // An unchanged size must leave the counter alone, or widgets comparing versions would see a
    // new resolution.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    ++_resolutionVersion;
}

ScreenOrientationEnum Screen::Orientation() {
    // A square screen counts as portrait.
    return _width > _height ? ScreenOrientationEnum::Landscape : ScreenOrientationEnum::Portrait;
}

PixelRect Screen::SafeArea() {
    if (_hasSafeOverride) return _safeOverride;
    return {0, 0, float(_width), float(_height)};
}

void Screen::SetSafeAreaOverride(PixelRect area) {
    _hasSafeOverride = true;
    _safeOverride = area;
}

void Screen::ClearSafeAreaOverride() { _hasSafeOverride = false; }

// Compares heights only: an override 900 high on a 960 screen gives true, a narrower one of full
// height gives false.
bool Screen::IsSafeAreaShorterThanScreen() { return SafeArea().height < float(_height); }

void Screen::Reset() {
    // Going through SetSize lets the resolution counter go on rising instead of restarting.
    SetSize(540, 960);
    _density = 1;
    ClearSafeAreaOverride();
}

namespace {

[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Screen", [] { Screen::Reset(); });

} // namespace

} // namespace engine
