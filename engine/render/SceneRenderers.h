// The components that put the world on screen: cameras, mesh renderers and
// mesh colliders, plus the physics ray cast over the colliders. Each lives on
// a scene object and is owned by it; enabled ones register themselves so the
// frame can find them without walking every scene.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Local-to-world of a transform, as parent * translate * rotate z * scale.
Matrix4 LocalToWorldMatrix(const Transform& transform);

class Camera : public Component {
public:
    // The camera the board and taps use: the enabled one marked main, or else
    // the enabled camera drawn first. Null when there is none.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    // Projection.
    float OrthographicSize = 5;
    float NearClip = -100;
    float FarClip = 1000;
    // Drawing.
    bool IsMain = false;
    bool ClearsColor = true;
    Color BackgroundColor = Color::Black(); // clear transparent for effect cameras
    float Depth = 0;                        // cameras draw in increasing depth
    uint32_t CullingMask = 0xFFFFFFFF;      // bit per object layer
    RenderTexture* TargetTexture = nullptr; // null: the window

    // Conversions, for the target's current pixel size.
    OrthographicView View() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorldPoint(screen); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return View().ScreenToViewportPoint(screen); }
    Vec3 WorldToViewportPoint(Vec3 world) const { return View().WorldToViewportPoint(world); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const { return View().ViewportToWorldPoint(viewport); }
    Ray ScreenPointToRay(Vec2 screen) const { return View().ScreenPointToRay(screen); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MeshRenderer : public Component {
public:
    static const std::vector<MeshRenderer*>& AllRenderers();

    // What to draw; without both the renderer is skipped.
    std::shared_ptr<Mesh> SharedMesh;
    std::shared_ptr<Material> SharedMaterial;
    int SortingLayer = 0;
    int SortingOrder = 0;

    // The block copies in and out; it overrides the material and survives a
    // change of material.
    MaterialPropertyBlock GetPropertyBlock() const { return _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

    // World-space bounds of the mesh (its centre is what the board frames on).
    Bounds WorldBounds() const;
    // Creation order, the last tie-break of drawing.
    uint64_t Sequence() const { return _sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPropertyBlock _block;
    uint64_t _sequence = 0;
};

struct PhysicsHit {
    class MeshCollider* Collider = nullptr;
    GameObject* Object = nullptr;
    Vec3 Point;
    float Distance = 0;
};

class MeshCollider : public Component {
public:
    static const std::vector<MeshCollider*>& AllColliders();
    // Null uses the mesh of a MeshRenderer on the same object.
    std::shared_ptr<Mesh> SharedMesh;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class Physics {
public:
    // Nearest hit of the ray on the enabled colliders of active objects, with
    // the objects' full world transforms; layerMask picks object layers.
    static std::optional<PhysicsHit> Raycast(const Ray& ray, uint32_t layerMask = 0xFFFFFFFF);
};

} // namespace engine
