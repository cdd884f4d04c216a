// One hidden window with a GL ES 3.0 context for a whole test executable:
// opening a context per test would dominate the run time.
#pragma once

#include "engine/render/Window.h"

#include <memory>

namespace testing_support {

inline engine::Window& HiddenTestWindow() {
    static std::unique_ptr<engine::Window> window = [] {
        engine::WindowOptions options;
        options.Hidden = true;
        options.VSync = false;
        return engine::Window::Create(options);
    }();
    return *window;
}

} // namespace testing_support
