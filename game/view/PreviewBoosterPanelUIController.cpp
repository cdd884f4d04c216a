// The booster preview before a mode starts.
#include "game/view/PreviewBoosterPanelUIController.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/localization/Format.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextLabel.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

// An empty key gives an empty string without reaching the localization table, so a mode that has
// no texts clears its labels.
std::string Term(const std::string& key) {
    return key.empty() ? std::string() : engine::Localization::Main().Translate(key);
}

// Maps a counter's position to its stock, in the order of Views::Counters; the two must change
// together. RefreshView passes 0 to 3, so the default case is index 3, the flip bunch.
int StockOf(const GameCompletion& record, int index) {
    switch (index) {
    case 0: return record.TimeFreezeBoostStock();
    case 1: return record.HintBoostStock();
    case 2: return record.OdletBombBoostStock();
    default: return record.FlipBunchBoostStock();
    }
}

} // namespace

// Returns term keys, not display text; DoDisplayPanel translates them. The hard flag matters only
// for Normal, and Multiplayer yields three empty keys, which end up as a blank title and subtitle.
PreviewBoosterPanelUIController::ModeTexts PreviewBoosterPanelUIController::TextsOf(GameModeEnum mode,
                                                                                    bool nextNormalGameIsHard) {
    switch (mode) {
    case GameModeEnum::UnlimitedFlip: return {"general/unlimited_flip_title", "tip/unlimited_flip_subtitle"};
    case GameModeEnum::UnlimitedTime: return {"general/unlimited_time_title", "tip/unlimited_time_subtitle"};
    case GameModeEnum::Normal:
        if (nextNormalGameIsHard)
            return {"general/hard_mode", "tip/hard_mode_subtitle_shorter_timer",
                    "tip/hard_mode_subtitle_temporary_flips"};
        return {"general/the_odlet", "tip/normal_mode_subtitle"};
    case GameModeEnum::Multiplayer: break;
    }
    return {};
}

engine::Routine PreviewBoosterPanelUIController::DoDisplayPanel(GameModeEnum gameMode, bool freeBoosters, float delay) {
    // The delay comes before everything else, so until it ends the panel stays as it was and
    // ChosenGameMode still holds the earlier mode.
    if (delay > 0) co_await engine::WaitSeconds{delay};
    GetGameObject()->SetActive(true);
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayPopupAppearSound();
    if (_views.FreeBoosterBadge) _views.FreeBoosterBadge->SetActive(freeBoosters);
    ChosenGameMode = gameMode;
    ModeTexts texts = TextsOf(gameMode, NextNormalGameIsHard);
    if (_views.Title) _views.Title->SetText(Term(texts.Title));
    if (_views.TitleTip) {
        std::string subtitle = Term(texts.Subtitle);
        // Only hard mode fills the second term; for the other modes the subtitle stands alone,
        // with no trailing "&".
        if (!texts.SubtitleSecond.empty()) subtitle = engine::Format("{0} & {1}", subtitle, Term(texts.SubtitleSecond));
        _views.TitleTip->SetText(subtitle);
    }
    if (_views.TimeFreezeLine) _views.TimeFreezeLine->SetActive(gameMode != GameModeEnum::UnlimitedTime);
    if (_views.FlipBunchLine) _views.FlipBunchLine->SetActive(gameMode != GameModeEnum::UnlimitedFlip);
    // The counters are brought up to date before the slide starts, so the card comes in with its
    // current stocks.
    RefreshView();
    co_await SlidingPanel::DoDisplayPanel();
}

engine::Routine PreviewBoosterPanelUIController::DoHidePanel() {
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayButtonSound();
    co_await SlidingPanel::DoHidePanel();
}

// Can be called again at any time, for instance after a purchase: each counter drops its old pulse
// first and gets a new one only if its stock is still zero.
void PreviewBoosterPanelUIController::RefreshView() {
    for (int i = 0; i < 4; ++i) {
        engine::TextLabel* counter = _views.Counters[size_t(i)];
        if (!counter) continue;
        engine::Transform* t = counter->GetTransform();
        // The pulse loops forever, so it has to be killed here. The scale is then reset because a
        // punch stopped midway would leave the label stretched, and the next one would start from
        // that size.
        engine::TweenManager::KillTarget(t);
        t->SetLocalScale({1, 1, 1});
        // Without a record each stock reads 0, so all the counters present show "0" and pulse.
        int stock = _record ? StockOf(*_record, i) : 0;
        counter->SetText(std::to_string(stock));
        if (stock > 0) continue;
        // An empty stock pulses until a purchase raises it.
        engine::TweenManager::Punch([t] { return t->LocalScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                                    {0.2f, 0.2f, 0}, 0.5f, 10, 1)
            ->SetLoops(-1)
            ->SetTarget(t);
    }
}

} // namespace odlet
