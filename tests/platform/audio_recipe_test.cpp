// The recipe readers refuse broken recipes and say which sound and field.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/audio_library.h"
#include "platform/synth_music.h"
#include "platform/synth_recipe.h"

namespace {

using nlohmann::json;

// Serves both the sound and the tune cases; in the tune test, file holds the music text instead.
struct BadRecipe {
    const char* what;
    const char* file;                 // the whole sounds.json
    std::vector<const char*> said;    // all of these appear in the error
};

// Catches RecipeError only, so any other exception escapes and fails the test. If nothing is
// thrown, the returned text holds none of the expected fragments, and the caller's search fails
// with it in the message.
std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const plat::RecipeError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(SoundRecipeLoader, RefusesABadRecipeNamingTheSoundAndTheFault) {
    // The cases keep to valid JSON, so it is the recipe reader that refuses them. Layers are
    // counted from 1 in the messages, as in "layer 2" for the second. In the length case the 9.99
    // s delay is within 10 s by itself, and the sound's own duration takes it over.
    const BadRecipe cases[] = {
        {"unknown wave", R"({"sounds": {"kok": {"layers": [{"wave": "sqare", "freq": 100}]}}})",
         {"\"kok\"", "layer 1", "sqare"}},
        {"misspelt field", R"({"sounds": {"egg": {"layers": [{"wave": "sine", "frq": 100}]}}})",
         {"\"egg\"", "\"frq\""}},
        {"tone without a frequency", R"({"sounds": {"pop": {"layers": [{"wave": "sine"}]}}})",
         {"\"pop\"", "freq"}},
        {"sustain above full", R"({"sounds": {"jong": {"layers": [{"wave": "sine", "freq": 500, "envelope": {"sustain": 2}}]}}})",
         {"\"jong\"", "envelope", "sustain"}},
        {"peak that would clip", R"({"sounds": {"thun": {"peak": 1.5, "layers": [{"wave": "noise"}]}}})",
         {"\"thun\"", "peak"}},
        {"no layers", R"({"sounds": {"button": {"layers": []}}})", {"\"button\"", "layers"}},
        {"note that is no note", R"({"sounds": {"present": {"layers": [{"wave": "sine", "notes": ["C5", "H5"]}]}}})",
         {"\"present\"", "H5"}},
        {"second layer broken", R"({"sounds": {"stone": {"layers": [{"wave": "sine", "freq": 200}, {"wave": "sine", "freq": -3}]}}})",
         {"\"stone\"", "layer 2", "freq"}},
        {"far too long", R"({"sounds": {"train": {"layers": [{"wave": "sine", "freq": 200, "delay": 9.99}]}}})",
         {"\"train\"", "10 s"}},
        {"number given as text", R"({"sounds": {"yap": {"layers": [{"wave": "sine", "freq": "300"}]}}})",
         {"\"yap\"", "freq", "number"}},
        {"no sounds object", R"({"sound": {}})", {"\"sounds\""}},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { plat::ParseSoundRecipes(json::parse(c.file)); });
        // Looks for fragments, not whole messages, so the wording may change as long as the sound,
        // the place and the bad value are still named.
        for (const char* part : c.said) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SoundRecipeLoader, RefusesABrokenTuneNamingItAndThePart) {
    // In the first case three one-beat steps make a 3-beat pattern, and 8 / 3 is not a whole
    // number of repeats. In the second the line opens with a hold before any note has started. A
    // fault inside a drum's hit is reported under the part's name, here "kick".
    const BadRecipe cases[] = {
        {"pattern that does not fit the tune",
         R"({"tracks": {"bgm_1": {"bpm": 90, "beats": 8, "parts": [{"name": "bass", "instrument": {"wave": "sine"}, "step": 1, "notes": "C3 - G2"}]}}})",
         {"\"bgm_1\"", "bass", "whole number"}},
        {"hold with nothing to hold",
         R"({"tracks": {"bgm_2": {"bpm": 90, "beats": 2, "parts": [{"name": "lead", "instrument": {"wave": "sine"}, "step": 1, "notes": "- C4"}]}}})",
         {"\"bgm_2\"", "lead", "holds nothing"}},
        {"unknown drum step",
         R"({"tracks": {"bgm_1": {"bpm": 90, "beats": 2, "parts": [{"name": "kick", "hit": {"layers": [{"wave": "noise"}]}, "step": 1, "pattern": "x y"}]}}})",
         {"\"bgm_1\"", "kick", "\"y\""}},
        {"broken drum sound",
         R"({"tracks": {"bgm_1": {"bpm": 90, "beats": 2, "parts": [{"name": "kick", "hit": {"layers": [{"wave": "boom"}]}, "step": 1, "pattern": "x ."}]}}})",
         {"\"kick\"", "boom"}},
        {"no tempo", R"({"tracks": {"bgm_1": {"beats": 2, "parts": []}}})", {"\"bgm_1\"", "bpm"}},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf([&] { plat::ParseMusicRecipes(json::parse(c.file)); });
        for (const char* part : c.said) EXPECT_NE(error.find(part), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SoundRecipeLoader, NamesTheFileWhenItCannotBeReadOrParsed) {
    EXPECT_NE(ErrorOf([] { plat::LoadSoundRecipes("/nonexistent/sounds.json"); }).find("/nonexistent/sounds.json"),
              std::string::npos);
    // Cut short, and a number too large for any float.
    for (const char* text : {"{\"sounds\": {", "{\"sounds\": {\"kok\": {\"peak\": 1e999}}}"}) {
        const std::string path = testing::TempDir() + "audio_recipe_broken.json";
        // Opening with "w" empties the file, so the second text replaces the first under the same
        // path.
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        // The JSON library's own exceptions must reach the caller as RecipeError with the path
        // added, because ErrorOf catches nothing else. Both loaders get the same broken file.
        EXPECT_NE(ErrorOf([&] { plat::LoadSoundRecipes(path); }).find(path), std::string::npos) << text;
        EXPECT_NE(ErrorOf([&] { plat::LoadMusicRecipes(path); }).find(path), std::string::npos) << text;
    }
}

TEST(SoundRecipeLoader, ReadsTheGamesOwnFiles) {
    const auto lib = plat::SoundLibrary::Load(plat::DefaultSoundDir());
    // The catalog lists effects and tunes together: the 31 names in the synth test's list and the
    // two tunes make 33. More are allowed.
    EXPECT_GE(lib->Catalog().size(), 33u);
    EXPECT_TRUE(lib->HasEffect("kok"));
    EXPECT_TRUE(lib->HasTune("bgm_1"));
    EXPECT_TRUE(lib->HasTune("bgm_2"));
    EXPECT_FALSE(lib->HasEffect("bgm_1"));
}

TEST(SoundLibrary, RendersAClipOnceAndOnlyForKnownNames) {
    const auto lib = plat::SoundLibrary::Load(plat::DefaultSoundDir());
    // TuneIfReady only looks and does not render, so this has to come before the Tune call below,
    // which does the rendering and keeps the clip.
    EXPECT_EQ(lib->TuneIfReady("bgm_2"), nullptr) << "nothing is rendered by loading";
    const plat::Clip kok = lib->Effect("kok");
    ASSERT_NE(kok, nullptr);
    // This compares the shared pointers, so the second call must return the very same buffer and
    // not an equal one rendered again.
    EXPECT_EQ(lib->Effect("kok"), kok);
    EXPECT_EQ(lib->Effect("bgm_2"), nullptr) << "a tune is not an effect";
    EXPECT_EQ(lib->Effect("nope"), nullptr);
    const plat::Clip tune = lib->Tune("bgm_2");
    ASSERT_NE(tune, nullptr);
    EXPECT_EQ(lib->TuneIfReady("bgm_2"), tune);
}

TEST(SoundLibrary, RefusesATuneNamedLikeASound) {
    // Only the names are filled in: the clash has to be found when the library is built, before
    // anything is rendered.
    plat::SoundRecipe kok;
    kok.name = "kok";
    plat::MusicRecipe tune;
    tune.name = "kok";
    EXPECT_THROW(plat::SoundLibrary({kok}, {tune}), plat::RecipeError);
}

TEST(NoteLines, HoldsRestsAndHitsLandOnTheirBeats) {
    // Each mark takes half a beat. C4 and its two holds last 3 * 0.5 = 1.5 beats; the rest fills
    // the fourth step, so E4 starts at 4 * 0.5 = 2.
    const auto notes = plat::ParseNoteLine("C4 - - . E4 .", 0.5f, "t");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FLOAT_EQ(notes[0].beat, 0.0f);
    EXPECT_FLOAT_EQ(notes[0].beats, 1.5f);
    EXPECT_FLOAT_EQ(notes[1].beat, 2.0f);
    EXPECT_FLOAT_EQ(notes[1].beats, 0.5f);
    const auto hits = plat::ParseDrumLine("x . o .", 0.5f, "t");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[1].beat, 1.0f);
    // The field that gives a note its length tells hard hits from soft ones in a drum line: "x"
    // gets a larger value than "o".
    EXPECT_LT(hits[1].beats, hits[0].beats) << "a soft hit is quieter";
}

}  // namespace
