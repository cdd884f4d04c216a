// SDL window and GL ES context set-up.
#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace engine {

namespace {

// Written on each failure path of Create and emptied at its start, so after a headless request it
// is empty, while a failed attempt leaves its reason here. It lives outside the Window because the
// window that comes back after a failure looks like any headless one.
std::string lastCreateError;

bool InitVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        lastCreateError = std::string("could not start the video system: ") + SDL_GetError();
        Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace

const std::string& Window::LastCreateError() { return lastCreateError; }

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    lastCreateError.clear();
    std::unique_ptr<Window> window(new Window());
    // Until a context exists the requested logical size stands in for pixels; a headless window
    // keeps it, a real one has it replaced by RefreshSize.
    window->_pixelWidth = options.Width;
    window->_pixelHeight = options.Height;
    // The order matters: a headless request short-circuits before InitVideo, so it never starts
    // SDL's video system.
    if (options.Headless || !InitVideo()) {
        Screen::SetSize(options.Width, options.Height);
        return window;
    }

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    // UI masks need a stencil; the 2D scenes sort by z, so no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.Width, options.Height, flags);
    if (!window->_window) {
        lastCreateError = std::string("could not open the window: ") + SDL_GetError();
        Log::Error(std::string("Could not open the window, running without one: ") + SDL_GetError());
        Screen::SetSize(options.Width, options.Height);
        return window;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        lastCreateError = std::string("could not create a GL ES 3.0 context: ") + SDL_GetError();
        Log::Error(std::string("Could not create a GL ES 3.0 context, running without one: ") + SDL_GetError());
        // IsHeadless looks only at the window pointer, so a window without a context must be
        // destroyed and nulled to count as headless.
        SDL_DestroyWindow(window->_window);
        window->_window = nullptr;
        Screen::SetSize(options.Width, options.Height);
        return window;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    Gl::SetHasContext(true);
    window->RefreshSize();
    Log::Info(std::string("GL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

// The context goes before the window it was made for, and the flag drops first so that it never
// claims a context already deleted.
Window::~Window() {
    if (_context) {
        Gl::SetHasContext(false);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
}

void Window::SetHeadlessSize(int width, int height) {
    if (!IsHeadless()) return;
    _pixelWidth = width;
    _pixelHeight = height;
    Screen::SetSize(width, height);
}

void Window::RefreshSize() {
    int logicalW = 0, logicalH = 0;
    SDL_GetWindowSize(_window, &logicalW, &logicalH);
    SDL_GL_GetDrawableSize(_window, &_pixelWidth, &_pixelHeight);
    // A 540-wide window with a 1080-pixel drawable gives density 2. A logical width of zero keeps
    // the previous density instead of dividing by it.
    if (logicalW > 0) Screen::SetPixelDensity(float(_pixelWidth) / float(logicalW));
    Screen::SetSize(_pixelWidth, _pixelHeight);
}

// ViewPlatform::PollEvents turns a true result into a forced draw of the next frame. Size events
// also refresh the stored size first, so that frame is built with the new one.
bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || !_window) return false;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: RefreshSize(); return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
    }
}

void Window::Present() {
    if (_window) SDL_GL_SwapWindow(_window);
}

} // namespace engine
