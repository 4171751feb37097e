/*
 * Turns amounts, times and the next goal into the HUD's texts. RubyText chooses between
 * GroupDigits and the short form by length, and NextGoalText reads the GameVar flags on each call.
 */
#include "shell/hud_text.h"

#include "core/economy.h"
#include "core/game_var.h"
#include "core/translate.h"

std::string CoinText(const BigInt& coins) {
    if (coins == BigInt(0)) return "0";
    return GameVar::GetGoldText(coins);
}

std::string GroupDigits(const std::string& decimal) {
    const bool negative = !decimal.empty() && decimal[0] == '-';
    const std::string digits = negative ? decimal.substr(1) : decimal;
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes where the digits left are a multiple of three: in "1234567" before i = 1 (6
        // left) and i = 4 (3 left). The test on i keeps "123456" from starting with one.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string RubyText(const BigInt& rubies) {
    constexpr size_t kLongestGrouped = 10;
    const std::string digits = rubies.ToString();
    // The sign does not count towards the ten digits.
    const size_t n = digits.size() - (digits[0] == '-' ? 1 : 0);
    return n <= kLongestGrouped ? GroupDigits(digits) : GameVar::GetGoldText(rubies);
}

std::string CountdownText(int seconds) {
    if (seconds < 0) seconds = 0;
    // 65 gives "1:5"; negative times were raised to 0 and give "0:0".
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

std::optional<std::string> NextGoalText() {
    const bool b1 = GameVar::BISUK_1_DESTROY, b2 = GameVar::BISUK_2_DESTROY, b3 = GameVar::BISUK_3_DESTROY;
    const EconomyTable& e = Economy();
    if (!b1 && !b2 && !b3) return Tr("첫번재 축복: {0}부근", {GameVar::Get_km(e.tombstone_depths[0])});
    if (b1 && !b2 && !b3) return Tr("두번재 축복: {0}부근", {GameVar::Get_km(e.tombstone_depths[1])});
    if (b1 && b2 && !b3) return Tr("세번재 축복: {0}부근", {GameVar::Get_km(e.tombstone_depths[2])});
    const int i = GameVar::DOLPA_INDEX;
    // Reached when all three flags are set, or set out of order. An index outside 0 to 9 means no
    // goal.
    if (i >= 0 && i <= 9) return Tr("돌파미션 : {0}", {GameVar::Get_km(BigInt(e.breakthrough_depths[size_t(i)]))});
    return std::nullopt;
}
