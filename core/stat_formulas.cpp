// The five stat totals, the equipment and drill multipliers and the upgrade
// price increments. Multipliers are integers in tenths so every step is exact.
#include "core/stat_formulas.h"

#include "core/game_var.h"

namespace {

using G = GameVar;

int64_t Factor(bool on, int64_t factor) { return on ? factor : 10; }

// c = c * factor / 10, truncated, in place.
void Step(BigInt& c, const BigInt& factor) {
    c *= factor;
    c /= 10;
}

// Equipment at `level` gives x1.5, plus x0.3 per further level.
BigInt PieceFactor(int32_t level) { return BigInt(int64_t{level} * 3 + 12); }

// 1 + weight * (L div per) * (N(N+1)/2)^2 with N = L div 20; the closed form of
// 1 + sum over n = 1..N of (L div per) * n * (weight * n * n).
BigInt PriceIncrement(const BigInt& level, int64_t per, int64_t weight) {
    const BigInt n = level / 20;
    const BigInt steps = level / per;
    if (n < 1 || steps < 1) return BigInt(1);
    const BigInt triangle = n * (n + 1) / 2;
    return BigInt(1) + BigInt(weight) * steps * triangle * triangle;
}

}  // namespace

void GameVar::calurate_earn_total_kim() {
    const int64_t factors = Factor(RED_TIME, 20) * Factor(BLACK_TIME, 100) * Factor(BOARD, 15) *
                            Factor(DISH, 15) * Factor(TABLE, 18) * Factor(OT, 18) *
                            Factor(PACKAGE_1, 20) * Factor(PACKAGE_2, 30);
    TOTAL_EARN_KIM = BASE_EARN_KIM * BigInt(factors) / BigInt(100000000);
}

void GameVar::calurate_power_total_kim() {
    if (DRILL_MODE && FIRST_10_POWER) DRILL_AMONG_FIRST_10_POWER = true;
    if (SKILL_MODE && FIRST_10_POWER) SKILL_AMONG_FIRST_10_POWER = true;
    FIRST_10_POWER = false;

    BigInt c = BASE_POWER_KIM;
    Step(c, Factor(PILL_TIME, 18));
    Step(c, DRILL_MODE ? get_drill_besu() : BigInt(10));
    Step(c, Factor(SKILL_MODE, 110));
    Step(c, cur_armed_index_tugu < 1 ? BigInt(10) : get_current_tugu_besu());
    // Pickaxes 2..19 add x1.3 each, 20..47 x1.4 each; a x10/10 step changes nothing, so stop early.
    const BigInt f13(13), f14(14);
    for (int k = 2; k <= 48 && k <= cur_kok_index; ++k) Step(c, k <= 19 ? f13 : f14);
    TOTAL_POWER_KIM = c;
}

void GameVar::calurate_ox_total_kim() {
    const int64_t factors = Factor(OX_TONG, 18) * Factor(WIFE_OUT, 15) * Factor(SUN_OUT, 15) *
                            Factor(DDAL_OUT, 15) * Factor(PACKAGE_1, 20) * Factor(PACKAGE_2, 20);
    const BigInt shoes = cur_armed_index_sinbal > 0 ? get_current_sinbal_besu() : BigInt(10);
    TOTAL_OX_KIM = BASE_OX_KIM * BigInt(factors) * shoes / BigInt(10000000);
}

void GameVar::calurate_hp_total_kim() {
    const int64_t factors =
        Factor(BOX, 15) * Factor(BALL, 15) * Factor(PACKAGE_1, 20) * Factor(PACKAGE_2, 30);
    const BigInt mask = cur_armed_index_mask > 0 ? get_current_mask_besu() : BigInt(10);
    TOTAL_HP_KIM = BASE_HP_KIM * BigInt(factors) * mask / BigInt(100000);
}

void GameVar::calurate_restore_total_kim() {
    TOTAL_RESTORE_KIM =
        BASE_RESTORE_KIM * BigInt(Factor(BLOCK, 15) * Factor(GABAGE, 15)) / BigInt(100);
}

BigInt GameVar::get_drill_besu() {
    if (DRILL_1_1 && DRILL_1_2 && DRILL_1_3 && DRILL_1_4)
        d_b = drill_index <= 1 ? BigInt(15) : BigInt(int64_t{drill_index} * 2 + 13);
    return d_b;
}

BigInt GameVar::get_tugu_besu(int index) {
    const int32_t levels[] = {TUGU_1_LV, TUGU_2_LV, TUGU_3_LV, TUGU_4_LV, TUGU_5_LV};
    if (index >= 1 && index <= 5) t_b = PieceFactor(levels[index - 1]);
    return t_b;
}

BigInt GameVar::get_current_tugu_besu() { return get_tugu_besu(cur_armed_index_tugu); }

BigInt GameVar::get_mask_besu(int index) {
    const int32_t levels[] = {MASK_1_LV, MASK_2_LV, MASK_3_LV, MASK_4_LV, MASK_5_LV};
    if (index >= 6 && index <= 10) m_b = PieceFactor(levels[index - 6]);
    return m_b;
}

BigInt GameVar::get_current_mask_besu() { return get_mask_besu(cur_armed_index_mask); }

BigInt GameVar::get_sinbal_besu(int index) {
    const int32_t levels[] = {SINBAL_1_LV, SINBAL_2_LV, SINBAL_3_LV};
    if (index >= 11 && index <= 13) s_b = PieceFactor(levels[index - 11]);
    return s_b;
}

BigInt GameVar::get_current_sinbal_besu() { return get_sinbal_besu(cur_armed_index_sinbal); }

BigInt GameVar::GetDawii_power_kim() { return PriceIncrement(KIM_POWER_LV, 95, 2); }
BigInt GameVar::GetDawii_ox_kim() { return PriceIncrement(KIM_OX_LV, 223, 2); }
BigInt GameVar::GetDawii_hp_kim() { return PriceIncrement(KIM_HP_LV, 223, 2); }
BigInt GameVar::GetDawii_restore_kim() { return PriceIncrement(KIM_RESTORE_LV, 40, 4); }

BigInt GetHP_somo_amount(const BigInt& kim_power_lv) {
    const BigInt& l = kim_power_lv;
    if (l <= 300) return l / 5 + 5 + l * 5;
    if (l < 500) return l / 4 + 5 + l * 6;
    return l / 4 + 5 + l * 7;
}
