// Ray placement, fading and spinning of the found-Odlet effect.
#include "board/view/OdletFoundEffectController.h"

#include "board/BoardSettings.h"
#include "core/config/SettingsSO.h"
#include "core/util/view/MaterialHelper.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

namespace odlet {

void OdletFoundEffectController::Start() {
    _nbElements = int(Elements.size());
    float fade = 0.7f * BoardSettings().OdletFoundAnimationDuration;
    for (int k = 0; k < _nbElements; ++k) {
        engine::Transform* ray = Elements[size_t(k)];
        ray->SetLocalRotationZ(float(k) * 90.0f / float(_nbElements));
        auto* renderer = ray->GetGameObject()->GetComponent<engine::MeshRenderer>();
        if (!renderer) continue;
        MaterialHelper::TweenMaterialProperty(renderer, nullptr, "_Tint", engine::Color{1, 1, 1, 0.25f},
                                              engine::Color{1, 1, 1, 0}, fade);
    }
}

void OdletFoundEffectController::Update() {
    // Per frame on purpose: the fan is authored in degrees a frame.
    for (int k = 0; k < _nbElements && k < int(Elements.size()); ++k)
        Elements[size_t(k)]->Rotate(Speed * (1 + SpeedDiff * float(k)));
}

} // namespace odlet
