/*
 * Checks BigInt against answers worked out beforehand, with operands on both sides of the 64-bit
 * border. Numbers too wide for a built-in integer enter as decimal text through Big, and wide
 * results are compared as text again, so parsing and printing carry the arithmetic tests and are
 * tested on their own as well. The tests share no state and can run in any order. They cover
 * division, wide arithmetic, text both ways, clamping to built-in integers and rounding to float.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/big_int.h"

namespace {

// Reads the parsed value without looking whether there is one, so the text must be a valid number.
// Texts that should be refused go to BigInt::Parse directly.
BigInt Big(const char* text) { return *BigInt::Parse(text); }

TEST(BigInt, DivisionTruncatesTowardZeroAndRemainderFollowsDividend) {
    struct Case { int64_t a, b, quot, rem; };
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {0, 5, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigInt(c.a) / BigInt(c.b), c.quot) << c.a << "/" << c.b;
        EXPECT_EQ(BigInt(c.a) % BigInt(c.b), c.rem) << c.a << "%" << c.b;
    }
    EXPECT_THROW(BigInt(1) / BigInt(0), std::overflow_error);
    EXPECT_THROW(BigInt(1) % BigInt(0), std::overflow_error);
    // A dividend beyond 64 bits divides on another path, and that path must throw the same
    // exception for a zero divisor.
    EXPECT_THROW(Big("123456789012345678901234567890") / BigInt(0), std::overflow_error);

    // 64-bit operands divide as plain integers, larger ones as big numbers:
    // both sides of that border, and the one 64-bit quotient that leaves it.
    struct Wide { const char *a, *b, *quot, *rem; };
    // In the first row -2^63 / -1 gives 2^63, one more than int64_t can hold, so a plain 64-bit
    // division would overflow. In the third, 7 * -1317624576693539401 is -9223372036854775807,
    // which leaves -1 with the dividend's sign.
    const Wide wide[] = {
        {"-9223372036854775808", "-1", "9223372036854775808", "0"},
        {"-9223372036854775808", "1", "-9223372036854775808", "0"},
        {"-9223372036854775808", "7", "-1317624576693539401", "-1"},
        {"9223372036854775807", "-2", "-4611686018427387903", "1"},
        {"9223372036854775808", "2", "4611686018427387904", "0"},
        {"-9223372036854775809", "-3", "3074457345618258603", "0"},
        {"7", "9223372036854775808", "0", "7"},
        {"-7", "-123456789012345678901234567890", "0", "-7"},
        {"123456789012345678901234567890", "-1000000007", "-123456788148148161864", "197434842"},
    };
    for (const auto& c : wide) {
        EXPECT_EQ((Big(c.a) / Big(c.b)).ToString(), c.quot) << c.a << "/" << c.b;
        EXPECT_EQ((Big(c.a) % Big(c.b)).ToString(), c.rem) << c.a << "%" << c.b;
    }
}

TEST(BigInt, ArithmeticBeyondSixtyFourBits) {
    const BigInt a = Big("123456789012345678901234567890");
    EXPECT_EQ((a * a).ToString(), "15241578753238836750495351562536198787501905199875019052100");
    // The second subtraction takes the result from zero to below it, so the sign has to turn at
    // this size too.
    EXPECT_EQ((a - a - a).ToString(), "-123456789012345678901234567890");
    EXPECT_EQ(a / Big("1000000000000000000000"), 123456789);
    EXPECT_GT(a, INT64_MAX);
    EXPECT_LT(-a, INT64_MIN);
    EXPECT_LT(BigInt(5), BigInt(6));
    EXPECT_EQ(BigInt(int32_t{-3}), int64_t{-3});
}

// 64-bit values take a shorter way to their text than larger ones: both
// sides of the border read alike.
TEST(BigInt, ToStringIsPlainDecimalOnBothSidesOfSixtyFourBits) {
    for (const char* text : {"0", "7", "-1", "1000000", "9223372036854775807", "-9223372036854775808",
                             "9223372036854775808", "-9223372036854775809", "18446744073709551615",
                             "18446744073709551616", "-18446744073709551616", "123456789012345678901234567890"})
        EXPECT_EQ(Big(text).ToString(), text);
    EXPECT_EQ(BigInt(INT64_MIN).ToString(), "-9223372036854775808");
    // The sum leaves the 64-bit range and comes back, and must then print like a value that never
    // left it.
    EXPECT_EQ((BigInt(INT64_MAX) + 1 - 1).ToString(), "9223372036854775807");
}

TEST(BigInt, ParseAcceptsOnlySignAndDigits) {
    struct Case { const char* text; const char* value; };  // nullptr: rejected
    const Case cases[] = {
        {"0", "0"}, {"-0", "0"}, {"007", "7"}, {"-0012", "-12"},  // no octal reading
        {"98765432109876543210987654321", "98765432109876543210987654321"},
        {"", nullptr}, {"-", nullptr}, {"+5", nullptr}, {" 5", nullptr}, {"5 ", nullptr},
        {"1e5", nullptr}, {"0x10", nullptr}, {"12abc", nullptr}, {"--1", nullptr}, {"1.0", nullptr},
    };
    for (const auto& c : cases) {
        const auto v = BigInt::Parse(c.text);
        if (c.value) {
            // Stops the test here, since the next line reads through the optional.
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->ToString(), c.value) << c.text;
        } else {
            EXPECT_FALSE(v) << c.text;
        }
    }
}

TEST(BigInt, ToInt32ClampsOutOfRange) {
    EXPECT_EQ(BigInt(123).ToInt32(), 123);
    EXPECT_EQ(BigInt(int64_t{INT32_MAX}).ToInt32(), INT32_MAX);
    EXPECT_EQ(BigInt(int64_t{INT32_MAX} + 1).ToInt32(), INT32_MAX);
    EXPECT_EQ(BigInt(int64_t{INT32_MIN} - 1).ToInt32(), INT32_MIN);
    EXPECT_EQ(Big("-99999999999999999999999").ToInt32(), INT32_MIN);
    // ToInt64 clamps in the same way, at its own wider limit.
    EXPECT_EQ(Big("99999999999999999999999").ToInt64(), INT64_MAX);
}

TEST(BigInt, ToFloatRoundsOnceToNearest) {
    // 2^53 + 2^29 + 1: through double it lands on a tie and rounds down to 2^53;
    // the nearest float is 2^53 + 2^30.
    const BigInt tricky = Big("9007199791611905");
    // Floats near 2^53 lie 2^30 apart, so 2^53 + 2^29 is exactly halfway and the extra 1 decides
    // for the upper one. Doubles there lie 2 apart and lose that 1.
    EXPECT_EQ(tricky.ToFloat(), std::ldexp(1.0f, 53) + std::ldexp(1.0f, 30));
    EXPECT_EQ((-tricky).ToFloat(), -(std::ldexp(1.0f, 53) + std::ldexp(1.0f, 30)));

    struct Case { const char* value; float expected; };
    const Case cases[] = {
        {"0", 0.0f},
        {"16777217", 16777216.0f},  // tie, even mantissa stays
        {"16777219", 16777220.0f},  // tie, odd mantissa rounds up
        {"16777218", 16777218.0f},
        {"1000000", 1000000.0f},
        {"-33554435", -33554436.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(Big(c.value).ToFloat(), c.expected) << c.value;
    // 10^60 is far above the largest float, about 3.4 * 10^38, and becomes infinity instead of
    // being clamped.
    EXPECT_TRUE(std::isinf(Big(("1" + std::string(60, '0')).c_str()).ToFloat()));
}

}  // namespace
