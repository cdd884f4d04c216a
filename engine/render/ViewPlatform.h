// The platform the app runs on: the SDL window and its events, input, the
// interface, animation and drawing. The app owns it; create it first, hand it
// to the App, then call InstallHooks so the interface, animators and particles
// run in the app's phases. Headless, it opens no window but still feeds input,
// lays out, hit-tests and builds (without drawing) every frame.
#pragma once

#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <memory>

namespace engine {

class ViewPlatform : public IAppPlatform {
public:
    explicit ViewPlatform(const WindowOptions& options);
    ~ViewPlatform() override;

    // A ready app on this platform, hooks installed.
    static std::unique_ptr<App> CreateApp(AppConfig config, const WindowOptions& options);
    void InstallHooks(App& app);

    // IAppPlatform.
    void PollEvents(std::vector<AppEvent>& events) override;
    bool IsQuitRequested() const override { return _quit; }
    void Render() override;
    void Present() override;

    Window& GetWindow() { return *_window; }
    Renderer& GetRenderer() { return _renderer; }
    // Whether the last Render drew (a still screen is not drawn again).
    bool DrewLastFrame() const override { return _drew; }
    void WaitForEvents(double seconds) override;
    // A paced window (vsync asked for: the game's) sleeps up to a second on a
    // still screen, so what only an Update polls is seen within the second;
    // an unpaced one (tests, benchmarks) a frame at most.
    double MaxIdleWait() const override { return _capFrameRate ? 1.0 : 1.0 / 60.0; }
    // Draw every frame even when nothing changed (screenshots, benchmarks).
    void SetAlwaysDraw(bool always) { _alwaysDraw = always; }

    // Builds this frame's passes from the cameras, mesh renderers and canvases.
    static void BuildFrame(Renderer& renderer);

private:
    // Reports a pause or a resume only when it changes the state.
    void NotePause(bool paused, std::vector<AppEvent>& events);

    std::unique_ptr<Window> _window;
    Renderer _renderer;
    bool _quit = false;
    bool _drew = false;
    bool _alwaysDraw = false;
    bool _invalidated = true;
    bool _isPaused = false; // in the background as far as the game was told
    uint64_t _lastPresentTicks = 0;
    // A window that asked for vsync never shows more than 60 frames a second,
    // also where the display does not pace the swap (a virtual display).
    bool _capFrameRate = false;
    static constexpr uint64_t MinPresentIntervalMs = 16;
};

} // namespace engine
