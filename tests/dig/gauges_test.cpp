// The drill and lightning gauges on the work loop: how many taps fill them,
// how long their modes last, where taps fill nothing, that the two modes
// never run together, and that drill taps keep breaking ground.
#include "tests/dig/touch_fixture.h"

namespace {

using GV = GameVar;

class Gauges : public TouchFixture {
protected:
    void Underground() {
        Build();
        GV::cur_meter = 10;
        GV::DRILL_1_1 = GV::DRILL_1_2 = GV::DRILL_1_3 = GV::DRILL_1_4 = true;
        GV::drill_index = 1;
        GV::DRILL_AVAIL = GV::SKILL_AVAIL = true;
        GV::BASE_HP_KIM = GV::TOTAL_HP_KIM = GV::current_hp = 1000000;
    }
    // Taps until the flag comes on (at most `limit`); how many it took.
    int TapsUntil(const bool& flag, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            tg->TouchHand();
            if (flag) return i;
        }
        return -1;
    }
    // 0.1 s ticks until the flag goes off; how many it took.
    int TicksUntilOff(const bool& flag, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Wait(0.1);
            if (!flag) return i;
        }
        return -1;
    }
};

TEST_F(Gauges, DefaultStepsFillAndDrainInTheirCounts) {
    Underground();
    GV::SKILL_SHOW_ON = false;  // the lightning gauge waits while the drill fills
    EXPECT_EQ(TapsUntil(GV::DRILL_MODE), 401);
    EXPECT_EQ(TicksUntilOff(GV::DRILL_MODE), 101);
    EXPECT_FLOAT_EQ(tg->drill_fill(), 0.0f);

    GV::SKILL_SHOW_ON = true;
    GV::DRILL_AVAIL = false;
    EXPECT_FLOAT_EQ(tg->skill_fill(), 0.2f);
    EXPECT_EQ(TapsUntil(GV::SKILL_MODE), 321);
    EXPECT_TRUE(GV::KIM_STOP) << "the miner strikes; taps by hand wait";
    EXPECT_EQ(TicksUntilOff(GV::SKILL_MODE), 35);
}

TEST_F(Gauges, TapsFillNeitherGaugeWhereTheyShouldNot) {
    struct Case {
        const char* where;
        void (*set)();
    };
    const Case cases[] = {
        {"at the surface", [] { GV::cur_meter = 0; }},
        {"in the rocket", [] { GV::WHICH = 1; }},
        {"in the egg dungeon", [] { GV::WHICH = 2; }},
        {"with a popup open", [] { GV::POP_UP = true; }},
        {"before either unlock", [] { GV::DRILL_AVAIL = GV::SKILL_AVAIL = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Underground();
        c.set();
        Taps(50);
        EXPECT_FLOAT_EQ(tg->drill_fill(), 0.0f);
        EXPECT_FLOAT_EQ(tg->skill_fill(), 0.2f);
        eng::Scenes::Unload();
        GV::ResetToDefaults();
    }
}

TEST_F(Gauges, TheTwoModesNeverRunTogether) {
    Underground();
    GV::DRILL_PLUS_PER_TAP = GV::SKILL_PLUS_PER_TAP = 0.5f;
    Taps(2);  // both would be full on this tap: the drill, checked first, fires
    EXPECT_TRUE(GV::DRILL_MODE);
    EXPECT_FALSE(GV::SKILL_MODE);
    const float skill = tg->skill_fill();
    Taps(20);
    EXPECT_FLOAT_EQ(tg->skill_fill(), skill) << "no lightning filling during the drill";
    TicksUntilOff(GV::DRILL_MODE);

    Taps(2);
    ASSERT_TRUE(GV::SKILL_MODE);
    const float drill = tg->drill_fill();
    Taps(20);  // the automatic pickaxe taps past the miner's stop
    EXPECT_FLOAT_EQ(tg->drill_fill(), drill) << "no drill filling during lightning";
    EXPECT_FALSE(GV::DRILL_MODE);
}

TEST_F(Gauges, APopupPausesTheDrainAndTheSwitchKeepsTheFill) {
    Underground();
    GV::DRILL_PLUS_PER_TAP = 0.5f;
    Taps(2);
    ASSERT_TRUE(GV::DRILL_MODE);
    Wait(0.35);
    const float before = tg->drill_fill();
    GV::POP_UP = true;
    Wait(5.0);
    EXPECT_FLOAT_EQ(tg->drill_fill(), before);
    GV::POP_UP = false;
    EXPECT_EQ(TicksUntilOff(GV::DRILL_MODE), 98) << "101 ticks in all, three before the popup";

    GV::DRILL_AVAIL = false;
    Taps(40);
    GV::SKILL_SHOW_ON = false;
    const float kept = tg->skill_fill();
    Taps(40);
    EXPECT_FLOAT_EQ(tg->skill_fill(), kept);
    GV::SKILL_SHOW_ON = true;
    Taps(1);
    EXPECT_FLOAT_EQ(tg->skill_fill(), kept + GV::SKILL_PLUS_PER_TAP);
}

TEST_F(Gauges, DrillTapsEveryFrameKeepBreakingGround) {
    Underground();
    GV::GROUND_MOVE = true;
    GV::DRILL_MODE = true;
    GV::TOTAL_POWER_KIM = 60;  // every blow breaks a block
    for (int i = 0; i < 60; ++i) {
        tg->TouchHand();
        Wait(1.0 / 60);
    }
    Wait(0.1);
    EXPECT_EQ(steps, 60) << "one break per blow, however close together";
}

}  // namespace
