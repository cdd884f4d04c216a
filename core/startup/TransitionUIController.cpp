// Scene changes behind a full-screen cover.
#include "core/startup/TransitionUIController.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/util/view/ApplicationHelper.h"
#include "core/widgets/IGlobalComponent.h"
#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"

namespace odlet {

namespace {

// The fade lengths, from the settings once they are loaded.
float FadeInSeconds() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->TransitionBetweenScenesFadeIn
                                    : SettingsSO{}.TransitionBetweenScenesFadeIn;
}

float FadeOutSeconds() {
    return ConfigRegistry::Settings ? ConfigRegistry::Settings->TransitionBetweenScenesFadeOut
                                    : SettingsSO{}.TransitionBetweenScenesFadeOut;
}

engine::TweenPtr FadeCover(engine::Image* cover, float alpha, float seconds) {
    return engine::TweenManager::To([cover] { return cover->GetAlpha(); }, [cover](float a) { cover->SetAlpha(a); },
                                    alpha, seconds)
        ->SetTarget(cover);
}

} // namespace

TransitionUIController* TransitionUIController::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas =
        UIBuilder::CreateCanvas("TransitionCanvas", owner.GetTransform(), UISortOrder::TransitionCover);
    // The cover also takes every tap, so nothing is pressed while scenes change.
    engine::Image* cover = UIBuilder::CreateImage("TransitionImage", canvas->GetTransform(), UIPlacement::FullScreen(),
                                                  UIColors::Background);
    return owner.AddComponent<TransitionUIController>(Views{canvas->GetGameObject(), cover});
}

TransitionUIController::TransitionUIController(const Views& views)
    : _transitionCanvas(views.TransitionCanvas), _transitionImage(views.TransitionImage) {}

void TransitionUIController::Awake() { _transitionCanvas->SetActive(false); }

// --- the routines --------------------------------------------------------------

engine::Routine TransitionUIController::DoWaitTransitionBetweenScenesAndLoadScene(std::string sceneName) {
    if (_isDoingATransition) co_return;
    co_await DoWaitTransitionBeginEffect();
    ApplicationHelper::LoadScene(sceneName, true, true);
    FinishSceneChange();
}

engine::Routine TransitionUIController::DoWaitTransitionHideSceneASAPAndLoadScene(std::string sceneName) {
    TransitionBeginHideASAP();
    // One frame drawn with the cover up, before the scene work stalls the next.
    co_await engine::WaitEndOfFrame();
    ApplicationHelper::LoadScene(sceneName, true, true);
    FinishSceneChange();
}

engine::Routine TransitionUIController::DoWaitTransitionReloadScene(std::string sceneName) {
    if (_isDoingATransition) co_return;
    co_await DoWaitTransitionBeginEffect();
    ApplicationHelper::ReloadScene(sceneName);
    FinishSceneChange();
}

void TransitionUIController::FinishSceneChange() {
    // The unloaded scene's memory goes back at the end of this frame; there is
    // no collector to run as well.
    CleanupGlobalComponents();
    _isDoingATransition = false;
    PlayTransitionEndEffect();
}

// --- the steps -----------------------------------------------------------------

void TransitionUIController::TransitionBeginHideASAP() {
    if (_isDoingATransition) engine::TweenManager::KillTarget(_transitionImage);
    _isDoingATransition = true;
    _transitionCanvas->SetActive(true);
    _transitionImage->SetAlpha(1);
}

engine::Routine TransitionUIController::DoWaitTransitionBeginEffect() {
    if (_isDoingATransition) co_return;
    _isDoingATransition = true;
    _transitionCanvas->SetActive(true);
    _transitionImage->SetAlpha(0);
    co_await engine::WaitTween(FadeCover(_transitionImage, 1, FadeInSeconds()));
}

void TransitionUIController::PlayTransitionEndEffect() {
    // The flag holds until the scene is visible again, so a tap during the
    // fade back cannot start another change.
    _isDoingATransition = true;
    _transitionImage->SetAlpha(1);
    FadeCover(_transitionImage, 0, FadeOutSeconds())->OnComplete([this] {
        _transitionCanvas->SetActive(false);
        _isDoingATransition = false;
    });
}

void TransitionUIController::CleanupGlobalComponents() {
    for (engine::Component* component : GetGameObject()->Components()) {
        if (auto* global = dynamic_cast<IGlobalComponent*>(component)) global->Cleanup();
    }
}

float TransitionUIController::CoverAlpha() const { return _transitionImage->GetAlpha(); }

bool TransitionUIController::IsCoverActive() const { return _transitionCanvas->ActiveSelf(); }

} // namespace odlet
