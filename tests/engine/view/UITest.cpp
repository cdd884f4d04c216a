// The interface without a window: layout (anchors, pivots, groups, safe
// area), hit-testing order and blocking, board ray casts and the animator,
// all run through a headless app on the view platform.
#include "engine/animator/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderers.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig config;
        config.Headless = true;
        WindowOptions options;
        options.Headless = true;
        options.Width = 540; // half the reference size: scale factor 0.5
        options.Height = 960;
        app = ViewPlatform::CreateApp(config, options);
        Input::Reset();
        UISystem::Reset();
        SceneManager::Register("UI", [](Scene&) {});
        SceneManager::LoadScene("UI", true);
    }
    void TearDown() override {
        app.reset();
        SceneManager::Reset();
        Screen::ClearSafeAreaOverride();
        Input::Reset();
    }

    Canvas* MakeCanvas(int sortingOrder = 0) {
        GameObject* object = GameObject::Create("Canvas");
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SortingOrder = sortingOrder;
        return canvas;
    }

    RectTransform* MakeRect(const char* name, Component* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                            Vec2 position, Vec2 sizeDelta) {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->AnchorMin = anchorMin;
        rt->AnchorMax = anchorMax;
        rt->Pivot = pivot;
        rt->AnchoredPosition = position;
        rt->SizeDelta = sizeDelta;
        return rt;
    }

    Button* MakeButton(const char* name, Component* parent, Vec2 position, Vec2 size, int* clicks) {
        RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        rt->GetGameObject()->AddComponent<Image>();
        auto* button = rt->GetGameObject()->AddComponent<Button>();
        button->OnClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // A press and release at a screen point, one frame each.
    void Tap(Vec2 screen) {
        Input::InjectMouseButton(0, true, screen);
        app->Step();
        Input::InjectMouseButton(0, false, screen);
        app->Step();
    }

    std::unique_ptr<App> app;
};

void ExpectCorners(RectTransform* rt, Vec2 min, Vec2 max) {
    Vec3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, min.x, 0.01f) << rt->GetGameObject()->Name();
    EXPECT_NEAR(c[0].y, min.y, 0.01f) << rt->GetGameObject()->Name();
    EXPECT_NEAR(c[2].x, max.x, 0.01f) << rt->GetGameObject()->Name();
    EXPECT_NEAR(c[2].y, max.y, 0.01f) << rt->GetGameObject()->Name();
}

TEST_F(UITest, AnchorsAndPivotsPlaceRectsInScreenPixels) {
    Canvas* canvas = MakeCanvas();
    // Stretched over the canvas with a 100-unit margin all round.
    auto* inset = MakeRect("Inset", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-200, -200});
    // A 200x100 box pinned to the top right corner by its own top right.
    auto* corner = MakeRect("Corner", canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100});
    // A child of the inset, centred and scaled by its transform.
    auto* scaled = MakeRect("Scaled", inset, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {100, 100});
    scaled->GetTransform()->SetLocalScale({2, 2, 1});
    app->Step();

    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_NEAR(canvas->GetTransform()->WorldScale().x, 0.5f, 1e-6f) << "the local-to-world x scale is readable";
    EXPECT_EQ(inset->Size(), Vec2(880, 1720));
    ExpectCorners(inset, {50, 50}, {490, 910});
    ExpectCorners(corner, {540 - 10 - 100, 960 - 20 - 50}, {530, 940});
    ExpectCorners(scaled, {270 + 50 - 50, 480 - 50}, {270 + 50 + 50, 480 + 50});
    EXPECT_EQ(scaled->GetTransform()->Position(), Vec3(320, 480, 0)) << "the transform agrees with the rect";

    // A tween moving the transform is taken back as the anchored position.
    corner->GetTransform()->SetLocalPosition(corner->GetTransform()->LocalPosition() + Vec3{0, -300, 0});
    app->Step();
    EXPECT_EQ(corner->AnchoredPosition, Vec2(-20, -340));
}

TEST_F(UITest, SafeAreaInsetsReachRectsAnchoredToIt) {
    // A notch of 60 pixels at the top and a 30-pixel home bar at the bottom.
    Screen::SetSafeAreaOverride({0, 30, 540, 870});
    EXPECT_TRUE(Screen::IsSafeAreaShorterThanScreen());
    PixelRect safe = Screen::SafeArea();
    Canvas* canvas = MakeCanvas();
    auto* fitted = MakeRect("Safe", canvas, {safe.x / 540, safe.y / 960},
                            {(safe.x + safe.width) / 540, (safe.y + safe.height) / 960}, {0.5f, 0.5f}, {}, {});
    app->Step();
    ExpectCorners(fitted, {0, 30}, {540, 900});
    Screen::ClearSafeAreaOverride();
    EXPECT_FALSE(Screen::IsSafeAreaShorterThanScreen()) << "on desktop the safe area is the whole window";
}

TEST_F(UITest, LayoutGroupsPlaceChildrenInSiblingOrder) {
    Canvas* canvas = MakeCanvas();
    auto* row = MakeRect("Row", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 200});
    auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->Spacing = -20; // cards overlapping
    group->Pad.Left = 10;
    group->ChildAlignment = TextAnchorEnum::MiddleLeft;
    group->FitToContent = true;
    std::vector<RectTransform*> cards;
    for (const char* name : {"A", "B", "C"}) cards.push_back(MakeRect(name, row, {}, {}, {0.5f, 0.5f}, {}, {100, 100}));
    auto* hidden = MakeRect("Hidden", row, {}, {}, {}, {}, {100, 100});
    hidden->GetGameObject()->SetActive(false);
    cards[2]->GetTransform()->SetAsFirstSibling(); // C moves to the front

    auto* column = MakeRect("Column", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 1000});
    auto* vgroup = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    vgroup->Spacing = 10;
    vgroup->ControlChildCrossSize = true;
    auto* top = MakeRect("Top", column, {}, {}, {0.5f, 0.5f}, {}, {50, 100});
    auto* next = MakeRect("Next", column, {}, {}, {0.5f, 0.5f}, {}, {50, 40});
    app->Step();

    EXPECT_FLOAT_EQ(row->Size().x, 10 + 3 * 100 - 2 * 20) << "the row fits its active children";
    // In reference units from the row's lower left, then halved onto the screen.
    ExpectCorners(cards[2], {5, 25}, {55, 75});
    ExpectCorners(cards[0], {5 + 40, 25}, {55 + 40, 75});
    ExpectCorners(cards[1], {5 + 80, 25}, {55 + 80, 75});
    EXPECT_EQ(top->Size(), Vec2(300, 100)) << "the column stretches its children across";
    ExpectCorners(top, {0, 960 - 50}, {150, 960});
    ExpectCorners(next, {0, 960 - 50 - 5 - 20}, {150, 960 - 55});
}

// A frame lays the interface out twice when the first pass moved something
// (a fit to content inside another settles only on the second) and once on a
// still screen, where a second pass would change nothing.
TEST_F(UITest, ALayoutPassSaysWhetherItMovedAnythingAndAFrameSettlesNestedFits) {
    Canvas* canvas = MakeCanvas();
    auto* outer = MakeRect("Outer", canvas, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 10});
    auto* outerGroup = outer->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    outerGroup->FitToContent = true;
    auto* inner = MakeRect("Inner", outer, {}, {}, {0.5f, 0.5f}, {}, {400, 10});
    auto* innerGroup = inner->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    innerGroup->FitToContent = true;
    auto* first = MakeRect("First", inner, {}, {}, {0.5f, 0.5f}, {}, {100, 100});
    MakeRect("Second", inner, {}, {}, {0.5f, 0.5f}, {}, {100, 60});
    auto* footer = MakeRect("Footer", outer, {}, {}, {0.5f, 0.5f}, {}, {100, 40});
    app->Step();
    EXPECT_FLOAT_EQ(inner->Size().y, 160);
    EXPECT_FLOAT_EQ(outer->Size().y, 200) << "the outer fit settled within the frame";
    EXPECT_FALSE(UISystem::Layout(0)) << "settled: nothing left to move";

    struct Case {
        const char* what;
        std::function<void()> change;
        float innerHeight, outerHeight;
    } cases[] = {
        {"a child grows",
         [&] {
             first->SizeDelta = {100, 150};
         },
         210, 250},
        {"a child is hidden", [&] { first->GetGameObject()->SetActive(false); }, 60, 100},
        {"a tween moves a transform",
         [&] {
             footer->GetTransform()->SetLocalPosition({30, 0, 0});
         },
         60, 100},
        {"a child comes back", [&] { first->GetGameObject()->SetActive(true); }, 210, 250},
    };
    for (const Case& c : cases) {
        c.change();
        app->Step();
        EXPECT_FLOAT_EQ(inner->Size().y, c.innerHeight) << c.what;
        EXPECT_FLOAT_EQ(outer->Size().y, c.outerHeight) << c.what << ": settled in the same frame";
        EXPECT_FALSE(UISystem::Layout(0)) << c.what << ": nothing left to move";
    }
    first->SizeDelta = {100, 120};
    EXPECT_TRUE(UISystem::Layout(0)) << "a pass that moves something says so";
}

TEST_F(UITest, TapsGoToTheTopmostControlAndBlockersStopThem) {
    Canvas* screen = MakeCanvas(0);
    int under = 0, over = 0, popup = 0;
    MakeButton("Under", screen, {0, 0}, {400, 400}, &under);
    Button* overButton = MakeButton("Over", screen, {100, 0}, {400, 400}, &over); // later sibling: drawn above
    app->Step();

    // The point (270 + 75, 480) lies in both buttons; the later sibling wins.
    Tap({345, 480});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({200, 480}); // only in the first
    EXPECT_EQ(under, 1);

    // A non-interactable button still blocks what lies beneath.
    overButton->Interactable = false;
    Tap({345, 480});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    // A full-screen backdrop on a higher canvas blocks everything.
    Canvas* popupCanvas = MakeCanvas(10);
    auto* backdrop = MakeRect("Backdrop", popupCanvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    backdrop->GetGameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    MakeButton("Popup", popupCanvas, {0, 600}, {200, 100}, &popup);
    app->Step();
    Tap({200, 480});
    EXPECT_EQ(under, 1);
    Tap({270, 780});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(UISystem::RaycastTop({200, 480})->GetGameObject()->Name(), "Backdrop");

    // A group that does not block raycasts lets taps through to the screen below.
    auto* group = popupCanvas->GetGameObject()->AddComponent<CanvasGroup>();
    group->BlocksRaycasts = false;
    app->Step();
    Tap({200, 480});
    EXPECT_EQ(under, 2);

    // A press that slides off the button before release is no click.
    Input::InjectMouseButton(0, true, {200, 480});
    app->Step();
    Input::InjectMouseMove({10, 10});
    app->Step();
    Input::InjectMouseButton(0, false, {10, 10});
    app->Step();
    EXPECT_EQ(under, 2);
}

TEST_F(UITest, ScrollViewsTakeDragsFromTheirButtons) {
    Canvas* canvas = MakeCanvas();
    auto* view = MakeRect("Scroll", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    view->GetGameObject()->AddComponent<Image>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->Vertical = false;
    scroll->Inertia = false;
    auto* content = MakeRect("Content", view, {0, 1}, {0, 1}, {0, 1}, {}, {3240, 1920});
    scroll->Content = content;
    int clicks = 0;
    MakeButton("Card", content, {0, 0}, {300, 300}, &clicks);
    app->Step();

    Input::InjectMouseButton(0, true, {270, 480});
    app->Step();
    for (float x : {250.f, 200.f, 100.f}) {
        Input::InjectMouseMove({x, 480});
        app->Step();
    }
    Input::InjectMouseButton(0, false, {100, 480});
    app->Step();
    EXPECT_EQ(clicks, 0) << "a drag is not a tap";
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, -340) << "170 pixels at scale 0.5";
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 340.0f / 2160, 1e-5f);

    scroll->SetNormalizedPosition({2, 0}); // clamped to the end
    EXPECT_FLOAT_EQ(content->AnchoredPosition.x, -2160);
}

TEST_F(UITest, BoardRaysHitTheNearestEnabledColliderOfActiveObjects) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->IsMain = true;
    auto square = std::make_shared<Mesh>();
    square->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    auto makeShape = [&](const char* name, float z) {
        GameObject* shape = GameObject::Create(name);
        shape->GetTransform()->SetPosition({0, 0, z});
        shape->AddComponent<MeshRenderer>()->SharedMesh = square;
        return shape->AddComponent<MeshCollider>();
    };
    MeshCollider* back = makeShape("Back", 0);
    MeshCollider* front = makeShape("Front", -1); // a selected pivot raised to z -1
    front->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    ASSERT_EQ(Camera::Main(), camera);

    Ray centre = camera->ScreenPointToRay({270, 480});
    EXPECT_EQ(Physics::Raycast(centre)->Object->Name(), "Front");
    front->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(centre)->Object->Name(), "Back");
    back->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(centre));
    front->SetEnabled(true);
    // 1.1 units right of centre: outside the unit square, inside the 1.2 scaled one.
    Vec3 screen = camera->WorldToScreenPoint({1.1f, 0, 0});
    EXPECT_TRUE(Physics::Raycast(camera->ScreenPointToRay(screen.XY())));
}

TEST_F(UITest, AnimatorStatesWriteOnlyTheirPropertiesAndLetGoAtTheEnd) {
    GameObject* pivot = GameObject::Create("Pivot");
    auto* animator = pivot->AddComponent<Animator>();
    AnimationClip flip;
    flip.Name = "Flip";
    flip.Length = 0.5f;
    flip.ScaleX = AnimationCurve{{0, 1}, {0.25f, 0}, {0.5f, 1}}; // edge-on at exactly 0.25 s
    animator->AddClip(flip);

    pivot->GetTransform()->SetLocalScale({1, 1.2f, 1}); // a selection scale on y
    animator->Play("Flip");
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().y, 1.2f) << "no curve for y: left alone";
    animator->Advance(0.3f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().x, 1) << "the end pose is written";

    // Once ended it no longer writes: a later tween of the scale keeps its value.
    pivot->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
    app->Step();
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().x, 1.2f);

    // Play restarts; disabling the object stops playback.
    animator->Play("Flip");
    animator->Advance(0.1f);
    animator->Play("Flip");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0);
    pivot->SetActive(false);
    EXPECT_FALSE(animator->IsPlaying());
    LogCapture log;
    animator->Play("Missing");
    EXPECT_TRUE(log.Contains(LogKind::Warning, "Missing"));
}

} // namespace
