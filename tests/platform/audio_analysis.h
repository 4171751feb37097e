/*
 * Measures rendered sound so that tests can check it by numbers: length, loudness and how power
 * spreads over frequency. SpectrumOf() windows and pads the samples, runs the in-place transform
 * and stores the power per bin. The Spectrum methods then turn bins into Hz and answer questions
 * about bands. The transform is not scaled by its length, so shares and ratios compare better
 * between sounds than raw power.
 */
#pragma once
// Ways to look at a rendered sound without hearing it.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/synth.h"

namespace audio_test {

using plat::kSampleRate;
using plat::Samples;

// Times are in seconds and must satisfy 0 <= from <= to. Both ends are clamped to the sound, so a
// slice past the end is shorter or empty.
inline Samples Slice(const Samples& s, float from, float to) {
    const size_t a = std::min(s.size(), static_cast<size_t>(from * kSampleRate));
    const size_t b = std::min(s.size(), static_cast<size_t>(to * kSampleRate));
    return Samples(s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(b));
}

inline float Seconds(const Samples& s) { return static_cast<float>(s.size()) / kSampleRate; }

inline float Rms(const Samples& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    // An empty sound counts as silent, which avoids dividing zero by zero.
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Power per bin of a Hann-windowed FFT, zero-padded to a power of two;
// bin k is k * kSampleRate / size Hz.
struct Spectrum {
    std::vector<double> power;
    // The transform length, not the number of stored bins, which is size / 2 + 1. HzPerBin() needs
    // it to be nonzero.
    size_t size = 0;

    double HzPerBin() const { return static_cast<double>(kSampleRate) / static_cast<double>(size); }
    double Between(double lo_hz, double hi_hz) const {
        double sum = 0.0;
        for (size_t k = 0; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * HzPerBin();
            // The upper edge is left out, so neighbouring bands add up without counting a bin
            // twice.
            if (hz >= lo_hz && hz < hi_hz) sum += power[k];
        }
        return sum;
    }
    double Total() const { return Between(0.0, kSampleRate); }
    // Needs a spectrum with some power in it, since the total is the divisor.
    double ShareBelow(double hz) const { return Between(0.0, hz) / Total(); }
    double PeakHz(double from_hz = 20.0) const {
        size_t best = 0;
        for (size_t k = 1; k < power.size(); ++k)
            if (static_cast<double>(k) * HzPerBin() >= from_hz && power[k] > power[best]) best = k;
        return static_cast<double>(best) * HzPerBin();
    }
    // Geometric over arithmetic mean in a band: near 1 for noise, near 0 for tones.
    double Flatness(double lo_hz, double hi_hz) const {
        double log_sum = 0.0, sum = 0.0;
        size_t n = 0;
        for (size_t k = 0; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * HzPerBin();
            if (hz < lo_hz || hz >= hi_hz) continue;
            // The tiny offset keeps the logarithm finite for a bin with no power.
            log_sum += std::log(power[k] + 1e-20);
            sum += power[k];
            ++n;
        }
        return n ? std::exp(log_sum / static_cast<double>(n)) / (sum / static_cast<double>(n)) : 0.0;
    }
};

// Works in place and needs a power-of-two length, because the length is halved down to pairs.
inline void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Reorders by reversed index bits, with j counting in reverse: for n = 8, i = 1, 2, 3 gives j
    // = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins sorted halves into blocks of 2, 4, 8 and so on, which relies on the reordering above.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> t(1.0);
            for (size_t k = 0; k < len / 2; ++k, t *= w) {
                // Both values are read before either slot is overwritten.
                const auto u = a[i + k], v = a[i + k + len / 2] * t;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

inline Spectrum SpectrumOf(const Samples& s, size_t min_size = 8192) {
    size_t n = 1;
    while (n < std::max(s.size(), min_size)) n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < s.size(); ++i) {
        // The window spans the sound itself, not the padded length, so it fades to zero where the
        // padding begins.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                                 static_cast<double>(s.size()));
        a[i] = s[i] * hann;
    }
    Fft(a);
    Spectrum sp;
    sp.size = n;
    // For real input the upper half mirrors the lower, so bins 0 to n / 2 are enough: 4097 of them
    // for 8192.
    for (size_t k = 0; k <= n / 2; ++k) sp.power.push_back(std::norm(a[k]));
    return sp;
}

}  // namespace audio_test
