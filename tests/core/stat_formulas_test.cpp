/*
 * Checks GameVar's total, factor and price formulas against worked numbers. A test sets static G
 * fields, calls a function that works from them, and reads the result from another field or the
 * return value. The whole process shares that state, so the fixture resets it around each test,
 * and a test that runs several cases must deal with what the earlier ones left. Factors come back
 * in tenths: 15 means x1.5. The last test passes its level as an argument and needs no fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/game_var.h"
#include "core/stat_formulas.h"

namespace {

using G = GameVar;

class StatFormulas : public ::testing::Test {
protected:
    void SetUp() override { G::ResetToDefaults(); }
    void TearDown() override { G::ResetToDefaults(); }
};

TEST_F(StatFormulas, FreshInstallTotals) {
    G::calurate_earn_total_kim();
    G::calurate_power_total_kim();
    G::calurate_hp_total_kim();
    G::calurate_restore_total_kim();
    G::calurate_ox_total_kim();
    EXPECT_EQ(G::TOTAL_EARN_KIM, 50);
    EXPECT_EQ(G::TOTAL_POWER_KIM, 5);
    EXPECT_EQ(G::TOTAL_HP_KIM, 100);
    EXPECT_EQ(G::TOTAL_RESTORE_KIM, 1);
    EXPECT_EQ(G::TOTAL_OX_KIM, 200);
}

struct PowerCase {
    const char* name;
    int64_t base;
    // Runs after the reset and after the base is set, so it names only the fields that differ from
    // the defaults.
    std::function<void()> setup;
    int64_t total;
};

// The total is cut to a whole number after each step, not once at the end. Pickaxe 2 multiplies by
// 1.3: 1000 gives 1300, but 5 gives 6.5, kept as 6, and pickaxe 3 goes on from that 6 to reach 7.
TEST_F(StatFormulas, PowerStepsTruncateOneByOne) {
    const PowerCase cases[] = {
        {"base 5, pickaxe 1", 5, [] { G::cur_kok_index = 1; }, 5},
        {"base 5, pickaxe 2", 5, [] { G::cur_kok_index = 2; }, 6},
        {"base 5, pickaxe 3", 5, [] { G::cur_kok_index = 3; }, 7},
        {"base 1000, pickaxe 2", 1000, [] { G::cur_kok_index = 2; }, 1300},
        {"base 1000, pickaxe 19", 1000, [] { G::cur_kok_index = 19; }, 112377},
        {"base 1000, pickaxe 20", 1000, [] { G::cur_kok_index = 20; }, 157327},
        {"base 1000, pickaxe 47", 1000, [] { G::cur_kok_index = 47; }, 1387570996},
        {"lightning", 1000, [] { G::SKILL_MODE = true; }, 11000},
        {"pill", 1000, [] { G::PILL_TIME = true; }, 1800},
        {"first drill",
         1000,
         [] {
             G::DRILL_MODE = true;
             // All four pieces are needed: with one missing, get_drill_besu gives 0.
             G::DRILL_1_1 = G::DRILL_1_2 = G::DRILL_1_3 = G::DRILL_1_4 = true;
             G::drill_index = 1;
         },
         1500},
        {"drill stage 3",
         1000,
         [] {
             G::DRILL_MODE = true;
             G::DRILL_1_1 = G::DRILL_1_2 = G::DRILL_1_3 = G::DRILL_1_4 = true;
             // Stage 1 gives 15 tenths and each further stage two more: 15 + 2 * 2 = 19, so 1000
             // becomes 1900.
             G::drill_index = 3;
         },
         1900},
        {"level-1 helmet", 1000, [] { G::cur_armed_index_tugu = 1; }, 1500},
        {"level-2 helmet 4", 1000, [] { G::cur_armed_index_tugu = 4; G::TUGU_4_LV = 2; }, 1800},
    };
    for (const auto& c : cases) {
        // Modes and gear set by the previous row would otherwise multiply into this one.
        G::ResetToDefaults();
        G::BASE_POWER_KIM = c.base;
        c.setup();
        G::calurate_power_total_kim();
        EXPECT_EQ(G::TOTAL_POWER_KIM, c.total) << c.name;
    }
}

// FIRST_10_POWER is used up by one recomputation: it is passed on to the flag of the active mode
// and cleared, so a mode switched on later gets nothing.
TEST_F(StatFormulas, PowerRecomputationHandsOverTheTenBlockFlag) {
    G::FIRST_10_POWER = true;
    G::DRILL_MODE = true;
    G::calurate_power_total_kim();
    EXPECT_TRUE(G::DRILL_AMONG_FIRST_10_POWER);
    EXPECT_FALSE(G::SKILL_AMONG_FIRST_10_POWER);
    EXPECT_FALSE(G::FIRST_10_POWER);
    G::SKILL_MODE = true;
    G::calurate_power_total_kim();  // FIRST_10_POWER already cleared
    EXPECT_FALSE(G::SKILL_AMONG_FIRST_10_POWER);
}

TEST_F(StatFormulas, EarningMultipliesAllFactorsThenTruncatesOnce) {
    G::RED_TIME = true;
    G::calurate_earn_total_kim();
    EXPECT_EQ(G::TOTAL_EARN_KIM, 100);
    G::RED_TIME = false;
    G::BLACK_TIME = true;
    G::calurate_earn_total_kim();
    EXPECT_EQ(G::TOTAL_EARN_KIM, 500);
    // These six together multiply by 43.74, on top of the x10 already active: 50 * 10 * 43.74 =
    // 21870.
    G::BOARD = G::DISH = G::TABLE = G::OT = G::PACKAGE_1 = G::PACKAGE_2 = true;
    G::calurate_earn_total_kim();
    EXPECT_EQ(G::TOTAL_EARN_KIM, 21870);
    G::BASE_EARN_KIM = 1;  // 437.4 truncated once, not per factor
    G::calurate_earn_total_kim();
    EXPECT_EQ(G::TOTAL_EARN_KIM, 437);
}

TEST_F(StatFormulas, OxygenHealthAndRecoveryFactors) {
    G::OX_TONG = G::WIFE_OUT = true;
    G::cur_armed_index_sinbal = 12;
    // Gear factors start at 15 tenths on level 1 and gain 3 per level, so level 2 gives 18.
    G::SINBAL_2_LV = 2;  // x1.8
    G::calurate_ox_total_kim();
    // The tenths are multiplied first and divided by 1000 once: 972.
    EXPECT_EQ(G::TOTAL_OX_KIM, 200 * 18 * 15 * 18 / 1000);
    EXPECT_EQ(G::s_b, 18);

    G::BOX = G::BALL = true;
    G::cur_armed_index_mask = 6;  // level 1, x1.5
    G::calurate_hp_total_kim();
    // 337.5, cut to 337.
    EXPECT_EQ(G::TOTAL_HP_KIM, 100 * 15 * 15 * 15 / 1000);

    G::BASE_RESTORE_KIM = 7;
    G::BLOCK = G::GABAGE = true;
    G::calurate_restore_total_kim();
    EXPECT_EQ(G::TOTAL_RESTORE_KIM, 15);  // 7 * 2.25 = 15.75
}

// s_b is written only for a shoe number, so it stays at 21 with the shoes off. The total ignores
// it then, so s_b alone does not tell whether shoes are worn.
TEST_F(StatFormulas, TakingOffAPieceKeepsItsLastFactor) {
    G::cur_armed_index_sinbal = 11;
    G::SINBAL_1_LV = 3;
    G::calurate_ox_total_kim();
    EXPECT_EQ(G::s_b, 21);
    G::cur_armed_index_sinbal = 0;
    G::calurate_ox_total_kim();
    EXPECT_EQ(G::TOTAL_OX_KIM, 200);
    EXPECT_EQ(G::s_b, 21);
    EXPECT_EQ(G::get_sinbal_besu(5), 21);  // not a shoe number: unchanged
    // No mask or helmet factor was computed since the reset, so a number outside their range gives
    // 0.
    EXPECT_EQ(G::get_mask_besu(3), 0);
    EXPECT_EQ(G::get_tugu_besu(6), 0);
}

// Piece numbers run on across the kinds: mask 10 reads MASK_5_LV and shoe 13 reads SINBAL_3_LV.
// Level 10 gives 15 + 9 * 3 = 42.
TEST_F(StatFormulas, EquipmentFactorsByLevel) {
    G::TUGU_5_LV = 4;
    G::MASK_5_LV = 10;
    G::SINBAL_3_LV = 1;
    EXPECT_EQ(G::get_tugu_besu(5), 24);
    EXPECT_EQ(G::get_mask_besu(10), 42);
    EXPECT_EQ(G::get_sinbal_besu(13), 15);
}

TEST_F(StatFormulas, DrillFactorNeedsAllFourPieces) {
    G::drill_index = 5;
    G::DRILL_1_1 = G::DRILL_1_2 = G::DRILL_1_3 = true;
    EXPECT_EQ(G::get_drill_besu(), 0);
    G::DRILL_1_4 = true;
    EXPECT_EQ(G::get_drill_besu(), 23);
    // Index 0 counts like stage 1.
    G::drill_index = 0;
    EXPECT_EQ(G::get_drill_besu(), 15);
}

TEST_F(StatFormulas, PriceIncrements) {
    struct Case { const char* stat; BigInt* level; BigInt (*dawii)(); int64_t lv, expected; };
    const Case cases[] = {
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 0, 1},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 19, 1},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 94, 1},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 100, 451},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 200, 12101},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, 1000, 32512501},
        {"power", &G::KIM_POWER_LV, &G::GetDawii_power_kim, -50, 1},
        {"oxygen", &G::KIM_OX_LV, &G::GetDawii_ox_kim, 1000, 13005001},
        {"oxygen", &G::KIM_OX_LV, &G::GetDawii_ox_kim, 222, 1},
        {"health", &G::KIM_HP_LV, &G::GetDawii_hp_kim, 1000, 13005001},
        {"recovery", &G::KIM_RESTORE_LV, &G::GetDawii_restore_kim, 94, 801},
        {"recovery", &G::KIM_RESTORE_LV, &G::GetDawii_restore_kim, 100, 1801},
        {"recovery", &G::KIM_RESTORE_LV, &G::GetDawii_restore_kim, 39, 1},
    };
    for (const auto& c : cases) {
        *c.level = c.lv;
        EXPECT_EQ(c.dawii(), c.expected) << c.stat << " level " << c.lv;
    }
}

// The expected value is the plain sum, with both divisions cut to whole numbers first. For level
// 137 that is factor 1 and six terms: 1 + 2 * 441 = 883. Level 20 has factor 0, which leaves the
// starting 1.
TEST_F(StatFormulas, PriceIncrementMatchesTheSumItCloses) {
    for (int64_t lv : {20, 95, 137, 400, 999, 4321}) {
        G::KIM_POWER_LV = lv;
        BigInt sum = 1;
        for (int64_t n = 1; n <= lv / 20; ++n) sum += BigInt(lv / 95) * n * (2 * n * n);
        EXPECT_EQ(G::GetDawii_power_kim(), sum) << lv;
    }
}

// The cost per level rises at 301 and again at 500, so both sides of each step are pinned: 300 to
// 301 adds 321, 499 to 500 adds 507.
TEST(HealthCost, ByPowerLevel) {
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 5}, {100, 525}, {300, 1565}, {301, 1886}, {499, 3123}, {500, 3630},
    };
    for (const auto& [level, cost] : cases) EXPECT_EQ(GetHP_somo_amount(level), cost) << level;
}

}  // namespace
