// The recipes of the game's sounds. Effects are short and bright enough to
// read over the music; instruments are single notes with a natural decay.
#include "audio/ClipLibrary.h"

#include "audio/ClipCache.h"
#include "audio/Synth.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <system_error>

namespace odlet {

namespace {

using Buffer = Synth::Buffer;
using Wave = Synth::WaveEnum;

float K(float key) { return Synth::KeyHz(key); }

// A tuned bell: FM at a 2:1 ratio keeps every sideband on the harmonic
// series (so melodies stay in tune), and a short inharmonic partial at
// 2.76x gives the strike its metal.
void Chime(Buffer& b, float at, float key, float amp, float decay) {
    Synth::AddFm(b, at, K(key), 2.0f, 1.6f, decay * 0.3f, amp * 0.6f, decay);
    Synth::AddPartial(b, at, K(key), amp * 0.5f, decay);
    Synth::AddPartial(b, at, K(key) * 2.76f, amp * 0.12f, decay * 0.15f);
}

// A soft pop: a sine that drops in pitch quickly, like a finger on glass.
void Pop(Buffer& b, float at, float hz, float amp, float length) {
    Synth::AddGlide(b, at, length, hz * 1.5f, hz, amp, Wave::Sine);
}

Buffer Finish(Buffer b, float peak) {
    Synth::Normalize(b, peak);
    Synth::FadeEdges(b, 0.0005f, 0.01f);
    return b;
}

// Notes are cut to at most 1.2 s while most still ring: their last quarter
// second fades them away along a falling square, so a note left alone dies
// out instead of stopping.
Buffer FinishNote(Buffer b, float peak) {
    Synth::Normalize(b, peak);
    Synth::FadeEdges(b, 0.0005f, 0.0f);
    size_t tail = std::min(b.size(), static_cast<size_t>(0.25f * Synth::Rate));
    for (size_t i = 0; i < tail; ++i) {
        float gain = static_cast<float>(i) / static_cast<float>(tail);
        b[b.size() - 1 - i] *= gain * gain;
    }
    return b;
}

// --- instruments, all at key 40 -----------------------------------------------

Buffer Pluck() {
    Buffer b = Synth::Silence(1.0f);
    Synth::AddPluck(b, 0, K(40), 1.0f, 1.5f, 0.55f, 11);
    return FinishNote(b, 0.7f);
}

Buffer Marimba() {
    // A tuned bar: strong fundamental, the fourth partial a bar adds, a knock.
    Buffer b = Synth::Silence(0.8f);
    Synth::AddPartial(b, 0, K(40), 1.0f, 0.28f, 0.003f);
    Synth::AddPartial(b, 0, K(40) * 3.93f, 0.35f, 0.06f, 0.002f);
    Synth::AddPartial(b, 0, K(40) * 9.2f, 0.08f, 0.02f, 0.001f);
    Synth::AddNoise(b, 0, 0.02f, 1500, 800, 2, 0.15f, 21);
    return FinishNote(b, 0.7f);
}

Buffer Kalimba() {
    // A plucked tine: a pure tone with a short metallic ping above it.
    Buffer b = Synth::Silence(0.9f);
    Synth::AddPartial(b, 0, K(40), 1.0f, 0.35f, 0.002f);
    Synth::AddPartial(b, 0, K(40) * 5.4f, 0.3f, 0.04f, 0.001f);
    Synth::AddPartial(b, 0, K(40) * 2.0f, 0.12f, 0.12f, 0.002f);
    return FinishNote(b, 0.7f);
}

Buffer Bell() {
    Buffer b = Synth::Silence(1.2f);
    Chime(b, 0, 40, 1.0f, 0.45f);
    return FinishNote(b, 0.6f);
}

Buffer SoftPiano() {
    // Slightly stretched harmonics, the higher ones fading first, and a
    // muffled hammer at the start.
    Buffer b = Synth::Silence(1.2f);
    for (int n = 1; n <= 8; ++n) {
        float stretch = std::sqrt(1.0f + 0.0004f * n * n);
        Synth::AddPartial(b, 0, K(40) * n * stretch, 1.0f / std::pow(float(n), 1.6f), 0.5f / std::sqrt(float(n)),
                          0.004f);
    }
    Synth::AddNoise(b, 0, 0.03f, 900, 400, 1, 0.06f, 31);
    return FinishNote(b, 0.65f);
}

Buffer Flute() {
    // A breathy sine with a slow attack, a touch of vibrato and a soft release.
    Buffer b = Synth::Silence(1.0f);
    const float hz = K(40);
    float phase = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Synth::Rate;
        float attack = std::min(1.0f, t / 0.07f);
        float release = t < 0.45f ? 1.0f : std::exp(-(t - 0.45f) / 0.14f);
        float vibrato = 1.0f + 0.004f * std::min(1.0f, t / 0.3f) * std::sin(2 * 3.14159265f * 5.0f * t);
        phase += 2 * 3.14159265f * hz * vibrato / Synth::Rate;
        b[i] = attack * release * (std::sin(phase) + 0.18f * std::sin(2 * phase) + 0.06f * std::sin(3 * phase));
    }
    Buffer breath = Synth::Silence(1.0f);
    Synth::AddNoise(breath, 0, 0.6f, 2200, 1800, 3, 0.05f, 41);
    for (size_t i = 0; i < b.size(); ++i) b[i] += breath[i];
    return FinishNote(b, 0.6f);
}

// --- sound effects ---------------------------------------------------------------

Buffer TapFirst() {
    Buffer b = Synth::Silence(0.09f);
    Pop(b, 0, 880, 1.0f, 0.08f);
    return Finish(b, 0.6f);
}

Buffer TapSecond() {
    Buffer b = Synth::Silence(0.09f);
    Pop(b, 0, 1175, 1.0f, 0.08f);
    return Finish(b, 0.6f);
}

Buffer TapCancel() {
    Buffer b = Synth::Silence(0.1f);
    Synth::AddGlide(b, 0, 0.09f, 900, 520, 1.0f, Wave::Sine);
    return Finish(b, 0.5f);
}

Buffer Spoil() {
    // Two low tones a semitone apart, sagging: plainly wrong, not harsh.
    // Their body is in the overtones around 600 Hz, which a phone plays.
    Buffer b = Synth::Silence(0.4f);
    Synth::AddBuzz(b, 0, 0.38f, K(35), K(31), 600, 0.6f);
    Synth::AddBuzz(b, 0, 0.38f, K(36), K(32), 600, 0.5f);
    Synth::AddNoise(b, 0, 0.08f, 900, 500, 1, 0.3f, 51);
    return Finish(b, 0.6f);
}

Buffer Skip() {
    // A falling G, E, C: the Odlet slips away.
    Buffer b = Synth::Silence(0.55f);
    Synth::AddGlide(b, 0.00f, 0.18f, K(47), K(47), 0.8f, Wave::Triangle);
    Synth::AddGlide(b, 0.12f, 0.18f, K(44), K(44), 0.8f, Wave::Triangle);
    Synth::AddGlide(b, 0.24f, 0.30f, K(40), K(39.5f), 0.8f, Wave::Triangle);
    return Finish(b, 0.6f);
}

Buffer ShowOdlet() {
    Buffer b = Synth::Silence(0.7f);
    Synth::AddGlide(b, 0, 0.12f, K(52), K(59), 0.4f, Wave::Sine);
    Chime(b, 0.1f, 64, 0.8f, 0.22f);
    return Finish(b, 0.6f);
}

Buffer Flip() {
    // A card snapping over: a short bright flick of noise and a crisp tick.
    Buffer b = Synth::Silence(0.08f);
    Synth::AddNoise(b, 0, 0.07f, 3500, 2000, 3.0f, 1.0f, 61);
    Synth::AddPartial(b, 0.004f, 2400, 0.3f, 0.01f, 0.001f);
    return Finish(b, 0.55f);
}

Buffer TrueOdlet() {
    // Found it: a rising C major arpeggio of chimes.
    Buffer b = Synth::Silence(1.0f);
    const float keys[] = {52, 56, 59, 64};
    for (int i = 0; i < 4; ++i) Chime(b, 0.08f * i, keys[i], 0.7f, 0.3f);
    return Finish(b, 0.7f);
}

Buffer TemporaryFlipAppear() {
    // A wavering rise: something is not what it seems.
    Buffer b = Synth::Silence(0.45f);
    float phase = 0.0f;
    for (size_t i = 0; i < Synth::Rate * 0.44f; ++i) {
        float t = static_cast<float>(i) / Synth::Rate;
        float hz = K(52) * std::pow(2.0f, t / 0.44f * 0.5f);
        phase += 2 * 3.14159265f * hz / Synth::Rate;
        float tremolo = 0.6f + 0.4f * std::sin(2 * 3.14159265f * 14 * t);
        float env = std::min(1.0f, t / 0.03f) * (1 - t / 0.44f);
        b[i] = env * tremolo * std::sin(phase);
    }
    return Finish(b, 0.5f);
}

Buffer FalseOdlet() {
    // "Uh-oh": two notes falling a minor third.
    Buffer b = Synth::Silence(0.45f);
    Synth::AddGlide(b, 0.0f, 0.16f, K(47), K(47), 0.8f, Wave::Triangle);
    Synth::AddGlide(b, 0.15f, 0.28f, K(44), K(43), 0.8f, Wave::Triangle);
    return Finish(b, 0.55f);
}

Buffer ShapeApparition() {
    // A tiny sparkle, played once per shape as the board flashes in.
    Buffer b = Synth::Silence(0.08f);
    Synth::AddPartial(b, 0, K(71), 1.0f, 0.02f, 0.001f);
    Synth::AddPartial(b, 0, K(76), 0.5f, 0.015f, 0.001f);
    return Finish(b, 0.35f);
}

Buffer OdletRushAppear() {
    Buffer b = Synth::Silence(0.8f);
    Synth::AddNoise(b, 0, 0.35f, 400, 4000, 2, 0.7f, 71);
    for (float key : {47.0f, 52.0f, 56.0f}) Synth::AddGlide(b, 0.3f, 0.45f, K(key), K(key), 0.35f, Wave::Square);
    return Finish(b, 0.7f);
}

Buffer Crush() {
    // A crunch: a falling noise burst, roughened into grains, over a falling
    // gritty buzz.
    Buffer b = Synth::Silence(0.3f);
    Synth::AddNoise(b, 0, 0.28f, 3500, 900, 1.2f, 1.0f, 81);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Synth::Rate;
        b[i] *= 0.6f + 0.4f * std::sin(2 * 3.14159265f * 45 * t);
    }
    Synth::AddBuzz(b, 0, 0.25f, 330, 140, 1400, 0.5f);
    return Finish(b, 0.7f);
}

Buffer OdletRushPad() {
    // A held C major chord that loops without a seam: every frequency (and
    // the slow swell) makes a whole number of cycles in the two seconds.
    constexpr float length = 2.0f;
    Buffer b = Synth::Silence(length);
    const float freqs[] = {261.5f, 262.0f, 329.5f, 392.0f, 392.5f, 523.5f};
    const float amps[] = {0.4f, 0.35f, 0.45f, 0.4f, 0.3f, 0.35f};
    for (size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) / Synth::Rate;
        float swell = 0.85f + 0.15f * std::sin(2 * 3.14159265f * (1.0f / length) * t);
        float s = 0.0f;
        for (int v = 0; v < 6; ++v) {
            float p = 2 * 3.14159265f * freqs[v] * t;
            s += amps[v] * (std::sin(p) + 0.2f * std::sin(2 * p) + 0.08f * std::sin(3 * p));
        }
        b[i] = swell * s;
    }
    Synth::Normalize(b, 0.45f); // no edge fades: it must join itself
    return b;
}

Buffer TimeFreeze() {
    // Ice forming: a high glassy descent with a shimmer on top.
    Buffer b = Synth::Silence(0.8f);
    Synth::AddGlide(b, 0, 0.7f, K(76), K(64), 0.5f, Wave::Sine);
    for (int i = 0; i < 5; ++i) Synth::AddPartial(b, 0.05f + 0.1f * i, K(79 - 2 * i), 0.3f, 0.08f, 0.001f);
    Synth::AddNoise(b, 0, 0.6f, 6000, 3000, 4, 0.2f, 91);
    return Finish(b, 0.6f);
}

Buffer Hint() {
    Buffer b = Synth::Silence(0.6f);
    Chime(b, 0, 59, 0.6f, 0.18f);
    Chime(b, 0.12f, 66, 0.6f, 0.25f);
    return Finish(b, 0.6f);
}

Buffer OdletBomb() {
    // A blast: a sharp crack, then a long noisy body band-passed around
    // 500 Hz so it booms on a phone, over a short thud.
    Buffer b = Synth::Silence(0.8f);
    Synth::AddNoise(b, 0, 0.05f, 3000, 1500, 1.0f, 0.3f, 102);
    Synth::AddNoise(b, 0, 0.75f, 900, 380, 1.5f, 1.0f, 101);
    Synth::AddGlide(b, 0, 0.25f, 200, 90, 0.15f, Wave::Sine);
    return Finish(b, 0.8f);
}

Buffer FlipBunch() {
    // Several cards turning one after another.
    Buffer b = Synth::Silence(0.5f);
    for (int i = 0; i < 4; ++i) Synth::AddNoise(b, 0.09f * i, 0.14f, 700 + 300 * i, 4000, 1.5f, 0.8f, 111 + i);
    return Finish(b, 0.55f);
}

Buffer Gain() {
    Buffer b = Synth::Silence(0.1f);
    Synth::AddPartial(b, 0, K(64), 1.0f, 0.03f, 0.001f);
    Synth::AddPartial(b, 0, K(71), 0.4f, 0.02f, 0.001f);
    return Finish(b, 0.45f);
}

Buffer LevelUp() {
    // A short fanfare: C E G C rising, then the chord held.
    Buffer b = Synth::Silence(1.1f);
    const float keys[] = {40, 44, 47, 52};
    for (int i = 0; i < 4; ++i) Synth::AddGlide(b, 0.1f * i, 0.16f, K(keys[i]), K(keys[i]), 0.6f, Wave::Square);
    for (float key : {40.0f, 44.0f, 47.0f, 52.0f})
        Synth::AddGlide(b, 0.4f, 0.65f, K(key), K(key), 0.3f, Wave::Triangle);
    Chime(b, 0.4f, 64, 0.3f, 0.3f);
    return Finish(b, 0.7f);
}

Buffer Gift() {
    Buffer b = Synth::Silence(0.45f);
    Pop(b, 0, 500, 0.8f, 0.1f);
    for (int i = 0; i < 3; ++i) Synth::AddPartial(b, 0.08f + 0.06f * i, K(68 + 3 * i), 0.35f, 0.06f, 0.001f);
    return Finish(b, 0.6f);
}

Buffer GiftPart() {
    // Paper tearing: bright noise in a few ragged bursts.
    Buffer b = Synth::Silence(0.32f);
    for (int i = 0; i < 3; ++i) Synth::AddNoise(b, 0.07f * i, 0.12f, 3000, 1800, 2, 0.8f - 0.15f * i, 121 + i);
    return Finish(b, 0.5f);
}

Buffer NewShardDiscovered() {
    Buffer b = Synth::Silence(0.9f);
    for (float key : {59.0f, 63.0f, 66.0f}) Chime(b, 0, key, 0.4f, 0.35f);
    Synth::AddGlide(b, 0, 0.3f, K(52), K(64), 0.2f, Wave::Sine);
    return Finish(b, 0.6f);
}

Buffer OpenChest() {
    // A wooden lid knocking open, then coins glittering out.
    Buffer b = Synth::Silence(0.8f);
    Synth::AddGlide(b, 0, 0.12f, 180, 110, 0.8f, Wave::Triangle);
    Synth::AddNoise(b, 0, 0.1f, 500, 300, 2, 0.4f, 131);
    const float keys[] = {71, 75, 73, 78, 76};
    for (int i = 0; i < 5; ++i) Synth::AddPartial(b, 0.15f + 0.07f * i, K(keys[i]), 0.35f, 0.07f, 0.001f);
    return Finish(b, 0.65f);
}

Buffer CoinGain() {
    // A coin "ting" of two partials only: it is played up to four times
    // higher in count-ups and must stay clean there.
    Buffer b = Synth::Silence(0.15f);
    Synth::AddPartial(b, 0, K(59), 1.0f, 0.04f, 0.001f);
    Synth::AddPartial(b, 0, K(59) * 2.76f, 0.3f, 0.02f, 0.001f);
    return Finish(b, 0.45f);
}

Buffer CollectionShardCollected() {
    Buffer b = Synth::Silence(0.35f);
    Synth::AddGlide(b, 0, 0.14f, K(52), K(52), 0.6f, Wave::Triangle);
    Synth::AddGlide(b, 0.1f, 0.22f, K(59), K(59), 0.6f, Wave::Triangle);
    return Finish(b, 0.5f);
}

Buffer CollectionShardNotCollected() {
    Buffer b = Synth::Silence(0.22f);
    Synth::AddBuzz(b, 0, 0.2f, K(35), K(34), 700, 0.8f);
    return Finish(b, 0.45f);
}

Buffer Button() {
    Buffer b = Synth::Silence(0.05f);
    Pop(b, 0, 650, 1.0f, 0.045f);
    return Finish(b, 0.5f);
}

Buffer Play() {
    // Off we go: an upward sweep into a bright chord.
    Buffer b = Synth::Silence(0.7f);
    Synth::AddGlide(b, 0, 0.25f, K(40), K(52), 0.4f, Wave::Triangle);
    Synth::AddNoise(b, 0, 0.25f, 600, 5000, 2, 0.3f, 141);
    for (float key : {52.0f, 56.0f, 59.0f}) Chime(b, 0.22f, key, 0.4f, 0.25f);
    return Finish(b, 0.65f);
}

Buffer Error() {
    // A low "bup-bup": a buzz whose overtones around 1 kHz carry it.
    Buffer b = Synth::Silence(0.26f);
    Synth::AddBuzz(b, 0, 0.1f, K(33), K(32), 1000, 0.8f);
    Synth::AddBuzz(b, 0.13f, 0.12f, K(33), K(32), 1000, 0.8f);
    return Finish(b, 0.5f);
}

Buffer PopupAppear() {
    Buffer b = Synth::Silence(0.22f);
    Synth::AddNoise(b, 0, 0.2f, 500, 2500, 2.5f, 0.6f, 151);
    Synth::AddGlide(b, 0, 0.2f, K(47), K(52), 0.3f, Wave::Sine);
    return Finish(b, 0.45f);
}

Buffer ToastAppear() {
    // A gentle two-note notification.
    Buffer b = Synth::Silence(0.4f);
    Chime(b, 0, 56, 0.5f, 0.12f);
    Chime(b, 0.09f, 64, 0.5f, 0.18f);
    return Finish(b, 0.5f);
}

Buffer GameAppear() {
    Buffer b = Synth::Silence(0.8f);
    Synth::AddGlide(b, 0, 0.7f, K(40), K(64), 0.5f, Wave::Sine);
    Synth::AddNoise(b, 0, 0.7f, 800, 6000, 3, 0.2f, 161);
    return Finish(b, 0.55f);
}

using Recipe = Buffer (*)();

const std::vector<std::pair<std::string, Recipe>>& Effects() {
    static const std::vector<std::pair<std::string, Recipe>> effects = {
        {"GameAppear", GameAppear},
        {"TapFirst", TapFirst},
        {"TapSecond", TapSecond},
        {"TapCancel", TapCancel},
        {"Spoil", Spoil},
        {"Skip", Skip},
        {"ShowOdlet", ShowOdlet},
        {"Flip", Flip},
        {"TrueOdlet", TrueOdlet},
        {"TemporaryFlipAppear", TemporaryFlipAppear},
        {"FalseOdlet", FalseOdlet},
        {"ShapeApparition", ShapeApparition},
        {"OdletRushAppear", OdletRushAppear},
        {"Crush", Crush},
        {"OdletRushPad", OdletRushPad},
        {"TimeFreeze", TimeFreeze},
        {"Hint", Hint},
        {"OdletBomb", OdletBomb},
        {"FlipBunch", FlipBunch},
        {"Gain", Gain},
        {"LevelUp", LevelUp},
        {"Gift", Gift},
        {"GiftPart", GiftPart},
        {"NewShardDiscovered", NewShardDiscovered},
        {"OpenChest", OpenChest},
        {"CoinGain", CoinGain},
        {"CollectionShardCollected", CollectionShardCollected},
        {"CollectionShardNotCollected", CollectionShardNotCollected},
        {"Button", Button},
        {"Play", Play},
        {"Error", Error},
        {"PopupAppear", PopupAppear},
        {"ToastAppear", ToastAppear},
    };
    return effects;
}

const std::vector<std::pair<std::string, Recipe>>& Instruments() {
    static const std::vector<std::pair<std::string, Recipe>> instruments = {
        {"Pluck", Pluck}, {"Marimba", Marimba},     {"Kalimba", Kalimba},
        {"Bell", Bell},   {"SoftPiano", SoftPiano}, {"Flute", Flute},
    };
    return instruments;
}

std::vector<std::string> NamesOf(const std::vector<std::pair<std::string, Recipe>>& recipes) {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes) names.push_back(name);
    return names;
}

} // namespace

namespace {

// Every recipe, effects then instruments, in one list the workers share out.
const std::vector<std::pair<std::string, Recipe>>& AllRecipes() {
    static const std::vector<std::pair<std::string, Recipe>> all = [] {
        std::vector<std::pair<std::string, Recipe>> list = Effects();
        list.insert(list.end(), Instruments().begin(), Instruments().end());
        return list;
    }();
    return all;
}

engine::AudioClipPtr Make(const std::pair<std::string, Recipe>& entry) {
    return engine::AudioClip::FromPcm(entry.first, entry.second(), Synth::Rate, 1);
}

} // namespace

void ClipLibrary::Shelf::Add(const std::string& name, engine::AudioClipPtr clip) {
    Clips[name] = std::move(clip);
    if (Clips.size() != AllRecipes().size()) return;
    std::vector<std::function<void()>> actions;
    actions.swap(WhenComplete);
    for (auto& action : actions) action();
}

ClipLibrary::ClipLibrary() : _shelf(std::make_shared<Shelf>()) {}

ClipLibrary::~ClipLibrary() { StopWorkers(); }

void ClipLibrary::StopWorkers() {
    if (_cancelled) _cancelled->store(true);
    for (auto& worker : _workers)
        if (worker.joinable()) worker.join();
    _workers.clear();
    _cancelled.reset();
}

void ClipLibrary::Build() {
    StopWorkers();
    _shelf = std::make_shared<Shelf>();
    for (const auto& entry : AllRecipes()) _shelf->Add(entry.first, Make(entry));
}

void ClipLibrary::BuildInBackground(int threads) {
    StopWorkers();
    // A fresh shelf: hand-overs still queued from an earlier build land on the old one.
    _shelf = std::make_shared<Shelf>();
    _cancelled = std::make_shared<std::atomic<bool>>(false);
    auto next = std::make_shared<std::atomic<size_t>>(0);
    std::weak_ptr<Shelf> shelf = _shelf;
    const size_t total = AllRecipes().size();
    // What the workers made, each in its own place, for the cache.
    auto made = std::make_shared<std::vector<engine::AudioClipPtr>>(total);
    auto done = std::make_shared<std::atomic<size_t>>(0);
    // Whether the cache served: the first worker says, the others wait for it.
    auto cacheRead = std::make_shared<std::promise<bool>>();
    std::shared_future<bool> fromCache = cacheRead->get_future().share();
    const std::string cacheFile = _cacheFile;
    if (cacheFile.empty()) cacheRead->set_value(false);
    auto handOver = [shelf](const std::string& name, engine::AudioClipPtr clip, bool cached) {
        engine::MainThreadDispatcher::Post([shelf, name, clip, cached] {
            if (auto alive = shelf.lock()) {
                alive->FromCache = cached;
                alive->Add(name, clip);
            }
        });
    };
    for (int i = 0; i < std::max(1, threads); ++i) {
        auto work = [=, cancelled = _cancelled, first = i == 0] {
            const auto& recipes = AllRecipes();
            if (first && !cacheFile.empty()) {
                ClipCache::ReadResult cached = ClipCache::Read(cacheFile, RecipesStamp(), AllNames());
                if (cached.Ok()) {
                    for (size_t k = 0; k < total; ++k) handOver(recipes[k].first, cached.Clips[k], true);
                    cacheRead->set_value(true);
                    return;
                }
                engine::Log::Info("(ClipLibrary) The clip cache is not used, " + cached.Problem +
                                  ": the clips are made again");
                cacheRead->set_value(false);
            }
            if (fromCache.get()) return;
            for (size_t index = (*next)++; index < total && !*cancelled; index = (*next)++) {
                engine::AudioClipPtr clip = Make(recipes[index]);
                (*made)[index] = clip;
                handOver(recipes[index].first, clip, false);
                // The worker that makes the last clip keeps them all for the next start
                // (also when the library is going: they are all made).
                if (done->fetch_add(1, std::memory_order_acq_rel) + 1 == total && !cacheFile.empty())
                    ClipCache::Write(cacheFile, *made, RecipesStamp());
            }
        };
        try {
            _workers.emplace_back(std::move(work));
        } catch (const std::system_error& error) {
            // No thread to be had: the workers already started share the
            // clips out, or, with none, they are made here and now.
            engine::Log::Warning(std::string("(ClipLibrary) No worker thread for the clips: ") + error.what());
            if (_workers.empty()) {
                _cancelled.reset();
                Build();
            }
            return;
        }
    }
}

std::string ClipLibrary::RecipesStamp() {
    // The build's moment as well as the game's version: a change to a recipe
    // rebuilds this file, and a cache from before it is not played.
    return std::string("odlet ") + engine::Application::Version() + ", recipes built " + __DATE__ + " " + __TIME__;
}

const std::vector<std::string>& ClipLibrary::AllNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& entry : AllRecipes()) all.push_back(entry.first);
        return all;
    }();
    return names;
}

engine::AudioClipPtr ClipLibrary::Find(const std::string& name) const {
    auto it = _shelf->Clips.find(name);
    return it == _shelf->Clips.end() ? nullptr : it->second;
}

size_t ClipLibrary::Count() const { return _shelf->Clips.size(); }

size_t ClipLibrary::TotalCount() { return AllRecipes().size(); }

bool ClipLibrary::IsPending(const std::string& name) const {
    if (_shelf->Clips.count(name)) return false;
    const auto& recipes = AllRecipes();
    return std::any_of(recipes.begin(), recipes.end(), [&](const auto& entry) { return entry.first == name; });
}

float ClipLibrary::Progress() const { return static_cast<float>(Count()) / static_cast<float>(TotalCount()); }

void ClipLibrary::WhenComplete(std::function<void()> action) const {
    if (!action) return;
    if (IsComplete()) {
        action();
        return;
    }
    _shelf->WhenComplete.push_back(std::move(action));
}

const std::vector<std::string>& ClipLibrary::EffectNames() {
    static const std::vector<std::string> names = NamesOf(Effects());
    return names;
}

const std::vector<std::string>& ClipLibrary::InstrumentNames() {
    static const std::vector<std::string> names = NamesOf(Instruments());
    return names;
}

} // namespace odlet
