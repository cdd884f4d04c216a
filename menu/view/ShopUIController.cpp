// The shop panel, its sections and its items.
#include "menu/view/ShopUIController.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/view/ShopSprites.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "game/view/SlidingPanel.h"
#include "menu/ShopRules.h"
#include "progress/GameCompletion.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"
#include "services/AnalyticsManager.h"

namespace odlet {

namespace {

// Slides the shop's list and header in and out, fills their texts and items from the progress
// record, and reacts to the outcome of a purchase. Opening binds the catalogue's purchases to the
// items, picks the visible sections from the filter's layout, refreshes them and then starts the
// slides; hiding runs the slides back and deactivates the object once the list has arrived. The
// positions parked in Awake are the reference for both directions, so Awake must have run before
// the first opening. The hiding flag settles a reopening that overlaps a hide. A refresh passes
// from the shop through its visible sections to each item and its buy button.
constexpr float ShowDuration = 0.5f;
constexpr float HideDuration = 0.3f;
constexpr float BackdropFade = 0.3f;

// Ends whatever tween the rectangle still has, so an opening during a hide takes over from the
// current position instead of two tweens writing the same y. The tween is returned so that the
// caller can wait for it or attach a completion.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(engine::EaseEnum::OutExpo)
        ->SetTarget(rect);
}

// A duration of zero or less sets the alpha before returning, which parking and closing at once
// rely on. The running fade is killed first in both cases, or it would write over the new value on
// its next step. Only the alpha changes; the colour is read again at each step.
void FadeTo(engine::Image* image, float alpha, float duration) {
    if (!image) return;
    engine::TweenManager::KillTarget(image);
    if (duration <= 0) {
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
        return;
    }
    engine::TweenManager::To([image] { return image->GetColor().a; },
                             [image](float a) {
                                 engine::Color c = image->GetColor();
                                 c.a = a;
                                 image->SetColor(c);
                             },
                             alpha, duration)
        ->SetTarget(image);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

SoundManager* ShopSound() { return PersistenceManager::SoundManager(); }

// The picture of a payout row; kinds the shop has no picture for keep the row's own.
void ShowPayoutPicture(engine::Image* image, VirtualMoneyPayoutType type) {
    switch (type) {
    case VirtualMoneyPayoutType::Booster_TimeFreeze:
        shop_look::SetSprite(image, &SpriteLibrarySO::Booster_TimeFreeze, "game_timefreeze");
        break;
    case VirtualMoneyPayoutType::Booster_Hint:
        shop_look::SetSprite(image, &SpriteLibrarySO::Booster_Hint, "game_hint");
        break;
    case VirtualMoneyPayoutType::Booster_OdletBomb:
        shop_look::SetSprite(image, &SpriteLibrarySO::Booster_OdletBomb, "game_bomb");
        break;
    case VirtualMoneyPayoutType::Booster_FlipBunch:
        shop_look::SetSprite(image, &SpriteLibrarySO::Booster_FlipBunch, "game_flipbunch");
        break;
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedTime:
        shop_look::SetSprite(image, &SpriteLibrarySO::GameModeToken_UnlimitedTime, "mode_token_time");
        break;
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip:
        shop_look::SetSprite(image, &SpriteLibrarySO::GameModeToken_UnlimitedFlip, "mode_token_flip");
        break;
    default: break;
    }
}

} // namespace

// --- an item -----------------------------------------------------------------------------

void ShopDefaultVirtualMoneyItemUIHelper::RefreshView(bool isOwned, bool isEnabled) {
    // The purchase is null until BindPurchases has run, and stays null for a place beyond the end
    // of the catalogue. In both cases each payout row hides, while the button is still refreshed
    // below.
    const VirtualMoneyPurchaseSO* purchase =
        _buyButtonController ? _buyButtonController->VirtualMoneyPurchase() : nullptr;
    for (size_t i = 0; i < _payout.size(); ++i) {
        const VirtualMoneyPayOutUIDefinition& row = _payout[i];
        // A row past the item's payouts is an authoring slip: it hides rather than show a stale count.
        bool has = purchase && i < purchase->Payouts().size();
        if (row.QuantityText) {
            row.QuantityText->GetGameObject()->SetActive(has);
            if (has) row.QuantityText->SetText("X" + std::to_string(purchase->Payouts()[i].Quantity()));
        }
        if (row.Image) {
            row.Image->GetGameObject()->SetActive(has);
            if (has) ShowPayoutPicture(row.Image, purchase->Payouts()[i].PayoutType());
        }
    }
    if (_buyButtonController) _buyButtonController->RefreshView(isOwned, isEnabled, false);
}

// --- the sections --------------------------------------------------------------------------

void ShopBoosterPanelUIController::Display(bool display) {
    GetGameObject()->SetActive(display);
    if (display) RefreshView();
}

// Boosters are passed as not owned and enabled whatever the stock, so they can be bought again and
// again; the skipper refill is the item whose enabled state depends on the record.
void ShopBoosterPanelUIController::RefreshView() {
    for (ShopDefaultVirtualMoneyItemUIHelper* item : _items)
        if (item) item->RefreshView(false, true);
}

void ShopSkipperStockPanelUIController::Display(bool display, bool isAbandonVisible) {
    GetGameObject()->SetActive(display);
    // Set apart from the section itself, because the layout decides separately whether this
    // section carries its own close button.
    Show(_abandonButton, isAbandonVisible);
    if (display) RefreshView();
}

void ShopSkipperStockPanelUIController::RefreshView() {
    // The current stock alone decides both whether the refill can be bought and whether the tip
    // shows, so the two cannot disagree within one refresh.
    shop_rules::RefillLook look =
        shop_rules::RefillLookOf(UserDataManager::GameCompletion().SkipperStock().CurrentStock());
    if (_refillSkipperUIHelper) _refillSkipperUIHelper->RefreshView(false, look.Enabled);
    if (_refillSkipperTipText) _refillSkipperTipText->GetGameObject()->SetActive(look.TipShown);
}

// --- the shop ----------------------------------------------------------------------------------

ShopUIController::ShopUIController(const Views& views) : _views(views) {}

// Moves both panels from their authored place to the parked one and remembers the parked y. The
// shown y is always derived as parked minus offset: a list authored at 20 with an offset of -900
// parks at -880, and opening slides it to -880 + 900 = 20. Running this twice would shift the
// panels twice and lose the authored place.
void ShopUIController::Awake() {
    // The list parks below the screen, the header above it.
    if (engine::RectTransform* list = _views.ScrollViewPanel) {
        _offsetYOutOfScreen = SlidingPanel::OffsetOutOfScreen(list->SizeDelta.y);
        list->AnchoredPosition.y += _offsetYOutOfScreen;
        _initialPosY = list->AnchoredPosition.y;
    }
    if (engine::RectTransform* header = _views.HeaderPanel) {
        // Negated so that the header leaves on the opposite side from the list.
        _offsetHeaderYOutOfScreen = -SlidingPanel::OffsetOutOfScreen(header->SizeDelta.y);
        header->AnchoredPosition.y += _offsetHeaderYOutOfScreen;
        // The header lives in the safe area's rectangle already: no further lift.
        _initialHeaderPosY = header->AnchoredPosition.y;
    }
    FadeTo(_views.BackgroundImage, 0, 0);
}

bool ShopUIController::IsActive() const { return GetGameObject()->ActiveInHierarchy() && IsEnabled() && !_isHiding; }

void ShopUIController::BindPurchases() {
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // The flag is set only once a catalogue exists, so an opening that comes too early leaves the
    // items unbound and the next one tries again. After that the binding is never repeated.
    if (_hasBoundPurchases || !library) return;
    _hasBoundPurchases = true;
    if (_views.BoosterPanel) {
        std::vector<const VirtualMoneyPurchaseSO*> purchases = library->ShopBoosterItems();
        const std::vector<ShopDefaultVirtualMoneyItemUIHelper*>& items = _views.BoosterPanel->Items();
        if (purchases.size() != items.size())
            DebugHelper::LogWarning("(ShopUIController) the catalogue names " + std::to_string(purchases.size()) +
                                    " booster items for " + std::to_string(items.size()) + " places");
        // Places and purchases are matched by index, so the order of the catalogue is the order on
        // screen. With 9 purchases for 11 places, items 9 and 10 get null and hide their rows;
        // purchases beyond the last place are not shown.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->BuyButton())
                items[i]->BuyButton()->SetPurchase(i < purchases.size() ? purchases[i] : nullptr);
    }
    if (_views.SkipperStockPanel && _views.SkipperStockPanel->RefillItem() &&
        _views.SkipperStockPanel->RefillItem()->BuyButton())
        _views.SkipperStockPanel->RefillItem()->BuyButton()->SetPurchase(library->RefillSkippers());
}

engine::Routine ShopUIController::DoDisplayPanel(ShopFilterEnum filter) {
    // Must come before the sections are displayed, since displaying a section refreshes its items,
    // which read their purchases.
    BindPurchases();
    GetGameObject()->SetActive(true);
    // Takes back a hide that is still running: its completion callback tests this flag and then
    // leaves the shop open.
    _isHiding = false;
    _filter = filter;

    // Every part is shown or hidden anew, whatever the last view was.
    shop_rules::ShopLayout layout = shop_rules::LayoutOf(filter);
    if (_views.HeaderPanel) _views.HeaderPanel->GetGameObject()->SetActive(layout.HeaderShown);
    Show(_views.BoosterCountersRow, layout.BoosterSectionShown);
    if (_views.BoosterPanel) _views.BoosterPanel->Display(layout.BoosterSectionShown);
    if (_views.SkipperStockPanel)
        _views.SkipperStockPanel->Display(layout.SkipperSectionShown, layout.SkipperCloseShown);
    if (_views.ScrollRect) _views.ScrollRect->Vertical = layout.ListScrolls;
    FadeTo(_views.BackgroundImage, layout.BackdropAlpha, BackdropFade);
    // Jumps without a tween, which also kills a scroll left over from the last hide.
    ScrollToTop(0);

    AnalyticsManager::LogEvent("store_open", "view", shop_rules::NameOf(filter));
    if (SoundManager* sound = ShopSound()) sound->PlayPopupAppearSound();
    // Runs after the sections are switched on or off, because it skips the booster and skipper
    // parts whose object is inactive.
    RefreshView();

    // The header's slide is started but not awaited. The routine ends with the list's slide, which
    // lasts as long, or straight away if there is no list.
    if (_views.HeaderPanel) SlideY(_views.HeaderPanel, _initialHeaderPosY - _offsetHeaderYOutOfScreen, ShowDuration);
    if (_views.ScrollViewPanel)
        co_await engine::WaitTween{SlideY(_views.ScrollViewPanel, _initialPosY - _offsetYOutOfScreen, ShowDuration)};
}

void ShopUIController::HidePanel() {
    // A second call during the slide does nothing, so the sound and the tweens are not started
    // again.
    if (!GetGameObject()->ActiveInHierarchy() || _isHiding) return;
    _isHiding = true;
    if (SoundManager* sound = ShopSound()) sound->PlayButtonSound();
    FadeTo(_views.BackgroundImage, 0, HideDuration);
    if (_views.HeaderPanel) SlideY(_views.HeaderPanel, _initialHeaderPosY, HideDuration);
    ScrollToTop(HideDuration);
    // The list's slide is what signals the end of the hide; without a list the shop has to close
    // here.
    if (!_views.ScrollViewPanel) {
        HideAtOnce();
        return;
    }
    SlideY(_views.ScrollViewPanel, _initialPosY, HideDuration)->OnComplete([this] {
        // The shop may have been reopened meanwhile, in which case the flag is down and it must
        // stay active.
        if (_isHiding) HideAtOnce();
    });
}

void ShopUIController::HideAtOnce() {
    // The slides are stopped before the positions are written, otherwise a running one would move
    // the panels away from their parked place again. The next opening then starts from off screen.
    engine::TweenManager::KillTarget(_views.ScrollViewPanel);
    engine::TweenManager::KillTarget(_views.HeaderPanel);
    if (_views.ScrollViewPanel) _views.ScrollViewPanel->AnchoredPosition.y = _initialPosY;
    if (_views.HeaderPanel) _views.HeaderPanel->AnchoredPosition.y = _initialHeaderPosY;
    FadeTo(_views.BackgroundImage, 0, 0);
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

void ShopUIController::ScrollToTop(float duration) {
    engine::ScrollRect* scroll = _views.ScrollRect;
    if (!scroll) return;
    engine::TweenManager::KillTarget(scroll);
    // Ends the momentum of a fling, which would otherwise carry the list away from the top again.
    scroll->StopMovement();
    if (duration <= 0) {
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 1});
        return;
    }
    // A normalized y of 1 is the top of the list. The x is read back at each step so that the
    // horizontal position is kept.
    engine::TweenManager::To([scroll] { return scroll->NormalizedPosition().y; },
                             [scroll](float y) {
                                 scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
                             },
                             1, duration)
        ->SetTarget(scroll);
}

void ShopUIController::RefreshView() {
    const GameCompletion& record = UserDataManager::GameCompletion();
    std::string coins = std::to_string(record.CoinStock());
    if (_views.NbCoinsText) _views.NbCoinsText->SetText(coins);
    if (_views.NbCoinsInHeaderText) _views.NbCoinsInHeaderText->SetText(coins);

    if (_views.BoosterPanel && _views.BoosterPanel->GetGameObject()->ActiveSelf()) {
        // The order must match BoosterCounters, since the same index picks the kind and its label.
        const BoosterTypeEnum kinds[4] = {BoosterTypeEnum::TimeFreeze, BoosterTypeEnum::Hint,
                                          BoosterTypeEnum::OdletBomb, BoosterTypeEnum::FlipBunch};
        for (int i = 0; i < 4; ++i) {
            engine::TextLabel* counter = _views.BoosterCounters[size_t(i)];
            if (!counter) continue;
            engine::Transform* t = counter->GetTransform();
            // The pulse below loops without end, so each refresh removes the old one and restores
            // the scale first. Otherwise pulses would pile up, and a new one would take a
            // half-swollen size as its base. A counter whose stock no longer calls for a pulse
            // comes to rest here.
            engine::TweenManager::KillTarget(t);
            t->SetLocalScale({1, 1, 1});
            int stock = record.BoosterStock(kinds[i]);
            counter->SetText(std::to_string(stock));
            if (shop_rules::BoosterCounterPulses(stock))
                engine::TweenManager::Punch([t] { return t->LocalScale(); },
                                            [t](engine::Vec3 s) { t->SetLocalScale(s); }, {0.2f, 0.2f, 0}, 0.5f, 10, 1)
                    ->SetLoops(-1)
                    ->SetTarget(t);
        }
        _views.BoosterPanel->RefreshView();
    }
    if (_views.SkipperStockPanel && _views.SkipperStockPanel->GetGameObject()->ActiveSelf())
        _views.SkipperStockPanel->RefreshView();
}

void ShopUIController::AlertCoinStockChanged() {
    for (engine::TextLabel* counter : {_views.NbCoinsText, _views.NbCoinsInHeaderText}) {
        if (!counter) continue;
        engine::Transform* t = counter->GetTransform();
        // Purchases in quick succession interrupt each other's shake; going back to full size
        // first keeps the counter from drifting in scale.
        engine::TweenManager::KillTarget(t);
        t->SetLocalScale({1, 1, 1});
        engine::TweenManager::Shake([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); }, 0.4f,
                                    1.0f, 10, 90, true)
            ->SetTarget(t);
    }
}

void ShopUIController::PurchaseController_OnVirtualMoneyItemPurchased(const VirtualMoneyPurchaseSO&) {
    // The new coin total is written before the counters shake. The refresh also updates the refill
    // item, whose state may have changed with the purchase.
    RefreshView();
    AlertCoinStockChanged();
}

void ShopUIController::PurchaseController_OnVirtualMoneyItemPurchaseFailed(const VirtualMoneyPurchaseSO&) {
    std::string text = engine::Localization::Main().Translate("desc/refuse_buy_notenoughcoin");
    // An empty translation shows no toast, but the list still scrolls to the top.
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController(); box && !text.empty())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0.6f, 2.4f);
    ScrollToTop(HideDuration);
}

} // namespace odlet
