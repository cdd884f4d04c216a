// The no-skipper panel: its offers, its readiness and the countdown.
#include "game/view/NoSkipperAvailablePanelUIController.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/Dailies.h"
#include "core/startup/PersistenceManager.h"
#include "engine/app/Time.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "game/ContinueRules.h"
#include "game/view/GameScreenStyle.h"
#include "progress/SkipperStock.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"

#include <chrono>
#include <string>

namespace odlet {

namespace {

enum class MarkEnum { WatchAds, Share, Check };

// The built-in name serves when there is no sprite library or when its entry is empty, so a partly
// filled library still gives each mark a name to load.
void SetMark(engine::Image* image, MarkEnum mark) {
    if (!image) return;
    const SpriteLibrarySO* library = ConfigRegistry::SpriteLibrary;
    std::string name = mark == MarkEnum::WatchAds ? "watch_ads" : mark == MarkEnum::Share ? "share" : "check";
    if (library) {
        const std::string& fromLibrary = mark == MarkEnum::WatchAds ? library->WatchAds
                                         : mark == MarkEnum::Share  ? library->Share
                                                                    : library->Check;
        if (!fromLibrary.empty()) name = fromLibrary;
    }
    image->SetSprite(engine::SpriteLoader::Get(name));
}

// This and the next two helpers accept null, since the views start as null: a panel built without
// one of its controls still works.
void Enable(engine::Button* button, bool enabled) {
    if (button) button->Interactable = enabled;
}

void Tint(engine::Graphic* graphic, engine::Color colour) {
    if (graphic) graphic->SetColor(colour);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// No library means no coin tiers, and the rules receive 0.
int NbCoinTiers() {
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    return library ? int(game_rules::CoinContinueTiers(*library).size()) : 0;
}

} // namespace

// Every display repaints all the offers, because ShowReady may have disabled, tinted or hidden
// them the last time. The offers are painted first, then RefreshView has the last word, then the
// panel slides in.
engine::Routine NoSkipperAvailablePanelUIController::DoDisplayPanel(float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    GetGameObject()->SetActive(true);
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayPopupAppearSound();
    // The panel is used again within a game. Without this reset, a way taken at the last display
    // would make it ready at once.
    ContinueReadiness = ContinueReadinessEnum::WaitingForSkipperRefill;
    engine::Color dark = _settings ? _settings->Color_DarkText : game_style::Ink;
    engine::Color disabled = _settings ? _settings->Color_DarkText_Disabled : game_style::Greyed;

    // Without dailies the friend counts as not yet asked.
    bool askedToday = _dailies && _dailies->HasAskedAFriend();
    game_rules::NoSkipperOffers offers;
    // If the settings or the stock are missing, the default offers stand.
    if (_settings && _stock)
        offers = game_rules::OffersAtDisplay(*_settings, _watchAdsVideoCounter, askedToday, _continueWithCoinCounter,
                                             NbCoinTiers(), *_stock);
    // The tier is fixed for this display. HasContinuedWithCoin raises the counter, but the tier
    // changes only when the panel is displayed again.
    _coinTier = offers.CoinTier;

    Enable(_views.WatchAdsButton, offers.VideoOffered);
    SetMark(_views.WatchAdsImage, offers.VideoOffered ? MarkEnum::WatchAds : MarkEnum::Check);
    Tint(_views.WatchAdsImage, dark);

    // If the library or the purchase for this tier is missing, the label keeps the text it had.
    if (const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary)
        if (const VirtualMoneyPurchaseSO* purchase = game_rules::CoinContinuePurchase(*library, _coinTier))
            if (_views.ContinueWithCoinPrice) _views.ContinueWithCoinPrice->SetText(std::to_string(purchase->Price()));
    // Unlike the video and the friend, the coin button is enabled at every display; RefreshView
    // can still turn it off below.
    Enable(_views.ContinueWithCoinButton, true);
    SetActive(_views.ContinueWithCoinCheck, false);

    Enable(_views.AskAFriendButton, offers.FriendOffered);
    Tint(_views.AskAFriendText, offers.FriendOffered ? dark : disabled);
    SetMark(_views.AskAFriendImage, offers.FriendOffered ? MarkEnum::Share : MarkEnum::Check);
    Tint(_views.AskAFriendImage, dark);

    // Puts back the refill offer that ShowReady swaps for the continue control.
    SetActive(_views.RefillSkipperButtonPanel, true);
    Enable(_views.RefillSkipperButton, true);
    if (const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary)
        if (const VirtualMoneyPurchaseSO* refill = library->RefillSkippers())
            if (_views.RefillSkipperPrice) _views.RefillSkipperPrice->SetText(std::to_string(refill->Price()));
    SetActive(_views.ContinueButtonPanel, false);

    // Done before the slide, so the panel already comes in with the right status. If the stock
    // suffices by now, it arrives ready to continue.
    RefreshView();
    co_await SlidingPanel::DoDisplayPanel();
}

engine::Routine NoSkipperAvailablePanelUIController::DoHidePanel() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
    // Stopped before the slide, so that Update does not go on refreshing a panel that is leaving.
    StopMonitoringSkipperStock();
    co_await SlidingPanel::DoHidePanel();
}

void NoSkipperAvailablePanelUIController::RefreshView() {
    // The stock is asked only while waiting. A way already taken keeps its own readiness, and so
    // its own status text, even if skippers arrive meanwhile.
    if (ContinueReadiness == ContinueReadinessEnum::WaitingForSkipperRefill) {
        if (_stock) ContinueReadiness = game_rules::RefreshReadiness(ContinueReadiness, *_stock);
        if (ContinueReadiness == ContinueReadinessEnum::WaitingForSkipperRefill) {
            // Started only when not yet running: this method is called again by Update, and a
            // restart would reset the clock and lose the fraction it carries over.
            if (!_monitorSkipperStock) StartMonitoringSkipperStock();
            // Adding 0.5 rounds to the nearest second: 64.6 becomes 65. Without a stock the
            // countdown shows zero.
            long left = _stock ? long(_stock->GetTimeSpanLeftBeforeNext(true).count() + 0.5) : 0;
            if (left < 0) left = 0;
            // Minutes are written plain and seconds with two digits, so 65 gives "1" and "05".
            ShowStatus(
                engine::Format(engine::Localization::Main().Translate("desc/timeover_status_next_skipper_available_in"),
                               std::to_string(left / 60), (left % 60 < 10 ? "0" : "") + std::to_string(left % 60)));
            return;
        }
    }
    ShowReady();
}

// Reached only through RefreshView once waiting is over. It ends the countdown and disables every
// offer, so a second way cannot be taken on top of the first.
void NoSkipperAvailablePanelUIController::ShowReady() {
    StopMonitoringSkipperStock();
    engine::Color disabled = _settings ? _settings->Color_DarkText_Disabled : game_style::Greyed;
    SetActive(_views.RefillSkipperButtonPanel, false);
    SetActive(_views.ContinueButtonPanel, true);
    Enable(_views.WatchAdsButton, false);
    Tint(_views.WatchAdsImage, disabled);
    Enable(_views.ContinueWithCoinButton, false);
    SetActive(_views.ContinueWithCoinCheck, ContinueReadiness == ContinueReadinessEnum::HasJustPaidCoins);
    Enable(_views.AskAFriendButton, false);
    Tint(_views.AskAFriendText, disabled);
    Tint(_views.AskAFriendImage, disabled);
    // Kept for the video and the coins; a friend asked and a refilled stock have texts of their
    // own.
    const char* status = "desc/timeover_status_timer_refilled";
    switch (ContinueReadiness) {
    case ContinueReadinessEnum::HasJustAskedAFriend:
        // The check replaces the mark of the way that was taken, while the others keep theirs.
        SetMark(_views.AskAFriendImage, MarkEnum::Check);
        status = "desc/timeover_status_picture_send";
        break;
    case ContinueReadinessEnum::HasJustWatchedAnAds: SetMark(_views.WatchAdsImage, MarkEnum::Check); break;
    case ContinueReadinessEnum::HasJustPaidCoins: break;
    case ContinueReadinessEnum::SkipperRefilled: status = "desc/timeover_status_skipper_refilled"; break;
    // RefreshView returns before this case can arise, so it has nothing to do.
    case ContinueReadinessEnum::WaitingForSkipperRefill: break;
    }
    ShowStatus(engine::Localization::Main().Translate(status));
}

void NoSkipperAvailablePanelUIController::ShowStatus(const std::string& text) {
    if (_views.Status) _views.Status->SetText(text);
}

void NoSkipperAvailablePanelUIController::VideoHasBeenWatched() {
    // Set before RefreshView, which would otherwise ask the stock and might go on waiting. The
    // counter limits the video offer at the next display.
    ContinueReadiness = ContinueReadinessEnum::HasJustWatchedAnAds;
    ++_watchAdsVideoCounter;
    RefreshView();
}

void NoSkipperAvailablePanelUIController::FriendHasBeenAsked() {
    if (_dailies) _dailies->SetHasAskedAFriend(true);
    ContinueReadiness = ContinueReadinessEnum::HasJustAskedAFriend;
    RefreshView();
    // Called last, when the daily flag is stored and the panel already shows its new state.
    if (OnFriendAsked) OnFriendAsked();
}

// Records a payment and charges nothing itself. The raised counter is what the next display passes
// to the rules for the price tier.
void NoSkipperAvailablePanelUIController::HasContinuedWithCoin() {
    ContinueReadiness = ContinueReadinessEnum::HasJustPaidCoins;
    ++_continueWithCoinCounter;
    RefreshView();
}

void NoSkipperAvailablePanelUIController::StartMonitoringSkipperStock() {
    _monitorSkipperStock = true;
    // Starting from zero puts the first timed refresh a full interval away; RefreshView writes the
    // current countdown itself right after starting.
    _monitorClock = 0;
}

void NoSkipperAvailablePanelUIController::StopMonitoringSkipperStock() { _monitorSkipperStock = false; }

void NoSkipperAvailablePanelUIController::Update() {
    if (!_monitorSkipperStock) return;
    // Real seconds: the countdown is the stock's, not the game's.
    _monitorClock += engine::Time::UnscaledDeltaTime();
    if (_monitorClock < MonitorInterval) return;
    // Subtracting keeps the remainder, so the countdown does not drift: at 1.02 the next second
    // starts from 0.02. After a long frame the surplus is worked off at one refresh per Update.
    _monitorClock -= MonitorInterval;
    // This call can end the monitoring, through ShowReady, as soon as the stock is sufficient.
    RefreshView();
}

} // namespace odlet
