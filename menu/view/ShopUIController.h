// The shop: a full-screen panel held by the purchase controller on "Global
// Controllers", for the menu and the game screen. It sells boosters and the
// skipper refill for virtual money, and lays itself out by the view it is
// opened with: every section, the boosters only, or the skippers only. Each
// item shows its payouts and its buy button.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "progress/ProgressEnums.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
} // namespace engine

namespace odlet {

class ShopVirtualMoneyBuyButtonUIController;
class VirtualMoneyPurchaseSO;

// One payout row of an item: its quantity and its picture.
struct VirtualMoneyPayOutUIDefinition {
    engine::TextLabel* QuantityText = nullptr;
    engine::Image* Image = nullptr;
};

// One item of a section: its payout rows and its buy button.
class ShopDefaultVirtualMoneyItemUIHelper : public engine::Component {
public:
    ShopDefaultVirtualMoneyItemUIHelper(ShopVirtualMoneyBuyButtonUIController* buyButton,
                                        std::vector<VirtualMoneyPayOutUIDefinition> payout)
        : _buyButtonController(buyButton), _payout(std::move(payout)) {}

    void RefreshView(bool isOwned, bool isEnabled);
    ShopVirtualMoneyBuyButtonUIController* BuyButton() const { return _buyButtonController; }
    const std::vector<VirtualMoneyPayOutUIDefinition>& Payout() const { return _payout; }

private:
    ShopVirtualMoneyBuyButtonUIController* _buyButtonController;
    std::vector<VirtualMoneyPayOutUIDefinition> _payout;
};

class ShopBoosterPanelUIController : public engine::Component {
public:
    static constexpr int NbItems = 11;
    explicit ShopBoosterPanelUIController(std::vector<ShopDefaultVirtualMoneyItemUIHelper*> items)
        : _items(std::move(items)) {}

    void Display(bool display);
    void RefreshView();
    const std::vector<ShopDefaultVirtualMoneyItemUIHelper*>& Items() const { return _items; }

private:
    std::vector<ShopDefaultVirtualMoneyItemUIHelper*> _items;
};

class ShopSkipperStockPanelUIController : public engine::Component {
public:
    ShopSkipperStockPanelUIController(engine::TextLabel* refillSkipperTipText,
                                      ShopDefaultVirtualMoneyItemUIHelper* refillSkipperUIHelper,
                                      engine::GameObject* abandonButton)
        : _refillSkipperTipText(refillSkipperTipText), _refillSkipperUIHelper(refillSkipperUIHelper),
          _abandonButton(abandonButton) {}

    void Display(bool display, bool isAbandonVisible);
    void RefreshView();
    ShopDefaultVirtualMoneyItemUIHelper* RefillItem() const { return _refillSkipperUIHelper; }
    engine::TextLabel* Tip() const { return _refillSkipperTipText; }
    engine::GameObject* AbandonButton() const { return _abandonButton; }

private:
    engine::TextLabel* _refillSkipperTipText;
    ShopDefaultVirtualMoneyItemUIHelper* _refillSkipperUIHelper;
    engine::GameObject* _abandonButton;
};

class ShopUIController : public engine::Component {
public:
    struct Views {
        engine::TextLabel* NbCoinsText = nullptr;
        engine::TextLabel* NbCoinsInHeaderText = nullptr;
        engine::RectTransform* HeaderPanel = nullptr;
        // Time freeze, hint, Odlet bomb, flip bunch.
        std::array<engine::TextLabel*, 4> BoosterCounters{};
        engine::GameObject* BoosterCountersRow = nullptr;
        ShopBoosterPanelUIController* BoosterPanel = nullptr;
        ShopSkipperStockPanelUIController* SkipperStockPanel = nullptr;
        engine::RectTransform* ScrollViewPanel = nullptr;
        engine::ScrollRect* ScrollRect = nullptr;
        engine::Image* BackgroundImage = nullptr;
    };
    explicit ShopUIController(const Views& views);

    engine::Routine DoDisplayPanel(ShopFilterEnum filter);
    void HidePanel();
    void RefreshView();
    void AlertCoinStockChanged();
    void PurchaseController_OnVirtualMoneyItemPurchased(const VirtualMoneyPurchaseSO& purchase);
    void PurchaseController_OnVirtualMoneyItemPurchaseFailed(const VirtualMoneyPurchaseSO& purchase);

    ShopFilterEnum Filter() const { return _filter; }
    // Open and not sliding out: its buttons may buy.
    bool IsActive() const;
    bool IsHiding() const { return _isHiding; }
    // Shown at once and parked again, for a scene change.
    void HideAtOnce();
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;

private:
    void ScrollToTop(float duration);
    // The shop is made with "Global Controllers", before the catalogue is
    // loaded: its items take their purchases when it first opens.
    void BindPurchases();

    Views _views;
    ShopFilterEnum _filter = ShopFilterEnum::NoFilter;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    float _initialHeaderPosY = 0;
    float _offsetHeaderYOutOfScreen = 0;
    bool _isHiding = false;
    bool _hasBoundPurchases = false;
};

} // namespace odlet
