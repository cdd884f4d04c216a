// The sounds of the game tests: each event is written into a journal.
#pragma once

#include "game/IGameSound.h"

#include <string>
#include <vector>

namespace odlet {

// Played keeps the events in the order they were called, so a test can check the sequence as well
// as the number. Nothing is ever cleared here.
class FakeGameSound : public IGameSound {
public:
    std::vector<std::string> Played;

    void PlayMusic() override { Played.push_back("music"); }
    void StopMusic() override { Played.push_back("stop music"); }
    void PlayShapeApparitionSound() override { Played.push_back("apparition"); }
    void PlayFlipSound() override { Played.push_back("flip"); }
    void PlaySpoilSound() override { Played.push_back("spoil"); }
    void PlayFalseOdletSound() override { Played.push_back("false odlet"); }
    void PlayTrueOdletSound() override { Played.push_back("true odlet"); }
    void PlaySkipSound() override { Played.push_back("skip"); }
    void PlayTemporaryFlipAppearSound() override { Played.push_back("temporary flip"); }
    void PlayCrushSound() override { Played.push_back("crush"); }
    // The index is part of the entry: index 3 is written as "pad 3".
    void PlayOdletRushPadSound(int index) override { Played.push_back("pad " + std::to_string(index)); }
    void FadeOutOdletRushPadSound(float duration) override {
        // The duration is written in tenths of a second, cut down to a whole number: 0.25 s
        // becomes "fade 2".
        Played.push_back("fade " + std::to_string(static_cast<int>(duration * 10)));
    }
    float OdletRushPadFadeOutDuration() const override { return 0.8f; }

    // Only whole entries match, so Count("pad") does not find "pad 3".
    int Count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : Played) n += s == sound;
        return n;
    }
};

} // namespace odlet
