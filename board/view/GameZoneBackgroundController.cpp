// The game-zone background's looks and flashes.
#include "board/view/GameZoneBackgroundController.h"

#include "board/view/BoardMaterials.h"
#include "core/util/view/MaterialHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

namespace odlet {

namespace {

// The rush: soft embers rising from the bottom of the screen. They live in
// the world, so the background's stretch does not stretch them; a row of
// emitters along the bottom spreads them across the width.
constexpr int NbRushEmitters = 6;

// One emitter's settings. At 2.5 particles a second, the six emitters together release 15 a
// second, and with lives of 4 to 7 seconds that settles at between 60 and 105 embers on screen or
// near it. Looping keeps them coming after the 4 second duration.
engine::ParticleTemplate RushParticleTemplate() {
    engine::ParticleTemplate t;
    t.Duration = 4;
    t.Loop = true;
    t.RateOverTime = 2.5f;
    t.MinLifetime = 4;
    t.MaxLifetime = 7;
    t.MinSpeed = 0.8f;
    t.MaxSpeed = 2;
    t.MinSize = 0.1f;
    t.MaxSize = 0.28f;
    t.SpreadDegrees = 40;
    t.StartColor = {1, 0.55f, 0.75f, 0.7f};
    t.SizeOverLifetime = engine::AnimationCurve{{0, 0.3f}, {0.3f, 1}, {1, 0.2f}};
    // Starts and ends clear, so embers fade in over the first 15% of their life and fade out over
    // the rest instead of popping.
    t.ColorOverLifetime = {{0, engine::Color::Clear()}, {0.15f, engine::Color::White()}, {1, engine::Color::Clear()}};
    t.Additive = true;
    t.WorldSpace = true;
    return t;
}

std::shared_ptr<engine::Mesh> UnitQuad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

} // namespace

GameZoneBackgroundController* GameZoneBackgroundController::Create(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("GameZoneBackground", parent);
    if (!object) return nullptr;
    // The renderer goes on before the controller, whose Awake looks it up on the same object and
    // keeps the pointer.
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = UnitQuad();
    renderer->SharedMaterial = BoardMaterials::GameZoneBackground();
    engine::GameObject* particles = engine::GameObject::Create("RushParticles", object->GetTransform());
    auto* background = object->AddComponent<GameZoneBackgroundController>();
    for (int k = 0; k < NbRushEmitters; ++k) {
        engine::GameObject* emitter = engine::GameObject::Create("Emitter", particles->GetTransform());
        // Across the visible half of the quad (it is twice the screen's width), just below it.
        emitter->GetTransform()->SetLocalPosition({-0.25f + 0.5f * (k + 0.5f) / NbRushEmitters, -0.52f, -0.5f});
        // In the quad's own units, the six emitters stand at the centres of equal slots between x
        // -0.25 and 0.25, from about -0.208 to 0.208. As children of the background they spread
        // and shift with its scale, staying along the bottom edge.
        background->_particleSystems.push_back(emitter->AddComponent<engine::ParticleSystem>(RushParticleTemplate()));
    }
    background->_particles = particles;
    // The emitters stay inactive until SwitchToOdletRush turns their parent on.
    particles->SetActive(false);
    return background;
}

void GameZoneBackgroundController::Awake() {
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    _materialPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
}

// Starts from the value now on the renderer, so a change that interrupts another carries on
// without a jump: ending a time freeze that has reached 0.4 fades from 0.4 to 0.
void GameZoneBackgroundController::TweenTo(const char* property, float end, float duration) {
    MaterialHelper::TweenMaterialProperty(_meshRenderer, _materialPropertyBlock, property, Value(property), end,
                                          duration);
}

// Unlike TweenTo, this starts at 1 whatever the current value, so a repeated flash begins at full
// strength again.
void GameZoneBackgroundController::Flash(const char* property, float duration) {
    MaterialHelper::TweenMaterialProperty(_meshRenderer, _materialPropertyBlock, property, 1, 0, duration);
}

float GameZoneBackgroundController::Value(const char* property) const {
    // Reads the renderer's own property block, not the shared material. With no renderer it gives
    // 0.
    return _meshRenderer ? _meshRenderer->PropertyBlock().GetFloat(property) : 0;
}

// _Percent carries the phase of the game: 0 at the start, 0.5 in the rush and 1 at the end, each
// reached over 2 seconds.
void GameZoneBackgroundController::SwitchToStartGame() { TweenTo("_Percent", 0, 2); }

void GameZoneBackgroundController::SwitchToOdletRush() {
    TweenTo("_Percent", 0.5f, 2);
    if (_particles) _particles->SetActive(true);
    // Puts back the normal speed, which OdletRushTimerHasReachedEnd multiplies. Without this, a
    // second rush would begin at 1.8.
    for (engine::ParticleSystem* system : _particleSystems) system->SimulationSpeed = 1;
}

void GameZoneBackgroundController::SwitchToEndOfGame() { TweenTo("_Percent", 1, 2); }

void GameZoneBackgroundController::OdletRushTimerHasReachedEnd() {
    Flash("_CrushAlpha", 0.3f);
    // The factor compounds: two calls with no new rush between them give 1.8 * 1.8 = 3.24.
    for (engine::ParticleSystem* system : _particleSystems) system->SimulationSpeed *= 1.8f;
}

// The freeze has its own property, so it can come and go during any phase without disturbing
// _Percent. It fades in over 0.8 seconds and out faster, over 0.3.
void GameZoneBackgroundController::SwitchToTimeFreeze() { TweenTo("_TimeFreeze", 1, 0.8f); }
void GameZoneBackgroundController::EndTimeFreeze() { TweenTo("_TimeFreeze", 0, 0.3f); }
void GameZoneBackgroundController::DoSkipAnimation() { Flash("_SkipAlpha", 0.3f); }

} // namespace odlet
