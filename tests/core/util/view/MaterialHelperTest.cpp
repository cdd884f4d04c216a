// Shader-value tweens over a renderer's property block: what reaches the
// renderer and when, what the block keeps, and how the tween dies.
#include "core/util/view/MaterialHelper.h"

#include "SceneFixture.h"
#include "engine/render/SceneRenderers.h"
#include "engine/routine/Waits.h"

namespace {

using namespace odlet;
using engine::Color;
using engine::MaterialPropertyBlock;
using engine::MeshRenderer;

// Drives the tween manager by hand to see when a property tween writes to its block and when that
// block reaches the renderer. The setup gives the renderer two overrides and the caller's block an
// unrelated one, so each test can tell which values survive the merge. Creating a tween fills the
// block only; the renderer changes with the first manager update. Because updates take explicit
// time steps, values can be worked out from elapsed time over duration.
class MaterialHelperTest : public util_test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        renderer = Make("Shape")->AddComponent<MeshRenderer>();
        // Overrides the renderer already has must survive the tween.
        MaterialPropertyBlock existing;
        existing.SetFloat("_Width", 0.5f);
        existing.SetFloat("_Alpha", 0.9f);
        renderer->SetPropertyBlock(existing);
        block = std::make_shared<MaterialPropertyBlock>();
        // This property exists only in the caller's block, so its absence after the call shows
        // that the block was refilled from the renderer and not merged into.
        block->SetFloat("_Stale", 1);
    }
    // The fallback of -1 lies outside the 0 to 1 range used by these tests, so a missing property
    // cannot pass for a value of zero.
    float RendererFloat(const char* name) const { return renderer->PropertyBlock().GetFloat(name, -1); }

    MeshRenderer* renderer = nullptr;
    std::shared_ptr<MaterialPropertyBlock> block;
};

TEST_F(MaterialHelperTest, StartValueReachesTheRendererWithTheFirstStepThenRunsToTheEnd) {
    engine::TweenPtr tween = MaterialHelper::TweenMaterialProperty(renderer, block, "_Alpha", 0.0f, 1.0f, 1.0f);
    ASSERT_TRUE(tween);
    // The block has the renderer's overrides and the start; the renderer has not seen it yet.
    EXPECT_FLOAT_EQ(block->GetFloat("_Alpha"), 0.0f);
    EXPECT_FLOAT_EQ(block->GetFloat("_Width"), 0.5f);
    EXPECT_FALSE(block->HasProperty("_Stale")) << "the renderer's block replaces what the caller's held";
    EXPECT_FLOAT_EQ(RendererFloat("_Alpha"), 0.9f);

    // A zero-length update advances no time but still applies the tween, so the renderer goes from
    // its old 0.9 to the start value 0.
    engine::TweenManager::Update(0, 0);
    EXPECT_FLOAT_EQ(RendererFloat("_Alpha"), 0.0f);
    // A quarter of the one-second duration from 0 to 1 gives 0.25, which also shows that progress
    // is linear unless an ease is set.
    engine::TweenManager::Update(0.25f, 0.25f);
    EXPECT_NEAR(RendererFloat("_Alpha"), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(RendererFloat("_Width"), 0.5f) << "other overrides stay";
    // Total time is now 1.25 s, past the one-second duration. The value must stop at 1 instead of
    // overshooting to 1.25, and the tween must end.
    engine::TweenManager::Update(1, 1);
    EXPECT_FLOAT_EQ(RendererFloat("_Alpha"), 1.0f);
    EXPECT_FLOAT_EQ(block->GetFloat("_Alpha"), 1.0f) << "the caller's block follows every step";
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(MaterialHelperTest, ColourPropertiesTweenTheSameWay) {
    const Color from(1, 1, 1, 1), to(1, 0, 0, 0);
    MaterialHelper::TweenMaterialProperty(renderer, block, "_Color", from, to, 2.0f);
    EXPECT_FALSE(renderer->PropertyBlock().HasProperty("_Color"));
    engine::TweenManager::Update(0, 0);
    EXPECT_EQ(renderer->PropertyBlock().GetColor("_Color"), from);
    // One of two seconds has passed, so green, running from 1 to 0, is at 0.5, and alpha likewise.
    engine::TweenManager::Update(1, 1);
    Color half = renderer->PropertyBlock().GetColor("_Color");
    EXPECT_NEAR(half.g, 0.5f, 1e-5f);
    EXPECT_NEAR(half.a, 0.5f, 1e-5f);
    engine::TweenManager::Update(1, 1);
    EXPECT_EQ(renderer->PropertyBlock().GetColor("_Color"), to);
}

TEST_F(MaterialHelperTest, ANullBlockGetsAFreshOne) {
    MaterialHelper::TweenMaterialProperty(renderer, nullptr, "_Alpha", 1.0f, 0.0f, 1.0f);
    engine::TweenManager::Update(0, 0);
    EXPECT_FLOAT_EQ(RendererFloat("_Alpha"), 1.0f);
    // The width was set only on the renderer, so finding it here shows that the fresh block is
    // also filled from the renderer before being written back.
    EXPECT_FLOAT_EQ(RendererFloat("_Width"), 0.5f);
}

TEST_F(MaterialHelperTest, TheTweenBelongsToTheRenderer) {
    MaterialHelper::TweenMaterialProperty(renderer, block, "_Alpha", 0.0f, 1.0f, 1.0f);
    // The count of one shows that the tween is registered with the renderer as its target. It also
    // clears this tween, leaving the next one alone on the renderer.
    EXPECT_EQ(engine::TweenManager::KillTarget(renderer), 1);

    // Destroying the renderer's object drops the tween before it can touch the renderer again.
    engine::TweenPtr tween = MaterialHelper::TweenMaterialProperty(renderer, block, "_Alpha", 0.0f, 1.0f, 1.0f);
    engine::GameObject::Destroy(renderer->GetGameObject());
    app->Step();
    EXPECT_FALSE(tween->IsActive());
    engine::TweenManager::Update(0.5f, 0.5f); // would write through a freed renderer if still alive
}

TEST_F(MaterialHelperTest, WithoutARendererTheErrorIsLoggedAndTheTweenStillRunsAndEnds) {
    engine::LogCapture log;
    engine::TweenPtr tween = MaterialHelper::TweenMaterialProperty(nullptr, block, "_Alpha", 0.0f, 1.0f, 0.5f);
    engine::TweenPtr colour =
        MaterialHelper::TweenMaterialProperty(nullptr, block, "_Color", Color::White(), Color::Black(), 0.5f);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 2u);
    ASSERT_TRUE(tween && colour);
    tween->SetEase(engine::EaseEnum::OutQuad); // callers chain settings on it
    // One second exceeds both 0.5 s durations, so a single update finishes both tweens. Neither
    // has a renderer to write to at any step.
    engine::TweenManager::Update(1, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(colour->IsActive());
}

} // namespace
