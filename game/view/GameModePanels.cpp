// The mode choice, the unlimited modes' buttons and the mode-token panel.
#include "game/view/GameModePanels.h"

#include "audio/SoundManager.h"
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameModePanelRules.h"
#include "game/PurchaseRules.h"
#include "game/view/ShopSprites.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/Objectives.h"

#include <algorithm>

namespace odlet {

namespace {

// A term's text in the current language, or the English one built in.
std::string TextOf(const char* key, const char* english) {
    std::string text = engine::Localization::Main().Translate(key);
    // An empty translation counts as missing. A caller that passes an empty English text gets an
    // empty label in that case.
    return text.empty() ? std::string(english) : text;
}

// Both overloads accept null, so a panel can be built without some of its views.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}

int MinDeckItemsToPlay(GameModeEnum mode) {
    // Without a loaded config one deck item is the minimum.
    return ConfigRegistry::GameConfig ? ConfigRegistry::GameConfig->GetMinDeckItemToPlay(mode) : 1;
}

void PlayPopupSound() {
    // With no sound manager the panel opens silently.
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayPopupAppearSound();
}

} // namespace

// --- an unlimited mode's button ----------------------------------------------------------

UnlimitedGameModeButtonUIController::UnlimitedGameModeButtonUIController(const Views& views, GameModeEnum gameMode,
                                                                         const GameCompletion* record)
    : _views(views), _gameMode(gameMode), _record(record) {}

const GameCompletion& UnlimitedGameModeButtonUIController::Record() const {
    // The record is held by pointer, not copied, so one that is passed in has to outlive this
    // component. Without one, the player's record is asked for again at each call.
    return _record ? *_record : UserDataManager::GameCompletion();
}

void UnlimitedGameModeButtonUIController::Awake() {
    // Decided once per game screen: the deck does not change during a game.
    int needed = MinDeckItemsToPlay(_gameMode);
    // Stored before RefreshView runs below, since that method writes the lock's text only when
    // this flag is set.
    _isLocked = game_mode_panels::IsModeLocked(UserDataManager::NbFilledDeckItem(), needed);
    Show(_views.LockText, _isLocked);
    if (_views.TitleText) _views.TitleText->SetColor(_isLocked ? shop_look::DarkTextDisabled() : shop_look::DarkText());
    RefreshView();
}

void UnlimitedGameModeButtonUIController::RefreshView() {
    // The lock's text follows the language at each display.
    if (_views.LockText && _isLocked)
        _views.LockText->SetText(
            engine::Format(TextOf("tip/game_mode_unlocked_with", "With {0} packs"), MinDeckItemsToPlay(_gameMode)));
    const GameModeTokenCollection& tokens = Record().GameModeTokenCollection();
    // Owning the mode for ever swaps the views: the infinity picture shows, while the count and
    // the button for more tokens are hidden. Each call sets both sides, so the button can change
    // either way between displays.
    bool forever = tokens.HasUnlimitedGameModeForever(Token());
    Show(_views.StockPanel, true);
    Show(_views.InfinityImage, forever);
    Show(_views.StockText, !forever);
    Show(_views.GetMoreTokenButton, !forever);
    if (_views.StockText && !forever) _views.StockText->SetText(std::to_string(tokens.TokenStock(Token())));
}

// --- the mode choice ----------------------------------------------------------------------

ChooseGameModePanelUIController::ChooseGameModePanelUIController(const Views& views, const GameCompletion* record)
    : _views(views), _record(record) {}

const GameCompletion& ChooseGameModePanelUIController::Record() const {
    return _record ? *_record : UserDataManager::GameCompletion();
}

void ChooseGameModePanelUIController::Awake() {
    // The override replaces the base Awake, so it has to call it itself.
    SlidingPanel::Awake();
    SetupLevelSummary();
}

void ChooseGameModePanelUIController::OnLanguageChanged() {
    // OnDisplay refreshes only the buttons, so without this call the summary's translated texts
    // would stay in the old language.
    SetupLevelSummary();
    RefreshView();
}

void ChooseGameModePanelUIController::OnDisplay() {
    // Each display: the popup sound and the buttons' standing.
    PlayPopupSound();
    // Token stocks can change between two displays, so the buttons are read again each time; the
    // level summary is not.
    RefreshView();
}

void ChooseGameModePanelUIController::SetupLevelSummary() {
    const LevelCollection& levels = Record().LevelCollection();
    const Level* level = levels.CurrentDeckLevel();
    if (!level) {
        // No filled deck slot: nothing to sum up.
        Show(_views.TipNoRewardText, false);
        Show(_views.HardMode, false);
        // The picture, counter and gauge keep the look they had. Past this point level is never
        // null.
        return;
    }
    // When no sprite is found the image keeps the one it has.
    if (_views.LevelImage)
        if (auto sprite = shop_look::LevelSprite(level->Index(), "mode_level")) _views.LevelImage->SetSprite(sprite);
    // The counter holds the games already counted, and the label names the next one: 4 gives "-
    // 5".
    if (_views.GameCounterText) _views.GameCounterText->SetText("- " + std::to_string(level->NormalGameCounter() + 1));

    engine::RectTransform* gauge = _views.GaugeImage ? _views.GaugeImage->Rect() : nullptr;
    const IObjective* objective = Record().ObjectiveCollection().ActiveObjective();
    // The cast gives null both when there is no active objective and when it is of another kind,
    // which is why finish is tested before its mode is read.
    const auto* finish = dynamic_cast<const FinishGameObjective*>(objective);
    // Worked out for every level but used only in the branch for a completed one.
    game_mode_panels::LevelTipEnum tip = game_mode_panels::LevelTipOf(
        level->HasGainAllXP(), levels.IsCurrentDeckPlatinium(), finish && finish->GameMode() == GameModeEnum::Normal);
    if (!level->HasGainAllXP()) {
        float p = level->XPProgressInPercent();
        if (_views.GaugeImage) _views.GaugeImage->SetColor(shop_look::XPGauge());
        // Only the gauge's width is clamped; the text gets the raw value. A progress of 0.45 fills
        // 45% of the width, and anything above 1 draws a full bar.
        if (gauge) gauge->GetTransform()->SetLocalScale({std::clamp(p, 0.0f, 1.0f), 1, 1});
        if (_views.PercentText) _views.PercentText->SetText(game_mode_panels::PercentText(p));
        Show(_views.TipNoRewardText, false);
    } else {
        // Colour, scale and text are set in both branches because this method runs again on a
        // language change, when the gauge may still have its earlier look.
        if (_views.GaugeImage) _views.GaugeImage->SetColor(shop_look::XPGaugeMax());
        if (gauge) gauge->GetTransform()->SetLocalScale({1, 1, 1});
        if (_views.PercentText) _views.PercentText->SetText(TextOf("general/level_complete", "Level complete"));
        if (_views.TipNoRewardText) {
            Show(_views.TipNoRewardText, true);
            // There is no English text behind the tips: a missing translation leaves the tip
            // empty.
            std::string text = TextOf(game_mode_panels::LevelTipKey(tip), "");
            int slots = UserDataManager::NbFilledDeckItem();
            // The number of filled deck slots stands in for a {0} in the tip.
            _views.TipNoRewardText->SetText(engine::Format(text, slots));
            // The platinum tip takes the colour of the full gauge; the other tips use the plain
            // text colour.
            _views.TipNoRewardText->SetColor(tip == game_mode_panels::LevelTipEnum::PlatinumReached
                                                 ? shop_look::XPGaugeMax()
                                                 : shop_look::DarkText());
        }
    }
    // Set for complete and incomplete levels alike, as it does not depend on the XP.
    Show(_views.HardMode, level->HasReachedHardMode());
}

void ChooseGameModePanelUIController::RefreshView() {
    // Either button may be absent. Each one reads its own token stock, so the panel passes nothing
    // on.
    if (_views.UnlimitedTimeButton) _views.UnlimitedTimeButton->RefreshView();
    if (_views.UnlimitedFlipButton) _views.UnlimitedFlipButton->RefreshView();
}

// --- the mode-token panel ------------------------------------------------------------------

BuyGameModePanelUIController::BuyGameModePanelUIController(const Views& views, const GameCompletion* record)
    : SlidingPanel(true), _views(views), _record(record) {}

const GameCompletion& BuyGameModePanelUIController::Record() const {
    return _record ? *_record : UserDataManager::GameCompletion();
}

engine::Routine BuyGameModePanelUIController::DoDisplayPanel(GameModeEnum gameMode, float delay) {
    // Stored before the panel is displayed, because RefreshView takes the mode from this field and
    // not from an argument.
    _chosenGameMode = gameMode;
    const LevelCollection& levels = Record().LevelCollection();
    // The tier follows the player's rank and applies only to the gold and wood offers; the coin
    // offers get no index.
    int tier = purchase_rules::TierIndexForRank(levels.Rank(), levels.IsRankPlatinium());
    bool time = gameMode == GameModeEnum::UnlimitedTime;
    Show(_views.UnlimitedTimeItemsPanel, time);
    Show(_views.UnlimitedFlipItemsPanel, !time);
    if (time && _views.UnlimitedTimeForGoldBuyButton) _views.UnlimitedTimeForGoldBuyButton->SetPurchaseIndex(tier);
    if (!time && _views.UnlimitedFlipForWoodBuyButton) _views.UnlimitedFlipForWoodBuyButton->SetPurchaseIndex(tier);
    // Awaited last, so the right offers and tier are in place before the panel shows. The routine
    // ends when the base display does.
    co_await SlidingPanel::DoDisplayPanel(delay);
}

void BuyGameModePanelUIController::OnDisplay() {
    PlayPopupSound();
    RefreshView();
}

void BuyGameModePanelUIController::RefreshView() {
    bool time = _chosenGameMode == GameModeEnum::UnlimitedTime;
    // The field starts as Normal, so a language change before the first display ends here, with no
    // unlimited mode to describe.
    if (!time && _chosenGameMode != GameModeEnum::UnlimitedFlip) return;
    // Held as the base type so that both offers can go through the one loop below.
    ShopVirtualMoneyBuyButtonUIController* tiered =
        time ? static_cast<ShopVirtualMoneyBuyButtonUIController*>(_views.UnlimitedTimeForGoldBuyButton)
             : _views.UnlimitedFlipForWoodBuyButton;
    ShopVirtualMoneyBuyButtonUIController* coin =
        time ? _views.UnlimitedTimeForCoinBuyButton : _views.UnlimitedFlipForCoinBuyButton;
    GameModeTokenEnum token = TokenOfGameMode(_chosenGameMode);
    const GameModeTokenCollection& tokens = Record().GameModeTokenCollection();
    int stock = tokens.TokenStock(token);
    if (_views.StockText) _views.StockText->SetText(std::to_string(stock));
    // The stock bumps at every refresh, a language change included, not only when the number has
    // changed.
    BumpNbGames();
    int max = ConfigRegistry::GameConfig ? ConfigRegistry::GameConfig->NbMaxGameModeToken : 0;
    if (_views.BuyMoreGamesText) {
        // The English fallback follows the same two numbers: with a maximum of 5, a stock of 4
        // invites the player to buy and a stock of 5 says the limit is reached.
        const char* key = game_mode_panels::BuyMoreTipKey(stock, max);
        _views.BuyMoreGamesText->SetText(
            TextOf(key, stock < max ? "Buy more games" : "You hold as many tokens as you can"));
    }
    bool forever = tokens.HasUnlimitedGameModeForever(token);
    // A mode open for ever sells nothing: both offers keep a disabled look.
    for (ShopVirtualMoneyBuyButtonUIController* button : {tiered, coin})
        if (button) button->RefreshView(false, !forever, false);
    Show(_views.PlayTokenText, !forever);
    Show(_views.PlayTokenImage, !forever);
    Show(_views.PlayForeverPanel, forever);
    // Beside the token picture, or alone in the middle without it.
    if (_views.StockText && _views.PlayTokenImage)
        if (auto* stockRect = _views.StockText->GetComponent<engine::RectTransform>()) {
            // Read only once, because the next line overwrites the position. With a start of 40, a
            // mode open for ever moves the text to 0, and reading again would take that 0 for its
            // home; kept, the 40 comes back for a mode with tokens. An optional is used since 0 is
            // itself a valid position.
            if (!_stockTextX) _stockTextX = stockRect->AnchoredPosition.x;
            stockRect->AnchoredPosition.x = forever ? 0 : *_stockTextX;
        }
    if (_views.PlayText) _views.PlayText->SetColor(shop_look::DarkText());
    // The picture is hidden for a mode open for ever, so its sprite is chosen only when tokens are
    // in play.
    if (!forever && _views.PlayTokenImage)
        shop_look::SetSprite(_views.PlayTokenImage,
                             time ? &SpriteLibrarySO::GameModeToken_UnlimitedTime
                                  : &SpriteLibrarySO::GameModeToken_UnlimitedFlip,
                             time ? "mode_token_time" : "mode_token_flip");
}

void BuyGameModePanelUIController::BumpNbGames() {
    if (!_views.StockText) return;
    engine::Transform* t = _views.StockText->GetTransform();
    // A bump cut off midway leaves the text at an in-between scale. Killing it and going back to 1
    // first keeps quick repeats, such as several taps without a token, from adding up to a wrong
    // size.
    engine::TweenManager::KillTarget(t);
    t->SetLocalScale({1, 1, 1});
    engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                {0.6f, 0.6f, 0}, 0.5f, 10, 1)
        ->SetTarget(t);
}

} // namespace odlet
