// The card shown before a mode starts: the mode's title and what is special
// about it, and the player's four booster stocks (a stock of none pulses
// until a purchase raises it). The time-freeze line is absent from
// unlimited-time games and the flip-bunch line from unlimited-flip games;
// the free-booster badge marks the tutorial's gift.
#pragma once

#include "game/view/SlidingPanel.h"
#include "progress/ProgressEnums.h"

#include <array>
#include <string>

namespace engine {
class GameObject;
class TextLabel;
} // namespace engine

namespace odlet {

class GameCompletion;

class PreviewBoosterPanelUIController : public SlidingPanel {
public:
    struct Views {
        engine::TextLabel* Title = nullptr;
        engine::TextLabel* TitleTip = nullptr;
        engine::GameObject* TimeFreezeLine = nullptr;
        engine::GameObject* FlipBunchLine = nullptr;
        // In booster order: time freeze, hint, Odlet bomb, flip bunch.
        std::array<engine::TextLabel*, 4> Counters{};
        engine::GameObject* FreeBoosterBadge = nullptr;
    };

    explicit PreviewBoosterPanelUIController(const Views& views) : _views(views) {}

    // The record whose stocks show; not owned.
    void SetRecord(const GameCompletion* record) { _record = record; }

    // The title and subtitle terms of a mode; a normal game at a hard-mode
    // level has the hard mode's, its subtitle joining two terms.
    struct ModeTexts {
        std::string Title;
        std::string Subtitle;
        // When set, the subtitle reads "{Subtitle} & {SubtitleSecond}".
        std::string SubtitleSecond;
    };
    static ModeTexts TextsOf(GameModeEnum mode, bool nextNormalGameIsHard);

    engine::Routine DoDisplayPanel(GameModeEnum gameMode, bool freeBoosters, float delay);
    engine::Routine DoHidePanel();
    void RefreshView();

    GameModeEnum ChosenGameMode = GameModeEnum::Normal;
    // Whether the next normal game is in hard mode; the screen tells.
    bool NextNormalGameIsHard = false;
    const Views& GetViews() const { return _views; }

private:
    Views _views;
    const GameCompletion* _record = nullptr;
};

} // namespace odlet
