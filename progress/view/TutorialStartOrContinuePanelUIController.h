// The tutorial card shown before a tutorial game: one sub-panel per kind of
// lesson (a title, a picture and a text) and a button to go on. Displaying
// it shows the sub-panel of its mode only, then slides it up; hiding slides
// it one more offset below its parked place and deactivates it.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "progress/TutorialStartOrContinuePanelModeEnum.h"

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace odlet {

class SoundManager;

class TutorialStartOrContinuePanelUIController : public engine::Component {
public:
    using SubPanels = std::array<engine::GameObject*, NbTutorialStartOrContinuePanelModes>;
    struct Views {
        engine::RectTransform* Panel = nullptr;
        SubPanels Panels{}; // by mode
        engine::Button* GoButton = nullptr;
    };

    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.2f;
    static constexpr float CardHeight = 1280;

    // The card's term keys and picture share the mode's name:
    // "ui/tutocard_<name>_title", "ui/tutocard_<name>_text", sprite "tutocard_<name>".
    static const char* ModeName(TutorialStartOrContinuePanelModeEnum mode);

    // The card centred in the parent, inactive until displayed; the screen
    // that shows it listens to GoButton.
    static TutorialStartOrContinuePanelUIController* Create(engine::Transform* parent);

    explicit TutorialStartOrContinuePanelUIController(const Views& views);

    engine::Routine DoDisplayPanel(TutorialStartOrContinuePanelModeEnum mode, float delay);
    engine::Routine DoHidePanel();

    // The mode last displayed.
    TutorialStartOrContinuePanelModeEnum Mode() const { return _mode; }
    void SetMode(TutorialStartOrContinuePanelModeEnum mode) { _mode = mode; }
    // Shown: active and not hiding.
    bool IsShown() const;
    engine::Button* GoButton() const { return _goButton; }
    engine::GameObject* SubPanel(TutorialStartOrContinuePanelModeEnum mode) const { return _panels[size_t(mode)]; }
    engine::RectTransform* Panel() const { return _panelTransform; }
    float ParkedY() const { return _initialPosY; }
    float ShownY() const { return _initialPosY - _offsetYOutOfScreen; }

protected:
    void Awake() override;

private:
    engine::RectTransform* _panelTransform;
    SubPanels _panels;
    engine::Button* _goButton;
    TutorialStartOrContinuePanelModeEnum _mode = TutorialStartOrContinuePanelModeEnum::FirstStart;
    float _offsetYOutOfScreen = 0;
    float _initialPosY = 0;
    SoundManager* _soundManager = nullptr;
    // Counts displays, so a hide cut short by a display does not take the card away.
    int _displayCounter = 0;
    bool _isHiding = false;
};

} // namespace odlet
