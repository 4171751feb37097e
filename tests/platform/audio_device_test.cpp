// Opening the speakers: the real device when there is one, a silent stand-in
// (never a crash) when there is none or the recipes are broken.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/audio_sdl.h"

namespace {

// Picks SDL's audio driver for one test and puts the old choice back.
class AudioDriver {
public:
    // Changes the environment of the whole process, so the object has to exist before
    // plat::OpenAudio runs and stay alive while the driver choice matters. Tests declare it first,
    // so it is destroyed last.
    explicit AudioDriver(const char* name) {
        // The text is copied into old_ before setenv runs, because setenv may invalidate the
        // pointer getenv returned. had_ is kept apart from old_ so that a variable set to an empty
        // string is put back as empty and not removed.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (had_) setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string old_;
    bool had_ = false;
};

// Asks pred about every 5 ms until it holds or the time runs out, so a passing test waits only as
// long as it must. The steady clock keeps a change of the system time from stretching or cutting
// the wait.
template <typename Pred>
bool Within(double seconds, Pred pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look after the deadline: the final sleep may have run past it, and with zero
    // seconds the loop body may not run at all. So pred is asked at least once.
    return pred();
}

// The result points into the caller's vector, so the catalog must be a named variable that
// outlives it. An unknown name gives null, which is why the tests assert on the pointer before
// reading through it.
const eng::SoundInfo* Find(const std::vector<eng::SoundInfo>& catalog, const std::string& name) {
    for (const auto& s : catalog)
        if (s.name == name) return &s;
    return nullptr;
}

// Counts line ends, not lines of text: "a\nb" gives 1, and a message without a closing newline
// gives 0.
size_t Lines(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

TEST(AudioDevice, TheCatalogSortsEffectsPitchedSoundsAndTunes) {
    AudioDriver driver("no-such-driver");
    testing::internal::CaptureStderr();
    const auto audio = plat::OpenAudio();
    // The fallback message is dropped here, but the capture still has to be ended, since gtest
    // allows only one stderr capture at a time.
    testing::internal::GetCapturedStderr();
    const auto catalog = audio->Catalog();
    ASSERT_TRUE(Find(catalog, "kok"));
    EXPECT_FALSE(Find(catalog, "kok")->pitched);
    EXPECT_GT(Find(catalog, "kok")->length, 0.0f);
    for (const char* pitched : {"wood_clear", "bear_touch", "bolloc"}) {
        ASSERT_TRUE(Find(catalog, pitched)) << pitched;
        EXPECT_TRUE(Find(catalog, pitched)->pitched) << pitched;
        EXPECT_FLOAT_EQ(Find(catalog, pitched)->pitch, 1.0f) << pitched;
    }
    for (const char* tune : {"bgm_1", "bgm_2"}) {
        ASSERT_TRUE(Find(catalog, tune)) << tune;
        EXPECT_TRUE(Find(catalog, tune)->music) << tune;
    }
}

TEST(AudioDevice, WithoutAnOutputItSaysSoOnceAndPlaysSilently) {
    AudioDriver driver("no-such-driver");
    testing::internal::CaptureStderr();
    const auto audio = plat::OpenAudio();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1u) << said;
    // Searching backwards from position 0 can match only at the very start, so 0 means the message
    // begins with the prefix.
    EXPECT_EQ(said.rfind("audio: ", 0), 0u) << said;
    const eng::VoiceId v = audio->Play("kok");
    EXPECT_NE(v, eng::kNoVoice);
    // A known sound gets a real voice id even with no output, but the voice counts as finished at
    // once. Code that waits for a sound to end therefore does not hang.
    EXPECT_FALSE(audio->IsPlaying(v)) << "nothing waits on a sound nobody hears";
    EXPECT_EQ(audio->Play("no_such_sound"), eng::kNoVoice);
    audio->PlayMusic("bgm_1", 1.0f);
    EXPECT_EQ(audio->CurrentMusic(), "bgm_1");
    audio->SetMusicVolume(0.5f);
    audio->StopAll();
    audio->StopMusic();
    EXPECT_EQ(audio->CurrentMusic(), "");
}

TEST(AudioDevice, BrokenRecipesLeaveASilentDeviceAndTheReason) {
    const std::string dir = testing::TempDir() + "audio_device_broken";
    std::filesystem::create_directories(dir);
    FILE* f = std::fopen((dir + "/sounds.json").c_str(), "w");
    // This is valid JSON with an unknown wave name, so it is the recipe check that refuses it and
    // not the JSON parser.
    std::fputs(R"({"sounds": {"kok": {"layers": [{"wave": "sqare", "freq": 100}]}}})", f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    const auto audio = plat::OpenAudio(dir);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"kok\""), std::string::npos) << said;
    EXPECT_NE(said.find("sqare"), std::string::npos) << said;
    EXPECT_TRUE(audio->Catalog().empty());
    // Without recipes no name is known, so even "kok" gets no voice, unlike the device that only
    // lacks an output.
    EXPECT_EQ(audio->Play("kok"), eng::kNoVoice);
}

// SDL's dummy driver runs the real callback on its own thread, so this is
// the whole path: device, mixer, worker-rendered music.
TEST(AudioDevice, TheSdlDeviceStartsPlaysAndFinishesVoices) {
    AudioDriver driver("dummy");
    testing::internal::CaptureStderr();
    const auto audio = plat::OpenAudio();
    const std::string said = testing::internal::GetCapturedStderr();
    if (!dynamic_cast<plat::SdlAudio*>(audio.get())) GTEST_SKIP() << "no dummy audio driver: " << said;
    EXPECT_EQ(said, "");
    const eng::VoiceId once = audio->Play("kok");
    const eng::VoiceId looping = audio->Play("kok", 2.0f, true);
    EXPECT_TRUE(audio->IsPlaying(once));
    // The voice ends on the callback's thread at a time the test does not control, hence the
    // polling with a generous limit. The looping voice started beside it must still be there
    // afterwards.
    EXPECT_TRUE(Within(5.0, [&] { return !audio->IsPlaying(once); })) << "a 0.15 s sound never ended";
    EXPECT_TRUE(audio->IsPlaying(looping));
    audio->Stop(looping);
    EXPECT_FALSE(audio->IsPlaying(looping));
    audio->PlayMusic("bgm_2", 0.5f);  // may still be rendering: it starts when ready
    // The name is reported as soon as the tune is asked for, whether or not its rendering is done.
    // An unknown tune then clears it.
    EXPECT_EQ(audio->CurrentMusic(), "bgm_2");
    audio->PlayMusic("no_such_tune");
    EXPECT_EQ(audio->CurrentMusic(), "");
}

}  // namespace
