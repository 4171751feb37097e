// Digging as a player sees it: a returning game's title tap, swing speeds,
// the rest after spent health, oxygen running out, a ball boost and the
// first arrival at the clay layer.
#include "tests/console/play_support.h"

using nlohmann::json;
using play::FreshStore;
using play::Played;
using play::PrefsArg;

namespace {

// For values the console gives as strings, such as "1050". A JSON number or null makes get throw,
// as text without leading digits makes stoll throw; values that come as plain numbers are compared
// directly instead.
long long Number(const json& v) { return std::stoll(v.get<std::string>()); }

}  // namespace

// ---------------------------------------------------------------- returning game

TEST(PlayReturningGame, OneTitleTapStartsDiggingAndTheTimersRanBefore) {
    // Both launches get the same store, and the second is checked against what the first one
    // saved, so their order matters.
    const auto store = FreshStore("returning.sqlite3");
    const Played first = Played::File("returning_first_launch.txt", PrefsArg(store));
    first.ExpectAllOk();
    const std::string id = first.Value("id").get<std::string>();
    // Between 9 and 18 characters, and digits alone by the check below; 18 digits still fit in a
    // signed 64-bit integer.
    EXPECT_GE(id.size(), 9u);
    EXPECT_LE(id.size(), 18u);
    EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;

    const Played p = Played::File("returning_game.txt", PrefsArg(store));
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("story_seen"), true);
    EXPECT_EQ(p.Value("id"), id) << "a second launch keeps the identifier";
    EXPECT_EQ(p.Value("coin"), "1000");
    EXPECT_TRUE(p.Shown("title_up"));
    EXPECT_FALSE(p.Shown("hud_before_tap"));
    EXPECT_TRUE(p.Shown("miner_out"));

    // Before any tap on the title: the rhythm check idles a swing and snaps
    // the depth text, and oxygen drains below the surface.
    EXPECT_EQ(p.Field("swing_by_hand", "anim_speed"), 5.0);
    // With no more taps the speed falls from 5.0 to 1.0, the idle speed that the swing test
    // expects for zero taps.
    EXPECT_EQ(p.Field("idle_by_rhythm", "anim_speed"), 1.0);
    EXPECT_EQ(p.Text("meter_caught_up"), "50m");
    // Compared as numbers, because as strings "99" would sort above "100".
    EXPECT_LT(Number(p.Value("ox_drained")), Number(p.Value("ox_full")));
    EXPECT_TRUE(p.Shown("title_before_tap"));

    EXPECT_EQ(p.Field("title_tap", "hit"), "title_bg");
    EXPECT_EQ(p.Value("tap_sounds"), json::array({"title_touch"}));
    const std::string fading = p.Field("fading", "color").get<std::string>();  // #RRGGBBAA
    // Characters 7 and 8 are the alpha byte: "#00000056" gives 0x56, which is 86. Both bounds
    // below are strict, so the script has to sample while the fade is under way; a reading at
    // either end fails.
    const int alpha = std::stoi(fading.substr(7, 2), nullptr, 16);
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 172);
    EXPECT_FALSE(p.Shown("title_gone"));
    EXPECT_EQ(p.Value("gate_open"), false);
    for (const char* l : {"hud_top", "hud_bottom", "hud_meter"}) EXPECT_TRUE(p.Shown(l)) << l;
    EXPECT_FALSE(p.Shown("no_notice"));
    EXPECT_EQ(p.Field("no_dialog", "shown"), false);
    EXPECT_EQ(p.Text("next_goal"), "첫번재 축복: 100m부근");
    // Two taps but one payment, 1000 + 50: the first tap earns nothing, as the tired test also
    // checks.
    EXPECT_EQ(p.Value("coin_after_two_taps"), "1050");
    EXPECT_EQ(p.Text("coin_text"), "1050");
}

// ---------------------------------------------------------------- swing speeds

TEST(PlayDig, SwingSpeedFollowsTheTapsOfEachHalfSecond) {
    const Played p = Played::File("swing_speeds.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("start", "anim_state"), "idle");
    struct Case {
        int taps;
        double speed;
        const char* state;
    };
    // The tap count is also the label in the script, so no two rows may share one. The steps are 0
    // taps for 1.0, 1 for 2.0, 2 or 3 for 3.0, and 4 or more for 5.0 as far as 6 is tried. Rows
    // with the same speed pin both sides of a step.
    const std::vector<Case> cases = {
        {1, 2.0, "swing"}, {2, 3.0, "swing"}, {3, 3.0, "swing"}, {4, 5.0, "swing"}, {6, 5.0, "swing"},
        {0, 1.0, "idle"},
    };
    for (const Case& c : cases) {
        const std::string label = "taps_" + std::to_string(c.taps);
        SCOPED_TRACE(label);
        EXPECT_EQ(p.Field(label, "anim_speed"), c.speed);
        EXPECT_EQ(p.Field(label, "anim_state"), c.state);
        // The idle row is left out because taps_0_later holds a true or false answer, checked
        // after the loop, and not a node with an animation speed.
        if (c.taps > 0) { EXPECT_EQ(p.Field(label + "_later", "anim_speed"), c.speed) << "and it stays"; }
    }
    EXPECT_EQ(p.Value("taps_0_later"), "true");  // isAniIsPlaying idle
    // After idling, quick taps must bring the top speed straight back.
    EXPECT_EQ(p.Field("again", "anim_speed"), 5.0);
    EXPECT_EQ(p.Value("again_playing"), "true");  // isAniIsPlaying swing
}

// ---------------------------------------------------------------- tired

TEST(PlayDig, SpentHealthRestsTheMinerAndTapsMeanwhileCountNothing) {
    // The coin count traces the whole run in steps of 50: 1000 after the unpaid first tap, 1050
    // when health lands on exactly 0, 1100 for the tap that tires him, still 1100 through the
    // rest, and 1150 for the first paid tap after it.
    const Played p = Played::File("tired.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("first_tap_coin"), "1000") << "the first tap earns nothing";
    EXPECT_EQ(p.Value("exact_zero_coin"), "1050");
    EXPECT_TRUE(p.Shown("exact_zero_face")) << "health exactly 0 does not tire";
    EXPECT_FALSE(p.Shown("exact_zero_tired_face"));
    EXPECT_EQ(p.Value("recovered"), "100");
    EXPECT_EQ(p.Text("recovered_text"), "100/100");

    // The tap made with 3 health left still pays, and health stops at 0 instead of going negative.
    // What tires him is falling short of the cost, since landing on exactly 0 above did not.
    EXPECT_EQ(p.Value("before_paying_hp"), "3");
    EXPECT_EQ(p.Value("paid_coin"), "1100");
    EXPECT_EQ(p.Value("tired_hp"), "0");
    EXPECT_TRUE(p.Shown("tired_face"));
    EXPECT_FALSE(p.Shown("plain_face_hidden"));
    EXPECT_TRUE(p.Shown("rest_sign")) << "Zs over him";
    EXPECT_EQ(p.Field("rest_gauge", "sprite"), "hud/gauge_hp_rest_fill");
    EXPECT_EQ(p.Field("rest_gauge", "fill"), 0.0) << "the gauge holds what he has";
    EXPECT_EQ(p.Text("rest_hp_text"), "0/100");
    EXPECT_EQ(p.Field("rest_heart", "sprite"), "hud/icon_hp_rest");
    EXPECT_TRUE(p.Shown("rest_tag"));
    EXPECT_EQ(p.Text("rest_tag"), "휴식 중");
    // The full list is compared, so the notice must appear once and not again for each tap during
    // the rest.
    EXPECT_EQ(play::TextsOf(p.Value("rest_messages")),
              std::vector<std::string>{"힘들어서 잠깐 쉽니다!\n천천히 두드리거나 체력을 올려보세요"});
    EXPECT_EQ(p.Value("rest_coin"), "1100");
    // Together with the unchanged coins above, this shows that taps in the rest neither pay nor
    // eat up the recovery.
    EXPECT_GT(Number(p.Value("rest_hp")), 0) << "recovery goes on; rest taps cost nothing";
    EXPECT_EQ(p.Field("rest_swing", "anim_speed"), 1.0);
    EXPECT_NE(p.Field("rest_swing", "anim_state"), "swing");
    // This reading and the next bracket the length of the rest, so a change to its timing must
    // keep it above 3.2 s and within 3.5 s, or the script has to move with it.
    EXPECT_TRUE(p.Shown("still_tired")) << "3.2 s into the rest";
    EXPECT_TRUE(p.Shown("rested_face")) << "3.5 s: rested";
    EXPECT_FALSE(p.Shown("rested_tired_face"));
    EXPECT_FALSE(p.Shown("rested_sign"));
    EXPECT_EQ(p.Field("rested_gauge", "sprite"), "hud/gauge_hp_fill");
    EXPECT_EQ(p.Field("rested_heart", "sprite"), "hud/icon_hp");
    EXPECT_FALSE(p.Shown("rested_tag"));
    // One payment above 1100: taps made during the rest are dropped, not saved up and paid later.
    EXPECT_EQ(p.Value("after_rest_coin"), "1150");
    EXPECT_EQ(p.Field("after_rest_swing", "anim_state"), "swing");
}

// ---------------------------------------------------------------- oxygen

TEST(PlayDig, RunningOutOfOxygenRefillsAtTheSurfaceAndExplainsOnce) {
    // The order of the script matters: a low tank, an empty one, the return to the surface, the
    // refill, the explanation once it is full, and then a second run-out that must skip the
    // explanation.
    const Played p = Played::File("oxygen_run_out.txt");
    p.ExpectAllOk();
    EXPECT_GT(Number(p.Value("underground")), 0);
    EXPECT_EQ(p.Text("ox_text_low"), "2/200");
    // At 2 of 200 the tank is at 1 %, far below the warning limit. The check only rules out the
    // plain colour, which must be back when the refill starts.
    EXPECT_NE(p.Field("warning_colour", "color"), "#0071FFFF") << "the warning paints the gauge below 30 %";
    EXPECT_EQ(p.Value("ox_empty"), "0");
    EXPECT_EQ(p.Text("ox_text_empty"), "0/200");
    EXPECT_GT(Number(p.Value("still_below")), 0) << "an empty tank is handled on the next tick";

    EXPECT_EQ(p.Value("surface"), "0");
    EXPECT_EQ(p.Value("stopped"), true);
    EXPECT_EQ(p.Text("refill_text"), "0/200");
    EXPECT_EQ(p.Field("refill_start", "color"), "#0071FFFF");
    // A bound instead of exactly 0 leaves room for the first step of the refill, though the text
    // must still read 0/200.
    EXPECT_LT(p.Field("refill_start", "fill").get<double>(), 0.1);
    // Alone, the relay hands the dig to nobody: no notice, his own face.
    EXPECT_EQ(p.Value("relay_alone"), json::array());
    EXPECT_TRUE(p.Shown("face_kim"));
    EXPECT_FALSE(p.Shown("face_wife"));
    EXPECT_EQ(p.Value("flags_a"), true);
    EXPECT_EQ(p.Value("flags_b"), false);
    // Null means the flag has never been stored. It stays null through the dialogue and becomes 1
    // at its end; after that the second run-out must bring no dialogue.
    EXPECT_TRUE(p.Value("first_ox_before").is_null());

    // About one second to refill; swings meanwhile do not dig.
    EXPECT_EQ(p.Value("still_surface"), "0");
    EXPECT_EQ(p.Value("not_yet_full"), "0");
    // The explanation waits for the full tank; it must not open while the gauge is still filling.
    EXPECT_EQ(p.Field("no_explanation_yet", "shown"), false);
    EXPECT_EQ(p.Field("explanation", "sort"), "why_ox_up_1");
    EXPECT_EQ(p.Value("refilled"), "200");
    EXPECT_EQ(p.Text("refilled_text"), "200/200");
    EXPECT_EQ(p.Field("refilled_gauge", "fill"), 1.0);
    EXPECT_EQ(p.Value("gate_in_explanation"), true);
    EXPECT_EQ(p.Value("stopped_in_explanation"), true);
    EXPECT_EQ(p.Value("flags_b_after"), true);

    const std::string speakers = "KIIKIIKI";
    EXPECT_EQ(p.Field("explanation", "speaker"), "김만석");
    for (int i = 2; i <= 8; ++i) {
        const std::string label = "why_" + std::to_string(i);
        SCOPED_TRACE(label);
        EXPECT_EQ(p.Field(label, "sort"), "why_ox_up_" + std::to_string(i));
        EXPECT_EQ(p.Field(label, "speaker"), speakers[i - 1] == 'K' ? "김만석" : "투자자");
    }
    EXPECT_TRUE(p.Value("first_ox_during").is_null()) << "set only at the dialogue's end";
    EXPECT_EQ(p.Field("closed", "shown"), false);
    EXPECT_EQ(p.Value("first_ox_after"), 1);
    EXPECT_EQ(p.Value("gate_after"), false);
    EXPECT_EQ(p.Value("stopped_after"), false);
    EXPECT_GT(Number(p.Value("digging_again")), 0);
    // The tank must have dropped below its full 200, so oxygen drains again once the dialogue has
    // closed.
    EXPECT_LT(Number(p.Value("ox_draining_again")), 200);

    // A later run-out: up once, refilled, no explanation, free to dig.
    EXPECT_EQ(p.Value("second_up"), "0");
    EXPECT_EQ(p.Field("second_no_dialog", "shown"), false);
    EXPECT_EQ(p.Value("second_refilled"), "200");
    EXPECT_EQ(p.Value("second_free"), false);
    EXPECT_EQ(p.Value("second_gate"), false);
}

// ---------------------------------------------------------------- ball boost

TEST(PlayDig, RedBallDoublesEarningsForTwelveSecondsAndBlocksTheBlackBall) {
    // Red comes first, then both balls are pressed while it runs, then black once it is over, and
    // last black with none left. Each stage builds on the counts the one before it left.
    const Played p = Played::File("ball_boost.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("red_counter_before"), "레드볼\nX2");
    EXPECT_EQ(p.Text("black_counter_before"), "블랙볼\nX1");
    EXPECT_EQ(p.Value("earn_before"), "50");

    EXPECT_EQ(p.Field("press_red", "hit"), "redball");
    EXPECT_TRUE(play::Contains(p.Value("red_sounds"), "yap"));
    EXPECT_EQ(p.Value("red_left"), 1);
    EXPECT_EQ(p.Text("red_counter"), "레드볼\nX1");
    EXPECT_EQ(p.Value("red_on"), true);
    // 50 times 2. The base of 50 must come back unchanged when the boost ends, or the next one
    // would multiply a value already raised.
    EXPECT_EQ(p.Value("earn_doubled"), "100");
    EXPECT_TRUE(p.Shown("glow"));
    EXPECT_TRUE(p.Shown("fever"));
    EXPECT_EQ(p.Value("doubled_coin"), "100");
    EXPECT_EQ(p.Text("fever_text"), "2배 타임!");
    EXPECT_TRUE(p.Shown("countdown_start"));
    EXPECT_EQ(p.Text("countdown_start"), "12");
    EXPECT_EQ(p.Text("countdown_one"), "11");

    // Only one boost at a time: the black ball and a second red ball wait.
    EXPECT_EQ(p.Field("press_black", "hit"), "blackball");
    EXPECT_FALSE(play::Contains(p.Value("black_sounds"), "yap"));
    // A refused press must not use up a ball: black stays at 1 here and red at 1 below.
    EXPECT_EQ(p.Value("black_left"), 1);
    EXPECT_EQ(p.Value("black_off"), false);
    EXPECT_FALSE(play::Contains(p.Value("red_again_sounds"), "yap"));
    EXPECT_EQ(p.Value("red_again_left"), 1);

    // True just before the end and false just after it: the two readings bracket the duration.
    EXPECT_EQ(p.Value("red_near_end"), true);
    EXPECT_EQ(p.Value("red_over"), false);
    EXPECT_EQ(p.Value("earn_back"), "50");
    EXPECT_FALSE(p.Shown("glow_over"));
    EXPECT_FALSE(p.Shown("fever_over"));
    EXPECT_FALSE(p.Shown("countdown_over"));
    EXPECT_EQ(p.Value("plain_coin"), "50");

    EXPECT_TRUE(play::Contains(p.Value("black_now_sounds"), "yap"));
    EXPECT_EQ(p.Value("black_now_on"), true);
    // 50 times 10, from the plain earnings and not from the doubled ones. This uses the ball the
    // earlier refused press left, so the counter goes from X1 to X0.
    EXPECT_EQ(p.Value("earn_tenfold"), "500");
    EXPECT_EQ(p.Text("black_counter"), "블랙볼\nX0");
    EXPECT_EQ(p.Text("black_fever_text"), "10배 타임!");
    EXPECT_EQ(p.Text("black_countdown"), "12");
    // The same empty ball is tried twice. While the boost runs there must be no alarm; once it is
    // over, the press must bring both the message and the alarm sound checked below.
    EXPECT_FALSE(play::Contains(p.Value("black_empty_sounds"), "alam")) << "refused silently while running";
    EXPECT_EQ(p.Value("black_over"), false);
    EXPECT_EQ(play::TextsOf(p.Value("refused")), std::vector<std::string>{"블랙볼이 없습니다"});
    EXPECT_TRUE(play::Contains(p.Value("refused_sounds"), "alam"));
    EXPECT_TRUE(p.Shown("refusal_on_screen"));
    EXPECT_EQ(p.Text("refusal_on_screen"), "블랙볼이 없습니다");
    EXPECT_TRUE(p.Shown("refusal_still"));
    EXPECT_FALSE(p.Shown("refusal_gone")) << "the message pop hides itself after 2.3 s";
}

// ---------------------------------------------------------------- layers

TEST(PlayDig, ReachingTheClayLayerShowsItsBannerDialogueAndTint) {
    const Played p = Played::File("layer_two.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("tint_before", "color"), "#CA9246FF");  // (202,146,70)
    // The text splits the depth into kilometres and metres: 199 * 1000 + 990 = 199990, the number
    // the depth below is compared with. At this reading the layer must not count as reached yet.
    EXPECT_EQ(p.Text("meter_text"), "199km990m");
    EXPECT_EQ(p.Value("layer_before"), false);
    EXPECT_GE(Number(p.Value("past_threshold")), 199990);

    EXPECT_EQ(p.Value("layer_reached"), true);
    EXPECT_EQ(p.Field("dialog", "sort"), "first_2_floor_1");
    EXPECT_EQ(p.Field("dialog", "speaker"), "김만석");
    EXPECT_EQ(p.Value("ready"), true);
    EXPECT_EQ(p.Value("stopped"), true);
    EXPECT_EQ(p.Value("gate"), true);
    EXPECT_TRUE(p.Shown("banner"));
    EXPECT_EQ(p.Text("banner_text"), "-진흙층-");
    // Alpha is cut off because the banner may still be fading in here; banner_full below checks
    // the colour with full alpha.
    EXPECT_EQ(p.Field("banner_text", "color").get<std::string>().substr(0, 7), "#F9FF25");
    EXPECT_FALSE(p.Shown("decoration_layer_1"));
    EXPECT_TRUE(p.Shown("decoration_layer_2"));
    EXPECT_TRUE(p.Shown("decoration_layer_2b"));
    const std::string mid = p.Field("tint_fading", "color");
    // The sample must differ from both the old and the new tint, which proves a gradual change
    // instead of a switch.
    EXPECT_NE(mid, "#CA9246FF");
    EXPECT_NE(mid, "#805313FF");
    EXPECT_EQ(p.Field("tint_after", "color"), "#805313FF");  // (128,83,19)
    EXPECT_EQ(p.Field("tint_tile", "color"), "#805313FF");
    EXPECT_EQ(p.Field("banner_full", "color"), "#F9FF25FF");
    // Two readings taken during the dialogue must be the same. The second is then the base for
    // digging_on, which must exceed it once the dialogue is closed.
    EXPECT_EQ(p.Value("meter_held"), p.Value("meter_still_held")) << "no digging during the dialogue";
    EXPECT_FALSE(p.Shown("banner_gone"));

    EXPECT_EQ(p.Field("last_line", "line"), "알겠습니다! 헉헉");
    EXPECT_EQ(p.Field("closed", "shown"), false);
    EXPECT_EQ(p.Value("first_floor_flag"), true);
    EXPECT_EQ(p.Value("ready_after"), false);
    EXPECT_EQ(p.Value("stopped_after"), false);
    EXPECT_EQ(p.Value("gate_after"), false);
    EXPECT_GT(Number(p.Value("digging_on")), Number(p.Value("meter_still_held")));
    EXPECT_EQ(p.Field("no_second_dialog", "shown"), false);
}

// ---------------------------------------------------------------- relay

TEST(PlayDig, WithTheWifeJoinedEachRunOutHandsTheDigOn) {
    const Played p = Played::File("relay_wife.txt");
    p.ExpectAllOk();
    // On a tank of 200, as in the oxygen test, half as much again is 300.
    EXPECT_EQ(p.Value("tank"), "300") << "a joined member adds half the oxygen";
    EXPECT_TRUE(p.Shown("front_wife_face"));
    EXPECT_EQ(p.Value("first_surface"), "0");
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces. Each inner pair that starts with a string becomes a key and its value, so this is an
    // array holding one object.
    EXPECT_EQ(p.Value("first_notice"), (json::array({{{"kind", "warn"}, {"text", "부인으로 교대!"}}})));
    EXPECT_TRUE(p.Shown("digger_wife"));
    EXPECT_FALSE(p.Shown("digger_kim_hidden"));
    // Digger and front figure are always opposites here: whoever digs must be hidden in front. The
    // second run-out swaps both back, so a change that updates one side alone fails.
    EXPECT_TRUE(p.Shown("front_shows_kim")) << "the one who rests stands in front";
    EXPECT_FALSE(p.Shown("front_wife_hidden"));
    EXPECT_EQ(p.Value("second_surface"), "0");
    // An empty array, not a missing answer: the messages were read and held nothing.
    EXPECT_EQ(p.Value("second_notice"), json::array()) << "back to 김만석 without a notice";
    EXPECT_TRUE(p.Shown("digger_kim_again"));
    EXPECT_FALSE(p.Shown("digger_wife_hidden"));
    EXPECT_TRUE(p.Shown("front_wife_again"));
}
