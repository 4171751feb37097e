// The egg dungeon played through the console: an egg won and one lost to the
// timer, the pill, every refusal at the door, the egg of each pickaxe class,
// and careless presses and pauses inside.
#include <regex>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// Reads a value that the console returned as JSON text inside a string. Anything that is not a
// string gives an empty object, so a missing key then compares unequal to the expected value
// instead of throwing. Text that is not valid JSON throws.
json State(const Played& p, const std::string& label) {
    const json v = p.Value(label);
    return v.is_string() ? json::parse(v.get<std::string>()) : json::object();
}

// Everything the door asks for, so a case only names what it takes away.
const char* kAllowed =
    "set AUTO false\nset POP_UP false\nset cur_meter 0\nset HEALTH true\nset HEALTH_GRAY true\n"
    "set HEALTH_RED true\nset YUMUL_OPEN_NUM 150\nset DRILL_1_1 true\nset DRILL_1_2 true\n"
    "set DRILL_1_3 true\nset DRILL_1_4 true\nset drill_index 4\n";

// Both story flags are set before the title is pressed, so the scripts built here reach the egg
// button without playing the opening dialogues. The waits give the scene time to load and the
// title time to go.
const char* kPastTitle =
    "set STORY_SEE true\nset BISUK_1_DESTROY true\nwait 2\npress title_bg\nwait 1\n";

}  // namespace

TEST(PlayEgg, AnEggBrokenInTimeGivesTheNextPickaxeAndWalksHimOut) {
    const Played p = Played::File("egg_won.txt");
    p.ExpectAllOk();
    // The hit field names the node the press landed on, so a press swallowed by something lying
    // over the egg button fails here and not as a puzzling later value.
    EXPECT_EQ(p.Field("press_egg", "hit"), "egg");
    // The place is a number. This file expects 2 inside the dungeon, 3 once he has walked out, and
    // 0 for a press refused before any entry.
    EXPECT_EQ(p.Value("where_after_press"), 2);
    EXPECT_EQ(p.Value("tune_inside"), "bgm_2");
    EXPECT_TRUE(p.Shown("door_running"));

    // Behind the door: the countdown over the dungeon HUD, the smallest egg on its nest.
    EXPECT_EQ(p.Field("count_three", "sprite"), "egg/count_3");
    EXPECT_TRUE(p.Shown("egg_hud"));
    EXPECT_EQ(p.Value("egg_class"), 1);
    EXPECT_TRUE(p.Shown("egg_shown"));
    // Egg sprites are named by class and then by crack stage, so egg_1_0 is class 1 without a
    // crack. The later check on the cracked egg relies on that trailing 0.
    EXPECT_EQ(p.Field("egg_shown", "sprite"), "egg/egg_1_0");
    EXPECT_TRUE(p.Shown("nest_shown"));
    EXPECT_EQ(p.Text("strength_full"), "3000/3000");
    EXPECT_EQ(p.Text("time_full"), "20초");
    for (const char* hidden : {"top_bar_inside", "bottom_bar_inside", "block_gauge_inside"})
        EXPECT_FALSE(p.Shown(hidden)) << hidden;
    EXPECT_TRUE(p.Shown("exit_button"));
    EXPECT_EQ(p.Text("strength_after_countdown_taps"), "3000/3000") << "no blow lands during the countdown";
    EXPECT_FALSE(p.Shown("banner_inside")) << "the banner leaves with the bottom menu";
    EXPECT_EQ(p.Field("count_two", "sprite"), "egg/count_2");
    EXPECT_EQ(p.Field("count_one", "sprite"), "egg/count_1");
    EXPECT_FALSE(p.Shown("countdown_gone"));
    // False means open. The refusal table further down shuts the gate by setting POP_UP to true.
    EXPECT_EQ(p.Value("gate_open"), false);
    // Accepts 19초, 18초 or a tenth such as 18.7초. It rejects 20초, because the clock must have
    // started, and 19.0초, because a whole second is shown without its zero.
    EXPECT_TRUE(std::regex_match(p.Text("first_tick"), std::regex("1[89](\\.[1-9])?초"))) << p.Text("first_tick");
    EXPECT_LT(p.Field("first_tick_bar", "fill").get<float>(), 1.0f);

    // Blows crack the egg in step with its strength bar, then it bursts.
    const float fill = p.Field("strength_bar", "fill").get<float>();
    // The two bounds catch the egg partly broken: above 0 it still stands, below 0.8 more than a
    // fifth is gone, which for 3000 means fewer than 2400 left. By then the sprite must have left
    // stage 0.
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 0.8f);
    EXPECT_NE(p.Field("cracked", "sprite"), "egg/egg_1_0");
    EXPECT_EQ(p.Text("strength_broken"), "0/3000");
    EXPECT_FALSE(p.Shown("egg_gone"));
    EXPECT_TRUE(p.Shown("shell_left"));
    EXPECT_TRUE(p.Shown("shell_right"));
    // Element 0 of a position is x, so the left piece has to be further left than the right one.
    // Only their order is checked, not how far they have flown.
    EXPECT_LT(p.Field("shell_left", "pos")[0].get<float>(), p.Field("shell_right", "pos")[0].get<float>())
        << "the pieces fly apart";
    EXPECT_FALSE(p.Shown("exit_hidden_after_break"));

    // The reward a second later, the card after the flight.
    EXPECT_EQ(p.Value("kok_before_reward"), 1);
    // Read on both sides of the one-second delay: still 1 before it, 2 after it. A reward paid at
    // the moment of the break would fail the reading before.
    EXPECT_EQ(p.Value("kok_after_reward"), 2);
    EXPECT_EQ(p.Value("in_hand"), 2);
    EXPECT_TRUE(p.Shown("card"));
    EXPECT_EQ(p.Text("card_name"), "Lv.2 우산");
    EXPECT_EQ(p.Text("card_bonus"), "곡괭이파워 30%증가");
    EXPECT_TRUE(p.Shown("card_button"));
    EXPECT_EQ(play::TextsOf(p.Value("won_messages")), std::vector<std::string>{"장착 완료"});
    const json sounds = p.Value("won_sounds");
    // Looks only for the presence of each sound. Their order and any other sounds in between are
    // left free, since the number of blows is not fixed here.
    for (const char* s : {"egg", "wood_clear", "part", "get_kok", "gang_up"}) EXPECT_TRUE(play::Contains(sounds, s)) << s;

    // The card's button takes him home.
    EXPECT_EQ(p.Value("leaving"), 3);
    EXPECT_FALSE(p.Shown("hud_outside"));
    EXPECT_TRUE(p.Shown("top_bar_outside"));
    EXPECT_EQ(p.Value("tune_outside"), "bgm_1");
    // The whole position is compared at once, so x, y and z must all be back at the start point
    // and not merely close to it.
    EXPECT_EQ(p.Field("miner_home", "pos"), json::array({0.0, 60.0, 0.0}));
    EXPECT_TRUE(p.Shown("red_dot")) << "pickaxe 2 is even";
    EXPECT_EQ(p.Value("gate_outside"), false);
    // Power is read as text, so the expected value is a string. A bare number 6 would not compare
    // equal.
    EXPECT_EQ(p.Value("power_with_new_pickaxe"), "6");
}

TEST(PlayEgg, WhenTheTimeRunsOutBlowsStopAndHeWalksOutEmptyHanded) {
    const Played p = Played::File("egg_lost.txt");
    p.ExpectAllOk();
    // The strength inside the state is text as well, while EGG_ALIVE in the same object is a real
    // boolean. Each must be compared with its own type.
    EXPECT_EQ(State(p, "started")["egg_cur_hp"], "50000");
    // Proves that blows did land before the time ran out. Without it the test would also pass for
    // a miner who never struck the egg.
    EXPECT_NE(p.Text("some_blows"), "50000/50000");
    EXPECT_EQ(State(p, "alive_before")["EGG_ALIVE"], true);
    EXPECT_EQ(p.Text("time_up"), "0초");
    EXPECT_EQ(p.Field("time_bar_empty", "fill"), 0.0);
    EXPECT_EQ(play::TextsOf(p.Value("fail_message")), std::vector<std::string>{"알깨기 실패"});
    EXPECT_EQ(State(p, "state_after")["EGG_ALIVE"], false);
    // The two readings are compared with each other and not with a fixed number, so the test does
    // not depend on how many blows landed in time.
    EXPECT_EQ(p.Text("strength_after_late_blow"), p.Text("strength_after")) << "a blow after the time does nothing";
    // After the loss the gate stays shut while he is still inside, and it is expected open again
    // only at the last check, once he is outside.
    EXPECT_EQ(p.Value("gate_after"), true);
    EXPECT_EQ(p.Value("still_inside"), 2);
    EXPECT_EQ(p.Value("walked_out"), 3);
    EXPECT_EQ(p.Value("kok_after"), 3);
    EXPECT_FALSE(p.Shown("hud_after"));
    EXPECT_EQ(p.Value("gate_outside"), false);
}

TEST(PlayEgg, ThePillStrengthensTheBlowsForEightSecondsOnlyInside) {
    const Played p = Played::File("egg_pill.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("power_outside"), "1000");
    EXPECT_EQ(p.Text("pill_count_shown"), "X2");
    // The count and the remaining seconds take turns on the button: with no pill working the count
    // shows and the seconds are hidden, and with one working it is the other way round.
    EXPECT_FALSE(p.Shown("pill_seconds_hidden"));

    EXPECT_EQ(p.Value("pill_on"), true);
    EXPECT_EQ(p.Value("power_with_pill"), "1800");
    EXPECT_EQ(p.Value("pills_left"), 1);
    // The text is read although the node is hidden, which the next check confirms. The count must
    // already be right when it comes back after the pill.
    EXPECT_EQ(p.Text("pill_count_text"), "X1");
    EXPECT_FALSE(p.Shown("pill_count_text"));
    EXPECT_TRUE(p.Shown("pill_seconds"));
    EXPECT_EQ(p.Text("pill_seconds"), "8");
    EXPECT_EQ(play::TextsOf(p.Value("pill_message")), std::vector<std::string>{"곡괭이파워 100% 상승"});
    // The whole list is compared, so these two sounds must come in this order with nothing else.
    // The second press below must give the click alone.
    EXPECT_EQ(p.Value("pill_sounds"), json::array({"button", "present"}));
    // A second pill while one works only clicks.
    EXPECT_EQ(p.Value("pills_left_after_second"), 1);
    EXPECT_EQ(p.Value("second_pill_sounds"), json::array({"button"}));
    // The seconds start at 8, so three seconds later 8 - 3 = 5 is shown.
    EXPECT_EQ(p.Text("three_seconds_later"), "5");

    EXPECT_EQ(p.Value("pill_over"), false);
    EXPECT_EQ(p.Value("power_after_pill"), "1000");
    EXPECT_TRUE(p.Shown("pill_count_back"));
    EXPECT_FALSE(p.Shown("pill_seconds_gone"));

    // Leaving with a pill running: the power goes back at once, the pill's
    // own count runs down outside.
    EXPECT_EQ(p.Value("power_before_leaving"), "1800");
    EXPECT_EQ(p.Value("pill_cleared_on_leaving"), false);
    // Leaving ends the effect and the count separately. The power is back to 1000 at once, while
    // pill_time goes on running down outside, as the next state readings show.
    EXPECT_EQ(p.Value("power_on_leaving"), "1000");
    EXPECT_EQ(p.Value("outside"), 3);
    // Any value below 8 means the count is still running, because pill_time rests at the full 8
    // when no pill is working. The later reading of exactly 8 therefore means it has finished and
    // been reset.
    EXPECT_LT(State(p, "pill_still_counting")["pill_time"].get<int>(), 8);
    EXPECT_EQ(State(p, "pill_done_outside")["pill_time"], 8);
    EXPECT_EQ(p.Value("power_outside_after"), "1000");

    // No pill left: the button does nothing, not even a click.
    EXPECT_EQ(p.Value("none_left"), 0);
    // Only the absence of the click is checked, so sounds from elsewhere in the dungeon cannot
    // fail this case.
    EXPECT_FALSE(play::Contains(p.Value("no_pill_sounds"), "button"));
    EXPECT_EQ(p.Value("no_pill_state"), false);
}

// All fifteen cases go into a single script and run in one game, one after the other. Each case
// must therefore restore what the one before it changed. The results are found again afterwards by
// labels made from the case name.
TEST(PlayEgg, EveryRefusalAtTheEggButtonShowsItsOwnWordsAndOpensNoDoor) {
    struct Case {
        const char* name;
        // kok is written to kok_index, the best pickaxe owned, and cur to cur_kok_index, the one
        // in hand. They differ only in the case that checks he must hold his best one.
        int kok, cur;
        // Runs after kAllowed and after the pickaxe numbers, so it overrides them. Put earlier, it
        // would be undone and the door would open.
        const char* take;      // console lines that break one rule
        const char* message;   // the refusal message, or ""
        const char* alert;     // words of the tombstone warning, or ""
    };
    // The opening shared by the three muscle refusals. It ends with the quote mark that also
    // begins the message in those rows, so the two strings overlap by one character.
    const std::string muscle = "김만석힘으로는 다음 곡괭이를 들수 없습니다.\n'";
    // Counts sit one short of their limit, 49 against 50 and 149 against 150. The muscle_set row
    // takes the boxes away too and still expects the muscle message alone, so that rule has to win
    // over the box rule. The gate_shut row expects no words of either kind.
    const std::vector<Case> cases = {
        {"automatic", 1, 1, "set AUTO true\n", "자동중에는 들어갈수 없습니다", ""},
        {"weaker_in_hand", 5, 4, "", "알던전에 입장하려면, 제일강한 곡괭이를 들고 있어야 합니다", ""},
        {"all_owned", 47, 47, "", "모든 곡괭이를 얻었습니다", ""},
        {"muscle_set", 15, 15, "set HEALTH false\nset YUMUL_OPEN_NUM 0\n", "'근돼세트'를 장착하고 입장하세요", ""},
        {"muscle_gray", 28, 28, "set HEALTH_GRAY false\n", "'근돼런닝-그레이'를 장착하고 입장하세요", ""},
        {"muscle_red", 35, 35, "set HEALTH_RED false\n", "'근돼런닝-레드'를 장착하고 입장하세요", ""},
        {"below_ground", 1, 1, "set cur_meter 5\n", "알던전에 입장하려면, 밖으로 나와야 합니다", ""},
        {"boxes_50", 10, 10, "set YUMUL_OPEN_NUM 49\n", "", "유물상자를 최소한 50개"},
        {"boxes_150", 20, 20, "set YUMUL_OPEN_NUM 149\n", "", "유물상자를 최소한 150개"},
        {"drill_2", 22, 22, "set DRILL_1_2 false\n", "", "고대드릴조각을 최소한 2개"},
        {"drill_3", 25, 25, "set DRILL_1_3 false\n", "", "고대드릴조각을 최소한 3개"},
        {"drill_4", 33, 33, "set DRILL_1_4 false\n", "", "고대드릴조각을 최소한 4개"},
        {"drill_stage_5", 37, 37, "set drill_index 1\n", "", "고대드릴조각을 최소한 5개"},
        {"drill_stage_7", 40, 40, "set drill_index 3\n", "", "고대드릴조각을 최소한 7개"},
        {"gate_shut", 1, 1, "set POP_UP true\n", "", ""},
    };
    std::string script = kPastTitle;
    for (const Case& c : cases) {
        // Restores every requirement first, so that what the previous case took away cannot cause
        // the refusal in this one.
        script += kAllowed;
        script += "set kok_index " + std::to_string(c.kok) + "\nset cur_kok_index " + std::to_string(c.cur) + "\n";
        script += c.take;
        // The unlabelled messages command empties the list before the press. The labelled one
        // after it then holds only what this press produced. The two frames let the refusal
        // appear.
        script += "messages\npress egg\nframes 2\n";
        script += std::string("#> ") + c.name + "_messages\nmessages\n";
        script += std::string("#> ") + c.name + "_where\nget WHICH\n";
        script += std::string("#> ") + c.name + "_door\nnode SCREEN_MOVE\n";
        // The node name is spelled with three s in the game too, so it has to be kept exactly like
        // this.
        script += std::string("#> ") + c.name + "_alert\nnode Bisuk_Messsage\n";
        script += std::string("#> ") + c.name + "_alert_text\nnode message_txt\n";
        // Closes the tombstone warning if the case opened one and brings him back to ground level.
        // A warning left open would stand in the way of the next press.
        script += "send ui_manager bisuk_message_close\nset cur_meter 0\nwait 0.3\n";
    }
    const Played p(script);
    p.ExpectAllOk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string n = c.name;
        EXPECT_EQ(p.Value(n + "_where"), 0);
        EXPECT_FALSE(p.Shown(n + "_door"));
        const auto texts = play::TextsOf(p.Value(n + "_messages"));
        // Tests the first character, so an empty string means that no message is expected at all.
        if (*c.message) {
            // An ASSERT, because the next line reads texts[0]. When it fails the whole test ends
            // here and the remaining cases are not looked at.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0].find(c.message), std::string::npos) << texts[0];
            // A leading quote marks the three muscle rows. For these the full text must also begin
            // with the shared opening, which the substring search above does not prove.
            if (std::string(c.message).front() == '\'') {
                EXPECT_EQ(texts[0].rfind(muscle, 0), 0u) << texts[0];
            }
        } else {
            EXPECT_TRUE(texts.empty());
        }
        // Compares two booleans, so a warning that is missing and a warning that should not be
        // there both fail.
        EXPECT_EQ(p.Shown(n + "_alert"), *c.alert != 0);
        if (*c.alert) {
            EXPECT_NE(p.Text(n + "_alert_text").find(c.alert), std::string::npos);
        }
    }
}

// The rows sit on the edges of the egg classes: 1 to 9 give class 1, 10 to 19 class 2, 20 to 29
// class 3, and 30 to 46 class 4. The nest belongs to class 1 only. All rows share one game, so
// each must leave the dungeon before the next can enter.
TEST(PlayEgg, TheEggMatchesThePickaxeInHand) {
    struct Case {
        int kok;
        int sort;
        // Kept as the text on the bar. The largest, 4500000000000, would not fit in a 32-bit
        // integer.
        const char* strength;
        bool nest;
    };
    // Pickaxe 9 is let in without any boxes dug up: the first box rule starts at 10.
    const std::vector<Case> cases = {
        {1, 1, "3000/3000", true},
        {9, 1, "1800000/1800000", true},
        {10, 2, "2000000/2000000", false},
        {19, 2, "80000000/80000000", false},
        {20, 3, "130000000/130000000", false},
        {28, 3, "3300000000/3300000000", false},
        {29, 3, "5000000000/5000000000", false},
        {30, 4, "7500000000/7500000000", false},
        {46, 4, "4500000000000/4500000000000", false},
    };
    std::string script = kPastTitle;
    for (const Case& c : cases) {
        const std::string k = std::to_string(c.kok);
        script += kAllowed;
        // Comes after kAllowed, which has just set 150 boxes, and so leaves pickaxe 9 with none.
        // The next row sets 150 again for pickaxe 10, which does need boxes.
        if (c.kok == 9) script += "set YUMUL_OPEN_NUM 0\n";
        script += "set kok_index " + k + "\nset cur_kok_index " + k + "\npress egg\nwait 2.0\n";
        script += "#> sort_" + k + "\nget egg_sort\n";
        // The node is chosen by the expected class. If the game picked another class, this node
        // would be hidden and the shown check would fail.
        script += "#> egg_" + k + "\nnode egg_" + std::to_string(c.sort) + "\n";
        script += "#> nest_" + k + "\nnode tong\n";
        script += "#> strength_" + k + "\nnode egg_hp_txt\n";
        // Out again during the countdown.
        script += "press rocket_out\n#> out_" + k + "\nget WHICH\n";
        // Pressed again while the door still moves: nothing starts, the gate opens as usual.
        script += "wait 0.6\npress egg\nwait 1.5\n#> again_" + k + "\nget WHICH\n";
    }
    // The countdown cut short starts no timer outside, and no press shut the gate.
    script += "wait 25\n#> quiet_after\nmessages\n#> gate_after\nget POP_UP\n";
    const Played p(script);
    p.ExpectAllOk();
    for (const Case& c : cases) {
        const std::string k = std::to_string(c.kok);
        SCOPED_TRACE("pickaxe " + k);
        EXPECT_EQ(p.Value("sort_" + k), c.sort);
        EXPECT_TRUE(p.Shown("egg_" + k));
        EXPECT_EQ(p.Field("egg_" + k, "sprite"), "egg/egg_" + std::to_string(c.sort) + "_0");
        EXPECT_EQ(p.Shown("nest_" + k), c.nest);
        EXPECT_EQ(p.Text("strength_" + k), c.strength);
        EXPECT_EQ(p.Value("out_" + k), 3);
        EXPECT_EQ(p.Value("again_" + k), 3);
    }
    // Empty means that no failure message arrived during the long wait.
    EXPECT_EQ(p.Value("quiet_after"), json::array());
    EXPECT_EQ(p.Value("gate_after"), false);
}

TEST(PlayEgg, CarelessPressesAndPausesInsideLoseNothing) {
    const Played p = Played::File("egg_bad_input.txt");
    p.ExpectAllOk();
    // The countdown picture must be the same on both sides of the pause, so the pause neither used
    // up nor restarted the count.
    EXPECT_EQ(p.Field("count_after_resume", "sprite"), p.Field("count_before_pause", "sprite"));
    EXPECT_EQ(p.Value("saved_kok_in_countdown"), 2);
    EXPECT_EQ(p.Value("gate_after_resume"), true);
    EXPECT_EQ(State(p, "timer_running")["EGG_ALIVE"], true);

    EXPECT_EQ(p.Field("swinging", "anim_state"), "swing");
    // The press did reach the exit button. The refusal that follows therefore comes from the rule
    // about swinging and not from a press that missed.
    EXPECT_EQ(p.Field("out_while_swinging", "hit"), "rocket_out");
    EXPECT_EQ(play::TextsOf(p.Value("refused_message")), std::vector<std::string>{"김만석이 멈추면 나갈수 있습니다"});
    EXPECT_EQ(p.Value("still_inside"), 2);
    EXPECT_EQ(p.Field("idle_again", "anim_state"), "idle");

    // The entire state is compared, not single fields, so neither the strength nor the time may
    // change while the game is paused.
    EXPECT_EQ(State(p, "after_resume"), State(p, "before_pause"));
    // A save made before the egg breaks must still hold the old pickaxe. Only the break itself may
    // bring the 3 that is checked below.
    EXPECT_EQ(p.Value("saved_kok_mid_egg"), 2);
    EXPECT_EQ(p.Value("kok_at_break"), 2) << "the reward comes a second after the break";
    EXPECT_EQ(p.Value("saved_right_after_break"), 3) << "sent away in that second, the save already has it";
    EXPECT_EQ(p.Value("won"), 3) << "and it is not paid twice";
    EXPECT_EQ(p.Value("in_hand"), 3);
    EXPECT_TRUE(p.Shown("card_shown"));
}

// The cards checked lie just past a rule of the door: 10 and 20 are where the box rules begin, and
// 16 can only be won by getting in with pickaxe 15, which needs the muscle set.
TEST(PlayEgg, TheLadderFromTheFirstPickaxeToTheTwentiethIsPlayable) {
    const Played p = Played::File("egg_ladder.txt");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("card_2"), "Lv.2 우산");
    EXPECT_EQ(p.Text("card_10"), "Lv.10 싸구려 곡괭이") << "the box rule of pickaxe 10 let him in";
    EXPECT_EQ(p.Text("card_16"), "Lv.16 반달 도끼") << "the muscle set of pickaxe 15 let him in";
    EXPECT_EQ(p.Text("card_20"), "Lv.20 긴창 도끼");
    EXPECT_EQ(p.Value("top"), 20);
    EXPECT_EQ(p.Value("in_hand"), 20);
    EXPECT_EQ(p.Value("where"), 3);
}

// The number 60 is set before the title, so it goes through the save and the load. The number -4
// is set later in the running game. Above the table he gets the same words as for owning
// everything; below it the press is refused without a word.
TEST(PlayEgg, ASaveWithAPickaxeOffTheTableLoadsAndTheDoorTurnsItAway) {
    // Saved through the protected store, so the numbers pass their check.
    const std::string script = std::string("set kok_index 60\nset cur_kok_index 60\n") + kPastTitle +
                               "#> kok\nget kok_index\npress egg\nframes 2\n#> high_messages\nmessages\n"
                               "#> high_where\nget WHICH\n"
                               "set kok_index -4\nset cur_kok_index -4\npress egg\nframes 2\n"
                               "#> low_messages\nmessages\n#> low_where\nget WHICH\n#> low_gate\nget POP_UP\n";
    const Played p(script);
    p.ExpectAllOk();
    EXPECT_EQ(p.Value("kok"), 60) << "the save is read back as it was written";
    EXPECT_EQ(play::TextsOf(p.Value("high_messages")), std::vector<std::string>{"모든 곡괭이를 얻었습니다"});
    EXPECT_EQ(p.Value("high_where"), 0);
    EXPECT_EQ(p.Value("low_messages"), json::array());
    EXPECT_EQ(p.Value("low_where"), 0);
    // A refused press must leave the gate open. If it stayed shut, no later press would work.
    EXPECT_EQ(p.Value("low_gate"), false);
}
