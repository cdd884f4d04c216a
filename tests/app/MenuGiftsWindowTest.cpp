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
#include "tests/app/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;
using namespace odlet;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

class MenuGiftsWindowTest : public window_run::WindowTest<> {
protected:
    void SetUp() override {
        UseFreshFolder("menu-gifts-window");
        engine::Random::SeedAll(1913);
        AcceptTermsAndDeclineGamesService();
        ASSERT_TRUE(SeedPlayer(SeedGifts));
        StartTheGame("menu-", SteadyClock());
    }

    // One gift of each kind, and a regular objective of an earlier day.
    static void SeedGifts(GameCompletion& record) {
        std::string unowned;
        for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs())
            if (!record.OwnsPack(pack.ID()) && !pack.IsObsolete() && pack.UnlockableWithShard()) {
                unowned = pack.ID();
                break;
            }
        GiftCollection& gifts = record.GiftCollection();
        gifts.AddGift(std::make_shared<DefaultGift>(
            GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Coin, 40, true),
                         std::make_shared<BoosterGiftPart>(BoosterTypeEnum::Hint, 2)}));
        gifts.AddGift(std::make_shared<LevelCompletedGift>(
            1, true, GiftPartList{std::make_shared<VirtualMoneyGiftPart>(VirtualMoneyTypeEnum::Wood, 30, false)}));
        gifts.AddGift(std::make_shared<PatternPackShardGift>(CollectedShard{unowned, 0}));
        gifts.AddGift(std::make_shared<PatternPackGift>(unowned));
        auto choice = PatternPackShardGift::MakeEmpty();
        choice->MutableGiftParts().push_back(
            std::make_shared<PatternPackShardGiftPart>(PackToDiscoverFilterEnum::Random));
        gifts.AddGift(choice);

        Tutorial& tutorial = record.Tuto();
        tutorial.HasGivenCollectGoldObjective = tutorial.HasRedeemedCollectGoldObjective = true;
        tutorial.HasGivenCollectMissingShardsObjective = tutorial.HasRedeemedCollectMissingShardsObjective = true;
        tutorial.HasGivenUnlockDeckSlotObjective = tutorial.HasUnlockedRegularObjectives = true;
        engine::SystemTime then = engine::WallClock::AddSeconds(engine::WallClock::Now(), -2 * 24 * 3600.0);
        engine::WallClock::SetSource([then] { return then; });
        record.ObjectiveCollection().AddObjective(
            IObjective::FromConfig(*ConfigRegistry::ObjectiveLibrary->GetObjective(2), true, 0));
        engine::WallClock::SetSource({});
    }

    static BaseGiftPanelUIController* Current() {
        MenuUIController* menu = Menu();
        ReceiveGiftPanelUIController* queue = menu ? menu->Panels().ReceiveGift : nullptr;
        return queue ? dynamic_cast<BaseGiftPanelUIController*>(queue->CurrentGiftPanelUIController()) : nullptr;
    }

    // The colour at a point of a rectangle, given in its own reference units from its centre.
    Rgb PixelOf(engine::RectTransform* rect, Vec2 local) const {
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        float sx = (corners[2].x - corners[0].x) / rect->SizeDelta.x;
        float sy = (corners[2].y - corners[0].y) / rect->SizeDelta.y;
        int x = int((corners[0].x + corners[2].x) / 2 + local.x * sx);
        int y = int((corners[0].y + corners[2].y) / 2 + local.y * sy);
        const engine::CapturedImage& image = LastPhotograph();
        if (image.IsEmpty() || x < 0 || y < 0 || x >= image.Width || y >= image.Height) return {};
        // Rows come top-down; window points count from the bottom.
        size_t at = (size_t(image.Height - 1 - y) * image.Width + x) * image.Channels;
        return {image.Pixels[at] / 255.0f, image.Pixels[at + 1] / 255.0f, image.Pixels[at + 2] / 255.0f};
    }

    // A tap, and the frame in which the panel hears it.
    void TapBackdrop() {
        window_run::TapAt(*app, window_run::CentreOf("GiftBackdrop"));
        app->Step();
    }

    bool WaitForTap() {
        return app->RunUntil([] { return Current() && Current()->IsWaitingForTap(); }, 1200);
    }
};

TEST_F(MenuGiftsWindowTest, APlayerTapsThroughEveryKindOfGiftThenChangesTheObjective) {
    ASSERT_TRUE(window_run::ReachScene(*app, SceneNames::Menu, 900));
    const char* kinds[] = {"default", "level", "shard", "pack", "shard-choice"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(WaitForTap());
        BaseGiftPanelUIController* panel = Current();
        app->RunFrames(10);
        Photograph(std::string("gift-") + kind + "-wrapped");
        // The wrapping covers the card, the backdrop darkens the menu.
        Rgb wrap = PixelOf(panel->PanelTransform(), {-250, -160});
        EXPECT_GT(wrap.r, wrap.g + 0.2f) << "the wrapping's red";
        TapBackdrop();
        ASSERT_TRUE(WaitForTap());
        app->RunFrames(20);
        Photograph(std::string("gift-") + kind + "-open");
        Rgb paper = PixelOf(panel->PanelTransform(), {-250, -160});
        EXPECT_GT(paper.r, 0.85f) << "the card's paper";
        EXPECT_GT(paper.b, 0.75f) << "the card's paper";
        // Through the rest of this gift, photographing each step.
        int step = 0;
        while (Current() == panel && !Menu()->ListenToUserInput()) {
            TapBackdrop();
            bool next = app->RunUntil(
                [panel] {
                    return (Current() && Current() != panel) || Menu()->ListenToUserInput() ||
                           (Current() && Current()->IsWaitingForTap());
                },
                300);
            if (!next && window_run::IsShown("ChoosePackPanel")) {
                // The choice card waits for a pack: one picked, then taken.
                app->RunFrames(60);
                Photograph("gift-shard-choice-offer");
                window_run::TapAt(*app, window_run::CentreOf("PackEntry0"));
                app->RunFrames(30);
                Photograph("gift-shard-choice-selected");
                window_run::TapAt(*app, window_run::CentreOf("PickPackButton"));
                continue;
            }
            ASSERT_TRUE(next);
            if (Current() == panel && panel->IsWaitingForTap()) {
                app->RunFrames(10);
                Photograph(std::string("gift-") + kind + "-step" + std::to_string(++step));
            }
        }
    }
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
    Rgb paper = PixelOf(card, {-400, 0});
    EXPECT_GT(paper.r, 0.85f) << "the change panel's card";
    window_run::TapAt(*app, window_run::CentreOf("ReplaceObjectiveForFreeButton"));
    window_run::TapAt(*app, window_run::CentreOf("ReplaceObjectiveForFreeButton"));
    ASSERT_TRUE(window_run::ReachMenuGate(*app, 300));
    EXPECT_EQ(UserDataManager::GameCompletion().CurrentObjectiveIndex(), index + 1);
    app->RunFrames(60);
    Photograph("objective-card-changed");
}

} // namespace
