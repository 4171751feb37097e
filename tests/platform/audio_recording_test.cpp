// The recording stand-in, alone and wrapped around another device.
#include <gtest/gtest.h>

#include "engine/recording_audio.h"
#include "platform/audio_null.h"

namespace {

using eng::AudioRequest;
using eng::RecordingAudio;

// The fields are name, pitched, pitch, length in seconds and music. The tune is there so that
// tests can tell an effect request from a music request.
RecordingAudio WithTwoSounds() {
    RecordingAudio audio;
    audio.AddSound({"kok", false, 1.0f, 0.2f, false});
    audio.AddSound({"wood_clear", true, 1.0f, 0.4f, false});
    audio.AddSound({"bgm_1", false, 1.0f, 20.0f, true});
    return audio;
}

TEST(RecordingAudio, RecordsEveryRequestKnownOrNot) {
    RecordingAudio audio = WithTwoSounds();
    const eng::VoiceId kok = audio.Play("kok");
    const eng::VoiceId wood = audio.Play("wood_clear", 1.5f, true);
    EXPECT_EQ(audio.Play("nothing"), eng::kNoVoice);
    EXPECT_EQ(audio.Play("bgm_1"), eng::kNoVoice) << "a tune is not an effect";
    audio.PlayMusic("bgm_1", 1.0f);
    EXPECT_NE(kok, eng::kNoVoice);
    EXPECT_NE(wood, kok);
    // Refused names are listed too, in the order asked. The PlayMusic call is not, which is why
    // there are four names here but five requests below.
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"kok", "wood_clear", "nothing", "bgm_1"}));
    const auto& r = audio.Requests();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.5f);
    EXPECT_TRUE(r[1].loop);
    EXPECT_EQ(r[2].voice, eng::kNoVoice);
    EXPECT_EQ(r[4].kind, AudioRequest::Kind::Music);
    EXPECT_EQ(audio.CurrentMusic(), "bgm_1");
    audio.Clear();
    EXPECT_TRUE(audio.Requests().empty());
}

TEST(RecordingAudio, VoicesEndAfterTheirLengthOverTheirPitchUnlessLooping) {
    RecordingAudio audio = WithTwoSounds();
    const eng::VoiceId slow = audio.Play("kok", 1.0f);    // 0.2 s
    const eng::VoiceId fast = audio.Play("kok", 2.0f);    // 0.1 s
    const eng::VoiceId loop = audio.Play("kok", 1.0f, true);
    // The steps add up. After 0.15 s the voice at double pitch is over (0.2 / 2 = 0.1 s) and the
    // one at normal pitch is not; after 0.25 s that one has ended as well.
    audio.Advance(0.15f);
    EXPECT_TRUE(audio.IsPlaying(slow));
    EXPECT_FALSE(audio.IsPlaying(fast));
    audio.Advance(0.1f);
    EXPECT_FALSE(audio.IsPlaying(slow));
    audio.Advance(100.0f);
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
}

TEST(RecordingAudio, WrappedAroundADeviceRecordsAndPassesEverythingOn) {
    // The wrapper takes a plain pointer, so inner is declared first and outlives it.
    plat::NullAudio inner({{"kok", false, 1.0f, 0.2f, false}, {"bgm_2", false, 1.0f, 14.0f, true}});
    RecordingAudio audio(&inner);
    // No sound was added to the wrapper, so these two entries come from the inner device.
    EXPECT_EQ(audio.Catalog().size(), 2u);
    EXPECT_NE(audio.Play("kok"), eng::kNoVoice);
    EXPECT_EQ(audio.Play("egg"), eng::kNoVoice);
    audio.PlayMusic("bgm_2");
    EXPECT_EQ(inner.CurrentMusic(), "bgm_2");
    audio.PlayMusic("nope");
    EXPECT_EQ(audio.CurrentMusic(), "") << "an unknown tune stops the music";
    // The refused tune is still recorded, as the newest request and without a voice.
    EXPECT_EQ(audio.Requests().back().voice, eng::kNoVoice);
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"kok", "egg"}));
}

TEST(RecordingAudio, KeepsVolumesInRange) {
    RecordingAudio audio;
    // -6.0206 dB is a gain of 10^(-6.0206 / 20), almost exactly 0.5.
    audio.SetMusicVolume(eng::DecibelsToGain(-6.0206f));
    EXPECT_NEAR(audio.MusicVolume(), 0.5f, 1e-4f);
    // A volume above 1 is held at 1, not refused.
    audio.SetEffectVolume(3.0f);
    EXPECT_FLOAT_EQ(audio.EffectVolume(), 1.0f);
}

}  // namespace
