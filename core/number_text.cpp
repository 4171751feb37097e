// Amount and distance text in the display language. Korean writes groups of
// four digits (만, 억, 조 …), Japanese the same with its own units (万, 億,
// 兆 …), English groups of three (12,345; 1.234M). A language's file says
// which; without one the Korean units are used.
//
// Negative values are written as "-" followed by the text of the magnitude.
// Amounts of 45 digits or more are beyond the unit table; they are shown as
// the largest amount it can name, 10^44 - 1 ("9999간9999구9999가").
#include <algorithm>
#include <string_view>

#include "core/game_var.h"
#include "core/translate.h"

namespace {

constexpr size_t kGroupDigits = 4;
constexpr size_t kShownGroups = 3;
constexpr size_t kUnits = 11;
constexpr size_t kLargestDigits = kUnits * kGroupDigits;

const NumberStyle& Style() {
    static const NumberStyle korean{false, {GameVar::GoldUnitArr.begin(), GameVar::GoldUnitArr.end()}, ",", 3};
    const TextTable* t = LanguageTable(GameVar::lan);
    return t && t->numbers ? *t->numbers : korean;
}

std::string_view StripZeros(std::string_view s) {
    s.remove_prefix(std::min(s.find_first_not_of('0'), s.size()));
    return s;
}

// Appends the groups of `digits`: decimal digits of a non-negative amount, no
// sign, no leading zeros (the empty text stands for 0), at most kLargestDigits.
void AppendGroups(std::string& text, std::string_view digits, const std::vector<std::string>& units) {
    const size_t groups = digits.empty() ? 1 : (digits.size() + kGroupDigits - 1) / kGroupDigits;
    const size_t lowest_kept = groups > kShownGroups ? groups - kShownGroups : 0;
    for (size_t g = groups; g-- > lowest_kept;) {
        // Group g covers the digits [end - 4, end) counted from the right.
        const size_t end = digits.size() - g * kGroupDigits;
        const size_t begin = end >= kGroupDigits ? end - kGroupDigits : 0;
        const std::string_view group = StripZeros(digits.substr(begin, end - begin));
        if (group.empty()) continue;
        text.append(group);
        if (g < units.size()) text.append(units[g]);
    }
}

std::string GroupsText(std::string_view digits, const std::vector<std::string>& units) {
    std::string text;
    AppendGroups(text, digits, units);
    return text;
}

// Below a million in full ("999,999"); from there the leading figure, its
// decimals cut (never rounded up past what there is) and the unit of its
// power of 1000 ("1.5M", "999.999Td").
// The power of 1000 whose unit `digits` is written with; 0 when in full.
size_t UnitPower(std::string_view digits, const NumberStyle& style) {
    const size_t powers = digits.empty() ? 0 : (digits.size() - 1) / 3;
    if (powers >= style.units.size() || style.units[powers].empty()) return 0;
    return powers;
}

std::string ThousandsText(std::string_view digits, const NumberStyle& style) {
    const size_t powers = UnitPower(digits, style);
    if (powers == 0) {
        std::string text;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) text += style.separator;
            text += digits[i];
        }
        return text;
    }
    const size_t lead = digits.size() - 3 * powers;
    std::string text(digits.substr(0, lead));
    std::string_view decimals = digits.substr(lead, size_t(style.decimals));
    while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
    if (!decimals.empty()) text.append(".").append(decimals);
    return text + style.units[powers];
}

std::string_view Capped(std::string_view digits) {
    static const std::string kLargest(kLargestDigits, '9');
    return digits.size() > kLargest.size() ? std::string_view(kLargest) : digits;
}

std::string AmountText(std::string_view digits) {
    digits = Capped(digits);
    const NumberStyle& style = Style();
    return style.thousands ? ThousandsText(digits, style) : GroupsText(digits, style.units);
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
    const std::string text = AmountText(Magnitude(decimal));
    return don.Sign() < 0 ? "-" + text : text;
}

std::string GameVar::Get_km(const BigInt& m) {
    const std::string decimal = m.ToString();
    const std::string_view t = Magnitude(decimal);
    if (t.size() < 4) return decimal + "m";
    const std::string sign = m.Sign() < 0 ? "-" : "";
    const std::string_view k = Capped(t.substr(0, t.size() - 3));
    const std::string_view r = t.substr(t.size() - 3);
    const NumberStyle& style = Style();
    if (style.thousands) {
        // "12km 5m", "123,456km", "200M km": metres only beside whole kilometres.
        if (UnitPower(k, style) > 0) return sign + ThousandsText(k, style) + " km";
        const std::string km = sign + ThousandsText(k, style) + "km";
        return r == "000" ? km : km + " " + std::string(StripZeros(r)) + "m";
    }
    // The depth counter writes it many times a second: one string, no
    // temporaries (and short depths stay within the string itself).
    std::string km = sign;
    AppendGroups(km, k, style.units);
    km.append("km");
    if (t.size() <= 15 && r != "000") km.append(r).append("m");
    return km;
}
