// The starter-hint budget of a game and the hint step of each Odlet.
#include "game/GameRules.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

using game_rules::StarterHintActionEnum;
using game_rules::StarterHintSituation;

// Checks the order in which the inputs take precedence: an early tutorial step fixes the budget
// first, then unlimited flips remove the limit, and only after that do deck size, locked patterns
// and the rush count.
TEST(StarterHintRulesTest, BudgetByTutorialModeDeckAndLockedPatterns) {
    struct Case {
        int step;
        GameModeEnum mode;
        // On a deck of 3, two locked patterns cost one hint: 3 locked give 7 - 1 = 6, and 4 give
        // 5. On a deck of 2 without a rush, each one from 2 to 4 costs a hint: 5, 4, 3.
        int deck, locked;
        bool rush;
        int budget;
    } cases[] = {
        {0, GameModeEnum::Normal, 1, 0, false, 3},
        {1, GameModeEnum::Normal, 1, 0, false, 2},
        {1, GameModeEnum::UnlimitedFlip, 3, 0, true, 2}, // the tutorial wins over the mode
        {6, GameModeEnum::UnlimitedFlip, 3, 0, true, -1},
        {6, GameModeEnum::Normal, 3, 0, true, 7},
        {6, GameModeEnum::Normal, 3, 1, true, 7},
        {6, GameModeEnum::Normal, 3, 2, true, 6},
        {6, GameModeEnum::Normal, 3, 3, true, 6},
        {6, GameModeEnum::Normal, 3, 4, true, 5},
        {6, GameModeEnum::Normal, 5, 0, true, 15},
        {6, GameModeEnum::UnlimitedTime, 4, 4, false, 9},
        {6, GameModeEnum::Normal, 2, 4, false, 3},
        {6, GameModeEnum::Normal, 2, 3, false, 4},
        {6, GameModeEnum::Normal, 2, 2, false, 5},
        {6, GameModeEnum::Normal, 2, 4, true, 4}, // with a rush the locked patterns do not matter
        {2, GameModeEnum::Normal, 1, 0, true, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game_rules::StarterHintBudget(c.step, c.mode, c.deck, c.locked, c.rush), c.budget)
            << "step " << c.step << " deck " << c.deck << " locked " << c.locked;
}

TEST(StarterHintRulesTest, StepAtEachOdlet) {
    // Trigger 4, so 5 pairs left is "exactly T + 1".
    struct Case {
        // Minus one is unlimited and bypasses the other inputs. Above 1 a plain starter hint is
        // due, 1 is the turn of the last one, and at 0 only an automatic hint or a last hint not
        // yet shown remains.
        int budget;
        bool autoHint;
        // Stock is decisive at budgets 3 and 0, but at 1 an empty stock still gives AutoOrLast.
        // Pairs left decide whether the rush is too near for an automatic hint.
        int stock, pairsLeft;
        // Normally prevents a second last hint; the row with 5 pairs left is the exception.
        bool finalShown;
        StarterHintActionEnum action;
    } cases[] = {
        {-1, true, 3, 9, false, StarterHintActionEnum::StarterUnlimitedFlip},
        {3, false, 3, 9, false, StarterHintActionEnum::Starter},
        {3, true, 0, 9, false, StarterHintActionEnum::Starter},
        {3, true, 1, 9, false, StarterHintActionEnum::Conversion},
        {1, false, 3, 9, false, StarterHintActionEnum::Last},
        {1, true, 0, 9, false, StarterHintActionEnum::AutoOrLast}, // the refused transaction shows the last
        {1, true, 3, 5, false, StarterHintActionEnum::Last},       // too close to the rush
        {0, true, 2, 9, false, StarterHintActionEnum::AutoOrNothing},
        {0, true, 2, 5, true, StarterHintActionEnum::Last}, // shown again at exactly T + 1
        {0, true, 2, 4, false, StarterHintActionEnum::None},
        {0, false, 2, 9, false, StarterHintActionEnum::Last},
        {0, false, 2, 9, true, StarterHintActionEnum::None},
        {0, true, 0, 9, false, StarterHintActionEnum::Last}, // automatic switch without stock
        {0, true, 0, 9, true, StarterHintActionEnum::None},
    };
    for (const Case& c : cases) {
        // Fields are filled by position; the literal 4 is the rush trigger, between the pairs left
        // and the final-shown flag.
        StarterHintSituation s{c.budget, c.autoHint, c.stock, c.pairsLeft, 4, c.finalShown};
        EXPECT_EQ(game_rules::StarterHintStep(s), c.action)
            << "budget " << c.budget << " auto " << c.autoHint << " stock " << c.stock << " left " << c.pairsLeft;
    }
}

// Zero has to stay at zero: one more decrement would give -1, which means unlimited.
TEST(StarterHintRulesTest, BudgetFallsByOneAboveZeroAndStaysUnlimited) {
    struct Case {
        int before, after;
    } cases[] = {{3, 2}, {1, 0}, {0, 0}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(game_rules::BudgetAfterStarterHintStep(c.before), c.after);
}

} // namespace
} // namespace odlet
