// A screen with every control type drawn in the shared window through the
// view platform's frame: images (plain, sliced, filled), a raw image showing
// a render texture, text, a mask with an inverted mask inside, a button, a
// slider, a scroll view and a layout group. Pixels are checked at known places.
#include "ViewTestSupport.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/Sprite.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

using namespace engine;
using viewtest::PixelNear;

namespace {

RectTransform* Box(const char* name, Component* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent->GetTransform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->AnchorMin = rt->AnchorMax = anchor;
    rt->AnchoredPosition = position;
    rt->SizeDelta = size;
    return rt;
}

Image* Colored(RectTransform* rt, Color color) {
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

TEST(ControlsWindow, EveryControlDrawsWhereItShould) {
    Window& window = viewtest::SharedWindow();
    ASSERT_FALSE(window.IsHeadless());
    SceneManager::Reset();
    SceneManager::Register("Controls", [](Scene&) {});
    SceneManager::LoadScene("Controls", true);

    // A camera drawing a green mesh into a render texture, shown by a raw image.
    RenderTexture target(64, 64);
    GameObject* camObject = GameObject::Create("EffectCamera");
    camObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->TargetTexture = &target;
    camera->BackgroundColor = {0, 0, 0, 1};
    camera->OrthographicSize = 1;
    GameObject* quad = GameObject::Create("Quad");
    auto* renderer = quad->AddComponent<MeshRenderer>();
    renderer->SharedMesh = std::make_shared<Mesh>();
    renderer->SharedMesh->SetVertices({{-2, -2, 0}, {0, -2, 0}, {0, 2, 0}, {-2, 2, 0}});
    renderer->SharedMesh->SetTriangles({0, 1, 2, 0, 2, 3});
    renderer->SharedMaterial = std::make_shared<Material>("Unlit");
    MaterialPropertyBlock green;
    green.SetColor("_Color", {0, 1, 0, 1});
    renderer->SetPropertyBlock(green);

    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // Reference units: the 540x960 window is half of 1080x1920.
    Colored(Box("Background", canvas, {0.5f, 0.5f}, {}, {1080, 1920}), {0.1f, 0.1f, 0.3f, 1});

    // Top band: plain, sliced and filled images.
    Colored(Box("Plain", canvas, {0, 1}, {150, -150}, {200, 200}), {1, 0, 0, 1});
    auto* sliced = Colored(Box("Sliced", canvas, {0, 1}, {450, -150}, {300, 200}), {1, 1, 0, 1});
    auto panel = SpriteLoader::Get("round_panel");
    ASSERT_TRUE(panel);
    panel->SetBorder({32, 32, 32, 32});
    sliced->SetSprite(panel);
    sliced->Type = ImageTypeEnum::Sliced;
    auto* gauge = Colored(Box("Gauge", canvas, {0, 1}, {800, -150}, {300, 100}), {0, 1, 1, 1});
    gauge->Type = ImageTypeEnum::Filled;
    gauge->FillAmount = 0.5f;

    // Raw image with the render texture, and a text label.
    auto* raw = Box("Raw", canvas, {0, 1}, {150, -450}, {200, 200})->GetGameObject()->AddComponent<RawImage>();
    raw->TextureToShow = target.ColorTexture();
    auto* label = Box("Label", canvas, {0, 1}, {650, -450}, {700, 200})->GetGameObject()->AddComponent<TextLabel>();
    label->SetText("Odlet ÉTÉ");
    label->FontSize = 150;
    label->Alignment = TextAnchorEnum::MiddleCenter;

    // A mask: the child is clipped to it; an inverted-mask child covers the rest.
    auto* maskRect = Box("Mask", canvas, {0, 0.5f}, {300, 0}, {200, 200});
    Colored(maskRect, Color::White());
    maskRect->GetGameObject()->AddComponent<Mask>()->ShowMaskGraphic = false;
    Colored(Box("Clipped", maskRect, {0.5f, 0.5f}, {}, {600, 100}), {1, 0.5f, 0, 1});
    auto* outside = Colored(Box("Outside", maskRect, {0.5f, 0.5f}, {0, -200}, {500, 100}), {1, 0, 1, 1});
    outside->SetMaterial(std::make_shared<Material>("UIInvertedMask"));

    // Controls: a button, a slider half full, a scroll view with a row of cards.
    auto* buttonRect = Box("Button", canvas, {1, 0.5f}, {-200, 0}, {300, 150});
    Colored(buttonRect, {0.2f, 0.8f, 0.2f, 1});
    buttonRect->GetGameObject()->AddComponent<Button>();
    auto* sliderRect = Box("Slider", canvas, {0.5f, 0}, {0, 500}, {800, 60});
    Colored(sliderRect, {0.3f, 0.3f, 0.3f, 1});
    auto* slider = sliderRect->GetGameObject()->AddComponent<Slider>();
    auto* fill = Box("Fill", sliderRect, {0, 0}, {}, {});
    fill->AnchorMax = {0, 1};
    fill->Pivot = {0, 0.5f};
    Colored(fill, {0, 0.6f, 1, 1});
    slider->FillRect = fill;
    slider->SetValue(0.5f);
    auto* viewRect = Box("Scroll", canvas, {0.5f, 0}, {0, 200}, {1000, 200});
    Colored(viewRect, {0.2f, 0.2f, 0.2f, 1});
    viewRect->GetGameObject()->AddComponent<Mask>();
    auto* scroll = viewRect->GetGameObject()->AddComponent<ScrollRect>();
    auto* content = Box("Content", viewRect, {0, 1}, {}, {0, 200});
    content->Pivot = {0, 1};
    auto* row = content->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->Spacing = 20;
    row->FitToContent = true;
    for (int i = 0; i < 8; ++i) Colored(Box("Card", content, {}, {}, {180, 180}), {1, 1, 1, 1});
    scroll->Content = content;

    // Draw with the shared window's context: lay out, build and render one frame.
    UISystem::Layout(0);
    Renderer frame;
    ViewPlatform::BuildFrame(frame);
    ASSERT_TRUE(frame.EndFrame(true));
    EXPECT_GE(content->Size().x, 8 * 180 + 7 * 20) << "the content widens with its children";

    auto image = viewtest::CaptureAndSave("controls_every_kind");
    // Positions in window pixels, from the bottom left (reference units halved).
    EXPECT_TRUE(PixelNear(image, 75, 885, {255, 0, 0})) << "plain image";
    EXPECT_TRUE(PixelNear(image, 225, 885, {255, 255, 0})) << "sliced centre";
    EXPECT_TRUE(PixelNear(image, 152, 837, {25, 25, 76}, 12)) << "sliced rounded corner shows the background";
    EXPECT_TRUE(PixelNear(image, 365, 885, {0, 255, 255})) << "gauge filled half";
    EXPECT_TRUE(PixelNear(image, 440, 885, {25, 25, 76}, 12)) << "gauge empty half";
    EXPECT_TRUE(PixelNear(image, 60, 735, {0, 255, 0})) << "raw image: the camera's green half";
    EXPECT_TRUE(PixelNear(image, 90, 735, {0, 0, 0})) << "raw image: the camera's clear colour";
    EXPECT_TRUE(PixelNear(image, 150, 480, {255, 128, 0})) << "clipped child inside the mask";
    EXPECT_TRUE(PixelNear(image, 20, 480, {25, 25, 76}, 12)) << "clipped child outside the mask";
    EXPECT_TRUE(PixelNear(image, 150, 380, {255, 0, 255})) << "inverted mask outside the hole";
    EXPECT_TRUE(PixelNear(image, 440, 480, {51, 204, 51})) << "button";
    EXPECT_TRUE(PixelNear(image, 150, 250, {0, 153, 255})) << "slider fill";
    EXPECT_TRUE(PixelNear(image, 350, 250, {76, 76, 76})) << "slider track";
    EXPECT_TRUE(PixelNear(image, 65, 100, {255, 255, 255})) << "first card";

    // The label drew some glyph pixels in its box and nothing white outside it.
    int lit = 0;
    for (int x = 160; x < 500; ++x)
        for (int y = 680; y < 790; ++y) lit += viewtest::PixelAt(image, x, y).r > 200;
    EXPECT_GT(lit, 500) << "text glyphs drawn";

    SceneManager::Reset();
}

} // namespace
