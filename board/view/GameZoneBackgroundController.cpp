// The game-zone background's looks and flashes.
#include "board/view/GameZoneBackgroundController.h"

#include "board/view/BoardMaterials.h"
#include "core/util/view/MaterialHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

namespace odlet {

namespace {

// The rush: soft embers rising over the whole background.
engine::ParticleTemplate RushParticleTemplate() {
    engine::ParticleTemplate t;
    t.Duration = 4;
    t.Loop = true;
    t.RateOverTime = 14;
    t.MinLifetime = 2.5f;
    t.MaxLifetime = 4;
    t.MinSpeed = 0.2f;
    t.MaxSpeed = 0.6f;
    t.MinSize = 0.02f;
    t.MaxSize = 0.05f;
    t.SpreadDegrees = 50;
    t.StartColor = {1, 0.6f, 0.75f, 0.8f};
    t.ColorOverLifetime = {{0, engine::Color::Clear()}, {0.2f, engine::Color::White()}, {1, engine::Color::Clear()}};
    t.Additive = true;
    t.WorldSpace = false;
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
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SharedMesh = UnitQuad();
    renderer->SharedMaterial = BoardMaterials::GameZoneBackground();
    engine::GameObject* particles = engine::GameObject::Create("RushParticles", object->GetTransform());
    particles->GetTransform()->SetLocalPosition({0, -0.5f, -0.5f});
    auto* system = particles->AddComponent<engine::ParticleSystem>(RushParticleTemplate());
    auto* background = object->AddComponent<GameZoneBackgroundController>();
    background->_particleSystem = system;
    particles->SetActive(false);
    return background;
}

void GameZoneBackgroundController::Awake() {
    _meshRenderer = GetComponent<engine::MeshRenderer>();
    _materialPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
    if (_particleSystem) _particleSystem->GetGameObject()->SetActive(false);
}

void GameZoneBackgroundController::TweenTo(const char* property, float end, float duration) {
    MaterialHelper::TweenMaterialProperty(_meshRenderer, _materialPropertyBlock, property, Value(property), end,
                                          duration);
}

void GameZoneBackgroundController::Flash(const char* property, float duration) {
    MaterialHelper::TweenMaterialProperty(_meshRenderer, _materialPropertyBlock, property, 1, 0, duration);
}

float GameZoneBackgroundController::Value(const char* property) const {
    return _meshRenderer ? _meshRenderer->PropertyBlock().GetFloat(property) : 0;
}

void GameZoneBackgroundController::SwitchToStartGame() { TweenTo("_Percent", 0, 2); }

void GameZoneBackgroundController::SwitchToOdletRush() {
    TweenTo("_Percent", 0.5f, 2);
    if (!_particleSystem) return;
    _particleSystem->GetGameObject()->SetActive(true);
    _particleSystem->SimulationSpeed = 1;
}

void GameZoneBackgroundController::SwitchToEndOfGame() { TweenTo("_Percent", 1, 2); }

void GameZoneBackgroundController::OdletRushTimerHasReachedEnd() {
    Flash("_CrushAlpha", 0.3f);
    if (_particleSystem) _particleSystem->SimulationSpeed *= 1.8f;
}

void GameZoneBackgroundController::SwitchToTimeFreeze() { TweenTo("_TimeFreeze", 1, 0.8f); }
void GameZoneBackgroundController::EndTimeFreeze() { TweenTo("_TimeFreeze", 0, 0.3f); }
void GameZoneBackgroundController::DoSkipAnimation() { Flash("_SkipAlpha", 0.3f); }

} // namespace odlet
