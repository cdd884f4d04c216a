// The screen fit and the small visuals, on the running menu: the safe area on
// a simulated notch, the width kept in ratio, the alpha image and its pulse,
// the bump, the pattern backgrounds' fades, the quit confirmation's slides,
// and a label kept to its width.
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/SafeAreaCanvasUIController.h"
#include "core/widgets/SmallVisuals.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/MenuWidgets.h"
#include "tests/menu/view/MenuSceneFixture.h"

namespace menu_test {
namespace {

using engine::Vec2;
using odlet::SafeAreaCanvasUIController;

// The anchors are the safe area's edges divided by the screen's size, a plain calculation that
// needs no app, so it is tested alone on a table of cases. The tests after it run the real menu:
// they add a small object or component to its canvas, or use one already there, then step the app
// and compare sizes, scales and alphas with the expected numbers. Where timing matters, the length
// of a wait is part of the check.
TEST(SafeAreaAnchors, TheAnchorsAreTheSafeAreasShareOfTheScreen) {
    struct Case {
        const char* Name;
        engine::PixelRect Safe;
        // When set, the lower edge stays at 0 while the other edges are still fitted.
        bool DontApplyOnBottom;
        Vec2 Min, Max;
    };
    // For the notch with a home bar on 1080 x 1920, the bottom is 96 / 1920 = 0.05 and the top (96
    // + 1728) / 1920 = 0.95. For the rounded sides, 54 / 1080 = 0.05 and (54 + 972) / 1080 = 0.95.
    // An empty area is a case of its own: dividing it would give a maximum of 0 and a canvas
    // without size.
    const Case cases[] = {
        {"whole screen", {0, 0, 1080, 1920}, false, {0, 0}, {1, 1}},
        {"a notch at the top", {0, 0, 1080, 1824}, false, {0, 0}, {1, 0.95f}},
        {"a notch and a home bar", {0, 96, 1080, 1728}, false, {0, 0.05f}, {1, 0.95f}},
        {"the home bar ignored", {0, 96, 1080, 1728}, true, {0, 0}, {1, 0.95f}},
        {"rounded sides", {54, 0, 972, 1920}, false, {0.05f, 0}, {0.95f, 1}},
        {"no safe area read yet: the whole screen", {0, 0, 0, 0}, false, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        Vec2 min, max;
        SafeAreaCanvasUIController::AnchorsFor(c.Safe, {1080, 1920}, c.DontApplyOnBottom, min, max);
        EXPECT_NEAR(min.x, c.Min.x, 1e-4f) << c.Name;
        EXPECT_NEAR(min.y, c.Min.y, 1e-4f) << c.Name;
        EXPECT_NEAR(max.x, c.Max.x, 1e-4f) << c.Name;
        EXPECT_NEAR(max.y, c.Max.y, 1e-4f) << c.Name;
    }
}

class ScreenFitTest : public MenuSceneTest {
protected:
    void TearDown() override {
        // Done in TearDown because it also runs after a fatal assertion, so a simulated notch
        // cannot leak into the next test.
        engine::Screen::ClearSafeAreaOverride();
        MenuSceneTest::TearDown();
    }
    // The canvas is looked up by name and used at once, so call this only when the menu is up.
    engine::Transform* CanvasRoot() { return engine::SceneManager::Find("MenuCanvas")->GetTransform(); }
    static void Corners(const char* name, engine::Vec3 corners[4]) {
        engine::SceneManager::Find(name)->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    }
};

TEST_F(ScreenFitTest, ANotchThatAppearsRefitsTheMenuAndItsPopupsBelowIt) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    engine::Vec3 corners[4];
    Corners("SafeArea", corners);
    EXPECT_NEAR(corners[2].y, float(h), 0.5f) << "no notch yet: the whole screen";

    // A notch of 48 pixels at the top and a home bar of 24 at the bottom.
    engine::Screen::SetSafeAreaOverride({0, 24, float(w), float(h - 72)});
    // The menu is already on screen, so the new area has to be noticed while it runs.
    app->RunFrames(2);
    for (const char* name : {"SafeArea", "Popups"}) {
        Corners(name, corners);
        EXPECT_NEAR(corners[0].y, 24, 0.5f) << name;
        EXPECT_NEAR(corners[2].y, float(h - 48), 0.5f) << name;
        // Only the height was cut, so the width must still be the screen's.
        EXPECT_NEAR(corners[2].x - corners[0].x, float(w), 0.5f) << name;
    }
    // The play button sits inside the fitted area.
    engine::Vec3 play[4];
    Corners("PlayButton", play);
    EXPECT_GE(play[0].y, 24);
    EXPECT_LE(play[2].y, float(h - 48));
}

TEST_F(ScreenFitTest, AnInstanceWithoutARectangleWatchesButFitsNothing) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    // The menu has instances of its own, so the test compares with this count rather than with a
    // fixed number.
    size_t live = SafeAreaCanvasUIController::LiveInstances().size();
    engine::RectTransform* rect =
        odlet::UIBuilder::CreateRect("Unfitted", CanvasRoot(), odlet::UIPlacement::Centered({0, 0}, {200, 200}));
    // Added without a rectangle to fit: it joins the live instances, but the object it sits on
    // must keep its own anchors and size.
    rect->GetGameObject()->AddComponent<SafeAreaCanvasUIController>();
    EXPECT_EQ(SafeAreaCanvasUIController::LiveInstances().size(), live + 1);
    engine::Screen::SetSafeAreaOverride({0, 0, float(engine::Screen::Width()), float(engine::Screen::Height() - 40)});
    app->RunFrames(2);
    EXPECT_EQ(rect->AnchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(rect->SizeDelta, Vec2(200, 200));
    engine::GameObject::Destroy(rect->GetGameObject());
    // The instance is expected to be gone from the list after the step that follows the destroy.
    app->Step();
    EXPECT_EQ(SafeAreaCanvasUIController::LiveInstances().size(), live);
}

TEST_F(ScreenFitTest, TheWidthFollowsTheHeightByTheRatioOnlyWhenTheHeightChanges) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::RectTransform* rect =
        odlet::UIBuilder::CreateRect("Ratio", CanvasRoot(), odlet::UIPlacement::Centered({0, 0}, {100, 300}));
    rect->GetGameObject()->AddComponent<odlet::UIPreserveWidthRatioHelper>(0.5f);
    app->Step();
    // The width is the height times the ratio: 300 x 0.5 = 150 here, and 500 x 0.5 = 250 after the
    // change below.
    EXPECT_NEAR(rect->Size().x, 150, 0.01f);
    rect->SizeDelta.x = 999; // a width set by hand stays while the height does not change
    app->Step();
    EXPECT_NEAR(rect->Size().x, 999, 0.01f);
    rect->SizeDelta.y = 500;
    app->Step();
    EXPECT_NEAR(rect->Size().x, 250, 0.01f);
}

TEST_F(ScreenFitTest, ALabelKeptToItsWidthShrinksForALongTextAndComesBackForAShortOne) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::TextLabel* label =
        odlet::UIBuilder::CreateText(CanvasRoot(), "Kept", {0, 0}, {160, 40}, "", "Short", 28, {1, 1, 1, 1});
    // 12 is the smallest size the text may shrink to; 28, the size it was created with, is the one
    // it returns to.
    label->GetGameObject()->AddComponent<odlet::ShrinkTextToWidth>(12);
    app->Step();
    EXPECT_FLOAT_EQ(label->FontSize, 28) << "a text that fits keeps its size";
    struct Case {
        const char* Text;
        bool Shrinks;
    };
    // Long and short texts alternate on the same label, so each short one has to grow back from a
    // shrunken size. The empty text counts as one that fits.
    const Case cases[] = {{"A caption much too long for its place", true},
                          {"Short", false},
                          {"Achievements and more", true},
                          {"", false}};
    for (const Case& c : cases) {
        label->SetText(c.Text);
        app->Step();
        EXPECT_EQ(label->FontSize < 28, c.Shrinks) << c.Text;
        EXPECT_GE(label->FontSize, 12) << c.Text;
        // At the smallest size a text may still be wider than 160, so the width is only checked
        // above it.
        if (label->FontSize > 12) {
            EXPECT_LE(label->PreferredSize().x, 160) << c.Text;
        }
    }
}

TEST_F(ScreenFitTest, TheAlphaImageFadesInPulsesAndFadesOutWhileStillPulsing) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::Image* image = odlet::UIBuilder::CreateImage(
        "Marker", CanvasRoot(), odlet::UIPlacement::Centered({0, 0}, {100, 100}), {1, 1, 1, 1});
    // The test keeps its own share of the material, so the alpha can still be read after the image
    // is destroyed.
    auto material = std::make_shared<engine::Material>("UIAlpha");
    image->SetMaterial(material);
    auto* alpha = image->GetGameObject()->AddComponent<odlet::AlphaShaderImageUIController>();
    app->Step();
    EXPECT_FLOAT_EQ(alpha->Alpha(), 0) << "hidden from the first frame";
    alpha->Show();
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 1);
    EXPECT_TRUE(alpha->IsPulsing());
    EXPECT_LT(image->GetTransform()->LocalScale().x, 1.0f) << "shrinking towards 0.85";
    alpha->Hide();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(alpha->Alpha(), 0);
    EXPECT_TRUE(alpha->IsPulsing()) << "the pulse goes on after a hide";
    alpha->Show();
    // Called right after Show, in the same frame: the later call must win, and the object must go
    // although the pulse is running.
    alpha->HideAndDestroy();
    RunSeconds(0.4f);
    EXPECT_EQ(engine::SceneManager::Find("Marker"), nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha", 1), 0) << "a shared material is left hidden";
}

TEST_F(ScreenFitTest, TheBumpPunchesTheScaleWhileEnabledAndRestsWhenDisabled) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::RectTransform* rect =
        odlet::UIBuilder::CreateRect("Bump", CanvasRoot(), odlet::UIPlacement::Centered({0, 0}, {100, 100}));
    auto* bump = rect->GetGameObject()->AddComponent<odlet::BumpingController>();
    bool moved = false;
    // Stops at the first step that changes the scale, so the test does not need to know when the
    // bump begins, only that it does within 30 steps.
    for (int i = 0; i < 30 && !moved; ++i) {
        app->Step();
        moved = rect->GetTransform()->LocalScale().y != 1.0f;
    }
    EXPECT_TRUE(moved);
    RunSeconds(1.0f);
    bump->SetEnabled(false);
    // No step has run since the disabling, so that call itself must restore the scale. The check
    // after the next step shows that nothing moves it again.
    EXPECT_EQ(rect->GetTransform()->LocalScale().y, 1.0f);
    app->Step();
    EXPECT_EQ(rect->GetTransform()->LocalScale().y, 1.0f);
}

TEST_F(ScreenFitTest, ThePatternBackgroundsShowAnOwnedPatternAndOnlyTheTransparentOnesFade) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    auto* title =
        engine::SceneManager::Find("TitlePattern")->GetComponent<odlet::RandomPatternBackgroundUIController>();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->ShownPattern().empty());
    ASSERT_NE(title->GetMaterial(), nullptr);
    title->Fade(0, 0.1f);
    title->SetAlpha(0);
    // Twice the length of the fade, so a fade that did run would have reached 0 by now.
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(title->Alpha(), 1) << "without transparency Fade and SetAlpha only log";

    odlet::SettingsPanelUIController* settings = Menu()->Panels().Settings;
    Menu()->OnSettingsButtonClick();
    // A single step, to catch the backdrop between hidden and fully shown.
    app->Step();
    odlet::RandomPatternBackgroundUIController* backdrop = settings->Background();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_LT(backdrop->Alpha(), 1) << "fading in";
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(backdrop->Alpha(), 1);
    Menu()->OnDiscardSettingsPopupButtonClick();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(backdrop->Alpha(), 0);
}

TEST_F(ScreenFitTest, TheQuitConfirmationFadesInSlidesUpAndRestsTwoOffsetsBelowAfterAHide) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    engine::RectTransform* rect =
        odlet::UIBuilder::CreateRect("Confirm", CanvasRoot(), odlet::UIPlacement::Centered({0, 0}, {880, 720}));
    auto* panel = rect->GetGameObject()->AddComponent<odlet::ConfirmQuitPanelUIController>();
    rect->GetGameObject()->SetActive(false);
    const float shown = panel->ShownY();
    EXPECT_NEAR(shown, 0, 1e-3f) << "designed at the centre";
    // The offset works out as -960 x (0.375 + 1) = -1320.
    EXPECT_NEAR(panel->ParkedY(), -960 * (720.0f / 1920 + 1), 1e-3f);
    EXPECT_FLOAT_EQ(panel->Group()->Alpha, 0);

    Menu()->StartRoutine(panel->DoDisplayPanel());
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(panel->Group()->Alpha, 0) << "the display waits 0.2 s first";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.y, panel->ParkedY());
    // The times add up: at 0.15 s nothing has started, at 0.4 s the fade is done and the panel has
    // not moved, and at 0.7 s the slide is over.
    RunSeconds(0.25f);
    EXPECT_NEAR(panel->Group()->Alpha, 1, 1e-3f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition.y, panel->ParkedY()) << "the slide waits for the fade";
    RunSeconds(0.3f);
    EXPECT_NEAR(rect->AnchoredPosition.y, shown, 1e-3f);
    EXPECT_TRUE(panel->TryAct());
    EXPECT_FALSE(panel->TryAct()) << "once per display";

    Menu()->StartRoutine(panel->DoHidePanel());
    // The panel counts as hidden from the moment the routine starts, before any frame of the fade.
    EXPECT_FALSE(panel->IsShown());
    RunSeconds(0.4f);
    EXPECT_FALSE(rect->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(rect->AnchoredPosition.y, shown + 2 * panel->OffsetOutOfScreen(), 1e-3f);
    EXPECT_NEAR(panel->Group()->Alpha, 0, 1e-3f);

    Menu()->StartRoutine(panel->DoDisplayPanel());
    // Long enough for the initial wait, the fade and the slide, which were over by 0.7 s the first
    // time.
    RunSeconds(0.8f);
    EXPECT_NEAR(rect->AnchoredPosition.y, shown, 1e-3f) << "the next display slides up from there";
}

} // namespace
} // namespace menu_test
