// Number texts from outside the game (the console, the store) through
// BigInt::Parse and ParseBounded: only "-"? digits+ is taken, it prints back
// in its shortest form, and the bound refuses exactly the long ones.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/big_int.h"

namespace {

bool WellFormed(std::string_view t) {
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// What ToString must give for a well-formed text: no leading zeros, no "-0".
std::string Canonical(std::string_view t) {
    const bool negative = t[0] == '-';
    if (negative) t.remove_prefix(1);
    const size_t first = t.find_first_not_of('0');
    if (first == std::string_view::npos) return "0";
    return (negative ? "-" : "") + std::string(t.substr(first));
}

size_t DigitCount(std::string_view t) { return t.size() - (!t.empty() && t[0] == '-' ? 1 : 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = BigInt::Parse(text);
    if (parsed.has_value() != WellFormed(text)) std::abort();
    const auto bounded = BigInt::ParseBounded(text);
    if (bounded.has_value() != (parsed.has_value() && DigitCount(text) <= kBigIntMaxDigits)) std::abort();
    if (!parsed) return 0;
    if (parsed->ToString() != Canonical(text)) std::abort();
    if (bounded && !(*bounded == *parsed)) std::abort();
    // The conversions the game makes of a loaded number clamp, never wrap.
    const int32_t i32 = parsed->ToInt32();
    const int64_t i64 = parsed->ToInt64();
    if ((parsed->Sign() < 0) != (i64 < 0) || (parsed->Sign() < 0) != (i32 < 0)) std::abort();
    if (BigInt(i64) == *parsed && BigInt(i64).ToString() != parsed->ToString()) std::abort();
    (void)parsed->ToFloat();
    return 0;
}
