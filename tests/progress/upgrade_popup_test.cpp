// The upgrade popup: prices, purchases, refusals, limits, texts and locks.
#include <gtest/gtest.h>

#include <functional>

#include "tests/progress/upgrade_fixture.h"

using GV = GameVar;

namespace {
std::string Gold(int64_t v) { return GV::GetGoldText(BigInt(v)); }
}  // namespace

// The earn price is a multiple of the base earning: 5 x 50 = 250 at the start, and with a base of
// 1000 it goes from 5000 at level 999 to 6000 at level 1000. The other prices build on the last
// price paid: oxygen and health at level 1000 differ by 5, exactly the difference between the last
// prices their rows set.
TEST_F(UpgradeFixture, PricesFollowTheLevels) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        // A pointer to member lets one loop read a different price field in each row, through
        // pop->*c.price.
        BigInt Pop_Upgrade::*price;
        const char* text;
        int64_t expected;
    };
    const std::vector<Case> cases = {
        {"earn default", [] {}, &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 250},
        {"earn 999", [] { GV::KIM_EARN_LV = 999; GV::BASE_EARN_KIM = 1000; },
         &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 5000},
        {"earn 1000", [] { GV::KIM_EARN_LV = 1000; GV::BASE_EARN_KIM = 1000; },
         &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 6000},
        {"earn 2000", [] { GV::KIM_EARN_LV = 2000; GV::BASE_EARN_KIM = 1000; },
         &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 7000},
        {"earn 3000", [] { GV::KIM_EARN_LV = 3000; GV::BASE_EARN_KIM = 1000; },
         &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 9000},
        {"earn ignores its last price", [] { GV::temp_upgrade_price_earn_kim = 123456; },
         &Pop_Upgrade::upgrade_price_earn_kim, "upgrade_price_earn_kim_txt", 250},
        {"power default", [] {}, &Pop_Upgrade::upgrade_price_power_kim, "upgrade_price_power_kim_txt", 97},
        {"power 100", [] { GV::KIM_POWER_LV = 100; GV::temp_upgrade_price_power_kim = 1000; },
         &Pop_Upgrade::upgrade_price_power_kim, "upgrade_price_power_kim_txt", 1451},
        {"oxygen 1000", [] { GV::KIM_OX_LV = 1000; GV::temp_upgrade_price_ox_kim = 5; },
         &Pop_Upgrade::upgrade_price_ox_kim, "upgrade_price_ox_kim_txt", 13005006},
        {"health 1000", [] { GV::KIM_HP_LV = 1000; GV::temp_upgrade_price_hp_kim = 0; },
         &Pop_Upgrade::upgrade_price_hp_kim, "upgrade_price_hp_kim_txt", 13005001},
        {"restore 94", [] { GV::KIM_RESTORE_LV = 94; GV::temp_upgrade_price_restore_kim = 0; },
         &Pop_Upgrade::upgrade_price_restore_kim, "upgrade_price_restore_kim_txt", 801},
        {"restore 100", [] { GV::KIM_RESTORE_LV = 100; GV::temp_upgrade_price_restore_kim = 0; },
         &Pop_Upgrade::upgrade_price_restore_kim, "upgrade_price_restore_kim_txt", 1801},
    };
    for (const Case& c : cases) {
        // Levels and last prices set by one row would change the next row's price, so the defaults
        // come back before each setup.
        GV::ResetToDefaults();
        c.setup();
        // Works out the prices and writes the texts from the values just set, without a new
        // showing.
        pop->refresh();
        EXPECT_EQ(pop->*c.price, BigInt(c.expected)) << c.name;
        EXPECT_EQ(Text(c.text)->text, Gold(c.expected)) << c.name;
    }
}

// The pointers name static GameVar fields, so the table can be built before any test has run and
// is read only after the tap. The base_after value serves for the total as well, and paid is both
// the coins taken and the last price left behind.
struct BuyCase {
    const char* key;
    BigInt* level;
    int64_t level_after;
    BigInt* base;
    int64_t base_after;
    BigInt* total;
    BigInt* last_price;
    int64_t paid;
    std::vector<std::string> calls;
};

class UpgradeBuyTest : public UpgradeFixture, public ::testing::WithParamInterface<BuyCase> {};

// Starting with 1000 coins, an earn tap costs 250 and leaves 750, and the price just paid is kept
// as the last price for later calculations.
TEST_P(UpgradeBuyTest, OneTapPaysRaisesRecomputesAndRefreshes) {
    const BuyCase& c = GetParam();
    GV::COIN = 1000;
    Open();
    Tap(c.key);
    EXPECT_EQ(GV::COIN, BigInt(1000 - c.paid));
    EXPECT_EQ(*c.level, BigInt(c.level_after));
    EXPECT_EQ(*c.base, BigInt(c.base_after));
    EXPECT_EQ(*c.total, BigInt(c.base_after)) << "no multipliers: the total is the base";
    EXPECT_EQ(*c.last_price, BigInt(c.paid));
    EXPECT_EQ(Played("present"), 1);
    // Compares the whole list in order, and nothing clears it after Open, so an extra message or a
    // swapped pair fails the test.
    EXPECT_EQ(calls, c.calls);
}

// The oxygen row expects the refill check because the player starts on the surface;
// OxygenRefillRestartsOnlyOnTheSurface covers the other case. The keys double as test names, which
// GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stats, UpgradeBuyTest,
    ::testing::Values(
        BuyCase{"kim_earn", &GV::KIM_EARN_LV, 1, &GV::BASE_EARN_KIM, 60, &GV::TOTAL_EARN_KIM,
                &GV::temp_upgrade_price_earn_kim, 250, {"ui_manager.SetCoin"}},
        BuyCase{"kim_power", &GV::KIM_POWER_LV, 1, &GV::BASE_POWER_KIM, 6, &GV::TOTAL_POWER_KIM,
                &GV::temp_upgrade_price_power_kim, 97, {"ui_manager.SetCoin"}},
        BuyCase{"kim_ox", &GV::KIM_OX_LV, 2, &GV::BASE_OX_KIM, 201, &GV::TOTAL_OX_KIM,
                &GV::temp_upgrade_price_ox_kim, 97,
                {"touch_gather.SetUpgrade_OX_amount", "touch_gather.Check_ox_charge_in_upgrade",
                 "ui_manager.SetCoin"}},
        BuyCase{"kim_hp", &GV::KIM_HP_LV, 2, &GV::BASE_HP_KIM, 101, &GV::TOTAL_HP_KIM,
                &GV::temp_upgrade_price_hp_kim, 97, {"touch_gather.SetUpgrade_HP_amount", "ui_manager.SetCoin"}},
        BuyCase{"kim_restore", &GV::KIM_RESTORE_LV, 2, &GV::BASE_RESTORE_KIM, 2, &GV::TOTAL_RESTORE_KIM,
                &GV::temp_upgrade_price_restore_kim, 97, {"ui_manager.SetCoin"}}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(UpgradeFixture, TextsShowLevelAndTheValueNowAndAfterTheNextLevel) {
    GV::KIM_POWER_LV = 29;
    GV::BASE_POWER_KIM = 40;
    Open();
    EXPECT_EQ(Text("kim_lv_txt")->text, "Lv.0");
    EXPECT_EQ(Text("kim_earn_txt")->text, "지금 " + Gold(50) + "\n→ " + Gold(60));
    EXPECT_EQ(Text("kim_power_lv_txt")->text, "Lv.29");
    // A tap's health cost is level / 5 + 5 + level * 5 with whole division: at level 29 that is 5
    // + 5 + 145 = 155.
    EXPECT_EQ(Text("kim_power_txt")->text,
              "지금 " + Gold(40) + "\n→ " + Gold(41) + "\n체력소모 " + Gold(29 / 5 + 5 + 29 * 5));
    EXPECT_EQ(Text("kim_ox_txt")->text, "지금 " + Gold(200) + "\n→ " + Gold(201));
    // The gauge texts below give the taps to fill: 1 / 0.0025 = 400.
    EXPECT_EQ(Text("ancient_con_txt")->text, "별 뽑기에서 고대아이템 나올\n확률을 증가시킨다. (현재 10.0%)");
    EXPECT_EQ(Text("drill_con_txt")->text, "고대드릴의 게이지가 더빨리찬다\n400터치시 게이지풀");
    EXPECT_EQ(Text("skill_con_txt")->text, "번게스킬의 게이지가 더빨리찬다\n400터치시 게이지풀");
}

// Beside the health: how much of it one earning tap takes, rounded up so a
// cost never reads as nothing, and held at 999 past every sense.
TEST_F(UpgradeFixture, TheHealthRowShowsTheShareOfHealthOneTapTakes) {
    struct Case {
        const char* name;
        // Kept as text because the largest level has far more digits than an int64_t can hold.
        const char* power_lv;
        int64_t total_hp;
        const char* text;
    };
    // Level 0 costs 5 a tap and level 88 costs 17 + 5 + 440 = 462. So 462 of 478 is 96.7, shown as
    // 97, and 5 of 1000 is 0.5, shown as 1. Zero health has no share to divide out and must show
    // the 999 ceiling.
    const Case cases[] = {
        {"fresh: 5 of 100", "0", 100, "탭당 -5%"},
        {"mid-game: 462 of 478", "88", 478, "탭당 -97%"},
        {"half a per cent rounds up", "0", 1000, "탭당 -1%"},
        {"all of it", "0", 5, "탭당 -100%"},
        {"more than all of it", "88", 100, "탭당 -462%"},
        {"the largest level", "99999999999999999999999999999999999999999999", 999999999999, "탭당 -999%"},
        {"no health at all", "0", 0, "탭당 -999%"},
    };
    for (const Case& c : cases) {
        GV::ResetToDefaults();
        // The parse result is dereferenced unchecked, so each power_lv must be a well-formed
        // number.
        GV::KIM_POWER_LV = *BigInt::Parse(c.power_lv);
        GV::TOTAL_HP_KIM = c.total_hp;
        pop->refresh();
        EXPECT_EQ(Text("hp_tap_cost_txt")->text, c.text) << c.name;
    }
    // A health step shows the new share at once.
    GV::ResetToDefaults();
    GV::COIN = 1000;
    // Both are set because a health step recomputes the total from the base. The cost stays 5, so
    // the share goes from 5 / 4 = 125% to 5 / 5 = 100%; with only the total changed, the step
    // would bring back a total near the default 100.
    GV::BASE_HP_KIM = GV::TOTAL_HP_KIM = 4;
    Open();
    EXPECT_EQ(Text("hp_tap_cost_txt")->text, "탭당 -125%");
    Tap("kim_hp");
    EXPECT_EQ(Text("hp_tap_cost_txt")->text, "탭당 -100%");
}

// The amount added depends on the level being reached, not the one being left. Oxygen adds 1 on
// its first step, 200 to 201, but 2 on reaching level 40; earning adds 10 for level 1 and 11 for
// level 2.
TEST_F(UpgradeFixture, StepAddsTheSizeOfTheRaisedLevel) {
    struct Case {
        const char* key;
        BigInt* level;
        int64_t from;
        BigInt* base;
        int64_t added;
    };
    for (const Case& c : {Case{"kim_power", &GV::KIM_POWER_LV, 29, &GV::BASE_POWER_KIM, 2},
                          Case{"kim_ox", &GV::KIM_OX_LV, 39, &GV::BASE_OX_KIM, 2},
                          Case{"kim_hp", &GV::KIM_HP_LV, 39, &GV::BASE_HP_KIM, 2},
                          Case{"kim_restore", &GV::KIM_RESTORE_LV, 99, &GV::BASE_RESTORE_KIM, 2},
                          Case{"kim_earn", &GV::KIM_EARN_LV, 1, &GV::BASE_EARN_KIM, 11}}) {
        GV::ResetToDefaults();
        AllTotals();
        // At level 29 a tap costs 155, and with the margin of 20 that is well past the default
        // health of 100.
        GV::TOTAL_HP_KIM = 1000000;  // so the power step's health check passes
        GV::COIN = BigInt(1) * 1000000000;
        *c.level = c.from;
        // A copy taken before the tap, so the check is on the difference and needs no knowledge of
        // each stat's starting base.
        const BigInt before = *c.base;
        // The level was written straight into the global, so the price has to be worked out again
        // before the tap.
        pop->refresh();
        Tap(c.key);
        EXPECT_EQ(*c.base - before, BigInt(c.added)) << c.key;
    }
}

TEST_F(UpgradeFixture, RefusalsShowOneMessageAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* key;
        const char* message;
    };
    // The money rows are one short of the price: 249 of 250 coins, 96 of 97, 4 of 5 rubies. Power
    // level 15 costs 83 health, and 83 + 20 exceeds 100. The limit rows sit on a value that is
    // already refused.
    const std::vector<Case> cases = {
        {"coins short", [] { GV::COIN = 249; }, "kim_earn", "2,코인이 부족합니다"},
        {"coins short for oxygen", [] { GV::COIN = 96; }, "kim_ox", "2,코인이 부족합니다"},
        {"health cost", [] { GV::KIM_POWER_LV = 15; }, "kim_power", "2,체력소모가 너무 큽니다. 체력안배를 하세요"},
        {"oxygen limit", [] { GV::KIM_OX_LV = 2000; }, "kim_ox", "2,업그레이드 한계입니다"},
        {"ancient limit", [] { GV::ancient_rate = 40.0f; }, "ancient_rate", "2,업그레이드 한계입니다"},
        {"drill limit", [] { GV::DRILL_PLUS_PER_TAP = 0.00505f; }, "drill_gage", "2,업그레이드 한계입니다"},
        {"skill limit", [] { GV::SKILL_PLUS_PER_TAP = 0.00505f; }, "skill_gage", "2,업그레이드 한계입니다"},
        {"rubies short", [] { GV::GOLD = 4; }, "ancient_rate", "2,루비가 부족합니다"},
        {"rubies short for the drill", [] { GV::GOLD = 4; }, "drill_gage", "2,루비가 부족합니다"},
    };
    for (const Case& c : cases) {
        GV::ResetToDefaults();
        AllTotals();
        // Plenty of both currencies goes in before the row's setup, so a row is refused only for
        // the reason it sets up.
        GV::COIN = BigInt(1) * 1000000000;
        GV::GOLD = 100;
        c.setup();
        // Taken after the setup, so the comparisons below see only what the tap did.
        const BigInt coin = GV::COIN, gold = GV::GOLD, power = GV::KIM_POWER_LV, ox = GV::KIM_OX_LV;
        const float rate = GV::ancient_rate, drill = GV::DRILL_PLUS_PER_TAP, skill = GV::SKILL_PLUS_PER_TAP;
        calls.clear();
        audio.Clear();
        pop->refresh();
        Tap(c.key);
        // The whole list must be this one message, which also rules out a SetCoin or SetGold
        // refresh after a refusal.
        EXPECT_EQ(calls, std::vector<std::string>{std::string("ui_manager.ShowMessage:") + c.message}) << c.name;
        EXPECT_EQ(Played("present"), 0) << c.name;
        EXPECT_EQ(GV::COIN, coin) << c.name;
        EXPECT_EQ(GV::GOLD, gold) << c.name;
        EXPECT_EQ(GV::KIM_POWER_LV, power) << c.name;
        EXPECT_EQ(GV::KIM_OX_LV, ox) << c.name;
        EXPECT_EQ(GV::ancient_rate, rate) << c.name;
        EXPECT_EQ(GV::DRILL_PLUS_PER_TAP, drill) << c.name;
        EXPECT_EQ(GV::SKILL_PLUS_PER_TAP, skill) << c.name;
    }
}

TEST_F(UpgradeFixture, HealthCostRefusesOnlyPastTheTotalHealth) {
    GV::COIN = 1000;
    GV::KIM_POWER_LV = 14;  // one tap costs 77: 77 + 20 <= 100
    Open();
    // Nothing refreshes the popup between the two taps, so the second is judged against the level
    // the first one raised.
    Tap("kim_power");
    EXPECT_EQ(GV::KIM_POWER_LV, BigInt(15));
    Tap("kim_power");  // now 83 + 20 > 100
    EXPECT_EQ(GV::KIM_POWER_LV, BigInt(15));
    EXPECT_EQ(Count("ui_manager.ShowMessage:2,체력소모가 너무 큽니다. 체력안배를 하세요"), 1);
}

TEST_F(UpgradeFixture, OxygenAt1999SucceedsOnceThenRefuses) {
    // Enough coins for both taps, so the second can fail only on the limit. The limit is tested
    // against the level before the raise: 1999 passes and 2000 does not.
    GV::COIN = BigInt(1) * 1000000000 * 1000;
    GV::KIM_OX_LV = 1999;
    Open();
    Tap("kim_ox");
    Tap("kim_ox");
    EXPECT_EQ(GV::KIM_OX_LV, BigInt(2000));
    EXPECT_EQ(Count("ui_manager.ShowMessage:2,업그레이드 한계입니다"), 1);
}

TEST_F(UpgradeFixture, OxygenRefillRestartsOnlyOnTheSurface) {
    for (int meter : {0, 10}) {
        calls.clear();
        // The level carries over from the first pass, so the coins are topped up to pay for a
        // second, different step.
        GV::COIN = 1000;
        GV::cur_meter = meter;
        Open();
        Tap("kim_ox");
        EXPECT_EQ(Count("touch_gather.SetUpgrade_OX_amount"), 1) << meter;
        EXPECT_EQ(Count("touch_gather.Check_ox_charge_in_upgrade"), meter == 0 ? 1 : 0) << meter;
    }
}

TEST_F(UpgradeFixture, RubyUpgradesStopAfterTheLastPermittedRaise) {
    struct Case {
        const char* key;
        int raises;
        const char* text;
        std::string shown;
    };
    // From 10.0 in steps of 0.1, 300 raises would give 40.0, which the refusal test shows is
    // already the limit. Repeated float addition falls just short of it, so one more raise is let
    // through and the text ends at 40.1. The gauges end at 0.0025 + 51 x 0.00005 = 0.00505, and 1
    // / 0.00505 rounds to 198 taps.
    const std::vector<Case> cases = {
        {"ancient_rate", 301, "ancient_con_txt", "별 뽑기에서 고대아이템 나올\n확률을 증가시킨다. (현재 40.1%)"},
        {"drill_gage", 51, "drill_con_txt", "고대드릴의 게이지가 더빨리찬다\n198터치시 게이지풀"},
        {"skill_gage", 51, "skill_con_txt", "번게스킬의 게이지가 더빨리찬다\n198터치시 게이지풀"},
    };
    for (const Case& c : cases) {
        GV::ResetToDefaults();
        GV::GOLD = 100000;
        calls.clear();
        pop->refresh();
        int taps = 0;
        // The cap of 1000 taps ends the loop if the limit message never comes.
        while (Count("ui_manager.ShowMessage:2,업그레이드 한계입니다") == 0 && taps < 1000) {
            Tap(c.key);
            ++taps;
        }
        // The last tap is the refused one, so it is not counted as a raise.
        EXPECT_EQ(taps - 1, c.raises) << c.key;
        // Each raise costs 5 rubies and the refused tap costs none: 301 raises leave 100000 - 1505
        // = 98495.
        EXPECT_EQ(GV::GOLD, BigInt(100000 - 5 * c.raises)) << c.key;
        EXPECT_EQ(Count("ui_manager.SetGold"), c.raises) << c.key;
        EXPECT_EQ(Text(c.text)->text, c.shown) << c.key;
    }
}

TEST_F(UpgradeFixture, TapsToFillRoundsHalfToEven) {
    EXPECT_EQ(Pop_Upgrade::TapsToFill(0.0025f), 400);
    EXPECT_EQ(Pop_Upgrade::TapsToFill(0.00505f), 198);
    EXPECT_EQ(Pop_Upgrade::TapsToFill(0.4f), 2);  // 2.5 -> 2
    EXPECT_EQ(Pop_Upgrade::TapsToFill(2.0f), 0);  // 0.5 -> 0
    // a gauge that gains nothing a tap never fills
    for (float nothing : {0.0f, -0.0025f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(Pop_Upgrade::TapsToFill(nothing), HUGE_VAL) << nothing;
    // A zero and a negative gain both give an infinite tap count, and the row must show a dash for
    // it instead of printing the number.
    GV::DRILL_PLUS_PER_TAP = 0;
    GV::SKILL_PLUS_PER_TAP = -1;
    Open();
    for (const char* name : {"drill_con_txt", "skill_con_txt"}) {
        const std::string text = Text(name)->text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_NE(text.find("-"), std::string::npos) << text;
    }
}

TEST_F(UpgradeFixture, LockCoversFollowTheUnlocks) {
    struct Case {
        bool bisuk_3, drill, skill;
    };
    // Each unlock is tried alone, so a cover that followed another row's flag would fail.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{false, false, true}, Case{true, true, true}}) {
        GV::BISUK_3_DESTROY = c.bisuk_3;
        GV::DRILL_AVAIL = c.drill;
        GV::SKILL_AVAIL = c.skill;
        // Closing first makes each pass a new showing, which is when the covers are set from the
        // flags.
        frame->SetActive(false);
        Open();
        eng::Node* grid = Text("grid_t");
        EXPECT_EQ(grid->Find("6/lock_bg")->active_self(), !c.bisuk_3);
        EXPECT_EQ(grid->Find("7/lock_bg")->active_self(), !c.drill);
        EXPECT_EQ(grid->Find("8/lock_bg")->active_self(), !c.skill);
    }
}

TEST_F(UpgradeFixture, RowsAreBuiltUnderTheFrameWithUsableButtons) {
    eng::Node* grid = frame->Find("content/grid_t");
    // Asserted, not just expected, because the cover checks further down dereference it.
    ASSERT_NE(grid, nullptr);
    for (const char* key : {"kim_earn", "kim_power", "kim_ox", "kim_hp", "kim_restore", "ancient_rate",
                            "drill_gage", "skill_gage"}) {
        eng::Node* b = Button(key);
        ASSERT_NE(b, nullptr) << key;
        EXPECT_TRUE(b->touch);
        EXPECT_GE(b->size.x, 72);
        EXPECT_GE(b->size.y, 72);
        // The handler names come from the row's key, as in Pop_Upgrade.button_kim_earn_down, so
        // renaming a key or a handler means changing both.
        EXPECT_EQ(b->on_press, std::string("Pop_Upgrade.button_") + key + "_down");
        EXPECT_EQ(b->on_release, std::string("Pop_Upgrade.button_") + key + "_up");
    }
    for (const char* row : {"6", "7", "8"}) {
        eng::Node* cover = grid->Find(std::string(row) + "/lock_bg");
        ASSERT_NE(cover, nullptr) << row;
        EXPECT_TRUE(cover->touch) << "a cover takes the presses meant for the locked button";
    }
}

TEST_F(UpgradeFixture, StepBeforeTheFirstShowingStillPaysThePrice) {
    GV::COIN = 1000;
    // Sent before any Open or refresh, so the step must work out its own price. If it relied on a
    // price left by an earlier showing, the coins would not drop by the 250 due.
    eng::Messages::Send(*scene, "Pop_Upgrade", "kim_earn_up");
    EXPECT_EQ(GV::COIN, BigInt(750));
    EXPECT_EQ(GV::KIM_EARN_LV, BigInt(1));
}
