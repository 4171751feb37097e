// Amount and distance text: Korean groups of four digits (만, 억, 조 …).
//
// Negative values are written as "-" followed by the text of the magnitude.
// Amounts of 45 digits or more are beyond the unit table; they are shown as
// the largest amount it can name, 10^44 - 1 ("9999간9999구9999가").
#include <algorithm>
#include <string_view>

#include "core/game_var.h"

namespace {

constexpr size_t kGroupDigits = 4;
constexpr size_t kShownGroups = 3;
constexpr size_t kUnits = 11;

std::string Unit(size_t group) {
    if (GameVar::lan == "kor") return GameVar::GoldUnitArr[group];
    return "<color=#FF0000>" + GameVar::GoldUnitArr_EX[group] + "</color>";
}

// `digits`: decimal digits of a non-negative amount, no sign, no leading zeros
// (the empty text stands for 0).
std::string GoldTextOfDigits(std::string_view digits) {
    static const std::string kLargest(kUnits * kGroupDigits, '9');
    if (digits.size() > kLargest.size()) digits = kLargest;
    const size_t groups = digits.empty() ? 1 : (digits.size() + kGroupDigits - 1) / kGroupDigits;
    const size_t lowest_kept = groups > kShownGroups ? groups - kShownGroups : 0;
    std::string text;
    for (size_t g = groups; g-- > lowest_kept;) {
        // Group g covers the digits [end - 4, end) counted from the right.
        const size_t end = digits.size() - g * kGroupDigits;
        const size_t begin = end >= kGroupDigits ? end - kGroupDigits : 0;
        std::string_view group = digits.substr(begin, end - begin);
        group.remove_prefix(std::min(group.find_first_not_of('0'), group.size()));
        if (group.empty()) continue;
        text.append(group).append(Unit(g));
    }
    return text;
}

std::string_view Magnitude(const std::string& decimal) {
    std::string_view v = decimal;
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    if (v == "0") v = {};
    return v;
}

}  // namespace

std::string GameVar::GetGoldText(const BigInt& don) {
    const std::string decimal = don.ToString();
    const std::string text = GoldTextOfDigits(Magnitude(decimal));
    return don.Sign() < 0 ? "-" + text : text;
}

std::string GameVar::Get_km(const BigInt& m) {
    const std::string decimal = m.ToString();
    const std::string_view t = Magnitude(decimal);
    if (t.size() < 4) return decimal + "m";
    const std::string sign = m.Sign() < 0 ? "-" : "";
    const std::string_view k = t.substr(0, t.size() - 3);
    const std::string_view r = t.substr(t.size() - 3);
    const std::string km = sign + GoldTextOfDigits(k) + "km";
    if (t.size() > 15 || r == "000") return km;
    return km + std::string(r) + "m";
}
