// What the game knows of the screen: its size in pixels, the safe area (the
// part not covered by notches or rounded corners) and whether the size changed.
// The window feeds it; headless runs and tests set it directly.
#pragma once

namespace engine {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

enum class ScreenOrientationEnum { Portrait, Landscape };

class Screen {
public:
    // Size in pixels. Setting it bumps the resolution counter when it differs.
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height);
    static ScreenOrientationEnum Orientation();
    // Grows each time the size changes, so a widget can notice a new resolution
    // by comparing with the value it saw last.
    static int ResolutionVersion() { return _resolutionVersion; }

    // The safe area in pixels, origin bottom left, so y is the bottom inset. On
    // desktop it is the whole window unless a test overrides it.
    static PixelRect SafeArea();
    static void SetSafeAreaOverride(PixelRect area);
    static void ClearSafeAreaOverride();
    static bool IsSafeAreaShorterThanScreen();

    // Pixels per logical point of the window (2 on a high-density display).
    static float PixelDensity() { return _density; }
    static void SetPixelDensity(float density) { _density = density; }

    // Back to the start: the default size (a new resolution when it differs),
    // a density of 1 and no safe-area override. Part of ProcessState::Reset.
    static void Reset();

private:
    static inline int _width = 540, _height = 960;
    static inline int _resolutionVersion = 0;
    static inline bool _hasSafeOverride = false;
    static inline PixelRect _safeOverride{};
    static inline float _density = 1;
};

} // namespace engine
