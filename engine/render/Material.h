// A shader with its property values and render queue. Renderers share a
// material; a deep copy (Clone) makes a per-object variant, as tinted pattern
// materials and per-image UI materials need.
//
// Blend factors in "_SrcBlend"/"_DstBlend" use the usual numbering: 0 zero,
// 1 one, 2 dst colour, 3 src colour, 4 one minus dst colour, 5 src alpha,
// 6 one minus src colour, 7 dst alpha, 8 one minus dst alpha, 9 src alpha
// saturate, 10 one minus src alpha. "_StencilComp" uses 1 never, 2 less,
// 3 equal, 4 less-equal, 5 greater, 6 not equal, 7 greater-equal, 8 always.
#pragma once

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>

namespace engine {

class Material : public MaterialProperties {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // Looks the shader up by name.
    explicit Material(const std::string& shaderName);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);
    // Defaults to the shader's declared queue.
    int RenderQueue() const { return _queue; }
    void SetRenderQueue(int queue) { _queue = queue; }
    bool IsTransparent() const { return _queue >= 2500; }

    // Names a material in logs.
    std::string Name;

private:
    std::shared_ptr<Shader> _shader;
    int _queue;
};

} // namespace engine
