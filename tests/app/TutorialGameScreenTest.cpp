// The first games' tutorial on the real game screen, headless: the card of
// each step holds or lets through the back key, the first game lets only the
// Odlet be selected and blocks taps while it explains, the flip lesson's
// demonstration spends one of its three flips while the player's own pair
// spends none, and the booster card gives the free boosters once.
#include "board/IPatchworkController.h"
#include "board/ShapeController.h"
#include "core/startup/SceneNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/GameController.h"
#include "game/view/FlipPanelUIController.h"
#include "game/view/GameUIController.h"
#include "game/view/PreviewBoosterPanelUIController.h"
#include "menu/view/MenuUIController.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialStartOrContinuePanelUIController.h"
#include "tests/core/startup/StartupFixture.h"

namespace startup_test {
namespace {

using Mode = odlet::TutorialStartOrContinuePanelModeEnum;
using odlet::ShapeController;
using odlet::UniquenessEnum;

// Drives the real game screen by calling its input handlers directly and then running frames for
// the effects that take time. StartAtCard brings up the card of a tutorial step, Go presses its
// button, and the static finders look the controllers up again on each call, so they can be polled
// while scenes change. What a handler does at once can be checked straight after the call; what a
// routine does later needs RunFrames, RunSeconds or RunUntil first.
class TutorialGameScreenTest : public StartupTest {
protected:
    // Starts a player at that tutorial step and runs until the step's card is up.
    void StartAtCard(int step, int packs) {
        // The record is seeded before StartApp, so the game starts with the chosen step. Steps 0
        // and 1 reach their card without the menu; from step 2 on the play button has to be
        // pressed.
        SeedRecord({}, step, packs);
        RememberTermsAccepted();
        StartApp();
        if (step >= 2) {
            // From the menu, as a player would: its play button starts the game.
            ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->ListenToUserInput(); }, 900)) << "step " << step;
            Menu()->OnPlayButtonClick();
        }
        // A failed ASSERT leaves only this helper and not the calling test, which is why several
        // tests assert Card() again before they use it.
        ASSERT_TRUE(RunUntil([] { return Card() && Card()->IsShown(); }, 1500))
            << "the card of step " << step << " shows";
        RunSeconds(0.5f);
    }
    void Go() { Screen()->OnTutorialStartOrContinueButtonClick(); }
    // Counts 60 frames to a second and rounds to the nearest frame: 0.7 s gives 42 frames and 5.5
    // s gives 330.
    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }

    // Null until the menu's object is found, so callers that poll during start-up test the pointer
    // before they use it.
    static odlet::MenuUIController* Menu() {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    }
    static odlet::GameController* Game() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameController>() : nullptr;
    }
    static odlet::GameUIController* Screen() {
        engine::GameObject* object = engine::SceneManager::Find("Game Controllers");
        return object ? object->GetComponent<odlet::GameUIController>() : nullptr;
    }
    static odlet::TutorialStartOrContinuePanelUIController* Card() {
        return Screen() ? Screen()->ScreenPanels().TutorialCard : nullptr;
    }
    static odlet::TutorialBottomPanelUIController* Strip() {
        return Screen() ? Screen()->ScreenPanels().TutorialMessage : nullptr;
    }
    static odlet::FlipPanelUIController* Flips() { return Screen() ? Screen()->ScreenPanels().Flip : nullptr; }
    // Returns the first shape of the board in that state, or null if there is none. It uses Game()
    // unchecked, so the game scene has to be up. Claims and demonstrations change the states, so
    // look a shape up again after one.
    static ShapeController* First(UniquenessEnum state) {
        for (ShapeController* shape : Game()->Board()->GetShapeControllers())
            if (shape->Uniqueness() == state) return shape;
        return nullptr;
    }
    // The default limit of 900 frames is 15 s of game time. False means the screen was still not
    // listening by then.
    bool RunUntilListening(int maxFrames = 900) {
        return RunUntil([] { return Screen() && Screen()->IsListening(); }, maxFrames);
    }
};

TEST_F(TutorialGameScreenTest, TheFirstGameLetsOnlyTheOdletBeSelectedAndExplainsWhileBlocking) {
    StartAtCard(0, 0);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Mode(), Mode::FirstStart);
    EXPECT_TRUE(Screen()->BackKeyState().TutorialCardHoldsBack) << "the back key only plays the error sound";
    Go();
    ASSERT_TRUE(RunUntilListening());
    EXPECT_EQ(Screen()->SelectionFilter(), odlet::ShapeselectionInputModeEnum::TrueOdletSelectionOnly);
    ASSERT_TRUE(Strip());
    RunSeconds(1);
    EXPECT_FALSE(Strip()->Message().empty()) << "the strip asks to find the Odlet";

    ShapeController* doublon = First(UniquenessEnum::Doublon);
    ShapeController* odlet = First(UniquenessEnum::TrueOdlet);
    ASSERT_TRUE(doublon && odlet);
    // The doublon is tried while nothing is selected, so a null selection afterwards can only mean
    // that it was refused.
    Screen()->HandleSelectShapeInput(doublon);
    EXPECT_EQ(Screen()->SelectedShape(), nullptr) << "a doublon is refused";
    Screen()->HandleSelectShapeInput(odlet);
    EXPECT_EQ(Screen()->SelectedShape(), odlet);
    app->RunFrames(2);
    EXPECT_FALSE(Screen()->IsListening()) << "taps are blocked while the strip explains";
    EXPECT_TRUE(Strip()->IsBlocking());
    // Together with the two frames above this makes 44 frames, by which time the strip must have
    // released the taps. The second tap has to wait for that.
    RunSeconds(0.7f);
    EXPECT_TRUE(Screen()->IsListening());
    EXPECT_FALSE(Strip()->IsBlocking());

    Screen()->HandleSelectShapeInput(odlet);
    EXPECT_EQ(odlet->Uniqueness(), UniquenessEnum::FlippedTrueOdletFound) << "the second tap claims it";
}

TEST_F(TutorialGameScreenTest, TheFlipLessonDemonstratesWithOneFlipAndThePlayersPairIsFree) {
    StartAtCard(2, 2);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Mode(), Mode::FirstStartWithFlip);
    EXPECT_FALSE(Screen()->BackKeyState().TutorialCardHoldsBack);
    Go();
    ASSERT_TRUE(
        RunUntil([] { return Screen()->SelectionFilter() == odlet::ShapeselectionInputModeEnum::DoublonSelectionOnly; },
                 60 * 30))
        << "the demonstration hands over to the player";
    ASSERT_TRUE(Flips());
    EXPECT_EQ(Flips()->FlipsLeft(), 2) << "the demonstration spent one of the three flips";
    ASSERT_TRUE(RunUntilListening());
    ShapeController* doublon = First(UniquenessEnum::Doublon);
    ASSERT_TRUE(doublon && doublon->Doublon);
    Screen()->HandleSelectShapeInput(doublon);
    // A pair is made by selecting one shape and then its partner, which the shape itself points to
    // through Doublon.
    Screen()->HandleSelectShapeInput(doublon->Doublon);
    EXPECT_EQ(Flips()->FlipsLeft(), 2) << "the player's own pair spends no flip";
    app->RunFrames(2);
    EXPECT_EQ(Screen()->SelectionFilter(), odlet::ShapeselectionInputModeEnum::NoFilter);
    // With the two frames above, this makes 332 frames, about 5.5 s, still short of the 6 s
    // explanation. The next wait brings it to 482 frames, about 8 s, so the counter has to rise
    // between the two checks.
    RunSeconds(5.5f);
    EXPECT_EQ(Screen()->FlipBunchCounter(), 0) << "the bar comes after the 6 s explanation";
    RunSeconds(2.5f);
    EXPECT_EQ(Screen()->FlipBunchCounter(), 1);
    EXPECT_TRUE(Screen()->IsListening());
}

TEST_F(TutorialGameScreenTest, TheBoosterCardGivesTheFreeBoostersOnce) {
    StartAtCard(3, 2);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Mode(), Mode::FirstStartWithBooster);
    odlet::GameCompletion* record = &odlet::UserDataManager::GameCompletion();
    int before = record->BoosterStock(odlet::BoosterTypeEnum::Hint);
    Go();
    Go();
    EXPECT_GT(record->BoosterStock(odlet::BoosterTypeEnum::Hint), before);
    // The stock once the gift has been made, kept to compare with the stock after the card has
    // been passed a second time.
    int after = record->BoosterStock(odlet::BoosterTypeEnum::Hint);
    EXPECT_TRUE(record->Tuto().HasGivenFreeBoosters);

    // The card leads to the booster preview; back from it returns to the card.
    odlet::PreviewBoosterPanelUIController* preview = Screen()->ScreenPanels().PreviewBooster;
    ASSERT_TRUE(preview);
    // Being shown is not enough: the panel may still be sliding in, so the test waits for it to
    // rest before pressing its buttons.
    ASSERT_TRUE(RunUntil([preview] { return preview->IsShown() && !preview->IsSliding(); }, 300));
    Screen()->OnBackFromPreviewBoosterButtonClick();
    ASSERT_TRUE(RunUntil([] { return Card()->IsShown(); }, 300)) << "back to the card";
    EXPECT_EQ(Card()->Mode(), Mode::FirstStartWithBooster);
    RunSeconds(0.5f);
    // This second pass through the same card is where a repeated gift would show, now that
    // HasGivenFreeBoosters is set.
    Go();
    ASSERT_TRUE(RunUntil([preview] { return preview->IsShown() && !preview->IsSliding(); }, 300));
    Screen()->OnValidatePreviewBoosterButtonClick();
    ASSERT_TRUE(RunUntilListening());
    EXPECT_EQ(record->BoosterStock(odlet::BoosterTypeEnum::Hint), after) << "the boosters are given once";
}

TEST_F(TutorialGameScreenTest, TheSecondGamesCardHoldsTheBackKeyAndItsStripSpeaks) {
    // Step 1 goes to its card without the menu. Unlike the flip lesson's card, this one holds the
    // back key.
    StartAtCard(1, 0);
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->Mode(), Mode::FirstStartWithTimer);
    EXPECT_TRUE(Screen()->BackKeyState().TutorialCardHoldsBack);
    Go();
    ASSERT_TRUE(RunUntilListening());
    EXPECT_EQ(Screen()->SelectionFilter(), odlet::ShapeselectionInputModeEnum::NoFilter) << "free play";
    RunSeconds(1);
    ASSERT_TRUE(Strip());
    EXPECT_FALSE(Strip()->Message().empty());
}

TEST_F(TutorialGameScreenTest, NearTheFirstGamesEndTheMistakeIsDemonstratedThenRepairedByThePlayer) {
    StartAtCard(0, 0);
    Go();
    // Claims Odlet after Odlet until the mistake card comes.
    for (int i = 0; i < 30 && !(Card()->IsShown() && Card()->Mode() == Mode::ExplainMistake); ++i) {
        // Either event ends the wait, because the card can come up in place of the next turn.
        if (!RunUntil([] { return Screen()->IsListening() || (Card() && Card()->IsShown()); }, 600)) break;
        if (Card()->IsShown()) break;
        ShapeController* odlet = First(UniquenessEnum::TrueOdlet);
        if (!odlet) break;
        Screen()->HandleSelectShapeInput(odlet);
        // The first selection can block taps while the strip explains, so the claiming tap waits
        // until the screen listens again.
        RunUntilListening();
        Screen()->HandleSelectShapeInput(odlet);
        app->RunFrames(5);
    }
    // The card may still be on its way when the loop ends, so it gets 300 more frames.
    RunUntil([] { return Card()->IsShown(); }, 300);
    ASSERT_TRUE(Card()->IsShown());
    ASSERT_EQ(Card()->Mode(), Mode::ExplainMistake);
    EXPECT_LE(Game()->NumberOfDoublonOrTemporaryFalseLeft(), 1) << "the card comes with at most one doublon left";
    EXPECT_TRUE(Screen()->BackKeyState().TutorialCardHoldsBack);
    RunSeconds(0.5f);
    Go();
    ASSERT_TRUE(RunUntil(
        [] { return Screen()->SelectionFilter() == odlet::ShapeselectionInputModeEnum::FalseOdletSelectionOnly; },
        60 * 20))
        << "the demonstration hands over to the player";
    ShapeController* decoy = First(UniquenessEnum::FalseOdlet);
    ASSERT_NE(decoy, nullptr) << "the dot's wrong claim made a false Odlet";
    // May be null, as the claims above can have used up the true Odlets; the refusal is then not
    // checked.
    ShapeController* odlet = First(UniquenessEnum::TrueOdlet);
    ASSERT_TRUE(RunUntilListening());
    if (odlet) {
        Screen()->HandleSelectShapeInput(odlet);
        EXPECT_EQ(Screen()->SelectedShape(), nullptr) << "only the false Odlet can be selected now";
    }
    // The first tap selects the false Odlet and the second repairs it. The refused Odlet was tried
    // before this, while nothing was selected.
    Screen()->HandleSelectShapeInput(decoy);
    EXPECT_EQ(Screen()->SelectedShape(), decoy);
    Screen()->HandleSelectShapeInput(decoy);
    app->RunFrames(2);
    EXPECT_TRUE(odlet::UserDataManager::GameCompletion().Tuto().HasLearnedToRepairMistake);
    // The lesson ends by giving back the first game's filter, not free play, so the player goes on
    // claiming Odlets only.
    EXPECT_EQ(Screen()->SelectionFilter(), odlet::ShapeselectionInputModeEnum::TrueOdletSelectionOnly);
}

} // namespace
} // namespace startup_test
