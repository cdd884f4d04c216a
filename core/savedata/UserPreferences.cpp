// The preferences' JSON form.
#include "core/savedata/UserPreferences.h"

namespace odlet {

namespace {

// Leaves value untouched when the name is absent, so the caller's struct must already hold the
// defaults.
void ReadSwitch(const nlohmann::json& json, const char* name, bool& value) {
    auto it = json.find(name);
    if (it != json.end()) value = it->get<bool>(); // throws on a wrong type: the loader reports it
}

} // namespace

void to_json(nlohmann::json& json, const UserPreferences& preferences) {
    json = nlohmann::json{{"IsSoundOn", preferences.IsSoundOn},
                          {"IsMusicOn", preferences.IsMusicOn},
                          {"IsDataPrivacyEnabled", preferences.IsDataPrivacyEnabled}};
}

void from_json(const nlohmann::json& json, UserPreferences& preferences) {
    // On an array or a number, find gives end(), so without this test such an entry would pass
    // silently as defaults.
    if (!json.is_object()) throw nlohmann::json::type_error::create(302, "preferences are not an object", &json);
    // Read in turn: a throw at the third switch leaves the first two already overwritten.
    ReadSwitch(json, "IsSoundOn", preferences.IsSoundOn);
    ReadSwitch(json, "IsMusicOn", preferences.IsMusicOn);
    ReadSwitch(json, "IsDataPrivacyEnabled", preferences.IsDataPrivacyEnabled);
}

} // namespace odlet
