// The full-screen fade between the menu and game scenes, and the routines
// that change scene behind it. A component of "Global Controllers", reached
// through PersistenceManager; its cover canvas is a child of that object.
//
// The routines are started by the screen that asks for the change, as its
// own routines (screen->StartRoutine(transition->Do...)), so that the screen
// may wait on them; every scene operation happens in one frame, before the
// outgoing screen's scene is gone, and the fade back in is a tween that
// outlives it.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace odlet {

class TransitionUIController : public engine::Component {
public:
    // Builds the cover canvas under the owner and adds the controller to it.
    static TransitionUIController* AddTo(engine::GameObject& owner);

    struct Views {
        engine::GameObject* TransitionCanvas = nullptr;
        engine::Image* TransitionImage = nullptr;
    };
    explicit TransitionUIController(const Views& views);

    // True from the fade to black until the fade back has completed.
    bool IsDoingATransition() const { return _isDoingATransition; }

    // Fade out, load the scene additively and unload the active one, fade in.
    // Refused (the routine just ends) while another transition runs; a scene
    // already loaded is neither loaded again nor is the active one unloaded.
    engine::Routine DoWaitTransitionBetweenScenesAndLoadScene(std::string sceneName);
    // The same behind a cover shown at once; never refused.
    engine::Routine DoWaitTransitionHideSceneASAPAndLoadScene(std::string sceneName);
    // Fade out, replace the active scene by a fresh copy of the named one
    // (also when it is the scene going away), fade in. Refused like the first.
    engine::Routine DoWaitTransitionReloadScene(std::string sceneName);

    // The steps the routines are made of.
    void TransitionBeginHideASAP();
    engine::Routine DoWaitTransitionBeginEffect();
    void PlayTransitionEndEffect();
    // Cleanup on every IGlobalComponent of "Global Controllers", in component order.
    void CleanupGlobalComponents();

    // The cover, for tests.
    float CoverAlpha() const;
    bool IsCoverActive() const;

protected:
    void Awake() override;

private:
    void FinishSceneChange();

    engine::GameObject* _transitionCanvas;
    engine::Image* _transitionImage;
    bool _isDoingATransition = false;
};

} // namespace odlet
