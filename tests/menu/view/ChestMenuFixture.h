// The real menu with money and chests seeded: helpers that write stocks and
// chests into the record before the start, reach the menu's money and chest
// widgets, and count the flying icons the menu makes.
#pragma once

#include "core/config/ConfigRegistry.h"
#include "core/config/TemplateLibrarySO.h"
#include "core/savedata/UserDataManager.h"
#include "menu/view/ChestPanelUIController.h"
#include "menu/view/ChestsPanelUIController.h"
#include "menu/view/MenuEffectsUIController.h"
#include "menu/view/OpenChestNowPanelUIController.h"
#include "menu/view/VirtualMoneyStockUIController.h"
#include "menu/view/VirtualMoneyStocksUIController.h"
#include "progress/CompletionOffset.h"
#include "progress/GameCompletion.h"
#include "tests/menu/view/MenuSceneFixture.h"

#include <map>

namespace menu_test {

// What a seeded player holds: stocks, and what each chest holds; a chest
// that counts down keeps its wait in the chests' date file, one without a
// date is ready at the start.
struct MoneySeed {
    int Wood = 0, Gold = 0, Coins = 0;
    int WoodInChest = 0, GoldInChest = 0;
    bool WoodWaits = false, GoldWaits = false;
};

// Fills the chests of a record being seeded: the date file keeps the waits
// of the chests that count down; a chest filled after it was written has no
// date and is ready at the next start.
inline void FillChests(odlet::GameCompletion& record, bool woodWaits, int wood, bool goldWaits, int gold) {
    odlet::ChestCollection& chests = record.ChestCollection();
    int rank = record.LevelCollection().Rank();
    chests.FillChests(woodWaits ? wood : 0, goldWaits ? gold : 0, rank);
    odlet::UserDataManager::SaveChestDateTimes();
    chests.FillChests(woodWaits ? 0 : wood, goldWaits ? 0 : gold, rank);
}

class ChestMenuTest : public MenuSceneTest {
protected:
    void SeedMoney(const MoneySeed& seed, const std::function<void(odlet::GameCompletion&)>& more = {}) {
        SeedRecord([seed, more](odlet::GameCompletion& record) {
            odlet::CompletionOffset offset;
            offset.WoodOffset = seed.Wood;
            offset.GoldOffset = seed.Gold;
            offset.CoinOffset = seed.Coins;
            record.ApplyCompletionOffset(offset);
            FillChests(record, seed.WoodWaits, seed.WoodInChest, seed.GoldWaits, seed.GoldInChest);
            if (more) more(record);
        });
    }

    static odlet::GameCompletion& Record() { return odlet::UserDataManager::GameCompletion(); }
    static const odlet::MenuUIController::Parts& Parts() { return Menu()->Panels(); }
    static odlet::ChestPanelUIController* Chest(odlet::VirtualMoneyTypeEnum type) {
        return Parts().Chests->Chest(type);
    }
    static odlet::VirtualMoneyStockUIController* Counter(odlet::VirtualMoneyTypeEnum type) {
        return Parts().MoneyStocks->VirtualMoneyStock(type);
    }
    static odlet::OpenChestNowPanelUIController* Popup() { return Parts().OpenChestNow; }

    // Counts the icons each flow template makes from now on.
    void CountFlowIcons() {
        odlet::TemplateLibrarySO* library = odlet::ConfigRegistry::TemplateLibrary;
        ASSERT_NE(library, nullptr);
        for (auto type : {odlet::VirtualMoneyTypeEnum::Wood, odlet::VirtualMoneyTypeEnum::Gold,
                          odlet::VirtualMoneyTypeEnum::Coin}) {
            const char* name = type == odlet::VirtualMoneyTypeEnum::Wood   ? "WoodFlowTemplate"
                               : type == odlet::VirtualMoneyTypeEnum::Gold ? "GoldFlowTemplate"
                                                                           : "CoinFlowTemplate";
            library->Register(name, [this, type, name](engine::Transform* parent) {
                ++_iconsMade[type];
                engine::GameObject* icon = engine::GameObject::Create(name, parent);
                icon->SetLayer(odlet::MenuEffectsUIController::EffectLayer);
                return icon;
            });
        }
    }
    int IconsMade(odlet::VirtualMoneyTypeEnum type) { return _iconsMade[type]; }

    std::map<odlet::VirtualMoneyTypeEnum, int> _iconsMade;
};

// A flow's end that only records what it was asked to play.
struct RecordingEnd : odlet::IVirtualMoneyFlowOrigin, odlet::IVirtualMoneyFlowDestination {
    int NbOriginAnimations = 0, NbDestinationAnimations = 0;
    float OriginDuration = -1, DestinationDuration = -1;
    engine::Vec3 Position{100, 200, 0};
    void PlayFlowOriginAnimation(int, float totalDuration) override {
        ++NbOriginAnimations;
        OriginDuration = totalDuration;
    }
    engine::Vec3 FlowOriginPosition() const override { return Position; }
    void PlayFlowDestinationAnimation(int, float totalDuration) override {
        ++NbDestinationAnimations;
        DestinationDuration = totalDuration;
    }
    engine::Vec3 FlowDestinationPosition() const override { return Position; }
};

} // namespace menu_test
