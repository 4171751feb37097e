/*
 * Draws floats and integers from a seeded 64-bit generator; the static Random calls all go to one
 * shared source.
 */
#include "engine/random.h"

#include <chrono>

namespace eng {
void RandomSource::Seed(uint64_t seed) { engine_.seed(seed); }
uint64_t RandomSource::Next() { return engine_(); }

float RandomSource::Value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

uint64_t RandomSource::Below(uint64_t n) {
    // rejection keeps every value equally likely
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    // The limit is a multiple of n: for n = 10 the top six values are redrawn, leaving each
    // remainder equally frequent.
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return r % n;
}

int RandomSource::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can overflow int; the check above keeps the span positive, as
    // Below divides by it.
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    return int(int64_t(lo) + int64_t(Below(span)));
}

float RandomSource::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

RandomSource& Random::Source() {
    // Seeded from the clock on first use; call Seed for a repeatable sequence.
    static RandomSource s(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s;
}
void Random::Seed(uint64_t seed) { Source().Seed(seed); }
float Random::Value() { return Source().Value(); }
int Random::Range(int lo, int hi) { return Source().Range(lo, hi); }
float Random::Range(float lo, float hi) { return Source().Range(lo, hi); }

}  // namespace eng
