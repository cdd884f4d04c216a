// Where the sound and music switches are kept between runs. The SoundManager
// reads and writes them through this; the game's store writes them into the
// player's preferences, and an in-memory store serves when none is given.
#pragma once

namespace odlet {

class SoundSwitchStore {
public:
    virtual ~SoundSwitchStore() = default;
    virtual bool IsSoundOn() const = 0;
    virtual bool IsMusicOn() const = 0;
    virtual void SetSoundOn(bool on) = 0;
    virtual void SetMusicOn(bool on) = 0;
};

// Both switches on at first, forgotten at exit.
class MemorySoundSwitchStore : public SoundSwitchStore {
public:
    bool IsSoundOn() const override { return _isSoundOn; }
    bool IsMusicOn() const override { return _isMusicOn; }
    void SetSoundOn(bool on) override { _isSoundOn = on; }
    void SetMusicOn(bool on) override { _isMusicOn = on; }

private:
    bool _isSoundOn = true;
    bool _isMusicOn = true;
};

} // namespace odlet
