// The game's keeping of the sound and music switches: in the player's
// preferences record, which the user-data store saves with the preferences.
// Start-up hands one to SoundManager::UseSwitchStore before Init.
#pragma once

#include "audio/SoundSwitchStore.h"
#include "core/savedata/UserDataManager.h"

namespace odlet {

class UserPreferencesSoundSwitchStore : public SoundSwitchStore {
public:
    bool IsSoundOn() const override { return UserDataManager::UserPreferences().IsSoundOn; }
    bool IsMusicOn() const override { return UserDataManager::UserPreferences().IsMusicOn; }
    void SetSoundOn(bool on) override { UserDataManager::UserPreferences().IsSoundOn = on; }
    void SetMusicOn(bool on) override { UserDataManager::UserPreferences().IsMusicOn = on; }
};

} // namespace odlet
