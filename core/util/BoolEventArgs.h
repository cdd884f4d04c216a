// The event argument that carries one yes/no outcome (service start-up, sign-in).
#pragma once

namespace odlet {

struct BoolEventArgs {
    explicit BoolEventArgs(bool value) : Value(value) {}
    bool Value;
};

} // namespace odlet
