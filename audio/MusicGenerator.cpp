// Composition, the tick sequencer and the jingles of the generated music.
#include "audio/MusicGenerator.h"

#include "audio/AudioGroupId.h"
#include "core/util/DebugHelper.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"

#include <algorithm>
#include <cmath>

namespace odlet {

namespace {

// The key that sounds at pitch 1 on every instrument.
constexpr int kInstrumentKey = 40;

// Notes sent ahead are sent again this share of the look-ahead before the
// first tick not yet sent, so a late frame still finds them in time.
constexpr double kSendMarginShare = 0.25;

} // namespace

void MusicGenerator::Init(const ClipLibrary& clips, engine::Mixer& mixer, engine::Random& random) {
    _clips = &clips;
    _mixer = &mixer;
    _random = &random;
    ResolveClips();
    // Clips still being made are resolved once the last one is there.
    if (!clips.IsComplete()) {
        std::weak_ptr<bool> alive = _alive;
        clips.WhenComplete([this, alive] {
            if (!alive.expired()) ResolveClips();
        });
    }
}

void MusicGenerator::ResolveClips() {
    if (!_clips) return;
    if (!_clips->IsComplete()) {
        // Not all made yet: nothing is left out before it had its chance,
        // and a note asked for meanwhile is silent.
        for (auto& instrument : _settings.Instruments) instrument.Clip = _clips->Find(instrument.AudioClip);
        return;
    }
    // An instrument without its clip is left out, said once here, rather than
    // composed with and then refused by the mixer at every note.
    auto& instruments = _settings.Instruments;
    for (auto& instrument : instruments) {
        instrument.Clip = _clips->Find(instrument.AudioClip);
        if (!instrument.Clip)
            DebugHelper::LogError("(MusicGenerator) No clip named \"" + instrument.AudioClip +
                                  "\"; instrument left out");
    }
    std::erase_if(instruments, [](const Instrument& instrument) { return !instrument.Clip; });
}

bool MusicGenerator::LoadSettings(const std::string& path) {
    MusicGeneratorSettingsSO loaded;
    ConfigLoadResult result = ConfigReader::LoadFile(path, loaded);
    if (!result) {
        DebugHelper::LogError("(MusicGenerator) Music settings not loaded, the games will be silent: " + result.Error);
        return false;
    }
    SetSettings(std::move(loaded));
    return true;
}

void MusicGenerator::SetSettings(MusicGeneratorSettingsSO settings) {
    for (const auto& problem : settings.Sanitize()) DebugHelper::LogError("(MusicGenerator) Settings: " + problem);
    if (settings.Instruments.empty()) DebugHelper::LogError("(MusicGenerator) Settings: no instrument");
    if (settings.Patterns.empty()) DebugHelper::LogError("(MusicGenerator) Settings: no pattern");
    _settings = std::move(settings);
    ResolveClips();
}

// --- scale arithmetic -------------------------------------------------------------

std::array<int, 6> MusicGenerator::MusicModeToIntervalsArray(MusicModeEnum mode) {
    switch (mode) {
    case MusicModeEnum::MajorPentatonic: return {0, 2, 4, 7, 9, 12};
    case MusicModeEnum::MinorPentatonic: return {0, 2, 3, 7, 8, 12};
    case MusicModeEnum::MinorMelodicPentatonic: return {0, 2, 3, 7, 9, 12};
    case MusicModeEnum::Asiatic: return {0, 2, 3, 7, 8, 12};
    }
    // Only reachable through a cast of a bad number: play the major scale
    // rather than stop the music.
    DebugHelper::LogError("(MusicGenerator) MusicModeToIntervalsArray: mode out of range: " +
                          std::to_string(static_cast<int>(mode)));
    return {0, 2, 4, 7, 9, 12};
}

float MusicGenerator::FrequencyFromNote(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 49) / 12.0f);
}

float MusicGenerator::PitchFromNote(int note, MusicThemeEnum) {
    return FrequencyFromNote(note) / FrequencyFromNote(kInstrumentKey);
}

const Instrument* MusicGenerator::GetRandomInstrumentByTheme(MusicThemeEnum) {
    if (_settings.Instruments.empty()) return nullptr;
    int index = _random->Range(0, static_cast<int>(_settings.Instruments.size()));
    return &_settings.Instruments[static_cast<size_t>(index)];
}

std::vector<MelodicTrack> MusicGenerator::MelodicTracksConfigurationFromTheme(MusicThemeEnum theme,
                                                                              const std::array<float, 6>& pitches) {
    std::vector<MelodicTrack> tracks;
    if (const Instrument* instrument = GetRandomInstrumentByTheme(theme))
        tracks.emplace_back(*instrument, pitches, *_mixer);
    return tracks;
}

// --- composition -----------------------------------------------------------------

std::array<float, 6> MusicGenerator::RandomScalePitches() {
    int baseNote = _random->Range(_settings.MinBaseNote, _settings.MaxBaseNote);
    auto intervals = MusicModeToIntervalsArray(MusicModeEnum::MajorPentatonic);
    std::array<float, 6> pitches{};
    for (size_t i = 0; i < pitches.size(); ++i)
        pitches[i] = PitchFromNote(baseNote + intervals[i], MusicThemeEnum::Western);
    return pitches;
}

void MusicGenerator::SetTempo(int tempo) {
    _tempo = std::max(1, tempo);
    _musicPlayUpdateFrequency = 60.0f / static_cast<float>(_tempo) / static_cast<float>(_settings.NbBeatDivisions);
}

void MusicGenerator::GenerateMusic(MusicThemeEnum theme) {
    auto pitches = RandomScalePitches();
    SetTempo(_random->Range(_settings.MinTempo, _settings.MaxTempo));
    Music music;
    music.MusicMode = MusicModeEnum::MajorPentatonic;
    music.MelodicTracks = MelodicTracksConfigurationFromTheme(theme, pitches);
    music.Tempo = static_cast<float>(_tempo);
    if (music.MelodicTracks.empty()) {
        DebugHelper::LogError("(MusicGenerator) No instrument to compose with");
        _generatedMusic.reset();
        return;
    }
    _generatedMusic = std::move(music);
}

// --- the generated music ---------------------------------------------------------

void MusicGenerator::Play() {
    if (!_generatedMusic) {
        DebugHelper::Log("(MusicGenerator) No generated music", true);
        return;
    }
    // The facade starts the music only when nothing runs; should a jingle
    // still run, it is ended here, or it would tick on out of reach of Stop
    // and turn the music off when it finishes.
    if (!_playRoutine.IsEmpty()) StopRoutine(_playRoutine);
    TakeBackSentTicks(false);
    // Every track starts from its first tick, also when a piece is played a
    // second time after a Stop.
    for (auto& track : _generatedMusic->MelodicTracks) track.Reset();
    _currentBeatNumber = 0;
    _isPlayingMusic = true;
    _playsPiece = true;
    _playRoutine = StartRoutine(PlayRoutine());
}

void MusicGenerator::Stop() {
    _isPlayingMusic = false;
    _playsPiece = false;
    if (!_playRoutine.IsEmpty()) StopRoutine(_playRoutine);
    _playRoutine.Reset();
    TakeBackSentTicks(false);
}

void MusicGenerator::Pause() {
    _isPlayingMusic = false;
    TakeBackSentTicks(true);
}

void MusicGenerator::Resume() {
    const bool wasPaused = !_isPlayingMusic;
    _isPlayingMusic = true;
    // The routine sending ahead may sleep for a while yet: it starts again
    // from now, the ticks taken back first. Not paused, it goes on as it was
    // (started again, it would send the ticks it has sent once more).
    if (wasPaused && _playsPiece && _lookAhead > 0.0 && _playRoutine.IsRunning()) {
        StopRoutine(_playRoutine);
        _playRoutine = StartRoutine(PlayRoutine());
    }
}

void MusicGenerator::SetLookAhead(double seconds) {
    _lookAhead = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

engine::Routine MusicGenerator::PlayRoutine() {
    // Ticks fall on start + n * tick length of game time, so they never drift.
    double next = engine::Time::TimeSinceStart();
    for (;;) {
        if (_lookAhead <= 0.0) {
            PlayRoutineTick();
            next += _musicPlayUpdateFrequency;
            co_await engine::WaitUntilTime(next);
            continue;
        }
        // Every tick up to the look-ahead goes to the mixer now, each on its
        // frame of the mixer's clock; the routine sleeps until shortly before
        // the first tick not yet sent.
        const double now = engine::Time::TimeSinceStart();
        const int64_t clockFrame = _mixer->ClockFrame();
        while (!_sentTicks.empty() && _sentTicks.front().Time <= now) _sentTicks.pop_front();
        const double until = now + _lookAhead;
        while (next < until) {
            SendTick(next, now, clockFrame);
            next += _musicPlayUpdateFrequency;
        }
        co_await engine::WaitUntilTime(next - kSendMarginShare * _lookAhead);
    }
}

void MusicGenerator::SendTick(double time, double now, int64_t clockFrame) {
    if (!_isPlayingMusic) return; // paused: the music holds its place
    const int64_t frame =
        clockFrame + std::llround(std::max(0.0, time - now) * static_cast<double>(engine::Mixer::OutputRate));
    SentTick& tick = _sentTicks.emplace_back();
    tick.Time = time;
    if (!_heldTicks.empty()) {
        // What a pause took back comes first, tick by tick, as it was made.
        tick.Notes = std::move(_heldTicks.front());
        _heldTicks.pop_front();
        for (SentNote& note : tick.Notes)
            note.Handle =
                _mixer->PlayAt(note.Clip, static_cast<int>(AudioGroupId::Music), note.Volume, note.Pitch, false, frame);
        return;
    }
    _sendingTick = &tick;
    _sendingFrame = frame;
    PlayRoutineTick();
    _sendingTick = nullptr;
    _sendingFrame = -1;
}

void MusicGenerator::TakeBackSentTicks(bool keep) {
    const double now = engine::Time::TimeSinceStart();
    std::deque<std::vector<SentNote>> taken;
    for (SentTick& tick : _sentTicks) {
        if (tick.Time <= now) continue; // due: it sounds, or is about to
        for (const SentNote& note : tick.Notes) _mixer->Stop(note.Handle);
        if (keep) taken.push_back(std::move(tick.Notes));
    }
    _sentTicks.clear();
    if (!keep) {
        _heldTicks.clear();
        return;
    }
    // Taken back now, they come before what an earlier pause still holds.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) _heldTicks.push_front(std::move(*it));
}

void MusicGenerator::PlayRoutineTick() {
    if (!_isPlayingMusic || !_generatedMusic) return; // paused: the music holds its place
    for (auto& track : _generatedMusic->MelodicTracks) {
        if (track.NextBeatNumber() != _currentBeatNumber) continue;
        if (!track.HasPattern()) {
            bool started;
            if (track.Instrument.Arpeggio && (_currentBeatNumber & 3) == 0 &&
                _random->Value() < _settings.PctChanceToPlayArpPattern) {
                started = StartRandomPattern(track, _settings.ArpPatterns);
            } else {
                started = _random->Value() < _settings.PctChanceToPlayNewPattern &&
                          StartRandomPattern(track, _settings.Patterns);
            }
            if (!started) {
                track.IncreaseNextBeatNumber(); // a one-tick rest
                continue;
            }
        }
        PlayCurrentNote(track);
    }
    ++_currentBeatNumber;
}

bool MusicGenerator::StartRandomPattern(MelodicTrack& track, const std::vector<MusicPattern>& patterns) {
    if (patterns.empty()) return false;
    track.SetStartPitchIndex(_random->Range(0, 6));
    track.SetCurrentPattern(patterns[static_cast<size_t>(_random->Range(0, static_cast<int>(patterns.size())))]);
    return true;
}

void MusicGenerator::PlayCurrentNote(MelodicTrack& track) {
    MusicPatternNote note = track.GetCurrentNote();
    const float pitch = track.PitchForOffset(note.NoteOffset);
    const engine::SourceHandle handle = track.Play(note.Volume, pitch, _sendingFrame);
    if (_sendingTick && handle != 0)
        _sendingTick->Notes.push_back({handle, track.Instrument.Clip, track.Instrument.Volume * note.Volume, pitch});
    track.IncreasePatternCurrentBeat();
    track.AddDurationToNextBeatNumber();
}

// --- jingles -----------------------------------------------------------------------

void MusicGenerator::PlayTheme() {
    Stop();
    SetTempo(_settings.ThemeTempo);
    if (!_generatedMusic) {
        DebugHelper::Log("(MusicGenerator) No generated music", true);
        return;
    }
    _jingleTrack = _generatedMusic->MelodicTracks.front();
    StartJingle(_settings.ThemePattern);
}

void MusicGenerator::PlayMenuTheme() {
    Stop();
    SetTempo(_settings.MenuThemeTempo);
    auto pitches = RandomScalePitches();
    const Instrument* instrument = GetRandomInstrumentByTheme(MusicThemeEnum::Western);
    if (!instrument) {
        DebugHelper::LogError("(MusicGenerator) No instrument for the menu jingle");
        return;
    }
    _jingleTrack.emplace(*instrument, pitches, *_mixer);
    StartJingle(_settings.MenuThemePattern);
}

void MusicGenerator::StartJingle(const MusicPattern& pattern) {
    _playsPiece = false;
    _jingleTrack->Reset();
    _jingleTrack->SetStartPitchIndex(0);
    _jingleTrack->SetCurrentPattern(pattern);
    _isPlayingMusic = true;
    _currentBeatNumber = 0;
    _playRoutine = StartRoutine(PlayThemeRoutine(pattern.NbBeats));
}

engine::Routine MusicGenerator::PlayThemeRoutine(int nbBeats) {
    double next = engine::Time::TimeSinceStart();
    while (PlayThemeRoutineTick(*_jingleTrack, nbBeats)) {
        next += _musicPlayUpdateFrequency;
        co_await engine::WaitUntilTime(next);
    }
}

bool MusicGenerator::PlayThemeRoutineTick(MelodicTrack& track, int nbBeats) {
    if (!_isPlayingMusic) return false;
    if (_currentBeatNumber == track.NextBeatNumber() && track.HasPattern()) PlayCurrentNote(track);
    ++_currentBeatNumber;
    if (_currentBeatNumber > nbBeats) {
        _isPlayingMusic = false;
        return false;
    }
    return true;
}

} // namespace odlet
