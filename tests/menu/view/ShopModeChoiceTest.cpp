// The mode choice on the real game screen, reached from the menu headless:
// the coming game's number, the XP percentage and gauge of the deck's level,
// the complete level's term and tip, and the lock of an unlimited mode the
// deck is too small for, whose button is refused with a toast.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameModePanelRules.h"
#include "game/view/GameModePanels.h"
#include "game/view/GameUIController.h"
#include "game/view/IPurchaseController.h"
#include "menu/view/PurchaseController.h"
#include "menu/view/ShopUIController.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "tests/menu/view/MenuSceneFixture.h"

namespace menu_test {
namespace {

// Walks from the menu to the mode choice of a running game and compares what the panel shows with
// the player's record and the loaded configuration. A test calls SeedRecord first and
// ReachModeChoice second, since the latter starts the app and a game and hands back the panel, or
// null when it never came. Checks then read the panel's views, while choices go straight to the
// handlers of the controller that Screen() finds. Lookups go by scene object name, so renaming
// such an object breaks these tests.
class ShopModeChoiceTest : public MenuSceneTest {
protected:
    // From the menu to the game screen's mode choice, settled.
    odlet::ChooseGameModePanelUIController* ReachModeChoice() {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. The failure is recorded here and the caller's null check ends the test.
        EXPECT_TRUE(StartAtMenu());
        Menu()->HandleInputStartGame(odlet::PatchworkTypeEnum::RegularTriangles, false);
        EXPECT_TRUE(RunUntil([] { return engine::SceneManager::Find("ChooseGameModePanel") != nullptr; }, 1800));
        // Finding the object only proves that it exists; the extra time lets the panel settle
        // before its views are read. The object is then looked up again instead of being kept from
        // the wait.
        RunSeconds(0.6f);
        engine::GameObject* object = engine::SceneManager::Find("ChooseGameModePanel");
        return object ? object->GetComponent<odlet::ChooseGameModePanelUIController>() : nullptr;
    }
    static odlet::GameUIController* Screen() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
    }
    // Dereferences the current deck level without a check, so it needs a started app whose record
    // has one.
    static const odlet::Level& DeckLevel() {
        return *odlet::UserDataManager::GameCompletion().LevelCollection().CurrentDeckLevel();
    }
    // ActiveInHierarchy also counts the parents: an active panel under an inactive parent is not
    // shown.
    static bool IsShownObject(const char* name) {
        engine::GameObject* object = engine::SceneManager::Find(name);
        return object && object->ActiveInHierarchy();
    }
    static float Bound(int index) { return float(odlet::ConfigRegistry::GameConfig->GetLevelConfig(index).XPBound); }
};

TEST_F(ShopModeChoiceTest, ALevelOnItsWayShowsTheComingGameItsPercentAndItsGauge) {
    SeedRecord([](odlet::GameCompletion& record) {
        // One normal game played, a little more than half the level's XP.
        const odlet::Level* level = record.LevelCollection().CurrentDeckLevel();
        // The bound is read from the configuration, so the share of XP below stays the same if the
        // level's bound is tuned.
        float bound = float(odlet::ConfigRegistry::GameConfig->GetLevelConfig(level->Index()).XPBound);
        record.LevelCollection().IncreaseCurrentDeckGameCounter(bound * 0.578f, 0);
    });
    odlet::ChooseGameModePanelUIController* panel = ReachModeChoice();
    ASSERT_NE(panel, nullptr);
    const auto& v = panel->GetViews();
    const odlet::Level& level = DeckLevel();
    EXPECT_EQ(level.NormalGameCounter(), 1);
    // The label counts the coming game, not the played ones: one game played gives 1 + 1 = 2.
    EXPECT_EQ(v.GameCounterText->GetText(), "- 2");
    // The share is cut, not rounded: 0.578 of the bound is 57.8 percent and reads 57%, where
    // rounding would give 58%.
    EXPECT_EQ(v.PercentText->GetText(), "57%");
    // The gauge is filled by its horizontal scale and takes the exact fraction, about 0.578, not
    // the cut percentage of the label.
    EXPECT_NEAR(v.GaugeImage->GetTransform()->LocalScale().x, level.XPProgressInPercent(), 1e-4f);
    EXPECT_EQ(v.GaugeImage->GetColor(), odlet::ConfigRegistry::Settings->Color_XPGauge);
    EXPECT_FALSE(v.TipNoRewardText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(v.HardMode->ActiveSelf(), level.HasReachedHardMode());
}

TEST_F(ShopModeChoiceTest, ACompleteLevelShowsItsTermAFullGaugeAndTheTipWithTheDeckSize) {
    // Ten million XP is meant to pass the level's bound by far; the HasGainAllXP check below stops
    // the test if it does not.
    SeedRecord([](odlet::GameCompletion& record) { record.LevelCollection().IncreaseCurrentDeckGameCounter(1e7f, 0); });
    odlet::ChooseGameModePanelUIController* panel = ReachModeChoice();
    ASSERT_NE(panel, nullptr);
    const auto& v = panel->GetViews();
    ASSERT_TRUE(DeckLevel().HasGainAllXP());
    EXPECT_EQ(v.PercentText->GetText(), engine::Localization::Main().Translate("general/level_complete"));
    EXPECT_EQ(v.GaugeImage->GetTransform()->LocalScale().x, 1);
    EXPECT_EQ(v.GaugeImage->GetColor(), odlet::ConfigRegistry::Settings->Color_XPGauge_Max);
    ASSERT_TRUE(v.TipNoRewardText->GetGameObject()->ActiveSelf());
    const std::string& tip = v.TipNoRewardText->GetText();
    EXPECT_FALSE(tip.empty());
    EXPECT_NE(tip.find('3'), std::string::npos) << "the three filled deck slots: " << tip;
    // A leftover {0} would mean that the translated term was shown without its number filled in.
    EXPECT_EQ(tip.find("{0}"), std::string::npos) << tip;
}

TEST_F(ShopModeChoiceTest, AModeTheDeckIsTooSmallForShowsItsLockAndIsRefusedWithAToast) {
    // The record needs no change of its own, hence the empty function; the last argument sets the
    // deck to three packs, the number the lock checks rest on.
    SeedRecord({}, odlet::Tutorial::LastStep, 3);
    odlet::ChooseGameModePanelUIController* panel = ReachModeChoice();
    ASSERT_NE(panel, nullptr);
    odlet::UnlimitedGameModeButtonUIController* flip = panel->GetViews().UnlimitedFlipButton;
    odlet::UnlimitedGameModeButtonUIController* time = panel->GetViews().UnlimitedTimeButton;
    int needed = odlet::ConfigRegistry::GameConfig->GetMinDeckItemToPlay(odlet::GameModeEnum::UnlimitedFlip);
    // Fatal, since with a minimum of three or less the deck would be large enough and the lock
    // checks below would mean nothing.
    ASSERT_GT(needed, 3) << "the shipped rules open crazy flip past three packs";
    EXPECT_TRUE(flip->IsLocked());
    // Compared with the rule itself instead of a fixed answer, so the test holds whichever side of
    // three packs the configured minimum for this mode lies on.
    EXPECT_EQ(time->IsLocked(),
              odlet::game_mode_panels::IsModeLocked(
                  3, odlet::ConfigRegistry::GameConfig->GetMinDeckItemToPlay(odlet::GameModeEnum::UnlimitedTime)));

    // Calls the handler without going through the button, so the refusal has to come from the
    // handler's own path and not from a button that ignores clicks.
    Screen()->OnChooseUnlimitedFlipModeButtonClick();
    app->RunFrames(3);
    odlet::MessageBoxUIController* box = odlet::PersistenceManager::MessageBoxUIController();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->ToastText().find(std::to_string(needed)), std::string::npos) << box->ToastText();
    // Leaves time for a panel that was wrongly told to hide to be gone before the check.
    RunSeconds(0.5f);
    EXPECT_TRUE(panel->IsShown()) << "the mode choice stays";
}

TEST_F(ShopModeChoiceTest, TheBoosterPreviewsShopButtonOpensTheShopOnItsBoosters) {
    SeedRecord();
    ASSERT_NE(ReachModeChoice(), nullptr);
    Screen()->OnChooseNormalModeButtonClick();
    ASSERT_TRUE(RunUntil([] { return IsShownObject("PreviewBoosterPanel"); }, 300));
    Screen()->OnGetMoreBoosterButtonClick();
    // The game side knows the shop through the interface alone; the cast reaches the menu's
    // controller, which gives access to the shop and its filter.
    auto* purchases = dynamic_cast<odlet::PurchaseController*>(odlet::IPurchaseController::Find());
    ASSERT_NE(purchases, nullptr);
    ASSERT_TRUE(RunUntil([purchases] { return purchases->IsShopActive(); }, 120));
    EXPECT_EQ(purchases->Shop()->Filter(), odlet::ShopFilterEnum::Boosters);
}

} // namespace
} // namespace menu_test
