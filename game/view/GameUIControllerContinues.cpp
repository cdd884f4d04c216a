// The game screen's booster preview before a mode, and the continues of the
// no-skipper panel: a rewarded video, asking a friend, coins, the skipper
// refill, and the continue control.
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/ContinueRules.h"
#include "game/GameController.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/GameUIController.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/Level.h"
#include "progress/LevelCollection.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "services/AchievementsManager.h"
#include "services/AdsManager.h"

namespace odlet {

namespace {

// The delay of a panel shown right after another is hidden.
constexpr float NextPanelDelay = 0.3f;

// Both arguments are localization keys, translated here, so callers must not pass ready-made text.
// Without a message box the call does nothing.
void ShowMessage(const char* titleKey, const char* textKey) {
    if (MessageBoxUIController* box = PersistenceManager::MessageBoxUIController())
        box->Show(engine::Localization::Main().Translate(titleKey), engine::Localization::Main().Translate(textKey));
}

} // namespace

// --- the booster preview ---------------------------------------------------------------------

void GameUIController::ConnectPanels() {
    // The handler captures this controller, so the boost panel must not raise it once the
    // controller is gone.
    if (_panels.Boost)
        _panels.Boost->OnPermissionChanged = [this](BoosterTypeEnum type, BoosterPermissionEnum permission) {
            Observe([type, permission](IGameObserver& o) { o.OnBoosterPermissionChanged(type, permission); });
        };
    if (_panels.PreviewBooster) _panels.PreviewBooster->SetRecord(_record);
    if (_panels.NoSkipper) {
        // The panel gets both the skipper stock and the dailies, or neither: without a record the
        // dailies are withheld too, although they come from UserDataManager and not from the
        // record.
        _panels.NoSkipper->SetRecord(_record ? &_record->SkipperStock() : nullptr,
                                     _record ? &UserDataManager::Dailies() : nullptr);
        _panels.NoSkipper->OnFriendAsked = [] {
            UserDataManager::SaveDailies();
            AchievementsManager::CompleteAchievement(AchievementEnum::AskedAFriend);
        };
    }
}

// The mode choice hides and the preview of that mode shows.
engine::Routine GameUIController::DoOnModeChosen(GameModeEnum mode) {
    // Without a preview panel the mode starts directly. The mode choice is not hidden here,
    // because DoHandleGameStartInput hides it itself.
    if (!_panels.PreviewBooster) {
        co_await DoHandleGameStartInput(mode);
        co_return;
    }
    // Started and not awaited, so the mode choice slides away while the preview's own 0.3 delay
    // runs. Awaiting it would add the two times together.
    if (_panels.ChooseGameMode && _panels.ChooseGameMode->IsShown())
        StartRoutine(_panels.ChooseGameMode->DoHidePanel());
    co_await DoShowBoosterPreview(mode, false, NextPanelDelay);
}

engine::Routine GameUIController::DoShowBoosterPreview(GameModeEnum mode, bool freeBoosters, float delay) {
    PreviewBoosterPanelUIController* preview = _panels.PreviewBooster;
    if (!preview) {
        // Without the card the mode starts at once.
        co_await DoHandleGameStartInput(mode);
        co_return;
    }
    const Level* level = _record ? _record->LevelCollection().CurrentDeckLevel() : nullptr;
    // Set before the panel is displayed, and for whatever mode is previewed. Without a record or a
    // current deck level it becomes false, so a value from an earlier preview cannot linger.
    preview->NextNormalGameIsHard = level && level->HasReachedHardMode();
    co_await preview->DoDisplayPanel(mode, freeBoosters, delay);
}

void GameUIController::OnValidatePreviewBoosterButtonClick() {
    PreviewBoosterPanelUIController* preview = _panels.PreviewBooster;
    // TryAct comes last, so it is asked only of a panel that exists. When it refuses, the click is
    // dropped before any state changes.
    if (!preview || !preview->TryAct()) return;
    // Going on to the game ends the link with the tutorial card; left set, it would send a later
    // back click to that card and not to the mode choice.
    _previewFromTutorialCard.reset();
    _chosenMode = preview->ChosenGameMode;
    StartRoutine(preview->DoHidePanel());
    // Runs alongside the hiding of the preview. This is the point where the mode's token is
    // consumed, so a player who goes back from the preview has not spent it.
    StartRoutine(DoHandleGameStartInput(_chosenMode));
}

void GameUIController::OnBackFromPreviewBoosterButtonClick() {
    PreviewBoosterPanelUIController* preview = _panels.PreviewBooster;
    if (!preview || !preview->TryAct()) return;
    StartRoutine(preview->DoHidePanel());
    // Opened from a tutorial card, the preview goes back to that card.
    if (_previewFromTutorialCard && _panels.TutorialCard) {
        StartRoutine(_panels.TutorialCard->DoDisplayPanel(*_previewFromTutorialCard, NextPanelDelay));
        return;
    }
    // Also reached when a tutorial card was remembered but its panel does not exist, so back still
    // leads somewhere.
    if (_panels.ChooseGameMode) StartRoutine(_panels.ChooseGameMode->DoDisplayPanel(NextPanelDelay));
}

// --- a rewarded video ------------------------------------------------------------------------

void GameUIController::OnWatchAdToRefillTimerButtonClick() {
    if (!_panels.NoSkipper || !_panels.NoSkipper->IsShown()) return;
    // Both flags are cleared before a new attempt, even one that ends in the error message.
    // Otherwise ManageAds could settle the outcome of an earlier video.
    _hasJustWatchedAnAdUntilTheEndToRefillTimer = false;
    _hasJustClosedAnAd = false;
    AdsManager* ads = PersistenceManager::AdsManager();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) {
        ShowMessage("error/no_ad_available", "error/please_check_connection");
        return;
    }
    // Must run before the two ids below are overwritten: a handler left from an earlier video
    // would otherwise stay subscribed with its id lost, and would answer this video as well.
    UnsubscribeFromAds();
    _adFinishedSubscription = ads->RewardedAdFinishedEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { AdsManager_RewardedAdToRefillTimerFinishedEvent(); });
    _adClosedSubscription = ads->RewardedAdClosedEvent.Subscribe(
        [this](const void*, const engine::NoArgs&) { AdsManager_RewardedAdToRefillTimerClosedEvent(); });
    // Paused only once a video is known to be available, because the closed handler is what
    // resumes the music and it runs only after a video.
    Sound([](SoundManager& s) { s.PauseMusic(); });
    ads->ShowRewardedVideoAd();
}

// Only notes that the video was watched to its end. The reward waits until the closed handler has
// also run and ManageAds sees both flags.
void GameUIController::AdsManager_RewardedAdToRefillTimerFinishedEvent() {
    if (AdsManager* ads = PersistenceManager::AdsManager())
        ads->RewardedAdFinishedEvent.Unsubscribe(_adFinishedSubscription);
    // A negative id means no subscription, which is what UnsubscribeFromAds tests before it
    // unsubscribes.
    _adFinishedSubscription = -1;
    _hasJustWatchedAnAdUntilTheEndToRefillTimer = true;
}

void GameUIController::AdsManager_RewardedAdToRefillTimerClosedEvent() {
    if (AdsManager* ads = PersistenceManager::AdsManager())
        ads->RewardedAdClosedEvent.Unsubscribe(_adClosedSubscription);
    _adClosedSubscription = -1;
    // Resumed whether or not the video reached its end, to match the pause made when it was
    // opened.
    Sound([](SoundManager& s) { s.ResumeMusic(); });
    _hasJustClosedAnAd = true;
}

void GameUIController::UnsubscribeFromAds() {
    AdsManager* ads = PersistenceManager::AdsManager();
    if (ads && _adFinishedSubscription >= 0) ads->RewardedAdFinishedEvent.Unsubscribe(_adFinishedSubscription);
    if (ads && _adClosedSubscription >= 0) ads->RewardedAdClosedEvent.Unsubscribe(_adClosedSubscription);
    _adFinishedSubscription = _adClosedSubscription = -1;
}

// Settles a closed video outside the ad handlers, which only set flags. Finished then closed
// leaves both flags true and the continue is granted; closed alone clears its flag and returns
// with nothing granted.
void GameUIController::ManageAds() {
    if (!_hasJustClosedAnAd) return;
    // Consumed first, so one closed video is settled once however often this method is called.
    _hasJustClosedAnAd = false;
    // A video closed before its end grants nothing; the player may try again.
    if (!_hasJustWatchedAnAdUntilTheEndToRefillTimer) return;
    _hasJustWatchedAnAdUntilTheEndToRefillTimer = false;
    if (!_panels.NoSkipper) return;
    _panels.NoSkipper->VideoHasBeenWatched();
    // Read after VideoHasBeenWatched, so observers receive the counter as it stands once this
    // video has been handled.
    int videos = _panels.NoSkipper->WatchAdsVideoCounter();
    Observe([videos](IGameObserver& o) { o.OnCounterChanged(GameCounterEnum::Videos, videos); });
}

// --- asking a friend, coins, the refill ------------------------------------------------------

void GameUIController::OnAskAFriendButtonClick() {
    NoSkipperAvailablePanelUIController* panel = _panels.NoSkipper;
    // The ask counts only while the panel still waits for a refill. Once a continue is ready by
    // any means, further clicks are ignored without a sound.
    if (!panel || !panel->IsShown() || panel->ContinueReadiness != ContinueReadinessEnum::WaitingForSkipperRefill)
        return;
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    // The share opens without waiting for its outcome: the continue is given either way.
    if (ShareScreenshot)
        ShareScreenshot();
    else
        DebugHelper::Log("(GameUIController) No share sheet in this build; the friend continue is given anyway");
    panel->FriendHasBeenAsked();
}

void GameUIController::OnContinueWithCoinButtonClick() {
    NoSkipperAvailablePanelUIController* panel = _panels.NoSkipper;
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // The readiness test keeps the player from paying coins when a continue has already been
    // obtained another way.
    if (!panel || !panel->IsShown() || !_record || !library ||
        panel->ContinueReadiness != ContinueReadinessEnum::WaitingForSkipperRefill)
        return;
    // The purchase depends on the panel's current coin tier, so it is looked up at each click and
    // not kept.
    const VirtualMoneyPurchaseSO* purchase = game_rules::CoinContinuePurchase(*library, panel->CoinTier());
    if (!purchase) {
        DebugHelper::LogError("(GameUIController) The catalogue has no continue-with-coins purchase");
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        return;
    }
    // The attempt also makes the payment, so nothing may be granted before it returns Success. Any
    // other result is shown to the player as a lack of coins.
    if (_record->AttemptTransacPurchaseVirtualMoneyItem(*purchase) != AttemptTransacResultEnum::Success) {
        Toast("desc/refuse_buy_notenoughcoin", 2);
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        return;
    }
    // Saved straight after the payment, before the panel is told, so the spent coins are on record
    // whatever the view does next.
    UserDataManager::SaveGameCompletion();
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    PurchaseController_OnVirtualMoneyItemPurchasedEvent(*purchase);
}

void GameUIController::OnRefillSkipperButtonClick() {
    NoSkipperAvailablePanelUIController* panel = _panels.NoSkipper;
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // A missing library gives a null refill, which the guard below catches together with a library
    // that has no refill entry.
    const VirtualMoneyPurchaseSO* refill = library ? library->RefillSkippers() : nullptr;
    if (!panel || !panel->IsShown() || !_record || !refill ||
        panel->ContinueReadiness != ContinueReadinessEnum::WaitingForSkipperRefill)
        return;
    if (_record->AttemptTransacPurchaseVirtualMoneyItem(*refill) != AttemptTransacResultEnum::Success) {
        Toast("desc/refuse_buy_notenoughcoin", 2);
        Sound([](SoundManager& s) { s.PlayErrorSound(); });
        return;
    }
    // The stock is refilled only after the payment succeeded and before both saves, so the saved
    // record holds the payment and the refill together.
    _record->SkipperStock().RefillSkippers();
    UserDataManager::SaveGameCompletion();
    UserDataManager::SaveSkipperStockDateTimes();
    Sound([](SoundManager& s) { s.PlayButtonSound(); });
    PurchaseController_OnVirtualMoneyItemPurchasedEvent(*refill);
}

// Common end of the coin continue and the refill: it brings the panels in line with a purchase
// already paid and saved, and takes no coins itself.
void GameUIController::PurchaseController_OnVirtualMoneyItemPurchasedEvent(const VirtualMoneyPurchaseSO& purchase) {
    // The preview and the booster stocks are refreshed before the test on the no-skipper panel,
    // since they need updating even when that panel is not shown.
    if (_panels.PreviewBooster && _panels.PreviewBooster->IsShown()) _panels.PreviewBooster->RefreshView();
    if (_panels.Boost && _record) _panels.Boost->RefreshStocks(*_record);
    NoSkipperAvailablePanelUIController* panel = _panels.NoSkipper;
    if (!panel || !panel->IsShown()) return;
    const VirtualMoneyPurchaseLibrarySO* library = ConfigRegistry::VirtualMoneyPurchaseLibrary;
    // Only a purchase the library recognises as a coin continue makes the panel ready to continue;
    // anything else just redraws it.
    if (library && library->IsContinueWithCoinPurchase(purchase))
        panel->HasContinuedWithCoin();
    else
        panel->RefreshView();
}

// --- the continue control --------------------------------------------------------------------

void GameUIController::OnContinueAfterTimeOverButtonClick() {
    NoSkipperAvailablePanelUIController* panel = _panels.NoSkipper;
    if (!panel || !_settings) return;
    // Copied before the panel starts to hide, so the request, the observers and the rule all work
    // from the same readiness.
    ContinueReadinessEnum readiness = panel->ContinueReadiness;
    // The rule decides everything that follows: refusal, skipping, time to add, starting the gauge
    // and counting. The mode is that of the running game, or the chosen one when there is no game
    // controller.
    game_rules::ContinueEffect effect =
        game_rules::ContinueAfterTimeOver(readiness, Game() ? Game()->CurrentGameMode() : _chosenMode, *_settings);
    if (effect.Refused || !panel->TryAct()) return;
    Request(GameRequestEnum::Continue, true, GameRefusalEnum::None, nullptr, BoosterTypeEnum::TimeFreeze, false,
            readiness);
    Observe([readiness](IGameObserver& o) { o.OnContinue(readiness); });
    // Skipping leaves here: no time is added, no continue is counted and listening is not turned
    // on. The called method hides the panel itself.
    if (effect.Skips) {
        HandleWillHaveToSkipTrueOdletInput();
        return;
    }
    StartRoutine(panel->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    StartRoutine(DoWaitDisplayGamePanels());
    if (TimerPanelUIController* timer = _timerExistsInCurrentMode ? _panels.Timer : nullptr) {
        float before = timer->TimeLeft();
        // Filling passes the whole capacity and not the missing part: with a capacity of 60 and 12
        // left, the amount is 60. Otherwise the rule's own seconds are used.
        float amount = effect.FillGauge ? timer->Capacity() : effect.AddSeconds;
        if (amount > 0) {
            timer->AddTimeToTimer(amount);
            ReportGauge(GaugeOpEnum::Add, before, amount);
        }
        // Outside the test on the amount, because a continue may start the gauge without adding
        // any time to it.
        if (effect.StartsGauge) StartGauge();
    }
    if (effect.CountsContinue) Count(GameCounterEnum::Continue, _continueCounter);
    StartListening();
}

// Listening is not turned on here; OnGameControllerHasGeneratedANewTrueOdlet does that when the
// next Odlet is there to play.
void GameUIController::HandleWillHaveToSkipTrueOdletInput() {
    if (_panels.NoSkipper && _panels.NoSkipper->GetGameObject()->ActiveSelf())
        StartRoutine(_panels.NoSkipper->DoHidePanel());
    StartRoutine(DoShowBackdrop(false));
    StartRoutine(DoWaitDisplayGamePanels());
    if (Game()) Game()->AttemptInputWillHaveToSkipTrueOdlet();
}

} // namespace odlet
