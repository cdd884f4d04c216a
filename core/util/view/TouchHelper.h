// What the input hardware offers and whether a press lands on the game world
// rather than on an interface element (where several fingers may act at once).
#pragma once

namespace odlet {

class TouchHelper {
public:
    // Always true: the game is made for touch screens, whatever it runs on.
    static bool IsTouchScreen() { return true; }
    // Dots per inch: 96 per logical point of the window's density, or 96 when
    // that comes out below 25 or above 9999 (a density no real screen has).
    static float GetDPI();

    // True when the pointer is not over an interface element. The touch form
    // looks at the first touch and is false without touches; the mouse form
    // looks at the mouse; the general form uses the first touch when there is
    // one and the mouse otherwise.
    static bool IsTouchOnMultitouchableLayer();
    static bool IsMouseOverMultitouchableLayer();
    static bool IsOnMultitouchableLayer();
};

} // namespace odlet
