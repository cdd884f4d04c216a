// The small helpers over engine views: graphic colours, mesh centring,
// particle emission and the pointer's hit tests.
#include "SceneFixture.h"
#include "core/util/view/ColorExtensionMethods.h"
#include "core/util/view/MeshHelper.h"
#include "core/util/view/ParticleSystemExtensionMethods.h"
#include "core/util/view/TouchHelper.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Images.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UISystem.h"

#include <cmath>
#include <limits>

namespace {

using namespace odlet;
using engine::Color;
using engine::Vec3;

// Exercises helpers that sit directly on engine objects: graphics, meshes, particle systems, the
// screen and pointer input. Each test sets engine state by hand, calls the helper and reads the
// state back, simulating particles or laying out the interface explicitly where needed. Screen
// density and input are reached through static calls, so the tests that change them put them back
// before they end.
class ViewUtilitiesTest : public util_test::SceneFixture {};

TEST_F(ViewUtilitiesTest, AlphaAndColourApplyAlikeToEveryKindOfGraphic) {
    engine::GameObject* object = Make("Widgets");
    // The three widget kinds are handled through their common base, so one helper overload has to
    // serve them all.
    engine::Graphic* graphics[] = {object->AddComponent<engine::Image>(), object->AddComponent<engine::RawImage>(),
                                   object->AddComponent<engine::TextLabel>()};
    for (engine::Graphic* g : graphics) {
        g->SetColor({0.2f, 0.4f, 0.6f, 1});
        ColorExtensionMethods::SetAlpha(g, 0.25f);
        EXPECT_EQ(g->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f)) << "only the alpha changes";
        EXPECT_FLOAT_EQ(ColorExtensionMethods::GetAlpha(g), 0.25f);
        ColorExtensionMethods::SetColor(g, Color(1, 0, 0, 1), 0.5f);
        EXPECT_EQ(g->GetColor(), Color(1, 0, 0, 0.5f)) << "the given alpha wins over the colour's";
    }
    engine::LogCapture log;
    ColorExtensionMethods::SetAlpha(nullptr, 1);
    ColorExtensionMethods::SetColor(nullptr, Color::White(), 1);
    // A null graphic reads as fully transparent, and the getter logs an error just as the two
    // setters do, which makes three in total.
    EXPECT_EQ(ColorExtensionMethods::GetAlpha(nullptr), 0.0f);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 3u);
}

TEST_F(ViewUtilitiesTest, CenterMovesTheMeshAroundItsOriginAndGivesTheOldCentre) {
    engine::Mesh mesh;
    mesh.SetVertices({{1, 2, 0}, {5, 2, 0}, {5, 10, 1}});
    mesh.SetColors({Color::Black(), Color::Black(), Color::Black()});
    Vec3 center = MeshHelper::Center(&mesh);
    // The centre is that of the bounding box, not the mean of the vertices: x spans 1 to 5, giving
    // 3, whereas the mean would be 11/3. Likewise y from 2 to 10 gives 6, and z from 0 to 1 gives
    // 0.5.
    EXPECT_EQ(center, Vec3(3, 6, 0.5f));
    EXPECT_EQ(mesh.Vertices(), (std::vector<Vec3>{{-2, -4, -0.5f}, {2, -4, -0.5f}, {2, 4, 0.5f}}));
    EXPECT_EQ(mesh.Colors().size(), 3u) << "only the positions change";
    EXPECT_EQ(MeshHelper::Center(&mesh), Vec3()) << "a centred mesh stays put";

    engine::Mesh empty;
    // An empty mesh has no box to measure and a null one no vertices at all; both give a zero
    // centre.
    EXPECT_EQ(MeshHelper::Center(&empty), Vec3());
    EXPECT_EQ(MeshHelper::Center(nullptr), Vec3());
}

TEST_F(ViewUtilitiesTest, EmissionRateAndSwitchKeepLiveParticles) {
    engine::ParticleTemplate settings;
    settings.Duration = 10;
    settings.RateOverTime = 100;
    // A fixed lifetime of 5 s is far longer than the 0.3 s simulated below, so no particle expires
    // and the count changes only through emission.
    settings.MinLifetime = settings.MaxLifetime = 5;
    auto* system = Make("Sparks")->AddComponent<engine::ParticleSystem>(settings);
    EXPECT_FLOAT_EQ(ParticleSystemExtensionMethods::GetEmissionRateOverTime(system), 100);
    system->Simulate(0.1f);
    const int born = system->ParticleCount();
    // 100 particles a second over 0.1 s gives 10.
    EXPECT_EQ(born, 10);

    ParticleSystemExtensionMethods::SetEmissionEnablement(system, false);
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), born) << "no new particles, the live ones stay";

    ParticleSystemExtensionMethods::SetEmissionEnablement(system, true);
    ParticleSystemExtensionMethods::SetEmissionRateOverTime(system, 50);
    system->Simulate(0.1f);
    // The halved rate adds 50 x 0.1 = 5. Nothing is made up for the time emission was off.
    EXPECT_EQ(system->ParticleCount(), born + 5);

    engine::LogCapture log;
    // A negative or NaN rate is stored as 0 with one warning each, so a bad value stops emission
    // instead of reaching the simulation.
    for (float bad : {-3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        ParticleSystemExtensionMethods::SetEmissionRateOverTime(system, bad);
        EXPECT_EQ(ParticleSystemExtensionMethods::GetEmissionRateOverTime(system), 0.0f) << bad;
    }
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 2u);
    EXPECT_EQ(ParticleSystemExtensionMethods::GetEmissionRateOverTime(nullptr), 0.0f);
    ParticleSystemExtensionMethods::SetEmissionEnablement(nullptr, true);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 2u);
}

TEST_F(ViewUtilitiesTest, DpiFollowsTheDensityWithinPlausibleBounds) {
    // The result is 96 times the density while that is plausible, as in 0.5 x 96 = 48. Densities
    // of 0.1, 0 and 200 would give 9.6, 0 and 19200, so they fall back to 96, as does NaN.
    struct Case {
        float density, dpi;
    } cases[] = {{1, 96}, {2, 192}, {0.5f, 48}, {0.1f, 96}, {0, 96}, {200, 96}, {std::nanf(""), 96}};
    for (const Case& c : cases) {
        engine::Screen::SetPixelDensity(c.density);
        EXPECT_FLOAT_EQ(TouchHelper::GetDPI(), c.dpi) << c.density;
    }
    engine::Screen::SetPixelDensity(1);
    EXPECT_TRUE(TouchHelper::IsTouchScreen());
}

TEST_F(ViewUtilitiesTest, WithNoInterfaceUnderThePointerOnlyATouchCountsForTheTouchForm) {
    // Touches left by another test would change the first answer, so input is cleared on entry as
    // well as on exit.
    engine::Input::Reset();
    EXPECT_FALSE(TouchHelper::IsTouchOnMultitouchableLayer()) << "no touches";
    EXPECT_TRUE(TouchHelper::IsMouseOverMultitouchableLayer());
    EXPECT_TRUE(TouchHelper::IsOnMultitouchableLayer()) << "the mouse stands in without touches";
    // With nothing of the interface in the way, one touch is enough to turn the touch form true.
    engine::Input::InjectTouch(0, engine::TouchPhaseEnum::Began, {100, 100});
    EXPECT_TRUE(TouchHelper::IsTouchOnMultitouchableLayer());
    EXPECT_TRUE(TouchHelper::IsOnMultitouchableLayer());
    engine::Input::Reset();
}

TEST_F(ViewUtilitiesTest, APointerOverAnInterfaceElementIsNotOnTheWorld) {
    engine::Input::Reset();
    engine::GameObject* canvas = Make("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* backdrop = Make("Backdrop", canvas);
    auto* rect = backdrop->AddComponent<engine::RectTransform>();
    // Anchors from corner to corner stretch the backdrop over the whole canvas, so the pointer
    // position used below falls on it.
    rect->AnchorMin = {0, 0};
    rect->AnchorMax = {1, 1};
    backdrop->AddComponent<engine::Image>();
    // No frame is stepped in this test, so the layout is run by hand to give the backdrop its size
    // before the hit tests.
    engine::UISystem::Layout(0);

    engine::Input::InjectMouseMove({100, 100});
    EXPECT_FALSE(TouchHelper::IsMouseOverMultitouchableLayer());
    EXPECT_FALSE(TouchHelper::IsOnMultitouchableLayer());
    engine::Input::InjectTouch(0, engine::TouchPhaseEnum::Began, {100, 100});
    EXPECT_FALSE(TouchHelper::IsTouchOnMultitouchableLayer());
    // An image that is not a raycast target no longer blocks the pointer. The same touch now
    // counts as on the world, with no new layout or input.
    backdrop->GetComponent<engine::Image>()->RaycastTarget = false;
    EXPECT_TRUE(TouchHelper::IsTouchOnMultitouchableLayer());
    engine::Input::Reset();
}

} // namespace
