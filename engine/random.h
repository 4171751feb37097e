#pragma once
// The game's random source. Seeded, and the same numbers for a seed on every
// standard library: the generator is std::mt19937_64 (fully specified) and the
// distributions below are our own.
#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 5489u) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();            // raw 64 bits
    float Value();              // uniform in [0, 1], both ends included
    int Range(int lo, int hi);  // uniform in [lo, hi); lo when hi <= lo
    float Range(float lo, float hi);  // uniform in [lo, hi]

private:
    uint64_t Below(uint64_t n);  // uniform in [0, n), n > 0
    std::mt19937_64 engine_;
};

// The process-wide source the game draws from.
class Random {
public:
    static void Seed(uint64_t seed);
    static float Value();
    static int Range(int lo, int hi);
    static float Range(float lo, float hi);
    static RandomSource& Source();
};

}  // namespace eng
