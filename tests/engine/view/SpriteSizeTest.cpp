// SVG sprites drawn into pixels at the size the interface shows them: each
// texture keeps its file's size for layout and UVs and holds only the pixels
// of the smallest level (the file's size halved again and again) at least as
// large as its largest image on screen. Drawn in the shared window through the
// view platform's frame, with the canvas at half its 1080x1920 reference.
#include "ViewTestSupport.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <utility>

using namespace engine;

namespace {

class SpriteSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
        SceneManager::Reset();
        SceneManager::Register("Sizes", [](Scene&) {});
        SceneManager::LoadScene("Sizes", true);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override { SceneManager::Reset(); }

    // A new load each time: the loader's cache would share a texture between tests.
    static std::shared_ptr<Sprite> Fresh(const std::string& name) {
        auto sprite = SpriteLoader::Load(SpriteLoader::PathOf(name));
        EXPECT_TRUE(sprite) << name;
        return sprite;
    }

    // A square image `side` reference units wide (half as many screen pixels),
    // its bottom left corner `corner` units from the canvas's.
    Image* Show(const std::shared_ptr<Sprite>& sprite, float side, Vec2 corner = {100, 100},
                Component* parent = nullptr) {
        GameObject* object = GameObject::Create("Picture", (parent ? parent : canvas)->GetTransform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->AnchorMin = rt->AnchorMax = {0, 0};
        rt->Pivot = {0, 0};
        rt->AnchoredPosition = corner;
        rt->SizeDelta = {side, side};
        auto* image = object->AddComponent<Image>();
        image->SetSprite(sprite);
        return image;
    }

    static void DrawFrame() {
        UISystem::Layout(0);
        Renderer frame;
        ViewPlatform::BuildFrame(frame);
        ASSERT_TRUE(frame.EndFrame(true));
    }

    Canvas* canvas = nullptr;
};

// Shown at `shown` screen pixels, a 256 px file is stored at `stored`.
struct LevelCase {
    const char* what;
    float side; // reference units
    float parentScale;
    int stored;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.what; }

class SpriteLevelTest : public SpriteSizeTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SpriteLevelTest, AShownSizeIsStoredAtTheSmallestLevelAtLeastAsLarge) {
    const LevelCase& c = GetParam();
    auto coin = Fresh("menu_money_coin");
    ASSERT_TRUE(coin);
    ASSERT_EQ(coin->GetTexture()->Width(), 256);
    auto* parent = GameObject::Create("Parent", canvas->GetTransform())->AddComponent<RectTransform>();
    parent->AnchorMin = {0, 0};
    parent->AnchorMax = {1, 1};
    parent->GetTransform()->SetLocalScale({c.parentScale, c.parentScale, 1});
    Show(coin, c.side, {100, 100}, parent);
    DrawFrame();

    const auto& texture = coin->GetTexture();
    EXPECT_EQ(texture->StoredWidth(), c.stored) << c.what;
    EXPECT_EQ(texture->StoredHeight(), c.stored) << c.what;
    EXPECT_EQ(texture->Width(), 256) << "the declared size stays the file's";
    EXPECT_EQ(texture->Height(), 256);
    EXPECT_EQ(coin->Rect().width, 256) << "the sprite's rect stays in the file's pixels";
    EXPECT_EQ(texture->DrawnCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SpriteLevelTest,
    ::testing::Values(LevelCase{"a menu icon of 86 units, 43 px", 86, 1, 64},
                      LevelCase{"exactly a level, 64 px", 128, 1, 64},
                      LevelCase{"one pixel above a level, 65 px", 130, 1, 128}, LevelCase{"100 px", 200, 1, 128},
                      LevelCase{"just under the file, 250 px", 500, 1, 256},
                      LevelCase{"larger than the file, 400 px: never above it", 800, 1, 256},
                      LevelCase{"10 px: not below the smallest level", 20, 1, 16},
                      LevelCase{"43 px under a parent scaled twice: 86 px", 86, 2, 128},
                      LevelCase{"86 px under a parent at half scale: the rect's own size", 172, 0.5f, 128}),
    [](const ::testing::TestParamInfo<LevelCase>& info) { return "Case" + std::to_string(info.index); });

// The level's pixels are the SVG drawn at that height: drawn one to one beside
// the same file loaded 64 high, the two squares are the same picture.
TEST_F(SpriteSizeTest, ALevelHoldsTheSvgDrawnAtItsHeight) {
    auto coin = Fresh("menu_money_coin");
    auto reference = SpriteLoader::Load(SpriteLoader::PathOf("menu_money_coin"), 64);
    ASSERT_TRUE(coin && reference);
    // 128 units are 64 screen pixels: each texel lands on one pixel.
    Show(coin, 128, {100, 100});
    Show(reference, 128, {400, 100});
    DrawFrame();
    ASSERT_EQ(coin->GetTexture()->StoredWidth(), 64);
    ASSERT_EQ(reference->GetTexture()->StoredWidth(), 64);
    auto image = viewtest::CaptureAndSave("sprite_size_level_beside_file");

    int differing = 0, coloured = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            viewtest::Rgb a = viewtest::PixelAt(image, 50 + x, 50 + y);
            viewtest::Rgb b = viewtest::PixelAt(image, 200 + x, 50 + y);
            differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 || std::abs(a.b - b.b) > 1;
            coloured += a.r > 150 && a.g > 100 && a.b < 100;
        }
    EXPECT_EQ(differing, 0) << "the level and the file drawn at 64 are the same pixels";
    EXPECT_GT(coloured, 1000) << "and the coin is there, not two empty squares";
}

// Shown larger later, the picture is drawn again once at the level that fits,
// and then never again while nothing grows: not every frame, not when it
// shrinks back.
TEST_F(SpriteSizeTest, ALargerImageLaterDrawsItAgainOnceAtTheNextLevel) {
    auto coin = Fresh("menu_money_coin");
    ASSERT_TRUE(coin);
    const auto& texture = coin->GetTexture();
    Image* image = Show(coin, 86);
    DrawFrame();
    ASSERT_EQ(texture->StoredWidth(), 64);
    EXPECT_EQ(texture->DrawnCount(), 1);
    const uint64_t version = texture->Version();

    image->Rect()->SizeDelta = {200, 200}; // 100 px
    for (int frame = 0; frame < 4; ++frame) DrawFrame();
    EXPECT_EQ(texture->StoredWidth(), 128);
    EXPECT_EQ(texture->DrawnCount(), 2) << "drawn again once, not each frame";
    EXPECT_GT(texture->Version(), version) << "its pixels changed";

    image->Rect()->SizeDelta = {86, 86};
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    EXPECT_EQ(texture->StoredWidth(), 128) << "a smaller image later keeps the larger level";
    EXPECT_EQ(texture->DrawnCount(), 2);

    // A second image of the same sprite at full size takes it to the file's size.
    Show(coin, 600, {300, 600});
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(texture->StoredWidth(), 256);
    EXPECT_EQ(texture->DrawnCount(), 3);
}

// An entrance growing from scale 0 (and a punch a little above 1) draws the
// picture once, at the size of its rect, not at every step of the growth.
TEST_F(SpriteSizeTest, AnEntranceFromScaleZeroDrawsThePictureOnce) {
    auto coin = Fresh("menu_money_coin");
    ASSERT_TRUE(coin);
    Image* image = Show(coin, 86);
    Transform* t = image->GetTransform();
    for (float scale : {0.0f, 0.01f, 0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.15f, 1.05f, 1.0f}) {
        t->SetLocalScale({scale, scale, 1});
        DrawFrame();
    }
    EXPECT_EQ(coin->GetTexture()->DrawnCount(), 1);
    EXPECT_EQ(coin->GetTexture()->StoredWidth(), 64);
}

// Pictures the canvas cannot size keep their file's size: nine-slice sprites
// (their borders are drawn one to one), tiled ones, a texture a mesh's
// material samples, one a raw image shows, and one used before any image.
TEST_F(SpriteSizeTest, PicturesWithNoSizeToGoByKeepTheFilesSize) {
    auto sliced = Fresh("round_panel");
    ASSERT_TRUE(sliced);
    sliced->SetBorder({32, 32, 32, 32});
    Image* panel = Show(sliced, 40, {100, 100});
    panel->Type = ImageTypeEnum::Sliced;
    auto borderedSimple = Fresh("round_panel");
    borderedSimple->SetBorder({32, 32, 32, 32});
    Show(borderedSimple, 40, {200, 100});

    auto tiled = Fresh("menu_money_coin");
    tiled->GetTexture()->SetWrap(WrapModeEnum::Repeat);
    Show(tiled, 40, {300, 100});

    auto meshed = Fresh("menu_money_gold");
    Material material("UIDefault");
    material.SetTexture("_MainTex", meshed->GetTexture());
    Show(meshed, 40, {400, 100});

    auto raw = Fresh("menu_money_wood");
    GameObject* rawObject = GameObject::Create("Raw", canvas->GetTransform());
    auto* rawRect = rawObject->AddComponent<RectTransform>();
    rawRect->SizeDelta = {40, 40};
    rawObject->AddComponent<RawImage>()->TextureToShow = raw->GetTexture();

    auto early = Fresh("menu_chest_wood_ready");
    ASSERT_NE(early->GetTexture()->Id(), 0u);
    Show(early, 40, {600, 100});

    DrawFrame();
    DrawFrame();
    for (const auto& [what, sprite] : std::initializer_list<std::pair<const char*, std::shared_ptr<Sprite>>>{
             {"sliced", sliced},
             {"bordered, drawn plain", borderedSimple},
             {"tiled", tiled},
             {"in a material", meshed},
             {"in a raw image", raw},
             {"used before any image", early}}) {
        const auto& texture = sprite->GetTexture();
        EXPECT_FALSE(texture->IsPending()) << what;
        EXPECT_EQ(texture->StoredWidth(), texture->Width()) << what;
        EXPECT_EQ(texture->StoredHeight(), texture->Height()) << what;
        EXPECT_EQ(texture->DrawnCount(), 1) << what;
    }
}

// A border given to a sprite already drawn small brings it back to its own
// size, once.
TEST_F(SpriteSizeTest, ABorderGivenLaterDrawsThePictureAgainAtItsOwnSize) {
    auto panel = Fresh("round_panel");
    ASSERT_TRUE(panel);
    Image* image = Show(panel, 40);
    DrawFrame();
    ASSERT_EQ(panel->GetTexture()->StoredWidth(), 24) << "96 halved twice";
    panel->SetBorder({32, 32, 32, 32});
    image->Type = ImageTypeEnum::Sliced;
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(panel->GetTexture()->StoredWidth(), 96);
    EXPECT_EQ(panel->GetTexture()->DrawnCount(), 2);
}

// A picture whose file goes away between its first draw and a larger one
// says so once and keeps showing the pixels it has, however often it is drawn.
TEST_F(SpriteSizeTest, APictureThatCannotBeDrawnLargerKeepsItsSmallerPixels) {
    const std::string path = (std::filesystem::temp_directory_path() / "odlet_gone_before_larger.svg").string();
    ASSERT_TRUE(
        Files::WriteTextAtomic(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                                     "viewBox=\"0 0 64 64\"><rect width=\"64\" height=\"64\" fill=\"red\"/></svg>\n"));
    auto sprite = SpriteLoader::Load(path);
    ASSERT_TRUE(sprite);
    Image* image = Show(sprite, 40); // 20 px
    DrawFrame();
    ASSERT_EQ(sprite->GetTexture()->StoredWidth(), 32);
    std::filesystem::remove(path);

    LogCapture log;
    image->Rect()->SizeDelta = {200, 200}; // 100 px, the file's size
    for (int frame = 0; frame < 4; ++frame) DrawFrame();
    EXPECT_EQ(log.Count(LogKind::Error), 1u) << "one line, not one a frame";
    EXPECT_TRUE(log.Contains(LogKind::Error, "odlet_gone_before_larger"));
    EXPECT_EQ(sprite->GetTexture()->StoredWidth(), 32) << "it keeps the level it had";
    EXPECT_EQ(sprite->GetTexture()->DrawnCount(), 2) << "tried once";
    EXPECT_TRUE(viewtest::PixelNear(viewtest::CaptureAndSave("sprite_size_gone_before_larger"), 100, 100, {255, 0, 0}))
        << "still red, not transparent";
    EXPECT_FALSE(Gl::CheckError("after a picture that could not be drawn larger"));
}

// Every shipped SVG comes out at each of its levels at the size read from its
// file: a wrong size would show it transparent and log an error.
TEST_F(SpriteSizeTest, EveryShippedSvgComesOutAtEachLevelsSize) {
    LogCapture log;
    const std::string folder = Files::Join(Paths::AssetsPath(), "sprites");
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        for (int height : {0, 77, 128}) {
            auto sprite = SpriteLoader::Load(entry.path().string(), height);
            ASSERT_TRUE(sprite) << entry.path();
            const auto& texture = sprite->GetTexture();
            // Each note a little below a level, from the smallest up.
            for (int divisor : {16, 8, 4, 2, 1}) {
                float shown = float(texture->Height()) / float(divisor) * 0.9f;
                texture->NoteShownSize(shown * float(texture->Width()) / float(texture->Height()), shown);
                EXPECT_NE(texture->Id(), 0u);
                EXPECT_LE(texture->StoredHeight(), texture->Height()) << entry.path();
                EXPECT_GE(float(texture->StoredHeight()), shown) << entry.path() << " at " << height;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(log.Count(LogKind::Error), 0u) << (log.Entries().empty() ? "" : log.Entries().front().Message);
}

// Without a GL context the notes are kept and nothing is drawn: no GL name,
// the stored size stays the declared one, and the frames run as before.
TEST(SpriteSizeHeadless, NotesWithoutAContextDrawNothingAndBreakNothing) {
    AppConfig config;
    config.Headless = true;
    WindowOptions options;
    options.Headless = true;
    options.Width = 540;
    options.Height = 960;
    auto app = ViewPlatform::CreateApp(config, options);
    SceneManager::Register("Headless", [](Scene&) {});
    SceneManager::LoadScene("Headless", true);
    ASSERT_FALSE(Gl::HasContext());
    auto coin = SpriteLoader::Load(SpriteLoader::PathOf("menu_money_coin"));
    ASSERT_TRUE(coin);
    GameObject* object =
        GameObject::Create("Picture", GameObject::Create("Canvas")->AddComponent<Canvas>()->GetTransform());
    object->AddComponent<RectTransform>()->SizeDelta = {86, 86};
    object->AddComponent<Image>()->SetSprite(coin);
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) app->Step();
    object->GetComponent<RectTransform>()->SizeDelta = {600, 600};
    for (int frame = 0; frame < 3; ++frame) app->Step();
    const auto& texture = coin->GetTexture();
    EXPECT_EQ(texture->Id(), 0u);
    EXPECT_EQ(texture->StoredWidth(), 256);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->DrawnCount(), 0);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
    app.reset();
    SceneManager::Reset();
}

} // namespace
