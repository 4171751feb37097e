// Artifact boxes played through the console with fixed seeds: a box from the
// break to each kind of reward, the star's flight into the star gauge, and
// the ways a player could try to be paid twice.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// Counts messages, not occurrences: a warning that holds the part twice adds one. An answer that
// is not an array gives 0, and an entry without "kind" or "text" is passed over instead of
// throwing.
int Warns(const json& messages, const std::string& part) {
    int n = 0;
    if (messages.is_array())
        for (const auto& m : messages)
            if (m.value("kind", "") == "warn" && m.value("text", "").find(part) != std::string::npos) ++n;
    return n;
}

// True only when the answer says "ok": false outright, which is how a lookup of a node that has
// left is recognised. An answer without "ok" counts as found. The tests that use this do not call
// ExpectAllOk, since they want one command to fail.
bool Removed(const Played& p, const std::string& label) { return p[label].value("ok", true) == false; }

}  // namespace

TEST(PlayBoxes, ABoxComesOutLandsAndPaysWhatItHolds) {
    struct Case {
        const char* seed;
        const char* kind;
        const char* stuff;
        const char* coin;
        const char* gold;  // 100 - 16 for the box, + 1 for a ruby
        int star;
        const char* warn;
    };
    // The seed decides the reward, so each row is tied to its seed. All three start from 100 and
    // pay 16, leaving 84. Coins then raise the coin count to 100, a ruby makes 84 + 1 = 85, and a
    // star changes neither but adds 1 to the stars. The star has no warning text, hence the null.
    const Case cases[] = {
        {"3", "coins", "box/artifact_coin", "100", "84", 0, "100 획득"},
        {"16", "ruby", "box/artifact_rubi", "0", "85", 0, "루비1개 획득"},
        {"7", "star", "box/arti_star", "0", "84", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Played p = Played::File("box_rewards.txt", std::string("--seed ") + c.seed);
        EXPECT_EQ(p.Value("appear_sounds"), json::array({"wood_clear", "artifact"}));
        EXPECT_EQ(p.Value("appear_gold"), "84") << "16 rubies paid as it came out";
        EXPECT_EQ(p.Value("appear_count"), 1);
        EXPECT_TRUE(p.Shown("flying"));
        // Thrown up and to the left (the first box of the game), then still.
        const json fly = p.Field("flying", "pos"), land = p.Field("landed", "pos");
        EXPECT_LT(land[0].get<double>(), fly[0].get<double>());
        EXPECT_EQ(p.Field("press", "hit"), "arti");
        EXPECT_EQ(p.Value("open_sounds"), json::array({"box_open"}));
        EXPECT_EQ(p.Field("stuff", "sprite"), c.stuff);
        EXPECT_EQ(p.Value("coin"), c.coin);
        EXPECT_EQ(p.Value("gold"), c.gold);
        EXPECT_EQ(p.Value("star_at_open"), c.star) << "a star counts as it shows";
        // The same number as at opening: the star's arrival must not count it a second time.
        EXPECT_EQ(p.Value("star"), c.star);
        EXPECT_EQ(p.Text("star_txt"), std::to_string(c.star));
        // The null test also keeps a null pointer from being turned into the std::string that
        // Warns takes. For a star, the arrival sound stands in for the warning.
        if (c.warn)
            EXPECT_EQ(Warns(p.Value("open_messages"), c.warn), 1);
        else
            EXPECT_TRUE(play::Contains(p.Value("arrive_sounds"), "bolloc"));
        EXPECT_TRUE(Removed(p, "gone")) << "the box leaves after its reward";
    }
}

TEST(PlayBoxes, TheStarFliesIntoTheStarButtonAndFillsTheGauge) {
    const Played p = Played::File("box_star_flight.txt", "--seed 17");
    p.ExpectAllOk();
    EXPECT_TRUE(p.Shown("star_gauge"));
    EXPECT_EQ(p.Field("holding", "sprite"), "box/arti_star");
    // On its way the star climbs towards the button at the top right.
    const json start = p.Field("star_start", "pos"), mid = p.Field("star_mid", "pos");
    EXPECT_GT(mid[0].get<double>(), start[0].get<double>());
    EXPECT_GT(mid[1].get<double>(), start[1].get<double>());
    // The star counts as it shows; the gauge fills as it arrives.
    EXPECT_EQ(p.Value("stars_in_flight"), 3);
    // Count and gauge differ on purpose while the star flies: the third star is already counted as
    // 3, but the gauge still reads 2 and moves to 3 on arrival.
    EXPECT_EQ(p.Text("gauge_in_flight"), "2");
    EXPECT_EQ(p.Value("stars_after"), 3);
    EXPECT_EQ(p.Text("gauge_txt"), "3");
    // Three stars are a full gauge, so 3 gives a fill of exactly 1.
    EXPECT_FLOAT_EQ(p.Field("gauge_fill", "fill").get<float>(), 1.0f);
    EXPECT_TRUE(play::Contains(p.Value("arrive_sounds"), "bolloc"));
    EXPECT_TRUE(play::Contains(p.Value("arrive_sounds"), "gang_up")) << "the third star fills the gauge";
    EXPECT_EQ(Warns(p.Value("arrive_messages"), "별을 사용하세요"), 1);
}

// The star is added to the count when it shows, not when it lands. Cutting the flight short
// therefore removes the box, while the count and the gauge must both still reach 3.
TEST(PlayBoxes, AStarStillFlyingWhenTheMinerGoesUpIsKept) {
    const Played p = Played::File("box_star_lost.txt", "--seed 17");
    EXPECT_EQ(p.Value("kept_star"), 3);
    EXPECT_EQ(p.Text("kept_gauge"), "3");
    EXPECT_TRUE(Removed(p, "lost_box"));
}

// Each case runs as prepare, then its own play, then collect. Prepare brings out one box and ends
// by reading messages and sounds without a label, so the noise of the breaks stays apart from what
// collect gathers. Collect waits 8 seconds first, long enough for a late second payment or for an
// unopened box to leave.
TEST(PlayBoxes, NoBoxEverPaysTwice) {
    // One box comes out of ten breaks with this seed; only coins or a ruby.
    const std::string prepare = R"(set STORY_SEE true
set BISUK_2_DESTROY true
set GOLD 100
set YUMUL_RATE true
wait 2
press title_bg
wait 0.6
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
#> count
get YUMUL_OPEN_NUM
messages
sounds
)";
    const std::string collect = R"(wait 8
#> messages
messages
#> sounds
sounds
#> gone
node Artifact_pref
)";
    struct Case {
        const char* name;
        const char* play;
        // How many times the box must pay. 0 means it leaves unopened.
        int paid;
    };
    // The rows cover the different ways to open a box and their overlaps. In the fourth, for
    // example, auto-open is on for 0.9 s and then off, a press opens the box, and 1.5 s more pass
    // so that the box's own opening would fall due; the total must still be 1.
    const Case cases[] = {
        {"touched while flying", "frames 4\n#> first\npress Artifact_pref/arti\n", 0},
        {"touched twice", "wait 1\n#> first\npress Artifact_pref/arti\npress Artifact_pref/arti\n", 1},
        {"opened twice by message", "wait 1\nsend Artifact_pref OpenLogic\nsend Artifact_pref OpenLogic\n", 1},
        {"auto-open ends, touched, then its own time comes",
         "set AUTO_OPEN true\nwait 0.9\nset AUTO_OPEN false\n#> first\npress Artifact_pref/arti\nwait 1.5\n", 1},
        {"auto-open on: touches are ignored, it opens itself",
         "set AUTO_OPEN true\nwait 0.9\n#> first\npress Artifact_pref/arti\npress Artifact_pref/arti\n", 1},
        {"lands and opens while a popup is open",
         "set AUTO_OPEN_BUY true\npress menu_status\nwait 2\npress Artifact_pref/arti\n#> popup\nget POP_UP\n", 1},
        {"landed before auto-open started: never opens itself", "wait 0.9\nset AUTO_OPEN true\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p(prepare + c.play + collect, "--seed 14");
        // Without exactly one box, the payment counts below would prove nothing, so the case stops
        // here.
        ASSERT_EQ(p.Value("count"), 1);
        // This word is in both the coin and the ruby warning, so it counts payments of either
        // kind. A star gives no such warning, so the seed must not be changed to one that yields a
        // star. The opening sound is counted separately, which catches a box that opens twice but
        // pays once, or the reverse.
        const int warns = Warns(p.Value("messages"), "획득");
        EXPECT_EQ(warns, c.paid);
        EXPECT_EQ(play::CountOf(p.Value("sounds"), "box_open"), c.paid);
        EXPECT_TRUE(Removed(p, "gone"));
        // Shows that the press did reach the flying box. Otherwise a press that missed would also
        // give 0 payments and the case would pass for the wrong reason.
        if (std::string(c.name) == "touched while flying") EXPECT_EQ(p.Field("first", "hit"), "arti");
        // Likewise shows that the popup really was open.
        if (std::string(c.name) == "lands and opens while a popup is open") EXPECT_EQ(p.Value("popup"), true);
    }
}

// Uses the seed and the ten breaks of the test above, where a box does come out, so the missing
// box here is due to the price: 2 is less than 16. The 2 must stay untouched, with no part
// payment.
TEST(PlayBoxes, TooFewRubiesMeansNoBoxAndAWarning) {
    const Played p(R"(set STORY_SEE true
set BISUK_2_DESTROY true
set GOLD 2
set YUMUL_RATE true
wait 2
press title_bg
wait 0.6
sounds
messages
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
send front_manager CrushDummy
#> gold
get GOLD
#> count
get YUMUL_OPEN_NUM
#> sounds
sounds
#> messages
messages
#> box
node Artifact_pref
)",
                   "--seed 14");
    EXPECT_EQ(p.Value("gold"), "2");
    EXPECT_EQ(p.Value("count"), 0);
    // The whole list is compared, so an "artifact" sound, which goes with a box coming out, would
    // fail this.
    EXPECT_EQ(p.Value("sounds"), json::array({"wood_clear"}));
    EXPECT_EQ(Warns(p.Value("messages"), "루비가 부족해요. 유물출현 버튼을 끄세요"), 1);
    EXPECT_TRUE(Removed(p, "box"));
}
