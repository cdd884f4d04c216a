// Which explanation the tutorial card shows before a tutorial game (or, for
// ExplainMistake, in the middle of the first one).
#pragma once

namespace odlet {

enum class TutorialStartOrContinuePanelModeEnum {
    FirstStart = 0,
    ExplainMistake = 1,
    FirstStartWithTimer = 2,
    FirstStartWithFlip = 3,
    FirstStartWithBooster = 4,
    FirstStartWithCrazyFlip = 5,
};

constexpr int NbTutorialStartOrContinuePanelModes = 6;

} // namespace odlet
