// Delayed calls as routines of their component.
#include "core/util/view/ComponentHelper.h"

#include "core/util/DebugHelper.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Component.h"

namespace odlet {

engine::RoutineHandle ComponentHelper::Invoke(engine::Component* component, std::function<void()> action,
                                              float seconds) {
    if (component == nullptr) {
        DebugHelper::LogError("(ComponentHelper) Invoke without a component: the action is dropped");
        return {};
    }
    return component->StartRoutine(ExecuteAfterTime(std::move(action), seconds));
}

engine::Routine ComponentHelper::ExecuteAfterTime(std::function<void()> action, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (action) action();
}

} // namespace odlet
