// Placement and hierarchy of one GameObject: local position, z rotation and
// per-axis scale relative to the parent, the world values derived from them,
// and the ordered list of children. Owned by its GameObject (one each).
//
// The world transform of a node is parent * translate * rotateZ * scale. With
// a non-uniform parent scale and a rotated child that product is skewed;
// WorldScale is then the per-axis product of the scales ("lossy"), which is
// what every 2D use here needs.
#pragma once

#include "engine/base/Vector.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return _gameObject; }

    // Local values, relative to the parent.
    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    float LocalRotationZ() const { return _localRotationZ; } // degrees, counter-clockwise
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    // World values.
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 WorldScale() const;
    // Turn about z by this many degrees.
    void Rotate(float degrees) { _localRotationZ += degrees; }

    // Points between this node's local space and the world.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Hierarchy. SetParent(nullptr) makes the object a root of its scene; a
    // parent in another scene moves the object (and its children) there.
    // keepWorld keeps the world placement, otherwise the local one is kept.
    // Cycles and parents being destroyed are refused with a warning.
    Transform* Parent() const { return _parent; }
    bool SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    bool IsChildOf(const Transform* ancestor) const;
    // The first direct child with that name.
    Transform* FindChild(const std::string& name) const;

    // Order among siblings (the scene's roots for a root); it is the drawing order.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;

    // A 2D affine map plus an independent z scale and offset.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
        Vec3 Apply(Vec3 p) const;
        Affine Then(const Affine& inner) const;
        bool Invert(Affine& out) const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Affine ParentWorldMatrix() const;
    std::vector<Transform*>& SiblingList();

    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    float _localRotationZ = 0.0f;
    Vec3 _localScale = Vec3::One();
};

} // namespace engine
