// Registration and instantiation of object templates.
#include "core/config/TemplateLibrarySO.h"

#include "core/util/DebugHelper.h"

#include <algorithm>

namespace odlet {

// Keeps a map from template name to factory: registration admits names from the fixed list, and
// instantiation looks the name up and runs its factory under the given parent. A factory must be
// registered before its name is instantiated.
bool TemplateLibrarySO::IsTemplateName(std::string_view name) {
    return std::find(TemplateNames.begin(), TemplateNames.end(), name) != TemplateNames.end();
}

bool TemplateLibrarySO::Register(std::string_view name, TemplateFactory factory) {
    // An empty std::function is refused here, since calling one later in Instantiate would throw.
    if (!IsTemplateName(name) || !factory) {
        DebugHelper::LogError("(TemplateLibrarySO) Refused to register template \"" + std::string(name) + "\"");
        return false;
    }
    // Registering a name twice replaces the earlier factory.
    _factories[std::string(name)] = std::move(factory);
    return true;
}

bool TemplateLibrarySO::IsRegistered(std::string_view name) const { return _factories.find(name) != _factories.end(); }

engine::GameObject* TemplateLibrarySO::Instantiate(std::string_view name, engine::Transform* parent) const {
    // std::less<> lets the map compare a string_view directly, without building a std::string.
    auto it = _factories.find(name);
    if (it == _factories.end()) {
        DebugHelper::LogError("(TemplateLibrarySO) No template registered as \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second(parent);
}

void TemplateLibrarySO::Read(ConfigReader& reader) { reader.Field("ShapeAnimator", ShapeAnimator); }

} // namespace odlet
