// The sound facade: switches, music control and one operation per game event.
#include "audio/SoundManager.h"

#include "audio/ClipCache.h"
#include "core/config/ConfigRegistry.h"
#include "core/util/DebugHelper.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"

#include <algorithm>
#include <thread>

namespace odlet {

// Maps game events to records of the audio asset and passes them to SoundHelper, while music calls
// go to MusicGenerator. Init finds both siblings, builds the clips, sets up the mixer groups, then
// hands clips and mixer to the siblings and reads the switches, so another mixer or store has to
// be given before it. Until Init succeeds the sibling pointers are null and play requests do
// nothing. The flag for started music is shared by the whole process, while the switches are
// members of the component.
bool SoundManager::_hasMusicStarted = false;
bool SoundManager::_clipsInBackgroundByDefault = false;

// As at start: no music started, clips made at Init.
const bool SoundManager::_processResetRegistered =
    engine::ProcessState::RegisterReset(engine::ResetStageEnum::GameOwners, "odlet::SoundManager", [] {
        _hasMusicStarted = false;
        // Read only when a SoundManager is constructed; one that already exists keeps its own
        // copy.
        _clipsInBackgroundByDefault = false;
    });

void SoundManager::UseMixer(engine::Mixer& mixer) {
    // Only the address is kept, here and for the switch store, so both must outlive their use by
    // this component.
    _mixer = &mixer;
    _ownsDevice = false;
}

void SoundManager::UseSwitchStore(SoundSwitchStore& store) { _switches = &store; }

// Looked up at each call, so an asset registered later is used from then on. The fallback is a
// member, not a temporary, because SoundHelper keeps pointers to its records while it waits.
const AudioSO& SoundManager::Audio() const { return ConfigRegistry::Audio ? *ConfigRegistry::Audio : _defaultAudio; }

void SoundManager::Init() {
    _soundHelper = GetComponent<SoundHelper>();
    _musicGenerator = GetComponent<MusicGenerator>();
    if (!_soundHelper || !_musicGenerator) {
        DebugHelper::LogError("(SoundManager) SoundHelper or MusicGenerator missing beside it; the game is silent");
        // Both are cleared even when one was found, so a later null check on either one stands for
        // the pair.
        _soundHelper = nullptr;
        _musicGenerator = nullptr;
        return;
    }
    if (!ConfigRegistry::Audio)
        DebugHelper::LogWarning("(SoundManager) No audio asset loaded; sounds are not authored");
    if (_buildClipsInBackground) {
        // Kept in the cache folder, the clips are read back at the next start instead of made again.
        const std::string& cacheFolder = engine::Paths::TemporaryCachePath();
        // Without a cache folder the clips are still built, just not kept. The file has to be
        // named before the build starts.
        if (!cacheFolder.empty()) _clips.SetCacheFile(engine::Files::Join(cacheFolder, ClipCache::FileName));
        // One core is left for the main thread, within 1 to 4 workers: 8 cores give 4, 2 give 1.
        // hardware_concurrency may return 0 when it cannot tell, and the clamp turns the resulting
        // -1 into 1.
        _clips.BuildInBackground(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4));
    } else
        _clips.Build();

    const AudioSO& audio = Audio();
    // The ids are the same enum casts SoundHelper uses in GroupNumber; if the two differed, its
    // group calls would miss these groups.
    engine::AudioGroupSettings music{static_cast<int>(AudioGroupId::Music), "Music", audio.MusicVolume, 6, 4, true};
    engine::AudioGroupSettings effects{static_cast<int>(AudioGroupId::FX), "FX", audio.SoundsVolume, 4, 2, true};
    _mixer->SetGroups({music, effects});
    if (_ownsDevice) _device.Open(*_mixer);

    _soundHelper->Init(_clips, *_mixer, engine::Random::Stream("sound"));
    _musicGenerator->LoadSettings(engine::Paths::AssetsPath() + "/config/" + MusicGeneratorSettingsSO::FileName);
    _musicGenerator->Init(_clips, *_mixer, engine::Random::Stream("music"));
    // A device's clock runs on its own: the piece's notes go to it ahead of
    // their ticks, and the main loop wakes for them twice a second, not at
    // every tick.
    if (_mixer->IsThreaded()) _musicGenerator->SetLookAhead(MusicGenerator::DeviceLookAhead);
    // Comes after the siblings are set, since it pushes the sound switch into SoundHelper.
    LoadPreferences();
}

void SoundManager::LoadPreferences() {
    _isSoundOn = _switches->IsSoundOn();
    _isMusicOn = _switches->IsMusicOn();
    // SoundHelper tests its own copy of the sound switch, so every change must be passed on. The
    // music switch is tested in this class and needs no such step.
    if (_soundHelper) _soundHelper->SetSoundOn(_isSoundOn);
}

void SoundManager::ToggleSoundOnOff() {
    _isSoundOn = !_isSoundOn;
    if (_soundHelper) _soundHelper->SetSoundOn(_isSoundOn);
    _switches->SetSoundOn(_isSoundOn);
}

void SoundManager::ToggleMusicOnOff() {
    _isMusicOn = !_isMusicOn;
    if (_soundHelper) {
        if (_isMusicOn) {
            // Turning music on restores the authored volume but starts nothing; PlayMusic has to
            // be called for that.
            _soundHelper->SetVolume(AudioGroupId::Music, Audio().MusicVolume);
        } else {
            // Also clears the started flag, so PlayMusic can start the loop again once the switch
            // is back on.
            StopMusic();
            _soundHelper->SetVolume(AudioGroupId::Music, 0.0f);
        }
    }
    _switches->SetMusicOn(_isMusicOn);
}

// --- music ---------------------------------------------------------------------

void SoundManager::GenerateMusic() {
    if (_musicGenerator) _musicGenerator->GenerateMusic(MusicThemeEnum::Western);
}

void SoundManager::PlayMusic() {
    // A second call while the loop counts as started does nothing, so callers may repeat it
    // without restarting the music.
    if (!_musicGenerator || !_isMusicOn || _hasMusicStarted) return;
    _musicGenerator->Play();
    _hasMusicStarted = true;
}

void SoundManager::PlayMusicTheme() {
    // The themes neither test nor set the started flag, so they can be asked for while the loop
    // counts as started.
    if (_musicGenerator && _isMusicOn) _musicGenerator->PlayTheme();
}

void SoundManager::PlayMenuTheme() {
    if (_musicGenerator && _isMusicOn) _musicGenerator->PlayMenuTheme();
}

void SoundManager::StopMusic() {
    // Not tied to the music switch, unlike the other controls: ToggleMusicOnOff has already turned
    // the switch off when it calls this.
    _hasMusicStarted = false;
    if (_musicGenerator) _musicGenerator->Stop();
}

void SoundManager::PauseMusic() {
    // The started flag stays set through a pause, which is what lets ResumeMusic go on; after
    // StopMusic it does not.
    if (_musicGenerator && _isMusicOn) _musicGenerator->Pause();
}

void SoundManager::ResumeMusic() {
    if (_musicGenerator && _isMusicOn && _hasMusicStarted) _musicGenerator->Resume();
}

// --- effects ---------------------------------------------------------------------

void SoundManager::PlayRecord(const Sound& sound, std::optional<float> pitch) {
    // The record's address is kept through the clip wait, the delay and the lock, so pass a record
    // of the asset, never a temporary. The lock is honoured here, so an event repeated within the
    // lock time is dropped. Without a pitch the record's own pitch and spread apply.
    if (_soundHelper) _soundHelper->PlaySound(&sound, pitch, true);
}

void SoundManager::PlaySelectFirstShapeSound() { PlayRecord(Audio().TapFirst); }
void SoundManager::PlaySelectSecondShapeSound() { PlayRecord(Audio().TapSecond); }
void SoundManager::PlayCancelFirstSelectedShapeSound() { PlayRecord(Audio().TapCancel); }
// Shares the Error record with PlayErrorSound, and so its lock: one played just after the other is
// skipped.
void SoundManager::PlayNoAvailableFlipSound() { PlayRecord(Audio().Error); }
void SoundManager::PlayFlipSound() { PlayRecord(Audio().Flip); }
void SoundManager::PlaySpoilSound() { PlayRecord(Audio().Spoil); }
void SoundManager::PlayFalseOdletSound() { PlayRecord(Audio().FalseOdlet); }
void SoundManager::PlayTemporaryFlipAppearSound() { PlayRecord(Audio().TemporaryFlipAppear); }
void SoundManager::PlaySkipSound() { PlayRecord(Audio().Skip); }
void SoundManager::PlayShowOdletSound() { PlayRecord(Audio().ShowOdlet); }
void SoundManager::PlayTrueOdletSound() { PlayRecord(Audio().TrueOdlet); }
void SoundManager::PlayShapeApparitionSound() { PlayRecord(Audio().ShapeApparition); }
void SoundManager::PlayOdletRushAppearSound() { PlayRecord(Audio().OdletRushAppear); }
void SoundManager::PlayCrushSound() { PlayRecord(Audio().Crush); }

void SoundManager::PlayOdletRushPadSound(int index) {
    const AudioSO& audio = Audio();
    // With a start pitch of 1.5 and an increment of 0.1, index 0 plays at 1.5 and index 3 at 1.2.
    PlayRecord(audio.OdletRushPad,
               audio.OdletRushPadStartPitch - audio.OdletRushPadPitchIncrement * static_cast<float>(index));
}

void SoundManager::FadeOutOdletRushPadSound(float duration) {
    // Goes by record, not by group, so the rest of the effects group is not faded with it.
    if (_soundHelper) _soundHelper->FadeOut(&Audio().OdletRushPad, duration, engine::FadeEndEnum::None);
}

void SoundManager::PlayTimeFreezeSound() { PlayRecord(Audio().TimeFreeze); }
void SoundManager::PlayHintSound() { PlayRecord(Audio().Hint); }
void SoundManager::PlayOdletBombSound() { PlayRecord(Audio().OdletBomb); }
void SoundManager::PlayFlipBunchSound() { PlayRecord(Audio().FlipBunch); }

// For both gain sounds the caller's pitch replaces the record's pitch and its random spread.
void SoundManager::PlayGainSound(float pitch) { PlayRecord(Audio().Gain, pitch); }
void SoundManager::PlayCoinGain(float pitch) { PlayRecord(Audio().CoinGain, pitch); }
void SoundManager::PlayLevelUpSound() { PlayRecord(Audio().LevelUp); }
void SoundManager::PlayGiftSound() { PlayRecord(Audio().Gift); }
void SoundManager::PlayGiftPartSound() { PlayRecord(Audio().GiftPart); }
void SoundManager::PlayNewShardDiscoveredSound() { PlayRecord(Audio().NewShardDiscovered); }
void SoundManager::PlayOpenChestSound() { PlayRecord(Audio().OpenChest); }
void SoundManager::PlayCollectionShardCollectedSound() { PlayRecord(Audio().CollectionShardCollected); }
void SoundManager::PlayCollectionShardNotCollectedSound() { PlayRecord(Audio().CollectionShardNotCollected); }

void SoundManager::PlayButtonSound() { PlayRecord(Audio().Button); }
void SoundManager::PlayPlaySound() { PlayRecord(Audio().Play); }
void SoundManager::PlayErrorSound() { PlayRecord(Audio().Error); }
void SoundManager::PlayPopupAppearSound() { PlayRecord(Audio().PopupAppear); }
void SoundManager::PlayToastAppearSound() { PlayRecord(Audio().ToastAppear); }

void SoundManager::PlayTutorialToastAppearSound() {
    float pitch = _tutorialStepIndex % 2 == 0 ? 1.3f : 1.5f;
    // Advances with each call, even when the sound is then refused by the switch or the lock, so
    // the pitch follows the messages and not the sounds heard.
    ++_tutorialStepIndex;
    PlayRecord(Audio().ToastAppear, pitch);
}

} // namespace odlet
