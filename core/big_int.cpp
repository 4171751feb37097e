#include "core/big_int.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

template <typename Int>
Int Clamp(const BigInt::Raw& v) {
    // Both limits are compared at full precision before anything is narrowed.
    if (v > std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    if (v < std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    return v.convert_to<Int>();
}

// Rounds a non-negative magnitude to float in one step: the top 25 bits plus a
// sticky bit decide, so no intermediate double can round it twice.
float MagnitudeToFloat(const BigInt::Raw& mag) {
    if (mag.is_zero()) return 0.0f;
    const unsigned bits = boost::multiprecision::msb(mag) + 1;
    if (bits <= 24) return static_cast<float>(mag.convert_to<uint32_t>());
    const unsigned shift = bits - 25;
    const auto top = static_cast<uint32_t>(BigInt::Raw(mag >> shift).convert_to<uint32_t>());
    const bool sticky = shift > 0 && boost::multiprecision::lsb(mag) < shift;
    uint32_t mantissa = top >> 1;
    const bool half = top & 1u;
    // An exact half goes to the even neighbour: 16777217 stays at mantissa 8388608 and gives
    // 16777216, while 16777219 goes up from 8388609 and gives 16777220.
    if (half && (sticky || (mantissa & 1u))) ++mantissa;
    return std::ldexp(static_cast<float>(mantissa), static_cast<int>(shift + 1));
}

}  // namespace

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    if (!IsDecimal(text)) return std::nullopt;
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    // cpp_int reads a leading 0 as octal, so strip leading zeros first.
    const auto first = text.find_first_not_of('0');
    // Text of zeros alone, "-0" included, ends here as plain zero.
    if (first == std::string_view::npos) return BigInt(0);
    Raw v(std::string(text.substr(first)));
    return BigInt(negative ? Raw(-v) : v);
}

std::optional<BigInt> BigInt::ParseBounded(std::string_view text) {
    // The sign is not counted but leading zeros are, and the length is checked before any digit is
    // parsed.
    const std::size_t digits = text.size() - (!text.empty() && text.front() == '-' ? 1 : 0);
    if (digits > kBigIntMaxDigits) return std::nullopt;
    return Parse(text);
}

int32_t BigInt::ToInt32() const { return Clamp<int32_t>(v_); }

int64_t BigInt::ToInt64() const { return Clamp<int64_t>(v_); }

float BigInt::ToFloat() const {
    const float f = MagnitudeToFloat(boost::multiprecision::abs(v_));
    return v_.sign() < 0 ? -f : f;
}

std::string BigInt::ToString() const {
    // Most amounts fit in 64 bits: written without the general conversion's
    // divisions and stream (the counters and every save write them).
    if (v_ >= std::numeric_limits<int64_t>::min() && v_ <= std::numeric_limits<int64_t>::max()) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v_.convert_to<int64_t>()).ptr;
        return std::string(digits, end);
    }
    return v_.str();
}
