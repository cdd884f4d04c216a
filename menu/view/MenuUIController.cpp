// The menu screen's core: creation, the start sequence, the gate, the play
// buttons, the back key and the hand-over to the game scene.
#include "menu/view/MenuUIController.h"

#include "audio/SoundManager.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/view/ApplicationHelper.h"
#include "core/widgets/SmallVisuals.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuStartRules.h"
#include "menu/view/MenuWidgets.h"
#include "progress/GameCompletion.h"
#include "progress/Tutorial.h"

namespace odlet {

namespace {

// The left menu waits this far left of its place until the sequence slides it in.
constexpr float LeftMenuHiddenOffset = 300;
constexpr float LeftMenuSlideDuration = 0.8f;
// The play button beats this long once the gate opens (six beats).
constexpr double PlayBumpSeconds = 2.4;
// The main tutorial step from which the menu runs without lessons.
constexpr int LastTutorialStep = 6;

void MoveLeftMenuX(engine::RectTransform* menu, float x, float duration) {
    engine::TweenManager::KillTarget(menu);
    if (duration <= 0) {
        menu->AnchoredPosition.x = x;
        return;
    }
    engine::TweenManager::To([menu] { return menu->AnchoredPosition.x; },
                             [menu](float v) { menu->AnchoredPosition.x = v; }, x, duration)
        ->SetEase(engine::EaseEnum::OutExpo)
        ->SetTarget(menu);
}

} // namespace

MenuUIController::MenuUIController(const Parts& parts) : _parts(parts) {}

SoundManager* MenuUIController::Sound() const { return PersistenceManager::SoundManager(); }

void MenuUIController::Awake() {
    _userInputFilter = MenuInputModeEnum::NoFilter;
    _listenToUserInput = false;
    if (_parts.LeftMenu) {
        _initialLeftMenuPositionX = _parts.LeftMenu->AnchoredPosition.x;
        MoveLeftMenuX(_parts.LeftMenu, _initialLeftMenuPositionX - LeftMenuHiddenOffset, 0);
    }
    SubscribeToPurchases();
}

void MenuUIController::Start() { StartRoutine(DoStartSequence()); }

void MenuUIController::OnDestroy() {
    StopMonitoringChests();
    UnsubscribeFromPurchases();
}

bool MenuUIController::PassGate(MenuControlEnum control, int index, int place) {
    if (!_listenToUserInput) return false;
    if (menu_gate::Admits(control, _userInputFilter, index, place)) return true;
    if (menu_gate::RefusalOf(control) == MenuRefusalEnum::ErrorSound)
        if (SoundManager* sound = Sound()) sound->PlayErrorSound();
    return false;
}

engine::Routine MenuUIController::DoStartSequence() {
    if (SoundManager* sound = Sound()) sound->StopMusic();
    ApplicationHelper::SetActiveScene(GetGameObject()->GetScene());

    // The first two tutorial games go straight on, behind the fast
    // transition, with the packs they need in the deck.
    int step = UserDataManager::GameCompletion().Tuto().Step();
    if (step == 0 || step == 1) {
        UserDataManager::TransacForceAcquirePackInDeck(step + 1);
        HandleInputStartGame(PatchworkTypeEnum::RegularTriangles, true);
        co_return;
    }

    StartMonitoringChests();
    StartPatternPanelSetup();
    co_await engine::WaitSeconds{0.3f};

    if (SoundManager* sound = Sound()) sound->PlayMenuTheme();
    StartSkipperStripShow(0.8f);
    if (_parts.LeftMenu) MoveLeftMenuX(_parts.LeftMenu, _initialLeftMenuPositionX, LeftMenuSlideDuration);

    co_await DoWaitReceiveGift();

    if (UserDataManager::GameCompletion().Tuto().Step() < LastTutorialStep) {
        co_await DoWaitValidateTutorialStep(TutorialStepValidationEnum::OnMenuStart);
    } else {
        StartObjectivesShow(0.8f);
        _userInputFilter = MenuInputModeEnum::NoFilter;
        AskForNotificationsOnce();
        AskForRatingOnce();
    }
    _listenToUserInput = true;
    _hasFinishedStartSequence = true;
}

void MenuUIController::Update() {
    RefreshSkipperStrip();
    RefreshPlayBump();
    FollowTutorialTarget();
    if (!ApplicationHelper::IsSceneCurrent(SceneNames::Menu) || !engine::Input::IsBackKeyReleased()) return;
    ManageBackKey();
}

// The play button beats for a moment once the menu is open to the player,
// and all along a lesson that asks for play; otherwise it rests, so a still
// menu draws nothing.
void MenuUIController::RefreshPlayBump() {
    if (!_parts.PlayBump) return;
    const double now = engine::Time::TimeSinceStart();
    if (_listenToUserInput && _gateOpenedAt < 0) _gateOpenedAt = now;
    const bool calling = _listenToUserInput && (_userInputFilter == MenuInputModeEnum::StartNewGameOnly ||
                                                now - _gateOpenedAt < PlayBumpSeconds);
    if (_parts.PlayBump->IsEnabled() != calling) _parts.PlayBump->SetEnabled(calling);
}

void MenuUIController::ManageBackKey() {
    menu_rules::MenuBackKeyState state;
    state.ReloadObjectiveShown = IsReloadObjectivePanelShown();
    state.SettingsShown = IsSettingsShown();
    state.ShopOpen = IsShopOpen();
    state.BrowserShown = IsBrowserShown();
    state.RatingShown = IsRatingShown();
    switch (menu_rules::BackKeyActionFor(state)) {
    case menu_rules::MenuBackKeyActionEnum::HideReloadObjective: StartRoutine(DoShowReloadObjectivePanel(false)); break;
    case menu_rules::MenuBackKeyActionEnum::HideSettings: OnDiscardSettingsPopupButtonClick(); break;
    case menu_rules::MenuBackKeyActionEnum::BackFromShop: BackFromShop(); break;
    case menu_rules::MenuBackKeyActionEnum::CloseBrowser: OnCloseBrowseCollectionButtonClick(); break;
    case menu_rules::MenuBackKeyActionEnum::Quit: engine::Application::Quit(); break;
    case menu_rules::MenuBackKeyActionEnum::Nothing: break;
    }
}

void MenuUIController::OnPlayButtonClick() {
    // The main play button always starts regular triangles.
    if (PassGate(MenuControlEnum::Play)) HandleInputStartGame(GameListUIController::GetSelectedPatchworkType(), false);
}

void MenuUIController::OnPlayTrianglePatchworkButtonClick() {
    if (PassGate(MenuControlEnum::PlayTrianglePatchwork))
        HandleInputStartGame(PatchworkTypeEnum::RegularTriangles, false);
}

void MenuUIController::OnPlayPhyllotaxiePatchworkButtonClick() {
    if (PassGate(MenuControlEnum::PlayPhyllotaxiePatchwork))
        HandleInputStartGame(PatchworkTypeEnum::Phyllotaxie, false);
}

void MenuUIController::OnCoinButtonClick() {
    // The coin counter is a control of its own, but it does nothing.
    PassGate(MenuControlEnum::Coin);
}

void MenuUIController::HandleInputStartGame(PatchworkTypeEnum patchworkType, bool forceHideASAP) {
    UserDataManager::LastChosenPatchworkType = patchworkType;
    StartRoutine(DoWaitGoToGameScene(forceHideASAP));
}

engine::Routine MenuUIController::DoWaitGoToGameScene(bool forceHideASAP) {
    SoundManager* sound = Sound();
    if (sound) {
        sound->StopMusic();
        sound->GenerateMusic();
    }
    TransitionUIController* transition = PersistenceManager::TransitionUIController();
    if (!transition) co_return;
    if (forceHideASAP) {
        co_await transition->DoWaitTransitionHideSceneASAPAndLoadScene(SceneNames::Game);
    } else {
        if (sound) sound->PlayPlaySound();
        co_await transition->DoWaitTransitionBetweenScenesAndLoadScene(SceneNames::Game);
    }
}

} // namespace odlet
