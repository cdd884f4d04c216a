// Writes what the game sounds like into the build folder ("listen/"), for a
// person to listen to: a minute of generated music, both jingles and every
// effect. Rendered offline, so it takes a moment, not a minute.
#include "AudioTestFixture.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>

namespace {

// Band edges in hertz: what lies under the first edge a phone's small
// speaker hardly plays; the rest are the bands a listener tells effects by.
constexpr std::array<double, 11> BandEdges = {0, 300, 450, 700, 1000, 1500, 2200, 3300, 5000, 7500, 24000};
constexpr size_t BandCount = BandEdges.size() - 1;

// The figures of one rendered effect.
struct Figures {
    double Low = 0;      // share of the energy below 300 Hz
    double Centroid = 0; // hertz
    double Seconds = 0;  // until 95% of the energy has sounded
    // Energy shares per band, in the first and the second half of the
    // sound (so a rise and a fall over the same notes differ).
    std::array<std::array<double, BandCount>, 2> Bands{};
};

// Energy per band of `mono`, from an FFT of it zero-padded to a power of
// two; and, if asked, its spectral centroid in hertz.
std::array<double, BandCount> BandEnergies(std::vector<float> mono, double rate, double* centroid = nullptr) {
    size_t n = 1;
    while (n < mono.size()) n <<= 1;
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < mono.size(); ++i) x[i] = mono[i];
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        auto w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                auto a = x[i + k], b = x[i + k + len / 2] * wk;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    std::array<double, BandCount> bands{};
    double energy = 0, weighted = 0;
    for (size_t k = 1; k < n / 2; ++k) {
        double hz = static_cast<double>(k) * rate / static_cast<double>(n);
        size_t band = 0;
        while (band + 1 < BandCount && hz >= BandEdges[band + 1]) ++band;
        bands[band] += std::norm(x[k]);
        energy += std::norm(x[k]);
        weighted += hz * std::norm(x[k]);
    }
    if (centroid) *centroid = weighted / energy;
    return bands;
}

Figures Measure(const std::vector<float>& stereo, double rate) {
    std::vector<float> mono(stereo.size() / 2);
    double total = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
        total += mono[i] * mono[i];
    }
    Figures f;
    double sum = 0;
    size_t end = 0;
    for (; end < mono.size() && sum < 0.95 * total; ++end) sum += mono[end] * mono[end];
    f.Seconds = static_cast<double>(end) / rate;
    auto whole = BandEnergies(mono, rate, &f.Centroid);
    double energy = 0;
    for (size_t b = 0; b < BandCount; ++b) energy += whole[b];
    f.Low = whole[0] / energy;
    size_t half = end / 2;
    std::vector<float> first(mono.begin(), mono.begin() + static_cast<long>(half));
    std::vector<float> second(mono.begin() + static_cast<long>(half), mono.end());
    auto a = BandEnergies(first, rate), b = BandEnergies(second, rate);
    double both = 0;
    for (size_t i = 0; i < BandCount; ++i) both += a[i] + b[i];
    for (size_t i = 0; i < BandCount; ++i) {
        f.Bands[0][i] = a[i] / both;
        f.Bands[1][i] = b[i] / both;
    }
    return f;
}

// How far apart two effects are to the ear: the share of their energy that
// lies in other bands or other halves (0 alike, 1 nothing shared), or their
// difference in length (a doubling counts as 1), whichever is the larger.
double Distance(const Figures& a, const Figures& b) {
    double moved = 0;
    for (size_t h = 0; h < 2; ++h)
        for (size_t i = 0; i < BandCount; ++i) moved += std::fabs(a.Bands[h][i] - b.Bands[h][i]);
    return std::max(0.5 * moved, std::fabs(std::log2(a.Seconds / b.Seconds)));
}

// The effects the sound facade plays during one game.
constexpr double MinimumDistance = 0.3;

const std::vector<std::string>& GameEffects() {
    static const std::vector<std::string> names = {
        "TapFirst",  "TapSecond",       "TapCancel",           "Error",      "Flip",
        "Spoil",     "FalseOdlet",      "TemporaryFlipAppear", "Skip",       "ShowOdlet",
        "TrueOdlet", "ShapeApparition", "OdletRushAppear",     "Crush",      "TimeFreeze",
        "Hint",      "OdletBomb",       "FlipBunch",           "PopupAppear"};
    return names;
}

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

    std::map<std::string, Figures> figures;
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
        figures[name] = Measure(out, engine::Mixer::OutputRate);
    }

    // A phone's small speaker plays little under 300 Hz: every effect keeps
    // most of its energy above that.
    std::printf("%-28s %8s %10s %8s\n", "effect", "<300 Hz", "centroid", "length");
    for (const auto& name : odlet::ClipLibrary::EffectNames()) {
        const Figures& f = figures[name];
        std::printf("%-28s %7.0f%% %8.0f Hz %6.2f s\n", name.c_str(), 100 * f.Low, f.Centroid, f.Seconds);
        EXPECT_LT(f.Low, 0.5) << name << " is near silent on a phone";
    }

    // The effects of one game are told apart, each from every other.
    double closest = 1e9;
    std::string pair;
    for (size_t i = 0; i < GameEffects().size(); ++i)
        for (size_t j = i + 1; j < GameEffects().size(); ++j) {
            const std::string& a = GameEffects()[i];
            const std::string& b = GameEffects()[j];
            ASSERT_TRUE(figures.count(a) && figures.count(b)) << a << " " << b;
            double d = Distance(figures[a], figures[b]);
            if (d < 0.4) std::printf("close: %-20s %-20s %.2f\n", a.c_str(), b.c_str(), d);
            if (d < closest) closest = d, pair = a + " and " + b;
            EXPECT_GT(d, MinimumDistance) << a << " sounds like " << b;
        }
    std::printf("closest pair: %s, %.2f\n", pair.c_str(), closest);
    for (auto [a, b] : {std::pair{"Flip", "PopupAppear"}, {"Crush", "OdletBomb"}, {"Error", "Spoil"}})
        std::printf("%s and %s: %.2f\n", a, b, Distance(figures[a], figures[b]));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/music.wav"));
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/Flip.wav"));
}

} // namespace
