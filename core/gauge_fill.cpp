#include "core/gauge_fill.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int64_t kScale = 1000000;
}

float GaugeFill(const BigInt& v, const BigInt& t) {
    if (t <= 0) return 0.0f;
    // The gauges refill every tick: where v x 1000000 fits in 64 bits the same
    // quotient comes from plain integers (both truncate toward zero, and an
    // int64 becomes a float by the same one rounding).
    constexpr int64_t kLargestPlain = INT64_MAX / kScale;
    const float quotient = v <= kLargestPlain && v >= -kLargestPlain && t <= INT64_MAX
                               ? static_cast<float>(v.ToInt64() * kScale / t.ToInt64())
                               : (v * kScale / t).ToFloat();
    return std::clamp(quotient * 0.000001f, 0.0f, 1.0f);
}
