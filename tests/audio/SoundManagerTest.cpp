// The sound facade over a recording mixer: which clip each event plays and
// how, the retrigger locks, delays, the switches and the music control.
#include "AudioTestFixture.h"

#include <chrono>
#include <thread>

namespace {

using audiotest::SoundTest;
using odlet::SoundManager;

// Starts each test with a manager that has already been through Init; the test of sounds before
// Init has to build a second manager of its own.
class SoundManagerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        sounds->Init();
    }
};

// Calls through a table of member pointers, which works because these events take no argument; the
// rush pad takes an index and is therefore checked after the loop. Two events share one clip: both
// PlayNoAvailableFlipSound and PlayErrorSound must give "Error".
TEST_F(SoundManagerTest, EveryEventPlaysItsOwnClipAsAOneShotExceptTheRushPad) {
    struct Case {
        void (SoundManager::*play)();
        const char* clip;
    } cases[] = {
        {&SoundManager::PlaySelectFirstShapeSound, "TapFirst"},
        {&SoundManager::PlaySelectSecondShapeSound, "TapSecond"},
        {&SoundManager::PlayCancelFirstSelectedShapeSound, "TapCancel"},
        {&SoundManager::PlayNoAvailableFlipSound, "Error"},
        {&SoundManager::PlayFlipSound, "Flip"},
        {&SoundManager::PlaySpoilSound, "Spoil"},
        {&SoundManager::PlayFalseOdletSound, "FalseOdlet"},
        {&SoundManager::PlayTemporaryFlipAppearSound, "TemporaryFlipAppear"},
        {&SoundManager::PlaySkipSound, "Skip"},
        {&SoundManager::PlayShowOdletSound, "ShowOdlet"},
        {&SoundManager::PlayTrueOdletSound, "TrueOdlet"},
        {&SoundManager::PlayShapeApparitionSound, "ShapeApparition"},
        {&SoundManager::PlayOdletRushAppearSound, "OdletRushAppear"},
        {&SoundManager::PlayCrushSound, "Crush"},
        {&SoundManager::PlayTimeFreezeSound, "TimeFreeze"},
        {&SoundManager::PlayHintSound, "Hint"},
        {&SoundManager::PlayOdletBombSound, "OdletBomb"},
        {&SoundManager::PlayFlipBunchSound, "FlipBunch"},
        {&SoundManager::PlayLevelUpSound, "LevelUp"},
        {&SoundManager::PlayGiftSound, "Gift"},
        {&SoundManager::PlayGiftPartSound, "GiftPart"},
        {&SoundManager::PlayNewShardDiscoveredSound, "NewShardDiscovered"},
        {&SoundManager::PlayOpenChestSound, "OpenChest"},
        {&SoundManager::PlayCollectionShardCollectedSound, "CollectionShardCollected"},
        {&SoundManager::PlayCollectionShardNotCollectedSound, "CollectionShardNotCollected"},
        {&SoundManager::PlayButtonSound, "Button"},
        {&SoundManager::PlayPlaySound, "Play"},
        {&SoundManager::PlayErrorSound, "Error"},
        {&SoundManager::PlayPopupAppearSound, "PopupAppear"},
        {&SoundManager::PlayToastAppearSound, "ToastAppear"},
    };
    for (const auto& c : cases) {
        // Without this the plays of earlier rows would pile up and the count of exactly one below
        // would fail from the second row on.
        mixer.ClearPlays();
        (sounds->*c.play)();
        RunSeconds(1.5); // past any delay and lock
        auto plays = mixer.Plays();
        // This has to be an ASSERT: the lines below index plays[0], which does not exist when
        // nothing was played.
        ASSERT_EQ(plays.size(), 1u) << c.clip;
        EXPECT_EQ(plays[0].Clip, c.clip);
        EXPECT_EQ(plays[0].Group, static_cast<int>(odlet::AudioGroupId::FX)) << c.clip;
        EXPECT_FALSE(plays[0].Loop) << c.clip;
    }
    mixer.ClearPlays();
    // No time is run before the result is read, so the pad note must reach the mixer within the
    // call itself.
    sounds->PlayOdletRushPadSound(0);
    ASSERT_EQ(PlaysOf("OdletRushPad").size(), 1u);
    EXPECT_TRUE(PlaysOf("OdletRushPad")[0].Loop);
}

// The first two requests come with no frame between them, so the second falls inside the lock.
// Plays are not cleared on the way, so the final count of 2 is the first play plus the one after
// the lock.
TEST_F(SoundManagerTest, ARecordPlayedWithinItsLockTimeIsDroppedAndLogged) {
    engine::LogCapture log;
    const auto& tap = sounds->Audio().TapFirst;
    // With a lock of zero the second request would have nothing to be refused by, so the
    // configured record is checked first.
    ASSERT_GT(tap.LockDuration, 0.0f);
    sounds->PlaySelectFirstShapeSound();
    sounds->PlaySelectFirstShapeSound();
    EXPECT_EQ(PlaysOf("TapFirst").size(), 1u);
    EXPECT_TRUE(log.Contains("Skipping TapFirst because it is locked"));
    // The extra 0.02 s is a little more than one frame of 1/60 s, so the lock has run out even
    // when time moves in whole frames.
    RunSeconds(tap.LockDuration + 0.02);
    sounds->PlaySelectFirstShapeSound();
    EXPECT_EQ(PlaysOf("TapFirst").size(), 2u);
}

TEST_F(SoundManagerTest, ASingleInstanceRecordIsLockedForItsWholeClip) {
    const auto& rush = sounds->Audio().OdletRushAppear;
    ASSERT_TRUE(rush.SingleInstance);
    // The length is read from the clip itself, so the test keeps working when the clip gets longer
    // or shorter.
    float length = sounds->Clips().Find("OdletRushAppear")->Length();
    sounds->PlayOdletRushAppearSound();
    // The second request comes 0.1 s before the clip ends and must be dropped. The 0.15 s run
    // later brings the total to the clip length plus 0.05 s, where a request is accepted again.
    RunSeconds(length - 0.1);
    sounds->PlayOdletRushAppearSound();
    EXPECT_EQ(PlaysOf("OdletRushAppear").size(), 1u);
    RunSeconds(0.15);
    sounds->PlayOdletRushAppearSound();
    EXPECT_EQ(PlaysOf("OdletRushAppear").size(), 2u);
}

TEST_F(SoundManagerTest, ADelayedRecordPlaysAfterItsDelayEvenIfLockedMeanwhile) {
    const auto& falseOdlet = sounds->Audio().FalseOdlet;
    ASSERT_GT(falseOdlet.Delay, 0.0f);
    // Taken before the request, so that the delay is measured from the moment of asking and not
    // from the first frame after it.
    double asked = engine::Time::TimeSinceStart();
    sounds->PlayFalseOdletSound();
    // One frame separates the two requests while the first is still waiting out its delay.
    app->RunFrames(1);
    // The lock is tested only before the delay: this request waits too, and
    // plays although the first one has locked the record by then.
    sounds->PlayFalseOdletSound();
    EXPECT_TRUE(PlaysOf("FalseOdlet").empty());
    // The second request is due one frame after the first, so the 0.05 s margin lets both come out
    // before they are counted.
    RunSeconds(falseOdlet.Delay + 0.05);
    auto plays = PlaysOf("FalseOdlet");
    ASSERT_EQ(plays.size(), 2u);
    // A waiting play can start only when a frame runs, hence a tolerance of one frame of 1/60 s,
    // plus a trifle for rounding.
    EXPECT_NEAR(plays[0].Time - asked, falseOdlet.Delay, 1.0 / 60 + 1e-6);
}

TEST_F(SoundManagerTest, SoundSwitchOffRefusesRequestsAndIsSaved) {
    // One toggle must change both the manager's own state and the stored switch, which are read
    // separately below.
    sounds->ToggleSoundOnOff();
    EXPECT_FALSE(sounds->IsSoundOn());
    EXPECT_FALSE(switches.IsSoundOn());
    // Comparing the number of routines shows that the request is refused at the door; an empty
    // mixer alone could also mean a request that is still waiting.
    size_t routines = helper->NbRoutines();
    sounds->PlayButtonSound();
    EXPECT_EQ(helper->NbRoutines(), routines) << "no routine is started while sound is off";
    EXPECT_TRUE(mixer.Plays().empty());
    sounds->ToggleSoundOnOff();
    sounds->PlayButtonSound();
    // Exactly one play: the request refused while sound was off was not kept for later.
    EXPECT_EQ(PlaysOf("Button").size(), 1u);
}

TEST_F(SoundManagerTest, PitchRulesOfTheRushPadTutorialAndCountUps) {
    // The index counts down while the pitch goes up: index 4 is the first play at 1.1 and index 0
    // the fifth at 1.5, that is 1.1 + 0.1 x (4 - index). All five are asked for without a frame
    // between them, and none may be dropped as a retrigger.
    for (int index = 4; index >= 0; --index) sounds->PlayOdletRushPadSound(index);
    auto pads = PlaysOf("OdletRushPad");
    ASSERT_EQ(pads.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pads[i].Pitch, 1.1f + 0.1f * i, 1e-5f);

    // The tutorial toast alternates between two pitches, so the manager has to remember its last
    // choice from call to call; the third call shows that it returns to the first pitch.
    const float expected[] = {1.3f, 1.5f, 1.3f};
    for (float pitch : expected) {
        sounds->PlayTutorialToastAppearSound();
        RunSeconds(0.5);
        EXPECT_FLOAT_EQ(PlaysOf("ToastAppear").back().Pitch, pitch);
    }

    // The caller's pitch must arrive unchanged, with no random spread added.
    sounds->PlayCoinGain(2.0f);
    sounds->PlayGainSound(0.85f);
    EXPECT_FLOAT_EQ(PlaysOf("CoinGain").back().Pitch, 2.0f);
    EXPECT_FLOAT_EQ(PlaysOf("Gain").back().Pitch, 0.85f);
}

TEST_F(SoundManagerTest, RecordPitchSpreadStaysWithinItsWidth) {
    const auto& flip = sounds->Audio().Flip;
    ASSERT_GT(flip.PitchVariation, 0.0f);
    // The starting values are meant to lie outside the real pitches, so that the first sample
    // replaces both.
    float low = 10, high = 0;
    for (int i = 0; i < 40; ++i) {
        sounds->PlayFlipSound();
        // Each flip has to wait out the lock of the one before; a dropped request would leave
        // back() reading the previous pitch again.
        RunSeconds(flip.LockDuration + 0.02);
        low = std::min(low, PlaysOf("Flip").back().Pitch);
        high = std::max(high, PlaysOf("Flip").back().Pitch);
    }
    // PitchVariation is the full width of the spread, half on each side of the clip's pitch: a
    // variation of 0.2 around 1.0 would allow 0.9 to 1.1.
    EXPECT_GE(low, flip.Clip.Pitch - flip.PitchVariation / 2 - 1e-5f);
    EXPECT_LE(high, flip.Clip.Pitch + flip.PitchVariation / 2 + 1e-5f);
    // Guards against a constant pitch, which would pass both bounds. Asking for only a quarter of
    // the width over forty samples leaves ample room for chance.
    EXPECT_GT(high - low, flip.PitchVariation / 4) << "the pitch does vary";
}

// The order of calls is the point: note 4 sounds before the fade is asked for, note 3 starts after
// it and must keep its full life.
TEST_F(SoundManagerTest, RushPadFadeCatchesOnlyThePadNotesSoundingNow) {
    sounds->PlayOdletRushPadSound(4);
    sounds->FadeOutOdletRushPadSound(0.5f);
    sounds->PlayOdletRushPadSound(3);
    // Two floats for each output frame, and one second of frames: twice the fade's 0.5 s, so the
    // fade is over when the gains are read.
    std::vector<float> out(static_cast<size_t>(engine::Mixer::OutputRate) * 2);
    mixer.Render(out.data(), engine::Mixer::OutputRate);
    int silent = 0, sounding = 0;
    // Pad notes loop, so both are still listed after a second. The faded one must have reached
    // exactly zero, as the comparison has no tolerance.
    for (const auto& s : mixer.Sources()) {
        if (s.Clip->Name() != "OdletRushPad") continue;
        (s.FadeGain == 0.0f ? silent : sounding)++;
    }
    EXPECT_EQ(silent, 1);
    EXPECT_EQ(sounding, 1);
}

TEST_F(SoundManagerTest, ErrorAndToastSoundsAreSilentBeforeInit) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<SoundManager>();
    // The second manager shares the recording mixer, so a sound it let through would show up in
    // the plays checked here.
    other->UseMixer(mixer);
    mixer.ClearPlays();
    other->PlayErrorSound();
    other->PlayToastAppearSound();
    other->PlayNoAvailableFlipSound();
    EXPECT_TRUE(mixer.Plays().empty());
}

TEST_F(SoundManagerTest, MusicSwitchStopsSilencesAndRestoresWithoutRestarting) {
    const int musicGroup = static_cast<int>(odlet::AudioGroupId::Music);
    // The piece is generated before it is played; PlayMusic is then expected to set the routine
    // going at once, with no frame in between.
    sounds->GenerateMusic();
    sounds->PlayMusic();
    EXPECT_TRUE(SoundManager::HasMusicStarted());
    EXPECT_TRUE(music->IsRoutineRunning());

    // Switching off has to do three things together: save the switch, stop the routine and its
    // started flag, and bring the group volume to zero.
    sounds->ToggleMusicOnOff();
    EXPECT_FALSE(switches.IsMusicOn());
    EXPECT_FALSE(SoundManager::HasMusicStarted());
    EXPECT_FALSE(music->IsRoutineRunning());
    EXPECT_FLOAT_EQ(mixer.GroupVolume(musicGroup), 0.0f);

    sounds->ToggleMusicOnOff();
    // The volume returns to the configured level, while the routine waits for a new PlayMusic
    // call.
    EXPECT_FLOAT_EQ(mixer.GroupVolume(musicGroup), sounds->Audio().MusicVolume);
    EXPECT_FALSE(music->IsRoutineRunning()) << "turning music on starts nothing by itself";
    sounds->PlayMusic();
    EXPECT_TRUE(music->IsRoutineRunning()) << "the next game's music starts again";
}

TEST_F(SoundManagerTest, MusicOffAtStartRefusesEveryMusicRequestButKeepsTheGroupVolume) {
    switches.SetMusicOn(false);
    // The switch was changed behind the manager's back, so it has to read the preferences again
    // before it knows that music is off.
    sounds->LoadPreferences();
    sounds->GenerateMusic();
    sounds->PlayMusic();
    sounds->PlayMusicTheme();
    sounds->PlayMenuTheme();
    sounds->ResumeMusic();
    // Gives a request that was merely postponed the time to show itself.
    RunSeconds(1.0);
    EXPECT_FALSE(music->IsRoutineRunning());
    EXPECT_FALSE(SoundManager::HasMusicStarted());
    EXPECT_TRUE(mixer.Plays().empty());
    // Unlike toggling during play, which sets the group to zero, loading an off switch leaves the
    // volume alone; the silence comes from refusing each request.
    EXPECT_FLOAT_EQ(mixer.GroupVolume(static_cast<int>(odlet::AudioGroupId::Music)), sounds->Audio().MusicVolume);
}

TEST_F(SoundManagerTest, ASecondPlayMusicKeepsTheRunningPieceAndPauseHoldsIt) {
    sounds->GenerateMusic();
    sounds->PlayMusic();
    RunSeconds(1.0);
    int tick = music->CurrentBeatNumber();
    sounds->PlayMusic();
    // Equality is allowed because no frame has run since the beat was read; a restart would show
    // as a lower number.
    EXPECT_GE(music->CurrentBeatNumber(), tick) << "not restarted";
    sounds->PauseMusic();
    int paused = music->CurrentBeatNumber();
    RunSeconds(1.0);
    EXPECT_EQ(music->CurrentBeatNumber(), paused);
    sounds->ResumeMusic();
    RunSeconds(0.5);
    // Strictly greater, so the piece both moves again and goes on from the beat where it was held.
    EXPECT_GT(music->CurrentBeatNumber(), paused);
}

} // namespace

namespace {

// The game's start: the clips are made on worker threads behind the first
// picture, and what is asked for meanwhile plays once its clip is there.
class BackgroundClipsTest : public audiotest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The mode is chosen before Init, which then returns while the workers are still busy.
        sounds->BuildClipsInBackground(true);
        sounds->Init();
    }

    bool RunUntilClipsAreMade() {
        // Frames as long as their fixed step, so the headless clock (and the
        // patience of a waiting request) keeps pace with the workers.
        return app->RunUntil(
            [this] {
                // Sleeping about one 1/60 s step for each check keeps real time and game time
                // close; without it the frames would race ahead and waiting requests would run out
                // of patience before the workers finish.
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
                return !sounds->IsMakingClips();
            },
            6000);
    }
};

TEST_F(BackgroundClipsTest, EveryClipIsThereOnceMadeAndTheMusicFindsItsInstruments) {
    // Confirms that the clips really are still pending here, so the checks below cover the late
    // arrival and not a library that was full from the start.
    EXPECT_TRUE(sounds->IsMakingClips());
    ASSERT_TRUE(RunUntilClipsAreMade());
    EXPECT_EQ(sounds->Clips().Count(), odlet::ClipLibrary::TotalCount());
    // No instrument was left out for a clip that was only late.
    EXPECT_EQ(music->Settings().Instruments.size(), odlet::ClipLibrary::InstrumentNames().size());
    for (const auto& instrument : music->Settings().Instruments) EXPECT_NE(instrument.Clip, nullptr);
    sounds->PlayMenuTheme();
    RunSeconds(3);
    EXPECT_FALSE(mixer.Plays().empty()) << "the menu jingle plays its notes";
}

TEST_F(BackgroundClipsTest, ASoundAskedForBeforeItsClipPlaysOnceWhenTheClipIsThere) {
    engine::LogCapture log;
    sounds->PlayButtonSound();
    ASSERT_TRUE(RunUntilClipsAreMade());
    // Leaves the waiting request a few frames in which to notice its clip and play it.
    RunSeconds(0.1);
    EXPECT_EQ(PlaysOf("Button").size(), 1u);
    // Waiting for a clip is normal at start, so it must leave no warning or error in the log.
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

TEST_F(SoundTest, ASoundWhoseClipNeverComesIsDroppedWithoutAnError) {
    engine::LogCapture log;
    odlet::ClipLibrary notYetMade; // every clip pending, none ever handed over
    // Points the helper at a library that stays empty, so the request below can only wait.
    helper->Init(notYetMade, mixer, engine::Random::Stream("sound"));
    odlet::Sound button;
    button.Clip.AudioClip = "Button";
    helper->PlaySound(&button, std::nullopt, true);
    // The patience is in seconds, turned into frames at 60 a second, with ten more so that the
    // request has surely passed its limit.
    app->RunFrames(static_cast<int>(odlet::SoundHelper::PendingClipPatience * 60) + 10);
    EXPECT_TRUE(mixer.Plays().empty());
    EXPECT_EQ(helper->NbRoutines(), 0u) << "the request gave up";
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 0u);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

} // namespace
