// Effects by name: the pitched list climbs and falls on repeats, quick
// repeats are ignored, and the effect switch silences everything.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_var.h"
#include "engine/recording_audio.h"
#include "engine/time.h"
#include "shell/sound_manager.h"

namespace {

// Plays effects through the sound manager into a recording audio backend and reads back the voice
// handle, the names played and the pitch. The tests run on a clock of their own, moved by Tick,
// because whether a repeat is accepted depends on the time published to the engine. SetUp and
// TearDown both raise the global effect switch, so a test may leave it off.
class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        audio.AddSound({"kok", false, 1.0f, 0.2f, false});
        audio.AddSound({"wood_clear", true, 1.0f, 0.3f, false});
        audio.AddSound({"bgm_1", false, 1.0f, 40.0f, true});
        SoundManager::Install(&audio);
        GameVar::EFFECT_SOUND = true;
        now = 0;
        // Publishes time 0, so the engine does not start with the time an earlier test left.
        Tick(0);
    }
    void TearDown() override {
        // The manager was given a pointer to this fixture's audio, so it must let go before that
        // member is destroyed.
        SoundManager::Install(nullptr);
        GameVar::EFFECT_SOUND = true;
    }
    void Tick(double dt) {
        now += dt;
        eng::FrameTimes t;
        t.time = now;
        eng::SetFrameTimes(t);
    }
    // Needs at least one recorded request, since back() on an empty list is undefined.
    float LastPitch() const { return audio.Requests().back().pitch; }

    eng::RecordingAudio audio;
    double now = 0;
};

TEST_F(Sounds, PitchedSoundClimbsToThreeTurnsAndFallsToOne) {
    SoundManager& sm = *SoundManager::GetInstance();
    std::vector<float> pitches;
    for (int i = 0; i < 45; ++i) {
        ASSERT_NE(sm.PlaySound("wood_clear", false), eng::kNoVoice) << i;
        pitches.push_back(LastPitch());
        // A gap of 0.1 s is long enough for the next play to count as a new step.
        Tick(0.1);
    }
    // 1.0, 1.1 … 3.0 (21 plays), 2.9 … 1.0 (20 more), then up again.
    const std::vector<std::pair<int, float>> expected = {
        {0, 1.0f}, {1, 1.1f}, {10, 2.0f}, {20, 3.0f}, {21, 2.9f}, {40, 1.0f}, {41, 1.1f}, {44, 1.4f}};
    for (auto [i, p] : expected) EXPECT_NEAR(pitches[i], p, 1e-3) << "play " << i;
}

TEST_F(Sounds, APitchedRepeatWithinTheIntervalIsIgnoredAndLeavesNothing) {
    SoundManager& sm = *SoundManager::GetInstance();
    EXPECT_NE(sm.PlaySound("wood_clear", false), eng::kNoVoice);
    Tick(0.02);
    EXPECT_EQ(sm.PlaySound("wood_clear", false), eng::kNoVoice);
    Tick(0.04);
    EXPECT_NE(sm.PlaySound("wood_clear", false), eng::kNoVoice);
    EXPECT_NEAR(LastPitch(), 1.1f, 1e-4);  // the ignored request did not step the ramp
    EXPECT_EQ(audio.PlayedNames().size(), 2u);
}

TEST_F(Sounds, NothingPlaysWhenSwitchedOffForAnEmptyOrUnknownNameOrMusic) {
    SoundManager& sm = *SoundManager::GetInstance();
    struct Case {
        const char* name;
        bool effects_on;
    };
    for (Case c : {Case{"kok", false}, Case{"", true}, Case{"no_such_sound", true}, Case{"bgm_1", true}}) {
        // Set for each case, or the off switch of the first would hide why the others are refused.
        GameVar::EFFECT_SOUND = c.effects_on;
        EXPECT_EQ(sm.PlaySound(c.name, false), eng::kNoVoice) << c.name;
    }
    EXPECT_TRUE(audio.PlayedNames().empty());
    GameVar::EFFECT_SOUND = true;
    EXPECT_NE(sm.PlaySound("kok", false), eng::kNoVoice);  // later calls only
}

}  // namespace
