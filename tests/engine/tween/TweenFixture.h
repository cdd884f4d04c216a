// Shared set-up for tween tests: a clean manager and a few animated values.
#pragma once

#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        engine::TweenManager::KillAll();
        engine::TweenManager::SetDefaultEase(engine::EaseEnum::Linear);
        engine::TweenManager::TimeScale = 1;
    }

    // Frames of `dt` seconds, scaled and unscaled time alike. Quarters are exact in binary.
    static void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) engine::TweenManager::Update(dt, dt);
    }

    engine::TweenPtr TweenValue(float end, float duration) {
        return engine::TweenManager::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::TweenPtr TweenOther(float end, float duration) {
        return engine::TweenManager::To([this] { return other; }, [this](float v) { other = v; }, end, duration);
    }
    engine::Getter<engine::Vec3> GetPoint() {
        return [this] { return point; };
    }
    engine::Setter<engine::Vec3> SetPoint() {
        return [this](engine::Vec3 v) { point = v; };
    }

    float value = 0;
    float other = 0;
    engine::Vec3 point{};
};
