// The board's shared materials and overlay textures, the ones the material
// catalogue names: the six faces of turned shapes, the outline, the board's
// backing and its holes, the two overlay textures of half-turned shapes,
// plus the hint rings', the game-zone background's, the found rays' and
// the tutorial dot's.
// Built once on first use and shared by every board, from the loaded
// material catalogue when there is one and from the defaults here otherwise;
// a renderer that needs its own values sets them in its property block,
// never in these.
#pragma once

#include "board/IShapeView.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace odlet {

class BoardMaterials {
public:
    // The material of a face; the pattern face has none here (it is the
    // shape's own tinted material) and gives the plain turned face.
    static std::shared_ptr<engine::Material> Face(ShapeFaceEnum face);
    static std::shared_ptr<engine::Material> Outline();
    static std::shared_ptr<engine::Material> PatchworkBackground();
    static std::shared_ptr<engine::Material> PatchworkBackgroundHoles();
    static std::shared_ptr<engine::Material> HintRing();
    static std::shared_ptr<engine::Material> StarterHintRing();
    static std::shared_ptr<engine::Material> GameZoneBackground();
    static std::shared_ptr<engine::Material> FoundRays();
    // The tutorial's finger dot and its tap ring.
    static std::shared_ptr<engine::Material> TutorialFingerDot();
    static std::shared_ptr<engine::Material> TutorialTapRing();
    // Null for ShapeOverlayEnum::None.
    static std::shared_ptr<engine::Texture> OverlayTexture(ShapeOverlayEnum overlay);

    // The catalogue's name of a material ("Flipped", "Outline",
    // "PatchworkTriangleBG"...); null with a log line for an unknown one.
    static std::shared_ptr<engine::Material> FindByName(const std::string& name);

    // Drops every shared material and texture (the GL context is going away).
    static void ReleaseAll();
};

} // namespace odlet
