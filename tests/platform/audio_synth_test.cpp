// The synth and the game's sound recipes: every sound exists, can be heard,
// does not clip, and sounds like what it stands for.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/audio_library.h"
#include "platform/synth.h"
#include "platform/synth_recipe.h"
#include "tests/platform/audio_analysis.h"

namespace {

using namespace audio_test;
using plat::Layer;
using plat::SoundRecipe;
using plat::Wave;

// Read and indexed by name on the first call, then shared. If the file held a name twice, the
// later recipe would win.
const std::map<std::string, SoundRecipe>& GameSounds() {
    static const auto sounds = [] {
        std::map<std::string, SoundRecipe> m;
        for (auto& r : plat::LoadSoundRecipes(plat::DefaultSoundDir() + "/sounds.json")) m[r.name] = r;
        return m;
    }();
    return sounds;
}

// at() throws for a name without a recipe, so a test fails there instead of measuring an empty
// sound.
Samples RenderGameSound(const std::string& name) { return plat::Render(GameSounds().at(name)); }

// Every name the game plays.
const char* const kGameSoundNames[] = {
    "button", "present", "alam", "part", "get_kok", "wood_clear", "artifact", "box_open",
    "bolloc", "gang_up", "break", "star_break", "touch_star", "bear_touch", "pop", "jong",
    "door_space", "auto", "yap", "taza", "title_touch", "logo_start", "kok", "stone", "egg",
    "thun", "thun_gather", "foot", "crow", "train", "tractor_sound"};

// Checks one direction only: a recipe that is not in the list is no error.
TEST(GameSoundRecipes, EveryNameTheGamePlaysHasARecipe) {
    for (const char* name : kGameSoundNames) EXPECT_TRUE(GameSounds().count(name)) << name;
}

TEST(GameSoundRecipes, EveryRecipeRendersAudibleShortAndUnclipped) {
    for (const auto& [name, recipe] : GameSounds()) {
        const Samples s = plat::Render(recipe);
        EXPECT_GT(Rms(s), 0.01f) << name;
        EXPECT_GT(Seconds(s), 0.02f) << name;
        EXPECT_LT(Seconds(s), 3.0f) << name;
        EXPECT_LE(plat::Peak(s), 1.0f) << name;
        // The length is worked out from the recipe without rendering, so the two calculations have
        // to agree to within 10 ms.
        EXPECT_NEAR(Seconds(s), recipe.Length(), 0.01f) << name << ": the catalog length is what plays";
        // Ends in silence: a sound cut off mid-wave clicks.
        EXPECT_LT(std::fabs(s.back()), 0.02f) << name;
    }
}

TEST(GameSoundRecipes, KokIsALowThudWithAClick) {
    const Samples s = RenderGameSound("kok");
    EXPECT_GT(SpectrumOf(s).ShareBelow(300), 0.6);
    // The click: the first 5 ms carry more high end than the body after it.
    const double click = SpectrumOf(Slice(s, 0, 0.005f)).Between(3000, 20000) /
                         SpectrumOf(Slice(s, 0, 0.005f)).Total();
    // Both figures are shares of their own slice's total, so the body being louder or softer than
    // the click does not matter, only how its sound is made up.
    const double body = SpectrumOf(Slice(s, 0.03f, 0.1f)).Between(3000, 20000) /
                        SpectrumOf(Slice(s, 0.03f, 0.1f)).Total();
    EXPECT_GT(click, 10 * body);
}

TEST(GameSoundRecipes, StoneIsHarderThanKokAndRings) {
    const Samples kok = RenderGameSound("kok"), stone = RenderGameSound("stone");
    // The share of energy above 1500 Hz, independent of how loud each sound is.
    const auto high_share = [](const Samples& s) {
        Spectrum sp = SpectrumOf(s);
        return sp.Between(1500, 20000) / sp.Total();
    };
    EXPECT_GT(high_share(stone), 3 * high_share(kok));
    // The ring is a tone still sounding after the hit has gone.
    const Samples tail = Slice(stone, 0.15f, 0.35f);
    EXPECT_GT(Rms(tail), 0.02f);
    // Measured on the tail alone, where the noise of the hit no longer hides the ring.
    EXPECT_NEAR(SpectrumOf(tail).PeakHz(), 1870, 30);
}

TEST(GameSoundRecipes, EggIsABrittleCrack) {
    const Samples s = RenderGameSound("egg");
    EXPECT_LT(Seconds(s), 0.2f);
    EXPECT_GT(SpectrumOf(s).Between(2000, 22050) / SpectrumOf(s).Total(), 0.6);
}

TEST(GameSoundRecipes, PresentRisesThroughThreeNotes) {
    const Samples s = RenderGameSound("present");
    double last = 0.0;
    for (int note = 0; note < 3; ++note) {
        // The notes start 0.09 s apart. The window runs from 5 ms after one start to 5 ms before
        // the next, for the second note 0.095 to 0.175 s, so neighbours do not mix in.
        const float start = 0.09f * static_cast<float>(note);
        const double hz = SpectrumOf(Slice(s, start + 0.005f, start + 0.085f)).PeakHz(200);
        // Each note must be at least 10% higher than the one before, a little less than a whole
        // tone (about 12%). The first is compared with 0 and passes with any pitch found.
        EXPECT_GT(hz, last * 1.1) << "note " << note;
        last = hz;
    }
    EXPECT_NEAR(last, 1568, 40);  // ends on G6
}

TEST(GameSoundRecipes, AlamIsTwoBuzzingTonesFallingFromTheFirst) {
    const Samples s = RenderGameSound("alam");
    // One window lies inside each tone and keeps clear of the change between them.
    const double first = SpectrumOf(Slice(s, 0.01f, 0.12f)).PeakHz(100);
    const double second = SpectrumOf(Slice(s, 0.16f, 0.27f)).PeakHz(100);
    EXPECT_GT(first, second * 1.3);
    // A buzz has strong overtones, unlike a pure tone.
    const Spectrum sp = SpectrumOf(Slice(s, 0.01f, 0.12f));
    // Everything from 1.5 times the fundamental upwards, which takes in the second harmonic, is
    // set against a band of 10% either side of the fundamental.
    EXPECT_GT(sp.Between(first * 1.5, 20000), 0.1 * sp.Between(first * 0.9, first * 1.1));
}

TEST(GameSoundRecipes, DoorSpaceIsASwellingWhoosh) {
    const Samples s = RenderGameSound("door_space");
    EXPECT_GT(Seconds(s), 0.5f);
    // The middle must be over twice as loud as the start: the sound swells instead of starting
    // with a hit.
    EXPECT_GT(Rms(Slice(s, 0.25f, 0.4f)), 2 * Rms(Slice(s, 0.0f, 0.08f)));
    EXPECT_GT(SpectrumOf(s).Flatness(300, 3000), 0.1) << "noise, not a tone";
}

TEST(GameSoundRecipes, ThunIsANoisyZapAndButtonASoftTick) {
    const Samples thun = RenderGameSound("thun"), button = RenderGameSound("button");
    // The melodic "present" serves as the yardstick for a tonal sound, so the check needs no
    // absolute figure for noisiness.
    EXPECT_GT(SpectrumOf(thun).Flatness(500, 8000), SpectrumOf(RenderGameSound("present")).Flatness(500, 8000) * 5);
    EXPECT_LT(Seconds(button), 0.1f);
    EXPECT_LT(Rms(button), Rms(thun));
}

// ---- the synth's parts --------------------------------------------------

// A tone held at full level for `seconds`.
Layer Steady(float freq, float seconds = 0.5f) {
    Layer l;
    l.freq = freq;
    // 5 ms to rise, no decay, full level held for `seconds`, 5 ms to fall. The short ramps avoid
    // clicks, and tests that measure the tone slice them away.
    l.env = {0.005f, 0.0f, 1.0f, seconds, 0.005f};
    return l;
}

// plat::Render takes a whole recipe, so a single layer is wrapped in one; the other fields keep
// their defaults.
SoundRecipe OneTone(Layer layer) {
    SoundRecipe r;
    r.name = "test";
    r.layers = {layer};
    return r;
}

// Counts rising zero crossings over a stretch: a frequency estimate.
double ZeroCrossingHz(const Samples& s) {
    int rising = 0;
    // Below zero and then at or above it counts once per cycle, even when a sample is exactly 0.
    // Over a slice of T seconds one crossing more or less shifts the estimate by 1 / T Hz.
    for (size_t i = 1; i < s.size(); ++i) rising += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return rising / Seconds(s);
}

TEST(Synth, EveryWaveSoundsAtItsFrequency) {
    // Noise is left out because it has no single frequency to find.
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        Layer l = Steady(440.0f);
        l.wave = w;
        const Samples s = plat::Render(OneTone(l));
        EXPECT_NEAR(SpectrumOf(Slice(s, 0.05f, 0.45f)).PeakHz(), 440, 6) << static_cast<int>(w);
    }
}

TEST(Synth, SweepGlidesToItsEndFrequency) {
    Layer l = Steady(800.0f);
    // The sweep is a factor on the frequency: 800 * 0.5 = 400 Hz, reached after sweep_time and
    // held from there.
    l.sweep = 0.5f;
    l.sweep_time = 0.2f;
    const Samples s = plat::Render(OneTone(l));
    // In 20 ms one crossing is worth 50 Hz, so the tolerance lets through 15 or 16 crossings (750
    // or 800 Hz). The second window begins after the glide and is ten times as long, so it can be
    // far stricter.
    EXPECT_NEAR(ZeroCrossingHz(Slice(s, 0.0f, 0.02f)), 780, 40);
    EXPECT_NEAR(ZeroCrossingHz(Slice(s, 0.25f, 0.45f)), 400, 10);
}

TEST(Synth, FiltersPassTheirSideAndCutTheOther) {
    struct Case {
        const char* what;
        plat::Filter filter;
        float freq;
        bool passes;
    };
    // The test tones lie well away from each cutoff, so the limits of 0.8 and 0.1 do not depend on
    // how steep the filter is close to it.
    const Case cases[] = {
        {"low pass keeps lows", {.lowpass = 500}, 100, true},
        {"low pass cuts highs", {.lowpass = 500}, 8000, false},
        {"high pass keeps highs", {.highpass = 2000}, 10000, true},
        {"high pass cuts lows", {.highpass = 2000}, 100, false},
    };
    for (const auto& c : cases) {
        Layer open = Steady(c.freq), filtered = Steady(c.freq);
        filtered.filter = c.filter;
        // Compared before rendering would scale both to the same peak.
        Samples sa, sb;
        // Both calls differ only in the layer's filter, and each starts from an empty buffer, so
        // the ratio below is the effect of the filter alone.
        plat::AddTone(open, c.freq, 0.5f, 1, sa, 0);
        plat::AddTone(filtered, c.freq, 0.5f, 1, sb, 0);
        const float ratio = Rms(Slice(sb, 0.1f, 0.4f)) / Rms(Slice(sa, 0.1f, 0.4f));
        if (c.passes) EXPECT_GT(ratio, 0.8f) << c.what;
        else EXPECT_LT(ratio, 0.1f) << c.what;
    }
}

TEST(Synth, NotesOfALayerFollowOneAnotherAtItsStep) {
    Layer l;
    l.notes = {440.0f, 880.0f};
    // The second note starts at 0.2 s. Each lasts 0.002 + 0.15 s, so the whole is about 0.35 s
    // long, and from 0.152 to 0.2 s nothing sounds.
    l.step = 0.2f;
    l.env = {0.002f, 0.15f, 0.0f, 0.0f, 0.0f};
    SoundRecipe r;
    r.name = "two";
    r.layers = {l};
    const Samples s = plat::Render(r);
    EXPECT_NEAR(Seconds(s), 0.35f, 0.01f);
    EXPECT_NEAR(SpectrumOf(Slice(s, 0.0f, 0.12f)).PeakHz(), 440, 12);
    EXPECT_NEAR(SpectrumOf(Slice(s, 0.2f, 0.32f)).PeakHz(), 880, 12);
    EXPECT_LT(Rms(Slice(s, 0.16f, 0.19f)), 0.01f) << "the gap between the notes";
}

TEST(Synth, NoteNamesGiveTheirFrequencies) {
    // A4 is the reference at 440 Hz and a semitone is a factor of 2^(1/12): C#5 is four above, 440
    // * 2^(4/12) = 554.37. Sharps, flats and a lower-case letter are all accepted.
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f}, {"G#2", 103.83f}, {"a5", 880.0f}};
    for (const auto& [note, hz] : cases) EXPECT_NEAR(plat::NoteFrequency(note), hz, 0.02f) << note;
    // Refused are an empty name, a letter outside A to G, a missing octave, a doubled sharp, text
    // after the octave and the octave put first.
    for (const char* bad : {"", "H4", "A", "A#", "C##4", "C4x", "4C"})
        EXPECT_THROW(plat::NoteFrequency(bad), std::invalid_argument) << bad;
}

}  // namespace
