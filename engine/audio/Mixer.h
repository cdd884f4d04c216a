// Our software mixer: named groups of pooled sources playing in-memory clips
// with per-source volume, pitch (by resampling) and looping, group and clip
// volumes, real-time fades, and an offline Render entry point.
//
// Threads: every control call is made on the main loop and returns at once.
// The calls become commands, applied in call order by whoever renders: the
// audio device's callback thread when a device is attached (AudioDevice), the
// caller itself otherwise (silent runs and offline renders in tests). The only
// lock is the short one around the command queue and the published snapshot,
// and it never leaves this class.
//
// Fades and all timing run on rendered frames, which is real time while a
// device plays and ignores the game's time scale.
#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What a source does once a fade-out has reached silence.
enum class FadeEndEnum { None, Stop, Pause };

// One group of pooled sources, set up once at start-up.
struct AudioGroupSettings {
    int Id = 0;
    std::string Name;
    float Volume = 1.0f;
    int MaxSources = 8;        // most sources sounding at once (at least 1)
    int Preallocated = 0;      // sources made ready in advance
    bool ReuseWhenBusy = true; // a full group takes over a busy source instead of refusing
};

// Identifies one play. 0 stands for "no source".
using SourceHandle = uint64_t;

// One Play call as the recording mode saw it.
struct PlayRecord {
    std::string Clip;
    int Group = 0;
    double Time = 0.0; // seconds on the record clock
    float Volume = 1.0f;
    float Pitch = 1.0f; // after clamping
    bool Loop = false;
};

// A sounding (or paused) source, as of the last render or command.
struct SourceState {
    SourceHandle Handle = 0;
    AudioClipPtr Clip;
    int Group = 0;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    bool Paused = false;
    float FadeGain = 1.0f; // 1 unless a fade is under way or ended
};

class Mixer {
public:
    static constexpr int OutputRate = 48000;
    static constexpr int OutputChannels = 2;
    // Pitch is clamped to this range: below it a note turns to mud, above it
    // resampling aliases badly. It covers every pitch the game asks for.
    static constexpr float MinPitch = 0.25f;
    static constexpr float MaxPitch = 4.0f;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // The process-wide mixer the game plays through.
    static Mixer& Main();

    // Set-up: replaces every group (and stops what they played).
    void SetGroups(std::vector<AudioGroupSettings> groups);
    bool HasGroup(int groupId) const;

    // Playing. A full group reuses a silenced source first, else its oldest
    // one, and the reused source starts afresh at the new volume; what that
    // source was sounding dies away over a few milliseconds, not to click. A full group
    // that does not reuse refuses the play; its handle then names nothing.
    // An unknown group or a missing clip is logged and gives handle 0.
    SourceHandle Play(const AudioClipPtr& clip, int groupId, float volume, float pitch, bool loop);
    // The same play, started on a frame of the mixer's clock (RenderedFrames)
    // rather than at the next render, so notes sent ahead start on their
    // sample. A frame already rendered starts at the next one. Until it starts
    // the play is no source (not listed, not counted, takes no slot); Stop of
    // its handle, StopGroup, StopClip, StopAll and SetGroups drop it.
    SourceHandle PlayAt(const AudioClipPtr& clip, int groupId, float volume, float pitch, bool loop,
                        int64_t startFrame);
    // The clock of PlayAt, in frames: what has been rendered so far and, while
    // a device renders on its thread (IsThreaded), the real time since its
    // last render, so a frame read now is as far ahead of what is heard
    // whenever it is read. Without a device it moves only with Render calls.
    int64_t ClockFrame() const;
    bool IsThreaded() const { return _threaded; }
    // Frames rendered by mixing rather than filled with silence, in all.
    int64_t MixedFrames() const { return _mixedFrames.load(std::memory_order_relaxed); }
    void Stop(SourceHandle handle);
    void StopGroup(int groupId);
    void StopClip(const AudioClipPtr& clip);
    void StopAll();
    // Pause and resume act on the group's current sources and keep their volumes.
    void PauseGroup(int groupId);
    void ResumeGroup(int groupId);

    // Volumes. A group at volume 0 is mute. A clip volume scales every source
    // of that clip, current and future.
    void SetGroupVolume(int groupId, float volume);
    void SetClipVolume(const AudioClipPtr& clip, float volume);

    // Fades, on real time. FadeOut acts only on the sources playing the clip
    // (or in the group) at the time of the call: a source started right after
    // is not caught. A fade that ends in Pause restores the source's volume,
    // so resuming it is heard. FadeInGroup sets the group to 0 first.
    void FadeOut(const AudioClipPtr& clip, float seconds, FadeEndEnum end);
    void FadeOutGroup(int groupId, float seconds, FadeEndEnum end);
    void FadeInGroup(int groupId, float endVolume, float seconds);

    // Mix `frames` stereo frames (interleaved float) into `out`, overwriting it.
    // Called by the device thread, or directly by tests and tools when no
    // device is attached.
    void Render(float* out, int frames);

    // Inspection of the state published after the last command or render.
    std::vector<SourceState> Sources() const;
    int ActiveSourceCount(int groupId) const;
    float GroupVolume(int groupId) const;

    // Recording mode: every Play call is kept with the time of the record
    // clock (seconds since the mixer was made, unless replaced).
    void SetRecording(bool on);
    std::vector<PlayRecord> Plays() const;
    void ClearPlays();
    void SetRecordClock(std::function<double()> clock);

private:
    friend class AudioDevice;
    struct Command;
    struct RenderState;

    // While threaded, commands wait for the device thread; otherwise they are
    // applied at once by the caller.
    void SetThreaded(bool threaded);
    void Push(Command command);
    // True when there was a command to apply.
    bool ApplyPending();
    void Publish();
    // The clock after a render of `frames` frames in all.
    void NoteRendered(int64_t frames);
    const AudioGroupSettings* FindGroup(int groupId) const;

    // Main-loop side.
    std::vector<AudioGroupSettings> _groups;
    std::atomic<SourceHandle> _nextHandle{1};
    std::atomic<bool> _threaded{false};
    std::atomic<int64_t> _mixedFrames{0};
    bool _recording = false;
    std::vector<PlayRecord> _plays;
    std::function<double()> _recordClock;

    // Shared between the two sides, under _mutex.
    mutable std::mutex _mutex;
    std::vector<Command> _pending;
    std::vector<SourceState> _published;
    std::vector<std::pair<int, float>> _publishedGroupVolumes;
    int64_t _renderedFrames = 0;
    std::chrono::steady_clock::time_point _renderedAt{};

    // Render side: touched only by whoever renders.
    std::unique_ptr<RenderState> _render;
    std::vector<Command> _applying;
    bool _hadSound = true; // the last render mixed something: silence is published once
};

} // namespace engine
