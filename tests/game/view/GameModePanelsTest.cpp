// The mode panels: the level's percentage and tip, the lock of an unlimited
// mode, the token panel's tip; and headless, the unlimited button's lock and
// for-ever look and the token panel's offers, tier and stock.
#include "game/view/GameModePanels.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameModePanelRules.h"
#include "game/view/ShopVirtualMoneyBuyButtonUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/GameConfigSO.h"
#include "progress/VirtualMoneyPurchaseSO.h"
#include "tests/support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace odlet {
namespace {

namespace rules = game_mode_panels;

// --- texts -----------------------------------------------------------------------------------

TEST(GameModeTextsTest, TheXPShowsItsWholePercent) {
    // The percentage is cut, not rounded, so 0.999 stays at 99% and only a full level reads 100%.
    // The float 0.29f lies just under 0.29: its exact product with 100 is 28.999999, which a bare
    // cut would show as 28, so the conversion has to absorb that error. Values outside 0 to 1 are
    // clamped.
    struct Case {
        float Progress;
        const char* Text;
    };
    for (Case c : {Case{0.578f, "57%"}, Case{0.57f, "57%"}, Case{0.29f, "29%"}, Case{0, "0%"}, Case{0.999f, "99%"},
                   Case{1, "100%"}, Case{-0.2f, "0%"}, Case{1.7f, "100%"}})
        EXPECT_EQ(rules::PercentText(c.Progress), c.Text) << c.Progress;
}

TEST(GameModeTextsTest, ACompleteLevelSaysWhyItsGamesBringNoMore) {
    using T = rules::LevelTipEnum;
    struct Case {
        bool Complete, Platinum, NormalObjective;
        T Tip;
        const char* Key;
    };
    // The rows fix the order of the checks. An incomplete level gives no tip even with platinum,
    // platinum then wins over the objective, and only a complete level without platinum looks at
    // NormalObjective.
    const Case cases[] = {
        {false, true, true, T::None, ""},
        {true, true, true, T::PlatinumReached, "tip/platinium_level_reached"},
        {true, false, true, T::NoObjectiveValidation, "tip/level_complete_no_objectivevalidation"},
        {true, false, false, T::NoRewards, "tip/level_complete_no_rewards"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::LevelTipOf(c.Complete, c.Platinum, c.NormalObjective), c.Tip);
        EXPECT_STREQ(rules::LevelTipKey(c.Tip), c.Key);
    }
}

// Holding exactly the required deck size opens the mode. The stock counts as full from the maximum
// upwards, so 4 tokens out of 3 still give the full tip instead of an offer to buy.
TEST(GameModeTextsTest, AModeIsLockedBelowItsDeckSizeAndTheTokenTipSaysWhenTheStockIsFull) {
    EXPECT_TRUE(rules::IsModeLocked(5, 6));
    EXPECT_FALSE(rules::IsModeLocked(6, 6));
    EXPECT_FALSE(rules::IsModeLocked(7, 6));
    EXPECT_STREQ(rules::BuyMoreTipKey(0, 3), "tip/buy_more_token");
    EXPECT_STREQ(rules::BuyMoreTipKey(3, 3), "tip/max_gamemode_token_reached");
    EXPECT_STREQ(rules::BuyMoreTipKey(4, 3), "tip/max_gamemode_token_reached");
}

// --- the panels, headless ----------------------------------------------------------------------

class GameModePanelsViewTest : public testing_support::HeadlessSceneTest {
protected:
    // The registry receives pointers to the fixture's own objects, not copies, so a test can still
    // change a rule after this and the views built later will see it.
    void SetUp() override {
        OpenScene("Modes");
        ConfigRegistry::Settings = &settings;
        ConfigRegistry::GameConfig = &rules;
        // AFullTokenStockShowsTheStockFullTipAndAnAlertBumpsTheStock fills the stock to exactly
        // this number.
        rules.NbMaxGameModeToken = 3;
        record = std::make_unique<GameCompletion>();
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>()->GetTransform();
        AddHost();
        // Prices run 10, 20, 30, 40, so the tiers can be told apart. All are placed before
        // MakeTokenPanel takes their addresses; adding one after that could move the vector's
        // storage and leave the buttons with dangling pointers.
        for (int i = 0; i < 4; ++i)
            tiers.emplace_back(
                "tier" + std::to_string(i), VirtualMoneyTypeEnum::Gold, 10 * (i + 1),
                std::vector<VirtualMoneyPayout>{{VirtualMoneyPayoutType::GameModeToken_UnlimitedTime, 1}});
        coin = VirtualMoneyPurchaseSO("coin", VirtualMoneyTypeEnum::Coin, 30, {});
    }
    // The base teardown runs while the registry is still filled, so whatever it ends can still
    // read the configuration. The pointers are cleared afterwards because the objects behind them
    // die with the fixture and the registry outlives it.
    void TearDown() override {
        HeadlessSceneTest::TearDown();
        ConfigRegistry::Settings = nullptr;
        ConfigRegistry::GameConfig = nullptr;
    }

    // Labels start with no text, so any wording a test reads was written by the controller under
    // test.
    engine::TextLabel* Label(const char* name) {
        return UIBuilder::CreateLabel(name, canvas, UIPlacement::Centered({0, 0}, {300, 80}), "", 40,
                                      engine::TextAnchorEnum::MiddleCenter, {1, 1, 1, 1});
    }
    engine::GameObject* Object(const char* name) { return UIBuilder::CreateRect(name, canvas, {})->GetGameObject(); }

    // Each call overwrites lastButtonViews. A test that makes two buttons has to copy the views of
    // the first before it makes the second.
    UnlimitedGameModeButtonUIController* MakeButton(GameModeEnum mode) {
        UnlimitedGameModeButtonUIController::Views v;
        v.LockText = Label("Lock");
        v.TitleText = Label("Title");
        v.StockPanel = Object("StockPanel");
        v.InfinityImage = Object("Infinity");
        v.StockText = Label("Stock");
        v.GetMoreTokenButton = Object("GetMore");
        lastButtonViews = v;
        return Object("Button")->AddComponent<UnlimitedGameModeButtonUIController>(v, mode, record.get());
    }

    // Builds the panel with both item groups, time and flip, each with one tiered button and one
    // coin button. The two coin buttons share the same purchase and the two tiered ones the same
    // tiers, so tests tell the groups apart by which items panel is active.
    BuyGameModePanelUIController* MakeTokenPanel() {
        BuyGameModePanelUIController::Views v;
        std::vector<const VirtualMoneyPurchaseSO*> tierPointers;
        // The loop goes by reference, so the pointers lead to the fixture's own tiers and a test
        // can compare a button's purchase with an address such as &tiers[0].
        for (const VirtualMoneyPurchaseSO& tier : tiers) tierPointers.push_back(&tier);
        v.UnlimitedTimeItemsPanel = Object("TimeItems");
        v.UnlimitedFlipItemsPanel = Object("FlipItems");
        v.UnlimitedTimeForGoldBuyButton = ShopMultiVirtualMoneyBuyButtonUIController::Create(
            canvas, "Gold", UIPlacement::Centered({0, 0}, {300, 120}), tierPointers);
        v.UnlimitedTimeForCoinBuyButton = ShopVirtualMoneyBuyButtonUIController::Create(
            canvas, "Coin", UIPlacement::Centered({0, 0}, {300, 120}), &coin);
        v.UnlimitedFlipForWoodBuyButton = ShopMultiVirtualMoneyBuyButtonUIController::Create(
            canvas, "Wood", UIPlacement::Centered({0, 0}, {300, 120}), tierPointers);
        v.UnlimitedFlipForCoinBuyButton = ShopVirtualMoneyBuyButtonUIController::Create(
            canvas, "Coin2", UIPlacement::Centered({0, 0}, {300, 120}), &coin);
        v.StockText = Label("Stock");
        v.BuyMoreGamesText = Label("BuyMore");
        v.PlayTokenText = Label("PlayToken");
        v.PlayTokenImage = UIBuilder::CreateImage("PlayTokenImage", canvas, {}, {1, 1, 1, 1});
        v.PlayText = Label("Play");
        v.PlayForeverPanel = Object("Forever");
        engine::RectTransform* rect =
            UIBuilder::CreateRect("TokenPanel", canvas, UIPlacement::Centered({0, 0}, {900, 1100}));
        auto* panel = rect->GetGameObject()->AddComponent<BuyGameModePanelUIController>(v, record.get());
        // The panel starts hidden, and tests open it by running DoDisplayPanel on the host object,
        // not on the panel itself.
        rect->GetGameObject()->SetActive(false);
        return panel;
    }

    UnlimitedGameModeButtonUIController::Views lastButtonViews;
    SettingsSO settings;
    // Within the fixture and its tests this name hides the namespace alias of the same name, so
    // rules. means this config while rules:: in the tests above means the game_mode_panels
    // functions.
    GameConfigSO rules;
    // Owned here and lent to buttons and panels as a raw pointer. Tests that need tokens in stock
    // put them in through ApplyCompletionOffset before building the panel.
    std::unique_ptr<GameCompletion> record;
    engine::Transform* canvas = nullptr;
    std::vector<VirtualMoneyPurchaseSO> tiers;
    VirtualMoneyPurchaseSO coin;
};

TEST_F(GameModePanelsViewTest, AModeTheDeckIsTooSmallForShowsItsLockWithTheSizeItNeeds) {
    // No filled deck slot here.
    rules.NbMinDeckItemToPlayUnlimitedFlip = 6;
    // With an empty deck, the flip mode compares 0 with 6 and locks, while the time mode compares
    // 0 with 0 and stays open, since reaching the minimum is enough.
    rules.NbMinDeckItemToPlayUnlimitedTime = 0;
    UnlimitedGameModeButtonUIController* flip = MakeButton(GameModeEnum::UnlimitedFlip);
    UnlimitedGameModeButtonUIController::Views flipViews = lastButtonViews;
    UnlimitedGameModeButtonUIController* time = MakeButton(GameModeEnum::UnlimitedTime);
    UnlimitedGameModeButtonUIController::Views timeViews = lastButtonViews;
    EXPECT_TRUE(flip->IsLocked());
    EXPECT_FALSE(time->IsLocked());
    EXPECT_TRUE(flipViews.LockText->GetGameObject()->ActiveSelf());
    // Only the digit is searched for, so the sentence around it can be reworded without breaking
    // the test.
    EXPECT_NE(flipViews.LockText->GetText().find('6'), std::string::npos) << flipViews.LockText->GetText();
    EXPECT_EQ(flipViews.TitleText->GetColor(), settings.Color_DarkText_Disabled);
    EXPECT_FALSE(timeViews.LockText->GetGameObject()->ActiveSelf());
    EXPECT_EQ(timeViews.TitleText->GetColor(), settings.Color_DarkText);
}

TEST_F(GameModePanelsViewTest, AModeOpenForEverShowsTheInfinityAndNoTokenStockNorGetMore) {
    // No unlock is set up here: with a fresh record and the config's defaults, this mode already
    // counts as open for ever.
    UnlimitedGameModeButtonUIController* button = MakeButton(GameModeEnum::UnlimitedTime);
    button->RefreshView();
    const UnlimitedGameModeButtonUIController::Views& v = lastButtonViews;
    // The stock panel stays visible; inside the same look, the infinity image takes the place of
    // the number.
    EXPECT_TRUE(v.StockPanel->ActiveSelf());
    EXPECT_TRUE(v.InfinityImage->ActiveSelf());
    EXPECT_FALSE(v.StockText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(v.GetMoreTokenButton->ActiveSelf());
}

TEST_F(GameModePanelsViewTest, TheTokenPanelOfAModeOpenForEverSellsNothingAndShowsItsStock) {
    BuyGameModePanelUIController* panel = MakeTokenPanel();
    host->StartRoutine(panel->DoDisplayPanel(GameModeEnum::UnlimitedTime, 0));
    app->RunFrames(30);
    EXPECT_EQ(panel->ChosenGameMode(), GameModeEnum::UnlimitedTime);
    const BuyGameModePanelUIController::Views& v = panel->GetViews();
    EXPECT_TRUE(v.UnlimitedTimeItemsPanel->ActiveSelf());
    EXPECT_FALSE(v.UnlimitedFlipItemsPanel->ActiveSelf());
    // The tiered button is a different type from the coin button, and a braced list needs a single
    // element type, so the first pointer is cast to their common base.
    for (ShopVirtualMoneyBuyButtonUIController* button :
         {static_cast<ShopVirtualMoneyBuyButtonUIController*>(v.UnlimitedTimeForGoldBuyButton),
          v.UnlimitedTimeForCoinBuyButton})
        EXPECT_FALSE(button->GetViews().BuyButton->Interactable) << "a mode open for ever sells no token";
    EXPECT_TRUE(v.PlayForeverPanel->ActiveSelf());
    EXPECT_FALSE(v.PlayTokenText->GetGameObject()->ActiveSelf());
    // The count is still written out for a mode that needs no tokens, and a fresh record holds
    // none.
    EXPECT_EQ(v.StockText->GetText(), "0");
    // Rank 0 has no tier below it: the first tier, not none.
    EXPECT_EQ(v.UnlimitedTimeForGoldBuyButton->PurchaseIndex(), 0);
    // Compares addresses, which shows that the button points at the fixture's tier and not at an
    // equal copy.
    EXPECT_EQ(v.UnlimitedTimeForGoldBuyButton->VirtualMoneyPurchase(), &tiers[0]);
}

TEST_F(GameModePanelsViewTest, AFullTokenStockShowsTheStockFullTipAndAnAlertBumpsTheStock) {
    CompletionOffset offset;
    // Three tokens against the maximum of 3 set in SetUp is the exact edge at which the stock
    // becomes full.
    offset.UnlimitedFlipOffset = 3;
    record->ApplyCompletionOffset(offset);
    BuyGameModePanelUIController* panel = MakeTokenPanel();
    host->StartRoutine(panel->DoDisplayPanel(GameModeEnum::UnlimitedFlip, 0));
    app->RunFrames(30);
    const BuyGameModePanelUIController::Views& v = panel->GetViews();
    EXPECT_EQ(v.StockText->GetText(), "3");
    EXPECT_TRUE(v.UnlimitedFlipItemsPanel->ActiveSelf());
    EXPECT_FALSE(v.UnlimitedTimeItemsPanel->ActiveSelf());
    // This is the displayed sentence, not the key, so the test also covers the step from the tip's
    // key to its text.
    EXPECT_EQ(v.BuyMoreGamesText->GetText(), "You hold as many tokens as you can");
    panel->AlertNotEnoughToken();
    // Looks for a running tween right after the alert, before any frame passes, so the bump must
    // start within the call itself.
    EXPECT_GT(engine::TweenManager::NbActiveTweens(v.StockText->GetTransform()), 0);
    app->RunFrames(40);
    // The comparison is exact, so the tween has to land on its end value; a scale left at 0.999
    // would fail and would add up over repeated alerts.
    EXPECT_EQ(v.StockText->GetTransform()->LocalScale().x, 1) << "the bump ends where it began";
}

TEST_F(GameModePanelsViewTest, ATieredButtonTakesItsLastTierPastTheEndAndNoneBelowZero) {
    BuyGameModePanelUIController* panel = MakeTokenPanel();
    ShopMultiVirtualMoneyBuyButtonUIController* gold = panel->GetViews().UnlimitedTimeForGoldBuyButton;
    // Only four tiers exist, so index 12 falls back to the last one, priced 40. A negative index
    // is not clamped to the first tier but leaves the button with no purchase at all.
    gold->SetPurchaseIndex(12);
    EXPECT_EQ(gold->VirtualMoneyPurchase(), &tiers.back());
    gold->SetPurchaseIndex(-1);
    EXPECT_EQ(gold->VirtualMoneyPurchase(), nullptr);
    // Refreshing with no purchase must not read a price: the button is disabled and its price
    // label hidden instead.
    gold->RefreshView(false, true, false);
    EXPECT_FALSE(gold->GetViews().BuyButton->Interactable) << "no tier, nothing to buy";
    EXPECT_FALSE(gold->GetViews().PriceText->GetGameObject()->ActiveSelf());
    gold->OnBuyButtonClick(); // nothing to buy and no purchase controller: nothing happens
}

} // namespace
} // namespace odlet
