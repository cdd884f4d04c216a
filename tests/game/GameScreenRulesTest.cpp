// The screen's side of the rules: booster buttons and the time-over step.
#include "game/GameScreenRules.h"

#include "tests/game/support/GameFixture.h"

namespace odlet {
namespace {

using game_rules::TimeOverSituation;
using Permission = BoosterPermissionEnum;

// Checks the game_rules functions that decide what a booster button, a time-over, a new Odlet or a
// tap leads to. Each test walks a local table whose rows hold the inputs and the expected answer.
// The booster and time-over rules spend stock in the player's record, so those tests call
// FreshRecord for each row before they stock it, and then check both the answer and the stock
// left. The permission and tap rules are given plain values and need no record.
class GameScreenRulesTest : public GameTest {
protected:
    // Replaces the record and points the store at the new one at once, because _store.Record is a
    // raw pointer that would otherwise still name the replaced object. References taken from the
    // earlier record, such as its skipper stock, must not be used after this call.
    void FreshRecord() {
        _record = std::make_unique<GameCompletion>();
        _store.Record = _record.get();
        _record->InitializeOnLoad(nullptr, nullptr);
    }
};

// Each refused row breaks just one condition, so the expected reason is unambiguous: a wrong
// permission gives NotAllowed, an empty stock NoStock and a deaf screen NotListening.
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
        // Spending takes one unit on success and nothing on a refusal: two hints become one, while
        // a bomb whose permission is already Activated stays at one.
        game_rules::BoosterSpend spend = game_rules::SpendBooster(*_record, c.booster, c.permission, c.listening);
        EXPECT_EQ(spend.Ok, c.ok) << static_cast<int>(c.booster);
        EXPECT_EQ(spend.Why, c.why) << static_cast<int>(c.booster);
        EXPECT_EQ(_record->BoosterStock(c.booster), c.stockAfter) << static_cast<int>(c.booster);
    }
}

// The rows go down the order of precedence. The first has its three flags set and still gives
// Claim; the second or third flag alone gives End; with none set, an automatic freeze comes before
// a skip although ten skippers are in stock.
TEST_F(GameScreenRulesTest, TimeOverTakesTheFirstCaseThatHolds) {
    struct Case {
        TimeOverSituation situation;
        bool autoFreeze;
        // The skippers needed depend on the mode: in a Normal game two allow a Skip and one gives
        // NoSkipper, while in UnlimitedFlip one is enough and zero gives NoSkipper.
        int freezes, skippers;
        TimeOverCaseEnum result;
        int freezesAfter;
    } cases[] = {
        {{true, true, true, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::Claim, 1},
        {{false, true, false, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::End, 1},
        {{false, false, true, Permission::Applicable, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::End, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal},
         true,
         1,
         10,
         TimeOverCaseEnum::AutoFreeze,
         0},
        {{false, false, false, Permission::Activated, GameModeEnum::Normal}, true, 1, 10, TimeOverCaseEnum::Skip, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, false, 1, 10, TimeOverCaseEnum::Skip, 1},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal}, true, 0, 2, TimeOverCaseEnum::Skip, 0},
        {{false, false, false, Permission::Applicable, GameModeEnum::Normal},
         true,
         0,
         1,
         TimeOverCaseEnum::NoSkipper,
         0},
        {{false, false, false, Permission::Applicable, GameModeEnum::UnlimitedFlip},
         true,
         0,
         1,
         TimeOverCaseEnum::Skip,
         0},
        {{false, false, false, Permission::Applicable, GameModeEnum::UnlimitedFlip},
         true,
         0,
         0,
         TimeOverCaseEnum::NoSkipper,
         0},
    };
    for (const Case& c : cases) {
        FreshRecord();
        // The setting can only be flipped here, so this relies on a fresh record having the
        // automatic freeze on; the AutoFreeze row leaves it untouched.
        if (!c.autoFreeze) _record->ToggleAutoBooster(BoosterTypeEnum::TimeFreeze);
        GiveBoosters(BoosterTypeEnum::TimeFreeze, c.freezes);
        SkipperStock& skippers = _record->SkipperStock();
        // Consumes the difference to land on the wanted count: from 16 skippers, a row wanting 2
        // consumes 14. The fresh record must start with at least 10, the largest count in the
        // table, or the amount would be negative.
        skippers.ConsumeSkippers(skippers.CurrentStock() - c.skippers);
        // The decision also spends the freeze when it answers AutoFreeze, so it runs once per row
        // and before the stock check. The row number in the message is pointer arithmetic, which
        // works because c is a reference into the array and not a copy.
        EXPECT_EQ(game_rules::DecideTimeOver(*_record, _settings, c.situation), c.result) << "case " << (&c - cases);
        EXPECT_EQ(_record->TimeFreezeBoostStock(), c.freezesAfter) << "case " << (&c - cases);
    }
}

// A booster that is not shown starts as NonApplicable. Among those shown, the time freeze is off
// in UnlimitedTime and the flip bunch in UnlimitedFlip, while the flip bunch of a Normal game
// starts as Pending.
TEST_F(GameScreenRulesTest, TheBoosterBarStartsByModeAndGivesBackUsedBoostersAtANewOdlet) {
    using B = BoosterTypeEnum;
    using M = GameModeEnum;
    struct Case {
        B booster;
        bool shown;
        M mode;
        Permission start;
    } cases[] = {
        {B::Hint, false, M::Normal, Permission::NonApplicable},
        {B::TimeFreeze, true, M::Normal, Permission::Applicable},
        {B::TimeFreeze, true, M::UnlimitedTime, Permission::NonApplicable},
        {B::OdletBomb, true, M::UnlimitedTime, Permission::Applicable},
        {B::FlipBunch, true, M::Normal, Permission::Pending},
        {B::FlipBunch, true, M::UnlimitedFlip, Permission::NonApplicable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game_rules::StartPermission(c.booster, c.shown, c.mode), c.start) << static_cast<int>(c.booster);
    // At a new Odlet a used time freeze or hint becomes Applicable again, but a flip bunch keeps
    // its state, Activated or Pending. A NonApplicable bomb is not woken up.
    struct NewOdletCase {
        B booster;
        Permission before, after;
    } newOdlet[] = {
        {B::TimeFreeze, Permission::Activated, Permission::Applicable},
        {B::Hint, Permission::Activated, Permission::Applicable},
        {B::OdletBomb, Permission::NonApplicable, Permission::NonApplicable},
        {B::FlipBunch, Permission::Activated, Permission::Activated},
        {B::FlipBunch, Permission::Pending, Permission::Pending},
    };
    for (const NewOdletCase& c : newOdlet)
        EXPECT_EQ(game_rules::PermissionAtNewOdlet(c.booster, c.before), c.after) << static_cast<int>(c.booster);
}

// The flip count matters only for a tap that would complete a pair: with 0 flips a first tap
// passes and a pairing tap gives NoFlip. A count of -1 lets the pair through, so the rule must
// test for zero and not for "less than one".
TEST_F(GameScreenRulesTest, ATapIsRefusedWithoutInputOrWhenItWouldPairWithoutAFlip) {
    struct Case {
        bool listening, wouldPair, flipsOff;
        int flipsLeft;
        GameRefusalEnum why;
    } cases[] = {
        {false, false, false, 3, GameRefusalEnum::NotListening},
        {true, false, false, 0, GameRefusalEnum::None},
        {true, true, false, 1, GameRefusalEnum::None},
        {true, true, false, -1, GameRefusalEnum::None},
        {true, true, false, 0, GameRefusalEnum::NoFlip},
        // In the rush flips are off, whatever the counter showed before.
        {true, true, true, 4, GameRefusalEnum::NoFlip},
        {true, false, true, 4, GameRefusalEnum::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game_rules::TapRefusal(c.listening, c.wouldPair, c.flipsOff, c.flipsLeft), c.why)
            << c.listening << c.wouldPair << c.flipsOff << c.flipsLeft;
}

} // namespace
} // namespace odlet
