// The menu screen's controller, between games: the start sequence (music,
// the tutorial's short-cut into the first games, the chest monitor, the
// panels, the waiting gifts, the objective, the one-time requests for
// notifications and a rating), the input gate, every menu button, the back
// key, the gift queue's requests to animate, the virtual-money purchases,
// and the hand-over to the game scene.
//
// Its work is split by area over several source files: the core here and in
// MenuUIController.cpp, the chests and money in MenuUIControllerChests.cpp,
// the pattern panel, browser and purchase of packs in
// MenuUIControllerPacks.cpp, gifts and objectives in
// MenuUIControllerGifts.cpp, the shop and the skipper strip in
// MenuUIControllerShop.cpp. The panels are made by MenuScreenBuilder and
// handed over in Parts.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/MenuInputGate.h"
#include "progress/AnimateMenuPanelEventArgs.h"
#include "progress/ProgressEnums.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace odlet {

class AchievementsButtonUIController;
class BrowseCollectionPanelUIController;
class BumpingController;
class ChestsPanelUIController;
class GameListUIController;
class IVirtualMoneyFlowOrigin;
class MenuEffectsUIController;
class ObjectivesPanelUIController;
class OpenChestNowPanelUIController;
class OwnedPackUIController;
class PatternPanelUIController;
class RateGamePanelUIController;
class ReceiveGiftPanelUIController;
class ReloadObjectivePanelUIController;
class SettingsPanelUIController;
class SkipperStockPanelUIController;
class SoundManager;
class TutorialBottomPanelUIController;
class TutorialMaskUIController;
class VirtualMoneyStocksUIController;

class MenuUIController : public engine::Component {
public:
    // The menu tutorial's steps.
    enum class TutorialStepValidationEnum {
        OnMenuStart = 0,
        HasOpenedPatternPanel = 1,
        HasBoughtFirstPatternPack = 2,
        HasSelectedNewlyBoughtPatternPack = 3,
        HasSwapPatternInDeck = 4,
        HasClosedPatternPanel = 5,
        HasPutAThirdPackInDeck = 6,
        HasOpenedPatternPanelViaNewSlot = 7,
        HasRedeemedCollectGoldObjectiveReward = 8,
        HasOpenedGoldChest = 9,
        HasRedeemedCollectMissingShardsObjectiveReward = 10,
    };

    // Everything the screen's builder made; a part left out is skipped.
    struct Parts {
        ChestsPanelUIController* Chests = nullptr;
        ObjectivesPanelUIController* Objectives = nullptr;
        GameListUIController* GameList = nullptr;
        PatternPanelUIController* PatternPanel = nullptr;
        SkipperStockPanelUIController* SkipperStock = nullptr;
        VirtualMoneyStocksUIController* MoneyStocks = nullptr;
        MenuEffectsUIController* Effects = nullptr;
        OpenChestNowPanelUIController* OpenChestNow = nullptr;
        ReceiveGiftPanelUIController* ReceiveGift = nullptr;
        ReloadObjectivePanelUIController* ReloadObjective = nullptr;
        BrowseCollectionPanelUIController* BrowseCollection = nullptr;
        SettingsPanelUIController* Settings = nullptr;
        RateGamePanelUIController* RateGame = nullptr;
        engine::RectTransform* LeftMenu = nullptr;
        AchievementsButtonUIController* Achievements = nullptr;
        engine::RectTransform* PlayButton = nullptr;
        // The play button's beat, which calls for a tap.
        BumpingController* PlayBump = nullptr;
        // The lessons' message strip, and a spotlight per input mode (none for NoFilter).
        TutorialBottomPanelUIController* TutorialMessage = nullptr;
        std::array<TutorialMaskUIController*, MenuInputModeCount> TutorialMasks{};
    };

    explicit MenuUIController(const Parts& parts);

    const Parts& Panels() const { return _parts; }

    // --- the gate -----------------------------------------------------------------
    bool ListenToUserInput() const { return _listenToUserInput; }
    void SetListenToUserInput(bool listen) { _listenToUserInput = listen; }
    MenuInputModeEnum UserInputFilter() const { return _userInputFilter; }
    void SetUserInputFilter(MenuInputModeEnum mode) { _userInputFilter = mode; }
    // A gated control's first step: true when the press may act; a refused
    // press plays the error sound or nothing, as the gate's table says.
    bool PassGate(MenuControlEnum control, int index = -1, int place = -1);

    // --- the core: play, settings, achievements, coins (MenuUIController.cpp) ------
    void OnPlayButtonClick();
    void OnPlayTrianglePatchworkButtonClick();
    void OnPlayPhyllotaxiePatchworkButtonClick();
    void OnSettingsButtonClick();
    void OnAchievementsButtonClick();
    void OnCoinButtonClick();
    void OnDiscardSettingsPopupButtonClick();
    void HandleInputStartGame(PatchworkTypeEnum patchworkType, bool forceHideASAP);
    engine::Routine DoWaitGoToGameScene(bool forceHideASAP);
    bool IsSettingsShown() const;
    bool IsRatingShown() const;
    // The start sequence has run to its end (the gate opened once).
    bool HasFinishedStartSequence() const { return _hasFinishedStartSequence; }

    // --- chests and money (MenuUIControllerChests.cpp) ------------------------------
    void OnWoodChestButtonClick();
    void OnGoldChestButtonClick();
    void OnAccelerateChestButtonClick();
    void OnDiscardOpenChestNowPopupButtonClick();
    void StartMonitoringChests();
    void StopMonitoringChests();
    engine::Routine DoForceOpenChests(bool openWoodChest, bool openGoldChest);
    void RefreshMoneyCounters();
    void RefreshChests();
    // A gift part fills a chest: money flies from the gift panel to the chest.
    void AnimateMoneyIntoChest(VirtualMoneyTypeEnum type, int addedValue, IVirtualMoneyFlowOrigin* origin);
    // A gift part adds to a stock: its counter rolls.
    void AlertMoneyIsChanging(VirtualMoneyTypeEnum type, int addedValue);
    // The chest monitor is running.
    bool IsMonitoringChests() const { return _monitorChests; }
    // The open-now popup is shown: the back key closes it
    // (OnDiscardOpenChestNowPopupButtonClick) before anything else.
    bool IsOpenChestNowShown() const;

    // --- the pattern panel, browser and buying packs (MenuUIControllerPacks.cpp) -----
    void OnPatternPanel_FoldButtonClick();
    void OnPatternPanel_DeckItemButtonClick(int deckItemIndex);
    void OnPatternPanel_DeckItemSelectedButtonClick();
    void OnOwnedPackButtonClick(OwnedPackUIController* ownedPack, int subCollectionIndex, int itemIndex);
    void OnBrowseWoodCollectionButtonClick();
    void OnBrowseWoodAndGoldCollectionButtonClick();
    void OnBrowseGoldCollectionButtonClick();
    void OnBrowseSpecialCollectionButtonClick();
    void OnBrowseCollectionButtonClick(PackTypeEnum packType);
    void OnBuyPatternPackButtonClick();
    void OnCloseBrowseCollectionButtonClick();
    void StartPatternPanelSetup();
    bool IsBrowserShown() const;
    void StartAlertNewSlotIsUnlocking();
    void StartAlertForcePatternPackInEmptySlot(const std::string& packID);

    // --- gifts and objectives (MenuUIControllerGifts.cpp) ---------------------------
    engine::Routine DoWaitReceiveGift();
    void ReceiveGiftPanel_OnRequestAnimateMenuPanelEvent(const AnimateMenuPanelEventArgs& e);
    void OnReloadObjectiveButtonClick();
    void OnGetObjectiveRewardButtonClick();
    void OnCancelReloadObjectiveButtonClick();
    void OnReplaceObjectiveForFreeButtonClick();
    engine::Routine DoShowReloadObjectivePanel(bool show);
    engine::Routine DoWaitRedeemObjectiveReward();
    void StartObjectivesShow(float delay);
    bool IsReloadObjectivePanelShown() const;

    // --- the menu tutorial (MenuUIControllerTutorial.cpp) ---------------------------
    // Performs a lesson's step: hides the spotlight of the control just used,
    // sets the next input mode and shows the next spotlight.
    engine::Routine DoWaitValidateTutorialStep(TutorialStepValidationEnum validationStep);
    // The spotlight of the lesson in that mode (null for NoFilter).
    TutorialMaskUIController* TutorialMask(MenuInputModeEnum mode) const;
    // The control the lesson in that mode asks for, as the spotlight
    // surrounds it (null for NoFilter, or when the control is not built).
    engine::RectTransform* TutorialTarget(MenuInputModeEnum mode) const;

    // --- the shop and the skipper strip (MenuUIControllerShop.cpp) ------------------
    void OnShopButtonClick();
    void OnSkipperStockButtonClick();
    engine::Routine DoOpenShop(ShopFilterEnum shopFilter);
    void StartSkipperStripShow(float duration);
    void RefreshSkipperStrip();
    bool IsShopOpen() const;
    void BackFromShop();
    void SubscribeToPurchases();
    void UnsubscribeFromPurchases();
    void PurchaseController_OnVirtualMoneyItemPurchasedEvent(const VirtualMoneyPurchaseEventArgs& e);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DoStartSequence();
    void AskForNotificationsOnce();
    void AskForRatingOnce();
    void ManageBackKey();
    SoundManager* Sound() const;

    Parts _parts;
    float _initialLeftMenuPositionX = 0;
    bool _listenToUserInput = false;
    MenuInputModeEnum _userInputFilter = MenuInputModeEnum::NoFilter;
    bool _hasFinishedStartSequence = false;
    // When the gate first opened, for the play button's beat.
    double _gateOpenedAt = -1;
    void RefreshPlayBump();

    // The chest monitor and the chests' helpers (MenuUIControllerChests.cpp).
    engine::Routine MonitorChests();
    void HandleChestPress(VirtualMoneyTypeEnum type);
    engine::Routine DoFlyChestMoney(VirtualMoneyTypeEnum type, int content);
    void RefreshObjectiveCard();
    engine::RoutineHandle _monitorChestsRoutine;
    bool _monitorChests = false;
    // The lessons (MenuUIControllerTutorial.cpp).
    engine::Routine DoTutorialMenuStart();
    void StartTutorialLesson(MenuInputModeEnum mode, float maskDelay);
    engine::Routine DoShowTutorialLesson(MenuInputModeEnum mode, float maskDelay);
    void HideTutorialMask(MenuInputModeEnum mode);
    // The shown spotlight stays on its control, which may slide or scroll.
    void FollowTutorialTarget();
    engine::Routine DoDisplayTutorialBlockingMessage(const std::string& term);
    // The swap (or the added pack) is learned: one main step on, saved at once.
    void CompletePackLesson(bool swapLesson);
    // The purchases' subscription (MenuUIControllerShop.cpp).
    int _purchaseSubscription = 0;
    // The gift queue's requests while it reveals (MenuUIControllerGifts.cpp).
    int _giftAnimateSubscription = 0;
};

} // namespace odlet
