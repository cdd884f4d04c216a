// The menu stand-in: one button, through the transition.
#include "app/StandInScreens.h"

#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/startup/SceneNames.h"
#include "core/startup/TransitionUIController.h"
#include "core/util/view/ApplicationHelper.h"
#include "engine/scene/GameObject.h"
#include "progress/GameCompletion.h"

namespace odlet {

namespace {

void GoTo(engine::Component& screen, const char* sceneName) {
    if (TransitionUIController* transition = PersistenceManager::TransitionUIController())
        screen.StartRoutine(transition->DoWaitTransitionBetweenScenesAndLoadScene(sceneName));
}

} // namespace

void MenuStandInUIController::Start() { ApplicationHelper::SetActiveScene(GetGameObject()->GetScene()); }

void MenuStandInUIController::OnPlayButtonClick() {
    // The first two tutorial games need their packs in the deck: one, then two.
    int step = UserDataManager::GameCompletion().Tuto().Step();
    if (step == 0 || step == 1) UserDataManager::TransacForceAcquirePackInDeck(step + 1);
    GoTo(*this, SceneNames::Game);
}

} // namespace odlet
