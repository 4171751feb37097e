#pragma once
// A small synthesiser: every sound of the game is made here from a recipe
// (oscillators, envelopes, sweeps, one-pole filters), never from a recording.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;  // mono, kSampleRate, -1..1

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack to 1, decay to sustain, hold at sustain, release to 0.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float hold = 0.0f;
    float release = 0.02f;

    float Length() const { return attack + decay + hold + release; }
    float At(float t) const;
};

// One-pole filters; a cutoff of 0 leaves that side open. Cutoffs glide
// exponentially to their *_end value over the tone when one is given.
struct Filter {
    float lowpass = 0.0f, lowpass_end = 0.0f;
    float highpass = 0.0f, highpass_end = 0.0f;
};

// One voice of a sound: a single tone, or a run of notes `step` apart that
// share wave, envelope and filter (an arpeggio).
struct Layer {
    Wave wave = Wave::Sine;
    float freq = 0.0f;   // Hz; for noise, a sample-and-hold rate (0: white)
    float sweep = 1.0f;  // end frequency / start frequency
    float sweep_time = 0.0f;  // seconds; 0: over the whole tone
    float duty = 0.5f;        // square only
    Envelope env;
    float volume = 1.0f;
    Filter filter;
    float delay = 0.0f;       // seconds after the sound starts
    std::vector<float> notes; // Hz; when set, freq is unused
    float step = 0.1f;        // seconds between notes

    float Length() const;  // from the sound's start to this layer's last sample
};

struct SoundRecipe {
    std::string name;
    std::vector<Layer> layers;
    float peak = 0.8f;     // the rendered sound is scaled to this peak
    bool pitched = false;  // pitch ramps on quick repeats (the game decides)
    float pitch = 1.0f;

    float Length() const;
};

// Renders one tone of a layer (frequency `freq`, `seconds` long before the
// release) and adds it into `out` from sample `at` on. Used by the music too.
void AddTone(const Layer& layer, float freq, float seconds, uint32_t seed, Samples& out,
             size_t at);

// The whole sound, scaled to its peak. Deterministic for a given recipe.
Samples Render(const SoundRecipe& recipe);

float Peak(const Samples& s);
void ScaleToPeak(Samples& s, float peak);

// "A4", "C#5", "Bb3" -> Hz; throws std::invalid_argument on anything else.
float NoteFrequency(const std::string& note);

}  // namespace plat
