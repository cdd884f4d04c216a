// A pack's large preview: a row of its pattern pictures in a horizontal
// layout group that breathes (PackPreviewSpacing): the row spreads, rests,
// closes again, and its last picture shrinks away and comes back at the
// front. A screen sets it up for any pack; the first picture is authored and
// the others are copies of it.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "menu/PackPreviewSpacing.h"

#include <vector>

namespace engine {
class HorizontalLayoutGroup;
class Image;
} // namespace engine

namespace odlet {

class PatternPackSO;

class PackLargePreviewUIController : public engine::Component {
public:
    explicit PackLargePreviewUIController(engine::Image* imageToClone) : _imageToClone(imageToClone) {}

    void Setup(const PatternPackSO& pack);
    // The one-time set-up: the layout group, its authored spacing, the copies.
    void WakeUpYouIdiot();
    const PackPreviewSpacing& Spacing() const { return _spacing; }
    // The pictures shown, the authored one first.
    int NbImages() const { return 1 + int(_addedImages.size()); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine DoWaitOnPalette();
    engine::Routine DoChangeLastSibling(engine::Transform* lastChild);
    void ShrinkLastChild();

    engine::Image* _imageToClone;
    engine::HorizontalLayoutGroup* _layoutGroup = nullptr;
    float _initialSpacing = 0;
    PackPreviewSpacing _spacing;
    std::vector<engine::Image*> _addedImages;
    bool _sleepyHead = true;
    engine::RoutineHandle _waitOnPaletteRoutine;
    engine::RoutineHandle _changeLastSiblingRoutine;
};

} // namespace odlet
