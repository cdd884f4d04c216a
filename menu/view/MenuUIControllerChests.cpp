// The menu's chests and money: the chest buttons, the open-now popup's
// buttons, the once-a-second chest monitor, the opening, and the counters.
#include "audio/SoundManager.h"
#include "core/savedata/UserDataManager.h"
#include "core/util/DebugHelper.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "menu/ChestRules.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuEffectsUIController.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/OpenChestNowPanelUIController.h"
#include "menu/view/VirtualMoneyStockUIController.h"
#include "menu/view/VirtualMoneyStocksUIController.h"
#include "progress/GameCompletion.h"
#include "services/AnalyticsManager.h"

namespace odlet {

namespace {

// An opening's flight: 1.6 s, turning up and to the right of the chest.
constexpr float OpeningFlowDuration = 1.6f;
// In reference units: each use passes through ScreenX or ScreenY, so the turn keeps its
// proportions on other screen sizes.
constexpr float OpeningTurnX = 300;
constexpr float OpeningTurnY = 450;
// A gift's money into a chest: 0.5 s, turning left, below for wood, above for gold.
constexpr float GiftFlowDuration = 0.5f;
constexpr float GiftTurnX = -200;
// Stored as a magnitude; AnimateMoneyIntoChest negates it for wood.
constexpr float GiftTurnY = 280;
// The chest monitor's beat.
constexpr float MonitorInterval = 1;

// Offsets authored for the 1080 x 1920 reference, in the screen's pixels.
float ScreenX(float reference) { return reference * float(engine::Screen::Width()) / 1080.0f; }
// Width and height scale separately: on a 540 x 960 screen a turn of 300 by 450 becomes 150 by
// 225, and a negative offset keeps its sign.
float ScreenY(float reference) { return reference * float(engine::Screen::Height()) / 1920.0f; }

} // namespace

void MenuUIController::OnWoodChestButtonClick() {
    if (PassGate(MenuControlEnum::WoodChest)) HandleChestPress(VirtualMoneyTypeEnum::Wood);
}

void MenuUIController::OnGoldChestButtonClick() {
    if (PassGate(MenuControlEnum::GoldChest)) HandleChestPress(VirtualMoneyTypeEnum::Gold);
}

// Expects the caller to have passed the gate already. The rule sees only whether the chest is
// empty and whether it is ready, and its answer leads to a refusal, an opening or the open-now
// popup.
void MenuUIController::HandleChestPress(VirtualMoneyTypeEnum type) {
    const ChestCollection& chests = UserDataManager::GameCompletion().ChestCollection();
    SoundManager* sound = Sound();
    switch (chest_rules::PressOf(chests.IsChestEmpty(type), chests.IsChestReady(type))) {
    case ChestPressEnum::Refuse:
        if (sound) sound->PlayErrorSound();
        if (_parts.Chests)
            if (ChestPanelUIController* chest = _parts.Chests->Chest(type)) chest->AlertRefuseInputWhenEmpty();
        break;
    case ChestPressEnum::Open:
        // The opening plays its own sound.
        StartRoutine(DoForceOpenChests(type == VirtualMoneyTypeEnum::Wood, type == VirtualMoneyTypeEnum::Gold));
        break;
    case ChestPressEnum::OfferOpenNow:
        if (sound) sound->PlayButtonSound();
        if (OpenChestNowPanelUIController* popup = _parts.OpenChestNow) {
            // The popup is made active first, because the display routine runs on the popup
            // itself.
            popup->GetGameObject()->SetActive(true);
            popup->StartRoutine(popup->DoDisplayPanel(type));
        }
        break;
    }
}

// Does not go through PassGate: the popup's own CanAct decides whether the press counts. The chest
// type and the price are both read from the popup, so the chest opened is the one it was displayed
// for.
void MenuUIController::OnAccelerateChestButtonClick() {
    OpenChestNowPanelUIController* popup = _parts.OpenChestNow;
    // A popup on its way out has already done what its buttons do.
    if (!popup || !popup->CanAct()) return;
    VirtualMoneyTypeEnum type = popup->ChestContentType();
    GameCompletion& record = UserDataManager::GameCompletion();
    int price = popup->NbCoinsToAccelerate();
    OpenNowPaymentEnum payment =
        chest_rules::PaymentOf(record.ChestCollection().IsChestReady(type), price, record.CoinStock());
    // The rule only compares the price with the stock; the transaction has the last word, and its
    // failure turns the payment into a refusal. The short-circuit keeps coins from being consumed
    // when the chest has become ready or the rule has already refused.
    if (payment == OpenNowPaymentEnum::PayThenOpen && !record.AttemptTransacConsumeCoins(price))
        payment = OpenNowPaymentEnum::Refused;
    if (payment == OpenNowPaymentEnum::Refused) {
        // Nothing is taken, the popup stays and the chest stays closed.
        if (SoundManager* sound = Sound()) sound->PlayErrorSound();
        popup->AlertNotEnoughCoins();
        return;
    }
    // Reached only once the payment is settled, since a refusal returns above and must leave the
    // popup usable.
    popup->TryAct();
    if (payment == OpenNowPaymentEnum::PayThenOpen) {
        // The coins have already left the record, so this only tells the counter: a price of 30 is
        // passed as -30. A chest that opens without payment skips both the counter and the
        // analytics event.
        AlertMoneyIsChanging(VirtualMoneyTypeEnum::Coin, -price);
        AnalyticsManager::LogVirtualCurrencySpendEvent("open_chest", float(price), "Coin");
    }
    // Neither routine is awaited: the popup hides on its own while the menu runs the opening.
    popup->StartRoutine(popup->DoHidePanel());
    StartRoutine(DoForceOpenChests(type == VirtualMoneyTypeEnum::Wood, type == VirtualMoneyTypeEnum::Gold));
}

void MenuUIController::OnDiscardOpenChestNowPopupButtonClick() {
    OpenChestNowPanelUIController* popup = _parts.OpenChestNow;
    // TryAct comes before the sound, so a press the popup no longer accepts is silent.
    if (!popup || !popup->TryAct()) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    popup->StartRoutine(popup->DoHidePanel());
}

bool MenuUIController::IsOpenChestNowShown() const { return _parts.OpenChestNow && _parts.OpenChestNow->IsShown(); }

// Stops any earlier monitor first, so there is one at a time and a second call amounts to a
// restart. The flag must be true before the routine starts, as the loop tests it on entry and
// would otherwise end at once.
void MenuUIController::StartMonitoringChests() {
    StopMonitoringChests();
    if (_parts.Chests) _parts.Chests->RefreshView();
    _monitorChests = true;
    _monitorChestsRoutine = StartRoutine(MonitorChests());
}

// May be called with no monitor running: an empty handle is skipped, and resetting it lets the
// next call do the same.
void MenuUIController::StopMonitoringChests() {
    _monitorChests = false;
    if (!_monitorChestsRoutine.IsEmpty()) StopRoutine(_monitorChestsRoutine);
    _monitorChestsRoutine.Reset();
}

// Updates the remaining seconds before redrawing them, with the first pass made before any wait.
// Only the time-based view is redrawn here; the full refresh belongs to StartMonitoringChests.
engine::Routine MenuUIController::MonitorChests() {
    engine::WaitSeconds interval{MonitorInterval};
    while (_monitorChests) {
        UserDataManager::GameCompletion().ChestCollection().UpdateNbSecondsLeft();
        if (_parts.Chests) _parts.Chests->RefreshTimeBasedView();
        co_await interval;
    }
}

// Leaves the monitor stopped when it ends; DoForceOpenChests restarts it after the transaction. If
// a needed panel is absent, the sound still plays and the opening goes on without a flight.
engine::Routine MenuUIController::DoFlyChestMoney(VirtualMoneyTypeEnum type, int content) {
    StopMonitoringChests();
    if (SoundManager* sound = Sound()) sound->PlayOpenChestSound();
    if (!_parts.Effects || !_parts.Chests || !_parts.MoneyStocks) co_return;
    co_await _parts.Effects->DoPopVirtualMoneyFlow(type, _parts.Chests->Chest(type),
                                                   _parts.MoneyStocks->VirtualMoneyStock(type), content,
                                                   OpeningFlowDuration, ScreenX(OpeningTurnX), ScreenY(OpeningTurnY));
}

// Plays the flights first, then commits the opening and refreshes the views. With both flags set,
// the gold flight starts only after the wood one has finished.
engine::Routine MenuUIController::DoForceOpenChests(bool openWoodChest, bool openGoldChest) {
    // No other control acts while the money flies.
    _listenToUserInput = false;
    GameCompletion& record = UserDataManager::GameCompletion();
    if (openWoodChest) co_await DoFlyChestMoney(VirtualMoneyTypeEnum::Wood, record.ChestCollection().NbWoodInChest());
    if (openGoldChest) {
        co_await DoFlyChestMoney(VirtualMoneyTypeEnum::Gold, record.ChestCollection().NbGoldInChest());
        // The gold-chest lesson ends with this opening; the flag is saved
        // with the chest's transaction below.
        if (chest_rules::GoldOpeningTeachesTheLesson(record.Tuto())) {
            record.Tuto().HasLearnedToOpenGoldChest = true;
            // Started without being awaited, so the transaction below does not wait for the lesson
            // to finish.
            StartRoutine(DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasOpenedGoldChest));
        }
    }
    // Comes after the flights because each one takes its amount from the chest's content in the
    // record.
    record.TransacOpenChests(openWoodChest, openGoldChest);
    StartMonitoringChests();
    RefreshMoneyCounters();
    if (chest_rules::OpeningRefreshesObjectiveCard(record.ObjectiveCollection())) RefreshObjectiveCard();
    _listenToUserInput = true;
}

void MenuUIController::RefreshObjectiveCard() {
    if (_parts.Objectives) _parts.Objectives->RefreshView();
}

void MenuUIController::RefreshMoneyCounters() {
    if (_parts.MoneyStocks) _parts.MoneyStocks->RefreshView();
}

void MenuUIController::RefreshChests() {
    if (_parts.Chests) _parts.Chests->RefreshView();
}

// Animation only: the record is not touched here. On a 960-high screen the turn is -140 for wood
// and 140 for gold.
void MenuUIController::AnimateMoneyIntoChest(VirtualMoneyTypeEnum type, int addedValue,
                                             IVirtualMoneyFlowOrigin* origin) {
    if (!_parts.Effects || !_parts.Chests) return;
    float turnY = type == VirtualMoneyTypeEnum::Wood ? -GiftTurnY : GiftTurnY;
    StartRoutine(_parts.Effects->DoPopVirtualMoneyFlow(type, origin, _parts.Chests->Chest(type), addedValue,
                                                       GiftFlowDuration, ScreenX(GiftTurnX), ScreenY(turnY)));
}

// The value is a signed change, not a new total; RefreshMoneyCounters is the call that redraws the
// counters without one.
void MenuUIController::AlertMoneyIsChanging(VirtualMoneyTypeEnum type, int addedValue) {
    if (_parts.MoneyStocks) _parts.MoneyStocks->AlertValueIsChanging(type, addedValue);
}

} // namespace odlet
