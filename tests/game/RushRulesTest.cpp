// The rush's step durations, its gauge and the crush rule of its steps.
#include "game/GameRules.h"
#include "progress/GameConfigSO.h"

#include <gtest/gtest.h>

namespace odlet {
namespace {

GameConfigSO RushConfig() {
    GameConfigSO config;
    config.OdletRush_IndexToTimer = {3, 3.5f, 4, 4.5f, 5};
    config.OdletRush_IndexToTimer_Soft = {4, 4.5f, 5, 5.5f, 6};
    return config;
}

TEST(RushRulesTest, StepDurationFollowsDeckSizeAndLockedPatterns) {
    GameConfigSO config = RushConfig();
    struct Case {
        int deck, locked, index;
        float duration;
    } cases[] = {
        {4, 3, 2, 4},                         // large decks: the regular list
        {3, 0, 2, 4},                         // three slots, nothing locked
        {3, 2, 1, (2 * 4.5f + 3 * 3.5f) / 5}, // three slots, two locked: a blend
        {3, 5, 0, 4},                         // everything locked: the soft list
        {2, 0, 3, 5.5f},                      // small decks: the soft list
        {1, 4, 4, 6},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game_rules::OdletRushStepDuration(config, c.deck, c.locked, c.index), c.duration)
            << c.deck << " slots, " << c.locked << " locked, step " << c.index;
}

TEST(RushRulesTest, GaugeMarkersAreCumulativeAndTheFirstStepIsHidden) {
    struct Case {
        int pairsLeft;
        std::vector<float> markers;
        float hidden, total;
    } cases[] = {
        {4, {3, 6.5f, 10.5f, 15}, 5, 20},
        {2, {3, 6.5f}, 4, 10.5f}, // errors took pairs below the trigger: fewer steps
        {0, {}, 3, 3},
    };
    for (const Case& c : cases) {
        game_rules::OdletRushTimer timer = game_rules::CalculateOdletRushTimer(RushConfig(), 5, 0, c.pairsLeft);
        EXPECT_EQ(timer.Markers, c.markers);
        EXPECT_FLOAT_EQ(timer.HiddenTimerDuration, c.hidden);
        EXPECT_FLOAT_EQ(timer.TotalDuration, c.total);
    }
}

TEST(RushRulesTest, AStepCrushesWhenFewerOdletsThanStepsWereResolved) {
    // Trigger 4; index = the step that ends (counting down).
    struct Case {
        int index, found, missed, shrink;
        bool crush;
    } cases[] = {
        {4, 0, 0, 0, true},  // first step, nothing found
        {4, 1, 0, 0, false}, // one found in the first step
        {3, 1, 0, 0, true},  // second step, still one
        {3, 2, 0, 0, false}, // two found in the first step cover the second
        {4, 0, 1, 0, false}, // a wrong claim counts as missed
        {2, 0, 0, 2, true},  // a shrunk rush: its first step already crushes
        {2, 1, 0, 2, false}, {1, 2, 1, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game_rules::IsRushStepCrushing(4, c.index, c.found, c.missed, c.shrink), c.crush)
            << "step " << c.index << " found " << c.found << " missed " << c.missed << " shrink " << c.shrink;
}

TEST(RushRulesTest, AStepListTooShortFallsBackToItsLastEntry) {
    GameConfigSO config = RushConfig();
    config.OdletRush_IndexToTimer = {3, 3.5f};
    EXPECT_FLOAT_EQ(game_rules::OdletRushStepDuration(config, 5, 0, 4), 3.5f);
}

} // namespace
} // namespace odlet
