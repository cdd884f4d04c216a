// A shape's view driven through its controller, as the game drives it:
// selection with its flash and loop, the Odlet's reveal and its end, the
// flips with their faces and depths, the overlays, the growing outlines and
// the found-Odlet effects, with the settings' timings.
#include "board/view/ShapeView.h"

#include "BoardViewFixture.h"
#include "board/BoardSettings.h"
#include "board/view/PatchworkView.h"
#include "core/config/SettingsSO.h"
#include "engine/animator/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace odlet {

namespace {

// Changes a shape through its controller in `shapes`, lets the clock run with RunSeconds or
// RunFrames, then reads the matching view: depth and scale from its pivot, tints and overlays from
// its renderer's property block. SetUp builds and frames the same board for each test, so an index
// stands for the same shape throughout. Flips that are routines go through Run, which hands them
// to the patchwork. Expectations placed directly after a call check what happens at once, and
// those after a wait check what the tweens have done since.
class ShapeViewTest : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        BuildBoard(SquaresBoard(5, 1, 2, 0.5f), PackPatterns(1), Theme("Honey"));
        FrameBoard();
    }
    const SettingsSO& S() const { return BoardSettings(); }
    ShapeView* View(int i) const { return ViewOf(i); }
    float Depth(int i) const { return View(i)->Pivot()->LocalPosition().z; }
    float Scale(int i) const { return View(i)->Pivot()->LocalScale().x; }
    // Effects that must stay put while a shape turns hang from the shape container, so they are
    // looked up here and not under the pivot. Objects already marked destroyed are skipped, so an
    // effect that has ended counts as gone even if it is still listed as a child. Returns null
    // when nothing matches.
    engine::GameObject* Named(const std::string& name) const {
        for (engine::Transform* t : shapeContainer->Children())
            if (t->GetGameObject()->Name() == name && !t->GetGameObject()->IsDestroyed()) return t->GetGameObject();
        return nullptr;
    }
    // The same lookup for effects attached to one shape's pivot, such as the particle systems.
    engine::GameObject* ChildOfPivot(int i, const std::string& name) const {
        for (engine::Transform* t : View(i)->Pivot()->Children())
            if (t->GetGameObject()->Name() == name && !t->GetGameObject()->IsDestroyed()) return t->GetGameObject();
        return nullptr;
    }
    // The routine is moved into the patchwork and its first part runs within this call: the flip
    // test reads the raised depth straight afterwards, with no frame in between.
    void Run(engine::Routine routine) { patchwork->StartRoutine(std::move(routine)); }
};

TEST_F(ShapeViewTest, SelectionRaisesScalesAndFlashesThenLoops) {
    shapes[1]->SetSelected(true);
    EXPECT_TRUE(View(1)->IsOutlineShown());
    EXPECT_FLOAT_EQ(Depth(1), ShapeView::RaisedDepth);
    EXPECT_NEAR(View(1)->FlashAlpha(), 1, 0.05f);
    // The extra 0.05 s is three frames at 60 a second, enough for the end of the flash to have
    // started the loop.
    RunSeconds(S().ShapeSelectFlashDuration + 0.05f);
    EXPECT_NEAR(Scale(1), S().ShapeSelectScale, 1e-3f);
    ASSERT_TRUE(View(1)->FlashLoopTween());
    EXPECT_TRUE(View(1)->FlashLoopTween()->IsActive());
    // After its delay the loop swings up to its maximum and back.
    float highest = 0;
    // The window is the loop's delay plus one and a half of its durations, turned into frames at
    // 60 a second: a delay of 0.5 s and a duration of 1 s would give 120 frames. Alpha is sampled
    // on each frame because the peak falls inside the window, and the window must end away from
    // the peak for the last check to hold.
    for (int f = 0; f < int((S().ShapeSelectFlashLoopDelay + 1.5f * S().ShapeSelectFlashLoopDuration) * 60); ++f) {
        RunFrames(1);
        highest = std::max(highest, View(1)->FlashAlpha());
    }
    EXPECT_NEAR(highest, S().ShapeSelectFlashLoopMaxAlpha, 0.01f);
    EXPECT_LT(View(1)->FlashAlpha(), highest);

    shapes[1]->SetSelected(false);
    EXPECT_FALSE(View(1)->IsOutlineShown());
    EXPECT_FLOAT_EQ(Depth(1), ShapeView::RestDepth);
    // The loop's handle is dropped as soon as the shape is deselected, while alpha and scale ease
    // back and are checked only after 0.3 s.
    EXPECT_FALSE(View(1)->FlashLoopTween());
    RunSeconds(0.3f);
    EXPECT_NEAR(View(1)->FlashAlpha(), 0, 1e-3f);
    EXPECT_NEAR(Scale(1), 1, 1e-3f);
}

TEST_F(ShapeViewTest, DeselectingDuringTheFirstFlashStartsNoLoop) {
    shapes[1]->SetSelected(true);
    RunSeconds(0.1f);
    shapes[1]->SetSelected(false);
    // Two seconds leave time for a loop still pending from the cancelled selection to show itself.
    RunSeconds(2);
    EXPECT_FALSE(View(1)->FlashLoopTween());
    EXPECT_NEAR(View(1)->FlashAlpha(), 0, 1e-3f);
}

TEST_F(ShapeViewTest, DeselectingWithNoFlashLeftStartsNoFade) {
    shapes[1]->SetSelected(true);
    shapes[1]->SetSelected(false);
    RunSeconds(0.5f);
    // Clears what is left of the pivot's own tweens, so the second deselection starts from a view
    // at rest. The flash tweens are counted on the renderer, which is a different target.
    engine::TweenManager::KillTarget(View(1)->Pivot());
    shapes[1]->SetSelected(false);
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(View(1)->Renderer()), 0);
    EXPECT_FLOAT_EQ(Depth(1), ShapeView::RestDepth);
}

TEST_F(ShapeViewTest, SelectingAgainNeverStacksLoops) {
    shapes[1]->SetSelected(true);
    RunSeconds(S().ShapeSelectFlashDuration + 0.05f);
    // Holding the handle lets the first loop be questioned after the view has replaced it with a
    // second one.
    engine::TweenPtr first = View(1)->FlashLoopTween();
    shapes[1]->SetSelected(true);
    RunSeconds(S().ShapeSelectFlashDuration + 0.05f);
    ASSERT_TRUE(first && View(1)->FlashLoopTween());
    EXPECT_FALSE(first->IsActive());
    // By now the flash itself is over, so the one tween left on the renderer is the new loop. Two
    // would mean both loops writing the same alpha.
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(View(1)->Renderer()), 1);
}

TEST_F(ShapeViewTest, EndingTheOdletRevealStopsItsOutlineBlinking) {
    shapes[0]->StartOdletShowEffect();
    // The blinking targets the outline's own renderer, not the shape's, so its tweens have to be
    // counted there.
    auto* outline = View(0)->OutlineObject()->GetComponent<engine::MeshRenderer>();
    RunSeconds(0.5f);
    EXPECT_NEAR(Scale(0), S().OdletShowScale, 1e-3f);
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(outline), 1);
    shapes[0]->StopOdletShowEffect();
    EXPECT_EQ(engine::TweenManager::NbActiveTweens(outline), 0);
    EXPECT_TRUE(outline->PropertyBlock().IsEmpty()) << "the rim is back to its own colour";
    // Selected later, the rim shows steadily.
    shapes[0]->SetSelected(true);
    RunSeconds(1);
    EXPECT_TRUE(outline->PropertyBlock().IsEmpty());
}

TEST_F(ShapeViewTest, AFlipTurnsThePivotAndSwapsTheFaceHalfWay) {
    Run(shapes[1]->DoFlipDoublon());
    EXPECT_FLOAT_EQ(Depth(1), ShapeView::FlipDepth);
    auto* animator = View(1)->Pivot()->GetGameObject()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentState(), "Flip");
    EXPECT_EQ(View(1)->Face(), ShapeFaceEnum::Pattern);
    RunSeconds(0.15f);
    EXPECT_LT(Scale(1), 0.5f) << "closing towards edge-on";
    // This makes 0.27 s since the flip began. The face has been swapped, the depth is back to rest
    // and the flash has started, although the shape has yet to open to full width.
    RunSeconds(0.12f);
    EXPECT_EQ(View(1)->Face(), ShapeFaceEnum::Flipped);
    EXPECT_FLOAT_EQ(Depth(1), ShapeView::RestDepth);
    EXPECT_GT(View(1)->FlashAlpha(), 0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Scale(1), 1, 1e-3f);
    EXPECT_NEAR(View(1)->FlashAlpha(), 0, 1e-3f);

    Run(shapes[1]->DoUnFlipDoublon());
    EXPECT_TRUE(View(1)->IsColliderOn());
    EXPECT_EQ(animator->CurrentState(), "ReverseFlip");
    RunSeconds(0.3f);
    EXPECT_EQ(View(1)->Face(), ShapeFaceEnum::Pattern);
    // Shape 2 was not flipped, so sharing its material shows that the pattern is really drawn
    // again and that the face value was not the only thing to change.
    EXPECT_EQ(View(1)->Renderer()->SharedMaterial, View(2)->Renderer()->SharedMaterial);
}

TEST_F(ShapeViewTest, AHalfTurnedShapeKeepsItsPatternUnderTheOverlayUntilItReturns) {
    // The game makes the twin the temporary decoy before the half turn.
    ASSERT_TRUE(shapes[3]->Doublon);
    shapes[3]->Doublon->SetAsTemporaryFalseOdlet();
    Run(shapes[3]->FlipToGenerateTemporaryFalseOdlet());
    EXPECT_TRUE(ChildOfPivot(3, "TemporaryFlipAppearParticleSystem"));
    RunSeconds(0.55f);
    EXPECT_GT(View(3)->Renderer()->PropertyBlock().GetFloat("_OverlayStartTimer"), 0);
    EXPECT_TRUE(View(3)->Renderer()->PropertyBlock().GetTexture("_OverlayTex"));
    EXPECT_EQ(View(3)->Face(), ShapeFaceEnum::Pattern);
    EXPECT_FALSE(View(3)->IsColliderOn());

    shapes[3]->FlipTemporaryFalseGeneratorBackToDoublon();
    // A start timer of 0 means no overlay and a positive one means an overlay is on. It is cleared
    // at once, without a fade.
    EXPECT_EQ(View(3)->Renderer()->PropertyBlock().GetFloat("_OverlayStartTimer"), 0);
    EXPECT_TRUE(View(3)->IsColliderOn());
    engine::GameObject* grow = Named("Temporary Back To Doublon Animation");
    ASSERT_TRUE(grow);
    // Read before any frame has run, so the outline is still at its starting scale.
    EXPECT_NEAR(grow->GetTransform()->LocalScale().x, S().TemporaryBackToDoublonAnimationStartScale, 1e-3f);
    RunSeconds(S().TemporaryBackToDoublonAnimationDuration + 0.1f);
    EXPECT_FALSE(Named("Temporary Back To Doublon Animation")) << "the growing outline goes when it has grown";
}

TEST_F(ShapeViewTest, TheFoundOdletFansItsRaysThenGrowsAReddeningOutline) {
    Run(shapes[0]->FlipTrueOdletFound());
    // The two routines run side by side: the first turns the face, the second shows the rays and,
    // after a pause, the growing outline.
    Run(shapes[0]->DoFoundOdletAnimation());
    EXPECT_TRUE(ChildOfPivot(0, "OdletFoundParticleSystem"));
    EXPECT_FALSE(Named("Found Odlet Animation"));
    RunSeconds(0.45f);
    engine::GameObject* grow = Named("Found Odlet Animation");
    ASSERT_TRUE(grow);
    EXPECT_EQ(View(0)->Face(), ShapeFaceEnum::FlippedTrueOdletFound);
    // The growing object is a parent whose first child carries the renderer, so this depends on
    // the order of its children.
    auto* copy = grow->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::MeshRenderer>();
    RunSeconds(S().OdletFoundAnimationDuration * 0.25f);
    Draw("found_odlet");
    RunSeconds(S().OdletFoundAnimationDuration * 0.25f);
    EXPECT_GT(grow->GetTransform()->LocalScale().x, 1.5f);
    engine::Color colour = copy->PropertyBlock().GetColor("_Color");
    EXPECT_GT(colour.r, colour.g + 0.2f) << "on its way to red";
    // The three waits add up to 0.25 + 0.25 + 0.6 = 1.1 durations: the colour is checked half way,
    // and the object must be gone just past the end.
    RunSeconds(S().OdletFoundAnimationDuration * 0.6f);
    EXPECT_FALSE(Named("Found Odlet Animation"));
}

TEST_F(ShapeViewTest, AStillBoardIsNotDrawnAgainOnceAnOverlayHasComeIn) {
    engine::Renderer renderer;
    // Builds a frame and reports whether it differs from the one before. The first call has
    // nothing useful to compare with, so its result is ignored.
    auto frameChanged = [&] {
        engine::ViewPlatform::BuildFrame(renderer);
        return renderer.EndFrame(false);
    };
    frameChanged();
    EXPECT_FALSE(frameChanged()) << "nothing moves on a board at rest";
    shapes[3]->FlipToGenerateFalseOdlet();
    RunFrames(1);
    EXPECT_TRUE(frameChanged()) << "the overlay comes in";
    RunSeconds(S().FalseOdletAnimationDuration + ShapeView::OverlayComingInDuration + 0.2f);
    // Takes a new reference picture after the long wait. Without it the next comparison would be
    // with the frame drawn while the overlay was coming in.
    frameChanged();
    RunFrames(1);
    EXPECT_FALSE(frameChanged()) << "and then stays still";
}

TEST_F(ShapeViewTest, TheSkippedAndSpoiledOdletsShowTheirFacesAndEffects) {
    shapes[0]->FlipTrueOdletSkipped();
    EXPECT_EQ(View(0)->Face(), ShapeFaceEnum::FlippedTrueOdletSkipped);
    EXPECT_TRUE(ChildOfPivot(0, "ParticleSystemSkipOdlet"));
    shapes[1]->FlipFalseOdletSpoiled();
    EXPECT_EQ(View(1)->Face(), ShapeFaceEnum::FlippedFalseOdletSpoiled);
    EXPECT_TRUE(Named("False Odlet Animation"));
    shapes[3]->FlipToGenerateFalseOdlet();
    // A shape that generates a decoy keeps its pattern face, and the overlay alone marks it.
    EXPECT_EQ(View(3)->Face(), ShapeFaceEnum::Pattern);
    EXPECT_GT(View(3)->Renderer()->PropertyBlock().GetFloat("_OverlayStartTimer"), 0);
    EXPECT_TRUE(Named("Flip To Generate False Odlet Animation"));
}

} // namespace

} // namespace odlet
