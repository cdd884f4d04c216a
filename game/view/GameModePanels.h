// The game screen's mode panels: the mode choice (a summary of the current
// deck's level - its picture, the coming game's number, its XP gauge, the
// hard-mode mark and, once complete, a tip - and one button per mode), the
// unlimited modes' buttons with their lock and their standing, and the
// mode-token panel with a mode's token stock and its offers. Their buttons
// are handled by the game screen.
#pragma once

#include "game/view/SlidingPanel.h"
#include "progress/ProgressEnums.h"

#include <optional>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

class GameCompletion;
class ShopMultiVirtualMoneyBuyButtonUIController;
class ShopVirtualMoneyBuyButtonUIController;

class UnlimitedGameModeButtonUIController : public engine::Component {
public:
    struct Views {
        engine::TextLabel* LockText = nullptr;
        engine::TextLabel* TitleText = nullptr;
        engine::GameObject* StockPanel = nullptr;
        engine::GameObject* InfinityImage = nullptr;
        engine::TextLabel* StockText = nullptr;
        engine::GameObject* GetMoreTokenButton = nullptr;
    };
    // The record read; the player's when none is given.
    UnlimitedGameModeButtonUIController(const Views& views, GameModeEnum gameMode,
                                        const GameCompletion* record = nullptr);

    GameModeEnum GameMode() const { return _gameMode; }
    GameModeTokenEnum Token() const { return TokenOfGameMode(_gameMode); }
    bool IsLocked() const { return _isLocked; }
    void RefreshView();

protected:
    void Awake() override;

private:
    const GameCompletion& Record() const;

    Views _views;
    GameModeEnum _gameMode;
    const GameCompletion* _record;
    bool _isLocked = false;
};

class ChooseGameModePanelUIController : public SlidingPanel {
public:
    struct Views {
        UnlimitedGameModeButtonUIController* UnlimitedTimeButton = nullptr;
        UnlimitedGameModeButtonUIController* UnlimitedFlipButton = nullptr;
        engine::Image* LevelImage = nullptr;
        engine::TextLabel* GameCounterText = nullptr;
        // Scaled horizontally from its left edge.
        engine::Image* GaugeImage = nullptr;
        engine::TextLabel* PercentText = nullptr;
        engine::TextLabel* TipNoRewardText = nullptr;
        engine::GameObject* HardMode = nullptr;
    };
    explicit ChooseGameModePanelUIController(const Views& views, const GameCompletion* record = nullptr);

    // Both unlimited buttons; called each time the card shows.
    void RefreshView();
    // The level's summary, set once when the card is made.
    void SetupLevelSummary();
    const Views& GetViews() const { return _views; }

protected:
    void Awake() override;
    void OnDisplay() override;
    void OnLanguageChanged() override;

private:
    const GameCompletion& Record() const;

    Views _views;
    const GameCompletion* _record;
};

class BuyGameModePanelUIController : public SlidingPanel {
public:
    struct Views {
        engine::GameObject* UnlimitedTimeItemsPanel = nullptr;
        engine::GameObject* UnlimitedFlipItemsPanel = nullptr;
        ShopMultiVirtualMoneyBuyButtonUIController* UnlimitedTimeForGoldBuyButton = nullptr;
        ShopVirtualMoneyBuyButtonUIController* UnlimitedTimeForCoinBuyButton = nullptr;
        ShopMultiVirtualMoneyBuyButtonUIController* UnlimitedFlipForWoodBuyButton = nullptr;
        ShopVirtualMoneyBuyButtonUIController* UnlimitedFlipForCoinBuyButton = nullptr;
        engine::TextLabel* StockText = nullptr;
        engine::TextLabel* BuyMoreGamesText = nullptr;
        engine::TextLabel* PlayTokenText = nullptr;
        engine::Image* PlayTokenImage = nullptr;
        engine::TextLabel* PlayText = nullptr;
        engine::GameObject* PlayForeverPanel = nullptr;
    };
    explicit BuyGameModePanelUIController(const Views& views, const GameCompletion* record = nullptr);

    engine::Routine DoDisplayPanel(GameModeEnum gameMode, float delay);
    void RefreshView();
    void AlertNotEnoughToken() { BumpNbGames(); }
    void BumpNbGames();
    GameModeEnum ChosenGameMode() const { return _chosenGameMode; }
    const Views& GetViews() const { return _views; }

protected:
    void OnDisplay() override;
    void OnLanguageChanged() override { RefreshView(); }

private:
    const GameCompletion& Record() const;

    Views _views;
    // Where the stock stands beside the token picture, read once.
    std::optional<float> _stockTextX;
    const GameCompletion* _record;
    GameModeEnum _chosenGameMode = GameModeEnum::Normal;
};

} // namespace odlet
