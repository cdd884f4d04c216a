// The small helpers over meshes and interface colours, and the version number
// as the scenes' helper gives it.
#include "core/util/AppVersion.h"
#include "core/util/view/ApplicationHelper.h"
#include "core/util/view/ColorExtensionMethods.h"
#include "core/util/view/MeshHelper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace odlet;
using engine::Vec2;
using engine::Vec3;

// Checks pure conversions that need no app or scene: version text to a number, 2D points to
// vertices and texture coordinates, and colours to hex text. The cases lean towards the edges,
// such as empty or flat geometry and colour channels outside 0 to 1.
TEST(ApplicationHelper, GivesTheVersionNumberOfAppVersion) {
    EXPECT_EQ(ApplicationHelper::GetAppVersionAsInt(), AppVersion::AsInt());
    EXPECT_EQ(ApplicationHelper::GetAppVersionAsInt("1.02.03"), 10203);
}

TEST(MeshHelper, ConvertsPointsAndSpansUVsOverTheBoundingBox) {
    auto vertices = MeshHelper::ConvertToVector3Array({{1, 2}, {3, 6}, {2, 4}}, -0.5f);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[1], Vec3(3, 6, -0.5f));

    auto uvs = MeshHelper::CreateFlatGeometryUVs(vertices);
    ASSERT_EQ(uvs.size(), 3u);
    // The box runs from 1 to 3 in x and 2 to 6 in y, so the point (2, 4) maps to ((2-1)/2,
    // (4-2)/4) = (0.5, 0.5).
    EXPECT_EQ(uvs[0], Vec2(0, 0));
    EXPECT_EQ(uvs[1], Vec2(1, 1));
    EXPECT_EQ(uvs[2], Vec2(0.5f, 0.5f));
}

TEST(MeshHelper, FlatOrEmptyGeometryGivesFiniteUVs) {
    EXPECT_TRUE(MeshHelper::CreateFlatGeometryUVs({}).empty());
    auto uvs = MeshHelper::CreateFlatGeometryUVs({{0, 1, 0}, {4, 1, 0}});
    ASSERT_EQ(uvs.size(), 2u);
    EXPECT_EQ(uvs[1], Vec2(1, 0)) << "a line has no height: v stays 0 instead of NaN";
}

TEST(ColorExtensionMethods, HexIsUpperCaseRGBWithoutAlpha) {
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, then 128, or 80 in hex, and 0.0392
    // gives 0A. Values above 1 clamp to FF, while negative and NaN channels become 00.
    struct Case {
        engine::Color color;
        const char* expected;
    } cases[] = {
        {{1, 0, 0, 0.2f}, "#FF0000"},
        {{0, 0, 0, 1}, "#000000"},
        {{0.5f, 1, 0.0392f, 1}, "#80FF0A"},
        {{2, -1, std::nanf(""), 1}, "#FF0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorExtensionMethods::ToHex(c.color), c.expected);
}

} // namespace
