// Orthographic camera conversions.
#include "engine/render/OrthographicView.h"

namespace engine {

// Converts between pixels, the 0..1 viewport and world units by scaling about the camera position,
// with the viewport as the middle step. In every conversion z is the distance from the camera, not
// a world z. PixelWidth and PixelHeight must not be zero for the conversions that start from
// pixels.
Matrix4 OrthographicView::ViewProjection() const {
    float hw = HalfWidth(), hh = OrthographicSize;
    return Matrix4::Orthographic(Position.x - hw, Position.x + hw, Position.y - hh, Position.y + hh,
                                 Position.z + NearClip, Position.z + FarClip);
}

Vec3 OrthographicView::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / float(PixelWidth), screen.y / float(PixelHeight), screen.z};
}

// At 540x960 and size 5 the half width is 2.8125, so viewport x 1 lies 2.8125 right of the camera.
Vec3 OrthographicView::ViewportToWorldPoint(Vec3 viewport) const {
    return {Position.x + (viewport.x - 0.5f) * 2 * HalfWidth(), Position.y + (viewport.y - 0.5f) * 2 * OrthographicSize,
            Position.z + viewport.z};
}

Vec3 OrthographicView::WorldToViewportPoint(Vec3 world) const {
    return {(world.x - Position.x) / (2 * HalfWidth()) + 0.5f, (world.y - Position.y) / (2 * OrthographicSize) + 0.5f,
            world.z - Position.z};
}

Vec3 OrthographicView::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 OrthographicView::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * float(PixelWidth), v.y * float(PixelHeight), v.z};
}

// With the default camera at z -10 and near clip -100, the ray starts at z -110.
Ray OrthographicView::ScreenPointToRay(Vec2 screen) const {
    Vec3 onNear = ScreenToWorldPoint({screen.x, screen.y, NearClip});
    return {onNear, {0, 0, 1}};
}

} // namespace engine
