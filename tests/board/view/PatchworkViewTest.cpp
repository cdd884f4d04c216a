// What the board view builds: the objects of each shape with their names,
// pivots and depths, the backing meshes, the materials twins share, and the
// tap colliders the ray cast finds.
#include "board/view/PatchworkView.h"

#include "BoardViewFixture.h"
#include "board/view/PolygonMesh.h"
#include "board/view/ShapeView.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace odlet {

namespace {

class PatchworkViewTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        BoardGeometry board = SquaresBoard(5, 1, 2, 0.5f);
        // A hole in the backing, as the triangle board makes them.
        board.Background.push_back({{{0.1f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.4f}}, true});
        BuildBoard(board, PackPatterns(1), Theme("Lagoon"));
        FrameBoard();
    }
    engine::GameObject* Child(const std::string& name) const {
        for (engine::Transform* t : shapeContainer->Children())
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
        return nullptr;
    }
    engine::GameObject* Tapped(engine::Vec2 boardPoint) const {
        engine::Vec2 pixel = ScreenPoint(boardPoint);
        auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pixel));
        return hit ? hit->Object : nullptr;
    }
};

struct NamingCase {
    int Id;
    const char* Pivot;
    const char* Shape;
    const char* Outline;
};

class ShapeNaming : public PatchworkViewTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(ShapeNaming, ShapeObjectsAreNamedAndPlacedAroundTheirPivot) {
    const NamingCase& c = GetParam();
    engine::GameObject* pivot = Child(c.Pivot);
    ASSERT_TRUE(pivot) << c.Pivot;
    engine::Transform* shape = pivot->GetTransform()->FindChild(c.Shape);
    engine::Transform* outline = pivot->GetTransform()->FindChild(c.Outline);
    ASSERT_TRUE(shape && outline);
    // The pivot sits at the centre of the shape's box, which is the shape's centre coordinate.
    engine::Vec2 centre = BoundingBoxCenter(geometry.Shapes[size_t(c.Id)].Shape);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalPosition().x, centre.x);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalPosition().y, centre.y);
    EXPECT_FLOAT_EQ(shapes[size_t(c.Id)]->GetCenterCoord().x, centre.x);
    // The meshes keep their board placement: the shape at depth 0, its outline 0.1 behind.
    EXPECT_FLOAT_EQ(shape->Position().x, shapeContainer->Position().x);
    EXPECT_FLOAT_EQ(shape->Position().z, 0);
    EXPECT_FLOAT_EQ(outline->Position().z, 0.1f);
    EXPECT_FALSE(outline->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(shape->GetGameObject()->GetComponent<engine::MeshCollider>());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeNaming,
                         ::testing::Values(NamingCase{0, "OdletShape_0_pivot", "OdletShape_0_", "OdletOutline_0_"},
                                           NamingCase{3, "Shape_3_pivot", "Shape_3_", "Outline_3_"}),
                         [](const auto& info) { return "Shape" + std::to_string(info.param.Id); });

// The rim's triangles cover the band between the outline and the shape once:
// their area is the outline's area less the shape's.
TEST(PolygonRing, TheRimCoversTheBandBetweenTheOutlineAndTheShapeOnce) {
    auto area = [](const std::vector<engine::Vec2>& p) {
        float a = 0;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
        return std::abs(a) / 2;
    };
    struct Case {
        std::vector<engine::Vec2> Outer, Inner;
    };
    const Case cases[] = {
        // A square and its offset, starting at different corners and winding either way.
        {{{-0.1f, -0.1f}, {2.1f, -0.1f}, {2.1f, 2.1f}, {-0.1f, 2.1f}}, {{2, 2}, {0, 2}, {0, 0}, {2, 0}}},
        // A triangle pair (a rhombus) whose offset has an extra miter corner.
        {{{-0.12f, -0.05f}, {2.1f, -0.05f}, {3.12f, 1.78f}, {0.9f, 1.78f}, {-0.05f, 0.1f}},
         {{0, 0}, {2, 0}, {3, 1.73f}, {1, 1.73f}}},
    };
    for (const Case& c : cases) {
        auto mesh = PolygonMesh::BuildRing(c.Outer, c.Inner);
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        float covered = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            engine::Vec3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
            covered += std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) / 2;
        }
        EXPECT_NEAR(covered, area(c.Outer) - area(c.Inner), 1e-3f);
    }
}

TEST_F(PatchworkViewTest, TheBackingHasItsMeshesWithUVsBehindTheShapes) {
    engine::GameObject* backing = Child("MergedShape");
    engine::GameObject* hole = Child("MergedShape (hole)");
    ASSERT_TRUE(backing && hole);
    auto* renderer = backing->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->SharedMesh->UVs().size(), renderer->SharedMesh->Vertices().size());
    EXPECT_EQ(renderer->SharedMesh->Triangles().size(), 6u);
    EXPECT_FLOAT_EQ(backing->GetTransform()->LocalPosition().z, 0.1f);
    EXPECT_NE(renderer->SharedMaterial, hole->GetComponent<engine::MeshRenderer>()->SharedMaterial);
}

TEST_F(PatchworkViewTest, TwinsShareOneTintedMaterialAndAThemeChangeMakesANewOne) {
    auto material = [&](int i) { return ViewOf(i)->Renderer()->SharedMaterial; };
    ASSERT_TRUE(material(1));
    EXPECT_EQ(material(1), material(2));
    EXPECT_NE(material(1), material(3));
    EXPECT_NE(material(0), material(1));

    auto before = material(1);
    shapes[1]->ChangeTheme(&Theme("Coral"));
    shapes[2]->ChangeTheme(&Theme("Coral"));
    EXPECT_NE(material(1), before);
    EXPECT_EQ(material(1), material(2));
}

TEST_F(PatchworkViewTest, TapsHitAShapeUntilItTurnsOver) {
    engine::Vec3 c = shapes[3]->GetCenterCoord();
    engine::GameObject* hit = Tapped({c.x, c.y});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Name(), "Shape_3_");
    patchwork->StartRoutine(shapes[3]->DoFlipDoublon());
    EXPECT_EQ(Tapped({c.x, c.y}), nullptr) << "a turned shape ignores taps at once";
    // The gap between two shapes is no shape.
    EXPECT_EQ(Tapped({2.5f + 0.01f, 1.25f}), nullptr);
}

TEST_F(PatchworkViewTest, ANewBoardReplacesTheOldOne) {
    BuildBoard(SquaresBoard(3, 1, 2, 0.5f), PackPatterns(1), Theme("Lagoon"));
    RunFrames(1);
    int nbPivots = 0;
    for (engine::Transform* t : shapeContainer->Children())
        if (t->GetGameObject()->Name().ends_with("pivot")) ++nbPivots;
    EXPECT_EQ(nbPivots, 3);
    EXPECT_EQ(patchwork->Shapes().size(), 3u);
}

} // namespace

} // namespace odlet
