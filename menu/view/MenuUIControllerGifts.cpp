// The menu's gifts and objectives: the gift queue's reveal, its requests to
// animate the menu, the objective card, its reward and its reload panel.
#include "audio/SoundManager.h"
#include "core/savedata/UserDataManager.h"
#include "engine/routine/Waits.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/Tutorial.h"

namespace odlet {

// Objective rewards and gifts run as coroutines that keep _listenToUserInput off while their
// panels move. Redeeming takes the objective card away, plays the gift queue, then either hands
// over to a tutorial step or brings the card back. While the queue is on screen, a subscription
// held for just that time turns its animate requests into chest, counter and deck slot animations.
// The reload panel and the card swap places, and input stays off from the panel's opening until
// its closing routine ends.
engine::Routine MenuUIController::DoWaitReceiveGift() {
    ReceiveGiftPanelUIController* queue = _parts.ReceiveGift;
    // With no gift to show, the routine still takes one frame before it ends, and no subscription
    // is made.
    if (!UserDataManager::PlayerHasAwaitingGift() || !queue) {
        co_await engine::NextFrame{};
        co_return;
    }
    _giftAnimateSubscription =
        queue->OnRequestAnimateMenuPanelEvent.Subscribe([this](const void*, const AnimateMenuPanelEventArgs& e) {
            ReceiveGiftPanel_OnRequestAnimateMenuPanelEvent(e);
        });
    co_await queue->DoDisplayPanel();
    queue->OnRequestAnimateMenuPanelEvent.Unsubscribe(_giftAnimateSubscription);
    _giftAnimateSubscription = 0;
    RefreshMoneyCounters();
    RefreshChests();
}

void MenuUIController::ReceiveGiftPanel_OnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& e) {
    switch (e.AnimateMenuPanelType) {
    case AnimateMenuPanelEventArgsEnum::None: break;
    case AnimateMenuPanelEventArgsEnum::Chest:
        AnimateMoneyIntoChest(e.VirtualMoneyType, e.AddedValue,
                              _parts.ReceiveGift ? _parts.ReceiveGift->CurrentGiftPanelUIController() : nullptr);
        break;
    case AnimateMenuPanelEventArgsEnum::VirtualMoney: AlertMoneyIsChanging(e.VirtualMoneyType, e.AddedValue); break;
    case AnimateMenuPanelEventArgsEnum::UnlockDeckSlot: StartAlertNewSlotIsUnlocking(); break;
    case AnimateMenuPanelEventArgsEnum::ForcePatternPackInDeck:
        StartAlertForcePatternPackInEmptySlot(e.PatternPackID);
        break;
    }
}

void MenuUIController::OnReloadObjectiveButtonClick() {
    if (!PassGate(MenuControlEnum::ReloadObjective) || !_parts.ReloadObjective) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    StartRoutine(DoShowReloadObjectivePanel(true));
}

void MenuUIController::OnGetObjectiveRewardButtonClick() {
    if (!PassGate(MenuControlEnum::GetObjectiveReward)) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    StartRoutine(DoWaitRedeemObjectiveReward());
}

void MenuUIController::OnCancelReloadObjectiveButtonClick() {
    // PassGate is not asked here: opening the panel has turned _listenToUserInput off, so the
    // panel's own state decides whether the press counts.
    if (!IsReloadObjectivePanelShown()) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    StartRoutine(DoShowReloadObjectivePanel(false));
}

void MenuUIController::OnReplaceObjectiveForFreeButtonClick() {
    // Once per display: a second press while the panel leaves changes nothing.
    if (!_parts.ReloadObjective || !_parts.ReloadObjective->TryFreeChange()) return;
    if (SoundManager* sound = Sound()) sound->PlayButtonSound();
    UserDataManager::GameCompletion().TransacMoveToNextObjective();
    StartRoutine(DoShowReloadObjectivePanel(false));
}

engine::Routine MenuUIController::DoShowReloadObjectivePanel(bool show) {
    ReloadObjectivePanelUIController* reload = _parts.ReloadObjective;
    if (!reload) co_return;
    if (show) {
        _listenToUserInput = false;
        // The card's exit is started but not awaited, so it leaves while the panel enters; closing
        // runs in sequence, the panel first and then the card.
        if (_parts.Objectives) StartRoutine(_parts.Objectives->DoWaitHide());
        co_await reload->DoDisplayPanel();
        co_return;
    }
    // Closing a panel that is not shown must leave _listenToUserInput alone, since a purchase
    // event can call this with false while some other routine holds input off.
    if (!reload->IsShown()) co_return;
    co_await reload->DoHidePanel();
    if (_parts.Objectives) co_await _parts.Objectives->DoWaitShow(0.2f);
    _listenToUserInput = true;
}

engine::Routine MenuUIController::DoWaitRedeemObjectiveReward() {
    _listenToUserInput = false;
    GameCompletion& record = UserDataManager::GameCompletion();
    // Both flags are read before the reward is redeemed. With the gold flag set and the shards
    // flag not, the mask is still hidden; once both are set this call is skipped.
    if (!record.Tuto().HasRedeemedCollectGoldObjective || !record.Tuto().HasRedeemedCollectMissingShardsObjective)
        HideTutorialMask(MenuInputModeEnum::RedeemObjectiveRewardOnly);
    record.TransacRedeemObjectiveReward();
    if (_parts.Objectives) co_await _parts.Objectives->DoWaitHide();
    co_await DoWaitReceiveGift();
    const Tutorial& tutorial = record.Tuto();
    // Gold is tested first, so with both rewards redeemed and neither lesson learned the chest
    // lesson runs. That step can lead back into this routine through HasOpenedGoldChest.
    if (tutorial.HasRedeemedCollectGoldObjective && !tutorial.HasLearnedToOpenGoldChest) {
        co_await DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasRedeemedCollectGoldObjectiveReward);
    } else if (tutorial.HasRedeemedCollectMissingShardsObjective && !tutorial.HasLearnedToSwapPackInDeck) {
        co_await DoWaitValidateTutorialStep(TutorialStepValidationEnum::HasRedeemedCollectMissingShardsObjectiveReward);
    } else {
        // No lesson follows this reward: a reward lesson ends here.
        if (_userInputFilter == MenuInputModeEnum::RedeemObjectiveRewardOnly)
            _userInputFilter = MenuInputModeEnum::NoFilter;
        if (_parts.Objectives) co_await _parts.Objectives->DoWaitShow(0.2f);
    }
    _listenToUserInput = true;
}

void MenuUIController::StartObjectivesShow(float delay) {
    if (_parts.Objectives) StartRoutine(_parts.Objectives->DoWaitShow(delay));
}

bool MenuUIController::IsReloadObjectivePanelShown() const {
    return _parts.ReloadObjective && _parts.ReloadObjective->IsShown();
}

} // namespace odlet
