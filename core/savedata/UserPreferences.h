// The player's switches: sound, music and data privacy.
#pragma once

#include <nlohmann/json.hpp>

namespace odlet {

// Owned by UserDataManager (UserDataManager::UserPreferences), kept as one
// JSON object in the preference store under "UserPreferences".
struct UserPreferences {
    bool IsSoundOn = true;
    bool IsMusicOn = true;
    bool IsDataPrivacyEnabled = false;
};

// A member the entry leaves out keeps its default; a member of the wrong
// type makes the whole entry unreadable.
void to_json(nlohmann::json& json, const UserPreferences& preferences);
void from_json(const nlohmann::json& json, UserPreferences& preferences);

} // namespace odlet
