// The one entry through which the game makes a sound: one operation per game
// event, the player's sound and music switches, and control of the generated
// music. A component of "Global Controllers" for the whole run, reached
// through PersistenceManager; its siblings SoundHelper and MusicGenerator do
// the work. Callers name the event (and for a few events a pitch), never a
// clip or a group.
#pragma once

#include "audio/AudioSO.h"
#include "audio/ClipLibrary.h"
#include "audio/MusicGenerator.h"
#include "audio/SoundHelper.h"
#include "audio/SoundSwitchStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace odlet {

class SoundManager : public engine::Component {
public:
    SoundManager() = default;

    // Before Init, tests and tools may play into their own mixer (no sound
    // device is opened then) and keep the switches in their own store.
    void UseMixer(engine::Mixer& mixer);
    void UseSwitchStore(SoundSwitchStore& store);
    // The game's start: Init hands the clips to worker threads instead of
    // making them before it returns, so they are made behind the first
    // picture. Until a clip is there, a sound asked for waits for it briefly
    // (SoundHelper) and a note is silent.
    void BuildClipsInBackground(bool background) { _buildClipsInBackground = background; }
    // What a new SoundManager does: the game's executable asks for the
    // background; tests and tools keep the clips made at Init, so a headless
    // run stays the same from one run to the next. Reset with the process state.
    static void SetClipsInBackgroundByDefault(bool background) { _clipsInBackgroundByDefault = background; }

    // Life cycle: Init once at start-up, after the user data is loaded. It
    // synthesises the clips (or starts to), sets up the music and effects groups, opens the
    // sound device, loads the music settings and reads the switches.
    void Init();
    void LoadPreferences();
    void Exit() {}

    // The player's switches, written to the preferences when toggled.
    bool IsSoundOn() const { return _isSoundOn; }
    bool IsMusicOn() const { return _isMusicOn; }
    void ToggleSoundOnOff();
    void ToggleMusicOnOff();

    // The generated music.
    void GenerateMusic();
    void PlayMusic();
    void PlayMusicTheme();
    void PlayMenuTheme();
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    static bool HasMusicStarted() { return _hasMusicStarted; }

    // Board and game events.
    void PlaySelectFirstShapeSound();
    void PlaySelectSecondShapeSound();
    void PlayCancelFirstSelectedShapeSound();
    void PlayNoAvailableFlipSound();
    void PlayFlipSound();
    void PlaySpoilSound();
    void PlayFalseOdletSound();
    void PlayTemporaryFlipAppearSound();
    void PlaySkipSound();
    void PlayShowOdletSound();
    void PlayTrueOdletSound();
    void PlayShapeApparitionSound();
    void PlayOdletRushAppearSound();
    void PlayCrushSound();
    // The rush pad climbs as the index falls: start pitch - increment x index.
    void PlayOdletRushPadSound(int index);
    // Fades the pad notes sounding now to silence, on real time.
    void FadeOutOdletRushPadSound(float duration);

    // Boosters.
    void PlayTimeFreezeSound();
    void PlayHintSound();
    void PlayOdletBombSound();
    void PlayFlipBunchSound();

    // Rewards, gifts and collection.
    void PlayGainSound(float pitch);
    void PlayCoinGain(float pitch);
    void PlayLevelUpSound();
    void PlayGiftSound();
    void PlayGiftPartSound();
    void PlayNewShardDiscoveredSound();
    void PlayOpenChestSound();
    void PlayCollectionShardCollectedSound();
    void PlayCollectionShardNotCollectedSound();

    // Interface. The error and toast sounds are safe before Init (silent).
    void PlayButtonSound();
    void PlayPlaySound();
    void PlayErrorSound();
    void PlayPopupAppearSound();
    void PlayToastAppearSound();
    // Alternates 1.3 and 1.5 from the first tutorial message of the run.
    void PlayTutorialToastAppearSound();

    // The audio asset in use: the registry's, or defaults when it has none.
    const AudioSO& Audio() const;
    const ClipLibrary& Clips() const { return _clips; }
    // Clips are still being made in the background (the loading screen waits
    // for them before the menu). False before Init and with no background build.
    bool IsMakingClips() const { return _buildClipsInBackground && _soundHelper && !_clips.IsComplete(); }

private:
    void PlayRecord(const Sound& sound, std::optional<float> pitch = std::nullopt);

    bool _isSoundOn = true;
    bool _isMusicOn = true;
    // The generated music loop was started and not stopped since; one for the process.
    static bool _hasMusicStarted;
    static const bool _processResetRegistered;
    int _tutorialStepIndex = 0;
    SoundHelper* _soundHelper = nullptr;
    MusicGenerator* _musicGenerator = nullptr;

    ClipLibrary _clips;
    AudioSO _defaultAudio;
    MemorySoundSwitchStore _memorySwitches;
    SoundSwitchStore* _switches = &_memorySwitches;
    engine::Mixer* _mixer = &engine::Mixer::Main();
    bool _ownsDevice = true;
    static bool _clipsInBackgroundByDefault;
    bool _buildClipsInBackground = _clipsInBackgroundByDefault;
    engine::AudioDevice _device;
};

} // namespace odlet
