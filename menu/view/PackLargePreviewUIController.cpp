// A pack's large, breathing preview.
#include "menu/view/PackLargePreviewUIController.h"

#include "core/widgets/UIBuilder.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/PackViewMotion.h"
#include "progress/PatternPackSO.h"

namespace odlet {

// Shows a pack's patterns as a row of pictures and animates the row's spacing in a loop. Setup
// fits the number of copies to the pack and starts the spacing, which Update then advances and
// writes to the layout group. At the widest point a routine waits and resumes; at the narrowest
// the last child shrinks, moves to the front and the spacing resumes. OnDisable breaks the loop at
// whatever stage it is and puts the row back at rest.
void PackLargePreviewUIController::Awake() {
    if (_sleepyHead) WakeUpYouIdiot();
}

// Runs from Awake or from Setup, whichever comes first. The spacing must be read before Update
// begins to overwrite it, and a later run would forget copies that are still in the row.
void PackLargePreviewUIController::WakeUpYouIdiot() {
    _layoutGroup = GetComponent<engine::HorizontalLayoutGroup>();
    _initialSpacing = _layoutGroup ? _layoutGroup->Spacing : 0;
    _addedImages.clear();
    _sleepyHead = false;
}

void PackLargePreviewUIController::Setup(const PatternPackSO& pack) {
    if (_sleepyHead) WakeUpYouIdiot();
    int n = int(pack.Patterns().size());
    // The authored picture counts as one, so n patterns need n - 1 copies: going from 5 patterns
    // to 3 destroys two of the four.
    while (!_addedImages.empty() && int(_addedImages.size()) >= n) {
        engine::GameObject::Destroy(_addedImages.back()->GetGameObject());
        _addedImages.pop_back();
    }
    auto show = [&pack](engine::Image* image, int pattern) {
        CarrouselPicture picture = PackCarrouselPanelUIController::PictureOf(pack, pattern);
        pack_view::ShowSprite(image, picture.Sprite);
        // The tint is for a real sprite; a missing one keeps the placeholder colour from
        // ShowSprite.
        if (image->GetSprite()) image->SetColor(picture.Tint);
        image->GetTransform()->SetLocalScale({1, 1, 1});
    };
    if (_imageToClone) {
        show(_imageToClone, 0);
        auto* source = _imageToClone->GetComponent<engine::RectTransform>();
        for (int i = 0; i + 1 < n; ++i) {
            // Copies left from an earlier pack are reused, and new ones are made for the
            // shortfall. Copy i shows pattern i + 1, as the authored picture has pattern 0.
            if (i >= int(_addedImages.size())) {
                UIPlacement placement =
                    UIPlacement::Centered({0, 0}, source ? source->SizeDelta : engine::Vec2{100, 100});
                engine::Image* copy = UIBuilder::CreateImage("PatternPicture_" + std::to_string(i + 1), GetTransform(),
                                                             placement, {1, 1, 1, 1});
                copy->PreserveAspect = true;
                copy->RaycastTarget = false;
                _addedImages.push_back(copy);
            }
            show(_addedImages[i], i + 1);
        }
    }
    if (_layoutGroup) _layoutGroup->Spacing = _initialSpacing;
    _spacing.Setup(_initialSpacing, n);
}

void PackLargePreviewUIController::Update() {
    if (!_spacing.IsAnimating()) return;
    PackPreviewSpacing::StepEnum step = _spacing.Step();
    if (_layoutGroup) _layoutGroup->Spacing = _spacing.Current();
    if (step == PackPreviewSpacing::StepEnum::ReachedTop) {
        _waitOnPaletteRoutine = StartRoutine(DoWaitOnPalette());
    } else if (step == PackPreviewSpacing::StepEnum::ReachedBottom) {
        ShrinkLastChild();
    }
}

void PackLargePreviewUIController::ShrinkLastChild() {
    engine::Transform* self = GetTransform();
    // With nothing to shrink no routine would follow, so the spacing is resumed here.
    if (self->ChildCount() == 0) {
        _spacing.Resume();
        return;
    }
    engine::Transform* last = self->GetChild(self->ChildCount() - 1);
    engine::TweenManager::To([last] { return last->LocalScale().x; },
                             [last](float v) {
                                 last->SetLocalScale({v, v, 1});
                             },
                             0, PackPreviewSpacing::LastSiblingShrink)
        ->SetEase(engine::EaseEnum::InQuad)
        ->SetTarget(last)
        ->OnComplete([this, last] {
            // The object may have gone inactive during the shrink; the routine is then not
            // started.
            if (GetGameObject()->ActiveInHierarchy())
                _changeLastSiblingRoutine = StartRoutine(DoChangeLastSibling(last));
        });
}

engine::Routine PackLargePreviewUIController::DoWaitOnPalette() {
    co_await engine::WaitSeconds{PackPreviewSpacing::PaletteWait};
    _spacing.Resume();
}

engine::Routine PackLargePreviewUIController::DoChangeLastSibling(engine::Transform* lastChild) {
    co_await engine::WaitSeconds{PackPreviewSpacing::LastSiblingWait};
    // Moved while shrunk to nothing, then restored, so the picture is not seen jumping across the
    // row.
    lastChild->SetAsFirstSibling();
    lastChild->SetLocalScale({1, 1, 1});
    _spacing.Resume();
}

void PackLargePreviewUIController::OnDisable() {
    _spacing.Stop();
    if (_layoutGroup) _layoutGroup->Spacing = _initialSpacing;
    StopRoutine(_waitOnPaletteRoutine);
    StopRoutine(_changeLastSiblingRoutine);
    // Any child may be the one shrinking, since the order rotates, so they are all stopped and
    // restored.
    for (int i = 0; i < GetTransform()->ChildCount(); ++i) {
        engine::Transform* child = GetTransform()->GetChild(i);
        engine::TweenManager::KillTarget(child);
        child->SetLocalScale({1, 1, 1});
    }
}

} // namespace odlet
