// The objective card and its change panel in the real menu, headless: the
// card's three states, where it rests on full and notched screens, the
// reward taken and revealed, and the change panel's free change, once per
// display, or its paid part.
#include "menu/view/ObjectivePanels.h"

#include "core/config/ConfigRegistry.h"
#include "engine/base/WallClock.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/ObjectiveLibrarySO.h"
#include "tests/menu/view/MenuSceneFixture.h"

namespace menu_test {
namespace {

using namespace odlet;

enum class Held { Active, Completed, Redeemed };

// The tutorial's objectives behind the player, and a regular one in that state.
void HoldRegularObjective(GameCompletion& record, Held held) {
    // With the tutorial's flags set, the objective added below is the one the card deals with, and
    // no lesson gets in the way of the tests.
    Tutorial& tutorial = record.Tuto();
    tutorial.HasGivenCollectGoldObjective = tutorial.HasRedeemedCollectGoldObjective = true;
    tutorial.HasGivenCollectMissingShardsObjective = tutorial.HasRedeemedCollectMissingShardsObjective = true;
    tutorial.HasGivenUnlockDeckSlotObjective = tutorial.HasUnlockedRegularObjectives = true;
    // The lessons that follow a tutorial objective's reward are learned.
    tutorial.HasLearnedToOpenGoldChest = tutorial.HasLearnedToSwapPackInDeck = true;
    std::unique_ptr<IObjective> objective =
        IObjective::FromConfig(*ConfigRegistry::ObjectiveLibrary->GetObjective(2), true, 0);
    // The counter moves by the objective's own count, so it is complete whatever the config asks
    // for. A redeemed one passes here too, since it has to be completed before it is marked.
    if (held != Held::Active) objective->OffsetCounter(objective->Count());
    if (held == Held::Redeemed) objective->MarkAsRedeemed();
    // Ownership goes to the collection and the local pointer is empty afterwards, so the state has
    // to be set before this line.
    record.ObjectiveCollection().AddObjective(std::move(objective));
}

// False stands for an inactive object, an inactive parent or a name that isn't found. A name
// expected to be hidden must therefore match the scene's exactly, or the check says nothing.
bool Shown(const char* name) {
    engine::GameObject* object = engine::SceneManager::Find(name);
    return object && object->ActiveInHierarchy();
}

class ObjectivePanelsTest : public MenuSceneTest {
protected:
    static ObjectivesPanelUIController* Card() { return Menu()->Panels().Objectives; }
    static ReloadObjectivePanelUIController* Reload() { return Menu()->Panels().ReloadObjective; }
    // The card has arrived (or stayed away).
    void SettleCard() { RunSeconds(1.5f); }
    // The index goes up by one with each change, so the tests compare it with the value read
    // beforehand and not with a fixed number.
    int ObjectiveIndex() const { return UserDataManager::GameCompletion().CurrentObjectiveIndex(); }
};

TEST_F(ObjectivePanelsTest, AnActiveObjectiveShowsInFullWithItsChangeButton) {
    SeedRecord([](GameCompletion& record) { HoldRegularObjective(record, Held::Active); });
    ASSERT_TRUE(StartAtMenu());
    SettleCard();
    EXPECT_TRUE(Shown("ObjectiveCard"));
    EXPECT_FALSE(Card()->IsEmpty());
    EXPECT_TRUE(Shown("ActiveObjective"));
    EXPECT_TRUE(Shown("ReloadObjectiveButton"));
    EXPECT_FALSE(Shown("GetObjectiveRewardButton"));
    EXPECT_FALSE(Shown("NoMoreObjectiveText"));
    // Zero is the height of a card that is fully in on a screen without a notch.
    EXPECT_FLOAT_EQ(Card()->Panel()->AnchoredPosition.y, 0);
}

TEST_F(ObjectivePanelsTest, ACompletedObjectiveOffersItsRewardWhichIsRevealedThenTheCardPeeks) {
    SeedRecord([](GameCompletion& record) { HoldRegularObjective(record, Held::Completed); });
    ASSERT_TRUE(StartAtMenu());
    SettleCard();
    EXPECT_TRUE(Shown("GetObjectiveRewardButton"));
    EXPECT_FALSE(Shown("ReloadObjectiveButton"));
    EXPECT_FALSE(Shown("ActiveObjective"));

    Menu()->OnGetObjectiveRewardButtonClick();
    EXPECT_FALSE(Menu()->ListenToUserInput());
    ReceiveGiftPanelUIController* queue = Menu()->Panels().ReceiveGift;
    ASSERT_TRUE(RunUntil([queue] { return queue->CurrentGiftPanelUIController() != nullptr; }, 900));
    // Each tap is given three seconds for the reveal to play, and the loop stops once the menu
    // takes input again. The limit of ten keeps a stuck reveal from looping on; the wait below
    // then reports it.
    for (int taps = 0; taps < 10 && !Menu()->ListenToUserInput(); ++taps) {
        RunSeconds(3);
        queue->OnSkipButtonClick();
    }
    ASSERT_TRUE(RunUntil([] { return Menu()->ListenToUserInput(); }, 900));
    SettleCard();
    // A redeemed objective stays in the collection as the completed one; the card counts as empty
    // because of its mark, not because it is gone.
    EXPECT_TRUE(UserDataManager::GameCompletion().ObjectiveCollection().CompletedObjective()->IsRedeemed());
    EXPECT_TRUE(Card()->IsEmpty());
    EXPECT_TRUE(Shown("NoMoreObjectiveText"));
    EXPECT_TRUE(Shown("ReloadObjectiveButton"));
    EXPECT_FALSE(Shown("GetObjectiveRewardButton"));
    // Peeking: 72 % of the way in.
    EXPECT_NEAR(Card()->Panel()->AnchoredPosition.y, Card()->InitialPosY() - 0.72f * Card()->OffsetYOutOfScreen(),
                0.01f);
}

TEST_F(ObjectivePanelsTest, UnderANotchTheCardRestsTwentyUnitsHigher) {
    SeedRecord([](GameCompletion& record) { HoldRegularObjective(record, Held::Active); });
    // StartAtMenu isn't used here, because the safe area has to be overridden after the app starts
    // and before the menu is awaited. The terms are therefore marked as accepted by hand.
    RememberTermsAccepted();
    StartApp();
    // The safe area keeps the full width and loses 80 pixels of height.
    engine::Screen::SetSafeAreaOverride({0, 0, engine::Screen::Width(), engine::Screen::Height() - 80});
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->ListenToUserInput(); }, 900));
    SettleCard();
    // The offset is signed: taking away -260 lifts the card by 260, and it comes to rest at 20
    // where a full screen gives 0.
    EXPECT_FLOAT_EQ(Card()->OffsetYOutOfScreen(), -260);
    EXPECT_FLOAT_EQ(Card()->Panel()->AnchoredPosition.y, 20);
}

TEST_F(ObjectivePanelsTest, TheFreeChangeMovesTheObjectiveOncePerDisplay) {
    SeedRecord([](GameCompletion& record) {
        // Made two days ago: old enough to change for free.
        engine::SystemTime then = engine::WallClock::AddSeconds(engine::WallClock::Now(), -2 * 24 * 3600.0);
        // The clock stands still two days back, 172,800 seconds, while the objective is made, so
        // that it gets the old date. The default source must be back before the app starts, or the
        // objective would seem new.
        engine::WallClock::SetSource([then] { return then; });
        HoldRegularObjective(record, Held::Active);
        engine::WallClock::SetSource({});
    });
    ASSERT_TRUE(StartAtMenu());
    SettleCard();
    int before = ObjectiveIndex();
    Menu()->OnReloadObjectiveButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsReloadObjectivePanelShown(); }, 60));
    RunSeconds(0.6f);
    EXPECT_FALSE(Menu()->ListenToUserInput());
    EXPECT_TRUE(Shown("FreeReloadPanel"));
    EXPECT_FALSE(Shown("BuyReloadPanel"));
    // The card made way for the panel.
    EXPECT_FALSE(Shown("ObjectiveCard"));
    // Two calls in the same frame and a third one frame later stand for hurried taps. The index
    // may go up by one in all.
    Menu()->OnReplaceObjectiveForFreeButtonClick();
    Menu()->OnReplaceObjectiveForFreeButtonClick();
    app->Step();
    Menu()->OnReplaceObjectiveForFreeButtonClick();
    EXPECT_EQ(ObjectiveIndex(), before + 1);
    ASSERT_TRUE(RunUntil([] { return Menu()->ListenToUserInput(); }, 300));
    EXPECT_FALSE(Shown("ReloadObjectivePanel"));
    SettleCard();
    EXPECT_TRUE(Shown("ObjectiveCard"));
    // The new objective is of today: the next display offers only the paid change.
    Menu()->OnReloadObjectiveButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown("BuyReloadPanel"));
    EXPECT_FALSE(Shown("FreeReloadPanel"));
    // The free change is called although the paid part is on display; it must be refused there, so
    // the index stays where the first change left it.
    Menu()->OnReplaceObjectiveForFreeButtonClick();
    EXPECT_EQ(ObjectiveIndex(), before + 1);
}

TEST_F(ObjectivePanelsTest, ATodaysObjectiveOffersThePaidChangeAndCancelGivesTheCardBack) {
    SeedRecord([](GameCompletion& record) { HoldRegularObjective(record, Held::Active); });
    ASSERT_TRUE(StartAtMenu());
    SettleCard();
    // Neither the buy button nor the cancel may change the objective, so the index is kept for
    // comparison after both.
    int before = ObjectiveIndex();
    Menu()->OnReloadObjectiveButtonClick();
    RunSeconds(0.6f);
    EXPECT_TRUE(Shown("BuyReloadPanel"));
    EXPECT_FALSE(Shown("FreeReloadPanel"));
    EXPECT_TRUE(Shown("ObjectiveRewards"));
    // With no purchase wired the buy button changes nothing.
    engine::SceneManager::Find("BuyReloadObjectiveButton")->GetComponent<engine::Button>()->Click();
    Menu()->OnCancelReloadObjectiveButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->ListenToUserInput(); }, 300));
    EXPECT_EQ(ObjectiveIndex(), before);
    SettleCard();
    EXPECT_TRUE(Shown("ObjectiveCard"));
    EXPECT_FALSE(Shown("ReloadObjectivePanel"));
}

TEST_F(ObjectivePanelsTest, TheBackKeyClosesTheChangePanelAndTheGameGoesOn) {
    SeedRecord([](GameCompletion& record) { HoldRegularObjective(record, Held::Active); });
    ASSERT_TRUE(StartAtMenu());
    SettleCard();
    Menu()->OnReloadObjectiveButtonClick();
    RunSeconds(0.6f);
    // The key is injected as input rather than calling the cancel handler, so the menu has to
    // route it to the open panel on a later frame.
    engine::Input::InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return Menu()->ListenToUserInput(); }, 300));
    EXPECT_FALSE(Menu()->IsReloadObjectivePanelShown());
    // The menu still exists, so the key was used up by the panel and didn't leave the scene.
    EXPECT_NE(Menu(), nullptr);
}

} // namespace
} // namespace menu_test
