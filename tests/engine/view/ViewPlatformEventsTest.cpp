// How the window's events reach the game as application focus and pause.
#include "engine/render/ViewPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

} // namespace
