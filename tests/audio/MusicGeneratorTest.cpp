// The music generator's composition and tick rules with a seeded random
// source; notes land in a recording mixer whose clock is the tick counter.
#include "AudioTestFixture.h"

#include <cmath>
#include <set>

namespace {

using odlet::Instrument;
using odlet::MusicGenerator;
using odlet::MusicPattern;

// Notes are pairs of beat and scale offset, all at one volume. nbBeats is the index of the last
// beat, not a count: Pattern(3, ...) covers beats 0 to 3, four steps, and Pattern(0, ...) is a
// single step. Beats left out of the list are rests.
MusicPattern Pattern(int nbBeats, std::vector<std::pair<int, int>> beatsAndOffsets, float volume = 1.0f) {
    MusicPattern p;
    p.NbBeats = nbBeats;
    for (auto [beat, offset] : beatsAndOffsets) p.Pattern.push_back({beat, offset, volume});
    return p;
}

// The duration is counted in ticks per beat of a pattern, so a four-step pattern on an instrument
// of duration 2 holds its track for 8 ticks.
Instrument MakeInstrument(const char* clip, int duration, bool arpeggio) {
    Instrument i;
    i.AudioClip = clip;
    i.Duration = duration;
    i.Arpeggio = arpeggio;
    return i;
}

class MusicGeneratorTest : public audiotest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The clips are built before any settings are given, because SetSettings looks instruments
        // up by clip name and drops those it can't find.
        clips.Build();
        mixer.SetGroups({{static_cast<int>(odlet::AudioGroupId::Music), "Music", 1.0f, 6, 4, true}});
        // Stamps each recorded note with the tick number instead of seconds, so tests can compare
        // p.Time with exact ticks. Tests that run the frame loop replace this clock.
        mixer.SetRecordClock([this] { return music->CurrentBeatNumber(); });
        music->Init(clips, mixer, random);
    }

    // Settings with one instrument and given patterns, every chance certain.
    void Use(Instrument instrument, std::vector<MusicPattern> patterns, std::vector<MusicPattern> arps = {},
             float pctNew = 1.0f, float pctArp = 1.0f) {
        odlet::MusicGeneratorSettingsSO s;
        s.Instruments = {instrument};
        s.Patterns = std::move(patterns);
        s.ArpPatterns = std::move(arps);
        // At 1.0 a free track takes a new pattern whenever one is offered, which makes the ticks
        // below predictable; at 0.0 it takes none.
        s.PctChanceToPlayNewPattern = pctNew;
        s.PctChanceToPlayArpPattern = pctArp;
        // The theme has nine notes, one on each of beats 0 to 8, and ends on offset 0, the note it
        // began with. The jingle tests count on both.
        s.ThemePattern = Pattern(8, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 4}, {7, 2}, {8, 0}});
        music->SetSettings(s);
    }

    // Composes and runs n ticks of the generated music without a frame loop.
    void Ticks(int n) {
        // Ticks directly, with no frame time passing. The piece must have been generated
        // beforehand.
        for (int i = 0; i < n; ++i) music->PlayRoutineTick();
    }

    std::vector<int> TicksPlayed() const {
        std::vector<int> ticks;
        // The recorded time is a tick number here, so the cast loses nothing.
        for (const auto& p : mixer.Plays()) ticks.push_back(static_cast<int>(p.Time));
        return ticks;
    }

    // Composes, plays ticks 0 to n - 1 and stops: Play runs the first tick at
    // once, then the routine is stopped and the rest are ticked by hand.
    void PlayTicks(int n) {
        // Play has already run tick 0, hence n - 1 more: PlayTicks(9) covers ticks 0 to 8. Stop
        // ends the routine so that frames can't add ticks of their own, and Resume comes before
        // the ticks made by hand. The expected lists rely on the beat number carrying on through
        // Stop and Resume.
        music->GenerateMusic(odlet::MusicThemeEnum::Western);
        music->Play();
        music->Stop();
        music->Resume();
        Ticks(n - 1);
    }

    odlet::ClipLibrary clips;
    // A fixed seed makes each test draw the same numbers on every run.
    engine::Random random{1234};
};

TEST_F(MusicGeneratorTest, ScaleArithmetic) {
    // Key 49 is the A at 440 Hz. Key 40 lies nine semitones lower: 440 * 2^(-9/12) = 261.63 Hz.
    // The instrument clips sound at that frequency, so key 40 plays them at pitch 1.
    EXPECT_FLOAT_EQ(MusicGenerator::FrequencyFromNote(49), 440.0f);
    EXPECT_NEAR(MusicGenerator::FrequencyFromNote(40), 261.626f, 0.01f);
    EXPECT_FLOAT_EQ(MusicGenerator::PitchFromNote(40, odlet::MusicThemeEnum::Western), 1.0f);
    using M = odlet::MusicModeEnum;
    EXPECT_EQ(MusicGenerator::MusicModeToIntervalsArray(M::MajorPentatonic), (std::array<int, 6>{0, 2, 4, 7, 9, 12}));
    EXPECT_EQ(MusicGenerator::MusicModeToIntervalsArray(M::MinorPentatonic), (std::array<int, 6>{0, 2, 3, 7, 8, 12}));
    EXPECT_EQ(MusicGenerator::MusicModeToIntervalsArray(M::MinorMelodicPentatonic),
              (std::array<int, 6>{0, 2, 3, 7, 9, 12}));
    EXPECT_EQ(MusicGenerator::MusicModeToIntervalsArray(M::Asiatic), (std::array<int, 6>{0, 2, 3, 7, 8, 12}));
    engine::LogCapture log;
    // A value outside the enum falls back to the major pentatonic intervals and logs an error. The
    // capture has to exist before this call to see it.
    EXPECT_EQ(MusicGenerator::MusicModeToIntervalsArray(static_cast<M>(9)), (std::array<int, 6>{0, 2, 4, 7, 9, 12}));
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "mode"));
}

TEST_F(MusicGeneratorTest, CompositionPicksBaseNoteTempoAndInstrumentInTheirRanges) {
    // Semitones are the base key minus 40 plus the major pentatonic steps 0, 2, 4, 7, 9, 12: base
    // 35 starts at -5, base 48 at 8. A tick is a quarter of a beat, so tempo 60 gives 60 / 60 / 4
    // = 0.25 s.
    struct Case {
        int base, tempo;
        std::array<int, 6> semitonesFromC4;
        float tick;
    } cases[] = {
        {35, 60, {-5, -3, -1, 2, 4, 7}, 0.25f},
        {48, 159, {8, 10, 12, 15, 17, 20}, 60.0f / 159 / 4},
    };
    Use(MakeInstrument("Bell", 2, false), {Pattern(0, {{0, 0}})});
    for (const auto& c : cases) {
        auto s = music->Settings();
        s.MinBaseNote = c.base;
        // The upper bounds are exclusive, so a maximum one above the minimum leaves a single value
        // to draw.
        s.MaxBaseNote = c.base + 1;
        s.MinTempo = c.tempo;
        s.MaxTempo = c.tempo + 1;
        music->SetSettings(s);
        music->GenerateMusic(odlet::MusicThemeEnum::Western);
        ASSERT_TRUE(music->GeneratedMusic());
        const auto& track = music->GeneratedMusic()->MelodicTracks.at(0);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(track.Pitches[i], std::pow(2.0f, c.semitonesFromC4[i] / 12.0f), 1e-5f) << c.base << " " << i;
        EXPECT_EQ(music->Tempo(), c.tempo);
        EXPECT_NEAR(music->MusicPlayUpdateFrequency(), c.tick, 1e-6f);
    }

    // With the shipped settings, many compositions cover the ranges and every instrument.
    ASSERT_TRUE(music->LoadSettings(audiotest::ConfigFolder() + "/MusicGeneratorSettingsSO.json"));
    std::set<int> tempos;
    std::set<std::string> instruments;
    // Both start outside the reachable pitches, about 0.75 to 3.17, so the first composition
    // replaces them.
    float lowest = 10, highest = 0;
    // With 400 draws over tempos 60 to 159 and base keys 35 to 48, missing an end of the key range
    // or an instrument is very unlikely, and the seed keeps the outcome fixed.
    for (int i = 0; i < 400; ++i) {
        music->GenerateMusic(odlet::MusicThemeEnum::Western);
        const auto& track = music->GeneratedMusic()->MelodicTracks.at(0);
        tempos.insert(music->Tempo());
        instruments.insert(track.Instrument.AudioClip);
        lowest = std::min(lowest, track.Pitches[0]);
        highest = std::max(highest, track.Pitches[5]);
        ASSERT_NE(track.Instrument.Clip, nullptr);
    }
    EXPECT_GE(*tempos.begin(), 60);
    EXPECT_LE(*tempos.rbegin(), 159);
    EXPECT_GT(tempos.size(), 60u);
    EXPECT_EQ(instruments.size(), music->Settings().Instruments.size());
    // The extremes come from the lowest note on base 35, 5 semitones under key 40, and the highest
    // on base 48, 8 + 12 = 20 above it.
    EXPECT_NEAR(lowest, std::pow(2.0f, -5 / 12.0f), 1e-4f);
    EXPECT_NEAR(highest, std::pow(2.0f, 20 / 12.0f), 1e-4f);
}

TEST_F(MusicGeneratorTest, APatternStepsEveryDurationTicksThenFreesTheTrack) {
    // Four steps, duration 2: ticks 0, 2, 4, 6, and a new pattern at 8.
    Use(MakeInstrument("Bell", 2, false), {Pattern(3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}})});
    // The ninth tick, number 8, shows that the next pattern starts as soon as the last step's
    // duration is over, without a gap.
    PlayTicks(9);
    EXPECT_EQ(TicksPlayed(), (std::vector<int>{0, 2, 4, 6, 8}));
}

TEST_F(MusicGeneratorTest, ABeatWithoutANoteIsSilentButTakesItsDuration) {
    // Beat 1 has no note. The pattern lasts three ticks and sounds on the first and third: 0 and
    // 2, then 3 and 5 on the second pass.
    Use(MakeInstrument("Bell", 1, false), {Pattern(2, {{0, 0}, {2, 1}})});
    PlayTicks(6);
    EXPECT_EQ(TicksPlayed(), (std::vector<int>{0, 2, 3, 5}));
}

TEST_F(MusicGeneratorTest, NoteOffsetsWrapInTheSixNoteScale) {
    // Each pitch is its index plus one, so a result names the index used. From start index 5,
    // offset 3 gives 8 mod 6 = 2, pitch 3; offset 13 gives 18 mod 6 = 0, pitch 1.
    odlet::MelodicTrack track(MakeInstrument("Bell", 1, false), {1, 2, 3, 4, 5, 6}, mixer);
    track.SetStartPitchIndex(5);
    EXPECT_FLOAT_EQ(track.PitchForOffset(3), 3.0f);
    EXPECT_FLOAT_EQ(track.PitchForOffset(0), 6.0f);
    EXPECT_FLOAT_EQ(track.PitchForOffset(13), 1.0f);
}

TEST_F(MusicGeneratorTest, ArpeggiosAreOfferedOnlyOnEveryFourthTick) {
    // One-step patterns: the loud arpeggio note or the soft ordinary one.
    Use(MakeInstrument("Pluck", 1, true), {Pattern(0, {{0, 0}}, 0.5f)}, {Pattern(0, {{0, 0}}, 1.0f)});
    PlayTicks(12);
    auto plays = mixer.Plays();
    ASSERT_EQ(plays.size(), 12u);
    for (const auto& p : plays) {
        bool arpeggioTick = static_cast<int>(p.Time) % 4 == 0;
        EXPECT_FLOAT_EQ(p.Volume, arpeggioTick ? 1.0f : 0.5f) << "tick " << p.Time;
    }

    // Without ordinary patterns taken, an arpeggio instrument plays on ticks 0, 4, 8 only.
    mixer.ClearPlays();
    // With a chance of 0 for ordinary patterns, the ticks between multiples of four have nothing
    // to play.
    Use(MakeInstrument("Pluck", 1, true), {Pattern(0, {{0, 0}}, 0.5f)}, {Pattern(0, {{0, 0}}, 1.0f)}, 0.0f, 1.0f);
    PlayTicks(12);
    EXPECT_EQ(TicksPlayed(), (std::vector<int>{0, 4, 8}));
}

TEST_F(MusicGeneratorTest, PauseHoldsTheTickSoNoNoteIsRepeatedOrSkipped) {
    auto run = [&](bool withPauses) {
        mixer.ClearPlays();
        // Both runs start from the same seed, so any difference between them comes from the
        // pauses.
        random.Seed(77);
        ASSERT_TRUE(music->LoadSettings(audiotest::ConfigFolder() + "/MusicGeneratorSettingsSO.json"));
        PlayTicks(1);
        for (int i = 0; i < 200; ++i) {
            if (withPauses && i % 7 == 3) {
                music->Pause();
                // These ticks fall in the pause. They must neither advance the beat, play a note
                // nor draw a random number, or the rest of the piece would differ from the
                // straight run.
                Ticks(5);
                music->Resume();
            }
            Ticks(1);
        }
    };
    run(false);
    // A copy, since the second run clears the recorded notes.
    auto straight = mixer.Plays();
    run(true);
    auto paused = mixer.Plays();
    ASSERT_EQ(straight.size(), paused.size());
    ASSERT_GT(straight.size(), 20u);
    for (size_t i = 0; i < straight.size(); ++i) {
        EXPECT_EQ(straight[i].Time, paused[i].Time);
        EXPECT_FLOAT_EQ(straight[i].Pitch, paused[i].Pitch);
    }
}

TEST_F(MusicGeneratorTest, GameJingleCoversTicksZeroToNbBeatsThenLeavesTheFlagOff) {
    Use(MakeInstrument("Bell", 1, false), {Pattern(0, {{0, 0}})});
    // The jingle runs on the frame loop, so its notes are stamped in seconds rather than ticks.
    mixer.SetRecordClock([] { return engine::Time::TimeSinceStart(); });
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    double start = engine::Time::TimeSinceStart();
    music->PlayTheme();
    EXPECT_TRUE(music->IsPlayingMusic());
    // The jingle's own tempo, which gives the 0.15 s tick checked below.
    EXPECT_EQ(music->Tempo(), 100);
    // The ninth note falls at 8 * 0.15 = 1.2 s, so the routine has long ended when the flags are
    // read.
    RunSeconds(2.5);
    auto plays = mixer.Plays();
    ASSERT_EQ(plays.size(), 9u);
    EXPECT_FALSE(music->IsPlayingMusic());
    EXPECT_FALSE(music->IsRoutineRunning());
    // One tick every 60 / 100 / 4 = 0.15 s, on the frame the tick falls due.
    for (size_t i = 0; i < plays.size(); ++i) EXPECT_NEAR(plays[i].Time - start, 0.15 * i, 1.0 / 60 + 1e-6);
    // The theme ends on offset 0, which is the first pitch of the generated piece's own scale.
    EXPECT_FLOAT_EQ(plays.back().Pitch, music->GeneratedMusic()->MelodicTracks[0].Pitches[0]);
}

TEST_F(MusicGeneratorTest, MenuJingleLeavesThePieceAloneAndPausingEndsIt) {
    Use(MakeInstrument("Bell", 1, false), {Pattern(0, {{0, 0}})});
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    // Copied before the jingle starts, to compare with the piece afterwards.
    auto pitches = music->GeneratedMusic()->MelodicTracks[0].Pitches;
    int tempo = music->Tempo();
    music->PlayMenuTheme();
    EXPECT_EQ(music->GeneratedMusic()->MelodicTracks[0].Pitches, pitches);
    EXPECT_EQ(music->GeneratedMusic()->Tempo, tempo);
    RunSeconds(0.3);
    music->Pause();
    RunSeconds(0.3);
    EXPECT_FALSE(music->IsRoutineRunning());
    music->Resume();
    RunSeconds(0.3);
    EXPECT_FALSE(music->IsRoutineRunning()) << "resuming after a jingle starts nothing";
}

TEST_F(MusicGeneratorTest, PlayingTheMusicOverAJingleLeavesOneRoutineThatStopEnds) {
    Use(MakeInstrument("Bell", 1, false), {Pattern(0, {{0, 0}})});
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    music->PlayTheme(); // nine ticks of 0.15 s
    RunSeconds(0.2);
    music->Play();
    // Well past the jingle's end: the jingle must not have turned the music off.
    RunSeconds(4.0);
    EXPECT_TRUE(music->IsPlayingMusic());
    music->Stop();
    // Forgets the notes played up to Stop, so whatever is recorded next must come from a routine
    // still running.
    mixer.ClearPlays();
    RunSeconds(1.0);
    EXPECT_TRUE(mixer.Plays().empty()) << "nothing ticks on after Stop";
}

TEST_F(MusicGeneratorTest, TheMusicRoutineTicksWithoutDrift) {
    Use(MakeInstrument("Bell", 1, false), {Pattern(0, {{0, 0}})});
    auto s = music->Settings();
    // A tick lasts 0.1546 s, about 9.3 frames. Waiting for whole frames after each tick would
    // stretch it to 10 frames and give about 120 ticks in 20 s instead of 130.
    s.MinTempo = 97; // 60 / 97 / 4 s per tick: never a whole number of frames
    s.MaxTempo = 98;
    music->SetSettings(s);
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    music->Play();
    RunSeconds(20.0);
    // The extra one is tick 0, which plays at once: 20 / 0.1546 gives 129 whole ticks, so 130 are
    // expected.
    int expected = static_cast<int>(20.0 / music->MusicPlayUpdateFrequency()) + 1;
    EXPECT_NEAR(music->CurrentBeatNumber(), expected, 1);
}

TEST_F(MusicGeneratorTest, NothingToPlayIsLoggedNotCrashed) {
    engine::LogCapture log;
    music->Play();
    EXPECT_TRUE(log.Contains("No generated music"));
    music->PlayTheme();
    EXPECT_FALSE(music->IsRoutineRunning());
    // Empty settings offer no instrument, so composing leaves no piece and the menu jingle stays
    // silent too.
    music->SetSettings({});
    music->GenerateMusic(odlet::MusicThemeEnum::Western);
    EXPECT_FALSE(music->GeneratedMusic());
    music->PlayMenuTheme();
    EXPECT_TRUE(mixer.Plays().empty());
    EXPECT_FALSE(music->LoadSettings("/nonexistent/MusicGeneratorSettingsSO.json"));
}

TEST_F(MusicGeneratorTest, AnInstrumentWithoutItsClipIsLeftOutOnce) {
    engine::LogCapture log;
    odlet::MusicGeneratorSettingsSO s;
    s.Instruments = {MakeInstrument("NoSuchClip", 1, false), MakeInstrument("Bell", 1, false)};
    s.Patterns = {Pattern(0, {{0, 0}})};
    s.PctChanceToPlayNewPattern = 1.0f;
    music->SetSettings(s);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "NoSuchClip"));
    ASSERT_EQ(music->Settings().Instruments.size(), 1u);
    // If the instrument without a clip were still in the draw, twenty compositions would almost
    // surely pick it at least once.
    for (int i = 0; i < 20; ++i) {
        music->GenerateMusic(odlet::MusicThemeEnum::Western);
        EXPECT_EQ(music->GeneratedMusic()->MelodicTracks.at(0).Instrument.AudioClip, "Bell");
    }
    PlayTicks(8);
    EXPECT_EQ(mixer.Plays().size(), 8u);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0u) << "no note is refused";
}

TEST_F(MusicGeneratorTest, UnplayableAuthoredDataIsRepaired) {
    odlet::MusicGeneratorSettingsSO s;
    s.Instruments = {MakeInstrument("Bell", 0, false)};
    s.Patterns = {Pattern(2, {{0, -2}, {1, 1}, {1, 3}})};
    s.NbBeatDivisions = 0;
    auto problems = s.Sanitize();
    // One problem for each repair: the duration of 0, the beat divisions of 0, the negative offset
    // and the second note on beat 1.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_EQ(s.Instruments[0].Duration, 1);
    EXPECT_EQ(s.NbBeatDivisions, 1);
    ASSERT_EQ(s.Patterns[0].Pattern.size(), 2u);
    EXPECT_EQ(s.Patterns[0].Pattern[0].NoteOffset, 0);
    EXPECT_EQ(s.Patterns[0].Pattern[1].NoteOffset, 1) << "the first note of a beat is kept";
}

// The piece sent ahead to a mixer whose clock runs with the frames, as a
// device's does: 800 frames rendered for every 1/60 s frame.
class MusicLookAheadTest : public MusicGeneratorTest {
protected:
    void SetUp() override {
        MusicGeneratorTest::SetUp();
        // Notes are sent before they sound, so the beat number would tell when a note was sent.
        // Seconds let the tests check when it is due.
        mixer.SetRecordClock([] { return engine::Time::TimeSinceStart(); });
        // A note at every tick, so each tick can be told by its note.
        Use(MakeInstrument("Bell", 1, false), {Pattern(0, {{0, 0}}), Pattern(1, {{0, 2}, {1, 4}})});
    }

    // Frames of the loop, the mixer rendered beside; every note that started
    // is noted, in the order it started, and so is every frame in which the
    // music routine did something.
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        std::vector<float> buffer(800 * 2);
        for (int i = 0; i < frames; ++i) {
            // A change of the beat number over one step marks a busy frame. Several ticks sent in
            // the same frame count once.
            const int beat = music->CurrentBeatNumber();
            app->Step();
            if (music->CurrentBeatNumber() != beat) ++busyFrames;
            mixer.Render(buffer.data(), 800);
            std::vector<engine::SourceState> fresh;
            for (const auto& source : mixer.Sources())
                if (seen.insert(source.Handle).second) fresh.push_back(source);
            // More than one note can turn up in a frame. Sorting by handle puts them in starting
            // order, as long as handles grow from one note to the next.
            std::sort(fresh.begin(), fresh.end(), [](auto& a, auto& b) { return a.Handle < b.Handle; });
            for (const auto& source : fresh) started.push_back(source.Pitch);
        }
    }

    void Restart(unsigned seed) {
        music->Stop();
        mixer.StopAll();
        // Gives the stopped notes time to leave the mixer. One still listed after the set of seen
        // handles is cleared would be counted as a new note.
        Run(0.1);
        random.Seed(seed);
        mixer.ClearPlays();
        seen.clear();
        started.clear();
        busyFrames = 0;
        // Set at each restart, because a test may have switched the look-ahead off. The seed above
        // makes pieces from equal seeds identical.
        music->SetLookAhead(MusicGenerator::DeviceLookAhead);
        music->GenerateMusic(odlet::MusicThemeEnum::Western);
    }

    // Handles already counted, so a note that rings over many frames enters the list of started
    // pitches once.
    std::set<engine::SourceHandle> seen;
    std::vector<float> started; // pitches, in starting order
    int busyFrames = 0;
};

TEST_F(MusicLookAheadTest, NotesFallOnTheirTicksWhileTheRoutineWakesAboutTwiceASecond) {
    Restart(5);
    const double start = engine::Time::TimeSinceStart();
    music->Play();
    Run(10.0);
    const double tick = music->MusicPlayUpdateFrequency();
    auto plays = mixer.Plays();
    ASSERT_GT(plays.size(), 30u);
    for (size_t i = 0; i < plays.size(); ++i)
        ASSERT_NEAR(plays[i].Time, start + tick * static_cast<double>(i), 1e-4) << "note " << i << ", on its sample";
    // Every note sent by now and due has started, each once.
    size_t due = 0;
    // Notes due within the last frame are left out, as the mixer may not have begun them yet. The
    // number started must then lie between those due and those sent.
    for (const auto& p : plays) due += p.Time < engine::Time::TimeSinceStart() - 1.0 / 60 ? 1 : 0;
    EXPECT_GE(started.size(), due);
    EXPECT_LE(started.size(), plays.size());
    EXPECT_LE(busyFrames, 25) << "about twice a second over 10 s, not at each of " << plays.size() << " ticks";
    EXPECT_GE(busyFrames, 5) << "it keeps sending";

    // Without a running clock the same piece plays tick by tick, as it did.
    Restart(5);
    // Must follow Restart, which sets the look-ahead to the device's value.
    music->SetLookAhead(0.0);
    music->Play();
    Run(10.0);
    // Without look-ahead each tick needs a frame of its own, so busy frames are about as many as
    // ticks; one is allowed for the end of the run.
    EXPECT_GE(busyFrames, static_cast<int>(10.0 / tick) - 1);
}

TEST_F(MusicLookAheadTest, PauseTakesBackWhatWasSentAndResumeGoesOnFromThere) {
    Restart(77);
    music->Play();
    Run(8.0);
    // Copied, because Restart empties the list. This unbroken run is the reference for the paused
    // one.
    const std::vector<float> straight = started;

    Restart(77);
    music->Play();
    Run(1.0);
    music->Resume(); // not paused: nothing is sent twice
    Run(1.0);
    music->Pause();
    const size_t atPause = started.size();
    Run(1.5);
    EXPECT_LE(started.size(), atPause + 1) << "at most the tick already due when paused starts";
    const size_t afterPause = started.size();
    music->Resume();
    // Three frames: the music must resume at once and not wait for the routine's next wake-up.
    Run(0.05);
    EXPECT_GT(started.size(), afterPause) << "the music goes on at once";
    Run(5.0);
    ASSERT_GT(started.size(), 30u);
    // The runs last different times, so the shorter one sets the range, less two notes at its end.
    // Pitches are compared and not times, since the pause shifts all later notes.
    const size_t common = std::min(started.size(), straight.size()) - 2;
    for (size_t i = 0; i < common; ++i)
        ASSERT_FLOAT_EQ(started[i], straight[i]) << "note " << i << ": none repeated or skipped";

    // Stop drops what was sent: nothing starts after it.
    music->Stop();
    // As with Pause, one note already due may still begin after Stop, hence the allowance of one.
    const size_t atStop = started.size();
    Run(1.0);
    EXPECT_LE(started.size(), atStop + 1);
}

} // namespace
