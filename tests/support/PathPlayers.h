// Two scripted players for a whole first-time run of the real app, headless:
// one on the game screen, one on the menu. They act through the screens'
// own button handlers, at a person's pace, and each draws from its own seeded
// generator, so a seed replays the same choices (the game's wall-clock timers
// and its worker threads may still move a run by a game).
//
// The game player presses a card's or a popup's button a moment after it
// shows, does what a tutorial step's forced selection asks, and otherwise
// plays as the bot's median player (BotPlayer): it pairs twins while flips
// last, claims the Odlet, makes the median's mistakes, and takes a hint when
// it has looked for an Odlet for long.
//
// The menu player taps the gift panels through, then presses the control the
// menu's input mode asks for: at once when the mode changes (even before the
// spotlight shows), or late (once the spotlight pulses, after a random wait),
// as drawn for each press. A press that changed nothing is made again a
// little later, as a player taps again.
#pragma once

#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameController.h"
#include "game/view/BoostPanelUIController.h"
#include "game/view/EndOfGamePanelUIController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GamePopups.h"
#include "game/view/GameUIController.h"
#include "game/view/NoSkipperAvailablePanelUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "game/view/SlidingPanel.h"
#include "game/view/TimerPanelUIController.h"
#include "menu/MenuInputModeEnum.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/GiftPatternPackShardPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/view/TutorialMaskUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

#include "tools/bot/BotPlayer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace testing_support {

inline odlet::GameUIController* PathGameScreen() {
    engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
    return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
}

inline odlet::GameController* PathGame() {
    engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
    return object ? object->GetComponent<odlet::GameController>() : nullptr;
}

inline odlet::MenuUIController* PathMenu() {
    engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
    return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
}

inline bool PathPanelUp(const odlet::SlidingPanel* panel) { return panel && panel->IsShown() && !panel->IsSliding(); }

// What the game player is doing, for a stalled run's report.
struct GamePlayerCounts {
    int Taps = 0;
    int Presses = 0;
    int Hints = 0;
};

class PathGamePlayer {
public:
    explicit PathGamePlayer(uint64_t seed)
        : _bot(odlet::bot::BotPlayerProfile::Of(odlet::bot::BotPlayerKindEnum::Median), seed), _random(seed ^ 0x9A3Eu) {
    }

    // One frame of the game screen; now is the run's clock in seconds.
    void Step(double now) {
        odlet::GameUIController* screen = PathGameScreen();
        odlet::GameController* game = PathGame();
        if (!screen || !game) return;
        const odlet::GameUIController::Panels& panels = screen->ScreenPanels();
        if (PressWhatIsShown(screen, panels, now)) return;
        if (!screen->IsListening() || !screen->IsGameInProgress() || !game->Board()) {
            _forced.clear();
            return;
        }
        PlayTheBoard(screen, game, now);
    }

    const GamePlayerCounts& Counts() const { return _counts; }

    // What is waiting for a press on the game screen ("" when nothing).
    static std::string Waiting() {
        odlet::GameUIController* screen = PathGameScreen();
        if (!screen) return "";
        const odlet::GameUIController::Panels& p = screen->ScreenPanels();
        if (p.EndOfGame && p.EndOfGame->IsShown()) return "results";
        if (p.TutorialCard && p.TutorialCard->IsShown()) return "card";
        if (PathPanelUp(p.ChooseGameMode)) return "mode choice";
        if (PathPanelUp(p.PreviewBooster)) return "booster preview";
        if (PathPanelUp(p.SkipOdlet)) return "skip popup";
        if (PathPanelUp(p.SpoilOdlet)) return "spoil popup";
        if (PathPanelUp(p.OdletRush)) return "rush announcement";
        if (PathPanelUp(p.NoSkipper)) return "no-skipper panel";
        return "";
    }

private:
    // A card's or a popup's button, a moment after it shows; again a second
    // later while it is still up.
    bool PressWhatIsShown(odlet::GameUIController* screen, const odlet::GameUIController::Panels& p, double now) {
        std::string waiting = Waiting();
        if (waiting.empty()) {
            _waiting.clear();
            return false;
        }
        if (waiting != _waiting) {
            _waiting = waiting;
            _pressAt = now + _random.Range(0.4f, 1.6f);
        }
        if (now < _pressAt) return true;
        _pressAt = now + (waiting == "results" ? 0.4 : 1.0);
        ++_counts.Presses;
        if (waiting == "results") {
            screen->OnSkipEndOfGameButtonClick();
        } else if (waiting == "card") {
            screen->OnTutorialStartOrContinueButtonClick();
        } else if (waiting == "mode choice") {
            screen->OnChooseNormalModeButtonClick();
        } else if (waiting == "booster preview") {
            screen->OnValidatePreviewBoosterButtonClick();
        } else if (waiting == "skip popup") {
            screen->OnValidateSkipOdletButtonClick();
        } else if (waiting == "spoil popup") {
            screen->OnValidateSpoilOdletButtonClick();
        } else if (waiting == "rush announcement") {
            if (p.OdletRush->CanValidate()) screen->OnValidateOdletRushButtonClick();
        } else if (waiting == "no-skipper panel") {
            // The continue once it is offered; before it, a friend is asked.
            screen->OnContinueAfterTimeOverButtonClick();
            screen->OnAskAFriendButtonClick();
        }
        return true;
    }

    void PlayTheBoard(odlet::GameUIController* screen, odlet::GameController* game, double now) {
        const std::vector<odlet::ShapeController*>& shapes = game->Board()->GetShapeControllers();
        odlet::ShapeController* odlet = nullptr;
        for (odlet::ShapeController* shape : shapes)
            if (shape->IsTrueOdlet()) odlet = shape;
        if (odlet != _odlet) {
            _odlet = odlet;
            _odletSince = now;
            _hintedThisOdlet = false;
            if (odlet) _bot.OnOdletReady(now);
        }
        odlet::ShapeselectionInputModeEnum filter = screen->SelectionFilter();
        if (filter == odlet::ShapeselectionInputModeEnum::FalseOdletSelectionOnly ||
            filter == odlet::ShapeselectionInputModeEnum::DoublonSelectionOnly) {
            PlayForcedSelection(screen, shapes, filter, now);
            return;
        }
        _forced.clear();
        MaybeTakeAHint(screen, now);
        const odlet::GameUIController::Panels& p = screen->ScreenPanels();
        odlet::bot::BotSituation situation;
        situation.Shapes = &shapes;
        situation.Selected = screen->SelectedShape();
        situation.Listening = true;
        situation.FlipsLeft = !p.Flip || p.Flip->IsDisabled() ? 0 : p.Flip->IsUnlimited() ? -1 : p.Flip->FlipsLeft();
        if (odlet::ShapeController* tap = _bot.NextTap(situation, now)) {
            ++_counts.Taps;
            screen->HandleSelectShapeInput(tap);
        }
    }

    // The lesson asks for one kind of selection: a false Odlet claimed by two
    // taps, or a twin paired with its doublon.
    void PlayForcedSelection(odlet::GameUIController* screen, const std::vector<odlet::ShapeController*>& shapes,
                             odlet::ShapeselectionInputModeEnum filter, double now) {
        if (_forced.empty()) {
            odlet::ShapeController* first = nullptr;
            for (odlet::ShapeController* shape : shapes) {
                bool wanted = filter == odlet::ShapeselectionInputModeEnum::FalseOdletSelectionOnly
                                  ? shape->IsFalseOdlet()
                                  : shape->IsDoublon() && shape->Doublon && shape->Doublon->IsDoublon();
                if (wanted && shape->IsColliderOn()) {
                    first = shape;
                    break;
                }
            }
            if (!first) return;
            double at = now + _random.Range(0.6f, 2.0f);
            _forced.push_back({first, at});
            _forced.push_back(
                {filter == odlet::ShapeselectionInputModeEnum::FalseOdletSelectionOnly ? first : first->Doublon,
                 at + 0.45});
        }
        if (now < _forced.front().At) return;
        odlet::ShapeController* shape = _forced.front().Shape;
        _forced.pop_front();
        ++_counts.Taps;
        screen->HandleSelectShapeInput(shape);
    }

    // A median player who has looked for the Odlet for long asks for a hint,
    // once per Odlet, while the stock has one.
    void MaybeTakeAHint(odlet::GameUIController* screen, double now) {
        if (_hintedThisOdlet || !_odlet || now - _odletSince < HintAfterSeconds) return;
        _hintedThisOdlet = true;
        const odlet::BoostPanelUIController* boost = screen->ScreenPanels().Boost;
        if (!boost || !boost->IsBoostAllowed(odlet::BoosterTypeEnum::Hint)) return;
        if (odlet::UserDataManager::GameCompletion().HintBoostStock() <= 0) return;
        ++_counts.Hints;
        screen->OnBoosterHintButtonClick();
    }

    static constexpr double HintAfterSeconds = 9;

    struct ForcedTap {
        odlet::ShapeController* Shape;
        double At;
    };

    odlet::bot::BotPlayer _bot;
    engine::Random _random;
    GamePlayerCounts _counts;
    std::string _waiting;
    double _pressAt = 0;
    std::deque<ForcedTap> _forced;
    const odlet::ShapeController* _odlet = nullptr;
    double _odletSince = 0;
    bool _hintedThisOdlet = false;
};

// When the menu player presses a lesson's control.
enum class PressTimingEnum { AtOnce, Late };

inline const char* NameOf(PressTimingEnum timing) { return timing == PressTimingEnum::AtOnce ? "at once" : "late"; }

// The control each input mode asks for, by name, for a stalled run's report.
inline const char* ControlOf(odlet::MenuInputModeEnum mode) {
    using M = odlet::MenuInputModeEnum;
    switch (mode) {
    case M::NoFilter:
    case M::StartNewGameOnly: return "play";
    case M::OpenPatternPanelOnly: return "fold (open)";
    case M::BrowseCollectionOnly: return "browse, then buy";
    case M::SelectNewlyBoughtPackOnly: return "owned pack 0/2";
    case M::SelectFirstDeckSlotOnly: return "deck slot 0";
    case M::ClosePatternPanelOnly: return "fold (close)";
    case M::OpenPanelViaNewSlotOnly: return "deck slot 2";
    case M::SelectFirstOwnedPackOnly: return "owned pack 0/0";
    case M::RedeemObjectiveRewardOnly: return "objective reward";
    case M::OpenGoldChestOnly: return "gold chest";
    }
    return "?";
}

// One press as the menu player made it.
struct MenuPress {
    odlet::MenuInputModeEnum Mode;
    PressTimingEnum Timing;
    // The lesson's spotlight was not pulsing yet.
    bool BeforeTheSpotlight;
};

class PathMenuPlayer {
public:
    explicit PathMenuPlayer(uint64_t seed) : _random(seed ^ 0x5EEDu) {}

    // One frame of the menu; now is the run's clock in seconds.
    void Step(double now) {
        odlet::MenuUIController* menu = PathMenu();
        if (!menu) {
            // Away from the menu: the next visit's first mode is new whatever the last one was.
            _hasMode = false;
            return;
        }
        if (TapTheGifts(menu, now)) return;
        if (menu->IsBrowserShown()) {
            BuyInTheBrowser(menu, now);
            return;
        }
        if (!menu->ListenToUserInput()) return;
        odlet::MenuInputModeEnum mode = menu->UserInputFilter();
        if (mode != _mode || !_hasMode) {
            _hasMode = true;
            _mode = mode;
            _timing = _random.Value() < 0.5f ? PressTimingEnum::AtOnce : PressTimingEnum::Late;
            _lateWait = _random.Range(0.2f, 2.5f);
            _spotlightSince = -1;
            _pressAt = now;
        }
        if (_timing == PressTimingEnum::Late && !WaitedForTheSpotlight(menu, now)) return;
        if (now < _pressAt) return;
        odlet::TutorialMaskUIController* mask = menu->TutorialMask(mode);
        bool beforeTheSpotlight = mask && !(mask->GetGameObject()->ActiveInHierarchy() && mask->IsPulsing());
        Press(menu, mode);
        _presses.push_back({mode, _timing, beforeTheSpotlight});
        // A press that changed nothing is made again a little later.
        _pressAt = now + 1.5;
    }

    const std::vector<MenuPress>& Presses() const { return _presses; }
    int GiftTaps() const { return _giftTaps; }

    // A gift panel waits for a tap, or the choice of a pack.
    static bool IsGiftWaiting() {
        odlet::MenuUIController* menu = PathMenu();
        if (!menu || !menu->Panels().ReceiveGift) return false;
        if (ChoosePanel()) return true;
        auto* panel =
            dynamic_cast<odlet::BaseGiftPanelUIController*>(menu->Panels().ReceiveGift->CurrentGiftPanelUIController());
        return panel && panel->IsWaitingForTap();
    }

private:
    static odlet::ChoosePackToDiscoverPanelUIController* ChoosePanel() {
        engine::GameObject* object = engine::SceneManager::Find("ChoosePackPanel");
        if (!object || !object->ActiveInHierarchy()) return nullptr;
        return object->GetComponent<odlet::ChoosePackToDiscoverPanelUIController>();
    }

    // Taps the gift panels through, a moment after each waits; a pack to
    // choose is the first one offered.
    bool TapTheGifts(odlet::MenuUIController* menu, double now) {
        if (!IsGiftWaiting()) {
            _giftSince = -1;
            return false;
        }
        if (_giftSince < 0) _giftSince = now + _random.Range(0.3f, 1.2f);
        if (now < _giftSince) return true;
        _giftSince = now + 0.6;
        ++_giftTaps;
        if (odlet::ChoosePackToDiscoverPanelUIController* choose = ChoosePanel()) {
            if (!choose->Entries().empty()) choose->OnPatternPackItemClick(0);
            choose->OnPickSelectedPackClick();
            return true;
        }
        menu->Panels().ReceiveGift->OnSkipButtonClick();
        return true;
    }

    // In the browser a pack ready to buy is picked, then the buy button
    // pressed, a moment after it shows.
    void BuyInTheBrowser(odlet::MenuUIController* menu, double now) {
        if (_buyAt < 0) _buyAt = now + _random.Range(0.5f, 1.5f);
        if (now < _buyAt) return;
        _buyAt = now + 1.5;
        odlet::BrowseCollectionPanelUIController* browser = menu->Panels().BrowseCollection;
        if (!browser) return;
        auto isComplete = [](const odlet::PatternPackCollectionItemUIController* entry) {
            return entry && entry->Item() && entry->Item()->State == odlet::PatternPackCollectionItemState::Complete;
        };
        if (!isComplete(browser->SelectedPackItem())) {
            for (odlet::PatternPackCollectionItemUIController* entry : browser->PackItems())
                if (isComplete(entry)) {
                    browser->OnPatternPackItemClick(entry);
                    return;
                }
        }
        menu->OnBuyPatternPackButtonClick();
    }

    // A late press waits for the lesson's spotlight to pulse, then a while.
    bool WaitedForTheSpotlight(odlet::MenuUIController* menu, double now) {
        odlet::TutorialMaskUIController* mask = menu->TutorialMask(_mode);
        if (!mask) return true;
        bool shown = mask->GetGameObject()->ActiveInHierarchy() && mask->IsPulsing();
        if (!shown) {
            // A spotlight that never shows does not hold the player forever.
            if (now - _pressAt < 6) return false;
            return true;
        }
        if (_spotlightSince < 0) _spotlightSince = now;
        return now - _spotlightSince >= _lateWait;
    }

    void Press(odlet::MenuUIController* menu, odlet::MenuInputModeEnum mode) {
        using M = odlet::MenuInputModeEnum;
        _buyAt = -1;
        switch (mode) {
        case M::NoFilter:
        case M::StartNewGameOnly: menu->OnPlayButtonClick(); return;
        case M::OpenPatternPanelOnly:
        case M::ClosePatternPanelOnly: menu->OnPatternPanel_FoldButtonClick(); return;
        case M::BrowseCollectionOnly: Browse(menu); return;
        case M::SelectNewlyBoughtPackOnly: PressOwnedPack(menu, 0, 2); return;
        case M::SelectFirstDeckSlotOnly: menu->OnPatternPanel_DeckItemButtonClick(0); return;
        case M::OpenPanelViaNewSlotOnly: menu->OnPatternPanel_DeckItemButtonClick(2); return;
        case M::SelectFirstOwnedPackOnly: PressOwnedPack(menu, 0, 0); return;
        case M::RedeemObjectiveRewardOnly: menu->OnGetObjectiveRewardButtonClick(); return;
        case M::OpenGoldChestOnly: menu->OnGoldChestButtonClick(); return;
        }
    }

    // The browse button of the kind that holds a pack ready to buy, else of
    // the first kind that has packs to show.
    static void Browse(odlet::MenuUIController* menu) {
        odlet::PatternPanelUIController* panel = menu->Panels().PatternPanel;
        const odlet::PackTypeEnum types[] = {odlet::PackTypeEnum::Wood, odlet::PackTypeEnum::WoodAndGold,
                                             odlet::PackTypeEnum::Gold, odlet::PackTypeEnum::Special};
        for (bool complete : {true, false}) {
            for (odlet::PackTypeEnum type : types) {
                odlet::PatternPackCollectionPreviewUIController* preview =
                    panel ? panel->GetCollectionPreview(type) : nullptr;
                if (preview && (complete ? preview->HasCompletePack() : preview->CanBrowse())) {
                    menu->OnBrowseCollectionButtonClick(type);
                    return;
                }
            }
        }
        menu->OnBrowseWoodCollectionButtonClick();
    }

    static void PressOwnedPack(odlet::MenuUIController* menu, int column, int place) {
        odlet::PatternPanelUIController* panel = menu->Panels().PatternPanel;
        odlet::PatternPackCollectionPanelUIController* collection = panel ? panel->Collection() : nullptr;
        odlet::OwnedCollectionUIController* owned = collection ? collection->OwnedCollection() : nullptr;
        // A place not built yet cannot be pressed.
        if (odlet::OwnedPackUIController* pack = owned ? owned->Place(column, place) : nullptr)
            menu->OnOwnedPackButtonClick(pack, column, place);
    }

    engine::Random _random;
    bool _hasMode = false;
    odlet::MenuInputModeEnum _mode = odlet::MenuInputModeEnum::NoFilter;
    PressTimingEnum _timing = PressTimingEnum::AtOnce;
    float _lateWait = 0;
    double _spotlightSince = -1;
    double _pressAt = 0;
    double _giftSince = -1;
    double _buyAt = -1;
    int _giftTaps = 0;
    std::vector<MenuPress> _presses;
};

} // namespace testing_support
