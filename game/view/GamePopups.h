// The game screen's small popups, each a sliding panel: the skip
// confirmation at time over (its cost in skippers; a tap anywhere skips once
// the first second has passed), the spoil confirmation after a wrong pair
// that took the Odlet (held until the stock holds its cost), and the rush
// announcement (its button held until half a second after it slid in).
#pragma once

#include "game/view/SlidingPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace odlet {

class SkipperStock;

class SkipOdletPanelUIController : public SlidingPanel {
public:
    static constexpr float SkipAnywhereDelay = 1;

    SkipOdletPanelUIController(engine::Transform* costGroup, engine::TextLabel* costText, engine::Button* skipButton)
        : _costGroup(costGroup), _costText(costText), _skipButton(skipButton) {}

    engine::Routine DoDisplayPanel(int nbSkipperConsumed);
    engine::Routine DoHidePanel();
    // A tap beside the button: only the cost punches in the first second,
    // later it skips like the button.
    void AlertMustConsumeSkipper();
    bool SkipAnywhereIsEnabled() const { return _skipAnyWhereIsEnabled; }
    int Cost() const { return _cost; }

protected:
    void Update() override;

private:
    engine::Transform* _costGroup;
    engine::TextLabel* _costText;
    engine::Button* _skipButton;
    bool _skipAnyWhereIsEnabled = false;
    float _shownFor = 0;
    int _cost = 0;
};

class SpoilOdletPanelUIController : public SlidingPanel {
public:
    SpoilOdletPanelUIController(engine::GameObject* validatePanel, engine::GameObject* refillPanel,
                                engine::Transform* costGroup, int cost)
        : _validatePanel(validatePanel), _refillPanel(refillPanel), _costGroup(costGroup), _cost(cost) {}

    // The stock the popup watches; not owned.
    void SetSkipperStock(const SkipperStock* stock) { _stock = stock; }
    engine::Routine DoDisplayPanel();
    engine::Routine DoWaitHidePanel();
    // Once the stock holds the cost, the validate control replaces the refill offer.
    void RefreshView();
    void AlertMustConsumeSkipper();
    bool IsWaitingForSkippers() const { return _listenToSkipperStock; }

protected:
    void Update() override;

private:
    void ShowValidate(bool validate);

    engine::GameObject* _validatePanel;
    engine::GameObject* _refillPanel;
    engine::Transform* _costGroup;
    int _cost;
    const SkipperStock* _stock = nullptr;
    bool _listenToSkipperStock = false;
};

class OdletRushPanelUIController : public SlidingPanel {
public:
    static constexpr float ButtonDelay = 0.5f;

    OdletRushPanelUIController(engine::GameObject* normalMessage, engine::GameObject* tutorialMessage,
                               engine::Button* validateButton)
        : _normalMessagePanel(normalMessage), _tutorialMessagePanel(tutorialMessage), _validateButton(validateButton) {}

    engine::Routine DoDisplayPanel(float delay, bool hasLearnedAboutOdletRush);
    engine::Routine DoHidePanel();
    bool CanValidate() const;

protected:
    void Awake() override;

private:
    engine::GameObject* _normalMessagePanel;
    engine::GameObject* _tutorialMessagePanel;
    engine::Button* _validateButton;
};

} // namespace odlet
