// The results panel: the game's XP counted up (base, then the booster
// share), the coins, the chests' wood and gold, a daily bonus, or why this
// game gave no XP; a first tap ends the counting, a tap once it has ended
// closes the panel.
#pragma once

#include "engine/routine/Routine.h"
#include "game/GameEnums.h"
#include "game/view/SlidingPanel.h"

namespace engine {
class TextLabel;
class GameObject;
} // namespace engine

namespace odlet {

enum class EndOfGameSkippableStateEnum { NotSkippable, AcceptSkipToEndCounting, AcceptSkipToClose };

struct EndOfGameValues {
    EndOfGameModeEnum Mode = EndOfGameModeEnum::Normal;
    float BaseXP = 0, TrueXPGain = 0, BoosterXPGain = 0;
    float PreviousCoins = 0, CoinGain = 0;
    int WholeCoins = 0, Wood = 0, Gold = 0;
    bool DailyBonus = false;
};

class EndOfGamePanelUIController : public SlidingPanel {
public:
    struct Views {
        engine::TextLabel* Title = nullptr;
        engine::TextLabel* XP = nullptr;
        engine::TextLabel* XPCaption = nullptr;
        engine::TextLabel* Coins = nullptr;
        engine::TextLabel* Wood = nullptr;
        engine::TextLabel* Gold = nullptr;
        engine::TextLabel* Note = nullptr;
        engine::GameObject* TapHint = nullptr;
    };
    static constexpr float CountDuration = 1.6f;

    explicit EndOfGamePanelUIController(const Views& views) : _views(views) {}

    engine::Routine DoDisplayPanel(EndOfGameValues values);
    // A tap on the panel; the state says what it did.
    void AttemptSkip();
    EndOfGameSkippableStateEnum SkippableState() const { return _state; }
    float ShownXP() const { return _shownXP; }
    const EndOfGameValues& Values() const { return _values; }

private:
    void ShowCounts(float share);
    void EndCounting();

    Views _views;
    EndOfGameValues _values;
    EndOfGameSkippableStateEnum _state = EndOfGameSkippableStateEnum::NotSkippable;
    float _shownXP = 0;
    float _countShare = 0;
};

} // namespace odlet
