// The chevron backdrop.
#include "game/view/ChevronsBackPanelUIController.h"

#include "core/config/SettingsSO.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace odlet {

namespace {

using engine::TweenManager;

// Shows, hides and sweeps the chevron column by switching its children on and off and moving the
// column relative to the height read in Awake, which must therefore run first. The column's tweens
// are all keyed to _chevronsParent and the background's fade to its image, so a new animation can
// stop the one before it without touching the other part.
void FadeTo(engine::Image* image, float alpha, float duration) {
    if (!image) return;
    // The old fade is stopped so that two do not write the same alpha; the new one starts from the
    // alpha the image has at that moment.
    TweenManager::KillTarget(image);
    TweenManager::To([image] { return image->GetAlpha(); }, [image](float a) { image->SetAlpha(a); }, alpha, duration)
        ->SetTarget(image);
}

} // namespace

void ChevronsBackPanelUIController::Awake() {
    // At least 1, since the hiding loop advances by _step and would never end with 0.
    if (_settings) _step = std::max(_settings->BackChevronsNbPerFrame, 1);
    if (_chevronsParent) {
        _verticalLayoutGroup = _chevronsParent->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
        if (auto* rect = _chevronsParent->GetGameObject()->GetComponent<engine::RectTransform>())
            _initialY = rect->AnchoredPosition.y;
    }
    if (_bgImage) _bgImage->SetAlpha(0);
}

bool ChevronsBackPanelUIController::IsShown() const { return GetGameObject()->ActiveSelf(); }

int ChevronsBackPanelUIController::ActiveChevrons() const {
    int active = 0;
    if (!_chevronsParent) return 0;
    // Counts each chevron's own flag, so chevrons left on still count while the whole backdrop is
    // inactive.
    for (int i = 0; i < _chevronsParent->ChildCount(); ++i)
        if (_chevronsParent->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
    return active;
}

engine::RectTransform* ChevronsBackPanelUIController::Column() const {
    return _chevronsParent ? _chevronsParent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void ChevronsBackPanelUIController::DropFromAbove() {
    if (engine::RectTransform* column = Column()) column->AnchoredPosition.y = _initialY + DropHeight;
}

float ChevronsBackPanelUIController::ColumnY() const {
    engine::RectTransform* column = Column();
    return column ? column->AnchoredPosition.y : 0;
}

engine::Routine ChevronsBackPanelUIController::DoWaitDisplayChevrons() {
    GetGameObject()->SetActive(true);
    FadeTo(_bgImage, 1, _settings ? _settings->BackChevronsBGFadeInDuration : 0.8f);
    if (!_chevronsParent) co_return;
    for (int i = 0; i < _chevronsParent->ChildCount(); ++i)
        _chevronsParent->GetChild(i)->GetGameObject()->SetActive(true);
    // Stops both the move and the spacing tween of an earlier display, or a sweep, before the
    // column is put back at the top.
    TweenManager::KillTarget(_chevronsParent);
    DropFromAbove();
    co_await engine::WaitEndOfFrame();
    engine::Transform* parent = _chevronsParent;
    engine::RectTransform* column = Column();
    if (!column) co_return;
    // The column starts 800 above _initialY and stops 80 above it, a travel of 720. This tween and
    // the spacing one are started but not awaited, so the routine ends while the chevrons are
    // still moving.
    TweenManager::To([column] { return column->AnchoredPosition.y; },
                     [column](float y) { column->AnchoredPosition.y = y; }, _initialY + SettleLift,
                     _settings ? _settings->BackChevronsMoveDuration : 1.5f)
        ->SetEase(engine::EaseEnum::OutQuart)
        ->SetTarget(parent);
    if (engine::VerticalLayoutGroup* layout = _verticalLayoutGroup) {
        // Set at once so that each display opens from -134, whatever spacing the last one ended
        // on; the elastic ease then swings around -88 before it rests there.
        layout->Spacing = OpenSpacing;
        float period = _settings ? _settings->BackChevronsOscillation : 1.5f;
        TweenManager::To([layout] { return layout->Spacing; }, [layout](float s) { layout->Spacing = s; },
                         ClosedSpacing, _settings ? _settings->BackChevronsSpacingDuration : 1.0f)
            ->SetEase(engine::EaseEnum::OutElastic, 0, period)
            ->SetTarget(parent);
    }
}

engine::Routine ChevronsBackPanelUIController::DoWaitHideChevrons() {
    if (!IsShown()) co_return;
    FadeTo(_bgImage, 0, _settings ? _settings->BackChevronsBGFadeOutDuration : 0.3f);
    if (_chevronsParent) {
        int count = _chevronsParent->ChildCount();
        // With a step of 3 and 7 chevrons, the batches are 0 to 2, 3 to 5, then 6 alone; the min
        // keeps the last batch inside the column. Two frame ends pass after each batch.
        for (int i = 0; i < count; i += _step) {
            for (int j = i; j < std::min(i + _step, count); ++j)
                _chevronsParent->GetChild(j)->GetGameObject()->SetActive(false);
            co_await engine::WaitEndOfFrame();
            co_await engine::WaitEndOfFrame();
        }
    }
    // A display started while this one hid keeps the backdrop.
    if (ActiveChevrons() > 0) co_return;
    GetGameObject()->SetActive(false);
    co_await engine::NextFrame{};
}

engine::Routine ChevronsBackPanelUIController::DoWaitQuickChevrons() {
    GetGameObject()->SetActive(true);
    if (!_chevronsParent) co_return;
    // The min covers a column with fewer than three chevrons.
    for (int i = 0; i < std::min(SweepChevrons, _chevronsParent->ChildCount()); ++i)
        _chevronsParent->GetChild(i)->GetGameObject()->SetActive(true);
    TweenManager::KillTarget(_chevronsParent);
    DropFromAbove();
    co_await engine::WaitEndOfFrame();
    engine::Transform* parent = _chevronsParent;
    engine::RectTransform* column = Column();
    if (!column) co_return;
    // Runs from 800 above _initialY to 2220 below it, 3020 units in 0.7 seconds at constant speed.
    // Unlike the display, this move is awaited, because the object is switched off right after it
    // and must stay visible until then.
    co_await engine::WaitTween{TweenManager::To([column] { return column->AnchoredPosition.y; },
                                                [column](float y) { column->AnchoredPosition.y = y; },
                                                _initialY - SweepDistance, SweepDuration)
                                   ->SetEase(engine::EaseEnum::Linear)
                                   ->SetTarget(parent)};
    GetGameObject()->SetActive(false);
}

} // namespace odlet
