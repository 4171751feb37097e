// One blow's depth step, the layers found from the displayed counter, the
// tint fades and the progress marker.
#include "tests/economy_scope.h"
#include "tests/world/world_fixture.h"
#include "world/ui_manager_depth.h"
#include "world/where_gage.h"

using namespace world_test;
using GV = GameVar;

namespace {

// Shared by two tests: metres is the depth one blow adds in MeterStep, but what one count adds to
// the displayed counter in meter_count. The same class and besu give different numbers in each.
struct StepCase {
    float kok;
    float besu;
    int64_t metres;
};

TEST(MeterStep, FollowsTheBreakClass) {
    // Below class 10 the step is the class plus one and besu plays no part. At class 10 it is ten
    // times besu, cut to whole metres, plus one: 2.5 gives 25 + 1 = 26, and 1.04 gives 10.4, cut
    // to 10, + 1 = 11.
    const std::vector<StepCase> cases = {
        {0, 0, 1}, {2, 0, 3}, {9, 0, 10}, {10, 1, 11}, {10, 2.5f, 26}, {10, 1.04f, 11},
    };
    for (const StepCase& c : cases) {
        GV::kok_break_how_much = c.kok;
        GV::power_besu = c.besu;
        EXPECT_EQ(MeterStep(), BigInt(c.metres)) << "class " << c.kok << " besu " << c.besu;
    }
    GV::ResetToDefaults();
}

TEST(LayerThresholds, ScaleWithTheWaterDepth) {
    auto t = LayerThresholds();  // the standard water
    EXPECT_EQ(t[0], BigInt(200000));
    EXPECT_EQ(t[1], BigInt(200000000));
    EXPECT_EQ(t[2], BigInt(20000000000LL));
    EXPECT_EQ(t[3], BigInt(100000000000LL));
    // Divided before multiplied: 1,999,999 m of water gives a first layer at 1 m.
    const EconomyScope water([](EconomyTable& e) { e.water_depth = BigInt(1999999); });
    // 1,999,999 / 1,000,000 is cut to 1, and the second layer is 1000 times that, not 1999. A
    // tenth is cut to 199,999, and five times that is 999,995; halving the water directly would
    // give 999,999.
    t = LayerThresholds();
    EXPECT_EQ(t[0], BigInt(1));
    EXPECT_EQ(t[1], BigInt(1000));
    EXPECT_EQ(t[2], BigInt(199999));
    EXPECT_EQ(t[3], BigInt(999995));
    GV::ResetToDefaults();
}

// metres is the true depth, target the water depth set for the case, and x the marker position
// expected from their ratio.
struct MarkerCase {
    int64_t metres;
    int64_t target;
    float x;
};

TEST(WhereGage, MovesWithTheShareOfTheWaterDepthAndStopsAtTheRightEnd) {
    // The marker runs 550 units, from -275.2 to 274.8. Half way is -275.2 + 0.5 * 550 = -0.2,
    // whether that is 500 of 1000 m or half of the full depth.
    const std::vector<MarkerCase> cases = {
        {0, 200000000000LL, -275.2f},
        {100000000000LL, 200000000000LL, 0.0f - 0.2f},
        {500, 1000, -0.2f},                       // the goal scales the marker
        {200000000000LL, 200000000000LL, 274.8f},
        {900000000000LL, 200000000000LL, 274.8f},  // beyond the water: clamped
    };
    for (const MarkerCase& c : cases) {
        GV::cur_meter = BigInt(c.metres);
        const EconomyScope water([&](EconomyTable& e) { e.water_depth = BigInt(c.target); });
        EXPECT_NEAR(WhereGage::MarkerX(), c.x, 0.01f) << c.metres << " of " << c.target;
    }
    GV::ResetToDefaults();
}

}  // namespace

// The blow changes cur_meter at once, while the displayed meter_c catches up over time; half a
// second is enough for 10 m. The text is checked against the caught-up value.
TEST_F(WorldScene, NextMeterAddsTheStepAndTheCounterChasesIt) {
    GV::kok_break_how_much = 9;
    ui->NextMeter();
    EXPECT_EQ(GV::cur_meter, BigInt(10));
    Seconds(0.5f);
    EXPECT_EQ(ui->meter_c, BigInt(10));
    EXPECT_EQ(N("cur_meter_txt")->text, GV::Get_km(BigInt(10)));
}

// The counter keeps its step between counts: every change of the power, back
// and forth, and a weaker pickaxe in between, counts with the new one.
TEST_F(WorldScene, TheCounterStepsWithThePowerOfTheMomentItCounts) {
    // At class 10 one count adds the whole part of besu plus one, so 2.5 gives 3 and 0 gives 1; a
    // lower class counts by 1 whatever besu is. Neighbouring rows repeat or change one value to
    // catch a kept step that is out of date.
    const std::vector<StepCase> cases = {
        {10, 2.5f, 3}, {10, 2.5f, 3}, {10, 4.0f, 5}, {9, 4.0f, 1}, {10, 4.0f, 5},
        {10, 1.04f, 2}, {10, 0.0f, 1}, {10, 2.5f, 3}, {10, 1048576.0f, 1048577},
    };
    for (const StepCase& c : cases) {
        GV::kok_break_how_much = c.kok;
        GV::power_besu = c.besu;
        // The goal is far beyond the largest step, so no count is cut short by reaching it.
        GV::cur_meter = BigInt(int64_t(1) << 50);
        ui->meter_c = BigInt(7);
        ui->meter_count();
        EXPECT_EQ(ui->meter_c, BigInt(7 + c.metres)) << "class " << c.kok << " besu " << c.besu;
    }
}

TEST_F(WorldScene, ALayerIsFoundFromTheDisplayedCounterOnTheNextBlow) {
    GV::FIRST_2_FLOOR = true;  // no dialogue in the way
    GV::cur_meter = BigInt(250000);
    // One metre under the 200,000 m threshold, set by hand, although the true depth is already
    // 250,000 m.
    ui->meter_c = BigInt(199999);
    ui->NextMeter();
    EXPECT_FALSE(GV::GROUND_LEVEL_2) << "the true depth passed it, the counter did not";
    ui->meter_c = BigInt(200000);
    ui->NextMeter();
    EXPECT_TRUE(GV::GROUND_LEVEL_2);
    EXPECT_TRUE(N("Which")->active_self());
    EXPECT_EQ(N("Which/txt")->text, "-진흙층-");
    EXPECT_TRUE(N("ulluk_1_2")->active_self());
    EXPECT_FALSE(N("ulluk_1_1")->active_self());
}

TEST_F(WorldScene, AnUnreadLayerDialogueStopsTheMinerOnEveryDive) {
    for (int dive = 0; dive < 2; ++dive) {
        ui->InitGround();
        // Cleared before each blow so that the flags seen afterwards come from this dive.
        // FIRST_2_FLOOR stays unset, and InitGround makes the layer findable again, so the second
        // dive must stop him too.
        GV::POP_UP = GV::KIM_STOP = GV::READY_TIME = false;
        ui->meter_c = BigInt(200000);
        ui->NextMeter();
        EXPECT_TRUE(GV::POP_UP && GV::KIM_STOP && GV::READY_TIME) << "dive " << dive;
        EXPECT_TRUE(N("ConPop")->active_self());
        N("ConPop")->SetActive(false);
    }
}

TEST_F(WorldScene, LayerFadeEndsOnItsTintAndASecondDiveSwitchesAtOnce) {
    GV::FIRST_2_FLOOR = GV::FIRST_3_FLOOR = true;
    // This is the threshold of layer 3 and lies above that of layer 2, so a single blow finds
    // both.
    ui->meter_c = BigInt(200000000);
    ui->NextMeter();  // layers 2 and 3 in one blow: the lower fade is cancelled
    EXPECT_FALSE(eng::Timers().IsPending(ui, "level_2_ground"));
    Seconds(3);
    EXPECT_EQ(N("t1")->color, (eng::Color{116, 116, 116, 255}));
    EXPECT_EQ(N("ground_hide")->color, (eng::Color{116, 116, 116, 255}));

    ui->InitGround();
    EXPECT_EQ(N("t1")->color, (eng::Color{202, 146, 70, 255}));
    GV::FIRST_2_FLOOR = true;
    ui->meter_c = BigInt(200000000);
    // With layer 2 marked as passed, only layer 3 is left to find. Its tint must be complete after
    // one frame, with no fade timer left running.
    GV::GROUND_LEVEL_2 = true;  // already passed in this dive
    ui->NextMeter();
    Frames(1);  // the first tick
    EXPECT_EQ(N("t1")->color, (eng::Color{116, 116, 116, 255}));
    EXPECT_FALSE(eng::Timers().IsPending(ui, "level_3_ground"));
}

TEST_F(WorldScene, InitGroundClearsTheLayersAndBringsBackTheFirstDecorations) {
    // A deeper state is set up by hand, flags and decorations alike, so that each check below sees
    // a change made by InitGround and not a default.
    GV::GROUND_LEVEL_2 = GV::GROUND_LEVEL_3 = true;
    N("ulluk_1_1")->SetActive(false);
    N("ulluk_1_3")->SetActive(true);
    ui->InitGround();
    EXPECT_FALSE(GV::GROUND_LEVEL_2 || GV::GROUND_LEVEL_3);
    EXPECT_TRUE(N("ulluk_1_1")->active_self());
    EXPECT_TRUE(N("ulluk_2_1")->active_self());
    EXPECT_FALSE(N("ulluk_1_3")->active_self());
}

TEST_F(WorldScene, OxygenLineShowsTheUseInPlainDigits) {
    GV::current_ox_somo = BigInt(12345);
    // The number shown comes from current_ox_somo, not from the 0 passed here.
    ui->Set_ox_Somo_deep(0);
    EXPECT_EQ(N("deep_ox_somo_txt")->text, "산소소모 12345");
}
