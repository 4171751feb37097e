// The five stat totals, the equipment and drill multipliers and the upgrade
// price increments. Multipliers are integers in tenths so every step is exact.
#include "core/stat_formulas.h"

#include <initializer_list>
#include <utility>

#include "core/economy.h"
#include "core/game_var.h"

namespace {

using G = GameVar;

int64_t Factor(bool on, int64_t factor) { return on ? factor : 10; }

// c = c * factor / 10, truncated, in place.
void Step(BigInt& c, const BigInt& factor) {
    c *= factor;
    c /= 10;
}

// The product of the factors that hold, each 10 when its condition does not.
BigInt Factors(std::initializer_list<std::pair<bool, int64_t>> fs) {
    BigInt p(1);
    for (const auto& [on, f] : fs) p *= BigInt(Factor(on, f));
    return p;
}

// A piece of equipment at `level`: base + per_level x level, in tenths.
BigInt PieceFactor(int32_t level) {
    const auto& s = Economy().stats;
    return BigInt(int64_t{level} * s.equipment_per_level + s.equipment_base);
}

// 1 + weight * (L div per) * (N(N+1)/2)^2 with N = L div every; the closed form of
// 1 + sum over n = 1..N of (L div per) * n * (weight * n * n).
BigInt PriceIncrement(const BigInt& level, const EconomyTable::Growth& g) {
    const BigInt n = level / BigInt(Economy().upgrades.growth_every_levels);
    const BigInt steps = level / BigInt(g.per_levels);
    if (n < 1 || steps < 1) return BigInt(1);
    const BigInt triangle = n * (n + 1) / 2;
    return BigInt(1) + BigInt(g.weight) * steps * triangle * triangle;
}

}  // namespace

void GameVar::calurate_earn_total_kim() {
    const auto& s = Economy().stats;
    const BigInt factors = Factors({{RED_TIME, s.red_ball}, {BLACK_TIME, s.black_ball}, {BOARD, s.board},
                                    {DISH, s.dish}, {TABLE, s.table}, {OT, s.ot},
                                    {PACKAGE_1, s.earn_package_1}, {PACKAGE_2, s.earn_package_2}});
    TOTAL_EARN_KIM = BASE_EARN_KIM * factors / BigInt(100000000);
}

void GameVar::calurate_power_total_kim() {
    if (DRILL_MODE && FIRST_10_POWER) DRILL_AMONG_FIRST_10_POWER = true;
    if (SKILL_MODE && FIRST_10_POWER) SKILL_AMONG_FIRST_10_POWER = true;
    FIRST_10_POWER = false;

    const auto& s = Economy().stats;
    BigInt c = BASE_POWER_KIM;
    Step(c, Factor(PILL_TIME, s.pill));
    Step(c, DRILL_MODE ? get_drill_besu() : BigInt(10));
    Step(c, Factor(SKILL_MODE, s.lightning));
    Step(c, cur_armed_index_tugu < 1 ? BigInt(10) : get_current_tugu_besu());
    // Each pickaxe from 2 adds a step over the one below, from late_from on the
    // late step; a x10/10 step changes nothing, so stop at the one in hand.
    const BigInt early(s.pickaxe_step), late(s.pickaxe_late_step);
    for (int k = 2; k <= 48 && k <= cur_kok_index; ++k) Step(c, k < s.pickaxe_late_from ? early : late);
    TOTAL_POWER_KIM = c;
}

void GameVar::calurate_ox_total_kim() {
    const auto& s = Economy().stats;
    const BigInt factors = Factors({{OX_TONG, s.ox_tong}, {WIFE_OUT, s.wife}, {SUN_OUT, s.son},
                                    {DDAL_OUT, s.daughter}, {PACKAGE_1, s.ox_package_1}, {PACKAGE_2, s.ox_package_2}});
    const BigInt shoes = cur_armed_index_sinbal > 0 ? get_current_sinbal_besu() : BigInt(10);
    TOTAL_OX_KIM = BASE_OX_KIM * factors * shoes / BigInt(10000000);
}

void GameVar::calurate_hp_total_kim() {
    const auto& s = Economy().stats;
    const BigInt factors =
        Factors({{BOX, s.box}, {BALL, s.ball}, {PACKAGE_1, s.hp_package_1}, {PACKAGE_2, s.hp_package_2}});
    const BigInt mask = cur_armed_index_mask > 0 ? get_current_mask_besu() : BigInt(10);
    TOTAL_HP_KIM = BASE_HP_KIM * factors * mask / BigInt(100000);
}

void GameVar::calurate_restore_total_kim() {
    const auto& s = Economy().stats;
    TOTAL_RESTORE_KIM = BASE_RESTORE_KIM * Factors({{BLOCK, s.block}, {GABAGE, s.gabage}}) / BigInt(100);
}

BigInt GameVar::get_drill_besu() {
    const auto& s = Economy().stats;
    if (DRILL_1_1 && DRILL_1_2 && DRILL_1_3 && DRILL_1_4)
        d_b = drill_index <= 1 ? BigInt(s.drill_first) : BigInt(drill_index * s.drill_per_stage + s.drill_base);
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

BigInt GameVar::GetDawii_power_kim() { return PriceIncrement(KIM_POWER_LV, Economy().upgrades.power_growth); }
BigInt GameVar::GetDawii_ox_kim() { return PriceIncrement(KIM_OX_LV, Economy().upgrades.ox_growth); }
BigInt GameVar::GetDawii_hp_kim() { return PriceIncrement(KIM_HP_LV, Economy().upgrades.hp_growth); }
BigInt GameVar::GetDawii_restore_kim() { return PriceIncrement(KIM_RESTORE_LV, Economy().upgrades.restore_growth); }

// The band of the highest from_level the level has reached.
BigInt GetHP_somo_amount(const BigInt& kim_power_lv) {
    const BigInt& l = kim_power_lv;
    const auto& bands = Economy().dig.health_cost;
    const EconomyTable::HealthBand* b = &bands.front();
    for (const auto& band : bands)
        if (l >= band.from_level) b = &band;
    return l / BigInt(b->level_div) + BigInt(b->base) + l * BigInt(b->per_level);
}
