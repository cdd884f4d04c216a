// Cameras, mesh renderers, colliders and the ray cast over them.
#include "engine/render/SceneRenderers.h"

#include "engine/render/Raycast.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// These pointers are not owned. Each component enters its list in OnEnable and leaves it in
// OnDisable, so the lists stand in order of enabling, which also settles ties in Camera::Main and
// Physics::Raycast.
std::vector<Camera*> cameras;
std::vector<MeshRenderer*> renderers;
std::vector<MeshCollider*> colliders;
uint64_t nextSequence = 0;

template <typename T>
void Register(std::vector<T*>& list, T* item) {
    // The search keeps a component from being listed twice, which would make a walk over the list
    // visit it twice.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <typename T>
void Unregister(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

} // namespace

Matrix4 LocalToWorldMatrix(const Transform& transform) {
    Matrix4 local = Matrix4::TRS(transform.LocalPosition(), transform.LocalRotationZ(), transform.LocalScale());
    // Recurses up to the root, so the child's own matrix applies first and each ancestor's after
    // it. With a parent at x 10 scaled by 2 and a child at local x 3, the child's origin lands at
    // 10 + 2 * 3 = 16.
    if (!transform.Parent()) return local;
    return LocalToWorldMatrix(*transform.Parent()) * local;
}

// Cameras.

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->IsMain) return c;
        // The strict comparison keeps the earlier enabled camera on equal depth: with depths 2, 0,
        // 0 and none marked main, the second is returned.
        if (!first || c->Depth < first->Depth) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::AllCameras() { return cameras; }
void Camera::OnEnable() { Register(cameras, this); }
void Camera::OnDisable() { Unregister(cameras, this); }

OrthographicView Camera::View() const {
    OrthographicView view;
    view.Position = GetTransform()->Position();
    view.OrthographicSize = OrthographicSize;
    view.NearClip = NearClip;
    view.FarClip = FarClip;
    view.PixelWidth = TargetTexture ? TargetTexture->Width() : Screen::Width();
    view.PixelHeight = TargetTexture ? TargetTexture->Height() : Screen::Height();
    return view;
}

// Mesh renderers.

const std::vector<MeshRenderer*>& MeshRenderer::AllRenderers() { return renderers; }

void MeshRenderer::OnEnable() {
    // Zero means never enabled, as the counter is raised before use. The number is kept when the
    // renderer is disabled and enabled again, although its place in the list moves to the end.
    if (_sequence == 0) _sequence = ++nextSequence;
    Register(renderers, this);
}

void MeshRenderer::OnDisable() { Unregister(renderers, this); }

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

Bounds MeshRenderer::WorldBounds() const {
    if (!SharedMesh) return {GetTransform()->Position(), GetTransform()->Position()};
    Bounds local = SharedMesh->LocalBounds();
    Matrix4 m = LocalToWorldMatrix(*GetTransform());
    // Four corners suffice because rotation is about z only: x and y do not depend on z, and both
    // z ends are among them. A square from -1 to 1 turned by 45 degrees gives about -1.41 to 1.41.
    Vec3 corners[4] = {m.MultiplyPoint(local.Min), m.MultiplyPoint(local.Max),
                       m.MultiplyPoint({local.Min.x, local.Max.y, local.Min.z}),
                       m.MultiplyPoint({local.Max.x, local.Min.y, local.Max.z})};
    Bounds b{corners[0], corners[0]};
    for (Vec3 c : corners) {
        b.Min = {std::min(b.Min.x, c.x), std::min(b.Min.y, c.y), std::min(b.Min.z, c.z)};
        b.Max = {std::max(b.Max.x, c.x), std::max(b.Max.y, c.y), std::max(b.Max.z, c.z)};
    }
    return b;
}

// Colliders and ray casts.

const std::vector<MeshCollider*>& MeshCollider::AllColliders() { return colliders; }
void MeshCollider::OnEnable() { Register(colliders, this); }
void MeshCollider::OnDisable() { Unregister(colliders, this); }

std::optional<PhysicsHit> Physics::Raycast(const Ray& ray, uint32_t layerMask) {
    std::optional<PhysicsHit> best;
    for (MeshCollider* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) continue;
        GameObject* object = collider->GetGameObject();
        // The mask with 31 keeps the shift within the 32 bits; layer 33 would test bit 1.
        if (!(layerMask & (1u << (object->Layer() & 31)))) continue;
        std::shared_ptr<Mesh> mesh = collider->SharedMesh;
        if (!mesh)
            if (auto* r = object->GetComponent<MeshRenderer>()) mesh = r->SharedMesh;
        if (!mesh) continue;
        auto hit =
            Raycast::AgainstMesh(ray, mesh->Vertices(), mesh->Triangles(), LocalToWorldMatrix(*object->GetTransform()));
        // Only a strictly nearer hit replaces the best one, so at equal distance the collider
        // enabled first wins.
        if (hit && (!best || hit->Distance < best->Distance))
            best = PhysicsHit{collider, object, hit->Point, hit->Distance};
    }
    return best;
}

} // namespace engine
