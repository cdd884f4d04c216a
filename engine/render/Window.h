// The game's window and its GL ES 3.0 context. Owned by the platform layer of
// the app; there is one per process. In headless mode there is no window and
// no context: the size is set by hand and drawing is skipped.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string Title = "Odlet";
    // Logical size; a phone-shaped portrait window by default.
    int Width = 540;
    int Height = 960;
    bool Resizable = true;
    // Hidden windows still render, which suits window tests on a virtual display.
    bool Hidden = false;
    bool Headless = false;
    bool VSync = true;
};

class Window {
public:
    // Opens the window and its context. When that fails the error is logged and
    // a headless window comes back, so the game still runs its logic; the game
    // itself stops then (LastCreateError says why).
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    // Why the last Create asked for a window and came back without one.
    static const std::string& LastCreateError();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsHeadless() const { return _window == nullptr; }
    SDL_Window* Handle() const { return _window; }

    // Drawable size in pixels (logical size times the pixel density).
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    // Headless runs choose their screen size here.
    void SetHeadlessSize(int width, int height);

    // Reacts to size and exposure events; returns true when the picture must be
    // drawn again even though nothing in the scene changed.
    bool HandleEvent(const SDL_Event& event);
    void Present();

private:
    Window() = default;
    void RefreshSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

} // namespace engine
