// How the window's events reach the game as application focus and pause,
// and how a still screen's wait for them ends.
#include "engine/base/MainThreadDispatcher.h"
#include "engine/render/ViewPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace engine;

namespace {

void PushWindowEvent(SDL_Window* window, Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = kind;
    SDL_PushEvent(&e);
}

TEST(ViewPlatformEvents, EachPauseChangeIsReportedOnceAndShowingAHiddenWindowResumes) {
    WindowOptions options;
    options.Hidden = true;
    options.VSync = false;
    ViewPlatform platform(options);
    SDL_Window* window = platform.GetWindow().Handle();
    ASSERT_NE(window, nullptr) << "window tests need a display (run under xvfb-run)";
    std::vector<AppEvent> events;
    platform.PollEvents(events); // whatever opening the window queued
    events.clear();

    struct Step {
        std::vector<Uint8> pushed;
        std::vector<bool> pauses; // the pause values the game should hear, in order
    };
    const Step steps[] = {
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, {true}}, // minimised: one pause
        {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}, {false}},  // back: one resume
        {{SDL_WINDOWEVENT_RESTORED}, {}},                              // already running
        {{SDL_WINDOWEVENT_HIDDEN}, {true}},                            // hidden, not minimised
        {{SDL_WINDOWEVENT_SHOWN}, {false}},                            // shown again resumes
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        for (Uint8 kind : steps[i].pushed) PushWindowEvent(window, kind);
        events.clear();
        platform.PollEvents(events);
        std::vector<bool> pauses;
        for (const AppEvent& e : events)
            if (e.Kind == AppEventKindEnum::Pause) pauses.push_back(e.Value);
        EXPECT_EQ(pauses, steps[i].pauses) << "step " << i;
    }

    PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    events.clear();
    platform.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Kind, AppEventKindEnum::Focus);
    EXPECT_FALSE(events[0].Value);
}

// A wait that ends before its time finds nothing due: the loop would run a
// frame for nothing and sleep again. Waits of odd lengths (not whole
// milliseconds) end no sooner than asked; an event ends one at once.
TEST(ViewPlatformEvents, AStillScreenSleepsItsWholeWaitUnlessAnEventComes) {
    WindowOptions options;
    options.Hidden = true;
    options.VSync = false;
    ViewPlatform platform(options);
    ASSERT_NE(platform.GetWindow().Handle(), nullptr) << "window tests need a display (run under xvfb-run)";
    std::vector<AppEvent> events;
    platform.PollEvents(events);

    using Clock = std::chrono::steady_clock;
    for (double seconds : {0.0015, 0.0107, 0.0234, 0.0499}) {
        const Clock::time_point start = Clock::now();
        platform.WaitForEvents(seconds);
        const double slept = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_GE(slept, seconds) << "a wait of " << seconds << " s";
        EXPECT_LT(slept, seconds + 0.25) << "a wait of " << seconds << " s";
    }

    // Work posted from another thread wakes the wait long before its end.
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainThreadDispatcher::Post([] {});
    });
    const Clock::time_point start = Clock::now();
    platform.WaitForEvents(5.0);
    const double slept = std::chrono::duration<double>(Clock::now() - start).count();
    poster.join();
    EXPECT_LT(slept, 2.0) << "the post's wake-up ends the wait";
    MainThreadDispatcher::Drain();
    platform.PollEvents(events);
}

} // namespace
