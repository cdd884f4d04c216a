// Statistics kept for the achievements: the last rank seen and the number of
// completed objectives.
#pragma once

#include <string_view>

namespace odlet {

// Owned by UserDataManager (UserDataManager::UserStatData), saved in "StatData.bin".
class UserStatData {
public:
    static constexpr std::string_view SaveRecordName = "UserStatData";

    int LastKnownRank = 0;
    int CompletedObjectiveCounter = 0;

    // Counts one more objective and reports the new count to the
    // achievements and to analytics ("nb_completed_objectives").
    void IncreaseCompletedObjectiveCounter();
    // Stores a rank that differs from the last one and reports it.
    void UpdateLastKnownRank(int rank);

    template <class Archive>
    void serialize(Archive& ar) {
        ar(LastKnownRank, CompletedObjectiveCounter);
    }
};

} // namespace odlet
