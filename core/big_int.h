#pragma once
// Arbitrary-precision signed integer for coins, stats, depths and egg strengths.
#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The most digits a number text from outside the game may have (the
// console, the store). The number text shows at most 44, so nothing the game
// reaches comes near; a longer text is refused rather than let every frame
// and save that touches it slow down with its length.
inline constexpr std::size_t kBigIntMaxDigits = 200;

class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInt(T v) : v_(v) {}  // NOLINT: implicit on purpose, amounts mix with literals

    // Only an optional leading "-" and one or more ASCII digits; nothing else.
    static std::optional<BigInt> Parse(std::string_view text);
    // Parse, refusing a text of more than kBigIntMaxDigits digits.
    static std::optional<BigInt> ParseBounded(std::string_view text);

    BigInt operator-() const { return BigInt(Raw(-v_)); }
    BigInt& operator+=(const BigInt& o) { v_ += o.v_; return *this; }
    BigInt& operator-=(const BigInt& o) { v_ -= o.v_; return *this; }
    BigInt& operator*=(const BigInt& o) { v_ *= o.v_; return *this; }
    // Truncates toward zero. Division by zero throws std::overflow_error.
    BigInt& operator/=(const BigInt& o) {
        // Most amounts fit in 64 bits, where a plain division is much quicker
        // and truncates the same way.
        if (int64_t a, b; Fits(a) && o.Fits(b) && Plain(a, b)) v_ = a / b;
        else v_ /= o.v_;
        return *this;
    }
    // Takes the sign of the dividend. A zero divisor throws std::overflow_error.
    BigInt& operator%=(const BigInt& o) {
        if (int64_t a, b; Fits(a) && o.Fits(b) && Plain(a, b)) v_ = a % b;
        else v_ %= o.v_;
        return *this;
    }

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.v_ == b.v_; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return Order(a.v_.compare(b.v_));
    }
    friend bool operator==(const BigInt& a, int64_t b) { return a.v_ == b; }
    friend std::strong_ordering operator<=>(const BigInt& a, int64_t b) {
        return Order(a.v_.compare(b));
    }

    int Sign() const { return v_.sign(); }
    bool IsZero() const { return v_.is_zero(); }

    // Out of range values clamp to INT32_MIN / INT32_MAX.
    int32_t ToInt32() const;
    // Out of range values clamp to INT64_MIN / INT64_MAX.
    int64_t ToInt64() const;
    // The nearest float (ties to even), rounded once; beyond FLT_MAX gives ±infinity.
    float ToFloat() const;
    // Plain decimal digits, "-" in front when negative.
    std::string ToString() const;

    using Raw = boost::multiprecision::cpp_int;
    explicit BigInt(Raw v) : v_(std::move(v)) {}
    const Raw& raw() const { return v_; }

private:
    // Whether the value fits in 64 bits; then `out` holds it.
    bool Fits(int64_t& out) const {
        if (v_ < std::numeric_limits<int64_t>::min() || v_ > std::numeric_limits<int64_t>::max()) return false;
        out = v_.convert_to<int64_t>();
        return true;
    }
    // A divisor of 0 is left to the big numbers, which throw; the one quotient
    // past 64 bits too.
    static bool Plain(int64_t a, int64_t b) { return b != 0 && !(b == -1 && a == std::numeric_limits<int64_t>::min()); }
    static std::strong_ordering Order(int c) {
        return c < 0 ? std::strong_ordering::less
                     : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    Raw v_;
};
