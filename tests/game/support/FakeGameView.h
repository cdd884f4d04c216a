// The board camera of the game tests: it writes every call into a journal.
#pragma once

#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"
#include "game/IGameView.h"

#include <string>
#include <vector>

namespace odlet {

// Keeps no camera state: each call adds one entry to Calls in order, and most arguments are
// dropped.
class FakeGameView : public engine::Component, public IGameView {
public:
    std::vector<std::string> Calls;
    // Set by a test to choose what PanCamera answers.
    bool PanIsOutOfBounds = false;

    engine::Routine DoWaitInitGame(engine::Vec2 size) override {
        // Only the width is written, cut to a whole number: 42.7 gives "init 42".
        Calls.push_back("init " + std::to_string(static_cast<int>(size.x)));
        // Takes one frame, so that callers really have to wait for the view.
        co_await engine::NextFrame();
    }
    void AdjustCameraForPanels(float, float, float) override { Calls.push_back("adjust"); }
    void ZoomCamera(float, float) override { Calls.push_back("zoom"); }
    bool PanCamera(engine::Vec3, engine::Vec3) override {
        Calls.push_back("pan");
        return PanIsOutOfBounds;
    }
    void RepanCameraInsideBounds() override { Calls.push_back("repan"); }
    void ResetCamera() override { Calls.push_back("reset"); }
    void MoveCameraToInitialPosition(float) override { Calls.push_back("move to initial"); }
    void DoSkipAnimation() override { Calls.push_back("skip"); }
    void ShowTimeFreezeEffect() override { Calls.push_back("freeze on"); }
    void HideAnyTimeFreezeEffect() override { Calls.push_back("freeze off"); }
    void EndTimeFreeze() override { Calls.push_back("end freeze"); }
    void SwitchToOdletRush() override { Calls.push_back("rush"); }
    // Written as "crush", while the switch to the rush is written as "rush".
    void OdletRushTimerHasReachedEnd() override { Calls.push_back("crush"); }
    void PlayEndOfGameAnimation() override { Calls.push_back("end"); }

    // Counts exact entries only, so "init" alone does not match "init 42".
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls) n += c == call;
        return n;
    }
};

} // namespace odlet
