// The game screen's unlimited modes: the refusal of a mode the deck is too
// small for, the mode-token panel and its purchases, and the skipper strip.
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/view/GameModePanels.h"
#include "game/view/GameUIController.h"
#include "game/view/IPurchaseController.h"
#include "game/view/SkipperStockPanelUIController.h"
#include "progress/GameConfigSO.h"

namespace odlet {

namespace {

// The panel shown right after another hides waits this long.
constexpr float NextPanelDelay = 0.3f;

std::string Term(const char* key) { return engine::Localization::Main().Translate(key); }

// Every mode other than UnlimitedTime gets the flip title, so this suits the two unlimited modes
// alone. RefuseTokenMode turns other modes away before it asks for a title.
const char* TitleKeyOf(GameModeEnum mode) {
    return mode == GameModeEnum::UnlimitedTime ? "general/unlimited_time_title" : "general/unlimited_flip_title";
}

// With no text or no message box nothing is shown and the caller carries on, so a toast here must
// never be the sole effect a step depends on.
void FormattedToast(const std::string& text, float duration) {
    if (text.empty()) return;
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Toast(text, ToastTypeEnum::NonBlocking, ToastPositionEnum::Top, 0, duration);
}

} // namespace

// True means the choice has been answered here, by a toast or by the token panel, and the caller
// must not start the mode. False covers three cases: a mode without tokens, a choice panel that is
// not shown, and a mode that can be played now. The deck is checked before the tokens, so a player
// whose deck is too small is not sent to buy tokens for a mode that would still be refused.
bool GameUIController::RefuseTokenMode(GameModeEnum mode) {
    if (mode != GameModeEnum::UnlimitedTime && mode != GameModeEnum::UnlimitedFlip) return false;
    if (!_panels.ChooseGameMode || !_panels.ChooseGameMode->IsShown()) return false;
    if (!UserDataManager::PlayerHasEnoughPackInItsDeckToPlay(mode)) {
        // The mode choice stays; the toast says what opens the mode.
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        // Without a game config the toast names 1 as the number needed.
        int needed = ConfigRegistry::GameConfig ? ConfigRegistry::GameConfig->GetMinDeckItemToPlay(mode) : 1;
        FormattedToast(engine::Format(Term("desc/unlimited_game_mode_unlocked"), needed, Term(TitleKeyOf(mode))), 4);
        return true;
    }
    if (!UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(mode)) {
        Sound([](SoundManager& s) { s.PlayButtonSound(); });
        ShowModeTokenPanel(mode);
        return true;
    }
    return false;
}

void GameUIController::ShowModeTokenPanel(GameModeEnum mode) {
    // Both panels must exist before anything moves; hiding the choice with no token panel to
    // follow would leave neither on screen. TryAct stands last so that it is not called when a
    // panel is missing.
    if (!_panels.BuyGameMode || !_panels.ChooseGameMode || !_panels.ChooseGameMode->TryAct()) return;
    // The two routines run side by side. The delay given to the second keeps the token panel back
    // while the choice hides.
    StartRoutine(_panels.ChooseGameMode->DoHidePanel());
    StartRoutine(_panels.BuyGameMode->DoDisplayPanel(mode, NextPanelDelay));
}

void GameUIController::OnBackFromBuyGameModePanelClick() {
    if (!_panels.BuyGameMode || !_panels.BuyGameMode->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    StartRoutine(_panels.BuyGameMode->DoHidePanel());
    // The way back needs the token panel alone: if there is no mode choice, the token panel still
    // hides.
    if (_panels.ChooseGameMode) StartRoutine(_panels.ChooseGameMode->DoDisplayPanel(NextPanelDelay));
}

void GameUIController::OnValidateBuyGameModeTokenButtonClick() {
    BuyGameModePanelUIController* panel = _panels.BuyGameMode;
    // IsShown is tested here and TryAct only after the token check. A press refused for lack of
    // tokens therefore returns before TryAct, and the panel stays up for a purchase and another
    // press.
    if (!panel || !panel->IsShown()) return;
    GameModeEnum mode = panel->ChosenGameMode();
    // The stock is asked again at each press, because tokens may have been bought since the panel
    // opened.
    if (!UserDataManager::PlayerHasEnoughGameModeTokenOrTimeLeft(mode)) {
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        const char* money = mode == GameModeEnum::UnlimitedTime ? "general/gold_plural" : "general/wood_plural";
        FormattedToast(engine::Format(Term("desc/not_enough_game_mode_token"), Term(TitleKeyOf(mode)), Term(money)),
                       4.8f);
        panel->AlertNotEnoughToken();
        return;
    }
    if (!panel->TryAct()) return;
    Sound([](SoundManager& s) { s.PlayPlaySound(); });
    StartRoutine(panel->DoHidePanel());
    // The mode is stored before DoOnModeChosen starts, and only once the tokens have been found
    // sufficient.
    _chosenMode = mode;
    // As from the mode choice: the booster preview of that mode comes first.
    StartRoutine(DoOnModeChosen(mode));
}

void GameUIController::DisplaySkipperStockPanel() {
    if (_panels.SkipperStock) StartRoutine(_panels.SkipperStock->DoWaitShow(0.2f));
}

void GameUIController::HideSkipperStockPanel() {
    if (_panels.SkipperStock && _panels.SkipperStock->IsShown()) StartRoutine(_panels.SkipperStock->DoWaitHide());
}

void GameUIController::OnGetMoreBoosterButtonClick() {
    // The toast is hidden and the button sounds even when no purchase controller is found; then no
    // shop opens.
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController()) box->HideToast();
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    if (IPurchaseController* purchases = IPurchaseController::Find())
        StartRoutine(purchases->DoDisplayShop(ShopFilterEnum::Boosters));
}

void GameUIController::SubscribeToPurchases() {
    IPurchaseController* purchases = IPurchaseController::Find();
    // A subscription that is not zero means the handler is already registered, so repeated calls
    // do not make one purchase count twice. If no controller is found the field stays zero and a
    // later call can try again.
    if (!purchases || _purchaseSubscription) return;
    // The handler captures this object, so UnsubscribeFromPurchases must run before the object
    // goes away.
    _purchaseSubscription = purchases->OnVirtualMoneyItemPurchasedEvent().Subscribe(
        [this](const void*, const VirtualMoneyPurchaseEventArgs& e) {
            // The token panel's stock and offers follow what was bought, and
            // so do the preview, the booster bar and the no-skipper panel.
            if (_panels.BuyGameMode && _panels.BuyGameMode->IsShown()) _panels.BuyGameMode->RefreshView();
            // The purchase in the event may be null. The token panel refreshes either way, while
            // the handler for the item needs a real one.
            if (e.VirtualMoneyPurchase) PurchaseController_OnVirtualMoneyItemPurchasedEvent(*e.VirtualMoneyPurchase);
        });
}

void GameUIController::UnsubscribeFromPurchases() {
    if (!_purchaseSubscription) return;
    if (IPurchaseController* purchases = IPurchaseController::Find())
        purchases->OnVirtualMoneyItemPurchasedEvent().Unsubscribe(_purchaseSubscription);
    // Cleared even when the controller is already gone, so that SubscribeToPurchases can register
    // again later.
    _purchaseSubscription = 0;
}

} // namespace odlet
