// The pattern panel and the pack browser in the real menu, headless: the card
// arrives folded; a slot press while folded unfolds it and selects the slot;
// a slot and an owned pack, in either order, put the pack in the slot; the
// deck keeps three filled slots; a pack already in the deck bumps; the deck
// is written when the card folds, and not when nothing changed; browsing is
// refused for a kind with nothing to buy; a bought pack joins the owned packs
// and the first empty slot, and the browser never takes it twice.
#include "board/SpriteLibrarySO.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "core/savedata/SaveGameHelper.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "core/widgets/MessageBoxUIController.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Images.h"
#include "engine/ui/RectTransform.h"
#include "menu/DeckRules.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/OwnedPackUIController.h"
#include "menu/view/PatternDeckUIController.h"
#include "menu/view/PatternPackCollectionPanelUIController.h"
#include "menu/view/PatternPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/PatternPackSO.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace menu_test {
namespace {

using odlet::DeckItemStateEnum;
using odlet::PatternPanelStateEnum;
using odlet::UserDataManager;

// Tests seed the record first, then start the app, drive the card through the menu's own button
// handlers, and read the outcome both from the views and from the saved deck. The shortcuts look
// everything up through Menu() on each call instead of keeping pointers, because some tests stop
// and restart the app in one body, which would leave a kept pointer behind. A handler often
// changes the state at once while the slide takes frames, so checks made right after a press and
// checks made after a wait test different things.
class PatternPanelTest : public MenuSceneTest {
protected:
    static odlet::PatternPanelUIController* Panel() { return Menu()->Panels().PatternPanel; }
    static odlet::BrowseCollectionPanelUIController* Browser() { return Menu()->Panels().BrowseCollection; }
    static odlet::PatternDeckItemUIController* Slot(int i) { return Panel()->Deck()->Item(i); }
    static odlet::OwnedCollectionUIController* Owned() { return Panel()->Collection()->OwnedCollection(); }
    // Null when the pack has no place, which is how a test tells that a pack was left out.
    static odlet::OwnedPackUIController* OwnedPlace(const std::string& id) { return Owned()->GetOwnedPack(id); }
    // A reference into the live deck: a test can write through it, and a value needed after a swap
    // has to be copied first. The index must be a valid one for DeckItems.
    static odlet::SavedDeckItem& Saved(int i) { return UserDataManager::Deck().DeckItems[i]; }

    // The catalogue's packs a seeded player owns first, in catalogue order.
    static std::vector<std::string> CatalogueIds(int n) {
        std::vector<std::string> ids;
        // A catalogue with fewer than n packs gives a shorter list, so callers that index the
        // result rely on n packs being there.
        for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
            if (int(ids.size()) < n) ids.push_back(pack.ID());
        return ids;
    }

    // The menu is up and the card rests folded.
    void StartFolded() {
        ASSERT_TRUE(StartAtMenu());
        // The menu accepts input before this is certain, so the card's arrival gets its own wait.
        ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    }
    void Unfold() {
        // The same button folds and unfolds, and the state decides which. Call this only with the
        // card at rest and folded, since a press during the slide is ignored.
        Menu()->OnPatternPanel_FoldButtonClick();
        ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Unfold_Collection; }, 120));
    }
    void Fold() {
        Menu()->OnPatternPanel_FoldButtonClick();
        // Waits for the end of the slide. The deck is written earlier, when the fold starts, so a
        // test about that moment presses the button itself.
        ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }, 120));
    }
    static std::string ToastText() {
        auto* box = odlet::PersistenceManager::MessageBoxUIController();
        // Without a message box the text reads as empty, so a wait for a toast simply goes on.
        return box ? box->ToastText() : std::string();
    }
    // The box gives back the words it shows and not their key, so toasts are compared by
    // translation.
    static std::string Text(const char* key) { return engine::Localization::Main().Translate(key); }
    // Waits for the toast of that term to show (false when it never does).
    bool ToastShows(const char* key, int frames = 120) {
        return RunUntil([key] { return ToastText() == Text(key); }, frames);
    }
    std::string DeckFile() const {
        // The file name comes from the settings, so they must be loaded before this is called.
        return odlet::SaveGameHelper::GetSavePath(odlet::ConfigRegistry::Settings->SavedDeckFileName);
    }
};

TEST_F(PatternPanelTest, TheCardArrivesFoldedWithEverySlotShowingItsState) {
    // The plain seed gives three owned packs, the first three of the catalogue, and puts them in
    // slots 0 to 2.
    SeedRecord();
    StartFolded();
    EXPECT_NEAR(Panel()->Card()->AnchoredPosition.x, Panel()->FoldedX(), 1);
    EXPECT_FALSE(Panel()->Folding()->ShowsCanFold());
    std::vector<std::string> ids = CatalogueIds(3);
    for (int i = 0; i < 3; ++i) {
        // Fatal, because the lookup below needs the pack id that only a packed slot holds.
        ASSERT_EQ(Saved(i).State, DeckItemStateEnum::Packed) << i;
        const odlet::PatternPackSO* pack = odlet::ConfigRegistry::PatternPackLibrary->Find(Saved(i).PatternPackID);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(Slot(i)->ShownSprite(), pack->PreviewSprite()) << i;
    }
    const auto* sprites = odlet::ConfigRegistry::SpriteLibrary;
    int nbSlots = odlet::ConfigRegistry::Settings->NbSlotInDeck;
    // The last slot is still locked, yet it has an item of its own: the deck shows one for each of
    // the nbSlots, not just for the filled ones.
    EXPECT_EQ(Slot(nbSlots - 1)->ShownSprite(), sprites->PatternDeckItem_Locked);
    EXPECT_EQ(int(Panel()->Deck()->DeckItems().size()), nbSlots);
    // The owned packs are in their places, greyed since the deck holds them.
    for (const std::string& id : ids) {
        ASSERT_NE(OwnedPlace(id), nullptr) << id;
        EXPECT_TRUE(OwnedPlace(id)->IsGreyed()) << id;
    }
}

TEST_F(PatternPanelTest, TheDeckStaysInsideTheSafeArea) {
    SeedRecord();
    RememberTermsAccepted();
    // The start is done step by step here, so that the safe area is in place before the wait for
    // the menu begins.
    StartApp();
    // A phone with a notch on top and a bar at the bottom, 60 and 40 pixels of 960.
    engine::Screen::SetSafeAreaOverride({0, 40, 540, 860});
    // This wait covers the whole start of the app, hence the 900 frames.
    ASSERT_TRUE(RunUntil([] { return Menu() && Menu()->ListenToUserInput(); }, 900));
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Fold_DeckOnly; }));
    auto cornersOf = [](const char* name, engine::Vec3 corners[4]) {
        engine::GameObject* object = engine::SceneManager::Find(name);
        // Fatal with the name, so that a renamed object is reported as missing instead of being
        // dereferenced as null.
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    };
    engine::Vec3 fold[4], last[4];
    cornersOf("PatternPanelFoldButton", fold);
    cornersOf(("DeckItem_" + std::to_string(odlet::ConfigRegistry::Settings->NbSlotInDeck - 1)).c_str(), last);
    // Corner 2 is the top right and corner 0 the bottom left, so the fold button is checked by its
    // top edge and the last slot by its bottom edge. Half a pixel is allowed for rounding.
    EXPECT_LE(fold[2].y, 900 + 0.5f) << "below the notch";
    EXPECT_GE(last[0].y, 40 - 0.5f) << "above the bottom bar";
    // The override belongs to the screen and not to this test's scene, so it is taken off for the
    // tests that follow.
    engine::Screen::ClearSafeAreaOverride();
}

TEST_F(PatternPanelTest, AnUnknownPackInTheRecordIsSkipped) {
    // The id is added to the owned packs only; the catalogue has no entry for it, as with a save
    // that outlives a pack.
    SeedRecord([](odlet::GameCompletion& record) { record.AddNewOwnedPack("pack.retired_long_ago"); });
    StartFolded();
    EXPECT_EQ(OwnedPlace("pack.retired_long_ago"), nullptr) << "no place for a pack the catalogue lacks";
    // Skipping the unknown id must not cost the known packs their places.
    for (const std::string& id : CatalogueIds(3)) EXPECT_NE(OwnedPlace(id), nullptr) << id;
    // A full unfold and fold shows that the panel still works with such an id in the record.
    Unfold();
    Fold();
}

TEST_F(PatternPanelTest, ASlotHoldingAnUnknownPackShowsThePlaceholder) {
    // Slots 0 to 2 are filled by the seed, so the slot unlocked here is index 3.
    SeedRecord([](odlet::GameCompletion& record) { record.UnlockNextSlot(false); });
    StartFolded();
    // This writes to the saved deck behind the panel's back, so the view has to be refreshed by
    // hand to pick it up.
    Saved(3).SetAsPacked("pack.retired_long_ago");
    Panel()->RefreshDeckView();
    Panel()->RefreshDeckView(); // asked again, it logs no more and still shows the placeholder
    EXPECT_EQ(Slot(3)->ShownSprite(), "");
    EXPECT_EQ(Slot(3)->Picture()->GetSprite(), nullptr);
    Unfold();
    Menu()->OnPatternPanel_DeckItemButtonClick(3);
    EXPECT_EQ(Panel()->SelectedDeckItem(), Slot(3)) << "the slot can still be refilled";
}

TEST_F(PatternPanelTest, SelectingAnotherOwnedPackMovesTheSelectionAndPressingItAgainDropsIt) {
    SeedRecord([](odlet::GameCompletion& record) {
        // Two packs beyond the three seeded ones are needed: those three are in the deck, and a
        // pack in the deck cannot be selected.
        int added = 0;
        for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
            if (added < 2 && !record.OwnsPack(pack.ID())) {
                record.AddNewOwnedPack(pack.ID());
                ++added;
            }
    });
    StartFolded();
    Unfold();
    std::vector<std::string> owned = UserDataManager::GameCompletion().SavedOwnedPatternPackIds();
    ASSERT_EQ(owned.size(), 5u);
    // The record lists its packs in the order they were added, so indexes 3 and 4 are the two that
    // no slot holds.
    odlet::OwnedPackUIController* first = OwnedPlace(owned[3]);
    odlet::OwnedPackUIController* second = OwnedPlace(owned[4]);
    first->PackButton()->Click();
    EXPECT_EQ(Panel()->SelectedOwnedPack(), first);
    second->PackButton()->Click();
    EXPECT_EQ(Panel()->SelectedOwnedPack(), second);
    // The panel's own pointer moves on the click; the places are read a little later, once the
    // change has reached them.
    RunSeconds(0.3f);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    second->PackButton()->Click();
    EXPECT_EQ(Panel()->SelectedOwnedPack(), nullptr);
    // No slot was selected at any point, so there was nothing for a pack to go into.
    EXPECT_FALSE(UserDataManager::Deck().HasChanges()) << "selections alone change no slot";
}

TEST_F(PatternPanelTest, ASlotPressWhileFoldedUnfoldsAndSelectsTheSlot) {
    SeedRecord();
    StartFolded();
    Menu()->OnPatternPanel_DeckItemButtonClick(1);
    // No frame has run since the press: both the state and the selection change inside the
    // handler.
    EXPECT_EQ(Panel()->State(), PatternPanelStateEnum::Unfolding);
    EXPECT_EQ(Panel()->SelectedDeckItem(), Slot(1)) << "the selection shows while the card slides";
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Unfold_Collection; }, 120));
    EXPECT_NEAR(Panel()->Card()->AnchoredPosition.x, Panel()->UnfoldedX(), 1);
    EXPECT_TRUE(Panel()->Folding()->ShowsCanFold());
    EXPECT_TRUE(Slot(1)->IsSelected());
    EXPECT_TRUE(Slot(1)->IsSelectionShown());
    // Pressing it again deselects it.
    Menu()->OnPatternPanel_DeckItemButtonClick(1);
    // The card is unfolded now, so this press reaches the toggle rather than the unfolding.
    EXPECT_EQ(Panel()->SelectedDeckItem(), nullptr);
    RunSeconds(0.1f);
    EXPECT_FALSE(Slot(1)->IsSelected());
}

TEST_F(PatternPanelTest, FoldPressesWhileTheCardSlidesDoNothing) {
    SeedRecord();
    StartFolded();
    Menu()->OnPatternPanel_FoldButtonClick();
    // Both presses land in the same frame, the second one when the state is already Unfolding.
    Menu()->OnPatternPanel_FoldButtonClick();
    EXPECT_EQ(Panel()->State(), PatternPanelStateEnum::Unfolding);
    ASSERT_TRUE(RunUntil([] { return Panel()->State() == PatternPanelStateEnum::Unfold_Collection; }, 120));
    // Runs on past the end of the slide, since a press that had been queued would only show its
    // effect after it.
    RunSeconds(0.5f);
    EXPECT_EQ(Panel()->State(), PatternPanelStateEnum::Unfold_Collection) << "the second press did not fold it back";
}

// A slot then a pack, or a pack then a slot: the pack takes the slot and the
// pack it replaced is free again.
TEST_F(PatternPanelTest, TheSwapWorksInBothOrders) {
    // Each order gets a freshly seeded record and its own run of the app; otherwise the second
    // pass would start from the deck that the first one had swapped.
    for (bool slotFirst : {true, false}) {
        SCOPED_TRACE(slotFirst ? "slot first" : "pack first");
        std::string fourth;
        SeedRecord([&fourth](odlet::GameCompletion& record) {
            for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
                if (!record.OwnsPack(pack.ID())) {
                    // The first pack the seed does not own yet. It becomes owned without entering
                    // a slot, so it is free to be placed.
                    fourth = pack.ID();
                    record.AddNewOwnedPack(fourth);
                    break;
                }
        });
        StartFolded();
        Unfold();
        // A copy, because the swap overwrites the saved item that Saved(1) refers to.
        std::string before = Saved(1).PatternPackID;
        odlet::OwnedPackUIController* place = OwnedPlace(fourth);
        ASSERT_NE(place, nullptr);
        EXPECT_FALSE(place->IsGreyed());
        if (slotFirst) {
            Menu()->OnPatternPanel_DeckItemButtonClick(1);
            EXPECT_EQ(Panel()->SelectedDeckItem(), Slot(1));
            place->PackButton()->Click();
        } else {
            place->PackButton()->Click();
            EXPECT_EQ(Panel()->SelectedOwnedPack(), place);
            Menu()->OnPatternPanel_DeckItemButtonClick(1);
        }
        EXPECT_EQ(Saved(1).State, DeckItemStateEnum::Packed);
        EXPECT_EQ(Saved(1).PatternPackID, fourth);
        // The second press completes the swap in either order, and both selections must be dropped
        // with it, or the next press would act on an old choice.
        EXPECT_EQ(Panel()->SelectedDeckItem(), nullptr);
        EXPECT_EQ(Panel()->SelectedOwnedPack(), nullptr);
        EXPECT_TRUE(place->IsGreyed()) << "now in the deck";
        EXPECT_FALSE(OwnedPlace(before)->IsGreyed()) << "the pack that left is free";
        const odlet::PatternPackSO* pack = odlet::ConfigRegistry::PatternPackLibrary->Find(fourth);
        EXPECT_EQ(Slot(1)->ShownSprite(), pack->PreviewSprite());
        StopApp();
    }
}

TEST_F(PatternPanelTest, EmptyingASlotNeedsFourFilledSlots) {
    // The limit is on what remains: emptying one of three slots would leave two and is refused,
    // while one of four leaves three and is accepted.
    for (int filled : {3, 4}) {
        SCOPED_TRACE(filled);
        // The first argument leaves the record as seeded; the last one sets how many slots hold a
        // pack.
        SeedRecord({}, odlet::Tutorial::LastStep, filled);
        StartFolded();
        Unfold();
        Menu()->OnPatternPanel_DeckItemButtonClick(0);
        RunSeconds(0.3f);
        // This handler takes no index: it acts on the selected slot, so slot 0 must have been
        // selected first. What it does depends on the slot's state, and a packed one is emptied.
        Menu()->OnPatternPanel_DeckItemSelectedButtonClick();
        if (filled == 3) {
            EXPECT_EQ(Saved(0).State, DeckItemStateEnum::Packed) << "the deck keeps three";
            EXPECT_TRUE(ToastShows(odlet::deck_rules::MinNumberToast));
        } else {
            EXPECT_EQ(Saved(0).State, DeckItemStateEnum::Empty);
            // The selection has to survive the emptying, because the next press of the same button
            // acts on it.
            EXPECT_EQ(Panel()->SelectedDeckItem(), Slot(0)) << "an emptied pack slot stays selected";
            RunSeconds(0.3f);
            EXPECT_EQ(Slot(0)->SelectionImage()->GetSprite() != nullptr, true);
            // Slots are filled in catalogue order, so the first id is the pack that has just left
            // slot 0.
            EXPECT_FALSE(OwnedPlace(CatalogueIds(1)[0])->IsGreyed());
            // Its action now draws a random pack.
            Menu()->OnPatternPanel_DeckItemSelectedButtonClick();
            EXPECT_EQ(Saved(0).State, DeckItemStateEnum::Randomized);
            // Drawing a random pack settles the slot, so unlike the emptying it ends the
            // selection.
            EXPECT_EQ(Panel()->SelectedDeckItem(), nullptr);
        }
        StopApp();
    }
}

TEST_F(PatternPanelTest, AnEmptySlotIsRefusedWhenEveryOwnedPackIsInTheDeck) {
    // Four open slots and three owned packs, all three placed: the fourth slot is empty and no
    // pack is left to put in it.
    SeedRecord([](odlet::GameCompletion& record) { record.UnlockNextSlot(false); });
    StartFolded();
    // The slot is searched for instead of assumed; -1 means that none was found, and the assertion
    // below stops the test before it is used as an index.
    int empty = -1;
    for (int i = 0; i < int(UserDataManager::Deck().DeckItems.size()) && empty < 0; ++i)
        if (Saved(i).State == DeckItemStateEnum::Empty) empty = i;
    ASSERT_GE(empty, 0);
    Menu()->OnPatternPanel_DeckItemButtonClick(empty);
    // The slot is refused although the same press unfolds the card.
    EXPECT_EQ(Panel()->SelectedDeckItem(), nullptr);
    EXPECT_EQ(Panel()->State(), PatternPanelStateEnum::Unfolding) << "a press while folded unfolds first";
    RunSeconds(0.4f);
    // This must be checked before the next line: the toast is absent while the card slides and has
    // to appear within the 60 frames after that.
    EXPECT_NE(ToastText(), Text(odlet::deck_rules::NoMoreOwnedPackToast)) << "the toast waits for the card";
    EXPECT_TRUE(ToastShows(odlet::deck_rules::NoMoreOwnedPackToast, 60));
}

TEST_F(PatternPanelTest, APackAlreadyInTheDeckBumpsAndIsNotSelected) {
    SeedRecord();
    StartFolded();
    Unfold();
    // The pack is taken from slot 2, so the press should move two things: its place among the
    // owned packs and the picture in that slot.
    std::string inDeck = Saved(2).PatternPackID;
    OwnedPlace(inDeck)->PackButton()->Click();
    EXPECT_EQ(Panel()->SelectedOwnedPack(), nullptr);
    // Read early, while the bump is under way, since the scale comes back to 1 when it ends. That
    // is also why the scale is compared with exactly 1.
    RunSeconds(0.05f);
    EXPECT_NE(OwnedPlace(inDeck)->GetTransform()->LocalScale().x, 1.0f) << "the pack bumps";
    EXPECT_NE(Slot(2)->Picture()->GetTransform()->LocalScale().x, 1.0f) << "and so does its slot";
}

TEST_F(PatternPanelTest, TheDeckIsWrittenWhenTheCardFoldsAndNotWhenNothingChanged) {
    SeedRecord();
    StartFolded();
    ASSERT_TRUE(engine::Files::Exists(DeckFile()));
    // With the file removed, its mere presence later tells whether a fold has written the deck.
    std::remove(DeckFile().c_str());
    Unfold();
    Fold();
    EXPECT_FALSE(engine::Files::Exists(DeckFile())) << "nothing changed: nothing written";

    Unfold();
    Menu()->OnPatternPanel_DeckItemButtonClick(0);
    RunSeconds(0.3f);
    Menu()->OnPatternPanel_DeckItemSelectedButtonClick(); // refused: three slots
    Menu()->OnPatternPanel_DeckItemButtonClick(1);        // another selection changes nothing either
    Fold();
    EXPECT_FALSE(engine::Files::Exists(DeckFile()));
    EXPECT_EQ(Panel()->SelectedDeckItem(), nullptr) << "folding clears the selection";

    Unfold();
    // The slot is changed directly, without the panel's buttons, which is enough to mark the deck
    // as changed.
    Slot(1)->SetAsRandom();
    EXPECT_TRUE(UserDataManager::Deck().HasChanges());
    // The button is pressed without the Fold helper, which would wait for the end of the slide and
    // hide when the write takes place.
    Menu()->OnPatternPanel_FoldButtonClick();
    EXPECT_TRUE(engine::Files::Exists(DeckFile())) << "written as the fold starts";
    // The write clears the mark, so a further fold without an edit has nothing to save.
    EXPECT_FALSE(UserDataManager::Deck().HasChanges());
}

TEST_F(PatternPanelTest, BrowsingAKindWithNothingToBuyIsRefusedWithItsToast) {
    SeedRecord();
    StartFolded();
    Unfold();
    // A fresh player collects nothing yet: every kind is mysterious.
    Menu()->OnBrowseGoldCollectionButtonClick();
    EXPECT_FALSE(Menu()->IsBrowserShown());
    EXPECT_TRUE(ToastShows("desc/refuse_collectionbrowse_allmysterious"));
}

// A player with a complete wood-and-gold pack and the money for it.
void RichWithACompletePack(odlet::GameCompletion& record, std::string& packID) {
    // Picks the first wood-and-gold pack not owned yet and collects all its shards, which makes it
    // complete but still to be bought. If there is none, packID is left as the caller passed it.
    for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
        if (pack.PackType() == odlet::PackTypeEnum::WoodAndGold && !record.OwnsPack(pack.ID())) {
            packID = pack.ID();
            for (int i = 0; i < int(pack.Patterns().size()); ++i) {
                // An offset carries one shard, a pack id with a pattern index, so a pack of five
                // patterns takes five of them, with indexes 0 to 4.
                odlet::CompletionOffset shard;
                shard.PatternPackShard = odlet::CollectedShard{pack.ID(), i};
                record.ApplyCompletionOffset(shard);
            }
            break;
        }
    odlet::CompletionOffset money;
    money.WoodOffset = 5000;
    money.GoldOffset = 5000;
    money.CoinOffset = 5000;
    record.ApplyCompletionOffset(money);
}

TEST_F(PatternPanelTest, ABoughtPackJoinsTheOwnedPacksAndTheFirstEmptySlotOnce) {
    std::string packID;
    SeedRecord([&packID](odlet::GameCompletion& record) {
        RichWithACompletePack(record, packID);
        record.UnlockNextSlot(false);
    });
    StartFolded();
    Unfold();
    // Stops here when the catalogue gave no suitable pack, before the browser is opened for it.
    ASSERT_FALSE(packID.empty());
    auto* preview = Panel()->GetCollectionPreview(odlet::PackTypeEnum::WoodAndGold);
    ASSERT_TRUE(preview->HasCompletePack());
    Menu()->OnBrowseWoodAndGoldCollectionButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }, 30));
    RunSeconds(0.5f);
    ASSERT_NE(Browser()->SelectedPack(), nullptr);
    EXPECT_EQ(Browser()->SelectedPack()->ID(), packID) << "complete packs come first";
    // Six entries come on top of the packs, so the total follows the number of packs one for one.
    EXPECT_EQ(Browser()->NbEntries(), 6 + int(Browser()->PackItems().size()));
    EXPECT_TRUE(Browser()->BuyLooksAvailable());

    odlet::GameCompletion& record = UserDataManager::GameCompletion();
    // Copied as plain numbers, because record refers to the live record that the purchase changes.
    int wood = record.WoodStock(), gold = record.GoldStock();
    // The price is read before the press, while the browser still shows the pack to be bought.
    int price = Browser()->PriceInWood();
    Menu()->OnBuyPatternPackButtonClick();
    EXPECT_TRUE(record.OwnsPack(packID));
    EXPECT_EQ(record.WoodStock(), wood - price);
    // A second set of numbers, taken after the purchase, against which the repeated press is
    // measured.
    int woodAfter = record.WoodStock(), goldAfter = record.GoldStock(), coinsAfter = record.CoinStock();
    EXPECT_LT(goldAfter, gold);
    // A second press while the browser slides away buys nothing more.
    Menu()->OnBuyPatternPackButtonClick();
    EXPECT_EQ(record.WoodStock(), woodAfter);
    EXPECT_EQ(record.GoldStock(), goldAfter);
    EXPECT_EQ(record.CoinStock(), coinsAfter);
    ASSERT_TRUE(RunUntil([] { return !Menu()->IsBrowserShown(); }, 60));
    // The new pack reaches its slot and its place only some time after the browser has closed.
    RunSeconds(1.6f);
    EXPECT_EQ(Saved(3).State, DeckItemStateEnum::Packed) << "the new pack takes the first empty slot";
    EXPECT_EQ(Saved(3).PatternPackID, packID);
    ASSERT_NE(OwnedPlace(packID), nullptr);
    EXPECT_TRUE(OwnedPlace(packID)->IsGreyed());
    EXPECT_FALSE(preview->HasCompletePack()) << "the last complete pack of its kind was bought";
    // The places are counted one by one, because GetOwnedPack returns a single place and would not
    // reveal a duplicate. A place may hold no pack, hence the null check.
    int places = 0;
    for (auto* sub : Owned()->SubCollections())
        for (auto* place : sub->OwnedPacks())
            if (place->Pack() && place->Pack()->ID() == packID) ++places;
    EXPECT_EQ(places, 1);
}

TEST_F(PatternPanelTest, TheBrowsersCarrouselPicturesEachCollectedShardByItsOwnPattern) {
    std::string packID;
    SeedRecord([&packID](odlet::GameCompletion& record) { RichWithACompletePack(record, packID); });
    StartFolded();
    Unfold();
    Menu()->OnBrowseWoodAndGoldCollectionButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }, 30));
    RunSeconds(1);
    const odlet::PatternPackSO* pack = Browser()->SelectedPack();
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->ID(), packID) << "the complete pack, every shard collected";
    // The carrousel has five images whatever the pack. With a pack of four patterns, images 0 to 3
    // carry a material and image 4 must have none.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* object = engine::SceneManager::Find(("CarrouselImage_" + std::to_string(i)).c_str());
        ASSERT_NE(object, nullptr) << i;
        auto* image = object->GetComponent<engine::Image>();
        if (i >= int(pack->Patterns().size())) {
            EXPECT_EQ(image->GetMaterial(), nullptr) << "no pattern " << i;
            continue;
        }
        ASSERT_NE(image->GetMaterial(), nullptr) << "shard " << i;
        // The material's name joins the pack id and the pattern, so a shard drawn with its
        // neighbour's pattern fails here even though it has a material.
        EXPECT_EQ(image->GetMaterial()->Name, pack->ID() + " " + pack->Patterns()[size_t(i)]) << "shard " << i;
    }
}

TEST_F(PatternPanelTest, ThePurchaseIsRefusedWithoutWoodAndGold) {
    std::string packID;
    SeedRecord([&packID](odlet::GameCompletion& record) {
        RichWithACompletePack(record, packID);
        odlet::CompletionOffset poor;
        // Offsets are added to the stocks, so the negated stock brings wood and gold to exactly 0.
        // This has to come after the money is given; the coins are left, so the refusal cannot
        // come from them.
        poor.WoodOffset = -record.WoodStock();
        poor.GoldOffset = -record.GoldStock();
        record.ApplyCompletionOffset(poor);
    });
    StartFolded();
    Unfold();
    Menu()->OnBrowseWoodAndGoldCollectionButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }, 30));
    RunSeconds(0.5f);
    EXPECT_FALSE(Browser()->BuyLooksAvailable());
    // The handler is called although the button looks unavailable: the refusal has to come from
    // the purchase itself, not only from the look of the button.
    Menu()->OnBuyPatternPackButtonClick();
    EXPECT_FALSE(UserDataManager::GameCompletion().OwnsPack(packID));
    EXPECT_TRUE(ToastShows("desc/refuse_buy_notenoughwoodandgold"));
    EXPECT_TRUE(Menu()->IsBrowserShown()) << "the browser stays open";
    // The back key closes the browser, and the menu stays.
    engine::Input::InjectBackKey();
    ASSERT_TRUE(RunUntil([] { return !Menu()->IsBrowserShown(); }, 60));
    EXPECT_NE(Menu(), nullptr);
}

// A special pack is shown and checked at its own price in coins: no wood,
// no gold, and a token held is neither shown nor spent.
TEST_F(PatternPanelTest, ASpecialPackCostsItsOwnPriceInCoinsAndNoToken) {
    std::string packID;
    int specialPrice = 0;
    SeedRecord([&](odlet::GameCompletion& record) {
        for (const odlet::PatternPackSO& pack : odlet::ConfigRegistry::PatternPackLibrary->Packs())
            if (pack.PackType() == odlet::PackTypeEnum::Special) {
                packID = pack.ID();
                // Kept from the catalogue, so that the browser's price is compared with the pack's
                // own and not with itself.
                specialPrice = pack.SpecialPrice();
                for (int i = 0; i < int(pack.Patterns().size()); ++i) {
                    odlet::CompletionOffset shard;
                    shard.PatternPackShard = odlet::CollectedShard{pack.ID(), i};
                    record.ApplyCompletionOffset(shard);
                }
                break;
            }
        odlet::CompletionOffset money;
        money.CoinOffset = 1000;
        // The token is given only to show that it stays unspent.
        money.PatternPackTokenOffset = 1;
        record.ApplyCompletionOffset(money);
    });
    StartFolded();
    Unfold();
    // Still 0 if the catalogue has no special pack, so this also covers the case where nothing was
    // seeded.
    ASSERT_GT(specialPrice, 0);
    Menu()->OnBrowseSpecialCollectionButtonClick();
    ASSERT_TRUE(RunUntil([] { return Menu()->IsBrowserShown(); }, 30));
    RunSeconds(0.5f);
    ASSERT_NE(Browser()->SelectedPack(), nullptr);
    EXPECT_EQ(Browser()->PriceInCoin(), specialPrice);
    EXPECT_FALSE(Browser()->HasEnoughToken()) << "a token does not pay for a special pack";
    EXPECT_FALSE(Browser()->Quote().ShowWood);
    EXPECT_FALSE(Browser()->Quote().ShowGold);
    EXPECT_TRUE(Browser()->Quote().ShowCoin);

    odlet::GameCompletion& record = UserDataManager::GameCompletion();
    // Both stocks are noted before the press: the coins must drop by the pack's price and the
    // tokens must not move.
    int coins = record.CoinStock(), tokens = record.PatternPackTokenStock();
    Menu()->OnBuyPatternPackButtonClick();
    EXPECT_TRUE(record.OwnsPack(packID));
    EXPECT_EQ(record.CoinStock(), coins - specialPrice);
    EXPECT_EQ(record.PatternPackTokenStock(), tokens);
}

} // namespace
} // namespace menu_test
