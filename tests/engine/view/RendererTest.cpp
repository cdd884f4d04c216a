// Draw ordering and redraw detection of the renderer, without a GL context.
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Renderer, SortsByQueueLayerOrderDepthThenSequence) {
    std::vector<DrawItem> items;
    auto add = [&](uint64_t seq, int queue, int layer, int order, float depth) {
        DrawItem item;
        item.Sequence = seq;
        item.Queue = queue;
        item.SortingLayer = layer;
        item.SortingOrder = order;
        item.Depth = depth;
        items.push_back(item);
    };
    add(1, 3000, 0, 0, 0);    // transparent ring at z 0
    add(2, 2000, 0, 0, 0);    // opaque shape at z 0
    add(3, 2000, 0, 0, 0.1f); // background at z 0.1: behind, so first
    add(4, 2000, 0, 0, 0.1f); // outline sharing z 0.1: after the background by creation
    add(5, 2000, 1, 0, 5);    // a higher sorting layer wins over depth
    add(6, 2000, 0, 2, 5);    // a higher order in the layer too
    add(7, 3000, 0, 0, -20);  // tutorial dot, nearest
    Renderer::Sort(items);
    std::vector<uint64_t> order;
    for (const auto& i : items) order.push_back(i.Sequence);
    EXPECT_EQ(order, (std::vector<uint64_t>{3, 4, 2, 6, 5, 1, 7}));
}

class NullRendererTest : public ::testing::Test {
protected:
    // One frame with a single item drawn with the given state.
    bool Frame(const Mesh& mesh, const Material& mat, const MaterialProperties* block, Matrix4 model) {
        renderer.BeginFrame();
        RenderPass pass;
        pass.PixelWidth = 540;
        pass.PixelHeight = 960;
        DrawItem item;
        item.MeshData = &mesh;
        item.Mat = &mat;
        item.Block = block;
        item.Model = model;
        pass.Items.push_back(item);
        renderer.AddPass(std::move(pass));
        return renderer.EndFrame();
    }
    Renderer renderer;
};

TEST_F(NullRendererTest, AStillFrameIsSkippedAndAnyChangeRedraws) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    Material mat("Unlit");
    MaterialPropertyBlock block;
    Matrix4 model;

    EXPECT_TRUE(Frame(mesh, mat, &block, model));
    EXPECT_FALSE(Frame(mesh, mat, &block, model)) << "nothing changed, nothing to draw";

    // Each kind of change brings a redraw, then the picture is still again.
    std::vector<std::function<void()>> changes{
        [&] {
            mat.SetColor("_Color", {1, 0, 0, 1});
        },
        [&] { block.SetFloat("_FlashAlpha", 0.5f); },
        [&] {
            mesh.SetColors({Color::White(), Color::White(), Color::Black()});
        },
        [&] {
            model = Matrix4::Translation({1, 0, 0});
        },
        [&] { mat.SetShader(Shader::Find("UnlitTransparent")); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_TRUE(Frame(mesh, mat, &block, model)) << "change " << i;
        EXPECT_FALSE(Frame(mesh, mat, &block, model)) << "after change " << i;
    }
    renderer.Invalidate();
    EXPECT_TRUE(Frame(mesh, mat, &block, model)) << "an exposed window is drawn again";
}

TEST(Material, ClonesAreDeepAndGettersConvert) {
    Material original("Unlit");
    original.SetColor("_Tint1", {1, 0, 0, 1});
    original.SetInt("_NbTextures", 3);
    auto copy = original.Clone();
    copy->SetColor("_Tint1", {0, 1, 0, 1});
    EXPECT_EQ(original.GetColor("_Tint1"), Color(1, 0, 0, 1));
    EXPECT_EQ(copy->GetInt("_NbTextures"), 3);
    EXPECT_FLOAT_EQ(copy->GetFloat("_NbTextures"), 3.0f);
    EXPECT_EQ(copy->GetInt("_Missing", -1), -1);
    EXPECT_EQ(original.RenderQueue(), RenderQueueOpaque);
    EXPECT_EQ(Material("UIDefault").RenderQueue(), RenderQueueTransparent);
}

} // namespace
