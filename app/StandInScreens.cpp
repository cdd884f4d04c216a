// The menu and game stand-ins: one button each, through the transition.
#include "app/StandInScreens.h"

#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/view/ApplicationHelper.h"
#include "engine/scene/GameObject.h"

namespace odlet {

namespace {

void GoTo(engine::Component& screen, const char* sceneName) {
    if (TransitionUIController* transition = PersistenceManager::TransitionUIController())
        screen.StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(sceneName));
}

} // namespace

void MenuStandInUIController::Start() { ApplicationHelper::SetActiveScene(GetGameObject()->GetScene()); }

void MenuStandInUIController::OnPlayButtonClick() { GoTo(*this, SceneNames::Game); }

void GameStandInUIController::Start() { ApplicationHelper::SetActiveScene(GetGameObject()->GetScene()); }

void GameStandInUIController::OnBackButtonClick() { GoTo(*this, SceneNames::Menu); }

} // namespace odlet
