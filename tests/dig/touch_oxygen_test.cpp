// Oxygen drain, run-out, refill and warning; health recovery.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/translate.h"

#include "tests/dig/touch_fixture.h"

namespace {

using GV = GameVar;

// Base of the oxygen tests. With the notice flag already set, a drain at 30000 m or deeper does
// not raise READY_TIME and POP_UP, which would hold the drains after it.
class OxygenFixture : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        GV::FIRST_NOTICE_OX_SOMO = true;  // the notice has its own test
    }
};

struct DrainCase {
    long long meter;
    int per_tick;
};

TEST_F(OxygenFixture, OxygenUseGrowsWithDepth) {
    // The use fits 1 + meter / 30000 in whole division, up to 700: 59999 gives 1 + 1 = 2, 60000
    // gives 3 and 20939999 gives 697 + 1 = 698. The last depth lies far past 20970000 and shows
    // that the use stays at 700.
    const std::vector<DrainCase> cases{
        {1, 1},      {29999, 1},    {30000, 2},      {59999, 2},
        {60000, 3},  {20939999, 698}, {20970000, 700}, {900000000, 700},
    };
    Build();
    ASSERT_EQ(GV::TOTAL_OX_KIM, 200);
    for (const auto& c : cases) {
        GV::cur_meter = c.meter;
        // Puts the oxygen back to 200, so each case drains once from full. One tick may pass zero
        // without a clamp: at 700 the value becomes -500 and the text "-500/200".
        tg->Init_ox();
        tg->DecreaseOx();
        EXPECT_EQ(GV::current_ox, 200 - c.per_tick) << c.meter << " m";
        EXPECT_EQ(GV::current_ox_somo, c.per_tick) << c.meter << " m";
        EXPECT_EQ(somo_text->text, "산소소모 " + std::to_string(c.per_tick));
        EXPECT_EQ(ox_text->text, std::to_string(200 - c.per_tick) + "/200");
    }
}

// The use text is kept between ticks while nothing it shows changed: each
// way it could go stale shows the text a fresh tick would form.
TEST_F(OxygenFixture, TheOxygenUseTextFollowsItsValueItsLanguageAndAnyOtherWriter) {
    // The cases run in this order on one build, each starting from what the last one left: English
    // stays on through the two overwritten texts until "kor" is set again.
    const struct {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"nothing", [] {}},
        {"a deeper step", [] { GV::cur_meter = 60000; }},
        {"back to the first step", [] { GV::cur_meter = 5; }},
        {"another language", [] { GV::lan = "eng"; }},
        {"another writer", [this] { somo_text->text = "산소소모 9"; }},
        {"an emptied text", [this] { somo_text->text.clear(); }},
        {"the language back", [] { GV::lan = "kor"; }},
    };
    Build();
    GV::cur_meter = 5;
    tg->DecreaseOx();
    for (const auto& c : cases) {
        c.meanwhile();
        tg->Init_ox();
        tg->DecreaseOx();
        EXPECT_EQ(somo_text->text, Tr("산소소모 {0}", {GV::current_ox_somo.ToString()})) << c.what;
    }
    EXPECT_EQ(somo_text->text, "산소소모 1");
}

TEST_F(OxygenFixture, TenTicksASecondUndergroundNoneAtTheSurface) {
    Build(true);
    GV::cur_meter = 0;
    // The next window runs from 1.95 to 2.95 s. With ticks on whole tenths it holds those from 2.0
    // to 2.9, ten of 1 each, and none falls on its edge: 200 - 10 = 190.
    Wait(1.95);
    EXPECT_EQ(GV::current_ox, 200);
    GV::cur_meter = 5;
    Wait(1.0);
    EXPECT_EQ(GV::current_ox, 190);
}

TEST_F(OxygenFixture, OxygenIsFrozenWhilePausedOrAGaugeModeFires) {
    bool* const flags[] = {&GV::POP_UP, &GV::READY_TIME, &GV::DRILL_MODE, &GV::SKILL_MODE};
    Build();
    GV::cur_meter = 5;
    // One flag is up at a time, so each must hold the drain by itself. The single unit lost after
    // the loop shows that the held ticks were not saved up.
    for (bool* flag : flags) {
        *flag = true;
        tg->DecreaseOx();
        EXPECT_EQ(GV::current_ox, 200);
        *flag = false;
    }
    tg->DecreaseOx();
    EXPECT_EQ(GV::current_ox, 199) << "resumes where it was";
}

TEST_F(OxygenFixture, RunningOutIsHandledOnTheNextTick) {
    Build();
    GV::cur_meter = 40000;  // two per tick
    GV::current_ox = 1;
    tg->SetUpgrade_OX_amount();
    // Two from 1 leaves -1. The tick that crosses zero only subtracts; the next one finds nothing
    // left and acts on it, showing 0 in the text while the value stays at -1.
    tg->DecreaseOx();
    EXPECT_EQ(GV::current_ox, -1);
    EXPECT_EQ(ox_text->text, "-1/200");
    EXPECT_FALSE(GV::KIM_STOP);

    tg->DecreaseOx();  // the miner is sent up
    EXPECT_TRUE(GV::KIM_STOP);
    EXPECT_TRUE(GV::A);
    EXPECT_FALSE(GV::B);
    EXPECT_EQ(ox_text->text, "0/200");
    EXPECT_EQ(GV::current_ox, -1) << "refilled only at the surface";
}

TEST_F(OxygenFixture, FirstRunOutEndsWithTheExplanation) {
    Build();
    GV::cur_meter = 10;
    GV::current_ox = 0;
    tg->SetUpgrade_OX_amount();
    tg->DecreaseOx();
    ASSERT_TRUE(GV::A);
    Wait(0.5);
    EXPECT_EQ(tg->ox_fill(), 0.0f) << "waits while still underground";
    GV::cur_meter = 0;  // what the front scene's reset does

    // From empty the refill takes about a second, counted from reaching the surface: not full at
    // 0.9 s, full at 1.1 s. The 0.5 s spent waiting underground do not count.
    Wait(0.9);
    EXPECT_LT(tg->ox_fill(), 1.0f);
    Wait(0.2);
    EXPECT_EQ(tg->ox_fill(), 1.0f);
    EXPECT_EQ(GV::current_ox, 200);
    EXPECT_TRUE(GV::B);
    EXPECT_TRUE(GV::POP_UP);
    EXPECT_TRUE(GV::KIM_STOP);

    tg->Why_Ox_Con_End();
    EXPECT_EQ(prefs.GetInt("first_ox"), 1);
    EXPECT_FALSE(GV::KIM_STOP);
    EXPECT_FALSE(GV::POP_UP);
}

TEST_F(OxygenFixture, LaterRunOutsRefillAndReleaseTheMiner) {
    GV::A = true;
    GV::B = true;
    Build();
    GV::cur_meter = 10;
    GV::current_ox = 0;
    tg->SetUpgrade_OX_amount();
    tg->DecreaseOx();
    GV::cur_meter = 0;
    // Unlike after the first run-out, the full refill raises no pop-up, and 0.11 s later the miner
    // is free without a call to Why_Ox_Con_End.
    Wait(1.1);
    EXPECT_EQ(GV::current_ox, 200);
    EXPECT_FALSE(GV::POP_UP);
    Wait(0.11);
    EXPECT_FALSE(GV::KIM_STOP);
}

TEST_F(OxygenFixture, ABreakStillLandingWhenTheMinerGoesUpIsLeftBehind) {
    Build();
    GV::cur_meter = 10;
    GV::GROUND_MOVE = true;
    GV::TOTAL_POWER_KIM = 50;  // one-hit: the break lands 0.07 s after the blow
    tg->kim_work_touch();
    tg->kim_up("0");
    Wait(0.2);
    EXPECT_EQ(steps, 0) << "no step of the old dive after the reset";
}

TEST_F(OxygenFixture, WarningColourCyclesFromThirtyPerCentUntilTheMinerGoesUp) {
    Build();
    GV::cur_meter = 10;
    GV::current_ox = 62;
    tg->SetUpgrade_OX_amount();
    tg->DecreaseOx();  // 61: above 30 %
    Wait(0.05);
    EXPECT_EQ(ox_gauge->color, eng::Color{});
    tg->DecreaseOx();  // 60: 30 %
    // The colour moves once a hundredth of a second. From the drain to 60, the two waits make
    // 0.205 s: twenty ticks, half a tick clear of the next. Red reaches 20 * 5 = 100 and blue 255
    // - 100 = 155; a second cycle started by the repeated drain would have gone further.
    Wait(0.105);
    tg->DecreaseOx();  // still low: the cycle does not start twice
    Wait(0.1);
    EXPECT_EQ(ox_gauge->color, (eng::Color{100, 0, 155, 255})) << "twenty ticks of +5 red, -5 blue";

    tg->kim_up("0");
    EXPECT_EQ(ox_gauge->color, (eng::Color{0, 113, 255, 255}));
    Wait(0.1);
    EXPECT_EQ(ox_gauge->color, (eng::Color{0, 113, 255, 255}));
    EXPECT_EQ(tg->_color, (eng::Color{100, 0, 155, 255})) << "the next warning goes on from here";
}

TEST_F(OxygenFixture, WarningChannelsWrapAsBytes) {
    Build();
    tg->_color = {250, 0, 2, 255};
    GV::cur_meter = 10;
    GV::current_ox = 10;
    tg->SetUpgrade_OX_amount();
    tg->DecreaseOx();
    // One tick: 250 + 5 = 255, and 2 - 5 = -3 wraps to 253. The second tick, at 0.02 s, takes red
    // to 260, which wraps to 4.
    Wait(0.015);
    EXPECT_EQ(tg->_color, (eng::Color{255, 0, 253, 255}));
    Wait(0.01);
    EXPECT_EQ(tg->_color.r, 4);
}

TEST_F(OxygenFixture, FirstDeepDrainOpensTheNotice) {
    GV::FIRST_NOTICE_OX_SOMO = false;
    Build();
    GV::cur_meter = 29999;
    tg->DecreaseOx();
    EXPECT_FALSE(GV::READY_TIME);
    GV::cur_meter = 30000;
    tg->DecreaseOx();
    EXPECT_TRUE(GV::READY_TIME);
    EXPECT_TRUE(GV::POP_UP);
    EXPECT_TRUE(GV::KIM_STOP);
    const BigInt left = GV::current_ox;
    tg->DecreaseOx();
    EXPECT_EQ(GV::current_ox, left) << "held while the notice is up";
}

TEST_F(OxygenFixture, PlayerMayGoUpOnlyWhenNothingHoldsHim) {
    Build();
    GV::cur_meter = 10;
    GV::current_ox = 150;
    tg->SetUpgrade_OX_amount();
    GV::KIM_STOP = true;
    tg->kim_up("1");
    Wait(0.05);
    EXPECT_LT(tg->ox_fill(), 0.76f) << "refused: no refill started";
    GV::KIM_STOP = false;
    tg->kim_up("1");
    GV::cur_meter = 0;
    // 150 of 200 leaves a quarter to fill. At about a second for the whole gauge that takes 0.25
    // s, so 0.3 s is enough.
    Wait(0.3);
    EXPECT_EQ(tg->ox_fill(), 1.0f);
}

TEST_F(OxygenFixture, CapacityUpgradeUndergroundRefillsNothing) {
    Build();
    GV::cur_meter = 10;
    GV::BASE_OX_KIM = 400;
    GV::calurate_ox_total_kim();
    tg->SetUpgrade_OX_amount();
    EXPECT_FLOAT_EQ(tg->ox_fill(), 0.5f);
    // Asks for the refill while underground: two seconds change nothing, and the missing half,
    // about 0.5 s of filling, comes once the depth is 0.
    tg->Check_ox_charge_in_upgrade();
    Wait(2.0);
    EXPECT_EQ(GV::current_ox, 200);
    GV::cur_meter = 0;
    Wait(0.6);
    EXPECT_EQ(GV::current_ox, 400);
    EXPECT_FALSE(GV::KIM_STOP);
}

TEST_F(OxygenFixture, OxygenIsFullAtEveryStartWhateverWasSaved) {
    GV::current_ox = 17;
    Build();
    EXPECT_EQ(GV::current_ox, 200);
    EXPECT_EQ(ox_text->text, "200/200");
    EXPECT_EQ(ox_gauge->fill, 1.0f);
}

// ------------------------------------------------------------ health

TEST_F(TouchFixture, HealthRecoversEveryFiftiethAndIsClampedOnTheNextTick) {
    GV::BASE_RESTORE_KIM = 7;
    Build();
    ASSERT_EQ(GV::TOTAL_RESTORE_KIM, 7);
    GV::current_hp = 95;
    tg->StartInvokeHealthPlus();
    // One tick at 0.02 s: 95 + 7 = 102, shown as it is in the text while the gauge stops at 1. The
    // tick at 0.04 s brings the value down to 100 and ends the timer, so the 50 written later
    // stays.
    Wait(0.025);
    EXPECT_EQ(GV::current_hp, 102) << "may pass the total by less than a tick";
    EXPECT_EQ(hp_text->text, "102/100");
    EXPECT_EQ(hp_gauge->fill, 1.0f);
    Wait(0.02);
    EXPECT_EQ(GV::current_hp, 100);
    GV::current_hp = 50;
    Wait(0.1);
    EXPECT_EQ(GV::current_hp, 50) << "the timer stopped when full";
}

TEST_F(TouchFixture, EarningTapsStartRecovery) {
    Build();
    Taps(2);
    EXPECT_EQ(GV::current_hp, 95);
    Wait(0.13);
    EXPECT_EQ(GV::current_hp, 100);
    EXPECT_EQ(hp_text->text, "100/100");
}

}  // namespace

// Health and oxygen read in plain digits while both fit their gauge; a late
// game's values past ten digits read in the amounts' short form.
TEST_F(TouchFixture, ResourceTextsTurnShortPastTenDigits) {
    Build();
    struct Case {
        const char* current;
        const char* total;
        bool plain;
    };
    // Both numbers need ten digits or fewer to be plain: with 5 of 10000000000 the eleven-digit
    // total sends the 5 through GetGoldText as well. Twenty nines no longer fit in 64 bits.
    for (const Case& c : {Case{"9999999999", "9999999999", true}, Case{"5", "9999999999", true},
                          Case{"5", "10000000000", false}, Case{"99999999999999999999", "99999999999999999999", false}}) {
        const BigInt cur = *BigInt::Parse(c.current), total = *BigInt::Parse(c.total);
        GV::TOTAL_HP_KIM = GV::TOTAL_OX_KIM = total;
        GV::current_hp = GV::current_ox = cur;
        tg->SetUpgrade_HP_amount();
        tg->SetUpgrade_OX_amount();
        const std::string want = c.plain ? std::string(c.current) + "/" + c.total
                                         : GV::GetGoldText(cur) + "/" + GV::GetGoldText(total);
        EXPECT_EQ(hp_text->text, want) << c.current << "/" << c.total;
        EXPECT_EQ(ox_text->text, want) << c.current << "/" << c.total;
    }
}
