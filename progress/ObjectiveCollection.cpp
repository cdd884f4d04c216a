// The objective holder.
#include "progress/ObjectiveCollection.h"

namespace odlet {

// Sorts the one held objective by its completion state at each call, and sends counter offsets
// only to an incomplete one.
IObjective* ObjectiveCollection::ActiveObjective() const {
    return _objective && !_objective->IsComplete() ? _objective.get() : nullptr;
}

IObjective* ObjectiveCollection::CompletedObjective() const {
    return _objective && _objective->IsComplete() ? _objective.get() : nullptr;
}

void ObjectiveCollection::AddObjective(std::unique_ptr<IObjective> newObjective) {
    // Replacing destroys the old objective, so pointers obtained from the accessors must not be
    // used afterwards.
    if (newObjective) _objective = std::move(newObjective);
}

void ObjectiveCollection::OffsetActiveObjectiveCounter(int activeObjectiveCounterOffset) {
    if (IObjective* active = ActiveObjective()) active->OffsetCounter(activeObjectiveCounterOffset);
}

} // namespace odlet
