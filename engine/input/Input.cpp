// Input state and its feeding from SDL events.
#include "engine/input/Input.h"

#include "engine/base/ProcessState.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// The finger the mouse plays when it acts as a touch.
constexpr int MouseFingerId = -1;

} // namespace

// Clears the postponed releases as well as the visible state, and switches the mouse-as-touch mode
// off, so a caller that wants it must enable it again.
void Input::Reset() {
    _touches.clear();
    for (int b = 0; b < 3; ++b) _held[b] = _down[b] = _up[b] = _upPending[b] = false;
    _mouse = {};
    _wheel = 0;
    _backReleased = false;
    _mouseActsAsTouch = false;
    _typed.clear();
    _backspaces = 0;
}

// Turns the state gathered last frame into the starting state of the next one. One-frame values
// are cleared, held buttons and live touches carry over, and releases postponed by MouseUp or
// InjectTouch become visible now. Events for the new frame must be fed after this call, or it
// wipes them before they are read.
void Input::BeginFrame() {
    // Touches that ended last frame go; the others become stationary until moved.
    std::erase_if(_touches, [](const TrackedTouch& t) {
        return t.State.Phase == TouchPhaseEnum::Ended || t.State.Phase == TouchPhaseEnum::Canceled;
    });
    for (TrackedTouch& t : _touches) {
        t.State.DeltaPosition = {};
        // A finger that came down and lifted last frame was reported as Began then; it now reports
        // Ended for one frame and is erased by the next BeginFrame.
        t.State.Phase = t.EndPending ? TouchPhaseEnum::Ended : TouchPhaseEnum::Stationary;
        t.EndPending = false;
    }
    UpdatePrimaryFromTouches();
    for (int b = 0; b < 3; ++b) {
        _down[b] = false;
        _up[b] = _upPending[b];
        // The button still counted as held in the frame of its press; it is let go in the frame
        // that shows the release.
        if (_upPending[b]) _held[b] = false;
        _upPending[b] = false;
    }
    _wheel = 0;
    _backReleased = false;
    _typed.clear();
    _backspaces = 0;
}

// An ended touch stays in the list until the next BeginFrame but is not found here, so the same
// finger id can start a new touch in the meantime. The pointer goes into _touches and must not be
// used after a touch is added or erased.
Input::TrackedTouch* Input::Find(int fingerId) {
    for (TrackedTouch& t : _touches)
        if (t.State.FingerId == fingerId && t.State.Phase != TouchPhaseEnum::Ended) return &t;
    return nullptr;
}

void Input::MouseDown(int button) {
    if (button < 0 || button > 2) return;
    _down[button] = true;
    _held[button] = true;
}

void Input::MouseUp(int button) {
    // A release without a press is ignored, so repeating a release for the same press changes
    // nothing.
    if (button < 0 || button > 2 || !_held[button]) return;
    // Released in the frame it was pressed: show the release next frame.
    if (_down[button]) {
        _upPending[button] = true;
        return;
    }
    _up[button] = true;
    _held[button] = false;
}

// The front touch is the oldest one still listed, so when it is erased the position jumps to the
// next finger; with no touches left the last position stays.
void Input::UpdatePrimaryFromTouches() {
    if (!_touches.empty()) _mouse = _touches.front().State.Position;
}

void Input::InjectTouch(int fingerId, TouchPhaseEnum phase, Vec2 position) {
    TrackedTouch* t = Find(fingerId);
    switch (phase) {
    case TouchPhaseEnum::Began:
        if (t) return; // a finger already down cannot come down again
        _touches.push_back({{fingerId, position, {}, TouchPhaseEnum::Began}});
        if (_touches.size() == 1) {
            _mouse = position;
            MouseDown(0);
        }
        return;
    case TouchPhaseEnum::Moved:
    case TouchPhaseEnum::Stationary: {
        if (!t) return;
        Vec2 step = position - t->State.Position;
        // Added up rather than overwritten, because several motion events can arrive in one frame:
        // moves of 3 and 4 pixels give a delta of 7.
        t->State.DeltaPosition += step;
        t->State.Position = position;
        // A touch that came down this frame stays "began" even if it moved.
        if (t->State.Phase == TouchPhaseEnum::Stationary && step != Vec2{}) t->State.Phase = TouchPhaseEnum::Moved;
        UpdatePrimaryFromTouches();
        return;
    }
    case TouchPhaseEnum::Ended:
    case TouchPhaseEnum::Canceled: {
        if (!t) return;
        t->State.DeltaPosition += position - t->State.Position;
        t->State.Position = position;
        // Keeps Began visible for this frame; BeginFrame turns the flag into Ended.
        if (t->State.Phase == TouchPhaseEnum::Began)
            t->EndPending = true;
        else
            t->State.Phase = phase;
        UpdatePrimaryFromTouches();
        // The mouse button follows the last finger lifted.
        bool others = std::any_of(_touches.begin(), _touches.end(), [&](const TrackedTouch& o) {
            return &o != t && o.State.Phase != TouchPhaseEnum::Ended && o.State.Phase != TouchPhaseEnum::Canceled;
        });
        if (!others) MouseUp(0);
        return;
    }
    }
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
    _mouse = position;
    if (down)
        MouseDown(button);
    else
        MouseUp(button);
    // The button call above has already set the primary button, so a MouseDown or MouseUp made
    // again through the touch has no further effect.
    if (_mouseActsAsTouch && button == 0)
        InjectTouch(MouseFingerId, down ? TouchPhaseEnum::Began : TouchPhaseEnum::Ended, position);
}

void Input::InjectMouseMove(Vec2 position) {
    _mouse = position;
    if (_mouseActsAsTouch && Find(MouseFingerId)) InjectTouch(MouseFingerId, TouchPhaseEnum::Moved, position);
}

void Input::InjectWheel(float notches) { _wheel += notches * 0.1f; }
void Input::InjectBackKey() { _backReleased = true; }
void Input::InjectText(const std::string& utf8) { _typed += utf8; }

bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && _down[button]; }
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && _held[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && _up[button]; }
Vec3 Input::MousePosition() { return {_mouse.x, _mouse.y, 0}; }

float Input::GetAxis(const std::string& name) { return name == "Mouse ScrollWheel" ? _wheel : 0.0f; }

Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, whose phase is Began, so it cannot be told from
    // a real touch by its phase.
    if (index < 0 || index >= int(_touches.size())) return {};
    return _touches[size_t(index)].State;
}

void Input::HandleEvent(const SDL_Event& event, int windowPixelHeight, float density) {
    auto mousePoint = [&](int x, int y) {
        // SDL counts mouse points from the top left: at density 2 in a window 1000 pixels high, y
        // = 100 becomes 1000 - 200 = 800.
        return Vec2{float(x) * density, float(windowPixelHeight) - float(y) * density};
    };
    auto touchPoint = [&](float nx, float ny, SDL_Window* window) {
        int w = 0, h = 0;
        if (window) SDL_GL_GetDrawableSize(window, &w, &h);
        if (h == 0) h = windowPixelHeight;
        // SDL gives finger positions as fractions of the window, so they are scaled by the
        // drawable size in pixels and need no density; 1 - ny flips the axis.
        return Vec2{nx * float(w), float(h) * (1 - ny)};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches drive the primary button themselves; skip SDL's copies.
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, mousePoint(event.button.x, event.button.y));
        return;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        InjectMouseMove(mousePoint(event.motion.x, event.motion.y));
        return;
    case SDL_MOUSEWHEEL: {
        float notches = event.wheel.preciseY;
        // With a flipped wheel SDL reports the opposite sign; negating it gives a notch one
        // meaning on both settings.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        InjectWheel(notches);
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
        Vec2 p = touchPoint(event.tfinger.x, event.tfinger.y, window);
        TouchPhaseEnum phase = event.type == SDL_FINGERDOWN ? TouchPhaseEnum::Began
                               : event.type == SDL_FINGERUP ? TouchPhaseEnum::Ended
                                                            : TouchPhaseEnum::Moved;
        InjectTouch(int(event.tfinger.fingerId), phase, p);
        return;
    }
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) InjectBackKey();
        return;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) ++_backspaces;
        // A line break for multi-line text fields (text input events carry none).
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) InjectText("\n");
        if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
            // SDL hands over an allocated string, which must go back through SDL_free once
            // InjectText has appended its text.
            char* clip = SDL_GetClipboardText();
            if (clip) InjectText(clip);
            SDL_free(clip);
        }
        return;
    case SDL_TEXTINPUT: InjectText(event.text.text); return;
    default: return;
    }
}

namespace {

[[maybe_unused]] const bool kProcessReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::Input", [] { Input::Reset(); });

} // namespace

} // namespace engine
