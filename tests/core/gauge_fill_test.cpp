#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/gauge_fill.h"

namespace {

// The fill as the whole-number formula gives it, at any size.
float Reference(const BigInt& v, const BigInt& t) {
    if (t <= 0) return 0.0f;
    return std::clamp((v * 1000000 / t).ToFloat() * 0.000001f, 0.0f, 1.0f);
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Small amounts take 64-bit integers, larger ones the big numbers: the fill
// and the share are the same to the bit on both sides of that border, and at
// the gauge's ends.
TEST(GaugeFill, SameFillOnBothSidesOfTheSixtyFourBitBorder) {
    const BigInt border = INT64_MAX / 1000000;
    const BigInt huge = *BigInt::Parse("123456789012345678901234567890");
    const struct {
        BigInt v, t;
    } cases[] = {
        {0, 100}, {1, 3}, {2, 3}, {99, 100}, {100, 100}, {101, 100}, {-5, 100}, {7, 0}, {7, -3},
        {12345678, 87654321}, {border, border + 1}, {border - 1, border}, {border + 1, border + 2},
        {-border, border}, {-border - 1, border}, {border, INT64_MAX}, {border, BigInt(INT64_MAX) + 1},
        {huge - 1, huge}, {1, huge}, {huge, 3}, {border, -7}, {-huge, -3}, {5, BigInt(INT64_MIN)},
    };
    for (const auto& c : cases) {
        const float fill = GaugeFill(c.v, c.t);
        EXPECT_EQ(Bits(fill), Bits(Reference(c.v, c.t))) << c.v.ToString() << " of " << c.t.ToString();
        EXPECT_GE(fill, 0.0f);
        EXPECT_LE(fill, 1.0f);
        if (c.t.IsZero()) continue;
        for (int64_t scale : {int64_t{10000}, int64_t{1000000}})
            EXPECT_EQ(Bits(ScaledQuotient(c.v, scale, c.t)), Bits((c.v * scale / c.t).ToFloat()))
                << c.v.ToString() << " x " << scale << " / " << c.t.ToString();
    }
    EXPECT_THROW(ScaledQuotient(1, 10000, 0), std::overflow_error);
    EXPECT_EQ(GaugeFill(1, 3), 0.333333f);
}

}  // namespace
