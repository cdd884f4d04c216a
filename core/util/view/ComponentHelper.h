// A delayed call hosted by a component: the action runs after a wait of
// scaled game time, and never once the component has gone.
#pragma once

#include "engine/routine/Routine.h"

#include <functional>

namespace engine {
class Component;
} // namespace engine

namespace odlet {

class ComponentHelper {
public:
    // Starts, as a routine of the component, a wait of `seconds` of scaled game
    // time followed by the action. Deactivating or destroying the component's
    // object stops the wait, and the action with it. An empty handle comes back
    // (with the engine's warning) when the component cannot host routines now.
    static engine::RoutineHandle Invoke(engine::Component* component, std::function<void()> action, float seconds);

private:
    static engine::Routine ExecuteAfterTime(std::function<void()> action, float seconds);
};

} // namespace odlet
