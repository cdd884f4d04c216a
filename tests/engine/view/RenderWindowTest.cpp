// Drawing into a real (hidden) window: meshes, materials and property blocks,
// stencil marks, render textures, sprites and readback. Every test saves its
// picture under screenshots/ in the build folder.
#include "ViewTestSupport.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using viewtest::PixelNear;

namespace {

// Draws in window pixels: the projection maps (0, 0)-(540, 960) to the window.
class RenderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
        width = viewtest::SharedWindow().PixelWidth();
        height = viewtest::SharedWindow().PixelHeight();
    }

    // A quad mesh covering a rectangle of pixels, with full-texture UVs.
    std::shared_ptr<Mesh> Quad(float x, float y, float w, float h) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 3, 2}); // mixed winding on purpose
        meshes.push_back(mesh);
        return mesh;
    }

    DrawItem Item(const std::shared_ptr<Mesh>& mesh, const Material& mat, const MaterialProperties* block = nullptr) {
        DrawItem item;
        item.MeshData = mesh.get();
        item.Mat = &mat;
        item.Block = block;
        item.Queue = mat.RenderQueue();
        item.Sequence = ++sequence;
        return item;
    }

    RenderPass ScreenPass(Color clear = {0, 0, 0.25f, 1}) {
        RenderPass pass;
        pass.PixelWidth = width;
        pass.PixelHeight = height;
        pass.Clear = clear;
        pass.ViewProjection = Matrix4::Orthographic(0, float(width), 0, float(height), -100, 100);
        return pass;
    }

    void DrawFrame(std::vector<RenderPass> passes) {
        renderer.BeginFrame();
        for (auto& p : passes) renderer.AddPass(std::move(p));
        ASSERT_TRUE(renderer.EndFrame(true));
    }

    Renderer renderer;
    std::vector<std::shared_ptr<Mesh>> meshes;
    uint64_t sequence = 0;
    int width = 0, height = 0;
};

TEST_F(RenderWindowTest, MaterialsBlocksAndBlendingDrawWhereTheyShould) {
    ASSERT_EQ(Shader::WarmUpAll(), 0) << "every shipped shader compiles and links";

    Material red("Unlit");
    red.SetColor("_Color", {1, 0, 0, 1});
    Material blended("UnlitTransparent");
    blended.SetColor("_Color", {1, 1, 1, 0.5f});
    MaterialPropertyBlock greenBlock;
    greenBlock.SetColor("_Color", {0, 1, 0, 1});
    Material noShaderFile("NoSuchShader"); // drawn magenta, never crashes

    RenderPass pass = ScreenPass();
    pass.Items.push_back(Item(Quad(0, 0, 200, 200), red));
    pass.Items.push_back(Item(Quad(300, 0, 200, 200), red, &greenBlock)); // block overrides the material
    pass.Items.push_back(Item(Quad(100, 100, 200, 200), blended));        // half white over red and the clear
    pass.Items.push_back(Item(Quad(0, 800, 100, 100), noShaderFile));
    DrawItem skipped = Item(Quad(400, 800, 100, 100), red);
    skipped.Mat = nullptr; // a renderer without a material draws nothing
    pass.Items.push_back(skipped);
    DrawFrame({std::move(pass)});

    auto image = viewtest::CaptureAndSave("render_materials");
    EXPECT_TRUE(PixelNear(image, 50, 50, {255, 0, 0}));
    EXPECT_TRUE(PixelNear(image, 400, 100, {0, 255, 0}));
    EXPECT_TRUE(PixelNear(image, 150, 150, {255, 128, 128}, 10));
    EXPECT_TRUE(PixelNear(image, 250, 250, {128, 128, 160}, 10));
    EXPECT_TRUE(PixelNear(image, 50, 850, {255, 0, 255}));
    EXPECT_TRUE(PixelNear(image, 450, 850, {0, 0, 64}));
    EXPECT_FALSE(Gl::CheckError("after drawing"));
}

TEST_F(RenderWindowTest, StencilMarksClipAndInvertedMasksAvoidThem) {
    Material white("UIDefault");
    Material green("UIDefault");
    green.SetColor("_Color", {0, 1, 0, 1});
    Material dark("UIInvertedMask");
    dark.SetColor("_Color", {0.2f, 0.2f, 0.2f, 1});

    RenderPass pass = ScreenPass();
    // The mark: a 100x100 hole at (200, 400), written but not shown.
    DrawItem mark = Item(Quad(200, 400, 100, 100), white);
    mark.Stencil = {true, 0, 3, StencilState::OpEnum::Increment, false};
    pass.Items.push_back(mark);
    // A large green quad clipped to the mark.
    DrawItem clipped = Item(Quad(0, 300, 540, 300), green);
    clipped.Stencil = {true, 1, 3, StencilState::OpEnum::Keep, true};
    pass.Items.push_back(clipped);
    // A full-screen darkening drawn everywhere but the hole.
    pass.Items.push_back(Item(Quad(0, 0, 540, 960), dark));
    DrawFrame({std::move(pass)});

    auto image = viewtest::CaptureAndSave("render_stencil");
    EXPECT_TRUE(PixelNear(image, 250, 450, {0, 255, 0})) << "inside the hole the clipped quad shows";
    EXPECT_TRUE(PixelNear(image, 100, 450, {51, 51, 51})) << "outside, the inverted mask covers";
    EXPECT_TRUE(PixelNear(image, 250, 100, {51, 51, 51}));
}

TEST_F(RenderWindowTest, RenderTexturesAndSpritesShowTheirPixels) {
    // Draw a yellow square into the left half of a 64x64 target...
    RenderTexture target(64, 64);
    ASSERT_TRUE(target.IsValid());
    Material yellow("Unlit");
    yellow.SetColor("_Color", {1, 1, 0, 1});
    RenderPass offscreen;
    offscreen.Target = &target;
    offscreen.PixelWidth = offscreen.PixelHeight = 64;
    offscreen.Clear = {0, 0, 1, 1};
    offscreen.ViewProjection = Matrix4::Orthographic(0, 64, 0, 64, -1, 1);
    offscreen.Items.push_back(Item(Quad(0, 0, 32, 64), yellow));

    // ...then show it on screen, and the test card sprite beside it.
    Material showTarget("UIDefault");
    showTarget.SetTexture("_MainTex", target.ColorTexture());
    auto card = SpriteLoader::Get("test_quadrants", 128);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetTexture()->Height(), 128) << "the SVG is rasterised at the size asked for";
    EXPECT_TRUE(card->GetTexture()->IsPending()) << "nothing is drawn into pixels before the first draw";
    Material showCard("UIDefault");
    showCard.SetTexture("_MainTex", card->GetTexture());

    RenderPass screen = ScreenPass();
    screen.Items.push_back(Item(Quad(0, 0, 256, 256), showTarget));
    screen.Items.push_back(Item(Quad(300, 0, 200, 200), showCard));
    DrawFrame({std::move(offscreen), std::move(screen)});

    EXPECT_FALSE(card->GetTexture()->IsPending());
    auto image = viewtest::CaptureAndSave("render_target_and_sprite");
    EXPECT_TRUE(PixelNear(image, 60, 128, {255, 255, 0}));
    EXPECT_TRUE(PixelNear(image, 190, 128, {0, 0, 255}));
    EXPECT_TRUE(PixelNear(image, 350, 150, {255, 0, 0})) << "red is the card's top left";
    EXPECT_TRUE(PixelNear(image, 450, 150, {0, 255, 0}));
    EXPECT_TRUE(PixelNear(image, 350, 50, {0, 0, 255}));
    EXPECT_TRUE(PixelNear(image, 450, 50, {255, 255, 255}));

    // Reading the target itself back gives its own pixels.
    RenderTexture::SetActive(&target);
    CapturedImage inside = FrameCapture::ReadPixels(0, 0, 64, 64);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(PixelNear(inside, 10, 10, {255, 255, 0}));
    EXPECT_TRUE(PixelNear(inside, 50, 10, {0, 0, 255}));
}

TEST_F(RenderWindowTest, BackBufferCaptureIsScaledDownAndTopDown) {
    Material red("Unlit");
    red.SetColor("_Color", {1, 0, 0, 1});
    RenderPass pass = ScreenPass({0, 0, 0, 1});
    pass.Items.push_back(Item(Quad(0, float(height) - 100, float(width), 100), red)); // a red band at the top
    DrawFrame({std::move(pass)});

    CapturedImage small = FrameCapture::CaptureBackBuffer(width, height, 480);
    ASSERT_EQ(small.Height, 480);
    EXPECT_EQ(small.Width, width / 2);
    EXPECT_EQ(small.Channels, 3);
    EXPECT_EQ(small.Pixels[0], 255) << "the first row of the picture is the top of the screen";
    EXPECT_TRUE(PixelNear(small, 10, 10, {0, 0, 0}));
    viewtest::SaveScreenshot(small, "render_capture_half");
}

// Programs are linked when first drawn, not when their shader is found or
// made, and never twice; a warm-up links ahead of the first draw.
TEST_F(RenderWindowTest, AProgramIsLinkedOnceWhenFirstDrawn) {
    const int before = Shader::LinkCount();
    auto shader = std::make_shared<Shader>("LinkedOnce", "// @queue 2000\n// @default _Color 0 1 0 1\n");
    Material green(shader);
    EXPECT_EQ(Shader::LinkCount(), before) << "making a shader and its material links nothing";

    for (int frame = 0; frame < 3; ++frame) {
        RenderPass pass = ScreenPass();
        pass.Items.push_back(Item(Quad(0, 0, 200, 200), green));
        DrawFrame({std::move(pass)});
    }
    EXPECT_EQ(Shader::LinkCount(), before + 1) << "three frames drew it, one link";
    EXPECT_TRUE(shader->IsValid());
    EXPECT_TRUE(PixelNear(viewtest::CaptureAndSave("render_linked_once"), 100, 100, {0, 255, 0}));

    auto outline = Shader::Find("Outline");
    EXPECT_EQ(Shader::LinkCount(), before + 1) << "finding a shipped shader links nothing";
    EXPECT_TRUE(Shader::WarmUp("Outline"));
    EXPECT_TRUE(Shader::WarmUp("Outline"));
    EXPECT_EQ(Shader::LinkCount(), before + 2) << "a warm-up links once, and the first draw after it not again";
    Material rim(outline);
    RenderPass pass = ScreenPass();
    pass.Items.push_back(Item(Quad(300, 0, 100, 100), rim));
    DrawFrame({std::move(pass)});
    EXPECT_EQ(Shader::LinkCount(), before + 2);
}

// Shaders of the same code share one program, each with its own header:
// the opaque one replaces what is below, the blended one mixes with it.
TEST_F(RenderWindowTest, ShadersOfTheSameCodeShareOneProgramAndKeepTheirOwnBlending) {
    const int before = Shader::LinkCount();
    const std::string code = "// @default _Color 1 1 1 1\n";
    auto opaque = std::make_shared<Shader>("SameCodeOpaque", "// Opaque.\n// @queue 2000\n" + code);
    auto blended = std::make_shared<Shader>("SameCodeBlended", "// Blended.\n// @queue 3000\n// @blend 5 10\n" + code);
    auto other = std::make_shared<Shader>(
        "OtherCode",
        "#ifdef FRAGMENT\nout vec4 o_Color;\nvoid main() { o_Color = vec4(0.0, 0.0, 1.0, 1.0); }\n#endif\n");
    Material red(opaque);
    red.SetColor("_Color", {1, 0, 0, 1});
    Material halfWhite(blended);
    halfWhite.SetColor("_Color", {1, 1, 1, 0.5f});
    Material blue(other);

    RenderPass pass = ScreenPass({0, 0, 0, 1});
    pass.Items.push_back(Item(Quad(0, 0, 200, 200), red));
    pass.Items.push_back(Item(Quad(100, 0, 200, 200), halfWhite));
    pass.Items.push_back(Item(Quad(400, 0, 100, 100), blue));
    DrawFrame({std::move(pass)});

    EXPECT_EQ(opaque->Program(), blended->Program());
    EXPECT_NE(opaque->Program(), other->Program());
    EXPECT_EQ(Shader::LinkCount(), before + 2) << "one link for the shared code, one for the other";
    auto image = viewtest::CaptureAndSave("render_shared_program");
    EXPECT_TRUE(PixelNear(image, 50, 100, {255, 0, 0}));
    EXPECT_TRUE(PixelNear(image, 150, 100, {255, 128, 128}, 10)) << "half white over the red";
    EXPECT_TRUE(PixelNear(image, 250, 100, {128, 128, 128}, 10)) << "half white over the black clear";
    EXPECT_TRUE(PixelNear(image, 450, 50, {0, 0, 255}));

    // The program lives while one of its shaders does.
    opaque.reset();
    EXPECT_TRUE(blended->IsValid());
    EXPECT_NE(blended->Program(), 0u);
}

// A shader that does not compile says so once, on the first frame that draws
// it, and every frame draws it magenta: no error each frame, no new link.
TEST_F(RenderWindowTest, AShaderThatDoesNotCompileLogsOnceAndDrawsMagenta) {
    LogCapture log;
    const int before = Shader::LinkCount();
    auto broken = std::make_shared<Shader>(
        "BrokenOnPurpose", "#ifdef FRAGMENT\nout vec4 o_Color;\nvoid main() { o_Color = undeclared; }\n#endif\n");
    Material material(broken);
    EXPECT_EQ(log.Count(LogKind::Error), 0u) << "nothing is compiled before the first draw";

    for (int frame = 0; frame < 3; ++frame) {
        RenderPass pass = ScreenPass();
        pass.Items.push_back(Item(Quad(0, 0, 200, 200), material));
        DrawFrame({std::move(pass)});
    }
    EXPECT_FALSE(broken->IsValid());
    EXPECT_NE(broken->Program(), 0u) << "the fallback stands in";
    size_t about = 0;
    for (const LogEntry& entry : log.Entries())
        if (entry.Kind == LogKind::Error && entry.Message.find("BrokenOnPurpose") != std::string::npos) ++about;
    EXPECT_EQ(about, 1u) << "one line for the shader that does not compile, however many frames draw it";
    EXPECT_EQ(Shader::LinkCount(), before + 2) << "the shader tried once, then its fallback once";
    EXPECT_TRUE(PixelNear(viewtest::CaptureAndSave("render_broken_shader"), 100, 100, {255, 0, 255}));
}

// The start-up check of the error box's shaders links the shared shaders, so
// the loading screen and the menu draw with what it linked instead of linking
// the same code again; a file elsewhere is still compiled to be checked.
TEST_F(RenderWindowTest, CheckingAShippedShaderKeepsItsProgramForTheGame) {
    Shader::ReleaseAll();
    const int before = Shader::LinkCount();
    EXPECT_EQ(Shader::CheckFile(Shader::PathOf("UIDefault")), "");
    EXPECT_EQ(Shader::CheckFile(Shader::PathOf("Text")), "");
    EXPECT_EQ(Shader::LinkCount(), before + 1) << "Text has the code of UIDefault: one program for both";
    EXPECT_TRUE(Shader::WarmUp("UIDefault"));
    EXPECT_TRUE(Shader::WarmUp("Text"));
    EXPECT_EQ(Shader::LinkCount(), before + 1) << "the warm-up reuses what the check linked";

    testing_support::TempFolder temp("shader-check");
    auto shipped = Files::ReadText(Shader::PathOf("UIDefault"));
    ASSERT_TRUE(shipped);
    ASSERT_TRUE(Files::WriteTextAtomic(temp.File("UIDefault.glsl"), *shipped));
    EXPECT_EQ(Shader::CheckFile(temp.File("UIDefault.glsl")), "");
    const std::string broken = "#ifdef FRAGMENT\nout vec4 o_Color;\nvoid main() { o_Color = undeclared; }\n#endif\n";
    ASSERT_TRUE(Files::WriteTextAtomic(temp.File("Text.glsl"), broken));
    LogCapture log;
    EXPECT_NE(Shader::CheckFile(temp.File("Text.glsl")), "") << "a broken copy is still reported";
    EXPECT_TRUE(Shader::Find("Text")->IsValid()) << "and the shipped Text is not replaced by it";
}

// The board's three backdrops name one file's code: one program for the three,
// each drawn in its own look from its own defaults and blending.
TEST_F(RenderWindowTest, TheBoardsBackdropsShareOneProgramAndKeepTheirLooks) {
    auto zone = Shader::Find("GameZoneBackground");
    auto backing = Shader::Find("PatchworkBackground");
    auto holes = Shader::Find("PatchworkBackgroundHoles");
    EXPECT_EQ(zone->Program(), backing->Program());
    EXPECT_EQ(zone->Program(), holes->Program());
    ASSERT_TRUE(zone->IsValid() && backing->IsValid() && holes->IsValid());
    EXPECT_EQ(zone->DefaultQueue(), RenderQueueOpaque);
    EXPECT_EQ(backing->DefaultQueue(), RenderQueueTransparent);
    EXPECT_EQ(backing->DefaultSrcBlend(), 5);

    const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    Material calm(zone);
    for (const char* name : {"_CalmTop", "_CalmBottom"}) calm.SetColor(name, blue);
    Material lit(backing);
    lit.SetColor("_Color", red);
    lit.SetColor("_LightColor", red);
    Material window(holes);
    window.SetColor("_Top", green);
    window.SetColor("_Bottom", green);
    window.SetFloat("_Shade", 0.5f);
    RenderPass pass = ScreenPass({0, 0, 0, 1});
    pass.Items.push_back(Item(Quad(0, 0, 100, 100), calm));
    pass.Items.push_back(Item(Quad(150, 0, 100, 100), lit));
    pass.Items.push_back(Item(Quad(300, 0, 100, 100), window));
    DrawFrame({std::move(pass)});
    auto image = viewtest::CaptureAndSave("render_backdrops");
    EXPECT_TRUE(PixelNear(image, 50, 50, {0, 0, 255}, 8)) << "the zone's gradient, its bands faint";
    EXPECT_TRUE(PixelNear(image, 200, 50, {255, 0, 0}, 6)) << "the backing's colour, a fine grain on it";
    EXPECT_TRUE(PixelNear(image, 350, 50, {0, 128, 0}, 3)) << "a hole: the gradient, shaded";
}

// A file that names another's code is checked for it: the code must be there,
// have code of its own and name no third file; the file itself must add none.
TEST_F(RenderWindowTest, AShaderNamingAnothersCodeIsCheckedForIt) {
    testing_support::TempFolder temp("shader-code");
    const std::string code = "#ifdef FRAGMENT\nout vec4 o_Color;\nvoid main() { o_Color = vec4(1.0); }\n#endif\n";
    ASSERT_TRUE(Files::WriteTextAtomic(temp.File("Code.glsl"), "// @queue 2000\n" + code));
    ASSERT_TRUE(Files::WriteTextAtomic(temp.File("Chained.glsl"), "// @code Code\n"));
    struct Case {
        const char* Text;
        const char* Problem; // empty: the file is whole
    };
    for (const Case& c :
         {Case{"// @code Code\n// @queue 3000\n", ""}, Case{"// @code Missing\n", "cannot be read"},
          Case{"// @code Chained\n", "names another's in turn"},
          Case{"// @code Code\nvoid main() {}\n", "has code of its own"}, Case{"// @code\n", "malformed header"}}) {
        SCOPED_TRACE(c.Text);
        ASSERT_TRUE(Files::WriteTextAtomic(temp.File("Look.glsl"), c.Text));
        const std::string problem = Shader::CheckFile(temp.File("Look.glsl"));
        if (*c.Problem == 0)
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
    }

    // A shipped shader whose code cannot be had says so once and draws magenta.
    const std::string assets = Paths::AssetsPath();
    ASSERT_TRUE(Files::CreateDirectories(temp.File("shaders")));
    ASSERT_TRUE(Files::WriteTextAtomic(temp.File("shaders/NamesMissingCode.glsl"), "// @code Missing\n"));
    Paths::SetAssetsFolder(temp.Path());
    LogCapture log;
    auto shader = Shader::Find("NamesMissingCode");
    Paths::SetAssetsFolder(assets);
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_FALSE(shader->IsValid());
}

// An SVG sprite knows its size before it is drawn into pixels: the size read
// from the file must be the one the drawing comes out at, for every shipped
// picture at every size the game asks, or the picture would show transparent.
TEST(SpritesWhenDrawn, EveryShippedSvgComesOutAtTheSizeReadBeforehand) {
    ASSERT_FALSE(viewtest::SharedWindow().IsHeadless());
    LogCapture log;
    int checked = 0;
    const std::string folder = Files::Join(Paths::AssetsPath(), "sprites");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        for (int height : {0, 16, 50, 64, 77, 128, 333}) {
            auto sprite = SpriteLoader::Load(entry.path().string(), height);
            ASSERT_TRUE(sprite) << entry.path();
            const auto& texture = sprite->GetTexture();
            ASSERT_TRUE(texture->IsPending()) << entry.path() << " at " << height;
            if (height > 0) EXPECT_EQ(texture->Height(), height) << entry.path();
            EXPECT_NE(texture->Id(), 0u);
            EXPECT_FALSE(texture->IsPending());
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(log.Count(LogKind::Error), 0u) << (log.Entries().empty() ? "" : log.Entries().front().Message);
}

// A picture whose file goes away before it is first drawn says so once and
// shows transparent, however often it is drawn.
TEST(SpritesWhenDrawn, APictureThatCannotBeDrawnLogsOnceAndShowsTransparent) {
    ASSERT_FALSE(viewtest::SharedWindow().IsHeadless());
    const std::string path = (std::filesystem::temp_directory_path() / "odlet_gone_before_drawn.svg").string();
    ASSERT_TRUE(
        Files::WriteTextAtomic(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"16\" "
                                     "viewBox=\"0 0 32 16\"><rect width=\"32\" height=\"16\" fill=\"red\"/></svg>\n"));
    auto sprite = SpriteLoader::Load(path, 32);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->Width(), 64);
    EXPECT_EQ(sprite->GetTexture()->Height(), 32);
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_NE(sprite->GetTexture()->Id(), 0u) << "a texture stands in";
    EXPECT_NE(sprite->GetTexture()->Id(), 0u);
    EXPECT_EQ(log.Count(LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains(LogKind::Error, "odlet_gone_before_drawn"));
    EXPECT_FALSE(Gl::CheckError("after a picture that could not be made"));
}

TEST(Sprites, MissingFilesLogAndComeBackEmpty) {
    LogCapture log;
    EXPECT_EQ(SpriteLoader::Get("no_such_sprite"), nullptr);
    EXPECT_TRUE(log.Contains(LogKind::Error, "no_such_sprite"));
    EXPECT_EQ(Texture::LoadImage("/nonexistent.png"), nullptr);
}

} // namespace
