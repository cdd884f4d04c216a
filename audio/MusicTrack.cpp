// Pattern stepping and note playback of the music tracks.
#include "audio/MusicTrack.h"

#include "audio/AudioGroupId.h"
#include "core/util/DebugHelper.h"

namespace odlet {

MusicTrack::MusicTrack(odlet::Instrument instrument, engine::Mixer& mixer)
    : Instrument(std::move(instrument)), _mixer(&mixer) {}

MelodicTrack::MelodicTrack(odlet::Instrument instrument, std::array<float, 6> pitches, engine::Mixer& mixer)
    : MusicTrack(std::move(instrument), mixer), Pitches(pitches) {}

void MelodicTrack::Reset() {
    _nextBeatNumber = 0;
    _currentPattern.reset();
    _patternCurrentBeat = 0;
    _startPitchIndex = 0;
    _lastBeatNumber = -Instrument.Duration;
}

engine::SourceHandle MelodicTrack::Play(float noteVolume, float notePitch, int64_t startFrame) {
    float volume = Instrument.Volume * noteVolume;
    // A rest is a note at volume 0. Sending it would take over a pooled source
    // that may still ring with the previous note, so it is simply not sent.
    if (volume <= 0.0f || !Instrument.Clip) return 0;
    return _mixer->PlayAt(Instrument.Clip, static_cast<int>(AudioGroupId::Music), volume, notePitch, false, startFrame);
}

void MelodicTrack::SetCurrentPattern(const MusicPattern& pattern) {
    _currentPattern = pattern;
    _patternCurrentBeat = 0;
}

const MusicPattern& MelodicTrack::CurrentPattern() const {
    static const MusicPattern none;
    if (!_currentPattern) {
        DebugHelper::LogError("(MelodicTrack) Pattern has no value");
        return none;
    }
    return *_currentPattern;
}

MusicPatternNote MelodicTrack::GetCurrentNote() const {
    if (_currentPattern) {
        for (const auto& note : _currentPattern->Pattern)
            if (note.BeatNumber == _patternCurrentBeat) return note;
    }
    return MusicPatternNote{0, 0, 0.0f};
}

void MelodicTrack::IncreasePatternCurrentBeat() {
    ++_patternCurrentBeat;
    if (_currentPattern && _patternCurrentBeat > _currentPattern->NbBeats) _currentPattern.reset();
}

float MelodicTrack::PitchForOffset(int noteOffset) const {
    int index = ((_startPitchIndex + noteOffset) % 6 + 6) % 6;
    return Pitches[static_cast<size_t>(index)];
}

} // namespace odlet
