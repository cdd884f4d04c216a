// The game screen's tutorial overlays: the message strip at the bottom and
// the card shown before a tutorial game, whose button goes on with the lesson.
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "game/view/GameScreenBuilder.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"

namespace odlet {

void GameScreenBuilder::BuildTutorial(engine::Transform* root) {
    TutorialBottomPanelUIController* strip = TutorialBottomPanelUIController::Create(root);
    // Parked, then hidden until the first message.
    strip->GetGameObject()->SetActive(false);
    _panels.TutorialMessage = strip;
    TutorialStartOrContinuePanelUIController* card = TutorialStartOrContinuePanelUIController::Create(root);
    if (engine::Button* go = card->GoButton())
        go->OnClick.AddListener([screen = _screen] {
            if (*screen) (*screen)->OnTutorialStartOrContinueButtonClick();
        });
    _panels.TutorialCard = card;
}

} // namespace odlet
