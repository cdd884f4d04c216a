// The procedural music: composes a piece per game (a random base note, its
// major pentatonic scale, a random tempo and instrument) and sequences short
// authored note patterns on it, one tick at a time; also plays the game and
// menu jingles. A component of "Global Controllers", driven only by the
// SoundManager; notes play in the mixer's music group.
#pragma once

#include "audio/ClipLibrary.h"
#include "audio/Music.h"
#include "audio/MusicGeneratorSettingsSO.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace odlet {

class MusicGenerator : public engine::Component {
public:
    MusicGenerator() = default;

    // Set-up, by the SoundManager: where notes play, where chance comes from
    // (the "music" random stream unless a test gives its own), and the clips
    // the instruments name (resolved now and whenever settings change; an
    // instrument whose clip is missing is left out).
    // LoadSettings reads the authored asset; on failure it logs and keeps the
    // settings it had. Settings are repaired where unplayable (see Sanitize).
    void Init(const ClipLibrary& clips, engine::Mixer& mixer, engine::Random& random);
    bool LoadSettings(const std::string& path);
    void SetSettings(MusicGeneratorSettingsSO settings);
    const MusicGeneratorSettingsSO& Settings() const { return _settings; }

    // Composition and playback of the generated piece.
    void GenerateMusic(MusicThemeEnum theme);
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // The jingles: the game's on the piece's instrument, the menu's on a
    // fresh random key and instrument. Both end any running routine first.
    void PlayTheme();
    void PlayMenuTheme();

    // Scale arithmetic: key 49 is the A at 440 Hz; key 40 (C) is pitch 1.
    static std::array<int, 6> MusicModeToIntervalsArray(MusicModeEnum mode);
    static float FrequencyFromNote(int note);
    static float PitchFromNote(int note, MusicThemeEnum theme);
    std::vector<MelodicTrack> MelodicTracksConfigurationFromTheme(MusicThemeEnum theme,
                                                                  const std::array<float, 6>& pitches);
    // A uniformly random instrument, or none when the settings have none.
    const Instrument* GetRandomInstrumentByTheme(MusicThemeEnum theme);

    // How far ahead of their ticks the piece's notes are sent to the mixer,
    // each to start on its own sample: the main loop then wakes for the music
    // a couple of times a second, not at every tick, and the ticks keep the
    // mixer's clock. 0, the default, plays each tick when it falls due. Only
    // for a mixer whose clock runs: a device's (see DeviceLookAhead), or one
    // rendered by hand. Pause takes back what was sent and Resume sends it
    // again, so the piece holds its place; Stop drops it.
    void SetLookAhead(double seconds);
    double LookAhead() const { return _lookAhead; }
    static constexpr double DeviceLookAhead = 0.7;

    // One tick of the music routine and of a jingle routine. The routines
    // only call these and wait; tests call them directly.
    void PlayRoutineTick();
    bool PlayThemeRoutineTick(MelodicTrack& track, int nbBeats);

    // State, for the facade and for tests.
    const std::optional<Music>& GeneratedMusic() const { return _generatedMusic; }
    bool IsPlayingMusic() const { return _isPlayingMusic; }
    int CurrentBeatNumber() const { return _currentBeatNumber; }
    int Tempo() const { return _tempo; }
    float MusicPlayUpdateFrequency() const { return _musicPlayUpdateFrequency; }
    bool IsRoutineRunning() const { return _playRoutine.IsRunning(); }

private:
    // A note sent ahead, with what it takes to send it again.
    struct SentNote {
        engine::SourceHandle Handle = 0;
        engine::AudioClipPtr Clip;
        float Volume = 0.0f;
        float Pitch = 1.0f;
    };
    // A tick sent ahead (perhaps a rest, with no note): its time, its notes.
    struct SentTick {
        double Time = 0.0;
        std::vector<SentNote> Notes;
    };

    engine::Routine PlayRoutine();
    // Sends the tick falling at `time`, `now` being the frame's time and
    // `clockFrame` the mixer's clock then.
    void SendTick(double time, double now, int64_t clockFrame);
    // Calls back the notes sent ahead that have not started; kept to be sent
    // again (a pause) or dropped (a stop).
    void TakeBackSentTicks(bool keep);
    engine::Routine PlayThemeRoutine(int nbBeats);

    void ResolveClips();
    void SetTempo(int tempo);
    std::array<float, 6> RandomScalePitches();
    bool StartRandomPattern(MelodicTrack& track, const std::vector<MusicPattern>& patterns);
    void PlayCurrentNote(MelodicTrack& track);
    void StartJingle(const MusicPattern& pattern);

    MusicGeneratorSettingsSO _settings;
    std::optional<Music> _generatedMusic;
    // A jingle plays its own copy of a track, so composing a new piece while
    // it runs cannot pull the track from under it.
    std::optional<MelodicTrack> _jingleTrack;
    engine::RoutineHandle _playRoutine;
    int _tempo = 0;
    float _musicPlayUpdateFrequency = 0.0f; // seconds per tick
    bool _isPlayingMusic = false;
    bool _playsPiece = false; // the routine is the piece's, not a jingle's
    double _lookAhead = 0.0;
    std::deque<SentTick> _sentTicks;              // sent ahead, their time not yet come
    std::deque<std::vector<SentNote>> _heldTicks; // taken back by a pause, for the resume
    SentTick* _sendingTick = nullptr;             // the tick being sent, which notes its notes
    int64_t _sendingFrame = -1;                   // and the frame it starts on
    int _currentBeatNumber = 0;                   // the tick counter
    const ClipLibrary* _clips = nullptr;
    engine::Mixer* _mixer = &engine::Mixer::Main();
    engine::Random* _random = &engine::Random::Stream("music");
    // Gone with the generator, so the library's completion call finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace odlet
