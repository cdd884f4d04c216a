// The menu's lessons in the real menu, headless: where a visit starts, the
// spotlight over the one control the gate lets through, the gold-chest
// lesson with the reveal that follows it, the pack lessons from the first
// purchase to the closed panel, the third slot, and a lesson left halfway.
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/UserDataManager.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "menu/DeckRules.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/ObjectivePanels.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/ChestCollection.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "progress/Tutorial.h"
#include "progress/view/TutorialBottomPanelUIController.h"
#include "progress/view/TutorialMaskUIController.h"
#include "tests/app/WindowRun.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <fstream>
#include <sstream>

namespace menu_test {
namespace {

using namespace odlet;
using Mode = MenuInputModeEnum;

// A wood pack of the catalogue the seeded player neither owns nor collects.
std::string UnownedWoodPack(const GameCompletion& record) {
    // The first match in catalogue order wins, and the record is asked anew on each call, so
    // owning a pack changes the answer. Packs with a single pattern are passed over: one shard
    // would already complete them, while the gold-chest test needs a pack that one shard leaves
    // unfinished.
    for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs())
        if (!record.OwnsPack(pack.ID()) && !pack.IsObsolete() && pack.UnlockableWithShard() &&
            pack.PackType() == PackTypeEnum::Wood && pack.Patterns().size() > 1)
            return pack.ID();
    // An empty id means that nothing matched. The callers pass the id straight on, so the seeded
    // tests count on the catalogue holding such a pack.
    return {};
}

// An offset carries a single shard, so the pack is completed by one offset per pattern index: a
// pack of five patterns takes five calls, with shards 0 to 4. The id must be in the catalogue,
// since the looked-up pack is dereferenced at once.
void CompleteByShards(GameCompletion& record, const std::string& packID) {
    for (size_t i = 0; i < ConfigRegistry::PatternPackLibrary->Get(packID)->Patterns().size(); ++i) {
        CompletionOffset offset;
        offset.PatternPackShard = CollectedShard{packID, static_cast<int>(i)};
        record.ApplyCompletionOffset(offset);
    }
}

// The collect-gold objective handed out and already reached.
void CompleteGoldObjective(GameCompletion& record) {
    // Handing out comes first, because the counter moved next belongs to whichever objective is
    // active at that moment.
    record.TransacCheckForNewObjective();
    // The helper counts on 1000 covering the amount the configured objective asks for; a larger
    // target there would leave it unfinished.
    record.ObjectiveCollection().OffsetActiveObjectiveCounter(1000);
}

// Past the gold chest, the collect-missing-shards reward (a pack token) in
// hand and a pack complete by shards to buy with it.
void ReadyForThePackLessons(GameCompletion& record) {
    // The flags are written through a reference into the record, without playing the steps that
    // normally set them. HasLearnedToSwapPackInDeck is left alone, which is what keeps the pack
    // lessons still to come.
    Tutorial& tutorial = record.Tuto();
    tutorial.HasGivenCollectGoldObjective = true;
    tutorial.HasRedeemedCollectGoldObjective = true;
    tutorial.HasLearnedToOpenGoldChest = true;
    tutorial.HasGivenCollectMissingShardsObjective = true;
    tutorial.HasRedeemedCollectMissingShardsObjective = true;
    CompleteByShards(record, UnownedWoodPack(record));
    // The token pays the coins; the wood comes from the first games' chests.
    CompletionOffset token;
    // One offset brings all three gains together: one token, 200 wood and 200 gold.
    token.PatternPackTokenOffset = 1;
    token.WoodOffset = 200;
    token.GoldOffset = 200;
    record.ApplyCompletionOffset(token);
    // The count decides where the pack lessons begin: with 1 the player is sent to browse and buy,
    // which makes it 2, and a record that already says 2 skips the browsing.
    record.ForceNbNormalPatternPackBought(1);
}

// The accessors ask Menu() afresh on each call and keep no pointer, so they stay usable after a
// test stops the app and starts a second visit.
class MenuTutorialTest : public MenuSceneTest {
protected:
    static TutorialMaskUIController* Mask(Mode mode) { return Menu()->TutorialMask(mode); }
    // A mode may have no mask at all, which counts as not lit.
    static bool IsLit(Mode mode) { return Mask(mode) && Mask(mode)->GetGameObject()->ActiveSelf(); }
    // The lesson in progress is read from the menu's input filter; NoFilter stands for no lesson.
    static Mode Lesson() { return Menu()->UserInputFilter(); }
    static GameCompletion& Record() { return UserDataManager::GameCompletion(); }
    static PatternPanelUIController* Panel() { return Menu()->Panels().PatternPanel; }
    static TutorialBottomPanelUIController* Strip() { return Menu()->Panels().TutorialMessage; }

    // Only this lesson's spotlight is shown, over its control.
    static void ExpectOnlyLit(Mode mode) {
        // Both directions are checked in one comparison: the given mode must be lit and each other
        // one dark. Mode 0 is left out of the loop.
        for (int m = 1; m < MenuInputModeCount; ++m)
            EXPECT_EQ(IsLit(Mode(m)), Mode(m) == mode) << "spotlight of mode " << m << " while in mode " << int(mode);
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // steps still run. The same goes for Press, which then returns without clicking.
        ASSERT_NE(Menu()->TutorialTarget(mode), nullptr) << "mode " << int(mode);
    }

    // The lesson's control, pressed as its button would be.
    static void Press(Mode mode) {
        // The click event is invoked directly on the target's button, with no pointer involved. It
        // shows that the control works, not that a finger would reach it; where that matters, the
        // gold-chest test taps at a screen position instead.
        engine::RectTransform* target = Menu()->TutorialTarget(mode);
        ASSERT_NE(target, nullptr) << "mode " << int(mode);
        auto* button = target->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "mode " << int(mode);
        button->OnClick.Invoke();
    }

    // Waits for the lesson in that mode with its spotlight up.
    bool ReachLesson(Mode mode, int frames = 900) {
        // Three things have to agree, because they don't arrive together: the filter can be set
        // while the card still slides in, before the spotlight is up and the gate open. Menu() is
        // tested first so the condition can run on frames without a menu. The result is false when
        // the frames run out.
        return RunUntil([mode] { return Menu() && Lesson() == mode && IsLit(mode) && Menu()->ListenToUserInput(); },
                        frames);
    }

    // Null covers three cases: no gift queue, no panel on display, or a panel of another type, for
    // which the cast yields null.
    static BaseGiftPanelUIController* CurrentGift() {
        ReceiveGiftPanelUIController* queue = Menu()->Panels().ReceiveGift;
        return queue ? dynamic_cast<BaseGiftPanelUIController*>(queue->CurrentGiftPanelUIController()) : nullptr;
    }

    // Taps every gift panel through until the condition holds.
    bool TapGiftsUntil(const std::function<bool()>& done, int maxTaps = 40) {
        // Each round waits until the condition holds or a panel can be tapped, and gives up if
        // neither comes within 1200 frames. The round limit ends the loop when panels keep coming.
        for (int taps = 0; taps <= maxTaps; ++taps) {
            bool ready = RunUntil([&] { return done() || (CurrentGift() && CurrentGift()->IsWaitingForTap()); }, 1200);
            if (!ready) return false;
            // The wait may have ended for either reason, so the condition is asked again before
            // tapping; otherwise a tap could land after the goal was reached.
            if (done()) return true;
            Menu()->Panels().ReceiveGift->OnSkipButtonClick();
            app->Step();
        }
        return false;
    }

    // The raw bytes are compared, not the parsed record, so any change on disk shows. A file that
    // can't be opened gives an empty string.
    std::string SavedRecordBytes() const {
        std::ifstream in(DataFile(ConfigRegistry::Settings->SavedGameCompletionFileName), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Messages are compared through the same translation table the game uses, so the checks don't
    // depend on the wording.
    static std::string Said(const char* term) { return engine::Localization::Main().Translate(term); }
};

TEST_F(MenuTutorialTest, BeforeTheFourthGameOnlyThePlayButtonIsLit) {
    // Each step gets a whole visit of its own, with as many packs as its number, from the seeded
    // record to the game scene.
    for (int step : {2, 3}) {
        SeedRecord({}, step, step);
        ASSERT_TRUE(StartAtMenu()) << "step " << step;
        ASSERT_TRUE(ReachLesson(Mode::StartNewGameOnly)) << "step " << step;
        ExpectOnlyLit(Mode::StartNewGameOnly);
        EXPECT_EQ(Menu()->TutorialTarget(Mode::StartNewGameOnly), Menu()->Panels().PlayButton);
        RunSeconds(1.5f);
        // The hole sits on the play button, whatever the ring's pulse.
        auto* space = Mask(Mode::StartNewGameOnly)->GetComponent<engine::RectTransform>();
        // The hole is taken to be the mask's first child, so reordering the mask's children would
        // break this measure. Centres are compared, not sizes, with a tolerance of 2 on each axis.
        engine::Vec2 hole =
            window_run::CentreOf(Mask(Mode::StartNewGameOnly)->GetTransform()->GetChild(0)->GetGameObject());
        engine::Vec2 play = window_run::CentreOf(Menu()->Panels().PlayButton->GetGameObject());
        EXPECT_NEAR(hole.x, play.x, 2) << "step " << step;
        EXPECT_NEAR(hole.y, play.y, 2) << "step " << step;
        EXPECT_NE(space, nullptr);
        // Everything else is refused.
        Menu()->OnSettingsButtonClick();
        // The handlers are called directly, past the mask that covers the buttons, so it is the
        // menu's own gate that has to refuse them. The half second that follows gives a panel
        // opened by mistake time to show.
        Menu()->OnPatternPanel_FoldButtonClick();
        RunSeconds(0.5f);
        EXPECT_FALSE(Menu()->IsSettingsShown());
        EXPECT_EQ(Panel()->State(), PatternPanelStateEnum::Fold_DeckOnly);
        Press(Mode::StartNewGameOnly);
        EXPECT_TRUE(RunUntil([] { return window_run::ActiveScene() == "GameScene"; }, 600)) << "step " << step;
    }
}

// The parameter says whether the seeded record holds a pack complete by shards, which decides what
// follows the chest's opening.
class GoldChestLessonTest : public MenuTutorialTest, public ::testing::WithParamInterface<bool> {};

// With no pack complete by shards the lesson ends with the objective card;
// with one, the next objective is handed out and redeemed at once, and its
// reveal takes every tap while the chest's opening has reopened the gate.
TEST_P(GoldChestLessonTest, TheRewardLightsTheGoldChestWhichOpensAtOnce) {
    const bool packCompleteByShards = GetParam();
    SeedRecord(
        [packCompleteByShards](GameCompletion& record) {
            // The gold objective is completed in both variants; the early return below keeps the
            // shards and the wood out of the plain one.
            CompleteGoldObjective(record);
            if (!packCompleteByShards) return;
            // One pack complete, the next one on its way, and the wood to buy the first.
            CompleteByShards(record, UnownedWoodPack(record));
            CompletionOffset wood;
            wood.WoodOffset = 200;
            record.ApplyCompletionOffset(wood);
            // The pack is looked up again in the record as it now stands, and given shard 0 alone.
            // Since the lookup skips packs with a single pattern, that one shard cannot finish it.
            CompletionOffset shard;
            shard.PatternPackShard = CollectedShard{UnownedWoodPack(record), 0};
            record.ApplyCompletionOffset(shard);
        },
        4, 2);
    ASSERT_TRUE(StartAtMenu());
    ASSERT_TRUE(ReachLesson(Mode::RedeemObjectiveRewardOnly));
    ExpectOnlyLit(Mode::RedeemObjectiveRewardOnly);
    // Two controls outside the lesson are tried, the gold chest among them although its turn comes
    // next. Neither may move the lesson on or leave the menu.
    Menu()->OnGoldChestButtonClick();
    Menu()->OnPlayButtonClick();
    RunSeconds(0.3f);
    EXPECT_EQ(Lesson(), Mode::RedeemObjectiveRewardOnly) << "the other controls wait";
    EXPECT_EQ(window_run::ActiveScene(), "MenuScene");

    Press(Mode::RedeemObjectiveRewardOnly);
    // The predicate looks at the filter alone, so the tapping stops as soon as the lesson changes;
    // ReachLesson then waits for the spotlight and the gate.
    ASSERT_TRUE(TapGiftsUntil([] { return Lesson() == Mode::OpenGoldChestOnly; }));
    EXPECT_TRUE(Record().Tuto().HasRedeemedCollectGoldObjective);
    EXPECT_TRUE(Record().ChestCollection().IsChestReady(VirtualMoneyTypeEnum::Gold)) << "no countdown to wait for";
    ASSERT_TRUE(ReachLesson(Mode::OpenGoldChestOnly));
    ExpectOnlyLit(Mode::OpenGoldChestOnly);
    EXPECT_EQ(Strip()->Message(), Said("tuto/explain_goldcollected_openchest"));

    Press(Mode::OpenGoldChestOnly);
    ASSERT_TRUE(RunUntil([] { return Record().Tuto().HasLearnedToOpenGoldChest; }, 1200));
    if (!packCompleteByShards) {
        // The gate and the filter are awaited together, as an open gate alone could still belong
        // to a lesson. The extra time lets the objective card slide in before it is checked.
        ASSERT_TRUE(RunUntil([] { return Menu()->ListenToUserInput() && Lesson() == Mode::NoFilter; }, 1200));
        RunSeconds(1.5f);
        EXPECT_TRUE(Menu()->Panels().Objectives->IsShown());
        for (int m = 1; m < MenuInputModeCount; ++m) EXPECT_FALSE(IsLit(Mode(m))) << "mode " << m;
        EXPECT_FALSE(Record().Tuto().HasRedeemedCollectMissingShardsObjective);
        // The rest concerns the reveal of the next reward, which this variant doesn't have.
        return;
    }
    ASSERT_TRUE(RunUntil([] { return CurrentGift() && CurrentGift()->IsWaitingForTap(); }, 1200))
        << "the next objective's reward is revealed";
    EXPECT_TRUE(Record().Tuto().HasRedeemedCollectMissingShardsObjective);
    // A finger on the play button lands on the reveal's backdrop.
    engine::Vec2 play = window_run::CentreOf(Menu()->Panels().PlayButton->GetGameObject());
    // This makes the tap below meaningful: with the gate open, the menu would accept a press on
    // the play button, so staying in the menu shows that the reveal's backdrop took the tap.
    EXPECT_TRUE(Menu()->ListenToUserInput()) << "the chest's opening has reopened the gate meanwhile";
    // A real tap at the button's position is needed here. Press would invoke the button behind the
    // backdrop and miss the point.
    window_run::TapAt(*app, play);
    RunSeconds(0.5f);
    EXPECT_EQ(window_run::ActiveScene(), "MenuScene");
    ASSERT_TRUE(TapGiftsUntil([] { return Lesson() == Mode::OpenPatternPanelOnly; }));
    ASSERT_TRUE(ReachLesson(Mode::OpenPatternPanelOnly));
    ExpectOnlyLit(Mode::OpenPatternPanelOnly);
}

// Bool() runs the test with false and then true. The suffixes must be unique and made of letters,
// digits or underscores to be valid test names.
INSTANTIATE_TEST_SUITE_P(MenuTutorial, GoldChestLessonTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "APackCompleteByShards" : "NoPackCompleteByShards";
                         });

TEST_F(MenuTutorialTest, ThePackLessonsBuySwapAndCloseWithTheStepSavedOnce) {
    SeedRecord(ReadyForThePackLessons, 4, 2);
    ASSERT_TRUE(StartAtMenu());
    ASSERT_EQ(Lesson(), Mode::OpenPatternPanelOnly);
    // The card still slides in: the press does nothing and the lesson waits.
    ASSERT_NE(Panel()->State(), PatternPanelStateEnum::Fold_DeckOnly);
    // The filter already names this lesson, yet the panel hasn't come to rest, so the call tests a
    // press that comes too early.
    Menu()->OnPatternPanel_FoldButtonClick();
    app->Step();
    EXPECT_EQ(Lesson(), Mode::OpenPatternPanelOnly);
    ASSERT_TRUE(ReachLesson(Mode::OpenPatternPanelOnly));
    ExpectOnlyLit(Mode::OpenPatternPanelOnly);
    // The spotlight can be up before the card has settled, and an early press is ignored as shown
    // above, so the resting state is awaited before the real one.
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    Press(Mode::OpenPatternPanelOnly);

    // Browse and buy the pack the shards completed.
    ASSERT_TRUE(ReachLesson(Mode::BrowseCollectionOnly));
    ExpectOnlyLit(Mode::BrowseCollectionOnly);
    Press(Mode::BrowseCollectionOnly);
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }));
    // The browser counts as shown as soon as it begins to open; the pause lets it settle before
    // the purchase.
    RunSeconds(0.5f);
    Menu()->OnBuyPatternPackButtonClick();
    EXPECT_EQ(Record().NbNormalPatternPackBought(), 2);

    // Pick the new pack, then the first slot.
    ASSERT_TRUE(ReachLesson(Mode::SelectNewlyBoughtPackOnly));
    ExpectOnlyLit(Mode::SelectNewlyBoughtPackOnly);
    // Slot 0 is the right slot, but no pack has been picked yet, so the lesson must not advance.
    Menu()->OnPatternPanel_DeckItemButtonClick(0);
    app->Step();
    EXPECT_EQ(Lesson(), Mode::SelectNewlyBoughtPackOnly) << "the slot waits for the pack";
    Press(Mode::SelectNewlyBoughtPackOnly);
    ASSERT_TRUE(ReachLesson(Mode::SelectFirstDeckSlotOnly));
    ExpectOnlyLit(Mode::SelectFirstDeckSlotOnly);
    // The id is copied before the slot is pressed, while the new pack is still the selected one;
    // the deck is compared with it afterwards.
    const std::string newPack = Panel()->SelectedOwnedPack()->Pack()->ID();
    // The saved file is read three times: before the swap, one frame after it, and when the next
    // lesson is up. The first two must differ and the last two must match.
    const std::string before = SavedRecordBytes();
    Press(Mode::SelectFirstDeckSlotOnly);
    app->Step();
    EXPECT_EQ(UserDataManager::Deck().DeckItems[0].PatternPackID, newPack);
    // The seeded step 4 becomes 5 within the frame that follows the press, without waiting for the
    // panel to close.
    EXPECT_EQ(Record().Tuto().Step(), 5);
    EXPECT_TRUE(Record().Tuto().HasLearnedToSwapPackInDeck);
    const std::string afterSwap = SavedRecordBytes();
    EXPECT_NE(afterSwap, before) << "the step is saved at once";

    // Close the panel: the play button and its message.
    ASSERT_TRUE(ReachLesson(Mode::ClosePatternPanelOnly));
    ExpectOnlyLit(Mode::ClosePatternPanelOnly);
    EXPECT_EQ(SavedRecordBytes(), afterSwap) << "saved once";
    Press(Mode::ClosePatternPanelOnly);
    ASSERT_TRUE(ReachLesson(Mode::StartNewGameOnly));
    ExpectOnlyLit(Mode::StartNewGameOnly);
    EXPECT_EQ(Strip()->Message(), Said("tuto/explain_newpack_play"));

    // The record on disk starts the next visit where this one ended.
    StopApp();
    // The same folder is used again and no record is seeded, so this visit loads what the last one
    // wrote.
    _temp->UseAsDataFolder();
    ASSERT_TRUE(StartAtMenu());
    EXPECT_EQ(Record().Tuto().Step(), 5);
    // At step 5 the next lesson needs a third slot, which this record hasn't unlocked, so the menu
    // opens without a filter.
    EXPECT_EQ(Lesson(), Mode::NoFilter);
}

TEST_F(MenuTutorialTest, ALessonLeftHalfwayStartsAgainFromTheOpeningOfThePanel) {
    SeedRecord(ReadyForThePackLessons, 4, 2);
    ASSERT_TRUE(StartAtMenu());
    ASSERT_TRUE(ReachLesson(Mode::OpenPatternPanelOnly));
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    Press(Mode::OpenPatternPanelOnly);
    ASSERT_TRUE(ReachLesson(Mode::BrowseCollectionOnly));
    Press(Mode::BrowseCollectionOnly);
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }));
    RunSeconds(0.5f);
    Menu()->OnBuyPatternPackButtonClick();
    ASSERT_TRUE(ReachLesson(Mode::SelectNewlyBoughtPackOnly));
    // The player leaves here; the purchase is kept.
    StopApp();
    _temp->UseAsDataFolder();
    ASSERT_TRUE(StartAtMenu());
    // The purchase survived the stop, but the place within the lessons didn't: the panel is folded
    // again, so the lesson has to start by opening it.
    EXPECT_EQ(Record().NbNormalPatternPackBought(), 2);
    ASSERT_TRUE(ReachLesson(Mode::OpenPatternPanelOnly));
    ExpectOnlyLit(Mode::OpenPatternPanelOnly);
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    Press(Mode::OpenPatternPanelOnly);
    // With two packs bought the browsing is skipped.
    ASSERT_TRUE(ReachLesson(Mode::SelectNewlyBoughtPackOnly));
    ExpectOnlyLit(Mode::SelectNewlyBoughtPackOnly);
}

TEST_F(MenuTutorialTest, TheThirdSlotLessonFillsItAndEndsTheTutorial) {
    SeedRecord(
        [](GameCompletion& record) {
            // The earlier setup is reused, then moved past the swap: the flag is set and the count
            // raised to 2, as a finished purchase would leave them.
            ReadyForThePackLessons(record);
            record.Tuto().HasLearnedToSwapPackInDeck = true;
            record.ForceNbNormalPatternPackBought(2);
            // The pack the player bought went into slot 0; the first pack waits in place 0.
            std::string bought = UnownedWoodPack(record);
            // The pack is chosen before it is added, because the lookup skips packs already owned
            // and would name another one afterwards. The deck is edited separately, as it isn't
            // part of the record.
            record.AddNewOwnedPack(bought);
            deck_rules::PlacePack(UserDataManager::Deck(), 0, bought);
            CompletionOffset unlock;
            unlock.UnlockDeckSlot = true;
            record.ApplyCompletionOffset(unlock);
        },
        5, 2);
    ASSERT_TRUE(StartAtMenu());
    // Slots count from 0, so index 2 is the third one.
    ASSERT_EQ(Record().UnlockedDeckSlotIndex(), 2);
    ASSERT_TRUE(ReachLesson(Mode::OpenPanelViaNewSlotOnly));
    ExpectOnlyLit(Mode::OpenPanelViaNewSlotOnly);
    // Slot 1 is an ordinary deck slot and must not open the panel during this lesson.
    Menu()->OnPatternPanel_DeckItemButtonClick(1);
    app->Step();
    EXPECT_EQ(Lesson(), Mode::OpenPanelViaNewSlotOnly) << "only the new slot";
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    Press(Mode::OpenPanelViaNewSlotOnly);
    ASSERT_TRUE(ReachLesson(Mode::SelectFirstOwnedPackOnly));
    ExpectOnlyLit(Mode::SelectFirstOwnedPackOnly);
    // Here the slot came first and the pack second, so picking the pack fills slot 2 without
    // another press on the slot, and the step goes from 5 to 6.
    Press(Mode::SelectFirstOwnedPackOnly);
    app->Step();
    EXPECT_EQ(Record().Tuto().Step(), 6);
    EXPECT_TRUE(Record().Tuto().HasLearnedToAddPackInDeck);
    EXPECT_FALSE(UserDataManager::Deck().DeckItems[2].PatternPackID.empty()) << "the third slot holds a pack";
    ASSERT_TRUE(ReachLesson(Mode::ClosePatternPanelOnly));
    Press(Mode::ClosePatternPanelOnly);
    ASSERT_TRUE(ReachLesson(Mode::StartNewGameOnly));
    EXPECT_EQ(Strip()->Message(), Said("tuto/explain_twopacks_play"));

    // Past the tutorial the menu teaches nothing more.
    StopApp();
    _temp->UseAsDataFolder();
    ASSERT_TRUE(StartAtMenu());
    EXPECT_EQ(Lesson(), Mode::NoFilter);
    RunSeconds(1.5f);
    for (int m = 1; m < MenuInputModeCount; ++m) EXPECT_FALSE(IsLit(Mode(m))) << "mode " << m;
}

// Adjust is a plain function pointer, so the cases can use only lambdas that capture nothing. Step
// and Packs go to SeedRecord as they are.
struct OddRecordCase {
    const char* Name;
    int Step;
    int Packs;
    void (*Adjust)(GameCompletion&);
};

// Records whose flags disagree with what the menu finds: each visit settles
// in a lesson whose control is there to press, or in no lesson at all; never
// a dark screen around nothing.
TEST_F(MenuTutorialTest, ARecordWhoseFlagsDisagreeNeverLeavesADeadScreen) {
    const OddRecordCase cases[] = {
        {"a regular objective to redeem during the tutorial", 4, 2,
         [](GameCompletion& record) {
             record.TransacMoveToNextObjective();
             record.ObjectiveCollection().OffsetActiveObjectiveCounter(1000);
         }},
        {"the panel lesson with no pack to buy", 4, 2,
         [](GameCompletion& record) {
             ReadyForThePackLessons(record);
             // The ids are copied first, so the loop stays valid even if adding an owned pack
             // changes the collection it came from.
             for (const std::string& id : std::vector<std::string>(record.ShardCollection().UnlockedPatternPackIDs))
                 record.AddNewOwnedPack(id);
         }},
        {"the panel lesson with no wood to pay for the pack", 4, 2,
         [](GameCompletion& record) {
             ReadyForThePackLessons(record);
             CompletionOffset spend;
             // The stock is read after the setup above, so its 200 wood is included: the negative
             // offset takes away exactly what is there and leaves zero.
             spend.WoodOffset = -record.WoodStock();
             record.ApplyCompletionOffset(spend);
         }},
        {"the gold lesson with an empty chest", 4, 2,
         [](GameCompletion& record) {
             record.Tuto().HasGivenCollectGoldObjective = true;
             record.Tuto().HasRedeemedCollectGoldObjective = true;
         }},
        {"the new-pack lesson with no third pack", 4, 2,
         [](GameCompletion& record) {
             ReadyForThePackLessons(record);
             // The count claims a second purchase, but no pack was added to match it.
             record.ForceNbNormalPatternPackBought(2);
         }},
        {"past the lessons with none of them learned", 6, 2, [](GameCompletion&) {}},
    };
    int caseIndex = 0;
    for (const OddRecordCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each record in a data folder of its own.
        StopApp();
        // The app is stopped before its folder is replaced, so nothing still runs on the old one.
        // The running index gives each case its own name, from startup-odd-record-0 to
        // startup-odd-record-5.
        _temp.emplace("startup-odd-record-" + std::to_string(caseIndex++));
        _folder = _temp->FsPath();
        SeedRecord(c.Adjust, c.Step, c.Packs);
        ASSERT_TRUE(StartAtMenu());
        // Up to eight rounds follow whatever the menu asks for, and a gift tapped away uses one of
        // them. If no resting state is reached by then, the checks after the loop fail.
        for (int press = 0; press < 8; ++press) {
            RunSeconds(2.5f);
            // Gifts are dealt with before lessons, since a reveal takes the taps while it is on
            // display.
            if (CurrentGift() && CurrentGift()->IsWaitingForTap()) {
                Menu()->Panels().ReceiveGift->OnSkipButtonClick();
                continue;
            }
            Mode lesson = Lesson();
            if (lesson == Mode::NoFilter || lesson == Mode::StartNewGameOnly) break;
            ASSERT_NE(Menu()->TutorialTarget(lesson), nullptr) << "mode " << int(lesson);
            ExpectOnlyLit(lesson);
            Press(lesson);
            // Pressing the lesson's control just opens the browser; buying is a second button that
            // the loop has to press itself. Whether the purchase goes through depends on the
            // record, and the next round takes up whichever lesson results.
            if (lesson == Mode::BrowseCollectionOnly && RunUntil([] { return Menu()->IsBrowserShown(); })) {
                RunSeconds(0.5f);
                Menu()->OnBuyPatternPackButtonClick();
            }
        }
        RunSeconds(1);
        EXPECT_TRUE(Menu()->ListenToUserInput());
        // The lesson is read again, as it may have changed since the loop ended. StartNewGameOnly
        // may keep its own spotlight; with NoFilter all of them must be dark.
        Mode lesson = Lesson();
        EXPECT_TRUE(lesson == Mode::NoFilter || lesson == Mode::StartNewGameOnly) << "mode " << int(lesson);
        for (int m = 1; m < MenuInputModeCount; ++m)
            if (Mode(m) != lesson) EXPECT_FALSE(IsLit(Mode(m))) << "mode " << m;
        StopApp();
        _temp->UseAsDataFolder();
    }
}

} // namespace
} // namespace menu_test
