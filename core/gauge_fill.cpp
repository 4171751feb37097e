#include "core/gauge_fill.h"

#include <algorithm>

float ScaledQuotient(const BigInt& v, int64_t scale, const BigInt& t) {
    // Where v * scale fits in 64 bits the same quotient comes from plain
    // integers (both truncate toward zero, and an int64 becomes a float by the
    // same one rounding).
    const int64_t largest = scale > 0 ? INT64_MAX / scale : 0;
    if (v <= largest && v >= -largest && t <= INT64_MAX && t >= -INT64_MAX && !t.IsZero())
        return static_cast<float>(v.ToInt64() * scale / t.ToInt64());
    return (v * scale / t).ToFloat();
}

float GaugeFill(const BigInt& v, const BigInt& t) {
    if (t <= 0) return 0.0f;
    return std::clamp(ScaledQuotient(v, 1000000, t) * 0.000001f, 0.0f, 1.0f);
}
