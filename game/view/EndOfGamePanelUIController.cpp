// The results panel.
#include "game/view/EndOfGamePanelUIController.h"

#include "audio/SoundManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/localization/Localization.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextLabel.h"

#include <cmath>
#include <string>

namespace odlet {

namespace {

// Slides the results panel in, then counts the gains up from zero with one tween that drives a
// share from 0 to 1. The state follows the same path: no skip during the slide, a skip that ends
// the count, then ready to close. The end of the tween and a tap both lead to EndCounting, which
// acts only the first time.
std::string Whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

std::string Term(const char* key, const char* english) {
    std::string text = engine::Localization::Main().Translate(key);
    // An empty translation falls back to the English text.
    return text.empty() ? english : text;
}

std::string NoXPNote(EndOfGameModeEnum mode) {
    switch (mode) {
    // No note for a normal game, which leaves the line free for the daily bonus.
    case EndOfGameModeEnum::Normal: return {};
    case EndOfGameModeEnum::NbDeckItemDoesNotGrantXP:
        return Term("game/results_no_xp_deck", "Fill more deck slots to earn XP again.");
    case EndOfGameModeEnum::UnlimitedTimeDoesNotGrantXP:
        return Term("game/results_no_xp_unlimited_time", "Unlimited time games give no XP.");
    case EndOfGameModeEnum::UnlimitedFlipDoesNotGrantXP:
        return Term("game/results_no_xp_unlimited_flip", "Unlimited flip games give no XP.");
    case EndOfGameModeEnum::PlatiniumDoesNotGrantXP:
        return Term("game/results_no_xp_platinum", "Platinum rank reached: no more XP to earn.");
    }
    return {};
}

} // namespace

// The values are taken by copy and kept in the panel, because the count goes on reading them long
// after the call that started it.
engine::Routine EndOfGamePanelUIController::DoDisplayPanel(EndOfGameValues values) {
    _values = values;
    _state = EndOfGameSkippableStateEnum::NotSkippable;
    _countShare = 0;
    // The texts are reset before the panel slides in, so the last game's totals do not show on the
    // way.
    ShowCounts(0);
    if (_views.Note) {
        std::string note = NoXPNote(values.Mode);
        // A reason for missing XP takes precedence; the bonus is announced only when there is
        // none.
        if (note.empty() && values.DailyBonus) note = Term("game/results_daily_bonus", "Daily bonus: double coins!");
        _views.Note->SetText(note);
    }
    if (_views.TapHint) _views.TapHint->SetActive(false);
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayPopupAppearSound();
    co_await SlidingPanel::DoDisplayPanel();
    _state = EndOfGameSkippableStateEnum::AcceptSkipToEndCounting;
    engine::TweenPtr count = engine::TweenManager::To([this] { return _countShare; },
                                                      [this](float v) {
                                                          _countShare = v;
                                                          ShowCounts(v);
                                                      },
                                                      1.0f, CountDuration)
                                 ->SetEase(engine::EaseEnum::OutCubic)
                                 ->SetTarget(this);
    co_await engine::WaitTween{count};
    if (SoundManager* sound = PersistenceManager::SoundManager()) sound->PlayCoinGain(1.0f);
    EndCounting();
}

void EndOfGamePanelUIController::AttemptSkip() {
    switch (_state) {
    case EndOfGameSkippableStateEnum::NotSkippable: return;
    case EndOfGameSkippableStateEnum::AcceptSkipToEndCounting:
        // The count tween has this panel as its target, so this stops it before the final amounts
        // are written.
        engine::TweenManager::KillTarget(this, true);
        EndCounting();
        return;
    // A tap changes nothing here any more; the panel does not close itself from this method.
    case EndOfGameSkippableStateEnum::AcceptSkipToClose: return;
    }
}

void EndOfGamePanelUIController::ShowCounts(float share) {
    // XP is rounded to the nearest whole number and the others are rounded down: halfway through,
    // 25 XP shows as +13 but 25 coins as +12.
    _shownXP = (_values.TrueXPGain + _values.BoosterXPGain) * share;
    if (_views.XP) _views.XP->SetText("+" + Whole(_shownXP));
    if (_views.Coins)
        _views.Coins->SetText("+" + std::to_string(static_cast<int>(std::floor(_values.WholeCoins * share))));
    if (_views.Wood) _views.Wood->SetText("+" + std::to_string(static_cast<int>(std::floor(_values.Wood * share))));
    if (_views.Gold) _views.Gold->SetText("+" + std::to_string(static_cast<int>(std::floor(_values.Gold * share))));
}

void EndOfGamePanelUIController::EndCounting() {
    if (_state == EndOfGameSkippableStateEnum::AcceptSkipToClose) return;
    // Exactly 1, because rounding down at a share just under it would show 99 for 100 coins.
    _countShare = 1;
    ShowCounts(1);
    _state = EndOfGameSkippableStateEnum::AcceptSkipToClose;
    if (_views.TapHint) _views.TapHint->SetActive(true);
}

} // namespace odlet
