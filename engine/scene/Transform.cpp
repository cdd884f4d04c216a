// Local and world placement, and the hierarchy links between objects.
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Determinants and scales smaller than this in magnitude are treated as zero, to avoid dividing by
// them.
constexpr float kSingular = 1e-12f;
} // namespace

// (a, b) is the image of the x axis and (c, d) that of the y axis. z has its own scale and offset
// and does not mix with them.
Vec3 Transform::Affine::Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }

// The result applies in first and this second. If this scales by 2 and offsets x by 10, and in
// only offsets x by 3, the combined x offset is 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::Then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    r.sz = sz * in.sz;
    r.tz = sz * in.tz + tz;
    return r;
}

// On failure out is left untouched. It must be a different object from this one, whose fields are
// still read after out is first written. A uniform scale of 1e-7 gives a determinant of 1e-14 and
// counts as singular.
bool Transform::Affine::Invert(Affine& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < kSingular || std::fabs(sz) < kSingular) return false;
    out.a = d / det;
    out.b = -b / det;
    out.c = -c / det;
    out.d = a / det;
    // Uses the inverted axes, so it must follow them. For a scale of 2 and an offset of 10, out.a
    // is 0.5 and out.tx is -5, which takes 16 back to 3.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    out.sz = 1.0f / sz;
    out.tz = -tz / sz;
    return true;
}

// Scales first, then rotates, then translates. At 90 degrees with an x scale of 2, the local x
// axis becomes about (0, 2).
Transform::Affine Transform::LocalMatrix() const {
    const float radians = _localRotationZ * kDegToRad;
    const float cs = std::cos(radians), sn = std::sin(radians);
    Affine m;
    m.a = cs * _localScale.x;
    m.b = sn * _localScale.x;
    m.c = -sn * _localScale.y;
    m.d = cs * _localScale.y;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    m.sz = _localScale.z;
    m.tz = _localPosition.z;
    return m;
}

Transform::Affine Transform::ParentWorldMatrix() const { return _parent ? _parent->WorldMatrix() : Affine{}; }

// Recurses through the parents up to the root on every call; nothing is cached, so changes to an
// ancestor show at once.
Transform::Affine Transform::WorldMatrix() const { return ParentWorldMatrix().Then(LocalMatrix()); }

Vec3 Transform::Position() const { return ParentWorldMatrix().Apply(_localPosition); }

void Transform::SetPosition(Vec3 worldPosition) {
    Affine inverse;
    if (ParentWorldMatrix().Invert(inverse)) {
        _localPosition = inverse.Apply(worldPosition);
    } else {
        // A parent scaled to zero (a panel popping in from nothing) has no
        // inverse; offsetting from its origin is the nearest sensible answer.
        _localPosition = worldPosition - (_parent ? _parent->Position() : Vec3{});
    }
}

// A plain sum that is not wrapped: 350 under a parent at 20 reads as 370.
float Transform::RotationZ() const {
    float degrees = _localRotationZ;
    for (const Transform* t = _parent; t; t = t->_parent) degrees += t->_localRotationZ;
    return degrees;
}

void Transform::SetRotationZ(float worldDegrees) {
    _localRotationZ = worldDegrees - (_parent ? _parent->RotationZ() : 0.0f);
}

// Multiplies the scales component by component and ignores rotation, so under a rotated, unevenly
// scaled parent it is not the exact world shape.
Vec3 Transform::WorldScale() const {
    Vec3 scale = _localScale;
    for (const Transform* t = _parent; t; t = t->_parent) scale = Vec3::Scale(scale, t->_localScale);
    return scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Affine inverse;
    if (!WorldMatrix().Invert(inverse)) return world - Position();
    return inverse.Apply(world);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Write(LogKind::Error, "(Transform) Child index " + std::to_string(index) + " out of range",
                   _gameObject->Name());
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

// A transform counts as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::FindChild(const std::string& name) const {
    for (Transform* child : _children)
        if (child->_gameObject->Name() == name) return child;
    return nullptr;
}

// The answer depends on _parent and, for roots, on the owning scene, so it must be fetched again
// after either changes.
std::vector<Transform*>& Transform::SiblingList() {
    return _parent ? _parent->_children : _gameObject->GetScene()->_roots;
}

int Transform::GetSiblingIndex() const {
    const auto& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    // Removed before clamping, so index is the final position. Moving A to 2 in [A, B, C] leaves
    // [B, C] and then gives [B, C, A].
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

bool Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == _parent) return true;
    GameObject* object = _gameObject;
    if (parent && parent->IsChildOf(this)) {
        Log::Write(LogKind::Warning, "(Transform) Refused to parent an object under itself", object->Name());
        return false;
    }
    if (object->_tornDown || (parent && parent->_gameObject->_tornDown)) {
        Log::Write(LogKind::Warning, "(Transform) Refused to reparent an object being destroyed", object->Name());
        return false;
    }
    // World values and the active state are read while the old links still hold; they cannot be
    // recovered afterwards.
    const Vec3 worldPosition = Position();
    const float worldRotation = RotationZ();
    const Vec3 worldScale = WorldScale();
    const bool wasActive = object->ActiveInHierarchy();

    // Must run before _parent changes, or SiblingList would return the new list and leave a stale
    // entry in the old one.
    std::erase(SiblingList(), this);
    _parent = parent;
    // Ownership follows the parent, so a hierarchy stays within one scene. Detaching to no parent
    // keeps the current scene.
    if (parent && parent->_gameObject->GetScene() != object->GetScene())
        object->GetScene()->MoveSubtree(object, parent->_gameObject->GetScene());
    SiblingList().push_back(this);

    if (keepWorld) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::One();
        auto divide = [](float value, float by, float fallback) {
            return std::fabs(by) < kSingular ? fallback : value / by;
        };
        // A world scale of 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is
        // near zero, the local value is kept.
        _localScale = {divide(worldScale.x, parentScale.x, _localScale.x),
                       divide(worldScale.y, parentScale.y, _localScale.y),
                       divide(worldScale.z, parentScale.z, _localScale.z)};
        SetRotationZ(worldRotation);
        SetPosition(worldPosition);
    }

    // Callbacks come last, so they see the final links and placement, and they run only if the
    // effective active state changed.
    const bool isActive = object->ActiveInHierarchy();
    if (!wasActive && isActive)
        object->RunActivation();
    else if (wasActive && !isActive)
        object->RunDeactivation();
    return true;
}

} // namespace engine
