// Rewards a player collects: the missions popup's five ladders, the
// breakthrough popup at the ten depths and the rewarded video behind it, and
// the settings the game is started with.
#include <string>
#include <vector>

#include "tests/console/play_support.h"

using nlohmann::json;
using play::Played;

namespace {

// A returning game past the title, with no dialogue waiting.
std::string Started(const std::string& setup) {
    // GOLD is zeroed before the setup lines, so a case can still override it, and everything is
    // set before the title is pressed. Setup must be empty or end in a newline, since each command
    // takes a line of its own. The closing sounds and messages commands read off what start-up
    // produced, so later reads return only what the test itself caused.
    return "set STORY_SEE true\nset FIRST_NOTICE_OX_SOMO true\nset GOLD 0\n" + setup +
           "wait 2\npress title_bg\nwait 3\nsounds\nmessages\n";
}

// ---------------------------------------------------------------- missions

struct LadderCase {
    const char* name;
    // From 1 to 5. Buttons and gauges carry the plain number (btn_3), the texts a two-digit one
    // (mission_03_txt).
    int row;
    std::string setup;  // the state that meets the row's current goal
    // Each press must pay one goal and show one message.
    int presses;
    int level_after;
    const char* paid_field;  // RED_BALL or GOLD
    // Held as json because the two fields answer in different types: RED_BALL as a number, GOLD as
    // a string. A reward of 2 red balls is expected to leave 3, so the player starts with one.
    json paid_after;
    const char* message;
    const char* goal_after;
    // Written as steps done/steps in the ladder; equal halves mark the row as complete.
    const char* count_after;
    // Checked only while the row is incomplete, because a finished row hides its button.
    bool lit_after;  // the button still offers a reward
};

// Gives two digits only for rows 1 to 9.
std::string Two(int row) { return std::string("0") + std::to_string(row); }

TEST(PlayMissions, EachLadderPaysItsRewardAndMovesToTheNextGoal) {
    // The pickaxe row asks for number 2 x (level + 1): 2 at level 0, 4 at level 1 and 46 at level
    // 22, its 23rd and last step. Each step pays 5, so two presses leave 10. A completed row keeps
    // showing its last goal, which is why level 23 still reads 46.
    const std::vector<LadderCase> cases = {
        {"wife joined", 1, "set WIFE_OUT true\n", 1, 1, "RED_BALL", 3, "에너지드링크 - 레드볼 2개!",
         "아들 부르기(가족)", "1/3", false},
        {"first blessing", 2, "set BISUK_1_DESTROY true\n", 1, 1, "RED_BALL", 3, "에너지드링크 - 레드볼 2개!",
         "두번째 축복받기 (500m)", "1/3", false},
        {"third blessing completes the row", 2,
         "set mission_2_crt_level 2\nset BISUK_1_DESTROY true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\n",
         1, 3, "RED_BALL", 3, "에너지드링크 - 레드볼 2개!", "세번째 축복받기 (900m)", "3/3", false},
        // pickaxe 4 while the row asks for 2: two goals are paid, one per press
        {"pickaxe ahead of the row", 3, "set kok_index 4\n", 1, 1, "GOLD", "5", "루비 5개!",
         "곡괭이모으기 4번 곡괭이", "1/23", true},
        {"pickaxe caught up", 3, "set kok_index 4\n", 2, 2, "GOLD", "10", "루비 5개!", "곡괭이모으기 6번 곡괭이",
         "2/23", false},
        {"last pickaxe", 3, "set mission_3_crt_level 22\nset kok_index 46\n", 1, 23, "GOLD", "5", "루비 5개!",
         "곡괭이모으기 46번 곡괭이", "23/23", false},
        // four parts of the first stage and stage 3 make six pieces
        {"drill pieces", 4,
         "set mission_4_crt_level 5\nset DRILL_1_1 true\nset DRILL_1_2 true\nset DRILL_1_3 true\n"
         "set DRILL_1_4 true\nset drill_index 3\n",
         1, 6, "GOLD", "7", "루비 7개!", "고대드릴조각 7개 모으기", "6/19", false},
        {"ancient equipment", 5, "set COSTUME[13] true\n", 1, 1, "GOLD", "7", "루비 7개!", "고대장비 2개 모으기",
         "1/13", false},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string r = std::to_string(c.row);
        // The front's colour is read before any press, to show that the goal counts as met when
        // the popup opens.
        std::string script = Started(c.setup) + "press menu_missions\nwait 0.3\n#> lit\nnode btn_" + r + "/btn_front\n";
        for (int i = 0; i < c.presses; ++i) script += "#> press_" + std::to_string(i) + "\npress btn_" + r + "\n";
        // Everything below is read once, after the last press, so the expectations describe the
        // final state and not the one after each press.
        script += "#> messages\nmessages\n#> level\nget mission_" + r + "_crt_level\n#> paid\nget " +
                  c.paid_field + "\n#> goal\nnode mission_" + Two(c.row) + "_txt\n#> count\nnode gage_txt_" +
                  Two(c.row) + "\n#> gauge\nnode GageImg_" + r + "\n#> button\nnode btn_" + r +
                  "\n#> front\nnode btn_" + r + "/btn_front\n";
        const Played p(script);
        p.ExpectAllOk();
        EXPECT_EQ(p.Field("lit", "color"), "#00A9FFFF") << "a met goal lights the button";
        // The answer names the node that took the press, so a payment cannot be credited to a
        // press that landed on something else.
        for (int i = 0; i < c.presses; ++i) EXPECT_EQ(p.Field("press_" + std::to_string(i), "hit"), "btn_" + r);
        const auto said = play::TextsOf(p.Value("messages"));
        // Compares the whole list: two presses need exactly two identical messages, and an extra
        // or missing payment fails.
        EXPECT_EQ(said, std::vector<std::string>(size_t(c.presses), c.message));
        EXPECT_EQ(p.Value("level"), c.level_after);
        EXPECT_EQ(p.Value("paid"), c.paid_after);
        EXPECT_EQ(p.Text("goal"), c.goal_after);
        EXPECT_EQ(p.Text("count"), c.count_after);
        const std::string count = c.count_after;
        const size_t slash = count.find('/');
        // "3/3" splits into "3" and "3" and is complete; "1/23" splits into "1" and "23" and is
        // not.
        const bool complete = count.substr(0, slash) == count.substr(slash + 1);
        if (complete) {
            EXPECT_EQ(p.Field("gauge", "fill"), 1.0);
            EXPECT_FALSE(p.Shown("button")) << "a finished ladder offers nothing";
        } else {
            EXPECT_TRUE(p.Shown("button"));
            // With pickaxe 4, one press leaves the row asking for 4, already met, so it stays lit;
            // after the second it asks for 6 and turns grey.
            EXPECT_EQ(p.Field("front", "color"), c.lit_after ? "#00A9FFFF" : "#828282FF");
        }
    }
}

// The grey button still receives the press, as the hit shows, so it is the unmet goal that stops
// the payment and not a missed press.
TEST(PlayMissions, ANewGameOffersNothingAndAGreyButtonPaysNothing) {
    const Played p(Started("") +
                   "#> open\npress menu_missions\nwait 0.3\n#> goal\nnode mission_03_txt\n#> count\nnode gage_txt_03\n"
                   "#> gauge\nnode GageImg_3\n#> front\nnode btn_3/btn_front\n#> press\npress btn_3\n"
                   "#> messages\nmessages\n#> gold\nget GOLD\n#> level\nget mission_3_crt_level\n"
                   "#> close\npress close_btn\n#> closed\nnode UpjukPop\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Field("open", "hit"), "menu_missions");
    EXPECT_EQ(p.Text("goal"), "곡괭이모으기 2번 곡괭이");
    EXPECT_EQ(p.Text("count"), "0/23");
    EXPECT_EQ(p.Field("gauge", "fill"), 0.0);
    EXPECT_EQ(p.Field("front", "color"), "#828282FF");
    EXPECT_EQ(p.Field("press", "hit"), "btn_3");
    EXPECT_EQ(p.Value("messages"), json::array());
    EXPECT_EQ(p.Value("gold"), "0");
    EXPECT_EQ(p.Value("level"), 0);
    EXPECT_EQ(p.Field("close", "hit"), "close_btn");
    EXPECT_FALSE(p.Shown("closed"));
}

TEST(PlayMissions, AStepPastItsLadderInTheSaveReadsAsTheFirstGoal) {
    // The ladder has 23 steps, so 0 to 23 are valid levels and 23 means finished. 24 is the first
    // value past the end, 99 lies far beyond it and -3 is below the start.
    for (const char* level : {"99", "24", "-3"}) {
        SCOPED_TRACE(level);
        // Pickaxe 46 meets every goal in the row, so the press is certain to pay and the resulting
        // level tells which step was paid. Goal and count are read before that press.
        const Played p(Started(std::string("set mission_3_crt_level ") + level + "\nset kok_index 46\n") +
                       "press menu_missions\nwait 0.3\n#> goal\nnode mission_03_txt\n#> count\nnode gage_txt_03\n"
                       "#> press\npress btn_3\n#> level\nget mission_3_crt_level\n#> gold\nget GOLD\n");
        p.ExpectAllOk();
        EXPECT_EQ(p.Text("goal"), "곡괭이모으기 2번 곡괭이");
        EXPECT_EQ(p.Text("count"), "0/23");
        // Level 1 shows that the bad value was replaced by 0 before stepping; adding one to what
        // was stored would give 25, 100 or -2.
        EXPECT_EQ(p.Value("level"), 1) << "the first goal is paid, once";
        EXPECT_EQ(p.Value("gold"), "5");
    }
}

// ---------------------------------------------------------------- breakthrough

// Dug to 5000 m in this dive: the popup is up.
std::string AtFirstBreakthrough(const std::string& setup = "") {
    // One NextMeter takes 4999 to 5000, where the first mission is met. The popup is left open for
    // the caller's commands, and the sounds read here are those made since Started read them.
    return Started(setup) + "set cur_meter 4999\nsend ui_manager NextMeter\n#> popup\nnode DolpaPop\n"
                            "#> headline\nnode con_txt\n#> popup_sounds\nsounds\n";
}

TEST(PlayBreakthrough, FifteenRubiesAtOnce) {
    // The index is checked twice: in the running game right after the press, and in the stored
    // preferences after a short wait, which proves it was written out.
    const Played p(AtFirstBreakthrough() +
                   "#> take\npress btn_get_1\n#> messages\nmessages\n#> gold\nget GOLD\n#> index\nget DOLPA_INDEX\n"
                   "#> closed\nnode DolpaPop\nwait 0.2\n#> saved\nprefs DOLPA_INDEX\n");
    p.ExpectAllOk();
    EXPECT_TRUE(p.Shown("popup"));
    EXPECT_EQ(p.Text("headline"), "5km 돌파미션 성공!");
    EXPECT_TRUE(play::Contains(p.Value("popup_sounds"), "gang_up"));
    EXPECT_EQ(p.Field("take", "hit"), "btn_get_1");
    EXPECT_EQ(play::TextsOf(p.Value("messages")), std::vector<std::string>{"루비 15개!"});
    EXPECT_EQ(p.Value("gold"), "15");
    EXPECT_EQ(p.Value("index"), 1);
    EXPECT_FALSE(p.Shown("closed"));
    EXPECT_EQ(p.Field("saved", "value"), 1) << "closing the popup saves";
}

struct VideoCase {
    const char* name;
    // Empty leaves both video services at their default settings.
    std::string args;  // --setting lines
    bool plays;        // the stand-in comes up
    // Script lines ending in a newline, or empty when no video comes up.
    std::string finish;  // what the player does with it
    const char* gold;
    // Reading messages uses them up, so the second list holds only what was said after the claim
    // was answered.
    std::vector<std::string> said_after_claim, said_at_end;
};

TEST(PlayBreakthrough, TheVideoRewardPaysThirtyOnlyForAVideoWatchedToTheEnd) {
    // Waiting is not enough to earn the reward: the last case lets the same 5.1 seconds pass as
    // the watched ones, then skips, and gets nothing.
    const std::vector<VideoCase> cases = {
        {"no video anywhere", "--setting video_ready_1=false --setting video_ready_2=false", false, "", "0",
         {"로딩중입니다"}, {}},
        {"second service, watched", "", true, "wait 5.1\npress ad_close_btn\n", "30", {}, {"루비 30개!"}},
        {"second service, skipped", "", true, "wait 1\npress ad_skip_btn\n", "0", {}, {}},
        {"first service only, watched", "--setting video_ready_2=false", true, "wait 5.1\npress ad_close_btn\n",
         "30", {}, {"루비 30개!"}},
        {"first service only, skipped at the end", "--setting video_ready_2=false", true,
         "wait 5.1\nsend AdStandIn skip\n", "0", {}, {}},
    };
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same script runs in every case. Without a video the early close and the repeated
        // claims go to popups that are not up, and they must change nothing there either.
        const Played p(AtFirstBreakthrough() +
                           "#> claim\npress btn_get_ads\n#> claim_messages\nmessages\n#> sort\nget ads_sort\n"
                           "#> index\nget DOLPA_INDEX\n#> popup_after\nnode DolpaPop\n#> video\nnode AdStandIn\n"
                           // too early: the close button is not there yet, and a second
                           // claim or video request while it plays starts nothing
                           "send AdStandIn close\nsend DolpaPop get_ads\nsend DolpaPop get_1\n"
                           "#> early_gold\nget GOLD\n#> early_index\nget DOLPA_INDEX\n#> early_video\nnode AdStandIn\n"
                           // the video covers the field: taps on it dig nothing
                           "wait 0.3\ntap 6\n#> coin\nget COIN\n" +
                           c.finish + "#> end_messages\nmessages\n#> gold\nget GOLD\n#> video_after\nnode AdStandIn\n",
                       c.args);
        p.ExpectAllOk();
        EXPECT_EQ(p.Text("headline"), "5km 돌파미션 성공!");
        EXPECT_EQ(p.Field("claim", "hit"), "btn_get_ads");
        EXPECT_EQ(play::TextsOf(p.Value("claim_messages")), c.said_after_claim);
        // The claim itself advances the index, before the outcome of the video is known. The later
        // early_index check shows that the repeated claims do not advance it again.
        EXPECT_EQ(p.Value("index"), 1) << "the mission is passed with or without a video";
        EXPECT_FALSE(p.Shown("popup_after"));
        EXPECT_EQ(p.Shown("video"), c.plays);
        if (c.plays) {
            EXPECT_EQ(p.Value("sort"), 9);
        }
        EXPECT_EQ(p.Value("early_gold"), "0");
        EXPECT_EQ(p.Value("early_index"), 1);
        EXPECT_EQ(p.Shown("early_video"), c.plays);
        // Works both ways: the tap earns coins when no video plays, which proves it would have
        // dug, and leaves COIN at "0" when one covers the field.
        EXPECT_EQ(p.Value("coin") == "0", c.plays);
        // Also catches the repeated claim: without a video, a second loading message would turn up
        // here.
        EXPECT_EQ(play::TextsOf(p.Value("end_messages")), c.said_at_end);
        EXPECT_EQ(p.Value("gold"), c.gold);
        EXPECT_FALSE(p.Shown("video_after"));
    }
}

TEST(PlayBreakthrough, ADeepDiveShowsTheMissionsOneAfterAnotherInOrder) {
    // A depth of 60000 m is past the 5, 10 and 50 km missions at once, yet each NextMeter raises
    // one popup, and the next waits until the current one is claimed. The fourth call finds 200 km
    // unmet and shows nothing. Index 9 is the tenth mission; claiming it gives 10, the end of the
    // list. The last depth, 9000000000, does not fit in 32 bits.
    const Played p(Started("set BISUK_1_DESTROY true\nset BISUK_2_DESTROY true\nset BISUK_3_DESTROY true\n") +
                   "set cur_meter 60000\nsend ui_manager NextMeter\n#> first\nnode con_txt\npress btn_get_1\n"
                   "#> line_1\nnode chukbok_alarm_txt\nwait 0.2\nsend ui_manager NextMeter\n#> second\nnode con_txt\n"
                   "press btn_get_1\nwait 0.2\nsend ui_manager NextMeter\n#> third\nnode con_txt\npress btn_get_1\n"
                   "wait 0.2\nsend ui_manager NextMeter\n#> none_shown\nnode DolpaPop\n#> index\nget DOLPA_INDEX\n"
                   "#> line_3\nnode chukbok_alarm_txt\n"
                   // all ten passed: no popup at any depth, and the line goes
                   "set DOLPA_INDEX 9\nset cur_meter 2000000000\nsend ui_manager NextMeter\npress btn_get_1\n"
                   "wait 0.2\nset cur_meter 9000000000\nsend ui_manager NextMeter\n#> done_shown\nnode DolpaPop\n"
                   "#> done_index\nget DOLPA_INDEX\n#> done_line\nnode chukbok_alarm_txt\n");
    p.ExpectAllOk();
    EXPECT_EQ(p.Text("first"), "5km 돌파미션 성공!");
    // Read after the first claim, so the line already names the next mission.
    EXPECT_EQ(p.Text("line_1"), "돌파미션 : 10km");
    EXPECT_EQ(p.Text("second"), "10km 돌파미션 성공!");
    EXPECT_EQ(p.Text("third"), "50km 돌파미션 성공!");
    EXPECT_FALSE(p.Shown("none_shown")) << "200km is not reached yet";
    EXPECT_EQ(p.Value("index"), 3);
    EXPECT_EQ(p.Text("line_3"), "돌파미션 : 200km");
    EXPECT_FALSE(p.Shown("done_shown"));
    EXPECT_EQ(p.Value("done_index"), 10);
    EXPECT_FALSE(p.Shown("done_line"));
}

// ---------------------------------------------------------------- --setting

TEST(PlaySettings, OverridesAtStartAndRefusesWhatItDoesNotKnow) {
    // The two services are set to opposite values, so an override that reached the wrong one would
    // fail both checks.
    const Played good("wait 2.1\n#> second\nsend VideoAdReward VIDEO_ADS_POSSIBLE\n#> first\nsend ads_manager isIf_movie\n",
                      "--setting video_ready_2=false --setting video_ready_1=true");
    good.ExpectAllOk();
    EXPECT_EQ(good.Value("second"), "false");
    EXPECT_EQ(good.Value("first"), "true");

    struct Bad {
        const char* arg;
        // A fragment that must appear in the error text, not the whole message.
        const char* says;
    };
    for (const Bad& b : {Bad{"no_such_key=1", "unknown setting"}, Bad{"video_ready_1=maybe", "true or false"},
                         Bad{"video_ready_2", "KEY=VALUE"}, Bad{"video_ids.nothing=x", "unknown setting"},
                         Bad{"private_key=short", "private_key"},
                         // the economy table: a name that is no table, or would reach outside its folder
                         Bad{"economy=no_such_table", "no_such_table.json: no such economy table"},
                         Bad{"economy=../settings", "a word of a-z"}, Bad{"economy=", "\"economy\""}}) {
        SCOPED_TRACE(b.arg);
        // The script would answer with GOLD if the game started, so an empty answer list shows
        // that the setting is refused before any command runs.
        const auto run = console_test::RunScript("get GOLD\n", std::string("--setting ") + b.arg);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_TRUE(run.answers.empty()) << "nothing runs";
        EXPECT_NE(run.stderr_text.find(b.says), std::string::npos) << run.stderr_text;
        // Exactly one newline means that the refusal is a single line, with no further output
        // around it.
        EXPECT_EQ(std::count(run.stderr_text.begin(), run.stderr_text.end(), '\n'), 1) << run.stderr_text;
    }
}

}  // namespace
