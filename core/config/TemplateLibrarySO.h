// The catalogue of object templates the game instantiates at run time: hint
// rings, gift panels, collection items, particle effects, money flows.
#pragma once

#include "core/config/ConfigReader.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace odlet {

// One asset reached through ConfigRegistry::TemplateLibrary. A template is a
// factory that builds its object under a parent; the view code that knows
// how to build each one registers it by name at start-up, so this catalogue
// stays free of scene code. The file assets/config/TemplateLibrarySO.json
// holds the only authored value, the name of the shapes' animator controller.
class TemplateLibrarySO {
public:
    using TemplateFactory = std::function<engine::GameObject*(engine::Transform* parent)>;

    // Every template name, in declaration order. ShapeAnimator is not among
    // them: it is an animator controller, named by ShapeAnimator below.
    static constexpr std::array<std::string_view, 19> TemplateNames{
        "HintTemplate",
        "StarterHintTemplate",
        "BuyablePatternPackTemplate",
        "PatternPackCollectionItemTemplate",
        "DummyPatternPackCollectionItemTemplate",
        "TopAlignedSubCollection",
        "BottomAlignedSubCollection",
        "GiftDefaultTemplate",
        "GiftLevelCompletedTemplate",
        "GiftShardTemplate",
        "GiftPackTemplate",
        "OdletFoundParticleSystem",
        "ParticleSystemSkipOdlet",
        "ParticleSystemRefillTimer",
        "TemporaryFlipAppearParticleSystem",
        "CoinFlowTemplate",
        "WoodFlowTemplate",
        "GoldFlowTemplate",
        "EndGameCoinFlowTemplate",
    };

    // Animator controller given to every shape mesh.
    std::string ShapeAnimator{"ShapeAnimator"};

    // Registering: false (and an error line) for a name that is not a template.
    bool Register(std::string_view name, TemplateFactory factory);
    bool IsRegistered(std::string_view name) const;
    static bool IsTemplateName(std::string_view name);

    // Building: the new object, or nullptr with an error line when nothing
    // is registered under that name.
    engine::GameObject* Instantiate(std::string_view name, engine::Transform* parent) const;

    void Read(ConfigReader& reader);

private:
    std::map<std::string, TemplateFactory, std::less<>> _factories;
};

} // namespace odlet
