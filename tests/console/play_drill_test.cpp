// The drill and lightning gauges played through the console: each mode from
// its gauge filling to its end, the drill's parts on and off, the gauges out
// of reach before their unlock, and bad stored stages and pauses mid-mode.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

long long Number(const json& v) { return std::stoll(v.get<std::string>()); }

json Pos(const Played& p, const std::string& label) { return p.Field(label, "pos"); }

}  // namespace

TEST(PlayDrill, TheDrillGaugeFiresDrillModeWhoseSixteenPartsComeAndGo) {
    const Played p = Played::File("drill_mode.txt");
    p.ExpectAllOk();

    // Out of reach until the first drill is whole.
    EXPECT_FALSE(p.Shown("locked_gauge"));
    EXPECT_EQ(p.Field("locked_fill", "fill"), 0.0);
    EXPECT_TRUE(p.Shown("open_gauge"));

    // 401 taps from empty.
    EXPECT_EQ(p.Value("one_short"), false);
    EXPECT_EQ(p.Value("fired"), true);
    EXPECT_EQ(Number(p.Value("power_drill")), Number(p.Value("power_before")) * 45 / 10) << "stage 16: factor 45";

    // All sixteen land on the miner, who sits in the drill at the second seat.
    EXPECT_FALSE(p.Shown("part_16_waiting")) << "part 16 leaves last";
    EXPECT_TRUE(p.Shown("part_2_flying"));
    EXPECT_LT(Pos(p, "part_2_flying")[0].get<double>(), 15.0) << "still on its way from the left";
    for (const char* l : {"assembled", "stage_1", "stage_16"}) EXPECT_TRUE(p.Shown(l)) << l;
    EXPECT_EQ(Pos(p, "seat"), json::array({-179.5, 85.0999984741211, -478.9114990234375}));
    EXPECT_EQ(Pos(p, "miner_parked")[0], 8000.0);
    EXPECT_EQ(p.Value("wide"), 2);
    EXPECT_EQ(p.Value("booster"), true);
    EXPECT_EQ(play::CountOf(p.Value("fit_sounds"), "part"), 16);
    EXPECT_EQ(Pos(p, "bit")[0], 35.0) << "a drill above stage 12 drives its bit in the wide shaft";

    // Every tap is a blow; no health is spent and no oxygen drains.
    EXPECT_GE(Number(p.Value("depth_after_taps")) - Number(p.Value("depth_before_taps")), 60 * 4);
    EXPECT_GE(Number(p.Value("hp_in_mode")), Number(p.Value("hp_at_fire")));
    EXPECT_EQ(p.Value("ox_in_mode"), p.Value("ox_at_fire"));
    // The ground and the shaft walls keep up with a break every frame: they
    // wrap within their patterns instead of scrolling off the screen.
    EXPECT_LT(Pos(p, "ground_after_taps")[1].get<double>(), 7204.822 + 1100);
    EXPECT_LT(Pos(p, "walls_after_taps")[1].get<double>(), 2160.94 + 1100);

    // After about ten seconds the mode ends and the parts fly off.
    EXPECT_EQ(p.Value("ended"), false);
    EXPECT_EQ(p.Value("power_after"), p.Value("power_before"));
    EXPECT_EQ(p.Field("empty_fill", "fill"), 0.0);
    EXPECT_FALSE(p.Shown("dismantled"));
    EXPECT_EQ(Pos(p, "miner_back"), json::array({0.0, 0.0, -77.0}));
    EXPECT_EQ(p.Value("narrow"), 1);
    EXPECT_EQ(p.Value("booster_off"), false);
    EXPECT_EQ(Pos(p, "bit_back")[0], -12.0);
    EXPECT_EQ(Pos(p, "part_1_home"), json::array({-1000.0, 73.0, 0.0}));
    EXPECT_FALSE(p.Shown("part_1_home"));
}

TEST(PlayDrill, TheLightningGaugeStrikesAtElevenTimesThePowerForThreeAndAHalfSeconds) {
    const Played p = Played::File("lightning_mode.txt");
    p.ExpectAllOk();

    EXPECT_FALSE(p.Shown("locked_gauge"));
    EXPECT_FLOAT_EQ(p.Field("locked_fill", "fill").get<float>(), 0.2f) << "taps before the skill fill nothing";
    EXPECT_TRUE(p.Shown("open_gauge"));

    // 321 taps from its starting fill of 0.2.
    EXPECT_EQ(p.Value("one_short"), false);
    EXPECT_EQ(p.Value("fired"), true);
    EXPECT_EQ(Number(p.Value("power_lightning")), Number(p.Value("power_before")) * 11);
    EXPECT_TRUE(p.Shown("banner"));
    EXPECT_EQ(p.Value("miner_stopped"), true);
    EXPECT_EQ(p.Value("gather_sound"), json::array({"thun_gather"}));

    // The strikes are the blows.
    EXPECT_EQ(p.Field("striking", "anim_state"), "skill");
    EXPECT_GE(play::CountOf(p.Value("strike_sounds"), "thun"), 5);
    EXPECT_GT(Number(p.Value("depth_struck")), Number(p.Value("depth_at_fire")) + 40);
    EXPECT_GE(Number(p.Value("hp_in_mode")), Number(p.Value("hp_at_fire")));
    EXPECT_EQ(p.Value("ox_in_mode"), p.Value("ox_at_fire"));

    EXPECT_EQ(p.Value("ended"), false);
    EXPECT_EQ(p.Value("power_after"), p.Value("power_before"));
    EXPECT_FALSE(p.Shown("banner_gone"));
    EXPECT_EQ(p.Field("empty_fill", "fill"), 0.0);
    EXPECT_EQ(p.Value("miner_free"), false);
    EXPECT_NE(p.Field("strike_over", "anim_state"), "skill") << "the strike animation has ended";
}

// A drill mode fired at once (a big step per tap) with a stored stage.
static std::string QuickDrill(const std::string& stored, const std::string& middle) {
    return "set STORY_SEE true\nset BASE_POWER_KIM 50\nset DRILL_AVAIL true\nset DRILL_1_1 true\n"
           "set DRILL_1_2 true\nset DRILL_1_3 true\nset DRILL_1_4 true\nset drill_index " + stored +
           "\nset DRILL_PLUS_PER_TAP 0.5\nwait 2\npress title_bg\nwait 0.5\n"
           "#> loaded\nget drill_index\n"
           "tap 4\nframes 26\ntap 4\nframes 26\ntap 2\n#> fired\nget DRILL_MODE\n" + middle +
           "wait 2\n#> drill\nnode Drill/drill_obj\n#> top_stage\nnode Drill/drill_obj/drill_16\n"
           "#> miner\nnode kim_ojb/kim\n#> still_on\nget DRILL_MODE\n"
           "wait 9\n#> over\nget DRILL_MODE\n#> miner_after\nnode kim_ojb/kim\n";
}

TEST(PlayDrill, StoredStagesOutOfRangeLoadWithinTheDrillAndNeverCrash) {
    struct Case {
        const char* stored;
        int loaded;
        bool drill_shown;
    };
    for (const Case c : {Case{"40", 16, true}, Case{"17", 16, true}, Case{"-3", 0, false}, Case{"0", 0, false}}) {
        SCOPED_TRACE(c.stored);
        const Played p(QuickDrill(c.stored, ""));
        p.ExpectAllOk();
        EXPECT_EQ(p.Value("loaded"), c.loaded);
        EXPECT_EQ(p.Value("fired"), true);
        EXPECT_EQ(p.Shown("drill"), c.drill_shown);
        EXPECT_EQ(p.Shown("top_stage"), c.drill_shown);
        EXPECT_EQ(Pos(p, "miner")[0], c.drill_shown ? 8000.0 : 0.0);
        EXPECT_EQ(p.Value("over"), false);
        EXPECT_EQ(Pos(p, "miner_after"), json::array({0.0, 0.0, -77.0}));
    }
}

TEST(PlayDrill, PausingWhilePartsFlyResumesWithEveryPart) {
    const Played p(QuickDrill("16", "frames 20\napp pause\nprefs drill_index\napp resume\n"));
    p.ExpectAllOk();
    EXPECT_TRUE(p.Shown("drill"));
    EXPECT_TRUE(p.Shown("top_stage"));
    EXPECT_EQ(p.Value("still_on"), true);
    EXPECT_EQ(p.Value("over"), false);
}

TEST(PlayDrill, ThePartsManagerDressesTheDiggingMiner) {
    struct Case {
        const char* send;
        const char* part;  // under kim_ojb/kim
        bool shown;
    };
    const Case cases[] = {
        {"call_tugu_setting 투구_3,1", "head/투구_3", true},
        {"call_tugu_setting 투구_3,0", "head/헬멧", true},
        {"call_mask_setting 마스크_2,1", "head/마스크_2", true},
        {"call_sinbal_setting 신발_2,1", "leg_back/신발_2_1", true},
        {"call_health_setting 근돼세트", "torso/몸통근육", true},
        {"call_ox_tong_equip 1", "tank/파워통", true},
        {"call_ox_tong_equip 0", "tank/파워통", false},
        {"call_kok_setting", "kok/3", true},
    };
    std::string script = "set STORY_SEE true\nset kok_index 3\nset cur_kok_index 3\nwait 2\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        script += std::string("send bupum_manager ") + cases[i].send + "\n#> case_" + std::to_string(i) +
                  "\nnode kim_ojb/kim/" + cases[i].part + "\n";
    const Played p(script);
    p.ExpectAllOk();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(p.Field("case_" + std::to_string(i), "active"), cases[i].shown) << cases[i].send;
}
