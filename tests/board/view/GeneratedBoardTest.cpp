// The two generators building their boards through the board view, from a
// deck of the shipped packs: every shape gets its objects and its view, twins
// share one material, the hint ring goes where the board puts it, and the
// picture is saved.
#include "BoardViewFixture.h"
#include "board/BasePatchworkController.h"
#include "board/PhylloPatchworkController.h"
#include "board/TrianglePatchworkController.h"
#include "board/view/HintController.h"
#include "board/view/PatchworkView.h"
#include "board/view/ShapeView.h"
#include "engine/base/Random.h"
#include "engine/render/SceneRenderers.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <memory>

namespace odlet {

namespace {

// Runs one test body for two generators, with the case choosing the controller and naming the
// saved picture. The controller lays out its shapes from a seeded random source and a deck, and
// builds their objects through the fixture's patchwork view. The deck source and the view are set
// before Setup, and the board is generated after it. The controller is local to the test while the
// view belongs to the fixture, so the two are separated at the end.
struct GeneratorCase {
    const char* Name;
    bool IsTriangle;
};

class GeneratedBoard : public BoardViewTest, public ::testing::WithParamInterface<GeneratorCase> {
protected:
    // Static, so it can be handed to SetDeckSource as a plain function. Four slots of five
    // patterns give 20 patterns to draw from.
    static BoardDeck FourPacks() {
        BoardDeck deck;
        for (const char* pack : {"pack.dots", "pack.tiles", "pack.stars", "pack.weave"}) {
            SavedDeckItem slot;
            slot.SetAsPacked(pack);
            deck.Slots.push_back(slot);
        }
        deck.NbPatternPerDeckItem = 5;
        return deck;
    }
};

TEST_P(GeneratedBoard, BuildsEveryShapeThroughTheView) {
    engine::Random random(41);
    std::unique_ptr<BasePatchworkController> board;
    if (GetParam().IsTriangle) {
        auto triangles = std::make_unique<TrianglePatchworkController>(random);
        // The ratio is set through the concrete type, because the move below leaves this pointer
        // empty. 540 / 960 is 0.5625, a portrait screen.
        triangles->SetScreenRatio(540.0f / 960.0f);
        board = std::move(triangles);
    } else {
        auto phyllotaxis = std::make_unique<PhylloPatchworkController>(random);
        phyllotaxis->SetScreenRatio(540.0f / 960.0f);
        board = std::move(phyllotaxis);
    }
    board->SetDeckSource(FourPacks);
    board->SetView(patchwork);
    engine::Vec2 size = board->Setup(false, true);
    board->GenerateNewPatchwork();
    // BuildBoard is not called here, so the fixture's geometry gets its size by hand before the
    // board is framed.
    geometry.Size = size;
    FrameBoard();

    const auto& list = board->GetShapeControllers();
    ASSERT_EQ(list.size(), 39u);
    ASSERT_EQ(patchwork->Shapes().size(), list.size());
    for (ShapeController* shape : list) {
        auto* view = dynamic_cast<ShapeView*>(shape->View());
        ASSERT_TRUE(view) << "shape " << shape->Id() << " has its view";
        // With 39 shapes, an odd number, they cannot all be paired, so the twin is checked for
        // null first.
        if (shape->Doublon) {
            auto* twin = dynamic_cast<ShapeView*>(shape->Doublon->View());
            EXPECT_EQ(view->Renderer()->SharedMaterial, twin->Renderer()->SharedMaterial);
        }
    }

    float radius = 2.5f;
    board->DisplayHint(radius);
    HintController* ring = patchwork->Hint();
    engine::Vec3 at = ring->GetTransform()->LocalPosition();
    engine::Vec3 odlet = board->GetOdletShape()->GetCenterCoord();
    // The ring need not centre on the Odlet, but its circle must still contain it. An offset of
    // (1.5, 2) is exactly 2.5 long and just passes.
    EXPECT_LE(std::hypot(at.x - odlet.x, at.y - odlet.y), radius + 1e-3f) << "the ring centres near the Odlet";
    RunSeconds(0.8f);
    Draw(std::string("board_generated_") + GetParam().Name);
    board->SetView(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Generators, GeneratedBoard,
                         ::testing::Values(GeneratorCase{"triangles", true}, GeneratorCase{"phyllotaxis", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

} // namespace odlet
