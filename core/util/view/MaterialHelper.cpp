// Property-block tweens for mesh renderers.
#include "core/util/view/MaterialHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/render/SceneRenderers.h"
#include "engine/tween/TweenManager.h"

namespace odlet {

namespace {

// A tween of a value nobody reads: what a call without a renderer returns.
template <typename T>
engine::TweenPtr DetachedTween(T start, T end, float duration) {
    auto value = std::make_shared<T>(start);
    // Both callbacks share ownership of the value, so it lives as long as the tween does. The
    // tween still runs for the full duration, so a caller waiting on it waits as long as for a
    // real one.
    return engine::TweenManager::To([value] { return *value; }, [value](T v) { *value = v; }, end, duration);
}

// Overwrites whatever a reused block held with the renderer's present overrides, so leftovers from
// an earlier tween are dropped. The renderer must not be null; both callers have checked it.
std::shared_ptr<engine::MaterialPropertyBlock> TakeRendererBlock(engine::MeshRenderer* renderer,
                                                                 std::shared_ptr<engine::MaterialPropertyBlock> block) {
    if (!block) block = std::make_shared<engine::MaterialPropertyBlock>();
    *block = renderer->GetPropertyBlock();
    return block;
}

} // namespace

engine::TweenPtr MaterialHelper::TweenMaterialProperty(engine::MeshRenderer* renderer,
                                                       std::shared_ptr<engine::MaterialPropertyBlock> block,
                                                       const std::string& property, float start, float end,
                                                       float duration) {
    if (!renderer) {
        DebugHelper::LogError("(MaterialHelper) Cannot tween \"" + property + "\" without a renderer");
        return DetachedTween(start, end, duration);
    }
    block = TakeRendererBlock(renderer, std::move(block));
    // Written after the copy above, which would otherwise replace it. The getter reads the block,
    // so this is the value the tween begins from.
    block->SetFloat(property, start);
    auto getter = [block, property] { return block->GetFloat(property); };
    // The block is captured by shared pointer and the renderer by raw pointer, so the tween keeps
    // the block alive but not the renderer; the target set below ties the tween to the renderer.
    auto setter = [renderer, block, property](float value) {
        block->SetFloat(property, value);
        renderer->SetPropertyBlock(*block);
    };
    return engine::TweenManager::To(getter, setter, end, duration)->SetTarget(renderer);
}

engine::TweenPtr MaterialHelper::TweenMaterialProperty(engine::MeshRenderer* renderer,
                                                       std::shared_ptr<engine::MaterialPropertyBlock> block,
                                                       const std::string& property, engine::Color start,
                                                       engine::Color end, float duration) {
    if (!renderer) {
        DebugHelper::LogError("(MaterialHelper) Cannot tween \"" + property + "\" without a renderer");
        return DetachedTween(start, end, duration);
    }
    block = TakeRendererBlock(renderer, std::move(block));
    block->SetColor(property, start);
    auto getter = [block, property] { return block->GetColor(property); };
    // Hands over the whole block, so the overrides copied at the start go along with the colour.
    // Two tweens that share one block also carry each other's latest values.
    auto setter = [renderer, block, property](engine::Color value) {
        block->SetColor(property, value);
        renderer->SetPropertyBlock(*block);
    };
    return engine::TweenManager::To(getter, setter, end, duration)->SetTarget(renderer);
}

} // namespace odlet
