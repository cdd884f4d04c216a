// Starting value-giving, cancellable routines on a component.
#pragma once

#include "core/util/DebugHelper.h"
#include "core/util/view/CancellableRoutine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace odlet {

class ComponentExtensionMethods {
public:
    // Wraps the body in a new CancellableRoutine and starts its stepping
    // routine on the component, which runs it at once up to its first wait.
    // The component bounds it: deactivating or destroying its object stops the
    // routine, leaving the wrapper without a value. A missing or inactive host
    // is reported and the wrapper comes back with an empty routine.
    template <typename T>
    static std::shared_ptr<CancellableRoutine<T>> StartRoutine(engine::Component* component, ValueRoutine<T> routine);
};

template <typename T>
std::shared_ptr<CancellableRoutine<T>> ComponentExtensionMethods::StartRoutine(engine::Component* component,
                                                                               ValueRoutine<T> routine) {
    auto wrapper = std::make_shared<CancellableRoutine<T>>(std::move(routine));
    if (!component) {
        DebugHelper::LogError("(ComponentExtensionMethods) StartRoutine called without a component");
        return wrapper;
    }
    wrapper->_routine = component->StartRoutine(CancellableRoutine<T>::Steps(wrapper));
    return wrapper;
}

} // namespace odlet
