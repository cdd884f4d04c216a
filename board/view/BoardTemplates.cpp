// The board's templates: particle effects, hint rings and the flip states.
#include "board/view/BoardTemplates.h"

#include "board/BoardSettings.h"
#include "board/view/BoardMaterials.h"
#include "board/view/HintController.h"
#include "board/view/OdletFoundEffectController.h"
#include "board/view/StarterHintController.h"
#include "board/view/TutorialDotController.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/config/TemplateLibrarySO.h"
#include "engine/animator/Animator.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SceneRenderers.h"

#include <map>

namespace odlet {

namespace {

using Factory = engine::GameObject* (*)(engine::Transform*);

// Both routes to a template read this one table: RegisterAll copies its entries into the library,
// and Instantiate searches it when the library can't serve a name. A new template therefore needs
// a factory and one entry here. The map is built on the first call, and its string_view keys stay
// valid because they point at string literals. The keys are lookup names and can differ from the
// created object's name: "HintTemplate" makes an object called "HintRing".
const std::map<std::string_view, Factory>& Factories() {
    static const std::map<std::string_view, Factory> factories = {
        {"OdletFoundParticleSystem", BoardTemplates::OdletFoundParticleSystem},
        {"ParticleSystemSkipOdlet", BoardTemplates::ParticleSystemSkipOdlet},
        {"TemporaryFlipAppearParticleSystem", BoardTemplates::TemporaryFlipAppearParticleSystem},
        {"HintTemplate", BoardTemplates::HintRing},
        {"StarterHintTemplate", BoardTemplates::StarterHintRing},
        {"TutorialDotTemplate", BoardTemplates::TutorialDot},
    };
    return factories;
}

// A quad centred on the origin with full-texture UVs.
std::shared_ptr<engine::Mesh> Quad(float width, float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    float w = width / 2, h = height / 2;
    // Corners run anticlockwise from the bottom left, in the same order as the UVs below, and the
    // two triangles share the diagonal from corner 0 to corner 2. Quad(0.9f, 14) spans x from
    // -0.45 to 0.45 and y from -7 to 7.
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Every particle leaves at time 0, and the arguments are upper limits: speed and size range from
// half the given value, lifetime from 0.6 of it. A size of 0.45 with a lifetime of 1.1 gives
// particles of 0.225 to 0.45 that live 0.66 to 1.1 seconds.
engine::ParticleSystem* AddBurst(engine::GameObject* object, int count, float speed, float size, engine::Color colour,
                                 float lifetime, bool additive) {
    engine::ParticleTemplate t;
    t.Duration = lifetime;
    t.Bursts = {{0, count}};
    t.MinLifetime = lifetime * 0.6f;
    t.MaxLifetime = lifetime;
    t.MinSpeed = speed * 0.5f;
    t.MaxSpeed = speed;
    t.MinSize = size * 0.5f;
    t.MaxSize = size;
    t.StartColor = colour;
    // Each particle swells from 0.4 to full size in the first fifth of its life, then shrinks to
    // nothing while its colour clears over the last 30%, so none pops out of view.
    t.SizeOverLifetime = engine::AnimationCurve{{0, 0.4f}, {0.2f, 1}, {1, 0}};
    t.ColorOverLifetime = {{0, engine::Color::White()}, {0.7f, engine::Color::White()}, {1, engine::Color::Clear()}};
    t.Additive = additive;
    t.WorldSpace = false;
    return object->AddComponent<engine::ParticleSystem>(t);
}

// The effects clear themselves away once played.
void DestroyAfter(engine::GameObject* object, float seconds) { engine::GameObject::Destroy(object, seconds); }

// Returns null when the object can't be created, so callers check before adding their controller.
engine::GameObject* Ring(const char* name, std::shared_ptr<engine::Material> material, engine::Transform* parent) {
    engine::GameObject* ring = engine::GameObject::Create(name, parent);
    if (!ring) return nullptr;
    auto* renderer = ring->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = Quad(1, 1);
    renderer->SharedMaterial = std::move(material);
    // At zero scale the ring stays invisible until something scales it up.
    ring->GetTransform()->SetLocalScale({0, 0, 0});
    return ring;
}

} // namespace

void BoardTemplates::RegisterAll(TemplateLibrarySO& library) {
    for (const auto& [name, factory] : Factories()) library.Register(name, factory);
}

engine::GameObject* BoardTemplates::Instantiate(std::string_view name, engine::Transform* parent) {
    const TemplateLibrarySO* library = ConfigRegistry::TemplateLibrary;
    // A registered template takes precedence over the built-in factory of the same name. The
    // pointer is null when no library is loaded, and the factories then serve the name directly.
    if (library && library->IsRegistered(name)) return library->Instantiate(name, parent);
    auto it = Factories().find(name);
    if (it != Factories().end()) return it->second(parent);
    engine::Log::Error("(BoardTemplates) No board template named \"" + std::string(name) + "\"");
    return nullptr;
}

engine::GameObject* BoardTemplates::OdletFoundParticleSystem(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("OdletFoundParticleSystem", parent);
    if (!root) return nullptr;
    // Six long beams through the centre fan out over a quarter turn, and a
    // burst of golden sparks flies off under them.
    const int nbRays = 6;
    // The rays are all created centred on the root with no rotation set here. Their transforms are
    // collected so that the effect controller can work on them through Elements.
    std::vector<engine::Transform*> rays;
    for (int k = 0; k < nbRays; ++k) {
        engine::GameObject* ray = engine::GameObject::Create("Ray", root->GetTransform());
        auto* renderer = ray->AddComponent<engine::MeshRenderer>();
        renderer->SharedMesh = Quad(0.9f, 14);
        renderer->SharedMaterial = BoardMaterials::FoundRays();
        rays.push_back(ray->GetTransform());
    }
    engine::GameObject* sparks = engine::GameObject::Create("Sparks", root->GetTransform());
    AddBurst(sparks, 40, 6, 0.45f, {1, 0.85f, 0.35f, 1}, 1.1f, true);
    auto* effect = root->AddComponent<OdletFoundEffectController>();
    effect->Elements = rays;
    effect->Speed = 0.6f;
    effect->SpeedDiff = 0.35f;
    // The root's lifetime comes from the settings, not from the particles. The sparks live up to
    // 1.1 seconds, so a shorter duration cuts them off along with the rays.
    DestroyAfter(root, BoardSettings().OdletFoundAnimationDuration);
    return root;
}

engine::GameObject* BoardTemplates::ParticleSystemSkipOdlet(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("ParticleSystemSkipOdlet", parent);
    if (!root) return nullptr;
    // Grey-blue puffs drifting off the skipped Odlet.
    AddBurst(root, 24, 2.5f, 0.6f, {0.7f, 0.78f, 0.9f, 0.9f}, 1.0f, false);
    // Slightly longer than the puffs' maximum life of 1.0 second, so the last one has faded before
    // the object goes. Lengthening the burst means raising this too.
    DestroyAfter(root, 1.2f);
    return root;
}

engine::GameObject* BoardTemplates::TemporaryFlipAppearParticleSystem(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("TemporaryFlipAppearParticleSystem", parent);
    if (!root) return nullptr;
    // A quick ring of white sparks as the shape half turns.
    AddBurst(root, 30, 4, 0.3f, {1, 0.97f, 0.85f, 1}, 0.6f, true);
    // Leaves 0.2 seconds of slack after the sparks' 0.6 second maximum life.
    DestroyAfter(root, 0.8f);
    return root;
}

engine::GameObject* BoardTemplates::HintRing(engine::Transform* parent) {
    engine::GameObject* ring = Ring("HintRing", BoardMaterials::HintRing(), parent);
    if (ring) ring->AddComponent<HintController>()->ResetAnimation();
    return ring;
}

engine::GameObject* BoardTemplates::StarterHintRing(engine::Transform* parent) {
    engine::GameObject* ring = Ring("StarterHintRing", BoardMaterials::StarterHintRing(), parent);
    if (ring) ring->AddComponent<StarterHintController>()->ResetAnimation();
    return ring;
}

void BoardTemplates::AddShapeAnimatorStates(engine::Animator& animator) {
    // A turn about the vertical axis seen from the front: the width closes to
    // nothing half way (when the face is swapped) and opens again, with a
    // small lift of the height so the tile seems to come up off the board.
    const float half = FlipClipLength / 2;
    // With FlipClipLength at 0.5 the width reaches zero at 0.25 seconds, the one moment a face can
    // change unseen. The keys derive from the constant, so changing the length keeps that moment
    // in the middle.
    engine::AnimationClip flip;
    flip.Name = "Flip";
    flip.Length = FlipClipLength;
    flip.ScaleX = engine::AnimationCurve{{0, 1}, {half, 0}, {FlipClipLength, 1}};
    flip.ScaleY = engine::AnimationCurve{{0, 1}, {half, 1.08f}, {FlipClipLength, 1}};
    animator.AddClip(flip);
    // Copied once the flip is complete, so it inherits the length and the width curve. Only the
    // name and the height differ: it dips to 0.94 half way where "Flip" rises to 1.08.
    engine::AnimationClip reverse = flip;
    reverse.Name = "ReverseFlip";
    reverse.ScaleY = engine::AnimationCurve{{0, 1}, {half, 0.94f}, {FlipClipLength, 1}};
    animator.AddClip(reverse);
}

engine::GameObject* BoardTemplates::TutorialDot(engine::Transform* parent) {
    return TutorialDotController::Build(parent);
}

} // namespace odlet
