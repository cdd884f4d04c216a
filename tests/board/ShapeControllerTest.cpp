// A shape's states and tap collider through every immediate operation, with
// and without a view, and what each hands to its view.
#include "board/ShapeController.h"

#include "BoardFixture.h"
#include "board/ThemedPattern.h"

#include <functional>

namespace odlet {
namespace {

using U = UniquenessEnum;

struct TransitionCase {
    const char* Name;
    U From;
    std::function<void(ShapeController&)> Operation;
    U To;
    bool ColliderOn;
    Journal ViewCalls; // after the set-up calls
};

const std::vector<TransitionCase>& TransitionCases() {
    static const std::vector<TransitionCase> cases{
        // State-only setters leave the collider as it was, here off.
        {"SetAsTrueOdlet", U::Flipped, [](ShapeController& s) { s.SetAsTrueOdlet(); }, U::TrueOdlet, false, {}},
        {"SetAsFalseOdlet", U::Flipped, [](ShapeController& s) { s.SetAsFalseOdlet(); }, U::FalseOdlet, false, {}},
        {"SetAsTemporaryFalseOdlet",
         U::Flipped,
         [](ShapeController& s) { s.SetAsTemporaryFalseOdlet(); },
         U::TemporaryFalseOdlet,
         false,
         {}},
        {"SetBackAsDoublon",
         U::TemporaryFalseOdlet,
         [](ShapeController& s) { s.SetBackAsDoublon(); },
         U::Doublon,
         true,
         {}},
        {"FlipToGenerateTrueOdlet",
         U::Doublon,
         [](ShapeController& s) { s.FlipToGenerateTrueOdlet(); },
         U::FlippedToGenerateTrueOdlet,
         false,
         {"Collider:off", "Face:2"}},
        {"FlipToGenerateFalseOdlet",
         U::Doublon,
         [](ShapeController& s) { s.FlipToGenerateFalseOdlet(); },
         U::FlippedToGenerateFalseOdlet,
         false,
         {"Collider:off", "Overlay:2", "Grow:Flip To Generate False Odlet"}},
        {"FlipTemporaryFalseGeneratorBackToDoublon",
         U::FlippedToGenerateTemporaryFalseOdlet,
         [](ShapeController& s) { s.FlipTemporaryFalseGeneratorBackToDoublon(); },
         U::Doublon,
         true,
         {"Collider:on", "Grow:Temporary Back To Doublon", "Overlay:0"}},
        {"FlipTrueOdletSkipped",
         U::TrueOdlet,
         [](ShapeController& s) { s.FlipTrueOdletSkipped(); },
         U::FlippedTrueOdletSkipped,
         false,
         {"Collider:off", "Face:4", "Effect:1"}},
        {"FlipTrueOdletSpoiled",
         U::TrueOdlet,
         [](ShapeController& s) { s.FlipTrueOdletSpoiled(); },
         U::FlippedTrueOdletSpoiled,
         false,
         {"Collider:off", "Face:5", "Grow:True Odlet Spoiled"}},
        {"FlipFalseOdletSpoiled",
         U::FalseOdlet,
         [](ShapeController& s) { s.FlipFalseOdletSpoiled(); },
         U::FlippedFalseOdletSpoiled,
         false,
         {"Collider:off", "Face:6", "Grow:False Odlet"}},
    };
    return cases;
}

class ShapeControllerTest : public BoardTest {
protected:
    void SetUpShape(ShapeController& shape, U from) {
        shape.Setup(4, nullptr, from == U::TrueOdlet, {{0, 0}, {2, 0}, {2, 4}, {0, 4}}, {});
        shape.RestoreState(from);
    }
};

TEST_F(ShapeControllerTest, EachOperationSetsItsStateAndColliderAndTellsTheView) {
    for (const TransitionCase& c : TransitionCases()) {
        SCOPED_TRACE(c.Name);
        Journal journal;
        RecordingShapeView view(journal);
        ShapeController shape;
        SetUpShape(shape, c.From);
        shape.SetView(&view);
        c.Operation(shape);
        EXPECT_EQ(shape.Uniqueness(), c.To);
        EXPECT_EQ(shape.IsColliderOn(), c.ColliderOn);
        EXPECT_EQ(journal, c.ViewCalls);
    }
}

TEST_F(ShapeControllerTest, AHeadlessShapeGoesThroughTheSameStates) {
    for (const TransitionCase& c : TransitionCases()) {
        SCOPED_TRACE(c.Name);
        ShapeController shape;
        SetUpShape(shape, c.From);
        c.Operation(shape);
        EXPECT_EQ(shape.Uniqueness(), c.To);
        EXPECT_EQ(shape.IsColliderOn(), c.ColliderOn);
    }
}

TEST_F(ShapeControllerTest, RestoredStatesFollowTheColliderRule) {
    for (int value = 0; value < NbUniquenessEnum; ++value) {
        U state = static_cast<U>(value);
        SCOPED_TRACE(ToString(state));
        ShapeController shape;
        shape.RestoreState(state);
        EXPECT_EQ(shape.IsColliderOn(), value <= 3);
    }
}

TEST_F(ShapeControllerTest, SetupMakesAnOdletOrADoublonCentredOnItsBox) {
    ShapeController odlet, doublon;
    odlet.Setup(0, nullptr, true, {{1, 1}, {3, 1}, {2, 5}}, {});
    doublon.Setup(1, nullptr, false, {{1, 1}, {3, 1}, {2, 5}}, {});
    EXPECT_TRUE(odlet.IsTrueOdlet());
    EXPECT_TRUE(doublon.IsDoublon());
    EXPECT_EQ(odlet.GetCenterCoord(), engine::Vec3(2, 3, 0));
    EXPECT_TRUE(odlet.IsColliderOn());
    EXPECT_EQ(odlet.Doublon, nullptr);
}

TEST_F(ShapeControllerTest, AFlashWithANegativeDurationTakesTheSettingsOne) {
    _settings.ShapePositiveFlashDuration = 0.75f;
    _settings.ShapeNegativeFlashDuration = 0.5f;
    Journal journal;
    RecordingShapeView view(journal);
    ShapeController shape;
    shape.SetView(&view);
    shape.PositiveFlash(-1, 1, 0);
    shape.PositiveFlash(0.2f, 1, 0);
    shape.NegativeFlash();
    EXPECT_EQ(journal, (Journal{"PositiveFlash:0.750000", "PositiveFlash:0.200000", "NegativeFlash:0.500000"}));
}

TEST_F(ShapeControllerTest, ChangingTheThemeRebuildsTheSharedMaterialAndShowsThePattern) {
    PatternSO pattern = MakePattern("p");
    ThemedPattern themed(AvailablePatternController(&pattern), &_themes.ColorThemes()[0]);
    Journal journal;
    RecordingShapeView view(journal);
    ShapeController shape;
    shape.Setup(0, &themed, false, {}, {});
    shape.SetView(&view);
    shape.ChangeTheme(&_themes.ColorThemes()[1]);
    EXPECT_EQ(themed.Theme, &_themes.ColorThemes()[1]);
    EXPECT_EQ(themed.GetMaterial().Tint(1), _themes.ColorThemes()[1].Colors[2]);
    EXPECT_EQ(journal, (Journal{"Face:0"}));
}

TEST_F(ShapeControllerTest, ChangingTheThemeOfATurnedShapeKeepsItsTurnedFace) {
    PatternSO pattern = MakePattern("p");
    ThemedPattern themed(AvailablePatternController(&pattern), &_themes.ColorThemes()[0]);
    const struct {
        UniquenessEnum state;
        Journal faces;
    } cases[] = {
        {UniquenessEnum::Flipped, {}},
        {UniquenessEnum::FlippedTrueOdletFound, {}},
        {UniquenessEnum::FlippedFalseOdletSpoiled, {}},
        {UniquenessEnum::FlippedToGenerateFalseOdlet, {"Face:0"}},
        {UniquenessEnum::FalseOdlet, {"Face:0"}},
    };
    for (const auto& c : cases) {
        Journal journal;
        RecordingShapeView view(journal);
        ShapeController shape;
        shape.Setup(0, &themed, false, {}, {});
        shape.RestoreState(c.state);
        shape.SetView(&view);
        shape.ChangeTheme(&_themes.ColorThemes()[1]);
        EXPECT_EQ(journal, c.faces) << static_cast<int>(c.state);
    }
}

} // namespace
} // namespace odlet
