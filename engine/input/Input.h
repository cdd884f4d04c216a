// This frame's input: touches, the mouse, the wheel, the back key and typed
// text. The platform layer feeds it SDL events between BeginFrame calls; tests
// and the bot inject the same things by hand. A static engine service.
//
// Conventions the game relies on:
// - Positions are window pixels with the origin at the bottom left.
// - One wheel notch reads as 0.1 on the "Mouse ScrollWheel" axis.
// - A touch counts as the primary mouse button and the mouse position follows
//   the first touch. The mouse can also act as one finger (off by default, so
//   a desktop mouse shows no touches, as the game's mouse branch expects).
// - A press and its release within one frame are seen over two frames, so a
//   quick tap is never lost.
#pragma once

#include "engine/base/Vector.h"

#include <string>
#include <vector>

union SDL_Event;

namespace engine {

enum class TouchPhaseEnum { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vec2 Position;
    Vec2 DeltaPosition; // moved since the last frame
    TouchPhaseEnum Phase = TouchPhaseEnum::Began;
};

class Input {
public:
    // Frame edges: called once between frames, before the next frame's events.
    static void BeginFrame();
    // Feeds one SDL event; windowPixelHeight flips y, density turns points into pixels.
    static void HandleEvent(const SDL_Event& event, int windowPixelHeight, float density);
    // Forget everything (a new app or a test).
    static void Reset();

    // Mouse buttons: 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 MousePosition();
    // "Mouse ScrollWheel" (vertical wheel); 0 for any other name.
    static float GetAxis(const std::string& name);

    // Touches in the order their fingers came down.
    static int TouchCount() { return int(_touches.size()); }
    static Touch GetTouch(int index);
    static void SetMouseActsAsTouch(bool enabled) { _mouseActsAsTouch = enabled; }

    // Escape on desktop, the back button on phones, released this frame.
    static bool IsBackKeyReleased() { return _backReleased; }

    // Text typed this frame (pasted text included) and backspaces pressed.
    static const std::string& TypedText() { return _typed; }
    static int NbBackspaces() { return _backspaces; }

    // Scripted input, as the platform would deliver it.
    static void InjectTouch(int fingerId, TouchPhaseEnum phase, Vec2 position);
    static void InjectMouseButton(int button, bool down, Vec2 position);
    static void InjectMouseMove(Vec2 position);
    static void InjectWheel(float notches);
    static void InjectBackKey();
    static void InjectText(const std::string& utf8);

private:
    struct TrackedTouch {
        Touch State;
        bool EndPending = false; // lifted in the frame it came down
    };
    static TrackedTouch* Find(int fingerId);
    static void UpdatePrimaryFromTouches();
    static void MouseDown(int button);
    static void MouseUp(int button);

    static inline std::vector<TrackedTouch> _touches;
    static inline bool _held[3] = {};
    static inline bool _down[3] = {};
    static inline bool _up[3] = {};
    static inline bool _upPending[3] = {};
    static inline Vec2 _mouse;
    static inline float _wheel = 0;
    static inline bool _backReleased = false;
    static inline bool _mouseActsAsTouch = false;
    static inline std::string _typed;
    static inline int _backspaces = 0;
};

} // namespace engine
