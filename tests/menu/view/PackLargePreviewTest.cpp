// A pack's large preview, headless: one picture per pattern (copies of the
// authored one, removed again for a smaller pack), a row that breathes from
// its authored spacing and returns to it when hidden.
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/PackLargePreviewUIController.h"
#include "menu/view/PackViewMotion.h"
#include "progress/PatternPackSO.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

// Each test starts from a row built by hand: a layout group with a negative spacing and one
// picture, which is handed to the controller as the one to copy. Tests then call Setup, let frames
// run and read the group's spacing back. The pointers are set again in SetUp, so nothing carries
// over between tests.
class PackLargePreviewTest : public testing_support::HeadlessSceneTest {
protected:
    void SetUp() override {
        OpenScene("Preview");
        row = engine::GameObject::Create("LargePreview");
        row->AddComponent<engine::RectTransform>()->SizeDelta = {600, 200};
        group = row->AddComponent<engine::HorizontalLayoutGroup>();
        // The expected spacings below derive from this value: for five patterns the row moves
        // between -40 and -40 / 5 x 4 = -32.
        group->Spacing = -40;
        engine::GameObject* first = engine::GameObject::Create("PatternPicture_0", row->GetTransform());
        first->AddComponent<engine::RectTransform>()->SizeDelta = {180, 180};
        auto* image = first->AddComponent<engine::Image>();
        preview = row->AddComponent<PackLargePreviewUIController>(image);
    }

    engine::GameObject* row = nullptr;
    engine::HorizontalLayoutGroup* group = nullptr;
    PackLargePreviewUIController* preview = nullptr;
};

TEST_F(PackLargePreviewTest, ShowsOnePicturePerPatternAndBreathes) {
    PatternPackSO five = PatternPackLibrarySO::MakePack("w.five", PackTypeEnum::Wood, 5);
    preview->Setup(five);
    EXPECT_EQ(preview->NbImages(), 5);
    EXPECT_FLOAT_EQ(preview->Spacing().Max(), -32) << "-40 / 5 x 4";
    app->RunFrames(10);
    // The two bounds only bracket the value, so the test does not depend on how far the swing has
    // come after ten frames.
    EXPECT_GT(group->Spacing, -40) << "the row spreads";
    EXPECT_LE(group->Spacing, -32);

    PatternPackSO three = PatternPackLibrarySO::MakePack("w.three", PackTypeEnum::Wood, 3);
    // Called while the row is still breathing: had Setup taken the current spacing as its base,
    // the row would drift a little with each pack.
    preview->Setup(three);
    EXPECT_EQ(preview->NbImages(), 3) << "the copies beyond the pack's patterns go";
    // No frame runs before this check, so the reset has to happen inside Setup itself.
    EXPECT_FLOAT_EQ(group->Spacing, -40) << "set up again from the authored spacing";

    app->RunFrames(5);
    row->SetActive(false);
    EXPECT_FLOAT_EQ(group->Spacing, -40) << "hidden, it rests at the authored spacing";
    EXPECT_FALSE(preview->Spacing().IsAnimating());
}

} // namespace
} // namespace odlet

namespace odlet {
namespace {

using PackSpriteTest = PackLargePreviewTest;

TEST_F(PackSpriteTest, AMissingSpriteShowsThePlaceholderAndAKnownOneShowsWhite) {
    auto* image = row->GetComponentInChildren<engine::Image>();
    ASSERT_NE(image, nullptr);
    // A repeated miss must answer the same way as the first one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pack_view::ShowSprite(image, "menu_pack_no_such_pack")) << i;
        EXPECT_EQ(image->GetSprite(), nullptr);
        EXPECT_FLOAT_EQ(image->GetColor().r, pack_view::PlaceholderColor.r);
    }
    // The image still carries the placeholder's tint from the loop, so the sprite must come with
    // its colour set back.
    EXPECT_TRUE(pack_view::ShowSprite(image, "menu_pack_dots"));
    EXPECT_NE(image->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1);
}

} // namespace
} // namespace odlet
