// The maths of an orthographic camera looking down +z: what part of the world
// it sees, and conversions between screen pixels (origin bottom left), the
// viewport (0..1) and world units. The camera component keeps one of these;
// cameras are never rotated in this game, so rotation is not modelled.
#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Matrix4.h"

namespace engine {

struct Ray {
    Vec3 Origin;
    Vec3 Direction; // unit length
    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

struct OrthographicView {
    Vec3 Position{0, 0, -10};
    // Half the visible height in world units.
    float OrthographicSize = 5;
    // Clip distances along +z from the camera. The default near plane lies
    // behind the camera so that objects placed nearer than it (a tutorial dot
    // at z -20 with the camera at -10) are still seen.
    float NearClip = -100;
    float FarClip = 1000;
    // Size of the target in pixels; aspect is width / height.
    int PixelWidth = 540;
    int PixelHeight = 960;

    float Aspect() const { return PixelHeight > 0 ? float(PixelWidth) / float(PixelHeight) : 1.0f; }
    float HalfWidth() const { return OrthographicSize * Aspect(); }

    Matrix4 ViewProjection() const;
    // Screen pixels with z the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // Starts on the near plane and runs along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
};

} // namespace engine
