// Writes what the game sounds like into the build folder ("listen/"), for a
// person to listen to: a minute of generated music, both jingles and every
// effect. Rendered offline, so it takes a moment, not a minute.
#include "AudioTestFixture.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

class ListeningRender : public audiotest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        mixer.SetRecording(false);
        clips.Build();
        mixer.SetGroups({{static_cast<int>(odlet::AudioGroupId::Music), "Music", 0.7f, 6, 4, true},
                         {static_cast<int>(odlet::AudioGroupId::FX), "FX", 1.0f, 4, 2, true}});
        music->Init(clips, mixer, random);
        ASSERT_TRUE(music->LoadSettings(audiotest::ConfigFolder() + "/MusicGeneratorSettingsSO.json"));
    }

    // Renders `seconds` more of the mix onto `out`.
    void Render(std::vector<float>& out, double seconds) {
        carry += seconds * engine::Mixer::OutputRate;
        int frames = static_cast<int>(carry);
        carry -= frames;
        size_t at = out.size();
        out.resize(at + static_cast<size_t>(frames) * 2);
        mixer.Render(out.data() + at, frames);
    }

    // Ticks the generator by hand between offline renders.
    template <typename Tick>
    std::vector<float> Sequence(double seconds, Tick tick) {
        std::vector<float> out;
        double done = 0;
        while (done < seconds) {
            bool more = tick();
            Render(out, music->MusicPlayUpdateFrequency());
            done += music->MusicPlayUpdateFrequency();
            if (!more) break;
        }
        Render(out, 1.5); // let the last notes ring out
        return out;
    }

    static std::string Folder() { return std::string(ODLET_BUILD_DIR) + "/listen"; }

    // What a listener would notice first: clipping, and clicks, which show as
    // a jump in the wave's curvature far beyond what a note's partials make.
    static void ExpectCleanMusic(const std::vector<float>& stereo, const std::string& name) {
        float peak = 0, curvature = 0;
        for (size_t i = 0; i < stereo.size(); ++i) {
            peak = std::max(peak, std::fabs(stereo[i]));
            if (i >= 4) curvature = std::max(curvature, std::fabs(stereo[i] - 2 * stereo[i - 2] + stereo[i - 4]));
        }
        EXPECT_GT(peak, 0.1f) << name << " is audible";
        EXPECT_LT(peak, 0.95f) << name << " clips";
        EXPECT_LT(curvature, 0.1f) << name << " has a click";
    }

    odlet::ClipLibrary clips;
    engine::Random random{2024};
    double carry = 0;
};

TEST_F(ListeningRender, WritesAMinuteOfMusicTheJinglesAndEveryEffect) {
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    music->Play();
    auto piece = Sequence(60.0, [&] {
        music->PlayRoutineTick();
        return true;
    });
    music->Stop();
    EXPECT_NEAR(piece.size() / 2.0 / engine::Mixer::OutputRate, 61.5, 0.2);
    ExpectCleanMusic(piece, "music");
    ASSERT_TRUE(engine::WavFile::Write(Folder() + "/music.wav", piece, 2, engine::Mixer::OutputRate));

    // The jingles run on their routine, one frame of mix per frame.
    for (bool menu : {false, true}) {
        std::vector<float> jingle;
        if (menu)
            music->PlayMenuTheme();
        else
            music->PlayTheme();
        while (music->IsRoutineRunning()) {
            app->RunFrames(1);
            Render(jingle, 1.0 / 60);
        }
        Render(jingle, 1.5);
        ExpectCleanMusic(jingle, menu ? "menu jingle" : "game jingle");
        std::string name = menu ? "/menu_jingle.wav" : "/game_jingle.wav";
        ASSERT_TRUE(engine::WavFile::Write(Folder() + name, jingle, 2, engine::Mixer::OutputRate));
    }

    for (const auto& name : odlet::ClipLibrary::EffectNames()) {
        mixer.StopAll();
        bool loop = name == odlet::ClipLibrary::LoopingPadName;
        mixer.Play(clips.Find(name), static_cast<int>(odlet::AudioGroupId::FX), 1.0f, 1.0f, loop);
        std::vector<float> out;
        Render(out, loop ? 4.0 : clips.Find(name)->Length() + 0.1);
        // A one-shot has ended by itself before the render does.
        if (!loop) {
            EXPECT_TRUE(std::all_of(out.end() - 2000, out.end(), [](float v) { return v == 0.0f; })) << name;
        }
        ASSERT_TRUE(engine::WavFile::Write(Folder() + "/" + name + ".wav", out, 2, engine::Mixer::OutputRate));
    }
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/music.wav"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/Flip.wav"));
}

} // namespace
