// The please-wait overlay: instant on, faded off.
#include "core/widgets/PleaseWaitUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"

namespace odlet {

namespace {
// Builds a canvas with a backdrop and a spinner, then drives it through two values: the canvas's
// active flag and the group's alpha. Awake leaves both off. Show sets both in one step, while Hide
// only starts a tween on the alpha and leaves its completion to switch the canvas off. The
// displayed flag flips as soon as either call is made, so during the fade IsDisplayed is already
// false while IsCanvasActive is still true.
constexpr float HideFadeSeconds = 0.2f;
} // namespace

PleaseWaitUIController* PleaseWaitUIController::AddTo(engine::GameObject& owner) {
    engine::Canvas* canvas = UIBuilder::CreateCanvas("PleaseWaitCanvas", owner.GetTransform(), UISortOrder::PleaseWait);
    auto* group = canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The backdrop catches every tap while the overlay shows.
    UIBuilder::CreateImage("Backdrop", canvas->GetTransform(), UIPlacement::FullScreen(), UIColors::Backdrop);
    UIBuilder::CreateImage("Spinner", canvas->GetTransform(), UIPlacement::Centered({0, 0}, {160, 160}),
                           UIColors::LightText, "circle");
    return owner.AddComponent<PleaseWaitUIController>(Views{canvas->GetGameObject(), group});
}

PleaseWaitUIController::PleaseWaitUIController(const Views& views)
    : _canvas(views.Canvas), _canvasGroup(views.CanvasGroup) {}

void PleaseWaitUIController::Awake() {
    _canvas->SetActive(false);
    _canvasGroup->Alpha = 0;
}

void PleaseWaitUIController::Show() {
    if (_isDisplayed) return;
    _isDisplayed = true;
    // A hide fade still running would switch the canvas off under the shown overlay.
    engine::TweenManager::KillTarget(_canvasGroup);
    _canvas->SetActive(true);
    _canvasGroup->Alpha = 1;
}

void PleaseWaitUIController::Hide() {
    if (!_isDisplayed) return;
    _isDisplayed = false;
    engine::CanvasGroup* group = _canvasGroup;
    // The fade starts from the current alpha. Setting the group as target is what lets KillTarget
    // in Show find this tween, and the canvas goes off only on completion because doing it here
    // would cut the fade short.
    engine::TweenManager::To([group] { return group->Alpha; }, [group](float a) { group->Alpha = a; }, 0.0f,
                             HideFadeSeconds)
        ->SetTarget(group)
        ->OnComplete([this] { _canvas->SetActive(false); });
}

bool PleaseWaitUIController::IsCanvasActive() const { return _canvas->ActiveSelf(); }

float PleaseWaitUIController::Alpha() const { return _canvasGroup->Alpha; }

} // namespace odlet
