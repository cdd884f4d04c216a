// What the menu's window tests share: the players they seed (gifts of each
// kind waiting, a ready wood chest, a complete pack to buy), the taps that
// take a player through the gift queue, the shop opened in a view, and the
// colour checks made on their photographs.
#pragma once

#include "core/config/ConfigRegistry.h"
#include "core/savedata/UserDataManager.h"
#include "core/startup/PersistenceManager.h"
#include "engine/app/App.h"
#include "engine/base/WallClock.h"
#include "engine/render/FrameCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/view/GiftPanels.h"
#include "menu/view/MenuUIController.h"
#include "menu/view/PurchaseController.h"
#include "menu/view/ReceiveGiftPanelUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "progress/ObjectiveLibrarySO.h"
#include "progress/PatternPackSO.h"
#include "progress/Tutorial.h"
#include "tests/app/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace window_run {

// --- colours of a photograph ---------------------------------------------------------------------

// A colour of a photograph, each channel from 0 to 1.
struct Shade {
    float r = 0, g = 0, b = 0;
};

inline bool Near(Shade a, Shade b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// The mean colour of a window rectangle (pixels from the bottom left).
inline Shade MeanOf(const engine::CapturedImage& image, engine::Vec2 low, engine::Vec2 high) {
    Shade sum;
    int n = 0;
    for (int y = std::max(0, int(low.y)); y < std::min(image.Height, int(high.y)); ++y)
        for (int x = std::max(0, int(low.x)); x < std::min(image.Width, int(high.x)); ++x) {
            const uint8_t* p = &image.Pixels[(size_t(image.Height - 1 - y) * image.Width + x) * image.Channels];
            sum.r += p[0] / 255.0f;
            sum.g += p[1] / 255.0f;
            sum.b += p[2] / 255.0f;
            ++n;
        }
    if (n) sum = {sum.r / n, sum.g / n, sum.b / n};
    return sum;
}

// The window rectangle of a named control.
inline ::testing::AssertionResult RectOf(const char* name, engine::Vec2& low, engine::Vec2& high) {
    engine::GameObject* object = engine::SceneManager::Find(name);
    if (!object) return ::testing::AssertionFailure() << "no " << name;
    engine::Vec3 corners[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    low = {corners[0].x, corners[0].y};
    high = {corners[2].x, corners[2].y};
    return ::testing::AssertionSuccess();
}

// The colour at a point of a rectangle, given in its own reference units from its centre.
inline Shade PixelOf(const engine::CapturedImage& image, engine::RectTransform* rect, engine::Vec2 local) {
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    float sx = (corners[2].x - corners[0].x) / rect->SizeDelta.x;
    float sy = (corners[2].y - corners[0].y) / rect->SizeDelta.y;
    int x = int((corners[0].x + corners[2].x) / 2 + local.x * sx);
    int y = int((corners[0].y + corners[2].y) / 2 + local.y * sy);
    if (image.IsEmpty() || x < 0 || y < 0 || x >= image.Width || y >= image.Height) return {};
    // Rows come top-down; window points count from the bottom.
    size_t at = (size_t(image.Height - 1 - y) * image.Width + x) * image.Channels;
    return {image.Pixels[at] / 255.0f, image.Pixels[at + 1] / 255.0f, image.Pixels[at + 2] / 255.0f};
}

// --- the players seeded --------------------------------------------------------------------------

// One gift of each kind (money and a booster, a completed level, a named
// shard, a whole pack, a shard whose pack the player chooses) and a regular
// objective of an earlier day. The pack the gifts name is returned.
inline std::string SeedOneGiftOfEachKind(odlet::GameCompletion& record) {
    using namespace odlet;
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
    choice->MutableGiftParts().push_back(std::make_shared<PatternPackShardGiftPart>(PackToDiscoverFilterEnum::Random));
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
    return unowned;
}

// Every shard of the first wood-and-gold pack (other than `except`), money
// to spare and a fourth deck slot open: the pack is there to buy and place.
inline std::string SeedACompletePackToBuy(odlet::GameCompletion& record, const std::string& except = {}) {
    using namespace odlet;
    std::string id;
    for (const PatternPackSO& pack : ConfigRegistry::PatternPackLibrary->Packs())
        if (pack.PackType() == PackTypeEnum::WoodAndGold && pack.ID() != except && !record.OwnsPack(pack.ID())) {
            id = pack.ID();
            for (int i = 0; i < int(pack.Patterns().size()); ++i) {
                CompletionOffset shard;
                shard.PatternPackShard = CollectedShard{pack.ID(), i};
                record.ApplyCompletionOffset(shard);
            }
            break;
        }
    CompletionOffset money;
    money.WoodOffset = money.GoldOffset = money.CoinOffset = 5000;
    record.ApplyCompletionOffset(money);
    record.UnlockNextSlot(false);
    return id;
}

// The wood chest full and ready (no date), the gold chest counting down.
inline void SeedAReadyWoodChest(odlet::GameCompletion& record) {
    int rank = record.LevelCollection().Rank();
    record.ChestCollection().FillChests(0, 6, rank);
    odlet::UserDataManager::SaveChestDateTimes();
    record.ChestCollection().FillChests(100000, 0, rank);
}

// --- the gift queue ------------------------------------------------------------------------------

inline odlet::BaseGiftPanelUIController* CurrentGift() {
    engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
    auto* menu = object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    odlet::ReceiveGiftPanelUIController* queue = menu ? menu->Panels().ReceiveGift : nullptr;
    return queue ? dynamic_cast<odlet::BaseGiftPanelUIController*>(queue->CurrentGiftPanelUIController()) : nullptr;
}

inline bool WaitForGiftTap(engine::App& app) {
    return app.RunUntil([] { return CurrentGift() && CurrentGift()->IsWaitingForTap(); }, 1200);
}

// A tap on the queue's backdrop, and the frame in which the panel hears it.
inline void TapGiftBackdrop(engine::App& app) {
    TapAt(app, CentreOf("GiftBackdrop"));
    app.Step();
}

// Takes the player through every gift waiting, by taps, as the gift kinds
// are named (in the queue's order); `photograph` takes a name and gives the
// frame it drew. The wrapping before the unwrapping tap, the card's paper
// after it, and a pack picked on the choice card of a shard to choose.
inline void RevealEveryGift(engine::App& app, const std::vector<std::string>& kinds,
                            const std::function<const engine::CapturedImage&(const std::string&)>& photograph) {
    auto menu = [] {
        engine::GameObject* object = engine::SceneManager::Find("MenuScreen");
        return object ? object->GetComponent<odlet::MenuUIController>() : nullptr;
    };
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(WaitForGiftTap(app));
        odlet::BaseGiftPanelUIController* panel = CurrentGift();
        app.RunFrames(10);
        // The wrapping covers the card, the backdrop darkens the menu.
        Shade wrap = PixelOf(photograph("gift-" + kind + "-wrapped"), panel->PanelTransform(), {-250, -160});
        EXPECT_GT(wrap.r, wrap.g + 0.2f) << "the wrapping's red";
        TapGiftBackdrop(app);
        ASSERT_TRUE(WaitForGiftTap(app));
        app.RunFrames(20);
        Shade paper = PixelOf(photograph("gift-" + kind + "-open"), panel->PanelTransform(), {-250, -160});
        EXPECT_GT(paper.r, 0.85f) << "the card's paper";
        EXPECT_GT(paper.b, 0.75f) << "the card's paper";
        // Through the rest of this gift, photographing each step.
        int step = 0;
        while (CurrentGift() == panel && !menu()->ListenToUserInput()) {
            TapGiftBackdrop(app);
            bool next = app.RunUntil(
                [panel, &menu] {
                    return (CurrentGift() && CurrentGift() != panel) || menu()->ListenToUserInput() ||
                           (CurrentGift() && CurrentGift()->IsWaitingForTap());
                },
                300);
            if (!next && IsShown("ChoosePackPanel")) {
                // The choice card waits for a pack: one picked, then taken.
                app.RunFrames(60);
                photograph("gift-" + kind + "-offer");
                TapAt(app, CentreOf("PackEntry0"));
                app.RunFrames(30);
                photograph("gift-" + kind + "-selected");
                TapAt(app, CentreOf("PickPackButton"));
                continue;
            }
            ASSERT_TRUE(next);
            if (CurrentGift() == panel && panel->IsWaitingForTap()) {
                app.RunFrames(10);
                photograph("gift-" + kind + "-step" + std::to_string(++step));
            }
        }
    }
}

// --- the shop ------------------------------------------------------------------------------------

inline odlet::PurchaseController* Purchases() {
    return odlet::PersistenceManager::LazyLoad<odlet::PurchaseController>();
}

// The skipper stock refilled, then spent down to that many.
inline void SetSkippers(int nb) {
    odlet::SkipperStock& stock = odlet::UserDataManager::GameCompletion().SkipperStock();
    stock.RefillSkippers();
    stock.ConsumeSkippers(stock.StockSize() - nb);
}

inline void CloseShop(engine::App& app) {
    Purchases()->CloseShop();
    app.RunFrames(30);
}

} // namespace window_run
