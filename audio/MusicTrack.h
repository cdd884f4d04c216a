// The tracks of a generated piece: the base class and the melodic track that
// steps through note patterns on a six-note scale. Tracks belong to the
// piece (Music) or to a jingle of the MusicGenerator, and play through the
// mixer's music group.
#pragma once

#include "audio/MusicGeneratorSettingsSO.h"
#include "engine/audio/Mixer.h"

#include <array>
#include <optional>

namespace odlet {

class MusicTrack {
public:
    MusicTrack(odlet::Instrument instrument, engine::Mixer& mixer);
    virtual ~MusicTrack() = default;

    // Back to the state of a fresh track.
    virtual void Reset() {}

    odlet::Instrument Instrument;

protected:
    engine::Mixer* _mixer;
};

class MelodicTrack : public MusicTrack {
public:
    MelodicTrack(odlet::Instrument instrument, std::array<float, 6> pitches, engine::Mixer& mixer);

    // Next tick 0, no pattern, pattern beat 0, start index 0.
    void Reset() override;

    // One note of the instrument at Instrument.Volume x noteVolume, not
    // looping: at once, or on a frame of the mixer's clock. The source, or 0
    // when nothing was sent (a rest, no clip).
    engine::SourceHandle Play(float noteVolume, float notePitch, int64_t startFrame = -1);

    // The pattern being played.
    void SetCurrentPattern(const MusicPattern& pattern);
    bool HasPattern() const { return _currentPattern.has_value(); }
    // Logs "pattern has no value" and answers an empty pattern without one.
    const MusicPattern& CurrentPattern() const;
    // The note on the current pattern beat; a silent note when the beat has none.
    MusicPatternNote GetCurrentNote() const;
    // Next pattern beat; the pattern is dropped once past its last beat.
    void IncreasePatternCurrentBeat();

    // When the track may play next, in ticks.
    int NextBeatNumber() const { return _nextBeatNumber; }
    void AddDurationToNextBeatNumber() { _nextBeatNumber += Instrument.Duration; }
    void IncreaseNextBeatNumber() { ++_nextBeatNumber; }

    // The scale index that offset 0 of the current pattern stands for.
    int StartPitchIndex() const { return _startPitchIndex; }
    void SetStartPitchIndex(int index) { _startPitchIndex = index; }
    // The pitch of a pattern offset from the start index, wrapping in the scale.
    float PitchForOffset(int noteOffset) const;

    int LastBeatNumber() const { return _lastBeatNumber; }
    void IncreaseLastBeatNumber() { ++_lastBeatNumber; }

    // The six playback pitches of the scale, lowest first.
    std::array<float, 6> Pitches;

private:
    int _lastBeatNumber = -1; // kept for symmetry with Reset; nothing reads it
    int _nextBeatNumber = 0;
    std::optional<MusicPattern> _currentPattern;
    int _patternCurrentBeat = 0;
    int _startPitchIndex = 0;
};

} // namespace odlet
