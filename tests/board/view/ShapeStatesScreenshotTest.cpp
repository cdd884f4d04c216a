// Every look of a shape side by side on one board: in play, selected, shown
// as the Odlet, the six turned faces, the two overlays and a negative flash.
// The picture is saved, and pixels inside each shape (and in the rim of the
// selected one) must show what that look draws.
#include "BoardViewFixture.h"
#include "board/BoardSettings.h"
#include "board/MaterialLibrarySO.h"
#include "board/view/BoardMaterials.h"
#include "board/view/PolygonMesh.h"
#include "board/view/ShapeView.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"

#include <algorithm>

namespace odlet {

namespace {

constexpr float Side = 2.6f, Gap = 0.5f;

class ShapeStatesScreenshot : public BoardViewTest {
protected:
    void SetUp() override {
        BoardViewTest::SetUp();
        BuildTiles(SquaresBoard(3, 4, Side, Gap), PackPatterns(3), std::vector<const ThemeSO*>(12, &Theme("Coral")));
        FrameBoard();
    }
    Rgb Inside(const engine::CapturedImage& image, int shape) {
        return PixelAt(image, ScreenPoint(PolygonMesh::InnerPoint(shapes[size_t(shape)]->ShapePolygon())));
    }
    static Rgb FaceColour(ShapeFaceEnum face) { return ToRgb(BoardMaterials::Face(face)->GetColor("_Color")); }
    // The shade the turned-face shader gives a face's motif by default.
    static Rgb MotifShade(ShapeFaceEnum face) {
        engine::Color c = BoardMaterials::Face(face)->GetColor("_Color");
        float luminance = c.r * 0.3f + c.g * 0.59f + c.b * 0.11f;
        return ToRgb(luminance > 0.5f ? c * 0.86f : engine::Color::Lerp(c, engine::Color::White(), 0.14f));
    }
};

TEST_F(ShapeStatesScreenshot, EveryLookDrawsOnItsShape) {
    const ShapeFaceEnum faces[] = {ShapeFaceEnum::Flipped,
                                   ShapeFaceEnum::FlippedToGenerateTrueOdlet,
                                   ShapeFaceEnum::FlippedTrueOdletFound,
                                   ShapeFaceEnum::FlippedTrueOdletSkipped,
                                   ShapeFaceEnum::FlippedTrueOdletSpoiled,
                                   ShapeFaceEnum::FlippedFalseOdletSpoiled};
    // Ids run left to right from the bottom row: 9, 10, 11 are the top row.
    ViewOf(10)->SetSelected(true);
    ViewOf(11)->StartOdletShowEffect();
    for (int k = 0; k < 6; ++k) ViewOf(3 + k)->SetFace(faces[k]);
    ViewOf(0)->SetOverlay(ShapeOverlayEnum::TemporaryFalseOdlet);
    ViewOf(1)->SetOverlay(ShapeOverlayEnum::FalseOdlet);
    RunSeconds(0.5f);
    ViewOf(2)->NegativeFlash(-1, 1, 0);
    RunSeconds(0.1f);
    engine::CapturedImage image = Draw("shape_states");

    for (int k = 0; k < 6; ++k) {
        engine::Vec2 at = ScreenPoint(PolygonMesh::InnerPoint(shapes[size_t(3 + k)]->ShapePolygon()));
        // The face colour or the shade of its motif.
        EXPECT_LT(std::min(NearestDistance(image, at, FaceColour(faces[k])),
                           NearestDistance(image, at, MotifShade(faces[k]))),
                  30)
            << "face " << int(faces[k]) << " at shape " << 3 + k;
    }
    // The plain shape shows its pattern, not a turned face.
    EXPECT_GT(Distance(Inside(image, 9), FaceColour(ShapeFaceEnum::Flipped)), 60);

    // The selected shape's rim: just outside its scaled left edge (the shown
    // Odlet on its right is drawn over it), the outline colour.
    const SettingsSO& settings = BoardSettings();
    engine::Vec3 c = shapes[10]->GetCenterCoord();
    float rim = settings.ShapeSelectScale * (Side / 2 + Gap * 0.3f);
    Rgb outline = ToRgb(BoardMaterials::Outline()->GetColor("_Color"));
    EXPECT_LT(Distance(PixelAt(image, ScreenPoint({c.x - rim, c.y})), outline), 40);

    // The negative flash reddens its shape.
    Rgb flashed = Inside(image, 2);
    EXPECT_GT(flashed.r, flashed.g + 40);
}

} // namespace

} // namespace odlet
