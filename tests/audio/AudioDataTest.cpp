// The shipped audio and music assets load cleanly and keep the authoring rules.
#include "AudioTestFixture.h"
#include "audio/AudioSO.h"
#include "audio/ClipLibrary.h"
#include "audio/MusicGeneratorSettingsSO.h"

#include <algorithm>
#include <cmath>

namespace {

using odlet::AudioSO;

// Reads AudioSO.json and MusicGeneratorSettingsSO.json from the config folder and compares their
// values with fixed limits, using a freshly built ClipLibrary to resolve clip names. Records pairs
// sound fields with their names, so one loop can apply the common rules and a failure can say
// which record broke them. It holds pointers into the AudioSO it is given, which must outlive the
// list. A sound missing from that list escapes the common rules, so a new field needs an entry
// here too.
std::vector<std::pair<std::string, const odlet::Sound*>> Records(const AudioSO& a) {
    return {{"GameAppear", &a.GameAppear},
            {"TapFirst", &a.TapFirst},
            {"TapSecond", &a.TapSecond},
            {"TapCancel", &a.TapCancel},
            {"Spoil", &a.Spoil},
            {"Skip", &a.Skip},
            {"ShowOdlet", &a.ShowOdlet},
            {"Flip", &a.Flip},
            {"TrueOdlet", &a.TrueOdlet},
            {"TemporaryFlipAppear", &a.TemporaryFlipAppear},
            {"FalseOdlet", &a.FalseOdlet},
            {"ShapeApparition", &a.ShapeApparition},
            {"OdletRushAppear", &a.OdletRushAppear},
            {"Crush", &a.Crush},
            {"OdletRushPad", &a.OdletRushPad},
            {"TimeFreeze", &a.TimeFreeze},
            {"Hint", &a.Hint},
            {"OdletBomb", &a.OdletBomb},
            {"FlipBunch", &a.FlipBunch},
            {"Gain", &a.Gain},
            {"LevelUp", &a.LevelUp},
            {"Gift", &a.Gift},
            {"GiftPart", &a.GiftPart},
            {"NewShardDiscovered", &a.NewShardDiscovered},
            {"OpenChest", &a.OpenChest},
            {"CoinGain", &a.CoinGain},
            {"CollectionShardCollected", &a.CollectionShardCollected},
            {"CollectionShardNotCollected", &a.CollectionShardNotCollected},
            {"Button", &a.Button},
            {"Play", &a.Play},
            {"Error", &a.Error},
            {"PopupAppear", &a.PopupAppear},
            {"ToastAppear", &a.ToastAppear}};
}

TEST(AudioData, EverySoundRecordNamesAClipAndKeepsTheAuthoringRules) {
    AudioSO audio;
    auto result = odlet::ConfigReader::LoadFile(audiotest::ConfigFolder() + "/AudioSO.json", audio);
    // Stops here on a failed load, because the checks below would otherwise judge values that
    // never came from the asset.
    ASSERT_TRUE(result) << result.Error;
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    odlet::ClipLibrary clips;
    clips.Build();
    for (const auto& [name, sound] : Records(audio)) {
        EXPECT_NE(clips.Find(sound->Clip.AudioClip), nullptr) << name;
        // Works both ways: OdletRushPad must loop, and any other record must not.
        EXPECT_EQ(sound->Clip.Loop, name == "OdletRushPad") << name;
        EXPECT_LE(sound->PitchVariation, 0.2f) << name;
        EXPECT_EQ(sound->Clip.Group, odlet::AudioGroupId::FX) << name;
    }
    // These three have stricter rules than the rest: no SingleInstance, and a LockDuration of at
    // most 0.05.
    for (const auto* quick : {&audio.ShapeApparition, &audio.Gain, &audio.CoinGain}) {
        EXPECT_FALSE(quick->SingleInstance);
        EXPECT_LE(quick->LockDuration, 0.05f);
    }
    EXPECT_FLOAT_EQ(audio.MusicVolume, 0.7f);
    EXPECT_FLOAT_EQ(audio.SoundsVolume, 1.0f);
}

TEST(AudioData, MusicSettingsNeedNoRepairAndKeepTheAuthoringRules) {
    odlet::MusicGeneratorSettingsSO music;
    auto result = odlet::ConfigReader::LoadFile(audiotest::ConfigFolder() + "/MusicGeneratorSettingsSO.json", music);
    ASSERT_TRUE(result) << result.Error;
    EXPECT_TRUE(result.Warnings.empty());
    // Sanitize runs before the checks below, so they see the settings as it leaves them; an empty
    // result means it had nothing to report.
    EXPECT_TRUE(music.Sanitize().empty());

    odlet::ClipLibrary clips;
    clips.Build();
    // The loudness comparison further down dereferences the softest and loudest entries, which
    // exist only if there is at least one instrument.
    ASSERT_FALSE(music.Instruments.empty());
    // Every instrument plays its notes about as loud as the others (its body,
    // the first 0.3 s, at its authored volume), so no game's music comes out
    // much softer or louder than another's.
    std::vector<double> loudness;
    for (const auto& i : music.Instruments) {
        auto clip = clips.Find(i.AudioClip);
        ASSERT_NE(clip, nullptr) << i.AudioClip;
        EXPECT_GE(i.Duration, 1);
        EXPECT_LE(i.Duration, 2);
        double sum = 0;
        size_t n = static_cast<size_t>(0.3 * clip->SampleRate());
        const std::vector<float> samples = clip->Samples();
        for (size_t k = 0; k < n; ++k) sum += samples[k] * samples[k];
        // Root mean square of the samples, scaled by the instrument's volume and turned into
        // decibels: a volume of 0.5 on a mean of 0.2 gives 0.1, or -20 dB.
        loudness.push_back(20 * std::log10(i.Volume * std::sqrt(sum / n)));
    }
    // Doubling an amplitude adds about 6.02 dB, so one instrument twice as strong as another
    // already fails the limit of 6.0.
    auto [softest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*loudest - *softest, 6.0) << "dB between the softest and the loudest instrument";
    ASSERT_FALSE(music.Patterns.empty());
    for (const auto& p : music.Patterns) {
        EXPECT_GE(p.NbBeats, 3);
        EXPECT_LE(p.NbBeats, 15);
        for (const auto& n : p.Pattern) {
            EXPECT_GE(n.Volume, 0.5f);
            EXPECT_LE(n.Volume, 1.0f);
        }
    }
    for (const auto& p : music.ArpPatterns) EXPECT_TRUE(p.NbBeats == 3 || p.NbBeats == 7);

    // Each jingle ends on the scale's root or its octave, on every instrument:
    // a duration d plays pattern beats 0 to NbBeats / d.
    for (const auto* jingle : {&music.ThemePattern, &music.MenuThemePattern}) {
        EXPECT_GE(jingle->NbBeats, 11);
        EXPECT_LE(jingle->NbBeats, 15);
        for (int d : {1, 2}) {
            // Whole-number division: with 15 beats the last one played is 15 for duration 1 and 7
            // for duration 2, so the pattern needs a fitting note at both.
            int last = jingle->NbBeats / d;
            auto note = std::find_if(jingle->Pattern.begin(), jingle->Pattern.end(),
                                     [&](const auto& n) { return n.BeatNumber == last; });
            // Must come before the offset check, which dereferences the note found.
            ASSERT_NE(note, jingle->Pattern.end()) << "duration " << d;
            EXPECT_TRUE(note->NoteOffset == 0 || note->NoteOffset == 5) << "duration " << d;
        }
    }
}

} // namespace
