// The tunes: seamless loops that sit quietly under the effects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio_library.h"
#include "platform/synth_music.h"
#include "tests/platform/audio_analysis.h"

namespace {

using namespace audio_test;

// The file is read on the first call and the parsed tunes are then shared by the tests, so they
// are handed out as const.
const std::vector<plat::MusicRecipe>& GameTunes() {
    static const auto tunes = plat::LoadMusicRecipes(plat::DefaultSoundDir() + "/music.json");
    return tunes;
}

TEST(GameMusic, HasTheDigTuneAndTheEggDungeonTune) {
    std::vector<std::string> names;
    for (const auto& t : GameTunes()) names.push_back(t.name);
    // Comparing whole vectors checks the order as well, and the tension test below relies on it
    // when it takes the tunes by index.
    EXPECT_EQ(names, (std::vector<std::string>{"bgm_1", "bgm_2"}));
}

TEST(GameMusic, EveryTuneLoopsWithoutAJumpAndPlaysThroughout) {
    for (const auto& tune : GameTunes()) {
        const Samples s = plat::RenderMusic(tune);
        // A clip is exactly as long as the tune, with no room for a ringing tail; what rings on
        // has to wrap to the start.
        EXPECT_EQ(s.size(), static_cast<size_t>(tune.Length() * kSampleRate)) << tune.name;
        float largest_step = 0.0f;
        for (size_t i = 1; i < s.size(); ++i) largest_step = std::max(largest_step, std::fabs(s[i] - s[i - 1]));
        // When the loop wraps, the last sample is followed by the first. That step may be no
        // larger than the largest one inside the tune, so the seam stands out no more than the
        // wave's own movement.
        EXPECT_LE(std::fabs(s.front() - s.back()), largest_step) << tune.name << ": the seam clicks";
        for (float t = 0.0f; t + 2.0f <= Seconds(s); t += 2.0f)
            EXPECT_GT(Rms(Slice(s, t, t + 2.0f)), 0.01f) << tune.name << " falls silent at " << t << " s";
    }
}

TEST(GameMusic, MusicIsQuieterThanTheEffects) {
    const auto lib = plat::SoundLibrary::Load(plat::DefaultSoundDir());
    float quietest_effect_peak = 1.0f;
    // Tunes are in the catalog too, but Effect returns null for them, so they must be skipped
    // before the pointer is read.
    for (const auto& info : lib->Catalog())
        if (!info.music) quietest_effect_peak = std::min(quietest_effect_peak, plat::Peak(*lib->Effect(info.name)));
    for (const auto& tune : GameTunes()) {
        const Samples s = plat::RenderMusic(tune);
        EXPECT_LT(plat::Peak(s), quietest_effect_peak) << tune.name;
        // Peaks alone say little about a steady sound, so the average level is held below half
        // that of "kok" as well.
        EXPECT_LT(Rms(s), 0.5f * Rms(*lib->Effect("kok"))) << tune.name;
    }
}

TEST(GameMusic, TheEggDungeonTuneIsTenserThanTheDigTune) {
    const auto& dig = GameTunes()[0];
    const auto& egg = GameTunes()[1];
    // Tension here: a quicker pulse, and more notes per beat in the bass.
    const auto notes_per_beat = [](const plat::MusicRecipe& t, const char* part) {
        for (const auto& p : t.parts)
            if (p.name == part) return static_cast<float>(p.events.size()) / p.pattern_beats;
        return 0.0f;
    };
    EXPECT_GT(egg.bpm, dig.bpm * 1.3f);
    EXPECT_GT(notes_per_beat(egg, "bass"), 2 * notes_per_beat(dig, "bass"));
}

TEST(MusicRender, ANoteRingingPastTheEndComesBackAtTheStart) {
    // At 60 bpm each step lasts one second: a rest, then A4 from 1 s to the end at 2 s. Its 0.5 s
    // release has no room left and lands on 0 to 0.5 s, so the start sounds and the stretch from
    // 0.6 s is silent.
    const auto tune = plat::ParseMusicRecipe("t", nlohmann::json::parse(R"({
        "bpm": 60, "beats": 2, "peak": 0.5,
        "parts": [{"name": "lead", "step": 1, "notes": ". A4",
                   "instrument": {"wave": "sine", "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 1, "release": 0.5}}}]
    })"));
    const Samples s = plat::RenderMusic(tune);
    ASSERT_EQ(s.size(), static_cast<size_t>(2 * kSampleRate));
    EXPECT_GT(Rms(Slice(s, 0.0f, 0.2f)), 0.05f) << "the release wrapped to the start";
    EXPECT_LT(Rms(Slice(s, 0.6f, 0.95f)), 0.001f) << "and then the first beat rests";
    EXPECT_NEAR(SpectrumOf(Slice(s, 1.1f, 1.9f)).PeakHz(), 440, 6);
}

TEST(MusicRender, APatternRepeatsToFillTheTune) {
    // At 120 bpm a beat is 0.5 s. The pattern is one step long and must be repeated four times to
    // fill the tune; each hit has died away after about 0.1 s, well before the silent window at
    // 0.2 s.
    const auto tune = plat::ParseMusicRecipe("t", nlohmann::json::parse(R"({
        "bpm": 120, "beats": 4,
        "parts": [{"name": "kick", "step": 1, "pattern": "x",
                   "hit": {"layers": [{"wave": "sine", "freq": 100, "envelope": {"attack": 0.001, "decay": 0.1}}]}}]
    })"));
    const Samples s = plat::RenderMusic(tune);
    for (int beat = 0; beat < 4; ++beat) {
        const float t = 0.5f * static_cast<float>(beat);
        EXPECT_GT(Rms(Slice(s, t, t + 0.05f)), 0.05f) << "beat " << beat;
        EXPECT_LT(Rms(Slice(s, t + 0.2f, t + 0.45f)), 0.001f) << "after beat " << beat;
    }
}

}  // namespace
