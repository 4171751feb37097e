// Taps, swing rhythm, blows on the block and the miner's rest.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/dig/touch_fixture.h"

namespace {

using GV = GameVar;

float Speed(eng::Node* figure) { return figure->anim_speed; }
bool Swinging(eng::Node* figure) { return figure->anim_params["kok"] != 0.0f; }

// ------------------------------------------------------------ swing rhythm

struct RhythmCase {
    // The taps fall within one half second; the speed and the swinging state are what the check
    // that follows must leave on the figure.
    int taps;
    float speed;
    bool swinging;
};

// The check turns the taps counted since the last one into a swing: none gives idle at speed 1,
// one gives 2, two or three give 3, four or more give 5. The rows for 3 and 9 taps show that these
// are bands rather than a straight line.
TEST_F(TouchFixture, TapsOfEachHalfSecondSetTheSwingSpeed) {
    const std::vector<RhythmCase> cases{
        {0, 1, false}, {1, 2, true}, {2, 3, true}, {3, 3, true}, {4, 5, true}, {9, 5, true},
    };
    // Nineteen taps are made in this test and at most nine of them earn, which costs 45 of the 100
    // health, so no rest interferes with the speeds.
    Build(true);
    for (const auto& c : cases) {
        miner->kok_3();  // start from a swing so idle is visible too
        Taps(c.taps);
        Wait(0.5);  // one rhythm check
        EXPECT_FLOAT_EQ(Speed(figure), c.speed) << c.taps << " taps";
        EXPECT_EQ(Swinging(figure), c.swinging) << c.taps << " taps";
        // The check takes the count back to zero, so one row's taps cannot add to the next row's.
        EXPECT_EQ(tg->INC, 0);
    }
}

TEST_F(TouchFixture, RhythmCheckHoldsWhileStoppedOrInTheRocket) {
    Build(true);
    miner->idle();
    // The plus turns each lambda into a plain function pointer. Without it the two have different
    // types, and the braced list would not compile.
    for (auto stop : {+[] { GV::KIM_STOP = true; }, +[] { GV::WHICH = 1; }}) {
        // Both conditions are cleared before one is set, so each round tests a single reason for
        // holding.
        GV::KIM_STOP = false;
        GV::WHICH = 0;
        stop();
        Taps(4);
        // TapCheck is called by hand and no game time passes, so no other check can touch the
        // count.
        tg->TapCheck();
        EXPECT_FALSE(Swinging(figure));
        EXPECT_EQ(tg->INC, 4) << "taps are kept for a later check";
        tg->INC = 0;
    }
}

// ------------------------------------------------------------ earning taps

TEST_F(TouchFixture, EverySecondTapEarnsAndCostsHealth) {
    // Taps work in pairs: the first leaves coins and health alone, the second pays 50 and costs 5
    // health. Tests below use this by tapping once, setting the health, then tapping again, which
    // puts the cost exactly on the value they set.
    Build();
    tg->TouchHand();
    EXPECT_EQ(GV::COIN, 0);
    EXPECT_EQ(GV::current_hp, 100);
    tg->TouchHand();
    EXPECT_EQ(GV::COIN, 50);
    EXPECT_EQ(GV::current_hp, 95);
    Taps(2);
    EXPECT_EQ(GV::COIN, 100);
}

struct WhereCase {
    int which;
    bool earns;
};

TEST_F(TouchFixture, EarningOnlyAtTheDigSiteButHealthIsSpentEverywhere) {
    // WHICH 1 and 2 pay nothing, 0 and 3 pay 50, and the 5 health is taken in all four.
    const std::vector<WhereCase> cases{{0, true}, {1, false}, {2, false}, {3, true}};
    Build();
    for (const auto& c : cases) {
        GV::WHICH = c.which;
        GV::COIN = 0;
        GV::current_hp = 100;
        // Two taps complete a pair, so the next case starts again on a tap that does not earn.
        Taps(2);
        EXPECT_EQ(GV::COIN, c.earns ? 50 : 0) << "WHICH " << c.which;
        EXPECT_EQ(GV::current_hp, 95) << "WHICH " << c.which;
    }
}

struct CostCase {
    int power_level;
    int cost;
};

TEST_F(TouchFixture, HealthCostOfAnEarningTapGrowsWithPowerLevel) {
    // Up to level 300 the rows lie on 5 plus 5.2 per level: level 100 gives 5 + 520 = 525, level
    // 300 gives 5 + 1560 = 1565. Level 301 then jumps by 321 to 1886, so these two neighbours pin
    // the place where the cost gets steeper.
    const std::vector<CostCase> cases{{0, 5}, {100, 525}, {300, 1565}, {301, 1886}, {500, 3630}};
    Build();
    for (const auto& c : cases) {
        GV::KIM_POWER_LV = c.power_level;
        // Far more health than the dearest row needs, 3630, so no case ends in a rest or a clamp
        // at zero.
        GV::current_hp = 100000;
        Taps(2);
        EXPECT_EQ(GV::current_hp, 100000 - c.cost) << "level " << c.power_level;
    }
}

TEST_F(TouchFixture, GaugeModesMakeTapsFree) {
    Build();
    // The mode is set by hand instead of filling the gauge. The pair of taps still pays its 50
    // coins; just the health cost falls away.
    GV::SKILL_MODE = true;
    Taps(2);
    EXPECT_EQ(GV::current_hp, 100);
    EXPECT_EQ(GV::COIN, 50);
}

TEST_F(TouchFixture, TapsCountOnlyOnceTheStoryHasBeenSeen) {
    Build();
    // Must come after Build, which sets the flag to true as its last step.
    GV::STORY_SEE = false;
    Taps(4);
    EXPECT_EQ(tg->INC, 0);
    EXPECT_EQ(GV::COIN, 0);
}

// ------------------------------------------------------------ rest

struct RestCase {
    int hp_before;
    bool tires;
};

// With a cost of 5, health 5 ends at exactly 0 and he works on, while 4 would end at -1: he tires
// and the value is held at 0.
TEST_F(TouchFixture, HealthBelowZeroTiresTheMinerAtZeroItDoesNot) {
    const std::vector<RestCase> cases{{6, false}, {5, false}, {4, true}, {3, true}};
    for (const auto& c : cases) {
        Build();
        // Uses up the tap that does not earn, so the cost falls on the health set next.
        tg->TouchHand();
        GV::current_hp = c.hp_before;
        tg->TouchHand();
        EXPECT_EQ(tg->TIRED, c.tires) << "health " << c.hp_before;
        EXPECT_EQ(GV::current_hp, c.hp_before >= 5 ? c.hp_before - 5 : 0);
        // Gives the next case a fresh game inside one test. The closing SetUp leaves a state that
        // the framework's own TearDown can take down. The step counters of the fixture are not
        // reset here.
        TearDown();
        SetUp();
    }
}

TEST_F(TouchFixture, ATiredMinerIgnoresTapsForThreeAndAHalfSeconds) {
    Build();
    // He is set swinging first, so that the stop caused by the rest can be seen.
    miner->kok_2();
    tg->TouchHand();
    GV::current_hp = 3;
    tg->TouchHand();
    ASSERT_TRUE(tg->TIRED);
    EXPECT_EQ(GV::current_hp, 0);
    EXPECT_FALSE(Swinging(figure));
    EXPECT_TRUE(look->IsPartShown("얼굴라인_김만석_피곤"));
    EXPECT_FALSE(look->IsPartShown("얼굴라인"));

    const BigInt coins = GV::COIN;
    // Clears the taps counted before the rest; whatever shows up later was made during it.
    tg->INC = 0;
    Wait(3.4);
    // Four taps would hold two earning ones, so unchanged coins prove that they were ignored.
    Taps(4);
    EXPECT_TRUE(tg->TIRED);
    EXPECT_EQ(tg->INC, 0);
    EXPECT_EQ(GV::COIN, coins);

    // 3.4 + 0.11 = 3.51 s, just past the end of the rest.
    Wait(0.11);
    EXPECT_FALSE(tg->TIRED);
    EXPECT_TRUE(look->IsPartShown("얼굴라인"));
    Taps(1);
    EXPECT_EQ(tg->INC, 1);
}

// The rest shows on the digger and on his gauge for as long as it lasts,
// however it ends, and the gauge's own look comes back after it.
TEST_F(TouchFixture, TheRestShowsOnTheMinerAndTheGaugeUntilItEnds) {
    struct Case {
        const char* name;
        // The way the rest ends: its time runs out, or the miner is pulled up with kim_up. The
        // checks after it are the same for both.
        std::function<void(TouchGather*)> end;
    };
    const Case cases[] = {
        {"rested", [](TouchGather*) { Wait(3.51); }},
        {"pulled up", [](TouchGather* t) { t->kim_up("0"); }},
    };
    for (const Case& c : cases) {
        Build();
        GV::cur_meter = 10;
        tg->TouchHand();
        GV::current_hp = 1;
        tg->TouchHand();
        ASSERT_TRUE(tg->TIRED) << c.name;
        // Looks late in the rest, so a sign that showed for a moment and went off again would
        // fail.
        Wait(3.4);
        EXPECT_TRUE(rest_sign->active_self()) << c.name;
        EXPECT_TRUE(rest_tag->active_self()) << c.name;
        EXPECT_EQ(hp_gauge->sprite, "hud/gauge_hp_rest_fill") << c.name;
        EXPECT_EQ(hp_icon->sprite, "hud/icon_hp_rest") << c.name;
        EXPECT_EQ(figure->anim_params["tired"], 1.0f) << c.name;
        c.end(tg);
        EXPECT_FALSE(tg->TIRED) << c.name;
        EXPECT_FALSE(rest_sign->active_self()) << c.name;
        EXPECT_FALSE(rest_tag->active_self()) << c.name;
        // The sprite names expected here are the ones the fixture gave the nodes in Build, so the
        // gauge must get back its own look.
        EXPECT_EQ(hp_gauge->sprite, "hud/gauge_hp_fill") << c.name;
        EXPECT_EQ(hp_icon->sprite, "hud/icon_hp") << c.name;
        EXPECT_EQ(figure->anim_params["tired"], 0.0f) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(TouchFixture, GoingUpEndsTheRestAndANewRestCanStart) {
    Build();
    GV::cur_meter = 10;
    tg->TouchHand();
    GV::current_hp = 1;
    tg->TouchHand();
    ASSERT_TRUE(tg->TIRED);
    tg->kim_up("0");
    EXPECT_FALSE(tg->TIRED);
    // the earlier rest's timer is gone: a new rest lasts its full time
    tg->TouchHand();
    GV::current_hp = 1;
    tg->TouchHand();
    ASSERT_TRUE(tg->TIRED);
    Wait(3.0);
    EXPECT_TRUE(tg->TIRED);
}

// ------------------------------------------------------------ touches

struct TouchCase {
    const char* what;
    eng::Vec2 point;  // screen point
    bool automatic;
    int taps;
};

TEST_F(TouchFixture, OnlyTouchesThatBeginOffTheUiAreTaps) {
    // The button covers the middle of the screen, where the second point lies; the other point is
    // clear of it. The third row repeats the first with AUTO on, so the mode alone makes the
    // difference.
    const std::vector<TouchCase> cases{
        {"field", {60, 60}, false, 1},
        {"UI button", {320, 480}, false, 0},
        {"field while automatic", {60, 60}, true, 0},
    };
    Build();
    for (const auto& c : cases) {
        tg->INC = 0;
        GV::AUTO = c.automatic;
        // One frame in its order: feed the touch, let Update read it, close the frame.
        eng::Input::Feed(eng::Touch{0, c.point, eng::TouchPhase::Began});
        tg->Update(0.016f);
        eng::Input::EndFrame();
        EXPECT_EQ(tg->INC, c.taps) << c.what;
    }
}

TEST_F(TouchFixture, TouchesAreIgnoredWhilePausedOrNotJustBegun) {
    Build();
    for (auto phase : {eng::TouchPhase::Moved, eng::TouchPhase::Stationary, eng::TouchPhase::Ended}) {
        eng::Input::Feed(eng::Touch{0, {60, 60}, phase});
        tg->Update(0.016f);
        eng::Input::EndFrame();
    }
    GV::POP_UP = true;
    eng::Input::Feed(eng::Touch{0, {60, 60}, eng::TouchPhase::Began});
    tg->Update(0.016f);
    eng::Input::EndFrame();
    // A single check covers the three wrong phases and the touch under the popup, since nothing
    // resets INC between them.
    EXPECT_EQ(tg->INC, 0);
}

TEST_F(TouchFixture, AutomaticPickaxeTapsFiveTimesASecond) {
    Build();
    GV::AUTO = true;
    tg->auto_touch_start();
    tg->auto_touch_start();  // a second start does not double the pace
    Wait(1.0);
    // One tap per 0.2 s makes five, of which the second and fourth earn 50 each. INC keeps its sum
    // because this build does not start the rhythm check.
    EXPECT_EQ(tg->INC, 5);
    EXPECT_EQ(GV::COIN, 100);
    tg->auto_touch_stop();
    Wait(1.0);
    EXPECT_EQ(tg->INC, 5);
}

// ------------------------------------------------------------ blows on the block

TEST_F(TouchFixture, AFreshPickaxeNeedsTenBlowsPerBlock) {
    Build();
    GV::cur_meter = 1;
    ASSERT_EQ(GV::TOTAL_POWER_KIM, 5);
    EXPECT_EQ(block_text->text, "0/50");
    for (int hit = 1; hit <= 9; ++hit) {
        tg->kim_work_touch();
        EXPECT_EQ(block_text->text, std::to_string(5 * hit) + "/50");
        EXPECT_NEAR(block_gauge->fill, 0.1f * hit, 1e-5f);
        EXPECT_TRUE(gauge_group->active_self());
    }
    EXPECT_EQ(steps, 0);
    // The tenth blow brings 10 x 5 = 50, the block's whole energy. It breaks, and the text, gauge
    // and damage sum start again from zero.
    tg->kim_work_touch();
    EXPECT_EQ(block_text->text, "0/50");
    EXPECT_EQ(block_gauge->fill, 0.0f);
    EXPECT_EQ(tg->my_nujuk_damage, 0);
    GV::GROUND_MOVE = true;  // later in the dive the ground layer scrolls
    GV::GUL_MOVE = true;
    Hits(10);
    // Two blocks are broken by now but one step is counted: the first broke before GROUND_MOVE was
    // on and raised no event. GUL_MOVE does the same for the second counter.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(gul_steps, 1);
}

struct BreakCase {
    int power;
    bool one_hit;
    float klass;
    float besu;  // checked for ten-block blows only
};

TEST_F(TouchFixture, PowerSetsTheBreakClass) {
    // Blocks here hold 50. Power below 50 needs several blows; from 50 on, one is enough. The
    // class is the number of whole blocks in the power, 250 / 50 = 5, except that 50 to 99 give 0
    // and 10 is the top. At 10 the multiplier is power over ten blocks' energy: 1250 / 500 = 2.5.
    const std::vector<BreakCase> cases{
        {49, false, 0, 0}, {50, true, 0, 0},   {99, true, 0, 0},    {100, true, 2, 0},
        {250, true, 5, 0}, {499, true, 9, 0},  {500, true, 10, 1.0f}, {1250, true, 10, 2.5f},
    };
    for (const auto& c : cases) {
        Build();
        GV::cur_meter = 7;
        GV::TOTAL_POWER_KIM = c.power;
        tg->kim_work_touch();
        EXPECT_EQ(tg->HANBANG, c.one_hit) << "P " << c.power;
        // A block that goes in one blow has no progress to show, so the gauge is hidden.
        EXPECT_EQ(gauge_group->active_self(), !c.one_hit) << "P " << c.power;
        EXPECT_EQ(GV::kok_break_how_much, c.klass) << "P " << c.power;
        EXPECT_EQ(tg->deep, c.one_hit ? c.klass : 0.0f) << "P " << c.power;
        if (c.klass == 10) { EXPECT_FLOAT_EQ(GV::power_besu, c.besu) << "P " << c.power; }
        TearDown();
        SetUp();
    }
}

TEST_F(TouchFixture, AOneBlowBreakLandsAfterTheBigCrack) {
    Build();
    GV::GROUND_MOVE = true;
    GV::cur_meter = 3;
    GV::TOTAL_POWER_KIM = 60;
    tg->kim_work_touch();
    EXPECT_EQ(steps, 0);
    Wait(0.05);
    tg->kim_work_touch();  // a second blow inside the pause restarts it: still one step
    Wait(0.05);
    // The first blow is 0.1 s old and the second 0.05 s. The step comes at most 0.08 s after the
    // second blow, so an unrestarted pause would have ended by now.
    EXPECT_EQ(steps, 0);
    Wait(0.03);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(block_text->text, "0/50");
}

TEST_F(TouchFixture, TenBlockMultiplierIsKeptUntilPowerIsRecomputed) {
    Build();
    GV::cur_meter = 3;
    GV::TOTAL_POWER_KIM = 1250;
    tg->kim_work_touch();
    ASSERT_FLOAT_EQ(GV::power_besu, 2.5f);
    GV::TOTAL_POWER_KIM = 2500;
    tg->kim_work_touch();
    // Still 1250 / 500, although the power has doubled: the multiplier is not measured again while
    // FIRST_10_POWER stands. Once it is cleared, the next blow gives 2500 / 500 = 5.
    EXPECT_FLOAT_EQ(GV::power_besu, 2.5f);
    GV::FIRST_10_POWER = false;  // what a power recomputation does
    tg->kim_work_touch();
    EXPECT_FLOAT_EQ(GV::power_besu, 5.0f);
    // a weaker blow drops the class, and the next ten-block blow measures again
    GV::TOTAL_POWER_KIM = 100;
    tg->kim_work_touch();
    EXPECT_EQ(GV::kok_break_how_much, 2.0f);
    EXPECT_FALSE(GV::FIRST_10_POWER);
}

TEST_F(TouchFixture, DuringAGaugeModeTheEarlierTenBlockSumIsKept) {
    Build();
    GV::cur_meter = 3;
    GV::TOTAL_POWER_KIM = 1000;
    tg->kim_work_touch();
    ASSERT_EQ(tg->power_temp, 500);
    // Differs from the real sum of 10 x 50 = 500, so the result tells which one was used: 1000 /
    // 250 = 4, where a new measurement would give 2.
    tg->power_temp = 250;  // as if measured on other blocks
    GV::FIRST_10_POWER = false;
    GV::DRILL_AMONG_FIRST_10_POWER = true;
    tg->kim_work_touch();
    EXPECT_EQ(tg->power_temp, 250);
    EXPECT_FLOAT_EQ(GV::power_besu, 4.0f);
}

TEST_F(TouchFixture, SurfaceBlowsDealNoDamageUntilOxygenIsFull) {
    Build();
    GV::cur_meter = 0;
    GV::current_ox = 100;  // half of 200
    tg->SetUpgrade_OX_amount();
    tg->kim_work_touch();
    EXPECT_EQ(block_text->text, "0/50");
    tg->Check_ox_charge();
    // Time enough to fill the missing half of the oxygen gauge; the same blow then deals its 5.
    Wait(1.2);
    ASSERT_EQ(tg->ox_fill(), 1.0f);
    tg->kim_work_touch();
    EXPECT_EQ(block_text->text, "5/50");
}

TEST_F(TouchFixture, BlowsAreIgnoredWhileAPopupIsOpen) {
    Build();
    GV::cur_meter = 2;
    GV::POP_UP = true;
    // These call the blow itself, not the touch handling, so the popup must be checked there too.
    Hits(3);
    EXPECT_EQ(block_text->text, "0/50");
}

TEST_F(TouchFixture, SwingHitEventDigsOnlyWhileTheMinerWorks) {
    Build();
    GV::cur_meter = 2;
    look->Sound_kok();
    EXPECT_EQ(block_text->text, "5/50");
    GV::KIM_STOP = true;
    look->Sound_kok();
    GV::KIM_STOP = false;
    GV::STONE_MEET = true;  // a tombstone takes the blow instead
    look->Sound_kok();
    // Covers both later blows: the one while stopped and the one that went to the tombstone.
    EXPECT_EQ(block_text->text, "5/50");
    EXPECT_EQ(GV::stone_energy, 1);
}

// ------------------------------------------------------------ control

TEST_F(TouchFixture, StopAndGoHoldTheMinerForATenthOfASecond) {
    Build();
    miner->kok_1();
    tg->kim_stop();
    EXPECT_TRUE(GV::KIM_STOP);
    EXPECT_FALSE(Swinging(figure));
    // Set so that the release can be seen to close the popup state as well.
    GV::POP_UP = true;
    tg->kim_go();
    Wait(0.05);
    tg->kim_go();  // pending already: does not push the release back
    EXPECT_TRUE(GV::KIM_STOP);
    // 0.11 s after the first kim_go. Had the second call restarted the wait, he would be held
    // until 0.15 s.
    Wait(0.06);
    EXPECT_FALSE(GV::KIM_STOP);
    EXPECT_FALSE(GV::POP_UP);
}

TEST_F(TouchFixture, HideKimHidesTheMiner) {
    Build();
    // The argument says whether he is visible, not whether to hide him: false hides, true shows.
    tg->HideKim(false);
    EXPECT_FALSE(miner->node->active_self());
    tg->HideKim(true);
    EXPECT_TRUE(miner->node->active_self());
}

}  // namespace
