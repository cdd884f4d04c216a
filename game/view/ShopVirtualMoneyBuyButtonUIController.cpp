// The virtual-money buy buttons.
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/startup/PersistenceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/PurchaseRules.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/IPurchaseController.h"
#include "game/view/ShopSprites.h"
#include "progress/VirtualMoneyPurchaseSO.h"

namespace odlet {

namespace {

// The button's controller, once it is made: the click finds it on the button.
void BindClick(ShopVirtualMoneyBuyButtonUIController* controller) {
    // The listener holds a plain pointer to the controller. Both Create methods put the controller
    // on the button's own game object, which ties the two together.
    if (controller && controller->GetViews().BuyButton)
        controller->GetViews().BuyButton->OnClick.AddListener([controller] { controller->OnBuyButtonClick(); });
}

} // namespace

// Builds the widgets alone, with no controller and no click listener, so that both Create methods
// can share it and attach their own controller type.
ShopVirtualMoneyBuyButtonUIController::Views
ShopVirtualMoneyBuyButtonUIController::CreateViews(engine::Transform* parent, const std::string& name,
                                                   const UIPlacement& placement) {
    Views views;
    views.BuyButton = UIBuilder::CreateButton(name, parent, placement, "", {});
    if (auto* image = views.BuyButton->GetComponent<engine::Image>()) image->SetColor(game_style::Sun);
    engine::Transform* b = views.BuyButton->GetTransform();
    float h = placement.Size.y;
    // Sizes follow the placement. For a 200 by 100 button, side is 62: the coin is centred at -47
    // and covers -78 to -16, and the price box is centred at 37, 98 wide, covering -12 to 86. The
    // gap of 4 between them holds for other sizes too, as both edges move with side and the width.
    float side = h * 0.62f;
    views.VirtualMoneyImage = UIBuilder::CreateImage(
        "VirtualMoneyImage", b, UIPlacement::Centered({-placement.Size.x / 2 + side * 0.5f + 22, 0}, {side, side}),
        game_style::White, "shop_coin");
    views.VirtualMoneyImage->PreserveAspect = true;
    // The pictures lie on top of the button, so they are taken out of raycasts to let a press on
    // them reach the button itself.
    views.VirtualMoneyImage->RaycastTarget = false;
    views.PriceText = UIBuilder::CreateLabel(
        "PriceText", b, UIPlacement::Centered({side * 0.5f + 6, 0}, {placement.Size.x - side - 40, h}), "0", h * 0.46f,
        engine::TextAnchorEnum::MiddleCenter, game_style::Ink);
    views.StatusImage = UIBuilder::CreateImage("StatusImage", b, UIPlacement::Centered({0, 0}, {side, side}),
                                               game_style::Ink, "shop_check");
    views.StatusImage->PreserveAspect = true;
    views.StatusImage->RaycastTarget = false;
    // The mark sits in the middle, over the price, so it starts hidden; RefreshView turns it on
    // when the look asks for it.
    views.StatusImage->GetGameObject()->SetActive(false);
    return views;
}

// Order matters: the views must exist before the controller that receives them, and the controller
// before the listener that captures it. The last step draws a first look.
ShopVirtualMoneyBuyButtonUIController*
ShopVirtualMoneyBuyButtonUIController::Create(engine::Transform* parent, const std::string& name,
                                              const UIPlacement& placement, const VirtualMoneyPurchaseSO* purchase) {
    Views views = CreateViews(parent, name, placement);
    auto* controller =
        views.BuyButton->GetGameObject()->AddComponent<ShopVirtualMoneyBuyButtonUIController>(views, purchase);
    BindClick(controller);
    // Starts as not owned, enabled and not forced off. The button knows nothing of ownership by
    // itself, so the caller must call RefreshView again with the real state.
    controller->RefreshView(false, true, false);
    return controller;
}

// Same steps as the single-purchase Create, but the component takes a list of tiers. Its
// constructor has already selected the first tier by the time RefreshView draws the price.
ShopMultiVirtualMoneyBuyButtonUIController*
ShopMultiVirtualMoneyBuyButtonUIController::Create(engine::Transform* parent, const std::string& name,
                                                   const UIPlacement& placement,
                                                   std::vector<const VirtualMoneyPurchaseSO*> upgrades) {
    Views views = CreateViews(parent, name, placement);
    auto* controller = views.BuyButton->GetGameObject()->AddComponent<ShopMultiVirtualMoneyBuyButtonUIController>(
        views, std::move(upgrades));
    BindClick(controller);
    controller->RefreshView(false, true, false);
    return controller;
}

// Looked up on each press rather than kept by the buttons; it can give null, which
// OnBuyButtonClick handles.
IPurchaseController* IPurchaseController::Find() { return PersistenceManager::LazyLoad<IPurchaseController>(); }

ShopVirtualMoneyBuyButtonUIController::ShopVirtualMoneyBuyButtonUIController(const Views& views,
                                                                             const VirtualMoneyPurchaseSO* purchase)
    : _views(views), _virtualMoneyPurchase(purchase) {}

// LookOf turns the purchase and the three flags into one look, and the rest only copies that look
// onto the views. A rule about when a button is pressable or shows its price therefore belongs in
// purchase_rules, not here. Views that are null are skipped.
void ShopVirtualMoneyBuyButtonUIController::RefreshView(bool isOwned, bool isEnabled, bool forceDisableInteractable) {
    using purchase_rules::BuyButtonIconEnum;
    purchase_rules::BuyButtonLook look =
        purchase_rules::LookOf(_virtualMoneyPurchase, isOwned, isEnabled, forceDisableInteractable);
    if (_views.StatusImage) {
        _views.StatusImage->GetGameObject()->SetActive(look.ShowOwnedMark);
        if (look.ShowOwnedMark) shop_look::SetSprite(_views.StatusImage, &SpriteLibrarySO::Check, "shop_check");
    }
    if (_views.VirtualMoneyImage) {
        _views.VirtualMoneyImage->GetGameObject()->SetActive(look.ShowIcon);
        switch (look.Icon) {
        // No icon leaves the old sprite in place; whether the picture is visible depends on
        // ShowIcon alone.
        case BuyButtonIconEnum::None: break;
        case BuyButtonIconEnum::Wood:
            shop_look::SetSprite(_views.VirtualMoneyImage, &SpriteLibrarySO::VirtualMoney_Wood, "shop_wood");
            break;
        case BuyButtonIconEnum::Gold:
            shop_look::SetSprite(_views.VirtualMoneyImage, &SpriteLibrarySO::VirtualMoney_Gold, "shop_gold");
            break;
        case BuyButtonIconEnum::CoinDark:
            shop_look::SetSprite(_views.VirtualMoneyImage, &SpriteLibrarySO::VirtualMoney_Coin_Dark, "shop_coin");
            break;
        case BuyButtonIconEnum::CoinLight:
            shop_look::SetSprite(_views.VirtualMoneyImage, &SpriteLibrarySO::VirtualMoney_Coin_Light,
                                 "shop_coin_light");
            break;
        }
    }
    if (_views.PriceText) {
        _views.PriceText->GetGameObject()->SetActive(look.ShowPrice);
        // With no purchase the label keeps its previous text, so after SetPurchase(nullptr) an old
        // price may remain in it; ShowPrice decides whether it is seen.
        if (_virtualMoneyPurchase) _views.PriceText->SetText(std::to_string(_virtualMoneyPurchase->Price()));
        _views.PriceText->SetColor(look.PriceDisabled ? shop_look::DarkTextDisabled() : shop_look::DarkText());
    }
    // OnBuyButtonClick reads this flag back, so it blocks direct calls to that method as well as
    // presses.
    if (_views.BuyButton) _views.BuyButton->Interactable = look.Pressable;
}

// The three refusals come first, so a press without a purchase, on a disabled button or on a
// closing panel gives no bounce and no sound. After that the button bounces, and the purchase
// controller is given the item.
void ShopVirtualMoneyBuyButtonUIController::OnBuyButtonClick() {
    if (!_virtualMoneyPurchase) return;
    if (_views.BuyButton && !_views.BuyButton->Interactable) return;
    if (_acceptsPresses && !_acceptsPresses()) return;
    // The press answers at once; the purchase controller answers what follows.
    if (_views.BuyButton) {
        engine::Transform* t = _views.BuyButton->GetTransform();
        // Quick presses would otherwise leave two punches writing the same scale; the earlier one
        // is ended before the new one starts.
        engine::TweenManager::KillTarget(t, true);
        engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    {0.12f, 0.12f, 0}, 0.3f)
            ->SetTarget(t);
    }
    IPurchaseController* controller = IPurchaseController::Find();
    if (!controller) {
        // The bounce has already played by now, so the error sound is what tells the player that
        // nothing was bought.
        if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayErrorSound();
        return;
    }
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
    controller->AttemptPurchaseVirtualMoneyItem(*_virtualMoneyPurchase);
}

// The base starts without a purchase, because the tier can be chosen only once _upgrades is
// filled; the body runs after the members are initialized, so SetPurchaseIndex(0) sees the full
// list.
ShopMultiVirtualMoneyBuyButtonUIController::ShopMultiVirtualMoneyBuyButtonUIController(
    const Views& views, std::vector<const VirtualMoneyPurchaseSO*> upgrades)
    : ShopVirtualMoneyBuyButtonUIController(views, nullptr), _upgrades(std::move(upgrades)) {
    SetPurchaseIndex(0);
}

void ShopMultiVirtualMoneyBuyButtonUIController::SetPurchaseIndex(int index) {
    // _index keeps the tier SelectTier returned, not the index asked for. With three tiers, asking
    // for 5 stores 2, so PurchaseIndex() then gives 2.
    _index = purchase_rules::SelectTier(index, NbTiers());
    // A negative tier clears the purchase, after which OnBuyButtonClick returns at once.
    SetPurchase(_index >= 0 ? _upgrades[size_t(_index)] : nullptr);
}

} // namespace odlet
