// The look of a chest widget: nothing inside, counting down, or ready to open.
#pragma once

namespace odlet {

enum class ChestStateEnum { Empty = 0, Waiting = 1, Ready = 2 };

} // namespace odlet
