/*
 * Answers catalogue lookups by scanning the entries in their stored order, so the first match
 * wins. IdFor goes through Get and thus logs an error for an achievement without an entry, but
 * stays quiet when the entry merely lacks the store. IdsFor scans by itself and logs nothing.
 */
#include "app/AchievementsSO.h"

#include "core/util/DebugHelper.h"

namespace odlet {

const AchievementsStoreConfig* AchievementsSO::Get(AchievementEnum achievement) const {
    for (const AchievementsStoreConfig& entry : _achievements)
        if (entry.Achievement == achievement) return &entry;
    DebugHelper::LogError("Achievement " + std::string(ToString(achievement)) + " does not exist");
    return nullptr;
}

std::optional<std::string> AchievementsSO::IdFor(AchievementEnum achievement, StoreWithAchievementEnum store) const {
    const AchievementsStoreConfig* entry = Get(achievement);
    if (entry == nullptr) return std::nullopt;
    for (const SingleAchievementStoreConfig& config : entry->StoresConfig)
        if (config.Store == store) return config.Id;
    return std::nullopt;
}

std::set<std::string> AchievementsSO::IdsFor(StoreWithAchievementEnum store) const {
    // A set, so an id that two entries share comes out once.
    std::set<std::string> ids;
    for (const AchievementsStoreConfig& entry : _achievements)
        for (const SingleAchievementStoreConfig& config : entry.StoresConfig)
            if (config.Store == store) ids.insert(config.Id);
    return ids;
}

} // namespace odlet
