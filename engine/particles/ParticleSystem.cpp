// Particle simulation and its camera-facing quads.
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Simulates particles on the CPU and draws each as a flat quad. This list holds the enabled
// systems, unowned, in the order they were enabled; OnEnable and OnDisable keep it. Simulate moves
// the live particles, emits new ones and rebuilds the mesh, and AddDrawItems hands that mesh, as
// last built, to the pass.
std::vector<ParticleSystem*> systems;

Random& Draws() { return Random::Stream("particles"); }

} // namespace

ParticleSystem::ParticleSystem(ParticleTemplate settings) : Settings(std::move(settings)) { _mesh.MarkDynamic(); }

void ParticleSystem::UpdateAll(float deltaSeconds) {
    // A copy, since the list may change during the loop; the search then skips a system that has
    // left it, without touching its pointer.
    auto snapshot = systems;
    for (ParticleSystem* s : snapshot)
        if (std::find(systems.begin(), systems.end(), s) != systems.end()) s->Simulate(deltaSeconds);
}

void ParticleSystem::Awake() {
    _material = std::make_shared<Material>(Settings.Additive ? "ParticleAdditive" : "Particle");
    auto texture = Settings.ParticleTexture;
    if (!texture)
        if (auto disc = SpriteLoader::Get("circle", 64)) texture = disc->GetTexture();
    if (texture) _material->SetTexture("_MainTex", texture);
    if (Settings.PlayOnAwake) Play();
}

void ParticleSystem::OnEnable() { systems.push_back(this); }
void ParticleSystem::OnDisable() { std::erase(systems, this); }

// Restarts the clock and the bursts but keeps live particles, so playing again adds to them.
void ParticleSystem::Play() {
    _emitting = true;
    _time = 0;
    _rateCarry = 0;
    _nextBurst = 0;
    // A burst at time 0 comes out at once, so the effect shows in its first frame.
    Simulate(0);
}

void ParticleSystem::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Matrix4 world = LocalToWorldMatrix(*GetTransform());
    // World-space particles take the emitter's place now; local ones start at zero and get its
    // transform when drawn.
    Vec3 origin = Settings.WorldSpace ? world.MultiplyPoint({0, 0, 0}) : Vec3{};
    // Particles over the limit are dropped, not delayed: with 495 alive and a limit of 500,
    // Emit(10) adds 5.
    for (int i = 0; i < count && int(_particles.size()) < Settings.MaxParticles; ++i) {
        Particle p;
        float half = Settings.SpreadDegrees / 2;
        float angle = Draws().Range(-half, half) * std::numbers::pi_v<float> / 180.0f;
        float speed = Draws().Range(Settings.MinSpeed, Settings.MaxSpeed);
        // Angle 0 points along +y and positive angles turn towards -x; a spread of 90 gives -45 to
        // 45 degrees.
        Vec3 direction{-std::sin(angle), std::cos(angle), 0};
        if (Settings.WorldSpace) direction = world.MultiplyVector(direction);
        float length = direction.Length();
        // Dividing by the length takes out the emitter's scale; a zero direction gives a still
        // particle instead of a division by zero.
        p.Velocity = length > 0 ? direction * (speed / length) : Vec3{};
        p.Position = origin;
        // The floor keeps Age / Lifetime in BuildMesh from dividing by zero.
        p.Lifetime = std::max(0.01f, Draws().Range(Settings.MinLifetime, Settings.MaxLifetime));
        p.Size = Draws().Range(Settings.MinSize, Settings.MaxSize);
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaSeconds) {
    float dt = deltaSeconds * SimulationSpeed;
    for (Particle& p : _particles) {
        p.Age += dt;
        p.Velocity.y -= Settings.Gravity * dt;
        p.Position += p.Velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (_emitting) {
        float previous = _time;
        _time += dt;
        // Bursts whose time has come, then the steady rate.
        while (_nextBurst < Settings.Bursts.size() && Settings.Bursts[_nextBurst].Time <= _time)
            Emit(Settings.Bursts[_nextBurst++].Count);
        // Counts only the part of the step within the duration: from 0.9 to 1.1 with a duration of
        // 1, it is 0.1 s.
        float emitting = std::min(_time, Settings.Duration) - std::min(previous, Settings.Duration);
        _rateCarry += Settings.RateOverTime * std::max(0.0f, emitting);
        int whole = int(_rateCarry);
        // The fraction waits for later steps: at 10 per second, steps of 0.06 s give 0.6, then
        // 1.2, so one particle and 0.2 carried.
        _rateCarry -= float(whole);
        Emit(whole);
        if (_time >= Settings.Duration) {
            if (Settings.Loop) {
                _time = 0;
                _nextBurst = 0;
            } else {
                _emitting = false;
            }
        }
    }
    BuildMesh();
}

// Keys must be in ascending order. Outside them the nearest end colour holds; with keys at 0.2 and
// 0.6, 0.3 lies a quarter of the way.
Color ParticleSystem::ColorAt(float f) const {
    Color base = Settings.StartColor;
    const auto& keys = Settings.ColorOverLifetime;
    if (keys.empty()) return base;
    Color c = keys.front().second;
    if (f >= keys.back().first) c = keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (f < keys[i - 1].first || f > keys[i].first) continue;
        float span = keys[i].first - keys[i - 1].first;
        c = Color::Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (f - keys[i - 1].first) / span : 0);
        break;
    }
    return {base.r * c.r, base.g * c.g, base.b * c.b, base.a * c.a};
}

void ParticleSystem::BuildMesh() {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    for (const Particle& p : _particles) {
        float f = p.Age / p.Lifetime;
        float half = p.Size * (Settings.SizeOverLifetime.IsEmpty() ? 1 : Settings.SizeOverLifetime.Evaluate(f)) / 2;
        Color c = ColorAt(f);
        // Index of this quad's first corner: the second particle gets 4, hence triangles 4, 5, 6
        // and 4, 6, 7.
        uint32_t base = uint32_t(positions.size());
        positions.insert(positions.end(), {p.Position + Vec3{-half, -half, 0}, p.Position + Vec3{half, -half, 0},
                                           p.Position + Vec3{half, half, 0}, p.Position + Vec3{-half, half, 0}});
        uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        colors.insert(colors.end(), {c, c, c, c});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // UVs and indices depend only on the number of quads, so equal positions mean those match too.
    if (positions == _mesh.Vertices() && colors == _mesh.Colors()) return;
    _mesh.SetVertices(std::move(positions));
    _mesh.SetUVs(std::move(uvs));
    _mesh.SetColors(std::move(colors));
    _mesh.SetTriangles(std::move(indices));
}

void ParticleSystem::AddDrawItems(const Camera& camera, RenderPass& pass) {
    for (ParticleSystem* s : systems) {
        if (!s->IsActiveAndEnabled() || s->_particles.empty() || !s->_material) continue;
        GameObject* object = s->GetGameObject();
        if (!(camera.CullingMask & (1u << (object->Layer() & 31)))) continue;
        DrawItem item;
        // The item points into the system, so the pass must be used before the system is
        // destroyed.
        item.MeshData = &s->_mesh;
        item.Mat = s->_material.get();
        item.Model = s->Settings.WorldSpace ? Matrix4::Identity() : LocalToWorldMatrix(*object->GetTransform());
        item.Queue = s->_material->RenderQueue();
        item.SortingOrder = s->Settings.SortingOrder;
        item.Depth = LocalToWorldMatrix(*object->GetTransform()).MultiplyPoint({0, 0, 0}).z;
        pass.Items.push_back(item);
    }
}

} // namespace engine
