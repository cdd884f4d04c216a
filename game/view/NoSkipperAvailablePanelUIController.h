// The panel shown when the gauge ran out and the stock lacks the skippers to
// skip the Odlet: it offers the ways to continue - a rewarded video (a few
// per game), asking a friend (once a day), coins at a price that rises with
// each coin continue of the game - and, while waiting, the refill offer and
// a once-a-second countdown to the next pair of skippers. Once a way is
// taken or the stock holds two, the continue control replaces the offers.
//
// The two per-game counters live as long as the panel, that is one game
// scene. Which offers show, and when waiting ends, are the rules'
// (game/ContinueRules.h).
#pragma once

#include "game/GameEnums.h"
#include "game/view/SlidingPanel.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class Dailies;
class SkipperStock;
struct SettingsSO;

class NoSkipperAvailablePanelUIController : public SlidingPanel {
public:
    struct Views {
        engine::TextLabel* Status = nullptr;
        engine::Button* WatchAdsButton = nullptr;
        engine::Image* WatchAdsImage = nullptr;
        engine::Button* ContinueWithCoinButton = nullptr;
        engine::TextLabel* ContinueWithCoinPrice = nullptr;
        engine::GameObject* ContinueWithCoinCheck = nullptr;
        engine::Button* RefillSkipperButton = nullptr;
        engine::TextLabel* RefillSkipperPrice = nullptr;
        engine::Button* AskAFriendButton = nullptr;
        engine::TextLabel* AskAFriendText = nullptr;
        engine::Image* AskAFriendImage = nullptr;
        engine::GameObject* RefillSkipperButtonPanel = nullptr;
        engine::GameObject* ContinueButtonPanel = nullptr;
    };

    static constexpr float MonitorInterval = 1;

    NoSkipperAvailablePanelUIController(const Views& views, const SettingsSO* settings)
        : _views(views), _settings(settings) {}

    // What the panel reads; not owned. Without dailies the friend offer
    // stays open and is not remembered.
    void SetRecord(SkipperStock* stock, Dailies* dailies) {
        _stock = stock;
        _dailies = dailies;
    }
    // Told when a friend was asked (the achievement); optional.
    std::function<void()> OnFriendAsked;

    engine::Routine DoDisplayPanel(float delay = 0);
    engine::Routine DoHidePanel();
    void RefreshView();
    void VideoHasBeenWatched();
    void FriendHasBeenAsked();
    void HasContinuedWithCoin();
    void StartMonitoringSkipperStock();
    void StopMonitoringSkipperStock();

    ContinueReadinessEnum ContinueReadiness = ContinueReadinessEnum::WaitingForSkipperRefill;
    int WatchAdsVideoCounter() const { return _watchAdsVideoCounter; }
    int ContinueWithCoinCounter() const { return _continueWithCoinCounter; }
    // The price tier the coin button asks for at this display.
    int CoinTier() const { return _coinTier; }
    bool IsMonitoring() const { return _monitorSkipperStock; }
    const Views& GetViews() const { return _views; }

protected:
    void Update() override;

private:
    void ShowStatus(const std::string& text);
    void ShowReady();

    Views _views;
    const SettingsSO* _settings;
    SkipperStock* _stock = nullptr;
    Dailies* _dailies = nullptr;
    int _watchAdsVideoCounter = 0;
    int _continueWithCoinCounter = 0;
    int _coinTier = 0;
    bool _monitorSkipperStock = false;
    float _monitorClock = 0;
};

} // namespace odlet
