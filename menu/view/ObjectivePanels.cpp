// The objective card, the change modal and their two views.
#include "menu/view/ObjectivePanels.h"

#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/util/DebugHelper.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/GiftQueueRules.h"
#include "menu/view/GiftPanels.h"
#include "progress/GameCompletion.h"
#include "progress/Objectives.h"
#include "progress/VirtualMoneyPayout.h"
#include "progress/VirtualMoneyPurchaseLibrarySO.h"
#include "progress/VirtualMoneyPurchaseSO.h"

#include <vector>

namespace odlet {

namespace {

// Moves a panel vertically from wherever it stands now to y, leaving x alone. The tween is
// registered under the rect, which is how the panels' KillTarget calls find it. A missing rect
// yields a null tween.
engine::TweenPtr SlideY(engine::RectTransform* rect, float y, float duration, engine::EaseEnum ease) {
    if (!rect) return nullptr;
    // Two tweens on one rect would both write its y and pull the panel between two goals.
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.y; },
                                    [rect](float v) { rect->AnchoredPosition.y = v; }, y, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

void Show(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

// The sprite-library key of a reward's picture; empty for a type without one.
const char* RewardPicture(VirtualMoneyPayoutType type) {
    // Most keys repeat the enumerator's name, but the coin and the shard use other names, so a key
    // cannot be derived from the enumerator.
    switch (type) {
    case VirtualMoneyPayoutType::Booster_TimeFreeze: return "Booster_TimeFreeze";
    case VirtualMoneyPayoutType::Booster_Hint: return "Booster_Hint";
    case VirtualMoneyPayoutType::Booster_OdletBomb: return "Booster_OdletBomb";
    case VirtualMoneyPayoutType::Booster_FlipBunch: return "Booster_FlipBunch";
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedTime: return "GameModeToken_UnlimitedTime";
    case VirtualMoneyPayoutType::GameModeToken_UnlimitedFlip: return "GameModeToken_UnlimitedFlip";
    case VirtualMoneyPayoutType::VirtualMoney_Wood: return "VirtualMoney_Wood";
    case VirtualMoneyPayoutType::VirtualMoney_Gold: return "VirtualMoney_Gold";
    case VirtualMoneyPayoutType::VirtualMoney_Coin: return "VirtualMoney_Coin_Light";
    case VirtualMoneyPayoutType::Shard: return "NewShard";
    case VirtualMoneyPayoutType::PatternPackToken: return "PatternPackToken";
    }
    // RefreshView of the reward panel takes the empty key as a sign to leave the row's picture as
    // it is.
    return "";
}

// Takes a pointer to one of the SoundManager's methods, so the check for a missing manager lives
// in one place. Without a manager the call is silent.
void PlaySound(void (SoundManager::*play)()) {
    if (SoundManager* sound = PersistenceManager::SoundManager()) (sound->*play)();
}

} // namespace

std::string ObjectiveDescription(const IObjective& objective) {
    std::string pattern = engine::Localization::Main().Translate(objective.DescriptionKey());
    std::vector<engine::FormatArg> args;
    for (const GiftText& argument : objective.GetDescriptionArguments()) args.emplace_back(GiftTextOf(argument));
    // A text without arguments skips the formatter and is returned exactly as translated.
    if (args.empty()) return pattern;
    return engine::FormatList(pattern, args.data(), args.size());
}

// --- the two views -------------------------------------------------------------------------

void ObjectivePanelUIController::SetActive(bool active) { GetGameObject()->SetActive(active); }

// Fills the widgets without touching visibility; the owning panel calls SetActive separately.
void ObjectivePanelUIController::RefreshView(const IObjective& objective) {
    ShowGiftPicture(_previewImage, objective.GetPreview());
    if (_descriptionText) _descriptionText->SetText(ObjectiveDescription(objective));
    if (_progressText) _progressText->SetText(objective.GetProgressText());
}

void ObjectiveRewardPanelUIController::SetActive(bool active) { GetGameObject()->SetActive(active); }

void ObjectiveRewardPanelUIController::RefreshView(const IObjective& objective) {
    // A null reward means the objective has none at that index, and its row is then hidden.
    const VirtualMoneyPayout* first = objective.GetReward(0);
    const VirtualMoneyPayout* second = objective.GetReward(1);
    // Count and picture of a row are switched together, so a hidden row leaves no stray number
    // behind. A quantity of 3 reads "x3".
    auto showRow = [](const Row& row, const VirtualMoneyPayout* reward) {
        bool shown = reward != nullptr;
        if (row.Count) row.Count->GetGameObject()->SetActive(shown);
        if (row.Image) row.Image->GetGameObject()->SetActive(shown);
        if (!shown) return;
        if (row.Count) row.Count->SetText(engine::Format("x{0}", reward->Quantity()));
        std::string picture = RewardPicture(reward->PayoutType());
        if (!picture.empty()) ShowGiftPicture(row.Image, picture);
    };
    // With a shard first, the second row is hidden even if the objective has a second reward; with
    // coins first and a hint second, both rows show.
    showRow(_reward1, first);
    // A shard reward stands alone.
    showRow(_reward2, first && first->PayoutType() == VirtualMoneyPayoutType::Shard ? nullptr : second);
}

// --- the card ---------------------------------------------------------------------------------

void ObjectivesPanelUIController::Awake() {
    if (!_f.Panel) return;
    // The resting height must be recorded before the next line shifts the panel, or the offset
    // would become part of it. The panel then waits off screen and inactive until DoWaitShow.
    _rest = objective_card::CardRest::Park(_f.Panel->AnchoredPosition.y, engine::Screen::IsSafeAreaShorterThanScreen());
    _f.Panel->AnchoredPosition.y += _rest.OffsetYOutOfScreen;
    _f.Panel->GetGameObject()->SetActive(false);
}

bool ObjectivesPanelUIController::IsShown() const { return _f.Panel && _f.Panel->GetGameObject()->ActiveInHierarchy(); }

// CardOf makes the decisions and this method applies them, so the rules for what the card offers
// belong there and not here.
void ObjectivesPanelUIController::RefreshView() {
    const ObjectiveCollection& objectives = UserDataManager::GameCompletion().ObjectiveCollection();
    objective_card::CardView view = objective_card::CardOf(objectives);
    _isEmpty = view.IsEmpty;
    Show(_f.NoMoreObjectiveText, view.NoMoreObjectiveText);
    Show(_f.ReloadObjectiveButton, view.ReloadButton);
    Show(_f.GetRewardButton, view.RewardButton);
    if (_f.ActiveObjectivePanel) {
        IObjective* active = objectives.ActiveObjective();
        // The contents are filled in before the panel becomes visible, so the previous objective
        // does not flash up.
        if (view.ObjectiveView && active) _f.ActiveObjectivePanel->RefreshView(*active);
        _f.ActiveObjectivePanel->SetActive(view.ObjectiveView);
    }
}

// Brings the card up after an optional delay. The order is: update the objectives, decide whether
// a card is due, wait, fill the card, slide.
engine::Routine ObjectivesPanelUIController::DoWaitShow(float delay) {
    engine::TweenManager::KillTarget(_f.Panel);
    GameCompletion& record = UserDataManager::GameCompletion();
    // The check comes before CardOf, so an objective it adds already counts in the decision to
    // show the card.
    record.TransacCheckForNewObjective();
    objective_card::CardView view = objective_card::CardOf(record.ObjectiveCollection());
    if (view.Show == objective_card::ShowEnum::Hidden || !_f.Panel) co_return;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    _f.Panel->GetGameObject()->SetActive(true);
    // The objectives may have changed during the delay, so the state is read again instead of
    // taken from the view above. The slide below needs the current value, because the shown height
    // depends on whether the card is empty.
    _isEmpty = objective_card::CardOf(record.ObjectiveCollection()).IsEmpty;
    RefreshView();
    co_await engine::WaitTween{SlideY(_f.Panel, _rest.ShownY(_isEmpty), ShowDuration, engine::EaseEnum::OutExpo)};
}

// Slides the card out and waits for the end. IsShown stays true during the slide, because the
// object is still active until the last line.
engine::Routine ObjectivesPanelUIController::DoWaitHide() {
    if (!_f.Panel) co_return;
    engine::TweenManager::KillTarget(_f.Panel);
    if (!_f.Panel->GetGameObject()->ActiveInHierarchy()) co_return;
    co_await engine::WaitTween{SlideY(_f.Panel, _rest.HiddenY(), HideDuration, engine::EaseEnum::InExpo)};
    // Deactivating any earlier would make the card vanish instead of slide out.
    _f.Panel->GetGameObject()->SetActive(false);
}

// --- the change modal ----------------------------------------------------------------------

void ReloadObjectivePanelUIController::Awake() {
    if (_f.Background) _f.Background->Alpha = 0;
    if (!_f.Panel) return;
    // The offset is half the reference height plus half the panel's height, downwards. With a
    // height of 960 it is -960 * (0.5 + 1) = -1440, which takes a centred panel fully below the
    // lower edge.
    _offsetYOutOfScreen = -ReferenceHeight * 0.5f * (_f.Panel->SizeDelta.y / ReferenceHeight + 1);
    _f.Panel->AnchoredPosition.y += _offsetYOutOfScreen;
    // Recorded after the shift, so this is the parked position and not the one the player sees.
    // With the panel laid out at y = 0 and an offset of -1440 it holds -1440; DoDisplayPanel
    // subtracts the offset to return to 0.
    _initialPosY = _f.Panel->AnchoredPosition.y;
    if (_f.BuyPriceText && ConfigRegistry::VirtualMoneyPurchaseLibrary)
        if (const VirtualMoneyPurchaseSO* reload = ConfigRegistry::VirtualMoneyPurchaseLibrary->ReloadObjective())
            _f.BuyPriceText->SetText(std::to_string(reload->Price()));
}

bool ReloadObjectivePanelUIController::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

// A claim and not a mere query: a true result uses up the free change of this display, so a second
// tap gets false. DoDisplayPanel opens the next claim.
bool ReloadObjectivePanelUIController::TryFreeChange() {
    // Only while the free part is on offer.
    if (_hasChanged || !IsShown() || !_f.FreeReloadPanel || !_f.FreeReloadPanel->ActiveSelf()) return false;
    _hasChanged = true;
    return true;
}

void ReloadObjectivePanelUIController::RefreshView() {
    objective_card::ReloadView view = objective_card::ReloadOf(UserDataManager::GameCompletion().ObjectiveCollection());
    _isEmpty = view.IsEmpty;
    Show(_f.NoMoreObjectiveText, view.NoMoreObjectiveText);
    IObjective* active = UserDataManager::GameCompletion().ObjectiveCollection().ActiveObjective();
    if (_f.ActiveObjectivePanel) {
        if (view.ObjectiveView && active) _f.ActiveObjectivePanel->RefreshView(*active);
        _f.ActiveObjectivePanel->SetActive(view.ObjectiveView);
    }
    if (_f.ActiveObjectiveRewardPanel) {
        if (view.ObjectiveView && active) _f.ActiveObjectiveRewardPanel->RefreshView(*active);
        _f.ActiveObjectiveRewardPanel->SetActive(view.ObjectiveView);
    }
    if (_f.BuyReloadPanel) _f.BuyReloadPanel->SetActive(view.BuyPart);
    // This also decides whether the free change can be claimed, since TryFreeChange looks at the
    // active state of this very object.
    if (_f.FreeReloadPanel) _f.FreeReloadPanel->SetActive(view.FreePart);
}

// Opens the modal in two steps, first the background and then the panel, each lasting Duration:
// 0.2 + 0.2 = 0.4 seconds. Without a background the panel slides at once.
engine::Routine ReloadObjectivePanelUIController::DoDisplayPanel() {
    GetGameObject()->SetActive(true);
    _isHiding = false;
    _hasChanged = false;
    if (engine::CanvasGroup* bg = _f.Background) {
        engine::TweenManager::KillTarget(bg);
        co_await engine::WaitTween{
            engine::TweenManager::To([bg] { return bg->Alpha; }, [bg](float a) { bg->Alpha = a; }, 1, Duration)
                ->SetTarget(bg)};
    }
    PlaySound(&SoundManager::PlayPopupAppearSound);
    engine::TweenManager::KillTarget(_f.Panel);
    // The objective may have changed since the last display, so the contents are renewed while the
    // panel is still off screen.
    RefreshView();
    co_await engine::WaitTween{
        SlideY(_f.Panel, _initialPosY - _offsetYOutOfScreen, Duration, engine::EaseEnum::OutExpo)};
}

engine::Routine ReloadObjectivePanelUIController::DoHidePanel() {
    // Both flags are set before the first wait, so neither a free change nor a purchase can start
    // while the panel slides out.
    _isHiding = true;
    _hasChanged = true;
    if (engine::CanvasGroup* bg = _f.Background) {
        engine::TweenManager::KillTarget(bg);
        // This fade is not awaited, unlike the one in DoDisplayPanel, so background and panel
        // leave together in 0.2 seconds.
        engine::TweenManager::To([bg] { return bg->Alpha; }, [bg](float a) { bg->Alpha = a; }, 0, Duration)
            ->SetTarget(bg);
    }
    engine::TweenManager::KillTarget(_f.Panel);
    co_await engine::WaitTween{
        SlideY(_f.Panel, _initialPosY + _offsetYOutOfScreen, Duration, engine::EaseEnum::InExpo)};
    // From here the inactive object makes IsShown false, so the flag is no longer needed.
    // _hasChanged stays true until the next display.
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

// Runs the purchase set through SetBuyReload. A tap during the slide out is ignored.
void ReloadObjectivePanelUIController::OnBuyReloadButtonClick() {
    if (!IsShown()) return;
    // Calling an empty std::function would throw, so an unset purchase is answered with a warning
    // and the error sound.
    if (!_buyReload) {
        DebugHelper::LogWarning("(ReloadObjectivePanel) No purchase of the objective change is wired");
        PlaySound(&SoundManager::PlayErrorSound);
        return;
    }
    PlaySound(&SoundManager::PlayButtonSound);
    _buyReload();
}

} // namespace odlet
