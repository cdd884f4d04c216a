// The gift reveal and the objective panels in a real window (under Xvfb):
// a returning player with one gift of each kind waiting (and a shard whose
// pack the player chooses) taps through every
// reveal on the backdrop, as a finger would, then opens the objective's
// change panel. Each panel is photographed into the build folder's
// screenshots/, and a few pixels are checked: the wrapping before the tap,
// the card's paper in its place after it, the change panel's card over its
// backdrop.
#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/SceneNames.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "tests/app/MenuWindowSteps.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using namespace odlet;

using window_run::Shade;

class MenuGiftsWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-gifts-window");
        engine::Random::SeedAll(1913);
        AcceptTermsAndDeclineGamesService();
        ASSERT_TRUE(SeedPlayer([](GameCompletion& record) { window_run::SeedOneGiftOfEachKind(record); }));
        StartTheGame("menu-", SteadyClock());
    }

    Shade PixelOf(engine::RectTransform* rect, Vec2 local) const {
        return window_run::PixelOf(LastPhotograph(), rect, local);
    }
};

TEST_F(MenuGiftsWindowTest, APlayerTapsThroughEveryKindOfGiftThenChangesTheObjective) {
    ASSERT_TRUE(window_run::ReachScene(*app, SceneNames::Menu, 900));
    window_run::RevealEveryGift(
        *app, {"default", "level", "shard", "pack", "shard-choice"},
        [this](const std::string& name) -> const engine::CapturedImage& { return Photograph(name); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 900));
    EXPECT_TRUE(UserDataManager::GameCompletion().GiftCollection().Gifts().empty());

    app->RunFrames(90);
    Photograph("objective-card");
    EXPECT_TRUE(window_run::IsShown("ObjectiveCard"));
    EXPECT_TRUE(window_run::IsShown("ReloadObjectiveButton"));

    int index = UserDataManager::GameCompletion().CurrentObjectiveIndex();
    window_run::TapAt(*app, window_run::CentreOf("ReloadObjectiveButton"));
    ASSERT_TRUE(app->RunUntil([] { return Menu()->IsReloadObjectivePanelShown(); }, 120));
    app->RunFrames(40);
    Photograph("objective-reload");
    EXPECT_TRUE(window_run::IsShown("FreeReloadPanel"));
    auto* card = engine::SceneManager::Find("ReloadObjectiveCard")->GetComponent<engine::RectTransform>();
    Shade paper = PixelOf(card, {-400, 0});
    EXPECT_GT(paper.r, 0.85f) << "the change panel's card";
    window_run::TapAt(*app, window_run::CentreOf("ReplaceObjectiveForFreeButton"));
    window_run::TapAt(*app, window_run::CentreOf("ReplaceObjectiveForFreeButton"));
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 300));
    EXPECT_EQ(UserDataManager::GameCompletion().CurrentObjectiveIndex(), index + 1);
    app->RunFrames(60);
    Photograph("objective-card-changed");
}

} // namespace
