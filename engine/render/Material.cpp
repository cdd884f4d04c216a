// Materials.
#include "engine/render/Material.h"

namespace engine {

// Takes a material's name and starting queue from its shader, which must not be null; a later
// shader swap leaves both alone and just raises the version.
Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)), _queue(_shader->DefaultQueue()) {
    Name = _shader->Name();
}

Material::Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    _shader = std::move(shader);
    Touch();
}

} // namespace engine
