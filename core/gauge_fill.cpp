/*
 * Multiplies before dividing, because whole-number division would drop the fraction: 1 of 4
 * becomes 250000, then 0.25.
 */
#include "core/gauge_fill.h"

#include <algorithm>

float GaugeFill(const BigInt& v, const BigInt& t) {
    if (t <= 0) return 0.0f;
    const float fill = (v * 1000000 / t).ToFloat() * 0.000001f;
    return std::clamp(fill, 0.0f, 1.0f);
}
