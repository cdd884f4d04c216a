// Builds the shop on "Global Controllers": its canvas above the screens and
// below the message box, the backdrop that takes every tap beneath, the
// header (title, coins, close), the list with the skipper section, the
// booster counters and the eleven booster items, and the purchase controller
// that opens it.
#pragma once

namespace engine {
class GameObject;
} // namespace engine

namespace odlet {

class PurchaseController;

class ShopBuilder {
public:
    // The canvas draws above the screens (whose canvases sort at 0 and 1) and
    // below the transition cover and the message box, so toasts show over it.
    static constexpr int SortOrder = 50;

    static PurchaseController* AddTo(engine::GameObject& owner);
};

} // namespace odlet
