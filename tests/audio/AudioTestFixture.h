// Shared set-up for the sound tests: the runtime tests' headless App stepping
// 1/60 s, the "Global Controllers" object with the sound facade and its two
// siblings, the shipped audio asset, and a recording mixer whose clock is
// game time.
#pragma once

#include "audio/MusicGenerator.h"
#include "audio/SoundHelper.h"
#include "audio/SoundManager.h"
#include "core/config/ConfigRegistry.h"
#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/runtime/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace audiotest {

inline std::string ConfigFolder() { return engine::Paths::AssetsPath() + "/config"; }

class SoundTest : public runtime_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        MakeScene("GlobalScene");
        ASSERT_TRUE(odlet::ConfigRegistry::LoadAsset(ConfigFolder(), "AudioSO.json", odlet::ConfigRegistry::Audio));

        mixer.SetRecording(true);
        mixer.SetRecordClock([] { return engine::Time::TimeSinceStart(); });
        auto* controllers = engine::GameObject::Create("Global Controllers");
        sounds = controllers->AddComponent<odlet::SoundManager>();
        helper = controllers->AddComponent<odlet::SoundHelper>();
        music = controllers->AddComponent<odlet::MusicGenerator>();
        sounds->UseMixer(mixer);
        sounds->UseSwitchStore(switches);
    }

    void TearDown() override {
        if (sounds) sounds->StopMusic();
        RuntimeTest::TearDown(); // every static owner back to its start, the audio asset too
    }

    void RunSeconds(double seconds) { app->RunFrames(static_cast<int>(std::ceil(seconds * 60.0))); }

    std::vector<engine::PlayRecord> PlaysOf(const std::string& clip) const {
        std::vector<engine::PlayRecord> found;
        for (const auto& p : mixer.Plays())
            if (p.Clip == clip) found.push_back(p);
        return found;
    }

    engine::Mixer mixer;
    odlet::MemorySoundSwitchStore switches;
    odlet::SoundManager* sounds = nullptr;
    odlet::SoundHelper* helper = nullptr;
    odlet::MusicGenerator* music = nullptr;
};

} // namespace audiotest
