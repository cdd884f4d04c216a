// The gift queue in the real menu, headless: one panel at a time, each gift
// committed only after its reveal, the taps each panel needs, the requests
// it sends the menu, the gifts that cannot be shown, a quit in the middle of
// a reveal, the choice of a pack for a shard, and the shards pictured by
// their packs' own patterns.
#include "core/config/ConfigRegistry.h"
#include "core/widgets/UIBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/GiftPatternPackShardPanelUIController.h"
#include "menu/view/PatternPictures.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <vector>

namespace menu_test {
namespace {

using namespace odlet;

// Builds new part objects on each call, so two gifts never share a part. The 40 coins are the
// amount the commit test looks for. With three parts, a default gift takes four taps: one to
// unwrap it and one for each part.
GiftPartList ThreeParts() {
    return {std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Coin, 40, true),
            std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, 2),
            std::make_shared<GameModeTokenGiftPart>(GameModeTokenEnum::UnlimitedFlip, 1)};
}

// A pack of the catalogue the seeded player neither owns nor collects.
std::string UnownedPack(const GameCompletion& record) {
    // A pack needs more than one pattern so that shard 1 exists and a single shard cannot complete
    // the pack. The result is an empty string when no pack of the catalogue qualifies.
    for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs())
        if (!record.OwnsPack(pack.ID()) && !pack.IsObsolete() && pack.UnlockableWithShard() &&
            pack.Patterns().size() > 1)
            return pack.ID();
    return {};
}

// Drives the real queue through the skip button and reads progress from the live record, so a test
// can tell a gift that is being shown from one that is already committed.
class GiftQueueTest : public MenuSceneTest {
protected:
    // Null until the menu exists, which lets the waits below poll it from the first frame of the
    // start.
    static ReceiveGiftPanelUIController* Queue() { return Menu() ? Menu()->Panels().ReceiveGift : nullptr; }
    // Null when there is no queue, when no panel is shown, or when the current panel is not a
    // BaseGiftPanelUIController. Wait conditions test it before they use it.
    static BaseGiftPanelUIController* Current() {
        return Queue() ? dynamic_cast<BaseGiftPanelUIController*>(Queue()->CurrentGiftPanelUIController()) : nullptr;
    }
    // Counts the gifts still in the record. A gift on screen is included, because it leaves the
    // collection only when it is committed.
    static size_t Waiting() { return UserDataManager::GameCompletion().GiftCollection().Gifts().size(); }

    // Starts the menu and runs until the queue shows its first panel.
    bool StartAtReveal() {
        // The acceptance is stored before the app starts, so that the start already finds it.
        RememberTermsAccepted();
        StartApp();
        // False when the limit runs out before a panel waits for a tap. Callers assert on it,
        // because what follows uses Current() without a check.
        return RunUntil([] { return Current() && Current()->IsWaitingForTap(); }, 900);
    }

    // Taps whenever a panel waits for one, until the queue is done; the number of taps.
    int TapThroughEveryGift(int maxTaps = 40) {
        // The loop ends when the menu listens to the player again, when nothing happens within the
        // limit, or at maxTaps. The count alone does not tell these apart, so tests also look at
        // the record or the menu afterwards.
        int taps = 0;
        while (taps < maxTaps) {
            // Waits for either outcome, since after the last tap no panel will ask for another one
            // and the menu opens instead.
            bool waiting = RunUntil(
                [] { return (Current() && Current()->IsWaitingForTap()) || (Menu() && Menu()->ListenToUserInput()); },
                900);
            // A timeout is tested first, so Menu() is used only when the wait succeeded and a menu
            // therefore exists.
            if (!waiting || Menu()->ListenToUserInput()) break;
            Queue()->OnSkipButtonClick();
            ++taps;
            // One step lets the panel act on the tap before the next wait looks at it. Otherwise
            // the same wait could be seen again and counted as a second tap.
            app->Step();
        }
        return taps;
    }

    // Needs an existing queue, so it is called after StartAtReveal. Requests sent before that are
    // not recorded.
    void RecordRequests() {
        Queue()->OnRequestAnimateMenuPanelEvent.Subscribe(
            [this](const void*, const AnimateMenuPanelEventArgs& e) { _requests.push_back(e.AnimateMenuPanelType); });
    }

    // Kept in order of arrival, because the level gift test checks which request comes first.
    std::vector<AnimateMenuPanelEventArgsEnum> _requests;
};

TEST_F(GiftQueueTest, ADefaultGiftOfThreePartsTakesFourTapsAndIsCommittedAfter) {
    int coinsBefore = 0;
    // The coins are read inside the seeding, before the gift is added, so the later checks compare
    // with the stock the player really starts from.
    SeedRecord([&](GameCompletion& record) {
        coinsBefore = record.CoinStock();
        record.GiftCollection().AddGift(std::make_shared<DefaultGift>(ThreeParts()));
    });
    ASSERT_TRUE(StartAtReveal());
    // Still queued while it shows.
    EXPECT_EQ(Waiting(), 1u);
    // The reveal is only a picture of the gift: the coins must not arrive before the commit.
    EXPECT_EQ(UserDataManager::GameCompletion().CoinStock(), coinsBefore);
    EXPECT_EQ(TapThroughEveryGift(), 4);
    ASSERT_TRUE(Menu()->ListenToUserInput());
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(UserDataManager::GameCompletion().CoinStock(), coinsBefore + 40);
    EXPECT_EQ(Queue()->NbGiftsRevealed(), 1);
}

// Two gifts are queued, and the test watches the moment between them: the first must have left the
// record and the screen by the time the second panel exists.
TEST_F(GiftQueueTest, OnePanelAtATimeAndTheNextIsMadeOnlyAfterTheCommit) {
    SeedRecord([](GameCompletion& record) {
        record.GiftCollection().AddGift(std::make_shared<DefaultGift>(ThreeParts()));
        record.GiftCollection().AddGift(std::make_shared<DefaultGift>(
            GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Coin, 5, true)}));
    });
    ASSERT_TRUE(StartAtReveal());
    BaseGiftPanelUIController* first = Current();
    // The parent that holds the panels. Its child count shows how many have been made so far,
    // shown or not.
    engine::Transform* container = first->GetTransform()->Parent();
    EXPECT_EQ(container->ChildCount(), 1);
    // Taps by hand exactly four times, the whole of the first gift. TapThroughEveryGift would run
    // on into the second one and miss the change of panel.
    for (int tap = 0; tap < 4; ++tap) {
        ASSERT_TRUE(RunUntil([] { return Current()->IsWaitingForTap(); }, 900));
        Queue()->OnSkipButtonClick();
        app->Step();
    }
    // Compares addresses, which works because the first panel's object is kept after its gift is
    // done. The checks below still read it.
    ASSERT_TRUE(RunUntil([first] { return Current() != first; }, 900));
    // The first gift was committed before the second panel was made.
    EXPECT_EQ(Waiting(), 1u);
    // Both panels are children now, the finished one being switched off and not removed. Had the
    // second been made in advance, the count at the start would already have been 2.
    EXPECT_EQ(container->ChildCount(), 2);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    int shown = 0;
    // Each active child adds 1, so the sum is the number of panels on screen.
    for (int i = 0; i < container->ChildCount(); ++i) shown += container->GetChild(i)->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 1);
    // The second gift has one part: one tap unwraps it and one closes it.
    EXPECT_EQ(TapThroughEveryGift(), 2);
    EXPECT_EQ(Waiting(), 0u);
}

// Walks the start by hand because StartAtReveal returns only once the panel waits for a tap, which
// is too late to tap during its arrival.
TEST_F(GiftQueueTest, TapsWhileThePanelIsBusyDoNotSkipAStep) {
    SeedRecord(
        [](GameCompletion& record) { record.GiftCollection().AddGift(std::make_shared<DefaultGift>(ThreeParts())); });
    RememberTermsAccepted();
    StartApp();
    // Taps during the card's arrival are lost.
    ASSERT_TRUE(RunUntil([] { return Current() != nullptr; }, 900));
    // The loop stops as soon as the panel waits, so none of these taps can be one that the panel
    // would accept.
    for (int i = 0; i < 5 && !Current()->IsWaitingForTap(); ++i) {
        Queue()->OnSkipButtonClick();
        app->Step();
    }
    ASSERT_TRUE(RunUntil([] { return Current()->IsWaitingForTap(); }, 900));
    // Had an early tap been remembered, the panel could already have moved on from its first part.
    EXPECT_EQ(Current()->CurrentPartIndex(), 0);
    // One tap unwraps; taps during the unwrapping count for nothing.
    Queue()->OnSkipButtonClick();
    app->Step();
    for (int i = 0; i < 5 && !Current()->IsWaitingForTap(); ++i) {
        Queue()->OnSkipButtonClick();
        app->Step();
    }
    ASSERT_TRUE(RunUntil([] { return Current()->IsWaitingForTap(); }, 900));
    // Unwrapping reveals part 0 and does not advance the index, so the index is the same before
    // and after it.
    EXPECT_EQ(Current()->CurrentPartIndex(), 0);
    // Four taps for three parts, less the one that unwrapped. A busy tap that had counted would
    // leave fewer than three.
    EXPECT_EQ(TapThroughEveryGift(), 3);
}

// After the unwrapping, a part with a message shows it and holds the next
// tap back for its reading time; a part without one is ready at once.
TEST_F(GiftQueueTest, OnlyAPartWithAMessageShowsItsCardAndHoldsTheNextTapBack) {
    // PacksBought decides whether the same kind of part comes with a message: with 1 it does, with
    // 3 it does not.
    struct Case {
        const char* Name;
        int PacksBought;
        bool HasMessage;
    };
    // Each case is a whole run of the app, from seeding to stopping, so the second one starts from
    // its own record.
    for (const Case& c : {Case{"the first free token", 1, true}, Case{"a later token", 3, false}}) {
        SCOPED_TRACE(c.Name);
        SeedRecord([&](GameCompletion& record) {
            record.ForceNbNormalPatternPackBought(c.PacksBought);
            record.GiftCollection().AddGift(
                std::make_shared<DefaultGift>(GiftPartList{std::make_shared<PatternPackTokenGiftPart>()}));
        });
        ASSERT_TRUE(StartAtReveal());
        auto* panel = dynamic_cast<GiftDefaultPanelUIController*>(Current());
        ASSERT_NE(panel, nullptr);
        Queue()->OnSkipButtonClick();
        app->Step();
        // Frames are counted from the unwrapping tap until the panel accepts another. The cap of
        // 600, ten seconds at 60 frames a second, keeps a stuck panel from hanging the test.
        int frames = 0;
        while (!panel->IsWaitingForTap() && frames < 600) {
            app->Step();
            ++frames;
        }
        EXPECT_EQ(panel->Message().IsShown, c.HasMessage);
        // With a message the wait lasts at least MessageWait seconds at 60 frames each, less five
        // frames of tolerance. Without one the panel must be ready in under a second.
        if (c.HasMessage)
            EXPECT_GE(frames, int(GiftDefaultPanelUIController::MessageWait * 60) - 5);
        else
            EXPECT_LT(frames, 60);
        // The unwrapping tap is already spent, so the single part needs one more.
        EXPECT_EQ(TapThroughEveryGift(), 1);
        // The next case seeds and starts anew, so this app is stopped and the data folder is set
        // again for it.
        StopApp();
        _temp->UseAsDataFolder();
    }
}

// Covers the reason for committing last: a reveal that is cut short must lose nothing.
TEST_F(GiftQueueTest, QuittingInTheMiddleOfARevealShowsTheGiftAgainNextTime) {
    SeedRecord(
        [](GameCompletion& record) { record.GiftCollection().AddGift(std::make_shared<DefaultGift>(ThreeParts())); });
    ASSERT_TRUE(StartAtReveal());
    // One tap and one second put the quit after the unwrapping has begun and before the gift is
    // finished.
    Queue()->OnSkipButtonClick();
    RunSeconds(1);
    QuitApp();
    // Clears what the process holds in memory, so the second start can know the gift only from the
    // saved file. The same temporary folder is then set again, and nothing is seeded a second
    // time.
    engine::ProcessState::Reset();
    _temp->UseAsDataFolder();
    ASSERT_TRUE(StartAtReveal());
    EXPECT_EQ(Waiting(), 1u);
    // All four taps are needed again: the reveal restarts from the wrapped gift and does not
    // resume at the part where the player quit.
    EXPECT_EQ(TapThroughEveryGift(), 4);
    EXPECT_EQ(Waiting(), 0u);
}

// The true in the gift stands for the new slot. It costs one tap more than the one-part level gift
// without a slot in the next test, three against two.
TEST_F(GiftQueueTest, ALevelGiftShowsItsNewSlotFirstAndAsksTheMenuToOpenIt) {
    SeedRecord([](GameCompletion& record) {
        record.GiftCollection().AddGift(std::make_shared<LevelCompletedGift>(
            1, true, GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Gold, 20, false)}));
    });
    ASSERT_TRUE(StartAtReveal());
    // Subscribing after the first panel appears is early enough, since both requests come in
    // answer to the taps that follow.
    RecordRequests();
    EXPECT_EQ(TapThroughEveryGift(), 3);
    ASSERT_EQ(_requests.size(), 2u);
    // The order matters: the slot is opened before the gold of the gift's only part goes to its
    // chest.
    EXPECT_EQ(_requests[0], AnimateMenuPanelEventArgsEnum::UnlockDeckSlot);
    EXPECT_EQ(_requests[1], AnimateMenuPanelEventArgsEnum::Chest);
}

TEST_F(GiftQueueTest, ALevelGiftOfOnePartClosesAfterTheTapThatFollowsItsReveal) {
    SeedRecord([](GameCompletion& record) {
        record.GiftCollection().AddGift(std::make_shared<LevelCompletedGift>(
            2, false, GiftPartList{std::make_shared<BoosterGiftPart>(BoosterTypeEnum::FlipBunch, 3)}));
    });
    int before = 0;
    ASSERT_TRUE(StartAtReveal());
    // Read while the gift is on screen and not yet committed, so the difference of 3 comes from
    // the gift alone.
    before = UserDataManager::GameCompletion().FlipBunchBoostStock();
    EXPECT_EQ(TapThroughEveryGift(), 2);
    EXPECT_EQ(UserDataManager::GameCompletion().FlipBunchBoostStock(), before + 3);
}

// The pack is picked inside the seeding, where the record exists, and its ID is kept for the
// checks after the reveal.
TEST_F(GiftQueueTest, APackGiftPutsThePackInTheDeckAfterItsMessage) {
    std::string pack;
    SeedRecord([&](GameCompletion& record) {
        pack = UnownedPack(record);
        record.GiftCollection().AddGift(std::make_shared<PatternPackGift>(pack));
    });
    // Stops here when no pack of the catalogue qualifies, as the gift would then carry an empty
    // ID.
    ASSERT_FALSE(pack.empty());
    ASSERT_TRUE(StartAtReveal());
    RecordRequests();
    EXPECT_EQ(TapThroughEveryGift(), 2);
    ASSERT_EQ(_requests.size(), 1u);
    EXPECT_EQ(_requests[0], AnimateMenuPanelEventArgsEnum::ForcePatternPackInDeck);
    EXPECT_TRUE(UserDataManager::GameCompletion().OwnsPack(pack));
}

// Three kinds of gift with nothing to show: one without parts, a pack the catalogue does not know,
// and a shard of such a pack. Leaving any of them queued would make it come back at each start.
TEST_F(GiftQueueTest, GiftsThatCannotBeShownLeaveTheQueueWithoutAPanel) {
    int coinsBefore = 0;
    SeedRecord([&](GameCompletion& record) {
        coinsBefore = record.CoinStock();
        record.GiftCollection().AddGift(std::make_shared<DefaultGift>());
        record.GiftCollection().AddGift(std::make_shared<PatternPackGift>("no_such_pack"));
        record.GiftCollection().AddGift(std::make_shared<PatternPackShardGift>(CollectedShard{"no_such_pack", 1}));
    });
    RememberTermsAccepted();
    // The menu is reached without a single tap, which shows that the queue did not stop on any of
    // the three.
    ASSERT_TRUE(StartAtMenu());
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(Queue()->CurrentGiftPanelUIController(), nullptr);
    const GameCompletion& record = UserDataManager::GameCompletion();
    // Dropping a gift must leave no trace in the record: no owned pack, no collection begun for
    // the unknown ID and no change in coins.
    EXPECT_FALSE(record.OwnsPack("no_such_pack"));
    EXPECT_EQ(record.ShardCollection().FindCollecting("no_such_pack"), nullptr);
    EXPECT_EQ(record.CoinStock(), coinsBefore);
}

// Here the gift already names its pack and shard, so no choice is offered and the panel goes
// straight on to show where the shard belongs.
TEST_F(GiftQueueTest, ANamedShardCountsIntoItsPackOnTheBelongsToCard) {
    std::string pack;
    SeedRecord([&](GameCompletion& record) {
        pack = UnownedPack(record);
        record.GiftCollection().AddGift(std::make_shared<PatternPackShardGift>(CollectedShard{pack, 1}));
    });
    ASSERT_TRUE(StartAtReveal());
    // Kept for the checks after the last tap. The panel's object outlives its gift, so its
    // collection item can still be read then.
    auto* shard = dynamic_cast<GiftPatternPackShardPanelUIController*>(Current());
    ASSERT_NE(shard, nullptr);
    // Unwrap, the shard, the pack, the carrousel, then the card leaves.
    EXPECT_EQ(TapThroughEveryGift(), 5);
    ASSERT_TRUE(shard->PackCollectionItem().has_value());
    // One shard of a pack with several patterns leaves it incomplete, hence Collecting.
    EXPECT_EQ(shard->PackCollectionItem()->State, PatternPackCollectionItemState::Collecting);
    const CollectingPatternPack* collecting = UserDataManager::GameCompletion().ShardCollection().FindCollecting(pack);
    ASSERT_NE(collecting, nullptr);
    // The index appears exactly once, so the shard was not counted both by the card and by the
    // commit.
    EXPECT_EQ(collecting->CollectedShardIndexes, std::vector<int>{1});
}

TEST_F(GiftQueueTest, AShardToChooseRewritesTheQueuedGiftBeforeItIsCommitted) {
    SeedRecord([](GameCompletion& record) {
        // The part holds only a filter for the packs to offer, with no pack and no shard yet. The
        // player's choice has to supply both before the commit.
        auto gift = PatternPackShardGift::MakeEmpty();
        gift->MutableGiftParts().push_back(
            std::make_shared<PatternPackShardGiftPart>(PackToDiscoverFilterEnum::Random));
        record.GiftCollection().AddGift(gift);
    });
    ASSERT_TRUE(StartAtReveal());
    auto* shard = dynamic_cast<GiftPatternPackShardPanelUIController*>(Current());
    ASSERT_NE(shard, nullptr);
    // Replaces the draw by one that always takes the last pattern, index 4 in a pack of five, so
    // the result can be predicted. It is set before the taps that lead to the choice.
    shard->SetShardDraw([](int nbPatterns) { return nbPatterns - 1; });
    // Unwrap, then the tap that opens the choice.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(RunUntil([] { return Current()->IsWaitingForTap(); }, 900));
        Queue()->OnSkipButtonClick();
        app->Step();
    }
    engine::GameObject* chooseObject = engine::SceneManager::Find("ChoosePackPanel");
    // The pointer is tested inside the condition, so a missing panel fails the assertion and is
    // not dereferenced on the next line.
    ASSERT_TRUE(RunUntil([chooseObject] { return chooseObject && chooseObject->ActiveInHierarchy(); }, 900));
    auto* choose = chooseObject->GetComponent<ChoosePackToDiscoverPanelUIController>();
    RunSeconds(0.5f);
    ASSERT_FALSE(choose->Entries().empty());
    EXPECT_LE(choose->Entries().size(), 3u);
    // The pick button with nothing selected chooses nothing.
    choose->OnPickSelectedPackClick();
    EXPECT_FALSE(choose->ChosenCollectionItem().has_value());
    // A click on an entry only selects it. The choice is made by the second press of the pick
    // button, so the two steps are checked apart.
    choose->OnPatternPackItemClick(0);
    const PatternPackSO* picked = choose->Entries()[0].Pack;
    choose->OnPickSelectedPackClick();
    ASSERT_TRUE(choose->ChosenCollectionItem().has_value());
    // Gives the queue a moment to take the choice over into the waiting gift.
    RunSeconds(0.2f);
    // Rewritten and saved, not yet committed.
    auto part = dynamic_cast<const PatternPackShardGiftPart*>(
        UserDataManager::GameCompletion().GiftCollection().GetAwaitingGift()->GiftParts()[0].get());
    ASSERT_NE(part, nullptr);
    // The part now names a pack and a shard, so a restart at this point would find a decided gift
    // and could not draw again.
    EXPECT_FALSE(part->ChosenByPlayer());
    EXPECT_EQ(part->PatternPackID(), picked->ID());
    int last = static_cast<int>(picked->Patterns().size()) - 1;
    EXPECT_EQ(part->ShardIndex(), last);
    // Two taps were made by hand and the choice itself was made by clicks, so a single tap is left
    // to close the card.
    EXPECT_EQ(TapThroughEveryGift(), 1);
    const CollectingPatternPack* collecting =
        UserDataManager::GameCompletion().ShardCollection().FindCollecting(picked->ID());
    ASSERT_NE(collecting, nullptr);
    EXPECT_EQ(collecting->CollectedShardIndexes, std::vector<int>{last});
}

// The first pack of the catalogue with at least three patterns.
const PatternPackSO* PackOfThreeOrMore() {
    // Three patterns are the least that the picture tests need, since they use shards 0 and 2.
    for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs())
        if (pack.Patterns().size() >= 3) return &pack;
    return nullptr;
}

TEST_F(GiftQueueTest, AShardIsPicturedByItsOwnPatternAndABadShardKeepsThePlainPicture) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    const PatternPackSO* pack = PackOfThreeOrMore();
    ASSERT_NE(pack, nullptr);
    engine::Transform* canvas = engine::SceneManager::Find("MenuCanvas")->GetTransform();
    // Makes a new image for each case, so a material set by an earlier case cannot be mistaken for
    // the result of this one.
    auto picture = [canvas] {
        return UIBuilder::CreateImage("Picture", canvas, UIPlacement::Centered({0, 0}, {200, 200}), {1, 1, 1, 1});
    };
    for (int shard : {0, 2}) {
        engine::Image* image = picture();
        ASSERT_TRUE(ShowPatternPicture(image, pack, shard)) << shard;
        ASSERT_NE(image->GetMaterial(), nullptr);
        // The material's name carries the pack and the pattern, which proves that the right shard
        // was drawn: for shard 2 it must end with the third pattern.
        EXPECT_EQ(image->GetMaterial()->Name, pack->ID() + " " + pack->Patterns()[size_t(shard)]);
    }
    // Nothing to draw: the picture keeps its own look.
    PatternPackSO unknown = PatternPackLibrarySO::MakePack("made_up_pack", PackTypeEnum::Wood, 3);
    struct Case {
        const char* Name;
        const PatternPackSO* Pack;
        int Shard;
    };
    // Each row breaks one condition only. The size of the list is the first index past its end,
    // while the made-up pack gets an ordinary index and fails on its patterns.
    const Case cases[] = {{"no pack", nullptr, 0},
                          {"a shard below the first", pack, -1},
                          {"a shard past the last", pack, int(pack->Patterns().size())},
                          {"patterns the catalogue lacks", &unknown, 1}};
    for (const Case& c : cases) {
        engine::Image* image = picture();
        EXPECT_FALSE(ShowPatternPicture(image, c.Pack, c.Shard)) << c.Name;
        // A refusal must also leave the image untouched; returning false after setting a material
        // would still change the picture.
        EXPECT_EQ(image->GetMaterial(), nullptr) << c.Name;
    }
}

TEST_F(GiftQueueTest, TheRowOfShardsPicturesTheCollectedOnesAndLeavesTheOthersBlank) {
    SeedRecord();
    ASSERT_TRUE(StartAtMenu());
    const PatternPackSO* pack = PackOfThreeOrMore();
    ASSERT_NE(pack, nullptr);
    int total = int(pack->Patterns().size());
    engine::RectTransform* rect = UIBuilder::CreateRect("Row", engine::SceneManager::Find("MenuCanvas")->GetTransform(),
                                                        UIPlacement::Centered({0, 0}, {820, 90}));
    auto* row = rect->GetGameObject()->AddComponent<GiftShardRowUIController>(rect);
    struct Case {
        const char* Name;
        PatternPackCollectionItem Item;
        std::vector<bool> Pictured;
    };
    std::vector<bool> all(size_t(total), true), firstAndThird(size_t(total), false);
    // Index 2 exists because the pack was chosen with at least three patterns.
    firstAndThird[0] = firstAndThird[2] = true;
    // An item is built from a list of shard indexes, or from a bool that stands for the whole pack
    // or nothing of it.
    const Case cases[] = {{"collecting the first and the third", {pack, std::vector<int>{0, 2}}, firstAndThird},
                          {"complete", {pack, true}, all},
                          {"none yet", {pack, false}, std::vector<bool>(size_t(total), false)}};
    for (const Case& c : cases) {
        // One row shows all three items in turn. The last follows the complete pack, so it also
        // checks that no picture is left over from it.
        row->StartRoutine(row->DoDisplayPack(c.Item));
        RunSeconds(1);
        // Must hold before the loop below, which takes child i of the row as the tile of shard i.
        ASSERT_EQ(row->NbTiles(), total) << c.Name;
        int pictured = 0;
        for (int i = 0; i < total; ++i) {
            auto* tile = rect->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<engine::Image>();
            EXPECT_EQ(tile->GetMaterial() != nullptr, bool(c.Pictured[size_t(i)])) << c.Name << ", shard " << i;
            // Counts from the expected table and not from the tiles, so NbColouredTiles is checked
            // independently: 2, then the whole pack, then 0.
            pictured += c.Pictured[size_t(i)] ? 1 : 0;
        }
        EXPECT_EQ(row->NbColouredTiles(), pictured) << c.Name;
    }
}

} // namespace
} // namespace menu_test
