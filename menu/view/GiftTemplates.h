// The gift reveal panels' object templates, built in code: the default,
// level-completed, shard and pack panels. Each is made afresh for every gift
// under the gift queue's container, active so it parks itself, then hidden
// until its reveal starts. The template library builds them by name once they
// are registered; until then Instantiate uses the factories here directly.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace odlet {

class TemplateLibrarySO;

class GiftTemplates {
public:
    // Registers the four gift templates the library does not hold yet.
    static void RegisterAll(TemplateLibrarySO& library);
    // The panel's object, or nullptr (and an error line) for an unknown name.
    static engine::GameObject* Instantiate(std::string_view name, engine::Transform* parent);

    static engine::GameObject* GiftDefaultTemplate(engine::Transform* parent);
    static engine::GameObject* GiftLevelCompletedTemplate(engine::Transform* parent);
    static engine::GameObject* GiftShardTemplate(engine::Transform* parent);
    static engine::GameObject* GiftPackTemplate(engine::Transform* parent);
};

} // namespace odlet
