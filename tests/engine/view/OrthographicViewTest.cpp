// Camera conversions and ray casts against board shapes, all without a window.
#include "engine/render/OrthographicView.h"

#include "engine/render/Raycast.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

OrthographicView PortraitCamera() {
    OrthographicView view;
    view.Position = {2, 3, -10};
    view.OrthographicSize = 4; // 8 units high, 4.5 wide at 540x960
    view.PixelWidth = 540;
    view.PixelHeight = 960;
    return view;
}

TEST(OrthographicView, ScreenCornersMapToTheVisibleRectangle) {
    OrthographicView view = PortraitCamera();
    struct Case {
        Vec3 screen, world;
    } cases[] = {
        {{0, 0, 10}, {2 - 2.25f, 3 - 4, 0}}, // bottom left, 10 in front of the camera
        {{540, 960, 10}, {2 + 2.25f, 3 + 4, 0}},
        {{270, 480, 0}, {2, 3, -10}}, // the centre on the camera plane
        {{540, 0, 5}, {4.25f, -1, -5}},
    };
    for (const Case& c : cases) {
        ExpectNear(view.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(view.WorldToScreenPoint(c.world), c.screen, 1e-2f);
    }
}

TEST(OrthographicView, ProjectionPutsTheViewEdgesOnClipEdges) {
    OrthographicView view = PortraitCamera();
    Matrix4 vp = view.ViewProjection();
    ExpectNear(vp.MultiplyPoint({2 - 2.25f, 3 - 4, 0}), {-1, -1, vp.MultiplyPoint({0, 0, 0}).z});
    ExpectNear(vp.MultiplyPoint({2 + 2.25f, 3 + 4, 0}), {1, 1, vp.MultiplyPoint({0, 0, 0}).z});
    // Nearer objects (smaller z) get a smaller clip depth, and both ends of the
    // game's range (-20 for the tutorial dot, +0.1 for backgrounds) stay inside.
    float nearDepth = vp.MultiplyPoint({0, 0, -20}).z, farDepth = vp.MultiplyPoint({0, 0, 0.1f}).z;
    EXPECT_LT(nearDepth, farDepth);
    EXPECT_GT(nearDepth, -1);
    EXPECT_LT(farDepth, 1);
}

TEST(OrthographicView, RayStartsOnTheNearPlaneAndLooksAlongZ) {
    OrthographicView view = PortraitCamera();
    Ray ray = view.ScreenPointToRay({270, 480});
    ExpectNear(ray.Direction, {0, 0, 1});
    ExpectNear(ray.Origin, {2, 3, -10 + view.NearClip});
}

TEST(Matrix4, InverseUndoesATransform) {
    Matrix4 m = Matrix4::TRS({3, -2, 1}, 37, {1.2f, 0.5f, 1});
    Vec3 p{0.3f, 4, -2};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    ExpectNear((m * m.Inverse()).MultiplyPoint(p), p);
}

// A unit square as two triangles, wound one each way.
const std::vector<Vec3> SquareVertices{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<uint32_t> SquareIndices{0, 1, 2, 0, 3, 2};

TEST(Raycast, MeshHitsFollowTheWorldTransform) {
    // Scaled by 2, moved to (10, 0) and raised to z -1, like a selected pivot.
    Matrix4 world = Matrix4::TRS({10, 0, -1}, 0, {2, 2, 1});
    Ray down{{11.5f, 1.5f, -50}, {0, 0, 1}};
    auto hit = Raycast::AgainstMesh(down, SquareVertices, SquareIndices, world);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.z, -1, 1e-4f);
    EXPECT_NEAR(hit->Distance, 49, 1e-3f);

    // Both windings of the square hit; outside the scaled square misses.
    for (Vec2 p : {Vec2{10.2f, 0.5f}, Vec2{10.5f, 1.8f}}) {
        EXPECT_TRUE(Raycast::AgainstMesh({{p.x, p.y, -50}, {0, 0, 1}}, SquareVertices, SquareIndices, world));
    }
    EXPECT_FALSE(Raycast::AgainstMesh({{12.5f, 1, -50}, {0, 0, 1}}, SquareVertices, SquareIndices, world));
    // Behind the ray's start does not count.
    EXPECT_FALSE(Raycast::AgainstMesh({{11, 1, 5}, {0, 0, 1}}, SquareVertices, SquareIndices, world));
}

TEST(Raycast, BadIndicesSkipTheirTriangleInsteadOfCrashing) {
    std::vector<uint32_t> indices{0, 1, 99, 0, 3, 2};
    Ray ray{{0.2f, 0.7f, -5}, {0, 0, 1}};
    EXPECT_TRUE(Raycast::AgainstMesh(ray, SquareVertices, indices, Matrix4::Identity()));
    Ray other{{0.8f, 0.2f, -5}, {0, 0, 1}}; // only in the broken triangle
    EXPECT_FALSE(Raycast::AgainstMesh(other, SquareVertices, indices, Matrix4::Identity()));
}

TEST(Raycast, PolygonsUseTheEvenOddRuleAndTheirRotation) {
    // An L shape: the notch at the top right is outside.
    std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(Raycast::PolygonContains(ell, {0.5f, 1.5f}));
    EXPECT_TRUE(Raycast::PolygonContains(ell, {1.5f, 0.5f}));
    EXPECT_FALSE(Raycast::PolygonContains(ell, {1.5f, 1.5f}));

    // Turned 90 degrees: the arm along +x now points along +y.
    Matrix4 turned = Matrix4::TRS({0, 0, 0.5f}, 90, {1, 1, 1});
    auto hit = Raycast::AgainstPolygon({{-0.5f, 1.5f, -10}, {0, 0, 1}}, ell, turned);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.z, 0.5f, 1e-4f);
    EXPECT_FALSE(Raycast::AgainstPolygon({{1.5f, 0.5f, -10}, {0, 0, 1}}, ell, turned));
    EXPECT_FALSE(Raycast::AgainstPolygon({{0, 0, -10}, {0, 0, 1}}, {{0, 0}, {1, 1}}, turned));
}

} // namespace
