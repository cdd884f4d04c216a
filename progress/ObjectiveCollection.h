// The holder of the player's one objective. Part of the progress record.
#pragma once

#include "progress/Objectives.h"

#include <memory>
#include <vector>

namespace odlet {

class ObjectiveCollection {
public:
    // The held objective while not complete; none otherwise.
    IObjective* ActiveObjective() const;
    // The held objective once complete, redeemed or not; none otherwise.
    IObjective* CompletedObjective() const;
    // The held objective in any state; none when empty.
    IObjective* HeldObjective() const { return _objective.get(); }
    // The new objective replaces any held one; none adds nothing.
    void AddObjective(std::unique_ptr<IObjective> newObjective);
    void OffsetActiveObjectiveCounter(int activeObjectiveCounterOffset);

    // Saved as a list of at most one objective.
    template <class Archive>
    void serialize(Archive& ar) {
        cereal::size_type length = _objective ? 1 : 0;
        ar(cereal::make_size_tag(length));
        if constexpr (save_format::IsLoading<Archive>) {
            if (length > 1) throw cereal::Exception("More than one objective held");
            _objective.reset();
        }
        if (length == 1) SerializeObjective(ar, _objective);
    }

private:
    std::unique_ptr<IObjective> _objective;
};

} // namespace odlet
