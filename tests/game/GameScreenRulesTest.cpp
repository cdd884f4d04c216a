// The screen's side of the rules: booster buttons and the time-over step.
#include "game/GameScreenRules.h"
#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

using game_rules::TimeOverSituation;
using Permission = BoosterPermissionEnum;

class GameScreenRulesTest : public GameTest {
protected:
    void FreshRecord() {
        _record = std::make_unique<GameCompletion>();
        _store.Record = _record.get();
        _record->InitializeOnLoad(nullptr, nullptr);
    }
};

TEST_F(GameScreenRulesTest, ABoosterButtonActsOnlyWhileListeningWhenApplicableAndInStock) {
    struct Case {
        BoosterTypeEnum booster;
        int stock;
        Permission permission;
        bool listening;
        bool ok;
        GameRefusalEnum why;
        int stockAfter;
    } cases[] = {
        {BoosterTypeEnum::TimeFreeze, 1, Permission::Applicable, true, true, GameRefusalEnum::None, 0},
        {BoosterTypeEnum::Hint, 2, Permission::Applicable, true, true, GameRefusalEnum::None, 1},
        {BoosterTypeEnum::OdletBomb, 1, Permission::Applicable, true, true, GameRefusalEnum::None, 0},
        {BoosterTypeEnum::FlipBunch, 1, Permission::Applicable, true, true, GameRefusalEnum::None, 0},
        {BoosterTypeEnum::OdletBomb, 1, Permission::Activated, true, false, GameRefusalEnum::NotAllowed, 1},
        {BoosterTypeEnum::FlipBunch, 1, Permission::Pending, true, false, GameRefusalEnum::NotAllowed, 1},
        {BoosterTypeEnum::TimeFreeze, 1, Permission::NonApplicable, true, false, GameRefusalEnum::NotAllowed, 1},
        {BoosterTypeEnum::Hint, 0, Permission::Applicable, true, false, GameRefusalEnum::NoStock, 0},
        {BoosterTypeEnum::Hint, 1, Permission::Applicable, false, false, GameRefusalEnum::NotListening, 1},
    };
    for (const Case& c : cases) {
        FreshRecord();
        GiveBoosters(c.booster, c.stock);
        game_rules::BoosterSpend spend = game_rules::SpendBooster(*_record, c.booster, c.permission, c.listening);
        EXPECT_EQ(spend.Ok, c.ok) << static_cast<int>(c.booster);
        EXPECT_EQ(spend.Why, c.why) << static_cast<int>(c.booster);
        EXPECT_EQ(_record->BoosterStock(c.booster), c.stockAfter) << static_cast<int>(c.booster);
    }
}

TEST_F(GameScreenRulesTest, TimeOverTakesTheFirstCaseThatHolds) {
    struct Case {
        TimeOverSituation situation;
        bool autoFreeze;
        int freezes, skippers;
        TimeOverCaseEnum result;
        int freezesAfter;
    } cases[] = {
        {{true, true, true, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::Claim, 1},
        {{false, true, false, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::End, 1},
        {{false, false, true, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::End, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::AutoFreeze, 0},
        {{false, false, false, Permission::Activated, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::Skip, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, false, 1, 10, TimeOverCaseEnum::Skip, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, true, 0, 2, TimeOverCaseEnum::Skip, 0},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, true, 0, 1, TimeOverCaseEnum::NoSkipper, 0},
        {{false, false, false, Permission::Applicable, GameModeEnum::UnlimitedFlip}, true, 0, 1, TimeOverCaseEnum::Skip, 0},
        {{false, false, false, Permission::Applicable, GameModeEnum::UnlimitedFlip}, true, 0, 0, TimeOverCaseEnum::NoSkipper, 0},
    };
    for (const Case& c : cases) {
        FreshRecord();
        if (!c.autoFreeze) _record->ToggleAutoBooster(BoosterTypeEnum::TimeFreeze);
        GiveBoosters(BoosterTypeEnum::TimeFreeze, c.freezes);
        SkipperStock& skippers = _record->SkipperStock();
        skippers.ConsumeSkippers(skippers.CurrentStock() - c.skippers);
        EXPECT_EQ(game_rules::DecideTimeOver(*_record, _settings, c.situation), c.result)
            << "case " << (&c - cases);
        EXPECT_EQ(_record->TimeFreezeBoostStock(), c.freezesAfter) << "case " << (&c - cases);
    }
}

} // namespace
} // namespace odlet
