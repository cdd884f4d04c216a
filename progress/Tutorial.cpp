// The tutorial record's two operations.
#include "progress/Tutorial.h"

#include "services/AnalyticsManager.h"

namespace odlet {

void Tutorial::MoveToNextStep() {
    if (_step >= LastStep) return;
    // Logged before the increment, so the event names the step just finished: leaving step 3
    // reports 30.
    AnalyticsManager::LogTutorialStepCompleteEvent(_step * 10, "");
    ++_step;
    if (_step == LastStep) {
        HasBeenRemindedOfFlip = true;
        AnalyticsManager::LogTutorialCompleteEvent("main");
    }
}

// The main step stays as it is; an index other than 0 or 2 changes nothing.
void Tutorial::ResetStep(int stepIndex) {
    if (stepIndex == 2) {
        HasLearnedFlip = false;
    } else if (stepIndex == 0) {
        HasLearnedToRepairMistake = false;
        HasLearnedTrueOdletSelection = false;
        HasLearnedNewOdletGeneration = false;
        HasLearnedTrueOdletDoubleTap = false;
        HasTrainedTrueOdletDoubleTap = false;
    }
}

} // namespace odlet
