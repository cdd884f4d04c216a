// What the App needs from the platform layer (window, GL, input, audio live
// there, in engine/render and friends): events in, frames out. The view layer
// implements it over SDL; NullAppPlatform is the headless stand-in.
#pragma once

#include <vector>

namespace engine {

enum class AppEventKindEnum {
    Focus, // the window gained (Value true) or lost focus
    Pause, // the app went to the background (Value true) or came back
};

struct AppEvent {
    AppEventKindEnum Kind = AppEventKindEnum::Focus;
    bool Value = false;
};

class IAppPlatform {
public:
    virtual ~IAppPlatform() = default;

    // Gather this frame's input edges and window state; application events
    // are appended in the order they happened.
    virtual void PollEvents(std::vector<AppEvent>& events) = 0;
    // The window was closed or the system asked the app to quit.
    virtual bool IsQuitRequested() const = 0;
    // Draw the frame into the back buffer, then show it.
    virtual void Render() = 0;
    virtual void Present() = 0;
    // Whether the last Render drew anything (a still screen is not drawn again).
    virtual bool DrewLastFrame() const { return true; }
    // Sleep until an input or window event comes, or `seconds` have passed.
    virtual void WaitForEvents(double seconds) { (void)seconds; }
    // The longest a still screen may sleep between two frames.
    virtual double MaxIdleWait() const { return 0.0; }
};

// No window, no GL, no audio: nothing to poll or draw.
class NullAppPlatform final : public IAppPlatform {
public:
    void PollEvents(std::vector<AppEvent>&) override {}
    bool IsQuitRequested() const override { return false; }
    void Render() override {}
    void Present() override {}
};

} // namespace engine
