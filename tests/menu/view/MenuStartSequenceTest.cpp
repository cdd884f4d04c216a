// The menu's start sequence: a player past the tutorial reaches an open
// gate; the first two tutorial steps never show the menu and start the next
// game with the packs it needs.
#include "core/startup/SceneNames.h"
#include "tests/menu/view/MenuSceneFixture.h"

namespace menu_test {
namespace {

using MenuStartSequenceTest = MenuSceneTest;

TEST_F(MenuStartSequenceTest, APlayerPastTheTutorialReachesAnOpenGateInNoFilter) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    EXPECT_EQ(Menu()->UserInputFilter(), odlet::MenuInputModeEnum::NoFilter);
    EXPECT_TRUE(Menu()->HasFinishedStartSequence());
}

TEST_F(MenuStartSequenceTest, TheFirstTwoTutorialStepsGoStraightToTheGameWithTheirPacks) {
    for (int step : {0, 1}) {
        SeedRecord({}, step, 0);
        RememberTermsAccepted();
        StartApp();
        ASSERT_TRUE(RunUntil([] {
            engine::Scene* active = engine::SceneManager::GetActiveScene();
            return active && active->Name() == odlet::SceneNames::Game;
        })) << "step "
            << step;
        EXPECT_EQ(odlet::UserDataManager::NbFilledDeckItem(), step + 1) << "step " << step;
        StopApp();
        _temp->UseAsDataFolder();
    }
}

} // namespace
} // namespace menu_test
