// The board's shared materials, and the overlay textures painted at start.
#include "board/view/BoardMaterials.h"

#include "board/MaterialLibrarySO.h"
#include "board/view/PatternMaterialFactory.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <map>
#include <vector>

namespace odlet {

namespace {

// Materials are filed by name, overlays by the overlay's enum number. Entries are shared pointers,
// so emptying the cache does not destroy what a caller still holds.
struct Cache {
    std::map<std::string, std::shared_ptr<engine::Material>> Materials;
    std::map<int, std::shared_ptr<engine::Texture>> Overlays;
};

// Materials and textures belong to the context they were made in: a new
// context starts the cache afresh.
Cache& Shared() {
    // Both statics outlive any context. The check runs on every access, so all lookups must go
    // through Shared() rather than keep an entry across a context change.
    static Cache cache;
    static int madeInContext = -1;
    if (madeInContext != engine::Gl::ContextGeneration()) {
        cache = Cache();
        madeInContext = engine::Gl::ContextGeneration();
    }
    return cache;
}

using MaterialFactory = std::shared_ptr<engine::Material> (*)();

// The catalogue's description of a material, when a catalogue is loaded and
// describes it.
const BoardMaterial* Described(const std::string& key) {
    const MaterialLibrarySO* library = ConfigRegistry::MaterialLibrary;
    if (!library) return nullptr;
    // Built anew on each call because the pointers lead into the catalogue loaded now; a static
    // map would keep pointing into the first one. The cost is small, as Cached asks only when it
    // has no material yet.
    const std::map<std::string, const BoardMaterial*> byName = {
        {"Flipped", &library->Flipped},
        {"FlippedToGenerateTrueOdlet", &library->FlippedToGenerateTrueOdlet},
        {"FlippedTrueOdletFound", &library->FlippedTrueOdletFound},
        {"FlippedTrueOdletSkipped", &library->FlippedTrueOdletSkipped},
        {"FlippedTrueOdletSpoiled", &library->FlippedTrueOdletSpoiled},
        {"FlippedFalseOdletSpoiled", &library->FlippedFalseOdletSpoiled},
        {"PatchworkTriangleBG", &library->PatchworkTriangleBG},
        {"PatchworkTriangleBGHoles", &library->PatchworkTriangleBGHoles},
        {"Outline", &library->Outline},
    };
    auto it = byName.find(key);
    // A key outside the map, such as "HintRing", or an entry with an empty shader name gives null,
    // and the caller then uses the built-in factory.
    return it != byName.end() && !it->second->Shader.empty() ? it->second : nullptr;
}

// The key alone decides what is returned: on a hit, make is ignored and the same object goes to
// every caller, so a property set on it shows wherever it is used. The catalogue is read only on a
// miss; one loaded later changes nothing already cached until ReleaseAll or a new context.
std::shared_ptr<engine::Material> Cached(const std::string& key, MaterialFactory make) {
    auto& materials = Shared().Materials;
    auto it = materials.find(key);
    if (it != materials.end()) return it->second;
    const BoardMaterial* description = Described(key);
    auto material = description ? PatternMaterialFactory::Create(*description) : make();
    material->Name = key;
    materials[key] = material;
    return material;
}

// The turned-face shader's motif for each face (see ShapeFlipped.glsl).
int LookOf(ShapeFaceEnum face) {
    // These numbers must match the ones the factories below pass to FlippedFace. Face uses them
    // only for a material that lacks _Look, which the built-in ones always set. The plain turned
    // face and Pattern take 0.
    switch (face) {
    case ShapeFaceEnum::FlippedToGenerateTrueOdlet: return 1;
    case ShapeFaceEnum::FlippedTrueOdletFound: return 2;
    case ShapeFaceEnum::FlippedTrueOdletSkipped: return 3;
    case ShapeFaceEnum::FlippedTrueOdletSpoiled: return 4;
    case ShapeFaceEnum::FlippedFalseOdletSpoiled: return 5;
    default: return 0;
    }
}

std::shared_ptr<engine::Material> FlippedFace(float look, engine::Color face, engine::Color motif) {
    auto m = std::make_shared<engine::Material>("ShapeFlipped");
    m->SetFloat("_Look", look);
    m->SetColor("_Color", face);
    m->SetColor("_MotifColor", motif);
    return m;
}

// The faces: found pairs and the next Odlet's twin sink into the board's
// dark backing; the Odlet found shines gold; skipped is a cool blue grey,
// spoiled a deep red, a decoy taken out a dusky violet.
std::shared_ptr<engine::Material> MakeFlipped() {
    return FlippedFace(0, {0.2f, 0.22f, 0.3f, 1}, {0.25f, 0.27f, 0.36f, 1});
}
// Same face colour as MakeFlipped; only the motif and its slightly lighter colour set the two
// apart.
std::shared_ptr<engine::Material> MakeFlippedToGenerateTrueOdlet() {
    return FlippedFace(1, {0.2f, 0.22f, 0.3f, 1}, {0.3f, 0.33f, 0.43f, 1});
}
std::shared_ptr<engine::Material> MakeFlippedTrueOdletFound() {
    return FlippedFace(2, {1.0f, 0.76f, 0.2f, 1}, {1.0f, 0.93f, 0.62f, 1});
}
std::shared_ptr<engine::Material> MakeFlippedTrueOdletSkipped() {
    return FlippedFace(3, {0.38f, 0.45f, 0.56f, 1}, {0.5f, 0.58f, 0.68f, 1});
}
std::shared_ptr<engine::Material> MakeFlippedTrueOdletSpoiled() {
    return FlippedFace(4, {0.62f, 0.13f, 0.2f, 1}, {0.75f, 0.25f, 0.3f, 1});
}
std::shared_ptr<engine::Material> MakeFlippedFalseOdletSpoiled() {
    return FlippedFace(5, {0.34f, 0.24f, 0.42f, 1}, {0.44f, 0.33f, 0.52f, 1});
}

std::shared_ptr<engine::Material> MakeOutline() {
    auto m = std::make_shared<engine::Material>("Outline");
    m->SetColor("_Color", engine::Color::White());
    return m;
}
std::shared_ptr<engine::Material> MakeBackground() { return std::make_shared<engine::Material>("PatchworkBackground"); }
std::shared_ptr<engine::Material> MakeBackgroundHoles() {
    return std::make_shared<engine::Material>("PatchworkBackgroundHoles");
}
// Serves two cache keys, the hint ring and the starter hint ring.
std::shared_ptr<engine::Material> MakeRing() { return std::make_shared<engine::Material>("HintRing"); }
std::shared_ptr<engine::Material> MakeZone() { return std::make_shared<engine::Material>("GameZoneBackground"); }
std::shared_ptr<engine::Material> MakeRays() { return std::make_shared<engine::Material>("FoundRays"); }

// The tutorial's dot and tap ring: their sprites on the fading shader; a
// sprite that does not load leaves a plain white quad (the loader says why).
std::shared_ptr<engine::Material> TutorialSprite(const char* sprite) {
    auto m = std::make_shared<engine::Material>("TutorialDot");
    if (auto picture = engine::SpriteLoader::Get(sprite, 128)) m->SetTexture("_MainTex", picture->GetTexture());
    return m;
}
// One small function per sprite, because MaterialFactory is a plain function pointer and cannot
// carry the sprite's name.
std::shared_ptr<engine::Material> MakeFingerDot() { return TutorialSprite("tutorial_finger_dot"); }
std::shared_ptr<engine::Material> MakeTapRing() { return TutorialSprite("tutorial_tap_ring"); }

// Painted overlays, 64 pixels square, tiled over the board (two tiles a
// unit). Half turned in hard mode: pale diagonal warning bands, see-through
// between them, so the pattern still shows. Turned to make a decoy: a dark
// veil with a fine dotted weave, hiding the pattern more.
std::shared_ptr<engine::Texture> PaintOverlay(ShapeOverlayEnum overlay) {
    const int size = 64;
    std::vector<uint8_t> rgba(size_t(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rows follow each other, four bytes to a pixel: x = 1, y = 2 starts at byte (2 * 64 +
            // 1) * 4 = 516.
            uint8_t* p = &rgba[size_t((y * size + x) * 4)];
            if (overlay == ShapeOverlayEnum::TemporaryFalseOdlet) {
                // Bands repeat every 32 pixels along x + y: a sum of 40 gives 8 / 32 = 0.25,
                // painted with alpha 150, while 20 gives 0.625, fully transparent. As 32 divides
                // the texture size, the bands meet across tile edges.
                float band = std::fmod(float(x + y), 32.0f) / 32.0f;
                float on = band < 0.5f ? 1.0f : 0.0f;
                // The gaps keep the bands' colour too, so filtering at a band's edge blends only
                // the alpha and brings in no dark fringe.
                p[0] = 255, p[1] = 248, p[2] = 225;
                p[3] = uint8_t(on * 150);
            } else {
                // A dot is 3 x 3 pixels in the corner of each 8 x 8 cell: x = 9, y = 2 is inside
                // one, x = 12 is not. The cell size divides 64, so the weave also tiles without a
                // seam.
                bool dot = (x % 8 < 3) && (y % 8 < 3);
                p[0] = dot ? 70 : 24, p[1] = dot ? 60 : 20, p[2] = dot ? 90 : 36;
                p[3] = 200;
            }
        }
    return std::make_shared<engine::Texture>(size, size, rgba, engine::FilterModeEnum::Bilinear,
                                             engine::WrapModeEnum::Repeat);
}

} // namespace

std::shared_ptr<engine::Material> BoardMaterials::Face(ShapeFaceEnum face) {
    std::shared_ptr<engine::Material> material;
    // There is no default: a face without a case would leave material null for the property check
    // below, so a new face needs its own case here.
    switch (face) {
    // Pattern has no material of its own here and shares the plain turned face.
    case ShapeFaceEnum::Pattern:
    case ShapeFaceEnum::Flipped: material = Cached("Flipped", MakeFlipped); break;
    case ShapeFaceEnum::FlippedToGenerateTrueOdlet:
        material = Cached("FlippedToGenerateTrueOdlet", MakeFlippedToGenerateTrueOdlet);
        break;
    case ShapeFaceEnum::FlippedTrueOdletFound:
        material = Cached("FlippedTrueOdletFound", MakeFlippedTrueOdletFound);
        break;
    case ShapeFaceEnum::FlippedTrueOdletSkipped:
        material = Cached("FlippedTrueOdletSkipped", MakeFlippedTrueOdletSkipped);
        break;
    case ShapeFaceEnum::FlippedTrueOdletSpoiled:
        material = Cached("FlippedTrueOdletSpoiled", MakeFlippedTrueOdletSpoiled);
        break;
    case ShapeFaceEnum::FlippedFalseOdletSpoiled:
        material = Cached("FlippedFalseOdletSpoiled", MakeFlippedFalseOdletSpoiled);
        break;
    }
    // Each face has its own motif on the turned-face shader, unless the
    // catalogue chose one.
    if (!material->HasProperty("_Look")) material->SetFloat("_Look", float(LookOf(face)));
    return material;
}

std::shared_ptr<engine::Material> BoardMaterials::Outline() { return Cached("Outline", MakeOutline); }
std::shared_ptr<engine::Material> BoardMaterials::PatchworkBackground() {
    return Cached("PatchworkTriangleBG", MakeBackground);
}
std::shared_ptr<engine::Material> BoardMaterials::PatchworkBackgroundHoles() {
    return Cached("PatchworkTriangleBGHoles", MakeBackgroundHoles);
}
std::shared_ptr<engine::Material> BoardMaterials::HintRing() { return Cached("HintRing", MakeRing); }
// Shares its factory with HintRing but not its key, so the two are separate objects and a property
// set on one leaves the other alone.
std::shared_ptr<engine::Material> BoardMaterials::StarterHintRing() { return Cached("StarterHintRing", MakeRing); }
std::shared_ptr<engine::Material> BoardMaterials::GameZoneBackground() {
    return Cached("GameZoneBackground", MakeZone);
}
std::shared_ptr<engine::Material> BoardMaterials::FoundRays() { return Cached("FoundRays", MakeRays); }
std::shared_ptr<engine::Material> BoardMaterials::TutorialFingerDot() {
    return Cached("TutorialFingerDot", MakeFingerDot);
}
std::shared_ptr<engine::Material> BoardMaterials::TutorialTapRing() { return Cached("TutorialTapRing", MakeTapRing); }

// None gives a null pointer, so callers must allow for no texture. The first request for another
// overlay fills its cache slot and later ones return the same texture.
std::shared_ptr<engine::Texture> BoardMaterials::OverlayTexture(ShapeOverlayEnum overlay) {
    if (overlay == ShapeOverlayEnum::None) return nullptr;
    // A reference into the map: a missing entry is created as null, and assigning to slot below is
    // what stores the texture.
    auto& slot = Shared().Overlays[int(overlay)];
    if (slot) return slot;
    // The catalogue's picture when it names one that loads; painted here otherwise.
    const MaterialLibrarySO* library = ConfigRegistry::MaterialLibrary;
    std::string file = !library ? std::string()
                       : overlay == ShapeOverlayEnum::TemporaryFalseOdlet
                           ? library->TexFlippedToGenerateTemporaryFalseOdlet
                           : library->TexFlippedToGenerateFalseOdlet;
    // A picture that fails to load leaves slot null, so the painted overlay takes its place and is
    // cached; the file is not tried again until the cache is emptied.
    if (!file.empty()) slot = PatternMaterialFactory::LoadTexture(file);
    if (slot)
        slot->SetWrap(engine::WrapModeEnum::Repeat);
    else
        slot = PaintOverlay(overlay);
    return slot;
}

std::shared_ptr<engine::Material> BoardMaterials::FindByName(const std::string& name) {
    // The map can be static because it holds functions, not materials: each lookup still passes
    // through the cache and its context check. The faces need lambdas, since Face takes an
    // argument and the stored function type takes none.
    static const std::map<std::string, std::shared_ptr<engine::Material> (*)()> byName = {
        {"Flipped", [] { return Face(ShapeFaceEnum::Flipped); }},
        {"FlippedToGenerateTrueOdlet", [] { return Face(ShapeFaceEnum::FlippedToGenerateTrueOdlet); }},
        {"FlippedTrueOdletFound", [] { return Face(ShapeFaceEnum::FlippedTrueOdletFound); }},
        {"FlippedTrueOdletSkipped", [] { return Face(ShapeFaceEnum::FlippedTrueOdletSkipped); }},
        {"FlippedTrueOdletSpoiled", [] { return Face(ShapeFaceEnum::FlippedTrueOdletSpoiled); }},
        {"FlippedFalseOdletSpoiled", [] { return Face(ShapeFaceEnum::FlippedFalseOdletSpoiled); }},
        {"PatchworkTriangleBG", PatchworkBackground},
        {"PatchworkTriangleBGHoles", PatchworkBackgroundHoles},
        {"Outline", Outline},
    };
    auto it = byName.find(name);
    if (it != byName.end()) return it->second();
    // An unknown name is logged and gives null, so callers must test the result. Hint rings, the
    // game zone, the rays and the tutorial materials are not listed and end here too.
    engine::Log::Error("(BoardMaterials) No board material named \"" + name + "\"");
    return nullptr;
}

// Drops only the cache's own references; a material or texture lasts until its last holder lets
// go. The next request makes a new object and reads the catalogue again, so older holders no
// longer share with newer ones.
void BoardMaterials::ReleaseAll() {
    Shared().Materials.clear();
    Shared().Overlays.clear();
}

} // namespace odlet
