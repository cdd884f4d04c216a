// The mixer's command queue, pooled voices, resampling and fades.
#include "engine/audio/Mixer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>

namespace engine {

namespace {

enum class CommandKind {
    SetGroups,
    Play,
    Stop,
    StopGroup,
    StopClip,
    StopAll,
    PauseGroup,
    ResumeGroup,
    SetGroupVolume,
    SetClipVolume,
    FadeOutClip,
    FadeOutGroup,
    FadeInGroup
};

// Frames mixed per inner block: small enough for a stack buffer of group gains.
constexpr int kBlockFrames = 256;
// Largest gain change per frame for sudden volume changes: a full swing takes
// 5 ms, quick enough to feel instant and slow enough not to click.
constexpr float kGainSlewPerFrame = 1.0f / (0.005f * Mixer::OutputRate);
// A source taken over while still sounding dies away over this long instead of
// being cut off mid-wave, which would click.
constexpr float kTakeOverFadeSeconds = 0.005f;
// Plays sent ahead and waiting, at most: some seconds of music.
constexpr size_t kMaxScheduledPlays = 256;
// Between two renders of a device the clock follows real time, this long at most.
constexpr double kClockCoastSeconds = 0.1;
// Output above this level is bent softly towards 1 instead of clipping hard.
constexpr float kSoftClipKnee = 0.8f;

// A linear ramp advanced one frame at a time.
struct Ramp {
    float Value = 1.0f;
    float From = 1.0f;
    float To = 1.0f;
    int64_t Total = 0;
    int64_t Done = 0;

    bool Running() const { return Done < Total; }
    void Set(float value) {
        Value = From = To = value;
        Total = Done = 0;
    }
    void Start(float to, float seconds) {
        From = Value;
        To = to;
        Done = 0;
        Total = std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * Mixer::OutputRate));
        if (Total == 0) Value = to;
    }
    // Jumps `frames` ahead, as that many calls of Next would.
    void Skip(int64_t frames) {
        if (Done >= Total) return;
        Done = std::min(Total, Done + frames);
        Value = From + (To - From) * static_cast<float>(static_cast<double>(Done) / Total);
    }
    float Next() {
        if (Done < Total) {
            ++Done;
            Value = From + (To - From) * static_cast<float>(static_cast<double>(Done) / Total);
        }
        return Value;
    }
};

struct Voice {
    bool Active = false;
    SourceHandle Handle = 0;
    AudioClipPtr Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Paused = false;
    double Position = 0.0; // in clip frames
    uint64_t Order = 0;    // start order, for "oldest"
    Ramp Fade;
    FadeEndEnum FadeEnd = FadeEndEnum::None;
    bool FadeEndPending = false;
    float Gain = -1.0f; // last applied gain; negative until the first frame

    bool IsSilenced() const { return Active && !Fade.Running() && Fade.Value <= 0.0f; }
};

struct GroupState {
    AudioGroupSettings Settings;
    Ramp Volume;
    std::vector<Voice> Voices;
    // What remains of sources taken over while sounding: each fades out over
    // a few milliseconds. They are no longer sources (not listed, not counted).
    std::vector<Voice> Tails;
};

float SoftClip(float x) {
    float a = std::fabs(x);
    if (a <= kSoftClipKnee) return x;
    float headroom = 1.0f - kSoftClipKnee;
    float bent = kSoftClipKnee + headroom * std::tanh((a - kSoftClipKnee) / headroom);
    return std::copysign(bent, x);
}

// Four-point cubic Hermite: smooth enough for pitch changes up to x4 without
// the dull highs of linear interpolation.
float Hermite(float xm1, float x0, float x1, float x2, float t) {
    float c1 = 0.5f * (x1 - xm1);
    float c2 = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
    float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * t + c2) * t + c1) * t + x0;
}

void Deactivate(Voice& voice) {
    voice.Active = false;
    voice.Clip.reset();
    voice.Handle = 0;
}

void ApplyFadeEnd(Voice& voice) {
    voice.FadeEndPending = false;
    switch (voice.FadeEnd) {
    case FadeEndEnum::None: break;
    case FadeEndEnum::Stop: Deactivate(voice); break;
    case FadeEndEnum::Pause:
        voice.Paused = true;
        voice.Fade.Set(1.0f);
        break;
    }
}

void StartFade(Voice& voice, float seconds, FadeEndEnum end) {
    voice.Fade.Start(0.0f, seconds);
    voice.FadeEnd = end;
    voice.FadeEndPending = true;
    if (!voice.Fade.Running()) ApplyFadeEnd(voice);
}

} // namespace

// Built with designated initialisers naming only what its kind reads; every
// field has a default so that the others may be left out.
struct Mixer::Command {
    CommandKind Kind = CommandKind::StopAll;
    SourceHandle Handle = 0;
    AudioClipPtr Clip{};
    int Group = 0;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float Seconds = 0.0f;
    bool Loop = false;
    FadeEndEnum End = FadeEndEnum::None;
    int64_t StartFrame = -1; // a play sent ahead: the frame it starts on
    std::vector<AudioGroupSettings> Groups{};
};

struct Mixer::RenderState {
    std::vector<GroupState> Groups;
    std::map<AudioClipPtr, float, std::owner_less<AudioClipPtr>> ClipVolumes;
    uint64_t NextOrder = 1;
    int64_t Clock = 0; // frames rendered
    // Plays sent ahead, soonest first (equal frames in sending order).
    std::vector<Command> Scheduled;

    RenderState() {
        // Room for all it may hold, so the audio thread does not allocate.
        Scheduled.reserve(kMaxScheduledPlays);
    }

    void Schedule(const Command& c) {
        // A clock that stopped (a device closed under a sender) cannot pile
        // plays up without end: past the cap the soonest is let go.
        if (Scheduled.size() >= kMaxScheduledPlays) Scheduled.erase(Scheduled.begin());
        auto at = std::upper_bound(Scheduled.begin(), Scheduled.end(), c.StartFrame,
                                   [](int64_t frame, const Command& s) { return frame < s.StartFrame; });
        Scheduled.insert(at, c);
    }

    template <typename Fn>
    void DropScheduled(Fn matches) {
        std::erase_if(Scheduled, matches);
    }

    // Starts the plays due by `frame`.
    void StartScheduled(int64_t frame) {
        size_t due = 0;
        while (due < Scheduled.size() && Scheduled[due].StartFrame <= frame) Play(Scheduled[due++]);
        if (due > 0) Scheduled.erase(Scheduled.begin(), Scheduled.begin() + static_cast<std::ptrdiff_t>(due));
    }

    bool ScheduledBefore(int64_t frame) const { return !Scheduled.empty() && Scheduled.front().StartFrame < frame; }

    GroupState* Find(int id) {
        for (auto& g : Groups)
            if (g.Settings.Id == id) return &g;
        return nullptr;
    }

    float ClipVolume(const AudioClipPtr& clip) const {
        auto it = ClipVolumes.find(clip);
        return it == ClipVolumes.end() ? 1.0f : it->second;
    }

    template <typename Fn>
    void ForEachVoice(Fn fn) {
        for (auto& g : Groups)
            for (auto& v : g.Voices)
                if (v.Active) fn(g, v);
    }

    Voice* PickVoice(GroupState& group) {
        for (auto& v : group.Voices)
            if (!v.Active) return &v;
        if (static_cast<int>(group.Voices.size()) < group.Settings.MaxSources) return &group.Voices.emplace_back();
        if (!group.Settings.ReuseWhenBusy) return nullptr;
        // Prefer a source already faded to silence: taking it over is inaudible.
        Voice* best = nullptr;
        for (auto& v : group.Voices) {
            bool better = !best || (v.IsSilenced() && !best->IsSilenced()) ||
                          (v.IsSilenced() == best->IsSilenced() && v.Order < best->Order);
            if (better) best = &v;
        }
        return best;
    }

    // Lets a sounding source that is being taken over fade out on its own.
    // With every tail slot busy the oldest tail is cut: it is nearly silent.
    static void KeepTail(GroupState& group, const Voice& voice) {
        if (!voice.Active || voice.Paused || voice.IsSilenced() || voice.Gain <= 0.0f) return;
        Voice* slot = nullptr;
        for (auto& t : group.Tails)
            if (!t.Active) {
                slot = &t;
                break;
            }
        // Room was reserved up front, so the audio thread does not allocate here.
        if (!slot && group.Tails.size() < group.Tails.capacity()) slot = &group.Tails.emplace_back();
        if (!slot)
            slot = &*std::min_element(group.Tails.begin(), group.Tails.end(),
                                      [](const Voice& a, const Voice& b) { return a.Order < b.Order; });
        *slot = voice;
        slot->Handle = 0;
        StartFade(*slot, kTakeOverFadeSeconds, FadeEndEnum::Stop);
    }

    void Play(const Command& c) {
        GroupState* group = Find(c.Group);
        if (!group) return;
        Voice* voice = PickVoice(*group);
        if (!voice) return;
        KeepTail(*group, *voice);
        *voice = Voice{};
        voice->Active = true;
        voice->Handle = c.Handle;
        voice->Clip = c.Clip;
        voice->Volume = c.Volume;
        voice->Pitch = c.Pitch;
        voice->Loop = c.Loop;
        voice->Order = NextOrder++;
    }

    void SetGroups(const std::vector<AudioGroupSettings>& settings) {
        Groups.clear();
        for (const auto& s : settings) {
            GroupState g;
            g.Settings = s;
            g.Volume.Set(s.Volume);
            // Room for every source up front so the audio thread never allocates.
            g.Voices.reserve(static_cast<size_t>(s.MaxSources));
            g.Voices.resize(static_cast<size_t>(std::min(s.Preallocated, s.MaxSources)));
            g.Tails.reserve(static_cast<size_t>(s.MaxSources));
            Groups.push_back(std::move(g));
        }
    }

    void Apply(const Command& c) {
        switch (c.Kind) {
        case CommandKind::SetGroups:
            Scheduled.clear();
            SetGroups(c.Groups);
            break;
        case CommandKind::Play:
            if (c.StartFrame > Clock)
                Schedule(c);
            else
                Play(c);
            break;
        case CommandKind::Stop:
            DropScheduled([&](const Command& s) { return s.Handle == c.Handle; });
            ForEachVoice([&](GroupState&, Voice& v) {
                if (v.Handle == c.Handle) Deactivate(v);
            });
            break;
        case CommandKind::StopGroup:
            DropScheduled([&](const Command& s) { return s.Group == c.Group; });
            ForEachVoice([&](GroupState& g, Voice& v) {
                if (g.Settings.Id == c.Group) Deactivate(v);
            });
            break;
        case CommandKind::StopClip:
            DropScheduled([&](const Command& s) { return s.Clip == c.Clip; });
            ForEachVoice([&](GroupState&, Voice& v) {
                if (v.Clip == c.Clip) Deactivate(v);
            });
            break;
        case CommandKind::StopAll:
            Scheduled.clear();
            ForEachVoice([](GroupState&, Voice& v) { Deactivate(v); });
            break;
        case CommandKind::PauseGroup:
            ForEachVoice([&](GroupState& g, Voice& v) {
                if (g.Settings.Id == c.Group) v.Paused = true;
            });
            break;
        case CommandKind::ResumeGroup:
            ForEachVoice([&](GroupState& g, Voice& v) {
                if (g.Settings.Id == c.Group) v.Paused = false;
            });
            break;
        case CommandKind::SetGroupVolume:
            if (GroupState* g = Find(c.Group)) g->Volume.Set(c.Volume);
            break;
        case CommandKind::SetClipVolume: ClipVolumes[c.Clip] = c.Volume; break;
        case CommandKind::FadeOutClip:
            ForEachVoice([&](GroupState&, Voice& v) {
                if (v.Clip == c.Clip) StartFade(v, c.Seconds, c.End);
            });
            break;
        case CommandKind::FadeOutGroup:
            ForEachVoice([&](GroupState& g, Voice& v) {
                if (g.Settings.Id == c.Group) StartFade(v, c.Seconds, c.End);
            });
            break;
        case CommandKind::FadeInGroup:
            if (GroupState* g = Find(c.Group)) {
                g->Volume.Set(0.0f);
                g->Volume.Start(c.Volume, c.Seconds);
            }
            break;
        }
    }

    // A paused voice makes no sound, but its fade keeps real time.
    void AdvancePaused(Voice& v, int frames) {
        for (int i = 0; i < frames && v.Active; ++i) {
            v.Fade.Next();
            if (v.FadeEndPending && !v.Fade.Running()) ApplyFadeEnd(v);
        }
    }

    // Mixes one source into `out`. The clip's samples are read in place:
    // whole frames as they are when the source plays at the output rate
    // (pitch 1, a clip at 48 kHz), else through the Hermite interpolator,
    // with the wrap of a loop or the silence past the ends only near them.
    // The settled stretch at pitch 1 on whole frames: one sample read a side.
    // Returns the frames mixed; stops short of a clip's end, which the
    // careful loop handles.
    static int MixSteadyWhole(Voice& v, const int16_t* data, int channels, int right, int length, float* out,
                              int frames) {
        const float gain = v.Gain * AudioClip::SampleScale;
        int index = static_cast<int>(v.Position);
        const int n = std::min(frames, length - 1 - index);
        const int16_t* p = data + static_cast<size_t>(index) * channels;
        for (int i = 0; i < n; ++i, p += channels) {
            out[i * OutputChannels] += static_cast<float>(p[0]) * gain;
            out[i * OutputChannels + 1] += static_cast<float>(p[right]) * gain;
        }
        v.Position += n;
        return std::max(0, n);
    }

    // The settled stretch between the clip's ends, through the interpolator.
    // Returns the frames mixed; the source may have ended on the last one.
    static int MixSteadyInterpolated(Voice& v, const int16_t* data, int channels, int right, int length, double step,
                                     float* out, int frames) {
        return right ? MixSteadyInterpolated<true>(v, data, channels, length, step, out, frames)
                     : MixSteadyInterpolated<false>(v, data, channels, length, step, out, frames);
    }

    // The place in the clip is kept in 32.32 fixed point here: an integer
    // add a frame instead of a floating one and two conversions.
    template <bool Stereo>
    static int MixSteadyInterpolated(Voice& v, const int16_t* data, int channels, int length, double step, float* out,
                                     int frames) {
        constexpr double kOne = 4294967296.0; // 2^32
        const float gain = v.Gain * AudioClip::SampleScale;
        const uint64_t stepFixed = static_cast<uint64_t>(std::llround(step * kOne));
        // Four samples around the place are read in place from frame 1 up to
        // three frames before the end; nearer the ends the careful loop reads.
        const uint64_t first = uint64_t{1} << 32;
        const uint64_t last = static_cast<uint64_t>(length - 2) << 32;
        const uint64_t end = static_cast<uint64_t>(length) << 32;
        uint64_t place = static_cast<uint64_t>(std::llround(v.Position * kOne));
        int i = 0;
        for (; i < frames; ++i) {
            if (place < first || place >= last) break;
            const int index = static_cast<int>(place >> 32);
            const float t = static_cast<float>(static_cast<uint32_t>(place)) * static_cast<float>(1.0 / kOne);
            const int16_t* p = data + static_cast<size_t>(index - 1) * channels;
            const float left = Hermite(p[0], p[channels], p[2 * channels], p[3 * channels], t);
            const float rightSample =
                Stereo ? Hermite(p[1], p[channels + 1], p[2 * channels + 1], p[3 * channels + 1], t) : left;
            out[i * OutputChannels] += left * gain;
            out[i * OutputChannels + 1] += rightSample * gain;
            place += stepFixed;
            if (place >= end) {
                // A large step can leave the clip from inside it.
                if (!v.Loop) {
                    Deactivate(v);
                    return i + 1;
                }
                place = static_cast<uint64_t>(
                    std::llround(std::fmod(static_cast<double>(place) / kOne, static_cast<double>(length)) * kOne));
            }
        }
        v.Position = static_cast<double>(place) / kOne;
        return i;
    }

    void MixVoice(Voice& v, const float* groupGain, bool groupSteady, float* out, int frames) {
        const AudioClip& clip = *v.Clip;
        const int length = clip.FrameCount();
        if (length == 0) {
            Deactivate(v);
            return;
        }
        const int16_t* data = clip.Data();
        const int channels = clip.Channels();
        const int right = channels == 2 ? 1 : 0; // a mono clip feeds both sides
        const float clipVolume = ClipVolume(v.Clip);
        const double step = static_cast<double>(v.Pitch) * clip.SampleRate() / OutputRate;
        // Steps of exactly one frame from a whole frame stay on whole frames.
        const bool wholeFrames = step == 1.0 && v.Position == std::floor(v.Position);
        auto edgeSample = [&](int frame, int ch) {
            if (v.Loop) frame = ((frame % length) + length) % length;
            if (frame < 0 || frame >= length) return 0.0f;
            return static_cast<float>(data[static_cast<size_t>(frame) * channels + ch]);
        };
        auto interpolated = [&](int index, float t, int ch) {
            float xm1, x0, x1, x2;
            if (index >= 1 && index + 2 < length) {
                const int16_t* p = data + static_cast<size_t>(index - 1) * channels + ch;
                xm1 = p[0];
                x0 = p[channels];
                x1 = p[2 * channels];
                x2 = p[3 * channels];
            } else {
                xm1 = edgeSample(index - 1, ch);
                x0 = edgeSample(index, ch);
                x1 = edgeSample(index + 1, ch);
                x2 = edgeSample(index + 2, ch);
            }
            return Hermite(xm1, x0, x1, x2, t);
        };
        int i = 0;
        // A settled source (no fade, no ramp, its gain reached) away from the
        // clip's ends is mixed by a loop with nothing else to check.
        if (groupSteady && !v.Fade.Running() && !v.FadeEndPending &&
            v.Gain == v.Volume * clipVolume * groupGain[0] * v.Fade.Value) {
            i = wholeFrames ? MixSteadyWhole(v, data, channels, right, length, out, frames)
                            : MixSteadyInterpolated(v, data, channels, right, length, step, out, frames);
            if (!v.Active) return;
        }
        for (; i < frames; ++i) {
            float target = v.Volume * clipVolume * groupGain[i] * v.Fade.Next();
            if (v.Gain < 0.0f)
                v.Gain = target;
            else if (v.Gain != target)
                v.Gain += std::clamp(target - v.Gain, -kGainSlewPerFrame, kGainSlewPerFrame);

            const int index = static_cast<int>(v.Position); // never negative
            float left, rightSample;
            if (wholeFrames) {
                const int16_t* p = data + static_cast<size_t>(index) * channels;
                left = p[0];
                rightSample = p[right];
            } else {
                const float t = static_cast<float>(v.Position - index);
                left = interpolated(index, t, 0);
                rightSample = right ? interpolated(index, t, 1) : left;
            }
            const float gain = v.Gain * AudioClip::SampleScale;
            out[i * OutputChannels] += left * gain;
            out[i * OutputChannels + 1] += rightSample * gain;

            v.Position += step;
            if (v.Position >= length) {
                if (!v.Loop) {
                    Deactivate(v);
                    return;
                }
                v.Position = std::fmod(v.Position, static_cast<double>(length));
            }
            if (v.FadeEndPending && !v.Fade.Running()) {
                ApplyFadeEnd(v);
                if (!v.Active || v.Paused) return;
            }
        }
    }

    // Nothing to hear: every source is stopped, or paused with no fade to
    // keep time for.
    bool IsSilent() const {
        for (const auto& g : Groups) {
            for (const auto& v : g.Voices)
                if (v.Active && !(v.Paused && !v.Fade.Running())) return false;
            for (const auto& t : g.Tails)
                if (t.Active) return false;
        }
        return true;
    }

    // A silent stretch: the group volumes' ramps keep real time, nothing is mixed.
    // True when a ramp moved, so the new volumes are published.
    bool SkipSilence(int frames) {
        bool moved = false;
        for (auto& g : Groups) {
            moved = moved || g.Volume.Running();
            g.Volume.Skip(frames);
        }
        return moved;
    }

    void MixBlock(float* out, int frames) {
        std::fill(out, out + frames * OutputChannels, 0.0f);
        std::array<float, kBlockFrames> groupGain;
        for (auto& g : Groups) {
            const bool groupSteady = !g.Volume.Running();
            for (int i = 0; i < frames; ++i) groupGain[i] = g.Volume.Next();
            for (auto& v : g.Voices) {
                if (!v.Active) continue;
                if (v.Paused)
                    AdvancePaused(v, frames);
                else
                    MixVoice(v, groupGain.data(), groupSteady, out, frames);
            }
            for (auto& t : g.Tails)
                if (t.Active) MixVoice(t, groupGain.data(), groupSteady, out, frames);
        }
        for (int i = 0; i < frames * OutputChannels; ++i) out[i] = SoftClip(out[i]);
    }
};

Mixer::Mixer() : _render(std::make_unique<RenderState>()) {
    auto start = std::chrono::steady_clock::now();
    _recordClock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

Mixer::~Mixer() = default;

Mixer& Mixer::Main() {
    static Mixer mixer;
    return mixer;
}

void Mixer::SetGroups(std::vector<AudioGroupSettings> groups) {
    for (auto& g : groups) {
        g.MaxSources = std::max(1, g.MaxSources);
        g.Preallocated = std::clamp(g.Preallocated, 0, g.MaxSources);
        if (!std::isfinite(g.Volume)) g.Volume = 1.0f;
    }
    _groups = groups;
    Push({.Kind = CommandKind::SetGroups, .Groups = std::move(groups)});
}

bool Mixer::HasGroup(int groupId) const { return FindGroup(groupId) != nullptr; }

const AudioGroupSettings* Mixer::FindGroup(int groupId) const {
    for (const auto& g : _groups)
        if (g.Id == groupId) return &g;
    return nullptr;
}

namespace {

float SafeVolume(float volume) { return std::isfinite(volume) ? std::max(0.0f, volume) : 0.0f; }

float SafePitch(float pitch) {
    if (!std::isfinite(pitch)) return 1.0f;
    return std::clamp(pitch, Mixer::MinPitch, Mixer::MaxPitch);
}

float SafeSeconds(float seconds) { return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }

} // namespace

SourceHandle Mixer::Play(const AudioClipPtr& clip, int groupId, float volume, float pitch, bool loop) {
    return PlayAt(clip, groupId, volume, pitch, loop, -1);
}

SourceHandle Mixer::PlayAt(const AudioClipPtr& clip, int groupId, float volume, float pitch, bool loop,
                           int64_t startFrame) {
    if (!clip) {
        Log::Warning("Mixer: play asked without a clip");
        return 0;
    }
    if (!FindGroup(groupId)) {
        Log::Warning("Mixer: unknown audio group " + std::to_string(groupId) + " for clip " + clip->Name());
        return 0;
    }
    Command c{.Kind = CommandKind::Play,
              .Handle = _nextHandle++,
              .Clip = clip,
              .Group = groupId,
              .Volume = SafeVolume(volume),
              .Pitch = SafePitch(pitch),
              .Loop = loop,
              .StartFrame = startFrame};
    if (_recording) {
        // A play sent ahead is noted at the time it is due.
        const int64_t ahead = startFrame < 0 ? 0 : std::max<int64_t>(0, startFrame - ClockFrame());
        const double due = _recordClock() + static_cast<double>(ahead) / OutputRate;
        std::lock_guard lock(_mutex);
        _plays.push_back({clip->Name(), groupId, due, c.Volume, c.Pitch, loop});
    }
    SourceHandle handle = c.Handle;
    Push(std::move(c));
    return handle;
}

void Mixer::Stop(SourceHandle handle) {
    if (handle == 0) return;
    Push({.Kind = CommandKind::Stop, .Handle = handle});
}

void Mixer::StopGroup(int groupId) { Push({.Kind = CommandKind::StopGroup, .Group = groupId}); }

void Mixer::StopClip(const AudioClipPtr& clip) {
    if (!clip) return;
    Push({.Kind = CommandKind::StopClip, .Clip = clip});
}

void Mixer::StopAll() { Push({.Kind = CommandKind::StopAll}); }

void Mixer::PauseGroup(int groupId) { Push({.Kind = CommandKind::PauseGroup, .Group = groupId}); }

void Mixer::ResumeGroup(int groupId) { Push({.Kind = CommandKind::ResumeGroup, .Group = groupId}); }

void Mixer::SetGroupVolume(int groupId, float volume) {
    Push({.Kind = CommandKind::SetGroupVolume, .Group = groupId, .Volume = SafeVolume(volume)});
}

void Mixer::SetClipVolume(const AudioClipPtr& clip, float volume) {
    if (!clip) return;
    Push({.Kind = CommandKind::SetClipVolume, .Clip = clip, .Volume = SafeVolume(volume)});
}

void Mixer::FadeOut(const AudioClipPtr& clip, float seconds, FadeEndEnum end) {
    if (!clip) return;
    Push({.Kind = CommandKind::FadeOutClip, .Clip = clip, .Seconds = SafeSeconds(seconds), .End = end});
}

void Mixer::FadeOutGroup(int groupId, float seconds, FadeEndEnum end) {
    Push({.Kind = CommandKind::FadeOutGroup, .Group = groupId, .Seconds = SafeSeconds(seconds), .End = end});
}

void Mixer::FadeInGroup(int groupId, float endVolume, float seconds) {
    Push({.Kind = CommandKind::FadeInGroup,
          .Group = groupId,
          .Volume = SafeVolume(endVolume),
          .Seconds = SafeSeconds(seconds)});
}

void Mixer::Push(Command command) {
    {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(command));
    }
    if (!_threaded) {
        ApplyPending();
        Publish();
    }
}

bool Mixer::ApplyPending() {
    {
        std::lock_guard lock(_mutex);
        _applying.swap(_pending);
    }
    for (const auto& c : _applying) _render->Apply(c);
    bool applied = !_applying.empty();
    _applying.clear();
    return applied;
}

void Mixer::Publish() {
    std::lock_guard lock(_mutex);
    _published.clear();
    _publishedGroupVolumes.clear();
    for (auto& g : _render->Groups) {
        _publishedGroupVolumes.emplace_back(g.Settings.Id, g.Volume.Value);
        for (auto& v : g.Voices) {
            if (!v.Active) continue;
            _published.push_back({v.Handle, v.Clip, g.Settings.Id, v.Volume, v.Pitch, v.Loop, v.Paused, v.Fade.Value});
        }
    }
}

void Mixer::Render(float* out, int frames) {
    bool changed = ApplyPending();
    RenderState& render = *_render;
    const int64_t end = render.Clock + frames;
    if (render.IsSilent() && !render.ScheduledBefore(end)) {
        // A still screen with no sound costs the audio thread a fill and no more.
        std::fill(out, out + static_cast<size_t>(frames) * OutputChannels, 0.0f);
        bool faded = render.SkipSilence(frames);
        render.Clock = end;
        NoteRendered(end);
        if (_hadSound || changed || faded) Publish();
        _hadSound = false;
        return;
    }
    _hadSound = true;
    for (int done = 0; done < frames;) {
        const int64_t now = render.Clock + done;
        render.StartScheduled(now);
        int n = std::min(kBlockFrames, frames - done);
        // A play due inside the block splits it, so it starts on its frame.
        if (!render.Scheduled.empty())
            n = static_cast<int>(std::min<int64_t>(n, render.Scheduled.front().StartFrame - now));
        render.MixBlock(out + static_cast<size_t>(done) * OutputChannels, n);
        done += n;
    }
    render.Clock = end;
    _mixedFrames.fetch_add(frames, std::memory_order_relaxed);
    NoteRendered(end);
    Publish();
}

void Mixer::NoteRendered(int64_t frames) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(_mutex);
    _renderedFrames = frames;
    _renderedAt = now;
}

int64_t Mixer::ClockFrame() const {
    std::lock_guard lock(_mutex);
    if (!_threaded || _renderedFrames == 0) return _renderedFrames;
    // The device renders a buffer at a time; between two renders the clock
    // goes on with real time. A device that stalls does not run it away.
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _renderedAt).count();
    return _renderedFrames + std::llround(std::clamp(since, 0.0, kClockCoastSeconds) * OutputRate);
}

void Mixer::SetThreaded(bool threaded) {
    _threaded = threaded;
    if (!threaded) {
        ApplyPending();
        Publish();
    }
}

std::vector<SourceState> Mixer::Sources() const {
    std::lock_guard lock(_mutex);
    return _published;
}

int Mixer::ActiveSourceCount(int groupId) const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(
        std::count_if(_published.begin(), _published.end(), [&](const SourceState& s) { return s.Group == groupId; }));
}

float Mixer::GroupVolume(int groupId) const {
    std::lock_guard lock(_mutex);
    for (const auto& [id, volume] : _publishedGroupVolumes)
        if (id == groupId) return volume;
    return 0.0f;
}

void Mixer::SetRecording(bool on) { _recording = on; }

std::vector<PlayRecord> Mixer::Plays() const {
    std::lock_guard lock(_mutex);
    return _plays;
}

void Mixer::ClearPlays() {
    std::lock_guard lock(_mutex);
    _plays.clear();
}

void Mixer::SetRecordClock(std::function<double()> clock) {
    if (clock) _recordClock = std::move(clock);
}

} // namespace engine
