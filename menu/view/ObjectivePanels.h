// The menu's objective panels: the card that slides up over the menu with
// the objective, its reward button and its change button; the modal that
// offers to change the objective, for free once it is old enough or for
// coins; and the two views both use, one objective's picture, description
// and progress, and its rewards.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/ObjectiveCardState.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class TextLabel;
} // namespace engine

namespace odlet {

class IObjective;

class ObjectivePanelUIController : public engine::Component {
public:
    ObjectivePanelUIController(engine::Image* preview, engine::TextLabel* description, engine::TextLabel* progress)
        : _previewImage(preview), _descriptionText(description), _progressText(progress) {}

    void SetActive(bool active);
    void RefreshView(const IObjective& objective);

private:
    engine::Image* _previewImage;
    engine::TextLabel* _descriptionText;
    engine::TextLabel* _progressText;
};

class ObjectiveRewardPanelUIController : public engine::Component {
public:
    struct Row {
        engine::TextLabel* Count = nullptr;
        engine::Image* Image = nullptr;
    };
    ObjectiveRewardPanelUIController(const Row& reward1, const Row& reward2) : _reward1(reward1), _reward2(reward2) {}

    void SetActive(bool active);
    void RefreshView(const IObjective& objective);

private:
    Row _reward1;
    Row _reward2;
};

// The objective's description in the current language, its arguments filled in.
std::string ObjectiveDescription(const IObjective& objective);

class ObjectivesPanelUIController : public engine::Component {
public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.2f;

    struct Fields {
        engine::RectTransform* Panel = nullptr;
        engine::TextLabel* NoMoreObjectiveText = nullptr;
        engine::Button* ReloadObjectiveButton = nullptr;
        engine::Button* GetRewardButton = nullptr;
        ObjectivePanelUIController* ActiveObjectivePanel = nullptr;
    };
    explicit ObjectivesPanelUIController(const Fields& fields) : _f(fields) {}

    bool IsEmpty() const { return _isEmpty; }
    void RefreshView();
    engine::Routine DoWaitShow(float delay);
    engine::Routine DoWaitHide();

    bool IsShown() const;
    float OffsetYOutOfScreen() const { return _rest.OffsetYOutOfScreen; }
    float InitialPosY() const { return _rest.InitialPosY; }
    engine::RectTransform* Panel() const { return _f.Panel; }
    engine::Button* RewardButton() const { return _f.GetRewardButton; }

protected:
    void Awake() override;

private:
    Fields _f;
    bool _isEmpty = false;
    objective_card::CardRest _rest;
};

class ReloadObjectivePanelUIController : public engine::Component {
public:
    static constexpr float Duration = 0.2f;
    static constexpr float ReferenceHeight = 1920;

    struct Fields {
        engine::RectTransform* Panel = nullptr;
        engine::CanvasGroup* Background = nullptr;
        engine::TextLabel* NoMoreObjectiveText = nullptr;
        ObjectivePanelUIController* ActiveObjectivePanel = nullptr;
        ObjectiveRewardPanelUIController* ActiveObjectiveRewardPanel = nullptr;
        engine::TextLabel* BuyPriceText = nullptr;
        engine::GameObject* BuyReloadPanel = nullptr;
        engine::GameObject* FreeReloadPanel = nullptr;
    };
    explicit ReloadObjectivePanelUIController(const Fields& fields) : _f(fields) {}

    bool IsEmpty() const { return _isEmpty; }
    void RefreshView();
    engine::Routine DoDisplayPanel();
    engine::Routine DoHidePanel();
    // Shown: active and not hiding.
    bool IsShown() const;
    // The free change claims the display: true once per display while the
    // free part is offered; false after, while hidden, hiding or paid only.
    bool TryFreeChange();

    // The paid change: the purchase of the catalogue item that changes the
    // objective. Set by whoever owns purchases; without one the button refuses.
    void SetBuyReload(std::function<void()> buy) { _buyReload = std::move(buy); }
    void OnBuyReloadButtonClick();

    float OffsetYOutOfScreen() const { return _offsetYOutOfScreen; }
    float InitialPosY() const { return _initialPosY; }
    engine::RectTransform* Panel() const { return _f.Panel; }

protected:
    void Awake() override;

private:
    Fields _f;
    bool _isEmpty = true;
    bool _isHiding = false;
    bool _hasChanged = true;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    std::function<void()> _buyReload;
};

} // namespace odlet
