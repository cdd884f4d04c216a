// Shader-value tweens over a mesh renderer's property block, so one shape's
// flash or fade never touches the material its neighbours share.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/MaterialProperties.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {
class MeshRenderer;
} // namespace engine

namespace odlet {

class MaterialHelper {
public:
    // Copies the renderer's current overrides into `block`, puts `start` into
    // the property and returns a tween of that property from the block's value
    // to `end`. Every step writes the value into the block and hands the block
    // to the renderer, so the start value reaches the renderer with the first
    // step, not before. The block is shared with the tween (callers keep one
    // per renderer and reuse it); a null block gets a fresh one. The tween
    // targets the renderer, so destroying its object or killing the renderer's
    // tweens stops it. Without a renderer the error is logged and the tween
    // that comes back animates nothing, so callers can still chain and wait.
    static engine::TweenPtr TweenMaterialProperty(engine::MeshRenderer* renderer,
                                                  std::shared_ptr<engine::MaterialPropertyBlock> block,
                                                  const std::string& property, float start, float end, float duration);
    static engine::TweenPtr TweenMaterialProperty(engine::MeshRenderer* renderer,
                                                  std::shared_ptr<engine::MaterialPropertyBlock> block,
                                                  const std::string& property, engine::Color start, engine::Color end,
                                                  float duration);
};

} // namespace odlet
