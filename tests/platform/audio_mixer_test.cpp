// The mixer on plain buffers: no device needed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

using plat::Clip;
using plat::Mixer;
using plat::Samples;

// A flat signal keeps the expected values simple: wherever the voice is in its clip, it adds the
// same level, so an output sample is just the sum of the levels still sounding.
Clip Constant(float value, size_t length) { return std::make_shared<const Samples>(length, value); }
Clip Of(Samples s) { return std::make_shared<const Samples>(std::move(s)); }

Samples MixFrames(Mixer& m, size_t frames) {
    Samples out(frames, 99.0f);  // the mixer must overwrite, not add to, what is there
    m.Mix(out.data(), frames);
    return out;
}

// Frames a one-shot voice plays before it is over.
size_t PlayedFrames(Mixer& m, eng::VoiceId v) {
    size_t frames = 0;
    // The limit keeps a voice that does not end from hanging the test. Mixing one frame per round
    // makes the count exact to the frame.
    while (m.IsPlaying(v) && frames < 100000) {
        MixFrames(m, 1);
        ++frames;
    }
    return frames;
}

TEST(Mixer, TwoVoicesAddUpAndTheShorterEndsFirst) {
    Mixer m;
    m.Play(Constant(0.25f, 100), 1.0f, false);
    m.Play(Constant(0.5f, 200), 1.0f, false);
    // 300 frames run past both clips: 0.25 + 0.5 up to frame 99, the longer clip alone up to 199,
    // then silence, with both voices removed.
    const Samples out = MixFrames(m, 300);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[99], 0.75f);
    EXPECT_FLOAT_EQ(out[100], 0.5f);
    EXPECT_FLOAT_EQ(out[199], 0.5f);
    EXPECT_FLOAT_EQ(out[200], 0.0f);
    EXPECT_EQ(m.VoiceCount(), 0u);
}

TEST(Mixer, PitchScalesHowLongAVoiceLasts) {
    struct Case {
        float pitch;
        size_t frames;
    };
    // The clip is read at 0, p, 2p and so on while the position is below 1000, which takes 1000 /
    // p frames rounded up. At pitch 3 the 334th read is at 999 and still counts, hence 334 and not
    // 333.
    for (const Case c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}, Case{3.0f, 334}}) {
        Mixer m;
        const eng::VoiceId v = m.Play(Constant(0.1f, 1000), c.pitch, false);
        EXPECT_EQ(PlayedFrames(m, v), c.frames) << "pitch " << c.pitch;
    }
}

TEST(Mixer, BetweenSamplesItInterpolates) {
    Mixer m;
    // Half pitch reads positions 0, 0.5, 1, 1.5, 2 and 2.5. The last lies between 0.8 and the
    // silence after the clip, which gives 0.4.
    m.Play(Of({0.0f, 0.4f, 0.8f}), 0.5f, false);
    const Samples out = MixFrames(m, 6);
    const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f};  // fades to silence at the end
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
}

TEST(Mixer, ALoopingVoiceRepeatsUntilStopped) {
    Mixer m;
    const eng::VoiceId v = m.Play(Of({0.1f, 0.2f, 0.3f}), 1.0f, true);
    const Samples out = MixFrames(m, 9);
    for (size_t i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(out[i], 0.1f * static_cast<float>(i % 3 + 1)) << i;
    // Thousands of passes over a three-sample clip: a loop must not run out by itself, only Stop
    // ends it.
    MixFrames(m, 10000);
    EXPECT_TRUE(m.IsPlaying(v));
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);
}

TEST(Mixer, ALoopAtAnOddPitchKeepsItsPlaceAcrossTheSeam) {
    Mixer m;
    m.Play(Of({0.0f, 1.0f}), 1.5f, true);
    // positions 0, 1.5, 3.0 -> 1.0, 4.5 -> 0.5: wraps without losing the fraction
    const Samples out = MixFrames(m, 4);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[1], 0.5f, 1e-6f);  // between the last sample and the first again
    EXPECT_NEAR(out[2], 1.0f, 1e-6f);
    EXPECT_NEAR(out[3], 0.5f, 1e-6f);
}

TEST(Mixer, MusicVolumeTouchesOnlyTheMusicAndEffectVolumeOnlyTheEffects) {
    struct Case {
        float music_volume, effect_volume, expected;
    };
    // Expected is 0.2 times the effect volume plus 0.4 times the music volume. In the last row the
    // volumes are out of range and are held to 1 and 0, which leaves 0.4 from the music alone.
    const Case cases[] = {{1.0f, 1.0f, 0.6f}, {0.5f, 1.0f, 0.4f}, {0.0f, 1.0f, 0.2f},
                          {1.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.4f}, {2.0f, -1.0f, 0.4f}};
    for (const auto& c : cases) {
        Mixer m;
        m.SetMusicVolume(c.music_volume);
        m.SetEffectVolume(c.effect_volume);
        m.Play(Constant(0.2f, 100), 1.0f, false);
        // The music clip is shorter than the 80 frames mixed, so frame 70 falls in its second
        // pass, while the 100-frame effect is still in its first.
        m.PlayMusic(Constant(0.4f, 50), 0.0f);
        const Samples out = MixFrames(m, 80);
        EXPECT_NEAR(out[70], c.expected, 1e-6f) << c.music_volume << " / " << c.effect_volume;
    }
}

TEST(Mixer, MusicLoopsFadesInAndStops) {
    Mixer m;
    m.PlayMusic(Of({0.1f, 0.2f}), 0.0f);
    Samples out = MixFrames(m, 5);
    // Frame 4 of a two-sample loop is sample 0 again, so 0.1.
    EXPECT_FLOAT_EQ(out[4], 0.1f);
    m.PlayMusic(Constant(0.5f, 10), 1.0f);  // a new tune replaces the old and fades in over 1 s
    // kSampleRate frames are one second, the length of the fade. Halfway through, the gain is one
    // half and 0.5 becomes 0.25; the ten extra frames show the full level after the fade.
    out = MixFrames(m, plat::kSampleRate + 10);
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    EXPECT_NEAR(out[plat::kSampleRate / 2], 0.25f, 0.001f);
    EXPECT_FLOAT_EQ(out[plat::kSampleRate + 5], 0.5f);
    m.StopMusic();
    EXPECT_FALSE(m.MusicPlaying());
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);
}

TEST(Mixer, StopEndsOneVoiceAndStopAllEndsEveryVoiceButNotTheMusic) {
    Mixer m;
    const eng::VoiceId a = m.Play(Constant(0.1f, 1000), 1.0f, false);
    const eng::VoiceId b = m.Play(Constant(0.2f, 1000), 1.0f, true);
    m.PlayMusic(Constant(0.05f, 100), 0.0f);
    m.Stop(a);
    EXPECT_FALSE(m.IsPlaying(a));
    EXPECT_TRUE(m.IsPlaying(b));
    // Only the looping voice and the music are left: 0.2 + 0.05.
    EXPECT_NEAR(MixFrames(m, 1)[0], 0.25f, 1e-6f);
    m.StopAll();
    EXPECT_FALSE(m.IsPlaying(b));
    EXPECT_NEAR(MixFrames(m, 1)[0], 0.05f, 1e-6f);
    m.Stop(a);  // stopping what has ended is harmless
}

TEST(Mixer, WhenAllVoicesAreBusyTheOldestMakesRoom) {
    // Room for two voices only, so the third Play has to push one out.
    Mixer m(2);
    const eng::VoiceId first = m.Play(Constant(0.1f, 1000), 1.0f, false);
    const eng::VoiceId second = m.Play(Constant(0.2f, 1000), 1.0f, false);
    const eng::VoiceId third = m.Play(Constant(0.4f, 1000), 1.0f, false);
    EXPECT_FALSE(m.IsPlaying(first));
    EXPECT_TRUE(m.IsPlaying(second));
    EXPECT_TRUE(m.IsPlaying(third));
    // 0.2 + 0.4 shows that the first voice is gone from the sound too, not just from the
    // bookkeeping. With all three it would be 0.7.
    EXPECT_NEAR(MixFrames(m, 1)[0], 0.6f, 1e-6f);
}

TEST(Mixer, ManyLoudVoicesDoNotLeaveTheSampleRange) {
    Mixer m;
    // While both clips of a pair sound they cancel to 0. From frame 10 only the negative ones are
    // left, and eight of them would add up to -7.2, so the output has to be held at -1.
    for (int i = 0; i < 8; ++i) {
        m.Play(Constant(0.9f, 10), 1.0f, false);
        m.Play(Constant(-0.9f, 20), 1.0f, false);
    }
    const Samples out = MixFrames(m, 20);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[15], -1.0f);
}

TEST(Mixer, RefusesWhatItCannotPlay) {
    Mixer m;
    EXPECT_EQ(m.Play(nullptr, 1.0f, false), eng::kNoVoice);
    EXPECT_EQ(m.Play(Of({}), 1.0f, false), eng::kNoVoice);
    // At pitch zero the read position would never move on and the voice would never end; a
    // negative pitch would walk out of the front of the clip.
    EXPECT_EQ(m.Play(Constant(0.1f, 10), 0.0f, false), eng::kNoVoice);
    EXPECT_EQ(m.Play(Constant(0.1f, 10), -1.0f, false), eng::kNoVoice);
    EXPECT_FALSE(m.IsPlaying(eng::kNoVoice));
    EXPECT_EQ(m.VoiceCount(), 0u);
}

}  // namespace
