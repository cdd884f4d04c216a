// How a toast behaves and where it shows.
#pragma once

namespace odlet {

// Blocking stays until dismissed and shows a discard button; NonBlocking hides
// itself after its duration.
enum class ToastTypeEnum { Blocking = 0, NonBlocking = 1 };

enum class ToastPositionEnum { Top = 0, Center = 1, Bottom = 2 };

} // namespace odlet
