// What a cancelled routine holds instead of its value.
#pragma once

#include <stdexcept>

namespace odlet {

// Stored by CancellableRoutine when it is cancelled, and thrown to whoever
// then asks for its value.
class RoutineCancelledException : public std::runtime_error {
public:
    RoutineCancelledException() : std::runtime_error("The routine was cancelled") {}
};

} // namespace odlet
