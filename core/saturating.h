#pragma once
// Counters that a damaged save or a typed value may leave at the edge of
// their type: one more stops there instead of wrapping round.
#include <cstdint>
#include <limits>

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t r = int64_t(a) + int64_t(b);
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}
