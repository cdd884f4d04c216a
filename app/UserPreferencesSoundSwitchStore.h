// The game's keeping of the sound and music switches: in the player's
// preferences record, saved with the preferences each time a switch changes.
// The scene assembly hands one to SoundManager::UseSwitchStore before Init.
#pragma once

#include "audio/SoundSwitchStore.h"
#include "core/savedata/UserDataManager.h"

namespace odlet {

// Keeps nothing itself: every call reads or writes the preferences record.
class UserPreferencesSoundSwitchStore final : public SoundSwitchStore {
public:
    bool IsSoundOn() const override { return UserDataManager::UserPreferences().IsSoundOn; }
    bool IsMusicOn() const override { return UserDataManager::UserPreferences().IsMusicOn; }
    void SetSoundOn(bool on) override {
        UserDataManager::UserPreferences().IsSoundOn = on;
        UserDataManager::SaveUserPreferences();
    }
    void SetMusicOn(bool on) override {
        UserDataManager::UserPreferences().IsMusicOn = on;
        UserDataManager::SaveUserPreferences();
    }
};

} // namespace odlet
