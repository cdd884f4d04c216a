// One tour of every panel of the menu and of the game screen's panels, in a
// real window (under Xvfb), by taps where a player's finger would land: a
// returning player with one gift of each kind waiting, a ready wood chest
// and a complete pack to buy sees each gift revealed, opens the chest, buys
// the pack and finds it in the deck, opens the shop in each of its views,
// the settings, the rating, the objective card and its reload panel, then on
// the game screen the mode choice, the mode-token panel, the booster preview,
// the quit confirmation and each notice. Every stop is photographed into the
// build folder's screenshots/ as menu_tour_NN_<what>.png, and a pixel check
// shows that the panel really is on screen.
#include "core/savedata/UserDataManager.h"
#include "core/startup/SceneNames.h"
#include "core/widgets/ConfirmQuitPanelUIController.h"
#include "core/widgets/UIBuilder.h"
#include "engine/base/Random.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TextLabel.h"
#include "game/view/GameScreenStyle.h"
#include "game/view/GameUIController.h"
#include "game/view/VisualNotificationPanelUIController.h"
#include "menu/view/BrowseCollectionPanelUIController.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuEffectsUIController.h"
#include "menu/view/MenuSlideInPanels.h"
#include "menu/view/PatternPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "tests/app/MenuWindowSteps.h"
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using engine::Vec2;
using window_run::MeanOf;
using window_run::Near;
using window_run::Shade;
namespace style = odlet::game_style;

Shade ShadeOf(engine::Color c) { return {c.r, c.g, c.b}; }

class MenuTourWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-tour-window");
        engine::Random::SeedAll(4242);
        AcceptTermsAndDeclineGamesService();
        ASSERT_TRUE(SeedPlayer([this](odlet::GameCompletion& record) {
            std::string gifted = window_run::SeedOneGiftOfEachKind(record);
            _packID = window_run::SeedACompletePackToBuy(record, gifted);
            window_run::SeedAReadyWoodChest(record);
            // The game screen's lessons are learnt: its panels come as they do for any player.
            odlet::Tutorial& tutorial = record.Tuto();
            tutorial.HasLearnedAboutOdletRush = tutorial.HasLearnedAboutCrazyFlip = true;
            tutorial.HasLearnedAboutTemporaryFlip = tutorial.HasBeenRemindedOfFlip = true;
        }));
        StartTheGame("menu_tour_", SteadyClock());
    }

    // The next stop of the tour, photographed as NN_<what>.
    const engine::CapturedImage& Stop(const std::string& what) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d_", ++_stop);
        const engine::CapturedImage& image = CheckedPhotograph(number + what);
        EXPECT_FALSE(image.IsEmpty()) << what;
        return image;
    }

    void RunSeconds(float seconds) { app->RunFrames(int(seconds * 60 + 0.5f)); }
    // A tap on a control of the menu that opens the shop, and the shop photographed once it has slid in.
    const engine::CapturedImage& ShopFrom(const char* control, const std::string& what) {
        Tap(control);
        EXPECT_TRUE(app->RunUntil([] { return Menu()->IsShopOpen(); }, 60)) << control;
        RunSeconds(0.8f);
        return Stop(what);
    }
    bool WaitShown(const char* name, int frames = 600) {
        return app->RunUntil([name] { return IsShown(name); }, frames);
    }
    bool WaitMenuGate() { return window_run::ReachMenuGate(*app, 900); }

    // The mean colour of a named control in a photograph.
    static Shade MeanOfControl(const engine::CapturedImage& image, const char* name) {
        Vec2 low, high;
        EXPECT_TRUE(window_run::RectOf(name, low, high));
        return MeanOf(image, low, high);
    }
    // The share of a window rectangle's pixels that changed clearly between two photographs.
    static float ChangedShare(const engine::CapturedImage& a, const engine::CapturedImage& b, Vec2 low, Vec2 high) {
        int changed = 0, n = 0;
        for (int y = std::max(0, int(low.y)); y < std::min(a.Height, int(high.y)); ++y)
            for (int x = std::max(0, int(low.x)); x < std::min(a.Width, int(high.x)); ++x, ++n) {
                Shade p = MeanOf(a, {float(x), float(y)}, {float(x + 1), float(y + 1)});
                Shade q = MeanOf(b, {float(x), float(y)}, {float(x + 1), float(y + 1)});
                if (Difference(p, q) > 0.15f) ++changed;
            }
        return n ? float(changed) / float(n) : 0;
    }
    static float Difference(Shade a, Shade b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    static engine::GameObject* ChildOf(const char* parent, const char* child) {
        engine::GameObject* object = engine::SceneManager::Find(parent);
        engine::Transform* found = object ? object->GetTransform()->FindChild(child) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }

    std::string _packID;
    int _stop = 0;
};

TEST_F(MenuTourWindowTest, AReturningPlayerTapsThroughEveryPanelOfTheMenuAndTheGameScreen) {
    const Shade paper = ShadeOf(style::Paper);
    ASSERT_TRUE(window_run::ReachScene(*app, odlet::SceneNames::Menu, 900));

    // --- the gifts, one of each kind, each step photographed ---
    window_run::RevealEveryGift(*app, {"default", "level", "shard", "pack", "shard-choice"},
                                [this](const std::string& name) -> const engine::CapturedImage& { return Stop(name); });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitMenuGate());
    EXPECT_TRUE(odlet::UserDataManager::GameCompletion().GiftCollection().Gifts().empty());
    RunSeconds(1.5f);
    const engine::CapturedImage& menu = Stop("menu");
    EXPECT_TRUE(window_run::PixelNear(menu, {10, 10}, window_run::ToRgb(odlet::UIColors::Background), 10));

    // --- the objective card, its reload panel ---
    EXPECT_TRUE(IsShown("ObjectiveCard"));
    const engine::CapturedImage& objective = Stop("objective-card");
    Vec2 low, high;
    ASSERT_TRUE(window_run::RectOf("ObjectiveCard", low, high));
    EXPECT_TRUE(Near(MeanOf(objective, low + Vec2{8, 8}, low + Vec2{20, 20}), paper, 0.08f)) << "the card's paper";
    Tap("ReloadObjectiveButton");
    ASSERT_TRUE(app->RunUntil([] { return Menu()->IsReloadObjectivePanelShown(); }, 120));
    RunSeconds(0.7f);
    const engine::CapturedImage& reload = Stop("objective-reload");
    auto* reloadCard = engine::SceneManager::Find("ReloadObjectiveCard")->GetComponent<engine::RectTransform>();
    EXPECT_GT(window_run::PixelOf(reload, reloadCard, {-400, 0}).r, 0.85f) << "the reload panel's card";
    Tap("CancelReloadObjectiveButton");
    ASSERT_TRUE(WaitMenuGate());
    RunSeconds(0.5f);

    // --- a chest opened: the ready wood chest flies its wood into the counter ---
    int wood = odlet::UserDataManager::GameCompletion().WoodStock();
    Tap("WoodChestButton");
    RunSeconds(0.7f);
    _photographer->EffectPicture = Menu()->Panels().Effects->RenderTexture();
    Stop("chest-wood-flying");
    EXPECT_GT(_photographer->EffectPixelsDrawn, 50) << "the effect camera drew the flying wood";
    ASSERT_TRUE(WaitMenuGate());
    RunSeconds(0.5f);
    Stop("chest-opened");
    EXPECT_GT(odlet::UserDataManager::GameCompletion().WoodStock(), wood);
    EXPECT_EQ(Menu()->Panels().Chests->Chest(odlet::VirtualMoneyTypeEnum::Wood)->State(), odlet::ChestStateEnum::Empty);

    // --- a pack bought in the browser and placed in the deck's empty slot ---
    Tap("PatternPanelFoldButton");
    ASSERT_TRUE(app->RunUntil(
        [] { return Menu()->Panels().PatternPanel->State() == odlet::PatternPanelStateEnum::Unfold_Collection; }, 120));
    RunSeconds(0.5f);
    const engine::CapturedImage& unfolded = Stop("pattern-panel");
    int w = engine::Screen::Width(), h = engine::Screen::Height();
    EXPECT_TRUE(Near(MeanOf(unfolded, {w * 0.22f, h * 0.96f}, {w * 0.24f, h * 0.98f}), paper, 0.06f))
        << "the collection's paper";
    // The level's gift opened a slot, the pack's gift filled one: the first empty one takes the pack.
    const auto& slots = odlet::UserDataManager::Deck().DeckItems;
    auto empty = std::find_if(slots.begin(), slots.end(),
                              [](const auto& slot) { return slot.State == odlet::DeckItemStateEnum::Empty; });
    ASSERT_NE(empty, slots.end()) << "an empty slot for the pack";
    size_t slot = size_t(empty - slots.begin());
    std::string slotName = "DeckItem_" + std::to_string(slot);
    Shade emptySlot = MeanOfControl(unfolded, slotName.c_str());
    Tap("BrowseButton_WoodAndGold");
    ASSERT_TRUE(app->RunUntil([] { return Menu()->IsBrowserShown(); }, 60));
    RunSeconds(1);
    const engine::CapturedImage& browser = Stop("browser");
    EXPECT_FALSE(Near(MeanOfControl(browser, "SelectedPreview"), paper, 0.05f)) << "the pack's picture";
    ASSERT_NE(Menu()->Panels().BrowseCollection->SelectedPack(), nullptr);
    EXPECT_EQ(Menu()->Panels().BrowseCollection->SelectedPack()->ID(), _packID);
    Tap("BuyPatternPackButton");
    EXPECT_TRUE(odlet::UserDataManager::GameCompletion().OwnsPack(_packID));
    ASSERT_TRUE(app->RunUntil([] { return !Menu()->IsBrowserShown(); }, 60));
    RunSeconds(1.7f);
    const engine::CapturedImage& bought = Stop("pack-placed");
    EXPECT_EQ(odlet::UserDataManager::Deck().DeckItems[slot].PatternPackID, _packID);
    EXPECT_GT(Difference(MeanOfControl(bought, slotName.c_str()), emptySlot), 0.09f) << "the slot shows the new pack";
    Tap("PatternPanelFoldButton");
    ASSERT_TRUE(app->RunUntil(
        [] { return Menu()->Panels().PatternPanel->State() == odlet::PatternPanelStateEnum::Fold_DeckOnly; }, 120));
    ASSERT_TRUE(WaitMenuGate());

    // --- the shop, from its button: every section ---
    const engine::CapturedImage& shop = ShopFrom("ShopButton", "shop-all");
    ASSERT_TRUE(Menu()->IsShopOpen());
    EXPECT_TRUE(IsShown("ShopSkipperStockPanel"));
    EXPECT_TRUE(IsShown("BoosterPanel"));
    EXPECT_TRUE(Near(MeanOfControl(shop, "ShopSkipperStockPanel"), ShadeOf(style::PaperShade), 0.15f))
        << "the skipper section's card";
    engine::GameObject* close = ChildOf("HeaderPanel", "CloseButton");
    ASSERT_NE(close, nullptr);
    TapAt(CentreOf(close));
    // The shop's backdrop takes the taps until the shop has slid away.
    ASSERT_TRUE(app->RunUntil([] { return !Menu()->IsShopOpen() && !IsShown("ShopPanel"); }, 120));
    ASSERT_TRUE(WaitMenuGate());

    // The strip with no skipper left opens the skippers alone.
    window_run::SetSkippers(0);
    RunSeconds(0.2f);
    const engine::CapturedImage& skippers = ShopFrom("SkipperStockPanel", "shop-skippers-only");
    ASSERT_TRUE(Menu()->IsShopOpen());
    EXPECT_FALSE(IsShown("HeaderPanel"));
    EXPECT_FALSE(IsShown("BoosterPanel"));
    EXPECT_GT(window_run::PixelAt(skippers, CentreOf("ShopSkipperStockPanel") + Vec2{0, 120}).r, 200)
        << "the skipper section's light card";
    engine::GameObject* refill = engine::SceneManager::Find("RefillSkipperItem");
    ASSERT_NE(refill, nullptr);
    TapAt(CentreOf(refill->GetComponentInChildren<engine::Button>()->GetGameObject()));
    ASSERT_TRUE(app->RunUntil([] { return !Menu()->IsShopOpen() && !IsShown("ShopPanel"); }, 120))
        << "the refill closes the skippers' shop";
    ASSERT_TRUE(WaitMenuGate());

    // --- the settings, then the rating ---
    Tap("SettingsButton");
    odlet::SettingsPanelUIController* settings = Menu()->Panels().Settings;
    ASSERT_TRUE(app->RunUntil(
        [settings] { return std::abs(settings->Content()->AnchoredPosition.y - settings->ShownY()) < 0.5f; }, 600));
    RunSeconds(0.3f);
    const engine::CapturedImage& panel = Stop("settings");
    EXPECT_TRUE(window_run::PixelNear(panel, CentreOf("CloseSettingsButton") + Vec2{0, 22},
                                      window_run::ToRgb(style::Coral), 20));
    EXPECT_TRUE(Near(MeanOfControl(panel, "StorePageButton"), ShadeOf(style::Coral), 0.2f));
    Tap("CloseSettingsButton");
    ASSERT_TRUE(app->RunUntil([settings] { return !settings->GetGameObject()->ActiveSelf(); }, 600));
    // The rating is asked by the menu itself at its moment: shown here as it would be.
    odlet::RateGamePanelUIController* rating = Menu()->Panels().RateGame;
    rating->DisplayPanel();
    ASSERT_TRUE(app->RunUntil(
        [rating] { return std::abs(rating->Content()->AnchoredPosition.y - rating->ShownY()) < 0.5f; }, 600));
    const engine::CapturedImage& rate = Stop("rating");
    EXPECT_TRUE(window_run::PixelNear(rate, CentreOf("Star3"), window_run::ToRgb(style::Sun), 24));
    Tap("CancelRateButton");
    ASSERT_TRUE(app->RunUntil([rating] { return !rating->GetGameObject()->ActiveSelf(); }, 600));
    ASSERT_TRUE(WaitMenuGate());

    // --- the game screen: the mode choice and the mode-token panel ---
    Tap("PlayButton");
    ASSERT_TRUE(window_run::ReachScene(*app, odlet::SceneNames::Game, 900));
    ASSERT_TRUE(WaitShown("ChooseGameModePanel", 900));
    RunSeconds(0.7f);
    const engine::CapturedImage& modes = Stop("mode-choice");
    EXPECT_TRUE(Near(MeanOfControl(modes, "ChooseNormalModeButton"), paper, 0.2f)) << "the mode buttons' paper";
    engine::GameObject* more = ChildOf("ChooseUnlimitedTimeModeButton", "StockPanel");
    engine::Transform* plus = more ? more->GetTransform()->FindChild("GetMoreTokenButton") : nullptr;
    if (plus && plus->GetGameObject()->ActiveInHierarchy())
        TapAt(CentreOf(plus->GetGameObject()));
    else
        Screen()->OnGetMoreUnlimitedTimeTokenButtonclick(); // the modes are open for ever: no "+" to tap
    ASSERT_TRUE(WaitShown("BuyGameModePanel"));
    RunSeconds(0.8f);
    const engine::CapturedImage& tokens = Stop("mode-tokens");
    EXPECT_TRUE(IsShown("UnlimitedTimeItemsPanel"));
    EXPECT_TRUE(IsShown("PlayForeverPanel")) << "the modes are open for ever";
    EXPECT_TRUE(Near(MeanOfControl(tokens, "PlayForeverPanel"), ShadeOf(style::PaperShade), 0.15f))
        << "the for-ever card";
    engine::Input::InjectBackKey();
    ASSERT_TRUE(app->RunUntil([] { return !IsShown("BuyGameModePanel"); }, 120));
    ASSERT_TRUE(WaitShown("ChooseGameModePanel"));
    RunSeconds(0.5f);

    // --- the booster preview, and the shop's boosters from it ---
    Tap("ChooseNormalModeButton");
    ASSERT_TRUE(WaitShown("PreviewBoosterPanel"));
    RunSeconds(0.7f);
    const engine::CapturedImage& preview = Stop("booster-preview");
    EXPECT_TRUE(Near(MeanOfControl(preview, "HintBoosterPanel"), ShadeOf(style::PaperShade), 0.2f));
    // The shop button keeps its distance from the caption, and the badge between them from both.
    for (const char* language : {"en", "fr"}) {
        ASSERT_TRUE(engine::Localization::Main().SetCurrentLanguageCode(language));
        app->RunFrames(2);
        float scale = float(engine::Screen::Height()) / 1920;
        Vec2 captionLow, captionHigh, shopLow, shopHigh;
        ASSERT_TRUE(window_run::RectOf("BoostersCaption", captionLow, captionHigh));
        ASSERT_TRUE(window_run::RectOf("GetMoreBoosterButton", shopLow, shopHigh));
        auto* caption = engine::SceneManager::Find("BoostersCaption")->GetComponent<engine::TextLabel>();
        float captionEnd = captionLow.x + caption->PreferredSize().x * scale;
        EXPECT_GE(shopLow.x - captionEnd, 60 * scale) << language;
        if (IsShown("FreeBoosterPanel")) {
            Vec2 badgeLow, badgeHigh;
            ASSERT_TRUE(window_run::RectOf("FreeBoosterPanel", badgeLow, badgeHigh));
            EXPECT_GE(badgeLow.x - captionEnd, 20 * scale) << language;
            EXPECT_GE(shopLow.x - badgeHigh.x, 20 * scale) << language;
        }
    }
    engine::Localization::Main().SetCurrentLanguageCode("en");
    app->RunFrames(2);
    Tap("GetMoreBoosterButton");
    ASSERT_TRUE(app->RunUntil([] { return IsShown("ShopPanel"); }, 120));
    RunSeconds(0.8f);
    const engine::CapturedImage& boosters = Stop("shop-boosters");
    EXPECT_TRUE(IsShown("BoosterPanel"));
    EXPECT_FALSE(IsShown("ShopSkipperStockPanel"));
    EXPECT_TRUE(Near(MeanOfControl(boosters, "HeaderPanel"), ShadeOf(style::Coral), 0.3f)) << "the shop's header";
    window_run::CloseShop(*app);
    ASSERT_TRUE(app->RunUntil([] { return !IsShown("ShopPanel"); }, 120));
    Tap("ValidatePreviewBoosterButton");
    ASSERT_TRUE(app->RunUntil([] { return Screen() && Screen()->IsListening(); }, 900)) << "the game starts";
    RunSeconds(1.2f);

    // --- the quit confirmation, by the pause panel ---
    Tap("PauseButton");
    ASSERT_TRUE(WaitShown("PausePanel"));
    RunSeconds(0.6f);
    Tap("AbandonButton");
    ASSERT_TRUE(WaitShown("ConfirmQuitPanel"));
    auto* confirm = engine::SceneManager::Find("ConfirmQuitPanel")->GetComponent<odlet::ConfirmQuitPanelUIController>();
    ASSERT_TRUE(app->RunUntil(
        [confirm] { return std::abs(confirm->Panel()->AnchoredPosition.y - confirm->ShownY()) < 0.5f; }, 600));
    const engine::CapturedImage& quit = Stop("confirm-quit");
    EXPECT_TRUE(
        window_run::PixelNear(quit, CentreOf("ConfirmQuitButton") + Vec2{0, 24}, window_run::ToRgb(style::Coral), 20));
    Tap("CancelQuitButton");
    ASSERT_TRUE(app->RunUntil([] { return !IsShown("ConfirmQuitPanel"); }, 300));
    Tap("ResumeButton");
    ASSERT_TRUE(app->RunUntil([] { return Screen()->IsListening(); }, 300));
    RunSeconds(0.5f);

    // --- each notice, caught as it rises ---
    odlet::VisualNotificationPanelUIController* notices = Screen()->ScreenPanels().Notices;
    ASSERT_NE(notices, nullptr);
    struct Notice {
        const char* What;
        const char* Panel;
        std::function<void()> Raise;
        float After;
    };
    using T = odlet::VisualNotificationTypeEnum;
    const Notice each[] = {
        {"notice-minus-one-flip", "MinusOneFlipNotice", [notices] { notices->Notify(T::MinusOneFlip); }, 0.3f},
        {"notice-reload-flip", "ReloadFlipNotice", [notices] { notices->Notify(T::ReloadFlip); }, 0.3f},
        {"notice-no-more-flip", "NoMoreFlipNotice", [notices] { notices->Notify(T::NoMoreFlip); }, 0.12f},
        {"notice-no-more-booster", "NoMoreBoosterNotice",
         [notices] { notices->NotifyNoMoreBooster(odlet::BoosterTypeEnum::Hint); }, 0.12f},
    };
    for (const Notice& notice : each) {
        SCOPED_TRACE(notice.What);
        RunSeconds(1.5f); // the one before has faded
        // A copy: the next photograph takes the photographer's frame.
        engine::CapturedImage before = CheckedPhotograph(std::string("before_") + notice.What);
        Vec2 low, high;
        notice.Raise();
        RunSeconds(notice.After);
        ASSERT_TRUE(window_run::RectOf(notice.Panel, low, high));
        // The rising notice, where it is now, over what was there before it.
        const engine::CapturedImage& shown = Stop(notice.What);
        EXPECT_GT(ChangedShare(before, shown, low, high), 0.05f) << "the notice draws over the screen";
    }
}

} // namespace
