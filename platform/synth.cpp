/*
 * Computes sounds sample by sample from oscillator, envelope and filter settings. Render sizes the
 * buffer, calls AddTone for each tone of each layer and scales the mix to the recipe's peak at the
 * end. AddTone adds to what the buffer already holds, so levels can pass 1 until that last step.
 * Noise seeds start from a hash of the recipe's name, so renaming a sound or reordering its layers
 * changes its noise. NoteFrequency stands apart and turns note names into Hz.
 */
#include "platform/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace plat {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Small, fast and the same on every machine, so renders are repeatable.
struct Noise {
    // Must not start at 0: shifts and xors of 0 give 0 again, and Next would return -1 for ever.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Expects phase in 0..1. The triangle rises from -1 at phase 0 to 1 at 0.5 and falls back. Noise
// is made in AddTone, which has to hold values between samples.
float Oscillate(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Wave::Saw: return 2.0f * phase - 1.0f;
        case Wave::Noise: return 0.0f;
    }
    return 0.0f;
}

// Moves by equal ratios: from 400 to 100 at fraction 0.5 gives 400 * 0.25^0.5 = 200. An end of 0
// means no glide.
float Glide(float from, float to, float fraction) {
    if (to <= 0.0f || to == from) return from;
    return from * std::pow(to / from, std::clamp(fraction, 0.0f, 1.0f));
}

// The share of the remaining distance to the input that a filter covers in one sample; 1000 Hz
// gives about 0.13.
float OnePoleCoefficient(float cutoff) {
    return 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
}

// Cutoffs and pitch glide slowly next to the sample rate, so they are worked
// out once per block of this many samples (std::pow and std::exp are dear).
constexpr size_t kControlBlock = 32;

// Low and high pass in series, each a single pole.
struct FilterState {
    float low = 0.0f, low_k = 0.0f;
    float high_lp = 0.0f, high_k = 0.0f;

    void Retune(const Filter& f, float fraction) {
        if (f.lowpass > 0.0f) low_k = OnePoleCoefficient(Glide(f.lowpass, f.lowpass_end, fraction));
        if (f.highpass > 0.0f) high_k = OnePoleCoefficient(Glide(f.highpass, f.highpass_end, fraction));
    }
    float Apply(const Filter& f, float x) {
        if (f.lowpass > 0.0f) {
            low += low_k * (x - low);
            x = low;
        }
        if (f.highpass > 0.0f) {
            // The high pass is the input minus its own low-passed copy.
            high_lp += high_k * (x - high_lp);
            x -= high_lp;
        }
        return x;
    }
};

uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h ? h : 1u;
}

}  // namespace

// Takes each finished stage off t and tests the next. The strict comparisons skip a stage of
// length 0, so it is not divided by.
float Envelope::At(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < decay) return 1.0f - (1.0f - sustain) * (t / decay);
    t -= decay;
    if (t < hold) return sustain;
    t -= hold;
    if (t < release) return sustain * (1.0f - t / release);
    return 0.0f;
}

float Layer::Length() const {
    const float last_note = notes.empty() ? 0.0f : step * static_cast<float>(notes.size() - 1);
    return delay + last_note + env.Length();
}

float SoundRecipe::Length() const {
    float longest = 0.0f;
    for (const auto& l : layers) longest = std::max(longest, l.Length());
    return longest;
}

void AddTone(const Layer& layer, float freq, float seconds, uint32_t seed, Samples& out,
             size_t at) {
    Envelope env = layer.env;
    // With no sustain the tone is over after its decay, so a release would
    // only add silence; with one, the gate decides how long it is held.
    env.hold = std::max(0.0f, seconds - env.attack - env.decay);
    if (env.sustain <= 0.0f) env.hold = 0.0f;
    const float length = env.Length();
    const float sweep_time = layer.sweep_time > 0.0f ? layer.sweep_time : length;
    const size_t count = static_cast<size_t>(length * kSampleRate);
    // Only ever grows the buffer; tones mixed in earlier keep their samples.
    if (out.size() < at + count) out.resize(at + count, 0.0f);

    Noise noise{seed};
    FilterState filter;
    float phase = 0.0f, held = noise.Next(), hold_phase = 0.0f, step = 0.0f;
    for (size_t n = 0; n < count; ++n) {
        const float t = static_cast<float>(n) / kSampleRate;
        // True at n = 0, so the pitch step and the filter coefficients are set before their first
        // use.
        if (n % kControlBlock == 0) {
            step = freq * std::pow(layer.sweep, std::min(t / sweep_time, 1.0f)) / kSampleRate;
            filter.Retune(layer.filter, t / length);
        }
        float x;
        if (layer.wave == Wave::Noise) {
            hold_phase += step;
            // A rate of 0 draws a new value for every sample. 11025 Hz gives a step of 0.25, so
            // each value lasts four samples.
            if (step <= 0.0f || hold_phase >= 1.0f) {
                held = noise.Next();
                hold_phase -= std::floor(hold_phase);
            }
            x = held;
        } else {
            x = Oscillate(layer.wave, phase, layer.duty);
            phase += step;
            // Keeps the fraction, so the wave runs on without a jump and phase stays in the range
            // Oscillate expects.
            phase -= std::floor(phase);
        }
        out[at + n] += filter.Apply(layer.filter, x) * env.At(t) * layer.volume;
    }
}

Samples Render(const SoundRecipe& recipe) {
    Samples out(static_cast<size_t>(recipe.Length() * kSampleRate) + 1, 0.0f);
    uint32_t seed = Hash(recipe.name);
    for (const auto& layer : recipe.layers) {
        // AddTone takes attack and decay off again, which leaves the layer's own hold.
        const float gate = layer.env.attack + layer.env.decay + layer.env.hold;
        if (layer.notes.empty()) {
            AddTone(layer, layer.freq, gate, seed++, out,
                    static_cast<size_t>(layer.delay * kSampleRate));
            continue;
        }
        for (size_t i = 0; i < layer.notes.size(); ++i) {
            const float start = layer.delay + layer.step * static_cast<float>(i);
            AddTone(layer, layer.notes[i], gate, seed++, out,
                    static_cast<size_t>(start * kSampleRate));
        }
    }
    ScaleToPeak(out, recipe.peak);
    return out;
}

float Peak(const Samples& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

void ScaleToPeak(Samples& s, float peak) {
    const float now = Peak(s);
    // Silence stays as it is; the gain would divide by 0.
    if (now <= 0.0f) return;
    const float gain = peak / now;
    for (float& x : s) x *= gain;
}

float NoteFrequency(const std::string& note) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto bad = [&] { return std::invalid_argument("not a note: \"" + note + "\""); };
    if (note.size() < 2) throw bad();
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    // The result may leave 0..11: Cb4 gives -1 and so midi 59, the B below.
    if (note[i] == '#') semitone += 1, ++i;
    else if (note[i] == 'b') semitone -= 1, ++i;
    // Exactly one digit must be left, so octaves run from 0 to 9. "A#" fails on the size test.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) throw bad();
    const int octave = note[i] - '0';
    const int midi = 12 * (octave + 1) + semitone;
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; twelve semitones more double it.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace plat
