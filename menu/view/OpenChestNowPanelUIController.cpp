// The open-now popup.
#include "menu/view/OpenChestNowPanelUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/ChestRules.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"

namespace odlet {

namespace {

// Moves the popup sideways from its present x and leaves y alone, which DoDisplayPanel sets per
// chest. The rect must not be null here; both callers check it first.
engine::TweenPtr SlideX(engine::RectTransform* rect, float x, float duration, engine::EaseEnum ease) {
    engine::TweenManager::KillTarget(rect);
    return engine::TweenManager::To([rect] { return rect->AnchoredPosition.x; },
                                    [rect](float v) { rect->AnchoredPosition.x = v; }, x, duration)
        ->SetEase(ease)
        ->SetTarget(rect);
}

// The picture of a currency: the sprite library's, else our own.
std::shared_ptr<engine::Sprite> CurrencySprite(const std::string& name, const char* fallback) {
    // Both an empty name and a name the loader has no sprite for end at the fallback.
    if (!name.empty())
        if (auto sprite = engine::SpriteLoader::Get(name)) return sprite;
    return engine::SpriteLoader::Get(fallback);
}

} // namespace

OpenChestNowPanelUIController::OpenChestNowPanelUIController(Views views)
    : _panelTransform(views.Panel), _contentCountText(views.ContentCount), _contentImage(views.ContentImage),
      _nbCoinToAccelerateText(views.NbCoinToAccelerate), _offsetYWood(views.OffsetYWood),
      _offsetYGold(views.OffsetYGold), _woodSprite(std::move(views.WoodSprite)),
      _goldSprite(std::move(views.GoldSprite)) {}

void OpenChestNowPanelUIController::Awake() {
    _monitorAccelerateChest = false;
    if (!_panelTransform) return;
    // The height is recorded as laid out, but x after its shift below. So _initialPosY is the base
    // for the chest offsets, while _initialPosX is the parked position off screen.
    _initialPosY = _panelTransform->AnchoredPosition.y;
    _panelTransform->AnchoredPosition.x += _offsetXOutOfScreen;
    _initialPosX = _panelTransform->AnchoredPosition.x;
}

// The object stays active while it slides out, so the flag is needed to count that time as not
// shown.
bool OpenChestNowPanelUIController::IsShown() const { return GetGameObject()->ActiveInHierarchy() && !_isHiding; }

bool OpenChestNowPanelUIController::CanAct() const { return !_hasActed && IsShown(); }

// Grants one action per display: the first call claims it and later ones get false until
// DoDisplayPanel clears the flag. CanAct asks the same without claiming.
bool OpenChestNowPanelUIController::TryAct() {
    if (!CanAct()) return false;
    _hasActed = true;
    return true;
}

engine::Routine OpenChestNowPanelUIController::DoDisplayPanel(VirtualMoneyTypeEnum chestContentType) {
    GetGameObject()->SetActive(true);
    _isHiding = false;
    _hasActed = false;
    _chestContentType = chestContentType;
    bool gold = chestContentType == VirtualMoneyTypeEnum::Gold;
    // Computed from the recorded height and not the current one, so offsets do not add up when
    // wood and gold chests are shown in turn.
    if (_panelTransform) _panelTransform->AnchoredPosition.y = _initialPosY + (gold ? _offsetYGold : _offsetYWood);
    if (_contentImage)
        _contentImage->SetSprite(gold ? CurrencySprite(_goldSprite, "menu_money_gold")
                                      : CurrencySprite(_woodSprite, "menu_money_wood"));
    const GameCompletion& record = UserDataManager::GameCompletion();
    // Content and capacity of the chest: 12 of 50 reads "12/50".
    if (_contentCountText)
        _contentCountText->SetText(std::to_string(record.ChestCollection().ChestContent(chestContentType)) + "/" +
                                   std::to_string(record.ChestSize(chestContentType)));
    // The chest type must be set before this, because the monitor's RefreshView prices the chest
    // by it.
    StartMonitoringAccelerateChest();
    // A chest ready already hides the popup at its first price.
    if (_isHiding || !_panelTransform) co_return;
    co_await engine::WaitTween{SlideX(_panelTransform, ShownX(), ShowDuration, engine::EaseEnum::OutExpo)};
}

// Blocks further actions and stops the price updates before sliding out, then deactivates the
// object once the slide is over.
engine::Routine OpenChestNowPanelUIController::DoHidePanel() {
    _isHiding = true;
    _hasActed = true;
    StopMonitoringAccelerateChest();
    if (_panelTransform)
        co_await engine::WaitTween{
            SlideX(_panelTransform, _initialPosX + _offsetXOutOfScreen, HideDuration, engine::EaseEnum::InExpo)};
    _isHiding = false;
    GetGameObject()->SetActive(false);
}

// Can be called repeatedly: while a hide is under way, or when the popup is already inactive, it
// does nothing, so no second slide starts.
void OpenChestNowPanelUIController::StartHiding() {
    if (_isHiding || !GetGameObject()->ActiveInHierarchy()) return;
    StartRoutine(DoHidePanel());
}

// Runs at each pass of the monitor. It either renews the price from the seconds left or, once the
// chest is ready, sets the price to 0 and closes the popup. Without a config the price is 0 too.
void OpenChestNowPanelUIController::RefreshView() {
    const GameCompletion& record = UserDataManager::GameCompletion();
    const ChestCollection& chests = record.ChestCollection();
    if (chests.IsChestReady(_chestContentType)) {
        // Its button now opens it for free.
        _nbCoinsToAccelerate = 0;
        StartHiding();
        return;
    }
    const GameConfigSO* config = ConfigRegistry::GameConfig;
    _nbCoinsToAccelerate =
        config ? chest_rules::OpenNowPrice(*config, _chestContentType, chests.NbSecondsLeftOnChest(_chestContentType))
               : 0;
    if (_nbCoinToAccelerateText) _nbCoinToAccelerateText->SetText(std::to_string(_nbCoinsToAccelerate));
}

void OpenChestNowPanelUIController::AlertNotEnoughCoins() {
    if (!_nbCoinToAccelerateText) return;
    engine::Transform* t = _nbCoinToAccelerateText->GetTransform();
    engine::TweenManager::KillTarget(t);
    // A punch cut short can leave the label enlarged. Resetting the scale gives the new one a
    // clean base, so quick repeated taps do not make the label grow.
    t->SetLocalScale(engine::Vec3::One());
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 v) { t->SetLocalScale(v); },
                                {0.3f, 0.3f, 0.3f}, 0.4f, 10, 1)
        ->SetTarget(t);
}

void OpenChestNowPanelUIController::StartMonitoringAccelerateChest() {
    // Stopping first keeps it to one monitor, even if the popup is displayed again while still
    // open.
    StopMonitoringAccelerateChest();
    // The loop tests this flag before its first pass, so it must be set before the routine starts.
    _monitorAccelerateChest = true;
    _monitorAccelerateChestRoutine = StartRoutine(MonitorAccelerateChest());
}

// Clearing the flag ends the loop when the stop comes from within its own RefreshView; stopping
// the routine ends one that is waiting between passes.
void OpenChestNowPanelUIController::StopMonitoringAccelerateChest() {
    _monitorAccelerateChest = false;
    if (!_monitorAccelerateChestRoutine.IsEmpty()) StopRoutine(_monitorAccelerateChestRoutine);
    _monitorAccelerateChestRoutine.Reset();
}

engine::Routine OpenChestNowPanelUIController::MonitorAccelerateChest() {
    while (_monitorAccelerateChest) {
        RefreshView();
        // RefreshView may have begun hiding the popup, which clears the flag. The loop then leaves
        // at once instead of waiting another interval.
        if (!_monitorAccelerateChest) break;
        co_await _waitMonitorAccelerateChestInterval;
    }
}

} // namespace odlet
